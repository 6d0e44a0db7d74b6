/*
 * Picks the man for a shot, pass or set piece by drawing squad places at random and accepting each
 * against a dice roll on his rating, and settles a penalty with a few more rolls. The calls are
 * tied together by shared state: a search with ROLLE_WIEDER uses the squad range of the search
 * before it, and a penalty reads the quality the last search left in Spielzustand.
 */
#include "match/schuetze.h"

#include "business/spielstaerke.h"
#include "match/spieler_staerke.h"
#include "match/spielzustand.h"
#include "match/spiel_anzeige.h"
#include "world/lookup.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

const uint16_t Rollen_Maske[4] = {0x1297, 0x0127, 0x0080, 0x0802};
uint16_t Schuss_Tabelle[SCHUSS_MANAGER][SCHUSS_INTERVALLE];
int32_t Elfmeter_Schuetze[4];

void Add_Schuss(int m, int minute)
{
    if (m < 0 || m >= SCHUSS_MANAGER) return;
    uint16_t& n = Schuss_Tabelle[m][std::clamp(minute, 0, 89) / 5];
    // Stops at the highest count instead of wrapping to 0.
    if (n < UINT16_MAX) n++;
}

void Schuetze_Reset()
{
    std::memset(Schuss_Tabelle, 0, sizeof Schuss_Tabelle);
    std::memset(Elfmeter_Schuetze, 0, sizeof Elfmeter_Schuetze);
}

namespace {
// the club looked up by the last call without ROLLE_WIEDER
struct {
    int manager = -1;
    int erster = 0;
    int anzahl = 0;
} Letzter;
}  // namespace

int Find_Schuetze(int verein, int rolle, int ausser)
{
    const int art = rolle & 3;
    if (verein < 0 || (verein >= LIGA_VEREINE && verein != NATIONALTEAM_HEIM)) return KEIN_SPIELER;
    if (!Kader_Tabelle || !Spieler_Wort_A) return KEIN_SPIELER;
    // With ROLLE_WIEDER the club must be the same as before, since the range is old but the rating
    // below uses the new verein.
    if (!(rolle & ROLLE_WIEDER)) {
        int m = 255;
        Letzter.manager = Get_Manager_Von_Verein(verein, &m) ? m : -1;
        Get_Kader_Bereich(verein, &Letzter.erster, &Letzter.anzahl);
        Spielzustand.Statistik_Manager = uint8_t(m);
    }
    if (Letzter.anzahl <= 0) return KEIN_SPIELER;
    const bool schuss = art == ROLLE_SCHUETZE || art == ROLLE_STANDARD;
    // A place drawn again in the same search rates as it did the first time:
    // squad, formation and weather stand still while the dice roll, so each
    // place is rated once and its rating kept for the rest of the search.
    constexpr int PLAETZE = 11;
    struct Wertung {
        bool da = false;
        int wert = 0, spalte = 0;
    } wertung[PLAETZE];
    for (int versuch = 0; versuch < 199; versuch++) {
        const int i = Get_Zufall(0, PLAETZE - 1);
        (schuss ? Spielzustand.Schuetze_Platz : Spielzustand.Passgeber_Platz) = int16_t(Letzter.erster + i);
        // In a squad below eleven such a draw is spent as a try.
        if (i >= Letzter.anzahl) continue;
        const uint16_t e = Kader_Tabelle[Letzter.erster + i];
        const int spieler = e & KADER_SPIELER_MASKE;
        if (!(e & KADER_ELF) || spieler == ausser || spieler == KADER_LEER || spieler >= SPIELER_ANZAHL) continue;
        Wertung& w = wertung[i];
        if (!w.da) {
            int x, y;
            Get_Spieler_Position(Letzter.manager, verein, i, &x, &y);
            const int zx = 19 * x / 350;
            const int zy = 8 * y / 177;
            int v = Calc_Spieler_Staerke(spieler, Rollen_Maske[art], 100, verein, zx, zy);
            // Shooters gain towards high zx and the middle row: zx 16, zy 4 adds 64, zy 1 only 19.
            // Passers peak at zx 10.
            if (art == ROLLE_SCHUETZE) v += zx * zx / 4 - 15 * std::abs(zy - 4);
            else if (art == ROLLE_PASSGEBER) v += 81 - 8 * std::abs(zx - 10);
            else v += 81;
            w = {true, v, zx};
        }
        const int v = w.wert, zx = w.spalte;
        Spielzustand.Qualitaet = int16_t(v - 81);
        // A rating of 0 or less never passes, one above 180 always does.
        if (v <= Get_Zufall(0, 180)) continue;
        // a man in his own goal area hardly ever gets the shot
        if (zx == 0 && Get_Zufall(0, 100) != 0) continue;
        return spieler;
    }
    return KEIN_SPIELER;
}

int Shoot_Elfmeter(int schuetze, int zeigen, uint8_t erzwungen)
{
    int b = Get_Zufall_Spiel(2, 4);
    if (schuetze == KEIN_SPIELER || Get_Zufall_Spiel(0, 4) < Spielzustand.Qualitaet / 33) b = 2;
    // With b at 2, 12 of 15 rolls score; at 4, 10 of 15. A quality of 70 forces b to 2 in two of
    // five rolls.
    int tor = Get_Zufall_Spiel(0, 14) > b ? 1 : 0;
    // Applied after the rolls, so a forced kick still draws its random numbers; 0x81 scores, 0x80
    // misses.
    if (erzwungen & 0x80) tor = erzwungen & 0x7F;
    if (zeigen) Get_Spiel_Anzeige().Warte_Ticks(20);
    return tor;
}
