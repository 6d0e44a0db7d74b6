#pragma once
// The injury insurance of a player's contract as the season engine pays it.
//
// Least form: the amounts; the squad screens add the insurance dialog.

#include <cstdint>

// The insurance amounts of a contract: kind 0 the weekly injury allowance,
// kind 1 the disability settlement, from the premium base (the monthly
// premium / 10) and the insurance level 0-3.
int32_t Calc_Verletzungspauschale(int32_t basis, int stufe, int art);
