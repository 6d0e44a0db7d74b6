#pragma once
// Team strength of a match side, and the strength of one player.
//
// Least form until the club business is built.

#include <cstdint>

// The strength 0-110 of a club for one weight set; for the cup clubs (168 and
// above, not 357) an estimate from their strength byte. Least form: 0.
int Calc_Mannschaftsstaerke(int verein, int gewichte);

// A player's strength from his first attribute word: both skills times
// (94 + part of his form) / 100; a non-zero mode halves it into 0..99.
int32_t Calc_Spielerstaerke(uint32_t wort_a, int modus);
