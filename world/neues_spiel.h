#pragma once
// The new-game set-up.
//
// Least form: the flag the rest of the world model reads while the set-up
// runs, and the league set-up.

#include <cstdint>

// 1 while new managers are being set up (club swaps then leave the European
// cup lists and the MASTERS entries alone).
extern uint8_t Einrichtung_Laeuft;

// The league set-up: each league's first club and rounds per season in
// Liga_Status, and the league names (texts 406-410; the two Regionalligen
// share text 408). The schedule sets of Spielplan_Zeiger come with the
// fixture screens that own them.
void Init_Ligen();
