#pragma once
// The stadiums of clubs 0-167 and their season tickets.
//
// Least form: the records alone; the club business adds the running costs,
// building and the match-day income.

#include <cstdint>

constexpr int STADION_ANZAHL = 168;
constexpr int STADION_GROESSE = 107;
// `Vereinsstadion`: per club a 107-byte record (item conditions and levels,
// building weeks, block capacities in thousands, total at byte 106).
extern uint8_t Vereinsstadion[STADION_ANZAHL][STADION_GROESSE];
// Season tickets sold, and their price in DM (0 = not set), per club.
extern uint16_t Dauerkarten[STADION_ANZAHL];
extern uint16_t Dauerkarten_Preis[STADION_ANZAHL];

void Stadion_Reset();
