#pragma once
// The managers' own corrections to their season forecast: they belong to the
// manager slot (a national coach's slot included, so they travel with his
// record when he swaps slots) and are saved with the game.

#include <cstdint>

#include "world/manager.h"

constexpr int PROGNOSE_ZEILEN = 18;  // the money lines, in the order of the season lines

// `Prognose_Korrektur`: each manager's changes, one per line, per month of a
// year.
extern int32_t Prognose_Korrektur[MANAGER_SLOTS][PROGNOSE_ZEILEN];
