#pragma once
// The managers' rating histories (`Bewertung_Verlauf`): per manager and kind
// the ten latest values, 100 neutral. The weighted averages stand in the
// manager record.
//
// Least form: the table and the push of a value; the club business adds the
// monthly ratings and the tactic step.

#include <cstdint>

constexpr int BEWERTUNG_ARTEN = 6;
extern uint8_t Bewertung_Verlauf[4][BEWERTUNG_ARTEN][10];

// Pushes value v (0-255) as the newest of manager m's kind k and computes the
// kind's weighted rating in his record again: the sum of (100 - 10 i) x value
// i / 100 over the ten values, newest first, each term cut.
void Add_Bewertung_Verlauf(int m, int v, int k);

void Bewertung_Reset();
