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

void Saison_Reset();
