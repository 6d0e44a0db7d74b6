#pragma once
// Stadium building as the season engine sees it: the payment of a building,
// the cost of a stand block and the season-ticket compensation.
//
// Least form: what the weekly stadium events need; the stadium screens add
// the building pages.

#include <cstdint>

// Pays a building for the current manager (unforced). With the sponsor flag
// and a building sponsor waiting (event byte 1) the sponsor first takes his
// share. True when paid.
bool Pay_Bau(int32_t kosten, int sponsor);

// The cost in DM of building block b up to neue places (raised to at least
// its current places), with seats and roof when wished.
int32_t Calc_Tribuene_Kosten(const uint8_t* stadion, int block, int32_t neue, int sitze, int dach);

// The total capacity anew from the blocks not under construction; a human
// club that sold more season tickets than places pays the holders.
void Pay_Dauerkarten_Entschaedigung(int verein, uint8_t* stadion);
