#pragma once
// The staff candidates of the club's surroundings (`Umfeld_Kandidaten`):
// per candidate its holder (0 free, manager + 1) and its mark of having been
// hired in the current month. Saved with the game.
//
// Least form: the tables and the release of a manager's staff; the club
// screens add the staff market.

#include <cstdint>

constexpr int UMFELD_KANDIDATEN = 30;
extern uint8_t Umfeld_Kandidaten[UMFELD_KANDIDATEN];
extern uint8_t Umfeld_Eingestellt[UMFELD_KANDIDATEN];

// Every candidate held by manager m becomes free again, his hiring mark cleared.
void Free_Umfeld_Kandidaten(int m);

void Umfeld_Reset();
