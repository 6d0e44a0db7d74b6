#include "match/spielstart.h"

#include "business/spielerpflege.h"
#include "match/ergebnis.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "world/team.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <algorithm>
#include <cmath>

namespace {

// The strength of the amateur clubs without a squad of their own.
constexpr int AMATEUR_STAERKE = 20;
// Goals a side expects in 90 minutes between equals, in hundredths, and the
// home side's extra.
constexpr int TORE_ERWARTET = 135;
constexpr int HEIM_VORTEIL = 30;

// Expected goals of a side in 90 minutes, in hundredths: doubled for every
// 15 points of strength ahead.
int Erwartung(int eigen, int gegner, bool heim)
{
    const int d = std::clamp(eigen - gegner, -60, 60);
    int e = int(TORE_ERWARTET * std::exp2(d / 15.0));
    if (heim) e += HEIM_VORTEIL;
    return std::clamp(e, 20, 450);
}

// A scorer of the club: the squad place of a player of its starting eleven,
// forwards most likely, keepers never; -1 when the club has no eleven.
int Get_Torschuetze(int verein)
{
    if (verein >= VEREINE_ANZAHL || !Kader_Tabelle) return -1;
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    static const int gewicht[4] = {0, 1, 2, 4};
    int summe = 0;
    for (int i = erster; i < erster + anzahl; i++) {
        const uint16_t e = Kader_Tabelle[i];
        if (!(e & KADER_ELF) || (e & KADER_SPIELER_MASKE) == KADER_LEER) continue;
        summe += gewicht[Get_Feld(Spieler_Wort_B[e & KADER_SPIELER_MASKE], B_POSITION)];
    }
    if (summe == 0) return -1;
    int z = Get_Zufall(0, summe - 1);
    for (int i = erster; i < erster + anzahl; i++) {
        const uint16_t e = Kader_Tabelle[i];
        if (!(e & KADER_ELF) || (e & KADER_SPIELER_MASKE) == KADER_LEER) continue;
        z -= gewicht[Get_Feld(Spieler_Wort_B[e & KADER_SPIELER_MASKE], B_POSITION)];
        if (z < 0) return i;
    }
    return -1;
}

void Einsaetze(int art, int verein)
{
    if (verein >= VEREINE_ANZAHL) return;
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    for (int i = erster; i < erster + anzahl; i++) {
        const uint16_t e = Kader_Tabelle[i];
        if ((e & KADER_ELF) && (e & KADER_SPIELER_MASKE) != KADER_LEER)
            Add_Spieler_Statistik(art, i, STATISTIK_VEREIN, verein, STATISTIK_EINSATZ, 90);
    }
}

// Plays the minutes [von, bis] of a pairing and adds the goals.
void Spiele_Minuten(Spielrunde* r, int p, const int erwartung[2], int von, int bis, int laenge, int tore[2])
{
    for (int minute = von; minute <= bis; minute++) {
        for (int seite = 0; seite < 2; seite++) {
            if (Get_Zufall(0, laenge * 100 - 1) >= erwartung[seite]) continue;
            tore[seite]++;
            const int verein = r->Paare[2 * p + seite];
            const int platz = Get_Torschuetze(verein);
            Add_Tor(r, p, seite, platz >= 0 ? Kader_Tabelle[platz] & KADER_SPIELER_MASKE : KADER_LEER, minute);
            if (platz >= 0) Add_Spieler_Statistik(r->Art, platz, STATISTIK_VEREIN, verein, STATISTIK_TOR, minute);
        }
    }
}

// The winner of the tie so far with today's score: 0 home, 1 away, 2 level.
int Tie_Stand(const Spielrunde* r, int p, const int tore[2], int marke)
{
    const uint16_t heute = Make_Ergebnis_Wort(tore[0], tore[1], marke);
    const uint16_t anders = r->Ergebnis_Anderes ? r->Ergebnis_Anderes[p] : WORT_OFFEN;
    return Get_Runden_Sieger(&heute, &anders, 0, r->Flags);
}

// A shoot-out: five kicks each, then kick for kick until one side misses.
void Elfmeterschiessen(int tore[2])
{
    int t[2] = {0, 0};
    for (int i = 0; i < 5; i++)
        for (int s = 0; s < 2; s++) t[s] += Get_Zufall(0, 3) != 0;
    while (t[0] == t[1])
        for (int s = 0; s < 2; s++) t[s] += Get_Zufall(0, 3) != 0;
    tore[0] += t[0];
    tore[1] += t[1];
}

void Spiele_Paarung(Spielrunde* r, int p)
{
    const int heim = r->Paare[2 * p];
    const int gast = r->Paare[2 * p + 1];
    if (heim >= VEREINE_ANZAHL || gast >= VEREINE_ANZAHL) return;
    if (r->Art == 0 && !Is_Liga_Marke(r->Liga_Ergebnis[p], ERGEBNIS_OFFEN)) {
        r->Entschieden |= 1u << p;  // postponed: played on its new date
        return;
    }
    const int sh = Get_Spiel_Staerke(heim);
    const int sg = Get_Spiel_Staerke(gast);
    const bool heimplatz = (r->Flags & SR_HEIMPLATZ) != 0;
    const int erwartung[2] = {Erwartung(sh, sg, heimplatz), Erwartung(sg, sh, false)};
    const int halbzeit = Hallen_Spiel ? 20 : 45;
    int tore[2] = {0, 0};
    Einsaetze(r->Art, heim);
    Einsaetze(r->Art, gast);
    Spiele_Minuten(r, p, erwartung, 1, 2 * halbzeit, 2 * halbzeit, tore);
    r->Abpfiff[p] = uint8_t(2 * halbzeit);
    int marke = MARKE_NORMAL;
    if (r->Art != 0 && (r->Flags & RUNDE_KO) && (r->Flags & SR_ENTSCHEIDUNG) && Tie_Stand(r, p, tore, marke) == 2) {
        Spiele_Minuten(r, p, erwartung, 2 * halbzeit + 1, 2 * halbzeit + 30, 2 * halbzeit, tore);
        r->Abpfiff[p] = uint8_t(2 * halbzeit + 30);
        marke = MARKE_VERLAENGERUNG;
        if (Tie_Stand(r, p, tore, marke) == 2) {
            Elfmeterschiessen(tore);
            marke = MARKE_ELFMETER;
        }
    }
    if (r->Art == 0) {
        r->Liga_Ergebnis[p] = Make_Liga_Ergebnis(tore[0], tore[1]);
        Add_Vereinsstatistik(uint32_t(heim) | uint32_t(gast) << 16, uint32_t(tore[0]) | uint32_t(tore[1]) << 8);
    } else if (r->Ergebnis)
        r->Ergebnis[p] = Make_Ergebnis_Wort(tore[0], tore[1], marke);
    r->Tore += uint32_t(tore[0] + tore[1]);
    r->Entschieden |= 1u << p;
    Set_Manager_Ergebnis(r, p, tore[0], tore[1]);
    Spieltag_Spielerpflege(r, p);
}

}  // namespace

