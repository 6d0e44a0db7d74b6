/*
 * Holds the match-day state that other modules share, resets it together with the chance,
 * scene-recording and interview state, and counts a club's available players from the squad table
 * and the loan list.
 */
#include "match/spieltag.h"

#include "match/chance.h"
#include "match/szene_aufnahme.h"
#include "match/interview.h"
#include "world/leihliste.h"
#include "world/weltdaten.h"

#include <cstring>

uint8_t Hallen_Spiel;
int32_t Aufstellung_Koordinaten[KOORDINATEN_SLOTS][11][2];
uint8_t Stimmungswerte[5][10];

void Spieltag_Reset()
{
    Hallen_Spiel = 0;
    std::memset(Aufstellung_Koordinaten, 0, sizeof Aufstellung_Koordinaten);
    // memset can fill in the neutral 100 because each meter is a single byte.
    std::memset(Stimmungswerte, 100, sizeof Stimmungswerte);
    Chance_Reset();
    Szenen_Aufnahme_Reset();
    Interview_Reset();
}

int Liga_Stufe_16(uint16_t verein) { return Get_Liga_Stufe(verein); }

int Count_Spieler_Einsatzbereit(int verein, int flags)
{
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    int n = 0;
    for (int i = erster; i < erster + anzahl; i++) {
        const uint16_t spieler = Kader_Tabelle[i] & KADER_SPIELER_MASKE;
        // Empty places drop out before their number is used as an index into Spieler_Wort_B.
        if (spieler == KADER_LEER) continue;
        if ((flags & 2) || Get_Feld(Spieler_Wort_B[spieler], B_AUSFALL) == 0) n++;
    }
    if (flags & 1) {
        for (uint32_t leihe : Leihliste) {
            // Lent-out players count without an injury or ban check, so 20 ready players plus 2
            // lent out give 22; a zero entry must not pass for a loan of club 0.
            if (leihe != 0 && static_cast<int>(Get_Feld(leihe, LEIHE_BESITZER)) == verein) n++;
        }
    }
    return n & 0xFFFF;
}
