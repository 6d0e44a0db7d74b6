#pragma once
// A player's market value and the monthly salary he demands: pure functions
// of his attribute words and a few arguments (only the salary minimum draws a
// random number).

#include <cstdint>

// A player reference: a squad-table index whose entry gives the player, or a
// player number with both top bits set.
constexpr int SPIELER_REFERENZ = 0xC000;

// The market value (mode 0 transfer, 1 loan: a quarter) and the monthly salary
// the referenced player demands, both scaled by percent, for a contract of the
// given years (above 5 counts as 5); the age weight tilts the salary by age
// (0 for almost every caller). An empty reference gives 0 and 0.
void Calc_Spielerwert(int platz, int modus, int prozent, int32_t* wert, int32_t* gehalt, int jahre,
                      int alter_gewicht);
