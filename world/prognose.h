#pragma once
// The managers' own corrections to their season forecast: they belong to the
// manager slot (a national coach's slot included, so they travel with his
// record when he swaps slots) and are saved with the game. Also the request
// that says how much the next forecast recomputes, which the day handler sets
// for a manager who delegated his season accounts.

#include <cstdint>

#include "world/manager.h"

constexpr int PROGNOSE_ZEILEN = 18;  // the money lines, in the order of the season lines

// `Prognose_Korrektur`: each manager's changes, one per line, per month of a
// year.
extern int32_t Prognose_Korrektur[MANAGER_SLOTS][PROGNOSE_ZEILEN];

// The request: 0 only sum the lines, 1 recompute everything, 2 recompute but
// keep the spectators per game.
enum : int { ANFORDERUNG_SUMME = 0, ANFORDERUNG_ALLES = 1, ANFORDERUNG_OHNE_ZUSCHAUER = 2 };
extern uint8_t Prognose_Anforderung;
