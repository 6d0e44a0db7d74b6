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
    std::memset(Stimmungswerte, 100, sizeof Stimmungswerte);
    Chance_Reset();
    Szenen_Aufnahme_Reset();
    Interview_Reset();
}

int Get_Liga_Stufe(int verein)
{
    if (verein == NATIONALTEAM_HEIM) return 0;
    if (verein >= ERSTER_POKAL_VEREIN) return 5 + (verein - ERSTER_POKAL_VEREIN) / 7;
    if (verein >= LIGA_VEREINE) return 0;
    // counted through the league sizes; the German leagues are country 0
    int stufe = 0;
    int erster = 0;
    for (int l = 0; l < LIGEN; l++) {
        if (verein < erster + Liga_Aufbau[l].teams) return stufe;
        erster += Liga_Aufbau[l].teams;
        if (l >= 4) stufe++;
    }
    return stufe;
}

int Liga_Stufe_16(uint16_t verein) { return Get_Liga_Stufe(verein); }

int Count_Spieler_Einsatzbereit(int verein, int flags)
{
    int erster, anzahl;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    int n = 0;
    for (int i = erster; i < erster + anzahl; i++) {
        const uint16_t spieler = Kader_Tabelle[i] & KADER_SPIELER_MASKE;
        if (spieler == KADER_LEER) continue;
        if ((flags & 2) || Get_Feld(Spieler_Wort_B[spieler], B_AUSFALL) == 0) n++;
    }
    if (flags & 1) {
        for (uint32_t leihe : Leihliste) {
            if (leihe != 0 && static_cast<int>(Get_Feld(leihe, LEIHE_BESITZER)) == verein) n++;
        }
    }
    return n & 0xFFFF;
}
