#pragma once
// The formation presets of the human managers and each manager's choice of
// preset: the tables the world data fills, the save carries and the match
// reads.
// A human manager lets the automatic line-up pick his eleven from one of
// eight presets: four given ones (0-3, from the world data) and four he
// stores from his current eleven (4-7).

#include <cstdint>

constexpr int FORMATION_MANAGER = 4;
constexpr int FORMATION_ARTEN = 2;     // 0 outdoor, 1 indoor
constexpr int FORMATION_PRESETS = 8;   // 0-3 given by the world data, 4-7 stored by the manager
constexpr int FORMATION_SPIELER = 11;
constexpr int FORMATION_REGLER = 4;    // zone shift, zone length, zone width, aggressiveness

// Per manager, kind and preset: the x of the eleven players of places 0-10,
// then their y, on the 350 x 177 model pitch.
extern int32_t Formation_Tabelle[FORMATION_MANAGER][FORMATION_ARTEN][FORMATION_PRESETS][2 * FORMATION_SPIELER];
// Per manager, kind and preset: the four play sliders (0-39) of each player.
extern uint8_t Formation_Regler_Tabelle[FORMATION_MANAGER][FORMATION_ARTEN][FORMATION_PRESETS][FORMATION_REGLER]
                                       [FORMATION_SPIELER];
// Per manager five bytes: 0 the chosen preset + 1 (0 = manual line-up),
// 1 substitutions, 2 tactics, 3 man-marking delegated, 4 training automatics.
constexpr int FORMATION_WAHL_BYTES = 5;
extern uint8_t Formation_Wahl[FORMATION_MANAGER][FORMATION_WAHL_BYTES];

// All three tables back to zero.
void Formation_Reset();
