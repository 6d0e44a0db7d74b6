#pragma once
// The contracts page of the Spieler menu as the weekly events open it.
//
// Least form: the call; the squad screens add the page.

#include <cstdint>

// 1 while the page runs for a player's request for contract talks.
extern uint8_t Vertrag_Anfrage;

// Opens the contracts page for the player of the squad place index (plus
// 0x40 for a player's request).
void Call_Vertraege(int index, int a, int b);
// The calls since the last reset (the index handed over), for the tests.
int Vertraege_Aufrufe();
void Vertraege_Reset();
