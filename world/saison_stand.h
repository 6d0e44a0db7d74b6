#pragma once
// Where the season stands: the date, the calendar position, the season
// counter, the turn that runs, the title history and what the season loop
// and the automatic save carry from one day to the next. The loop in
// world/saison moves them on; everything else only reads them.

#include <cstdint>

// The absolute game day: day 0 is Saturday, 6 July 1996.
extern uint32_t Tag_Absolut;
// The index of the turn that runs in the turn order (4 and above: none).
extern uint8_t Zug_Index;
// 1 while new managers are being set up (club swaps then leave the European
// cup lists and the MASTERS entries alone); the season loop clears it.
extern uint8_t Einrichtung_Laeuft;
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

// Absolute day of calendar day 0 of the current season.
extern uint16_t Saison_Basistag;
// Set from the moment 1 July is reached until the season change has run.
extern uint8_t Saisonende_Flag;
// Set while the season change sets up the new season, up to the day its base
// day is taken: the draws it shows already belong to the new season.
extern uint8_t Saisonwechsel_Laeuft;
// The absolute day from which the pages date the calendar's days: the
// season's base day, and while the season change runs the first Saturday on or
// after today, the day the new season will start on.
uint32_t Kalender_Basistag();
// Runs of the match day still due for today's event day.
extern uint8_t Tag_Wiederholungen;
// The month last counted by the automatic save, and the months counted since it.
extern uint8_t Autosave_Monat;
extern int32_t Autosave_Zaehler;
// Each manager's licence condition for the coming season, left by the
// season-end accounting.
extern uint8_t Lizenz_Auflage_Neu[4];

void Saison_Stand_Reset();
