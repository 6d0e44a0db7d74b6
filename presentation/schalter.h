#pragma once
// Switches of the match presentation that the world model reads.
//
// Least form until the match presentation is built.

#include <cstdint>

// Set by the pre-match board around its one call of Get_Liganame: the foreign
// leagues are then named with their league name before the country.
extern uint8_t Liganame_Schalter;

struct Spielbericht;
// `Bericht_Variablen`: the newspaper report's variables (entry n is variable
// n), filled before it expands its templates, and the match report they are
// about (null: none).
constexpr int BERICHT_VARIABLEN = 100;
extern int32_t Bericht_Variablen[BERICHT_VARIABLEN];
extern const Spielbericht* Bericht_Spiel;
