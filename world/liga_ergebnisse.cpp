/*
 * Packs scores into the stored bytes and words, clamping each part to its bit field so that none
 * spills into its neighbour.
 */
#include "world/liga_ergebnisse.h"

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
    // Score 2:1 with mark 1 gives 1024 + 64 + 1 = 1089.
    return uint16_t((std::clamp(marke, 0, 63) << 10) | (std::clamp(heim, 0, 31) << 5) | std::clamp(gast, 0, 31));
}

void Liga_Ergebnisse_Reset() { std::memset(Liga_Ergebnisse, ERGEBNIS_OFFEN, sizeof Liga_Ergebnisse); }
