#pragma once
// The table of a league over a range of match days, as a whole, for home
// games only or for away games only, into the table accumulators
// (world/tabelle.h). The season engine passes the full season and the
// standard rule; the table pages pass their options.

#include <cstdint>

// Table modes: bit 0 home games, bit 1 away games, bit 2 apply the points
// deductions of a licence condition.
constexpr int TABELLE_GESAMT = 7;
constexpr int TABELLE_NUR_HEIM = 5;
constexpr int TABELLE_NUR_AUSWAERTS = 6;

// The range of the last computation: first match-day index and end.
extern uint8_t Tabelle_Bereich[2];

// League L over match days [von, bis): rule r is the win bonus, or, when any
// of its bits 1-3 is set, the sort flags times 2 plus the win bonus in bit 0.
void Calc_Tabelle(int liga, int von, int bis, int modus, int regel);
