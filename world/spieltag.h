#pragma once
// The match day.
//
// Least form: the turn order alone; the season loop adds the match day itself.

#include <cstdint>

// The shuffled order of the managers' turns; the low byte of each entry is a
// manager index.
extern uint16_t Zug_Reihenfolge[4];
