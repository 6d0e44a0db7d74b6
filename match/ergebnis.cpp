#include "match/ergebnis.h"

#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "world/geld.h"
#include "world/manager.h"
#include "world/weltdaten.h"

#include <algorithm>
#include <cstring>

uint8_t Liga_Ergebnisse[ERGEBNIS_LIGEN][ERGEBNIS_RUNDEN][ERGEBNIS_PAARUNGEN];

uint8_t Make_Liga_Ergebnis(int heim, int gast)
{
    return uint8_t(std::clamp(heim, 0, 15) * 16 + std::clamp(gast, 0, 15));
}

bool Set_Liga_Ergebnis(uint8_t* b, int heim, int gast)
{
    if (!Is_Liga_Ergebnis(*b)) return false;
    *b = Make_Liga_Ergebnis(heim, gast);
    return true;
}

uint16_t Make_Ergebnis_Wort(int heim, int gast, int marke)
{
    return uint16_t((std::clamp(marke, 0, 63) << 10) | (std::clamp(heim, 0, 31) << 5) | std::clamp(gast, 0, 31));
}

void Liga_Ergebnisse_Reset() { std::memset(Liga_Ergebnisse, ERGEBNIS_OFFEN, sizeof Liga_Ergebnisse); }

// ---- Goal lists, player statistics and the managers' results ----------------------

int Access_Ergebnis(Spielrunde* r, int modus, int p, int* heim, int* gast, int addieren, int marke, int leg)
{
    if (!r || p < 0 || p >= r->Anzahl) return marke;
    if (r->Art == 0) {
        uint8_t& b = r->Liga_Ergebnis[p];
        if (modus == 0) {
            *heim = Is_Liga_Ergebnis(b) ? Liga_Tore_Heim(b) : 0;
            *gast = Is_Liga_Ergebnis(b) ? Liga_Tore_Gast(b) : 0;
            return marke;
        }
        if (!Is_Liga_Ergebnis(b)) return marke;
        const int h = *heim + (addieren ? Liga_Tore_Heim(b) : 0);
        const int g = *gast + (addieren ? Liga_Tore_Gast(b) : 0);
        b = Make_Liga_Ergebnis(h, g);
        return marke;
    }
    uint16_t* worte = leg ? r->Ergebnis_Anderes : r->Ergebnis;
    if (!worte) return 0;
    uint16_t& w = worte[p];
    if (modus == 0) {
        *heim = Is_Wort_Gespielt(w) ? Wort_Tore_Heim(w) : 0;
        *gast = Is_Wort_Gespielt(w) ? Wort_Tore_Gast(w) : 0;
        return Is_Wort_Gespielt(w) ? Wort_Marke(w) : 0;
    }
    if (!Is_Wort_Gespielt(w)) return 0;
    const int m = marke == 0xFF ? Wort_Marke(w) : marke;
    w = Make_Ergebnis_Wort(*heim + (addieren ? Wort_Tore_Heim(w) : 0), *gast + (addieren ? Wort_Tore_Gast(w) : 0), m);
    return m;
}

void Add_Tor(Spielrunde* r, int p, int seite, int schuetze, int minute)
{
    if (!r || p < 0 || p >= RUNDE_PAARUNGEN_MAX) return;
    Torliste_Satz& t = r->Torliste[p];
    int i = 0;
    while (i < TORLISTE_PLAETZE && t.Minute[i] != 0) i++;
    if (i == TORLISTE_PLAETZE) {
        std::memmove(t.Minute, t.Minute + 1, TORLISTE_PLAETZE - 1);
        std::memmove(t.Seite, t.Seite + 1, TORLISTE_PLAETZE - 1);
        std::memmove(t.Schuetze, t.Schuetze + 1, (TORLISTE_PLAETZE - 1) * sizeof t.Schuetze[0]);
        i = TORLISTE_PLAETZE - 1;
    }
    t.Minute[i] = uint8_t(std::clamp(minute, 1, 255));
    t.Seite[i] = uint8_t(seite & 1);
    t.Schuetze[i] = uint16_t(schuetze);
}

namespace {

// Adds one to a counter field of a player word, stopping at its top.
void Feld_Plus(uint32_t& wort, Bitfeld f)
{
    const uint32_t v = Get_Feld(wort, f);
    if (v < f.maske) wort = Put_Feld(wort, f, v + 1);
}

}  // namespace

void Add_Spieler_Statistik(int art_runde, int spieler, int typ)
{
    if (spieler < 0 || spieler >= SPIELER_ANZAHL || !Spieler_Wort_B) return;
    const int klasse = Get_Karten_Klasse(art_runde);
    if (klasse < 0 || klasse > 3) return;
    switch (typ) {
    case STATISTIK_EINSATZ:
        if (klasse == 3 && (Spieler_Laenderspiele[spieler] & 0x7F) < 127) Spieler_Laenderspiele[spieler]++;
        if (klasse == 0) Feld_Plus(Spieler_Wort_B[spieler], B_SPIELE);
        Spieler_Wort_D[spieler] |= D_HEUTE_GESPIELT;
        break;
    case STATISTIK_TOR:
        if (klasse == 0) Feld_Plus(Spieler_Wort_B[spieler], B_TORE);
        break;
    case STATISTIK_VORLAGE:
        if (klasse == 0) Feld_Plus(Spieler_Wort_C[spieler], C_VORLAGEN);
        break;
    }
}

void Set_Manager_Ergebnis(const Spielrunde* r, int p, int heim_tore, int gast_tore)
{
    const uint16_t vereine[2] = {r->Paare[2 * p], r->Paare[2 * p + 1]};
    const int tore[2] = {heim_tore, gast_tore};
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) {
        for (int seite = 0; seite < 2; seite++) {
            if (Manager[m].Verein != vereine[seite]) continue;
            Manager_Satz& ms = Manager[m];
            std::memmove(ms.Letzte_Ergebnisse + 1, ms.Letzte_Ergebnisse, 5);
            ms.Letzte_Ergebnisse[0] = uint8_t(std::min(heim_tore, 15) + 16 * std::min(gast_tore, 15));
            std::memmove(ms.Letzte_Paarungen + 2, ms.Letzte_Paarungen, 10 * sizeof ms.Letzte_Paarungen[0]);
            ms.Letzte_Paarungen[0] = vereine[0];
            ms.Letzte_Paarungen[1] = vereine[1];
            // a pending league win premium of his personal events
            const int v = ms.Ereignis[3];
            if (r->Art == 0 && v != 0 && tore[seite] > tore[seite ^ 1]) {
                const int t = ms.Liga > 2 ? ms.Liga - 1 : ms.Liga;
                Sonstiges_Flag = 1;
                Book_Geld(m, -(v * (4 - t) * 1000), 1);
            }
            const int gegner = vereine[seite ^ 1];
            if (gegner < GEGNER_BILANZ_VEREINE) {
                uint8_t* h = &Gegner_Bilanz_Tabelle[m][gegner][5 * seite];
                std::memmove(h + 1, h, 4);
                h[0] = uint8_t(std::min(tore[seite], 15) + 16 * std::min(tore[seite ^ 1], 15));
            }
        }
    }
}
