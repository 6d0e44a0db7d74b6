#pragma once
// Globals of the season loop, the match day and the season change.
//
// Least form: the season engine adds its calendar cursor, season number and
// the rest here.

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

void Saison_Reset();
