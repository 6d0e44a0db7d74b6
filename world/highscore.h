#pragma once
// The high-score list: the fifteen best managers of one game configuration,
// kept in "high.<identity>" of the data directory, so that games played with
// the same settings compete with each other.

#include "system/bytes.h"

#include <cstdint>

constexpr int HIGHSCORE_PLAETZE = 15;
constexpr int HIGHSCORE_GROESSE = 84;  // bytes of one entry in the file
constexpr int HIGHSCORE_TITEL = 9;

// `Highscore_Eintrag`; points 0 = an empty entry.
struct Highscore_Eintrag {
    int32_t Punkte;
    char Verein[30];
    char Manager[29];
    uint8_t Portrait;
    uint16_t Wappen;
    uint16_t Titel[HIGHSCORE_TITEL];
};
extern Highscore_Eintrag Highscore_Liste[HIGHSCORE_PLAETZE];
// The entry being built.
extern Highscore_Eintrag Highscore_Aktuell;

// `Turnier_Platzierungen`: per final tournament the first four places; bit 7
// taken, bits 0-6 the national team counted from club 357.
constexpr int TURNIER_ZEILEN = 20;
extern uint8_t Turnier_Platzierungen[TURNIER_ZEILEN][4];

void Highscore_Schreiben(Byte_Schreiber& w, const Highscore_Eintrag& e);
bool Highscore_Lesen(Byte_Leser& r, Highscore_Eintrag& e);

// Manager m's points before his titles.
int32_t Calc_Highscore_Punkte(int m);
// Builds the current entry of manager m; nothing when the identity is 0.
void Make_Highscore_Eintrag(int m);
// 0 loads the list (a missing or short file: an empty list, written anew), 1
// saves it.
void Load_Save_Highscore(int modus);
// Enters the current entry; returns the number of non-empty entries.
int Add_Highscore_Eintrag();
// Updates the file with every human manager (the old window of `zeigen` is
// gone).
void Show_Highscore(int zeigen);
// Takes nothing, does nothing; called by saving and loading a game.
void Stub_Spielstand_Hook();

void Highscore_Reset();
