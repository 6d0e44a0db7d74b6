#include "business/transfermarkt.h"

#include <cstring>

uint8_t Transfermarkt_Plaetze[TRANSFERMARKT_PLAETZE][TRANSFERMARKT_GROESSE];

int Get_Vierter_Bieter(int platz)
{
    if (platz < 0 || platz >= TRANSFERMARKT_PLAETZE) return -1;
    const uint8_t* p = &Transfermarkt_Plaetze[platz][12 + 2 * 3];
    return static_cast<int16_t>(p[0] | (p[1] << 8));
}

void Handle_Transfermarkt_Tag(int) {}

void Handle_Assistent_Transfer(int, uint8_t*, int, int) {}

void Transfermarkt_Reset()
{
    std::memset(Transfermarkt_Plaetze, 0, sizeof Transfermarkt_Plaetze);
    for (int p = 0; p < TRANSFERMARKT_PLAETZE; p++)
        for (int b = 0; b < 4; b++) Transfermarkt_Plaetze[p][12 + 2 * b] = Transfermarkt_Plaetze[p][13 + 2 * b] = 0xFF;
}
