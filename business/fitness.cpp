/*
 * Lets the squads of human managers recover, settles a finished pairing and puts a squad in order
 * before a match. Fatigue links the first two: Pay_Spielpraemien raises it by the minutes played,
 * and Calc_Erholung takes a fraction off again. Sort_Kader_Verletzte works on the squad table
 * itself and rewrites its eleven and bench bits from the places the players end up in.
 */
#include "business/fitness.h"

#include "business/bewertung.h"
#include "business/praemien.h"
#include "match/ergebnis.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <utility>

namespace {

bool Ist_Leer(int platz) { return (Kader_Tabelle[platz] & KADER_SPIELER_MASKE) == KADER_LEER; }

// The test for an empty place must come first, so that the empty marker is not used as a player
// index.
bool Ist_Fit(int platz)
{
    return !Ist_Leer(platz) && Get_Feld(Spieler_Wort_B[Kader_Tabelle[platz] & KADER_SPIELER_MASKE], B_AUSFALL) == 0;
}

constexpr int ERMUEDUNG_MAX = 99;

// One unit towards the target.
int16_t Schritt_Zu(int16_t von, int16_t nach) { return int16_t(von + (nach > von) - (nach < von)); }

}  // namespace

void Calc_Erholung()
{
    if (!Kader_Tabelle || !Spieler_Wort_A) return;
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        const int verein = Manager[m].Verein;
        const bool national = verein == NATIONALTEAM_HEIM;
        // good fitness coaching lets the players recover faster
        const int grenze = national ? 8 : 8 - Manager[m].Bewertung[3] / 275;
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        for (int i = 0; i < anzahl && i < KADERPLATZ_PLAETZE; i++) {
            const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
            if (spieler >= SPIELER_ANZAHL) continue;
            const uint32_t a = Spieler_Wort_A[spieler];
            int t = Get_Zufall(0, 2) + 4;
            if (Get_Feld(a, A_FAEHIGKEIT_1) < Get_Feld(a, A_FAEHIGKEIT_2)) t += 2;
            if (int(Get_Feld(Spieler_Wort_B[spieler], B_ALTER)) > Get_Zufall(12, 16)) t += 2;
            t = std::min(t, grenze);
            uint8_t& e = Kaderplatz_Tabelle[m][i].Erschoepfung;
            // National players below 30 get a fresh value of 24 to 48 before they recover, so a
            // fatigue of 10 rises here.
            if (national && e < 30) e = uint8_t(Get_Zufall_Spiel(24, 48));
            // At 40 a divisor of 4 leaves 30 and one of 8 leaves 35. The division rounds down, so
            // fatigue smaller than t no longer falls.
            e = uint8_t(e - e / t);
        }
    }
}

