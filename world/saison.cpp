#include "world/saison.h"

#include <cstring>

uint32_t Tag_Absolut;
uint8_t Zug_Index;
uint8_t Aufstellung_Sperre;
uint16_t Titel_Historie[TITEL_ZEILEN][TITEL_SAISONS];

void Saison_Reset()
{
    Tag_Absolut = 0;
    Zug_Index = 0;
    Aufstellung_Sperre = 0;
    std::memset(Titel_Historie, 0xFF, sizeof Titel_Historie);
}
