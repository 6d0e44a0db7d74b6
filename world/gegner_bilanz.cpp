/*
 * Holds today's opponents and the results by club; the reset uses -1 for no opponent because 0 is
 * a club.
 */
#include "world/gegner_bilanz.h"

#include <cstring>

int16_t Heute_Gegner[4] = {-1, -1, -1, -1};
uint8_t Gegner_Bilanz_Tabelle[5][GEGNER_BILANZ_VEREINE][GEGNER_BILANZ_GROESSE];

void Gegner_Bilanz_Reset()
{
    for (auto& g : Heute_Gegner) g = -1;
    std::memset(Gegner_Bilanz_Tabelle, 0, sizeof Gegner_Bilanz_Tabelle);
}
