#include "match/spielstart.h"

#include "business/fitness.h"
#include "business/spielerpflege.h"
#include "business/spielstaerke.h"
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

// The match markers of the human managers' squad places and nobody marked as
// having played today yet.
void Spielmarken_Setzen()
{
    for (int platz = 0; platz < ERSTER_TRANSFER_PLATZ; platz++) {
        const int spieler = Kader_Tabelle[platz] & KADER_SPIELER_MASKE;
        if (spieler < SPIELER_ANZAHL) Spieler_Wort_B[spieler] &= ~B_SPIELTAG_FLAG;
    }
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        int erster, anzahl;
        Get_Kader_Bereich(Manager[m].Verein, &erster, &anzahl);
        for (int i = 0; i < anzahl && i < KADERPLATZ_PLAETZE; i++) {
            const uint16_t e = Kader_Tabelle[erster + i];
            Kaderplatz_Tabelle[m][i].Spielmarke = (e & KADER_ELF)    ? SPIELMARKE_ELF
                                                  : (e & KADER_BANK) ? SPIELMARKE_BANK
                                                                     : SPIELMARKE_KEIN_KADER;
        }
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

void Spiele_Paarung(Spielrunde* r, int k, int p)
{
    const int heim = r->Paare[2 * p];
    const int gast = r->Paare[2 * p + 1];
    if (heim >= VEREINE_ANZAHL || gast >= VEREINE_ANZAHL) return;
    if (r->Art == 0 && !Is_Liga_Marke(r->Liga_Ergebnis[p], ERGEBNIS_OFFEN)) {
        r->Entschieden |= 1u << p;  // postponed: played on its new date
        return;
    }
    Calc_Spielstaerke(r, p, 0, heim, gast);
    Calc_Spielstaerke(r, p, 1, gast, heim);
    // midfield and attack against the other side's keeper and defence
    const Spielstaerke* st = Get_Spielstaerke(r, p);
    int angriff[2], abwehr[2];
    for (int e = 0; e < 2; e++) {
        const uint8_t* h = st->Seite[e];
        angriff[e] = (h[ST_MITTELFELD] + h[ST_ANGRIFF]) / 2;
        abwehr[e] = (h[ST_TOR] + h[ST_ABWEHR]) / 2;
    }
    const bool heimplatz = (r->Flags & SR_HEIMPLATZ) != 0;
    const int erwartung[2] = {Erwartung(angriff[0], abwehr[1], heimplatz), Erwartung(angriff[1], abwehr[0], false)};
    const int halbzeit = Hallen_Spiel ? 20 : 45;
    int tore[2] = {0, 0};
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
    Pay_Spielpraemien(r, p, r->Abpfiff[p], k);
    Set_Manager_Ergebnis(r, p, tore[0], tore[1]);
    Spieltag_Spielerpflege(r, p);
}

}  // namespace

void Spielstart()
{
    if (Kader_Tabelle && Spieler_Wort_B) Spielmarken_Setzen();
    for (int k = 0; k < Spielrunden_Anzahl; k++) {
        Spielrunde* r = &Spielrunden[k];
        Aktuelle_Spielrunde = r;
        Spielrunde_Tagespuffer(r);
        for (int p = 0; p < r->Anzahl; p++) Spiele_Paarung(r, k, p);
    }
    for (int k = 0; k < Spielrunden_Anzahl; k++) Spielrunde_Puffer_Frei(&Spielrunden[k]);
    Aktuelle_Spielrunde = nullptr;
}
