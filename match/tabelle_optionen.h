#pragma once
// The options of the table pages, which the match engine reads and writes
// while a match day runs (the live minute, and the league and range it shows).

#include <cstdint>

#include "world/tabelle.h"

// `Tabelle_Optionen`: the options of the table pages, for the whole run.
struct Tabelle_Optionen_Satz {
    uint8_t liga = 0;
    uint8_t erster = 0;      // index of the range's first match day
    uint8_t letzter = 0;     // number of its last match day: the range is [erster, letzter)
    uint8_t modus = TABELLE_GESAMT;
    uint8_t sortierung = 0;  // sort flags x 2: bit 1 "Punkte" off, bit 2 "Tore" off, bit 3 "Gegentore" off
    uint8_t prognose = 0;    // 1: the table shown is the forecast
    // the minute of the match day in progress, 0 when none runs; the match
    // engine writes it
    uint8_t live_minute = 0;
};
extern Tabelle_Optionen_Satz Tabelle_Optionen;

// For the pages opened while a match day runs: the live minute is `minute`
// (held to a byte) as long as this lives, then 0 again.
class Live_Minute {
public:
    explicit Live_Minute(int minute) { Tabelle_Optionen.live_minute = uint8_t(minute < 0 ? 0 : minute > 255 ? 255 : minute); }
    ~Live_Minute() { Tabelle_Optionen.live_minute = 0; }
    Live_Minute(const Live_Minute&) = delete;
    Live_Minute& operator=(const Live_Minute&) = delete;
};