void Pay_Spielpraemien(Spielrunde* r, int p, int minute, int)
{
    if (!r || p < 0 || p >= r->Anzahl || !r->Paare) return;
    // A final whistle already recorded is kept.
    if (r->Abpfiff[p] == 0) r->Abpfiff[p] = uint8_t(minute);
    int tore[2] = {0, 0};
    Access_Ergebnis(r, 0, p, &tore[0], &tore[1], 0, 0, 0);
    for (int seite = 0; seite < 2; seite++) {
        const int verein = r->Paare[2 * p + seite];
        int m = 255;
        if (verein >= VEREINE_ANZAHL || !Get_Manager_Von_Verein(verein, &m) || m >= MANAGER_SLOTS) continue;
        const int ausgang = tore[seite] > tore[seite ^ 1] ? 2 : tore[seite] == tore[seite ^ 1] ? 1 : 0;
        const int n = std::min(Count_Spieler_Einsatzbereit(verein, 2), KADERPLATZ_PLAETZE);
        for (int i = 0; i < n; i++) {
            // the bonus per point: once for a draw, twice for a win
            for (int k = 0; k < ausgang; k++) Pay_Praemie(m, i, PRAEMIE_ERGEBNIS, 1);
            Kaderplatz& k = Kaderplatz_Tabelle[m][i];
            int marke = k.Spielmarke;
            // Players who were not on the pitch stop here; the bonus calls above have already been
            // made for them.
            if (marke >= SPIELMARKE_KEIN_KADER) continue;
            // One point per four minutes: 90 minutes give 22, coming on at minute 60 gives 7.
            // Rounds of Art 5 and 7 count half.
            int mehr = (minute - marke) / 4;
            if (r->Art == 5 || r->Art == 7) mehr /= 2;
            k.Erschoepfung = uint8_t(std::clamp(k.Erschoepfung + mehr, 0, ERMUEDUNG_MAX));
            // Comes after the fatigue step, so the reduced marker only affects the chance of the
            // position drift below.
            if (Hallen_Spiel) marke /= 4;
            // the longer he played somewhere, the more he gets used to it
            if (Get_Zufall_Spiel(0, 90) < minute - marke) {
                k.Position2_X = Schritt_Zu(k.Position2_X, k.Position_X);
                k.Position2_Y = Schritt_Zu(k.Position2_Y, k.Position_Y);
            }
        }
    }
    // Runs for computer clubs too. On a draw of 0 from 0 to 3 the tactic value moves by one, up
    // when bit 4 of the tactic word is set, otherwise down.
    for (int seite = 0; seite < 2; seite++) {
        const int verein = r->Paare[2 * p + seite];
        if (verein >= VEREINE_ANZAHL || !Vereins_Taktikwort) continue;
        if (Vereins_Taktikwort[verein] & 4) {
            if (Get_Zufall_Spiel(0, 3) == 0) Change_Vereins_Taktikwert(verein, 1);
        } else if (Get_Zufall_Spiel(0, 3) == 0) {
            Change_Vereins_Taktikwert(verein, -1);
        }
    }
}

int Find_Letzter_Fitter(int erster, int anzahl)
{
    for (int i = anzahl - 1; i >= 0; i--)
        if (Ist_Fit(erster + i)) return i;
    return -1;
}

void Sort_Kader_Verletzte(int manager, int erster, int anzahl)
{
    for (int i = 0; i < 17 && i < anzahl; i++) {
        if (Ist_Leer(erster + i) || Ist_Fit(erster + i)) continue;
        const int j = Find_Letzter_Fitter(erster, anzahl);
        // No fit player is left behind place i, or none at all (-1), so later places could not be
        // improved either.
        if (j <= i) break;
        Swap_Kaderplaetze(manager, i, j, erster + i, erster + j);
        // A negative manager stands for a squad without Kaderplatz entries, so only the table
        // places are exchanged.
        if (manager >= 0) {
            Kaderplatz& a = Kaderplatz_Tabelle[manager][i];
            Kaderplatz& b = Kaderplatz_Tabelle[manager][j];
            std::swap(a.Position_X, b.Position_X);
            std::swap(a.Position_Y, b.Position_Y);
        }
    }
    for (int i = 0; i < anzahl; i++) {
        uint16_t& e = Kader_Tabelle[erster + i];
        // Old eleven and bench bits go first, so a player who moved back or is out does not keep
        // them.
        e &= KADER_SPIELER_MASKE;
        if (!Ist_Fit(erster + i)) continue;
        if (i < 11) {
            e |= KADER_ELF;
            if (manager >= 0) {
                Kaderplatz& k = Kaderplatz_Tabelle[manager][i];
                // Coordinates outside 0 to 350 by 0 to 177 are both reset, even if only one is out
                // of range.
                if (k.Position_X < 0 || k.Position_X > 350 || k.Position_Y < 0 || k.Position_Y > 177) {
                    k.Position_X = 0;
                    k.Position_Y = 0;
                }
            }
        } else if (i < 17) {
            e |= KADER_BANK;
        }
    }
}
