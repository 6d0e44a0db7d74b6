#pragma once
// The results the matches leave behind: the league result table
// (`Liga_Ergebnisse`) and the result words of the competition stages, with
// the one set of accessors through which every reader and writer goes. The
// tables, the season's schedule and the saves read them; the match engine
// writes them.
//
// A league result byte is home goals x 16 + away goals. Marker values: 0xCC
// not played, 0xCD postponed, 0xCE cancelled for the weather today; markers
// are compared with bits 4-5 masked off. A byte whose bits 2, 3, 6 and 7 are
// all set is no score (a marker) and never takes one.
//
// A competition result word holds the away goals in bits 0-4, the home goals
// in bits 5-9 and a mark in bits 10-15: 0 normal time, 1 the tie went to
// extra time, 2 the tie went to a shoot-out (the shoot-out's goals are added
// to the score). 0xCCCC is not played and never takes a score.

#include <cstdint>

constexpr int ERGEBNIS_LIGEN = 9;
constexpr int ERGEBNIS_RUNDEN = 38;
constexpr int ERGEBNIS_PAARUNGEN = 10;

constexpr uint8_t ERGEBNIS_OFFEN = 0xCC;
constexpr uint8_t ERGEBNIS_VERLEGT = 0xCD;
constexpr uint8_t ERGEBNIS_ABGESAGT = 0xCE;
constexpr uint8_t ERGEBNIS_MARKE_MASKE = 0xCF;  // the bits a marker is compared in

constexpr uint16_t WORT_OFFEN = 0xCCCC;
constexpr int MARKE_NORMAL = 0;
constexpr int MARKE_VERLAENGERUNG = 1;
constexpr int MARKE_ELFMETER = 2;

// [league][round][pairing]; saved with the game, reset every season.
extern uint8_t Liga_Ergebnisse[ERGEBNIS_LIGEN][ERGEBNIS_RUNDEN][ERGEBNIS_PAARUNGEN];

// ---- League result bytes -------------------------------------------------------

// True when the byte holds a score (byte AND 0xCC is not 0xCC).
constexpr bool Is_Liga_Ergebnis(uint8_t b) { return (b & 0xCC) != 0xCC; }
// True when the byte is the marker m, whatever its bits 4-5.
constexpr bool Is_Liga_Marke(uint8_t b, uint8_t m) { return (b & ERGEBNIS_MARKE_MASKE) == m; }
constexpr int Liga_Tore_Heim(uint8_t b) { return b >> 4; }
constexpr int Liga_Tore_Gast(uint8_t b) { return b & 15; }
// The byte of a score; each side is clamped to 0..15, the most a nibble holds.
uint8_t Make_Liga_Ergebnis(int heim, int gast);
// Writes the score unless the byte holds a marker; true when written.
bool Set_Liga_Ergebnis(uint8_t* b, int heim, int gast);

// ---- Competition result words ---------------------------------------------------

constexpr int Wort_Tore_Heim(uint16_t w) { return (w >> 5) & 31; }
constexpr int Wort_Tore_Gast(uint16_t w) { return w & 31; }
constexpr int Wort_Marke(uint16_t w) { return w >> 10; }
constexpr bool Is_Wort_Gespielt(uint16_t w) { return w != WORT_OFFEN; }
// The word of a score and mark; each side is clamped to 0..31.
uint16_t Make_Ergebnis_Wort(int heim, int gast, int marke);

// Every league result to "not played".
void Liga_Ergebnisse_Reset();
