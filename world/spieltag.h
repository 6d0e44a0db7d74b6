#pragma once
// The match day.
//
// Least form: the turn order alone; the season loop adds the match day itself.

#include <cstdint>

// The shuffled order of the managers' turns; the low byte of each entry is a
// manager index.
extern uint16_t Zug_Reihenfolge[4];

// Writes byte k (0 the final league place, 1 the German cup round, 2 the
// European round) of manager m's record of this season (index
// min(season, 48)); 0xFF increments the byte instead.
void Set_Saisonbilanz(int m, int k, int wert);
// Shuffles n 16-bit entries in place with the game generator.
void Shuffle_Liste(int n, uint16_t* liste);
