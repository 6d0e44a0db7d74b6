#pragma once
// The managers' rating histories (`Bewertung_Verlauf`): per manager and kind
// the ten latest values, 100 neutral. The weighted averages stand in the
// manager record.
//
// Least form: the table; the club business adds the ratings.

#include <cstdint>

constexpr int BEWERTUNG_ARTEN = 6;
extern uint8_t Bewertung_Verlauf[4][BEWERTUNG_ARTEN][10];

void Bewertung_Reset();
