/*
 * Holds the stadium and season ticket tables and finds an item's level, which lies in one of two
 * byte ranges.
 */
#include "world/vereinsstadion.h"

#include <cstring>

uint8_t Vereinsstadion[STADION_ANZAHL][STADION_GROESSE];
uint16_t Dauerkarten[STADION_ANZAHL];
uint16_t Dauerkarten_Preis[STADION_ANZAHL];

void Stadion_Reset()
{
    std::memset(Vereinsstadion, 0, sizeof Vereinsstadion);
    std::memset(Dauerkarten, 0, sizeof Dauerkarten);
    std::memset(Dauerkarten_Preis, 0, sizeof Dauerkarten_Preis);
}

// Item 16 is byte 74 + 2 = 76. Stand blocks, from item 22 on, have no level byte and must not be
// passed.
uint8_t& Stadion_Stufe_Byte(uint8_t* stadion, int teil)
{
    return teil < ERSTER_HALLEN_TEIL ? stadion[ST_STUFE + teil] : stadion[ST_HALLEN_STUFE + teil - ERSTER_HALLEN_TEIL];
}

int Get_Stadion_Stufe(const uint8_t* stadion, int teil)
{
    if (teil < ERSTER_HALLEN_TEIL) return stadion[ST_STUFE + teil] & 0x0F;
    return stadion[ST_HALLEN_STUFE + teil - ERSTER_HALLEN_TEIL] & 0x07;
}
