#include "business/stadion.h"

#include "world/ereignisse.h"
#include "world/stadion_alterung.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <cstring>

uint8_t Vereinsstadion[STADION_ANZAHL][STADION_GROESSE];
uint16_t Dauerkarten[STADION_ANZAHL];
uint16_t Dauerkarten_Preis[STADION_ANZAHL];

void Calc_Dauerkarten(int verein)
{
    if (verein < 0 || verein >= LIGA_VEREINE_DEUTSCH) return;
    Calc_Vereins_Ansehen(verein, 1);
}

void Stadion_Reset()
{
    std::memset(Vereinsstadion, 0, sizeof Vereinsstadion);
    std::memset(Dauerkarten, 0, sizeof Dauerkarten);
    std::memset(Dauerkarten_Preis, 0, sizeof Dauerkarten_Preis);
}

uint8_t& Stadion_Stufe_Byte(uint8_t* stadion, int teil)
{
    return teil < ERSTER_HALLEN_TEIL ? stadion[ST_STUFE + teil] : stadion[ST_HALLEN_STUFE + teil - ERSTER_HALLEN_TEIL];
}

int Get_Stadion_Stufe(const uint8_t* stadion, int teil)
{
    if (teil < ERSTER_HALLEN_TEIL) return stadion[ST_STUFE + teil] & 0x0F;
    return stadion[ST_HALLEN_STUFE + teil - ERSTER_HALLEN_TEIL] & 0x07;
}

int Calc_Stadion_Reiz(int verein, int zufall, int* dach)
{
    if (dach) *dach = 0;
    if (verein < 0 || verein >= LIGA_VEREINE_DEUTSCH) return 0;
    const uint8_t* s = Vereinsstadion[verein];
    int32_t wert = 20;
    for (int i = 0; i < ERSTER_BLOCK_TEIL; i++)
        if (s[ST_LEBENSDAUER + i] != 0) wert += Get_Stadion_Stufe(s, i) * Stadion_Bauteile[i].gewicht;
    int abzug = 0, sitze = 0, dacher = 0;
    for (int b = 0; b < STADION_BLOECKE; b++) {
        if (s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] != 0) {
            if (zufall) abzug += Get_Zufall(10, 12);
            continue;
        }
        const uint8_t f = s[ST_BLOCK_FLAGS + b] & 0x07;
        if (f & BLOCK_SITZE) sitze += s[ST_KAPAZITAET + b];
        if (f & BLOCK_DACH) dacher += s[ST_KAPAZITAET + b];
    }
    wert = (100 - abzug) * wert / 100;
    const int gesamt = s[ST_GESAMT];
    if (gesamt != 0) {
        const int dach_anteil = dacher * 100 / gesamt;
        wert += sitze * 100 / gesamt / 4 + dach_anteil / 16;
        if (dach) *dach = dach_anteil;
    }
    return static_cast<int>(90 * wert / 114 + 24);
}
