#pragma once
// The new-game set-up.
//
// Least form: the flag the rest of the world model reads while the set-up runs.

#include <cstdint>

// 1 while new managers are being set up (club swaps then leave the European
// cup lists and the MASTERS entries alone).
extern uint8_t Einrichtung_Laeuft;

// The per-league run-time fields of the league state (first club, rounds per
// season), the league names and each league's round-robin schedule.
void Init_Ligen();
