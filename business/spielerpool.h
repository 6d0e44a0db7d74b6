#pragma once
// The players as the club business renews them: a player handed to the
// free-player pools as a new young player, the skills of a club's squad drawn
// anew for a league, and the bonus file read at the set-up of managers; the
// world model's new game and season start call them.

// Takes the player of squad place `platz` off the transfer market and the
// loans, makes him a new player of 17 to 24 (fit, no weeks out) and puts him
// into a free place of the free-player pools: places 2972-3051 for a German,
// 3052-3071 for a foreign player, the other pool when his own is full. His old
// place is emptied; with both pools full he is out of play. Nothing for an
// empty or unknown place.
void Make_Neuer_Spieler(int platz);

// Draws the two skills of every squad player of the club anew around a level
// of its league's strength range: mode 0 a random level of the range, 1 the
// minimum + 3, 2 the middle + 1, 3 the maximum - 3; any other mode is the
// level itself. Each skill is Get_Zufall(level - 6, level + 6) within 0-99.
// A club of no league takes the range of the Oberliga.
void Set_Spielerwerte_Liga(int verein, int modus);

// Reads the bonus file (text 730) of the game directory when there is one:
// each byte 'G' gives every manager 3,000,000 DM, 'S' draws the skills of the
// managers' squads at level 105, 'T' builds up the managers' stadiums as the
// Oberliga's start does. Other bytes do nothing.
void Load_Bonus_Datei();

// Draws the player's second, third and fourth words anew at strength 50 and
// keeps his first (skills and form).
void Reset_Spieler_Werte(int spieler);
