#pragma once
// The game's movies: the clips of the movie table, played full screen with
// the game's screen, sound, pointer and CD music put back afterwards.
//

// `Film_Tabelle`: the movie files of the movie directory by number (1 the board
// keeps the manager, 2 the credits at the end of the game, 7 a dismissal, 9 the
// championship, 17 a change of club).
constexpr int FILME = 19;
constexpr int FILM_CREDITS = 2;
extern const char* const Film_Tabelle[FILME];

// Plays movie n of the table; nothing for a number outside it.
void Play_Film(int n);
// Plays the movie file of the movie directory: CD music stopped, sound and
// pointer closed, the movie, then the game's screen mode, sound and pointer
// (where it was, shown when it was shown) back, and at install level 2 the CD
// track resumed. NOVIDEOSOUND plays it without sound. Nothing for null, with
// NOVIDEO, or while no screen mode is open.
void Play_Film(const char* datei);
