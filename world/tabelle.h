#pragma once
// The table accumulators that serve every table of the game (a league, a
// group of a competition stage, a forecast): adding one result, the sort key
// with its tie-breaks, the sort that writes the places, the table of one
// group of a stage and the table of a league.
//
// The accumulators hold the table last computed by anybody; every
// computation clears them first, so a caller computes a table right before
// it uses it.

#include <cstdint>

struct Wettbewerb_Runde;

constexpr int TABELLE_TEAMS = 20;
// Parallel arrays by a team's slot in its league or group.
struct Tabelle_Zaehler_Satz {
    uint8_t Tore[TABELLE_TEAMS];
    uint8_t Gegentore[TABELLE_TEAMS];
    int8_t Punkte[TABELLE_TEAMS];  // negative only between a deduction and the end of a computation
    uint8_t Siege[TABELLE_TEAMS];
    uint8_t Niederlagen[TABELLE_TEAMS];
    // bits 0-5 games played, 6-10 the previous place, 11-15 the place (0-based)
    uint16_t Spiele[TABELLE_TEAMS];
    // three bits per game, the newest lowest: 4 x side (0 home, 1 away) + 1
    // loss, 2 draw, 3 win; 4 a postponed game
    uint32_t Form[TABELLE_TEAMS];
};
extern Tabelle_Zaehler_Satz Tabelle_Zaehler;
// Set by the last sort when any team had a place other than 0 before it.
extern uint8_t Tabelle_Vorplatz_Bekannt;

constexpr int Tabelle_Platz(uint16_t spiele) { return spiele >> 11; }
constexpr int Tabelle_Vorplatz(uint16_t spiele) { return (spiele >> 6) & 31; }
constexpr int Tabelle_Spiele(uint16_t spiele) { return spiele & 63; }

// Form codes of one game.
constexpr uint32_t FORM_NIEDERLAGE = 1;
constexpr uint32_t FORM_UNENTSCHIEDEN = 2;
constexpr uint32_t FORM_SIEG = 3;
constexpr uint32_t FORM_VERLEGT = 4;

// Which sides of a result count.
enum Tabelle_Art { TABELLE_BEIDE = 0, TABELLE_HEIM = 1, TABELLE_GAST = 2, TABELLE_BEIDE_3 = 3 };
// Sort flags: leave out points and games, goals for, goals against.
constexpr int SCHLUESSEL_OHNE_PUNKTE = 1;
constexpr int SCHLUESSEL_OHNE_TORE = 2;
constexpr int SCHLUESSEL_OHNE_GEGENTORE = 4;

// Every accumulator of the 20 slots to 0.
void Clear_Tabelle();
// Adds one match of the teams on slots[0] (home) and slots[1] (away):
// nothing when a slot is 20 or more; goals are taken modulo 32; a win gives
// 2 + bonus points.
void Add_Tabellen_Ergebnis(const int slots[2], const int tore[2], int art, int bonus);
// Enters a postponed game in a slot's form history.
void Add_Tabellen_Verlegt(int slot);
// The sort key of a slot, a higher key ranks higher: points (bits 25-31),
// 128 + 2 x (points - games) clamped to 8 bits (bits 17-24: fewer games
// played ranks first at equal points), 256 + goal difference (bits 8-16),
// goals for (bits 0-7). Negative points count as 0.
uint32_t Calc_Tabellen_Schluessel(int slot, int flags);
// Sorts the first n slots by key and writes each one's place and previous
// place; slots already in key order are left as they stand.
void Sort_Tabelle(int n, int flags);
// The same for a league (the number of its clubs) or a stage (its teams).
void Sort_Tabelle_Liga(int liga, int flags);
void Sort_Tabelle(const Wettbewerb_Runde* runde, int flags);
// The slot standing on a place of the first n slots; -1 when none.
int Get_Tabellen_Slot(int n, int platz);

// The table of one group of a stage over its match days played, sorted so
// that the previous place is the place before the last match day played.
void Calc_Gruppentabelle(const Wettbewerb_Runde* runde);

// The table of a league over a range of match days, as a whole, for home
// games only or for away games only. The season engine passes the full
// season and the standard rule; the table pages pass their options.
// Table modes: bit 0 home games, bit 1 away games, bit 2 apply the points
// deductions of a licence condition.
constexpr int TABELLE_GESAMT = 7;
constexpr int TABELLE_NUR_HEIM = 5;
constexpr int TABELLE_NUR_AUSWAERTS = 6;

// The range of the last computation: first match-day index and end.
extern uint8_t Tabelle_Bereich[2];

// League L over match days [von, bis): rule r is the win bonus, or, when any
// of its bits 1-3 is set, the sort flags times 2 plus the win bonus in bit 0.
// A table asked for again while its results, range, rule, league stand and
// deductions are the same is handed out as kept.
void Calc_Tabelle(int liga, int von, int bis, int modus, int regel);
// Drops the kept league tables.
void Liga_Tabellen_Vergessen();
// How many tables Calc_Tabelle computed rather than handed out as kept, since
// the program's load.
uint32_t Liga_Tabellen_Gerechnet();

void Tabelle_Reset();