int Get_Klassen_Staerke(int verein)
{
    if (verein < ERSTER_POKAL_VEREIN || verein >= VEREINE_ANZAHL) return AMATEUR_STAERKE;
    static const int basis[8] = {55, 61, 65, 67, 70, 73, 76, 80};
    static const int schieben[4] = {3, 3, 2, 1};
    const int s = Vereins_Klasse[verein - ERSTER_POKAL_VEREIN];
    const int b = basis[s >> 5];
    int summe = 0;
    for (int i = 0; i < 4; i++) {
        const int anpassung = (i == 1 ? 6 : i == 3 ? -6 : 0) * ((s & 1) ? -1 : 1);
        summe += 2 * ((s >> schieben[i]) & 1) + Get_Zufall(b, b + 3) - 1 + anpassung;
    }
    return summe / 4;
}

int Get_Spiel_Staerke(int verein)
{
    if (verein < ERSTER_POKAL_VEREIN || verein == NATIONALTEAM_HEIM) {
        int16_t wert = 0;
        uint8_t anzahl = 0;
        Calc_Team_Staerke(verein,
                          STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_POSITIONEN | STAERKE_STARTELF,
                          &wert, &anzahl);
        if (anzahl >= 11) return wert;
    }
    return Get_Klassen_Staerke(verein);
}

void Spielstart()
{
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        Spielrunde* r = &Spielrunden[k];
        Aktuelle_Spielrunde = r;
        Spielrunde_Tagespuffer(r);
        for (int p = 0; p < r->Anzahl; p++) Spiele_Paarung(r, p);
    }
    for (int k = 0; k < Spielrunden_Anzahl; k++) Spielrunde_Puffer_Frei(&Spielrunden[k]);
    Aktuelle_Spielrunde = nullptr;
}
