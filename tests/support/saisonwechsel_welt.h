#pragma once
// The world for the season change's tests: the allocated world arrays, the
// competition state of a new game (Saison_Welt_Start) and the club
// exchange's tables at their start state. Squads are left to the test.

// The whole game reset first, then the world built. False when the world
// arrays cannot be allocated.
bool Saisonwechsel_Welt_Start();

// The world built on a game that is already reset (a fixture that opened its
// screen, fonts and mouse after the reset keeps them). False as above.
bool Saisonwechsel_Welt_Aufbauen();

