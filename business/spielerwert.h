#pragma once
// A player's market value and salary.
//
// Least form until the club business is built: value and salary are 0.

#include <cstdint>

// The market value (mode 0 transfer, 1 loan) and the monthly salary the
// player of a squad place demands, both scaled by percent, for a contract of
// the given years; age weight tilts the salary by age.
void Calc_Spielerwert(int platz, int modus, int prozent, int32_t* wert, int32_t* gehalt, int jahre,
                      int alter_gewicht);
