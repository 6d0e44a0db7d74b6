#pragma once
// Settings of the game that the world model reads.

#include <cstdint>

// While not 0 a team fields at most three foreign players in its eleven (two
// for a club of a foreign league). 1 at program load; no code changes it.
extern uint8_t Auslaenderregel;
