#pragma once
// The table accumulators that serve every league and group table.
//
// Least form: the accumulators alone; the tables add the results, the sort
// key and the sort.

#include <cstdint>

constexpr int TABELLE_TEAMS = 20;
// Parallel arrays by a team's slot in its league or group.
struct Tabelle_Zaehler_Satz {
    uint8_t Tore[TABELLE_TEAMS];
    uint8_t Gegentore[TABELLE_TEAMS];
    int8_t Punkte[TABELLE_TEAMS];
    uint8_t Siege[TABELLE_TEAMS];
    uint8_t Niederlagen[TABELLE_TEAMS];
    // bits 0-5 games played, 6-10 the previous place, 11-15 the place (0-based)
    uint16_t Spiele[TABELLE_TEAMS];
    uint32_t Form[TABELLE_TEAMS];  // three bits per game, the newest lowest
};
extern Tabelle_Zaehler_Satz Tabelle_Zaehler;

inline int Tabelle_Platz(uint16_t spiele) { return spiele >> 11; }
