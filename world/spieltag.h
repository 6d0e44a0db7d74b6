#pragma once
// The match day: today's competitions and match records, the human
// managers' turns in a shuffled order, the matches, and the end of every
// league round and competition round played today.

#include <cstdint>

// The shuffled order of the managers' turns; the low byte of each entry is a
// manager index.
extern uint16_t Zug_Reihenfolge[4];

// Writes byte k (0 the final league place, 1 the German cup round, 2 the
// European round) of manager m's record of this season (index
// min(season, 48)); 0xFF increments the byte instead.
void Set_Saisonbilanz(int m, int k, int wert);
// Shuffles n 16-bit entries in place with the game generator.
void Shuffle_Liste(int n, uint16_t* liste);

// Per manager today's state byte (below 30: his club plays today; see
// match/spielrunde.h); today's opponents are Heute_Gegner (match/spieltag.h).
extern uint8_t Heute_Status[4];
// The opponent of the manager in turn (-1 outside a turn), and 1 during a turn.
extern int16_t Zug_Gegner;
extern uint8_t Zug_Laeuft;
// A random value 5000..30000 drawn every match day.
extern int32_t Tageszufall;

// Runs one event day: SPIELTAG_WEITER, SPIELTAG_ENDE when a manager quit
// the game from the main menu, SPIELTAG_GELADEN when a game was loaded in a
// turn (the day's run stops there: the loaded game takes it up as a start
// with a resumed day would).
enum : int { SPIELTAG_WEITER = 0, SPIELTAG_ENDE = 1, SPIELTAG_GELADEN = 2 };
int Spieltag(int resume);
// Set by every successful load: the running day's work (the turns, the
// office's manager, today's opponents) belongs to the game that ran before.
// The season loop takes it back when it starts the loaded game's day.
extern uint8_t Spiel_Geladen;
// An observer of the turns for tools and tests: called in every manager's
// turn just before his main menu opens, where he may save the game or load
// one (the turn then ends there, as the office does after a load).
using Zug_Beobachter = void (*)(int manager);
extern Zug_Beobachter Zug_Vor_Menu;
// Counts a change of month and saves the game when the interval is reached.
void Save_Automatisch(int m);
// Shuffles the clubs inside every league (fixtures follow their new slots).
void Shuffle_Ligen();

void Spieltag_Zug_Reset();
