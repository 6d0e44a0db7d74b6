/*
 * Splits a club's packed colour byte into two kit colours and, on every second call, compares the
 * first with the one remembered from the home call.
 */
#include "match/trikot.h"

#include "world/weltdaten.h"

uint8_t Trikotfarben[2][2];

namespace {
bool Auswaerts = false;          // phase of the next call
// 255 lies outside the colours 0..15, so an away call before any home call finds no clash.
uint8_t Heim_Erste = 255, Heim_Zweite = 255;
}

void Trikotfarben_Reset()
{
    Auswaerts = false;
}

void Set_Trikotfarben(int verein, int slot)
{
    const bool auswaerts = Auswaerts;
    Auswaerts = !Auswaerts;
    if (verein < 0 || verein >= VEREINE_ANZAHL || slot < 0 || slot > 1)
        return;
    uint8_t erste = Trikotfarbe[verein] & 0x0F;
    uint8_t zweite = Trikotfarbe[verein] >> 4;
    if (!auswaerts) {
        Heim_Erste = Heim_Zweite = 255;
        Heim_Erste = erste;
        Heim_Zweite = zweite;
    } else if (erste == Heim_Erste) {
        if (zweite != Heim_Zweite)
            zweite = Heim_Erste;
        else if (Heim_Erste != Heim_Zweite)
            erste = Heim_Zweite;
        else
            erste = Heim_Erste == 0 ? 15 : 14;
    }
    Trikotfarben[slot][0] = zweite;
    Trikotfarben[slot][1] = erste;
}
