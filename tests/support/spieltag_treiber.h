#pragma once
// A headless match-day driver for tests and the command-line program
// `spieltag_treiber`: a new game from the generated world with headless
// settings (no delays, no jumps into the league pages, no round-up, no
// dressing room, no 3-D scenes), then one pairing, the n-th match day or a
// whole season, and as the result text the results, the events and a last
// line "digest <hex>" that hashes the league results, the result words and
// the event lists.

#include <cstdint>
#include <string>

struct Treiber_Auftrag {
    uint32_t saat = 1;      // both generators' seed
    int mensch = -1;        // a human manager at this club, -1 the set-up's choice
    bool ohne_mensch = false;  // the set-up's manager leaves: only computer clubs play
    // one of: a single pairing (heim, gast, art; a competition kind plays a tie
    // decided today), the n-th match day (from
    // 1), or the whole season
    int heim = -1, gast = -1, art = 0;
    int tag = 0;
    bool saison = false;
};

// The match day's settings of a headless run.
void Spieltag_Treiber_Einstellungen();

// Runs the order; the text ends with the digest line. A run that cannot
// be carried out (no such club, a day the season does not reach) says so in
// a line starting with "Fehler" and its digest covers what was played.
std::string Spieltag_Treiber(const Treiber_Auftrag& auftrag);

// The digest of the tables the matches write (league results, competition
// result words, today's records' results and events).
uint64_t Spieltag_Digest();

// The same hash over a text (the tables and results a run printed).
uint64_t Text_Digest(const std::string& text);
