#pragma once
// The auction screen "Transferentscheidung" on which a human seller picks the
// buyer, or the bidders raise their offers until one wins.
//
// Least form: no screen yet; the bid with the highest fee wins (the leading
// bid among equal fees), in both modes.

#include <cstdint>

// Runs the screen for the market record `satz` and the player; `fuehrend` is
// the leading bid, `verkaeufer` 1 for the seller's mode, `sichern` 1 to keep
// the screen behind it. The winning bid 0-3, or 255 when nobody gets him.
int Show_Transferentscheidung(uint8_t* satz, int spieler, int fuehrend, int verkaeufer, int sichern);
