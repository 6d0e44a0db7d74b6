#pragma once
// The season loop: `Go` walks the season calendar day by day, runs the match
// day on every event day, advances the date with the daily, twice-weekly and
// monthly processing, changes the season on 1 July and ends the game after
// the chosen number of seasons.

#include <cstdint>

// The absolute game day: day 0 is Saturday, 6 July 1996.
extern uint32_t Tag_Absolut;
// The index of the turn that runs in the turn order (4 and above: none).
extern uint8_t Zug_Index;
// While set the automatic line-up changes nothing (the season start sets it
// while it moves clubs about).
extern uint8_t Aufstellung_Sperre;

// The title history: 9 rows (champion, cup, the three European cups, World
// Cup, European Championship, MASTERS, Super-Cup) of 50 seasons; 0xFFFF none.
constexpr int TITEL_ZEILEN = 9;
constexpr int TITEL_SAISONS = 50;
extern uint16_t Titel_Historie[TITEL_ZEILEN][TITEL_SAISONS];

// The season counter (0 the first season) and today's calendar day 0..365.
extern uint16_t Saison_Nummer;
extern uint16_t Kalender_Cursor;

// Stores the club in its title row at column min(season, 49); a human
// manager's club also counts the title in his record (rows below 7).
void Add_Titel_Historie(int verein, int zeile);

// Absolute day of calendar day 0 of the current season.
extern uint16_t Saison_Basistag;
// Set from the moment 1 July is reached until the season change has run.
extern uint8_t Saisonende_Flag;
// Runs of the match day still due for today's event day.
extern uint8_t Tag_Wiederholungen;
// The month last counted by the automatic save, and the months counted since it.
extern uint8_t Autosave_Monat;
extern int32_t Autosave_Zaehler;
// Each manager's licence condition for the coming season, left by the
// season-end accounting.
extern uint8_t Lizenz_Auflage_Neu[4];

// The game's main loop; resume is 1 when a saved game was loaded. Returns
// when the seasons have run out or a manager quit the game.
int Go(int resume);
// Advances the date by one day and runs the day's processing.
void Handle_Neuer_Tag();
// The season change of 1 July up to the new season's first day; 1 when the
// game ends with it.
int Handle_Saisonwechsel();

// An observer of the loop for tools and tests: called before every run of
// the match day with the calendar day; a non-zero answer ends Go there.
using Go_Beobachter = int (*)(int kalender_tag);
extern Go_Beobachter Go_Halt;

void Saison_Reset();
