#pragma once
// Penalty shoot-outs of the knock-out ties still level after extra time.

#include <cstdint>

struct Spielrunde;

// All shoot-outs of the day: every pairing of a deciding record whose
// result of today carries the shoot-out mark gets its shoot-out; the goals
// of the shoot-out are added to the stored result (pairwise reduced while
// the two exceed 29, each kept within 0..15), which keeps the mark.
void Elfer();
// One shoot-out of pairing p between clubs paar[0] (home) and paar[1]:
// five kicks a side, decided as soon as one side cannot catch up, then
// sudden death; from 11:11 every round is forced to decide. The tally
// (home, away) is counted on from what it holds. A shown one opens the live
// display when it is closed and closes it again after the last kick.
void Play_Elfmeterschiessen(Spielrunde* r, int p, uint8_t tally[2], const uint16_t paar[2], int zeigen);
