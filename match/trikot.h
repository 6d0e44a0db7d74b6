#pragma once
// Kit colours of the two sides of a pairing. The home side keeps its own
// colours; the away side changes when its first colour would clash.

#include <cstdint>

// Per slot (0 home, 1 away) the second and the first kit colour, each a
// colour number 0..15 of the kit palette.
extern uint8_t Trikotfarben[2][2];

// Chooses the kit colours of `verein` for `slot`. Called for the home club
// first and the away club second: every call turns the home/away phase; a
// club of -1 only turns the phase.
void Set_Trikotfarben(int verein, int slot);

// Back to the home phase (a new pairing starts with its home club).
void Trikotfarben_Reset();
