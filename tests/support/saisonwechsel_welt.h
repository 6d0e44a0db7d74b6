#pragma once
// The world for the season change's tests: the allocated world arrays, the
// competition state of a new game (Saison_Welt_Start) and the club
// exchange's tables at their start state. Squads are left to the test.

// False when the world arrays cannot be allocated.
bool Saisonwechsel_Welt_Start();
