#pragma once
// Switches of the match presentation that the world model reads.
//
// Least form until the match presentation is built.

#include <cstdint>

// Set by the pre-match board around its one call of Get_Liganame: the foreign
// leagues are then named with their league name before the country.
extern uint8_t Liganame_Schalter;
