#include "business/stadion.h"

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
