/*
 * Holds the tables of formation positions, sliders and choices. A reset also wipes the given
 * presets 0-3, so the world data has to fill them again afterwards.
 */
#include "world/formation.h"

#include <cstring>

int32_t Formation_Tabelle[FORMATION_MANAGER][FORMATION_ARTEN][FORMATION_PRESETS][2 * FORMATION_SPIELER];
uint8_t Formation_Regler_Tabelle[FORMATION_MANAGER][FORMATION_ARTEN][FORMATION_PRESETS][FORMATION_REGLER]
                                [FORMATION_SPIELER];
uint8_t Formation_Wahl[FORMATION_MANAGER][FORMATION_WAHL_BYTES];

void Formation_Reset()
{
    std::memset(Formation_Tabelle, 0, sizeof Formation_Tabelle);
    std::memset(Formation_Regler_Tabelle, 0, sizeof Formation_Regler_Tabelle);
    std::memset(Formation_Wahl, 0, sizeof Formation_Wahl);
}
