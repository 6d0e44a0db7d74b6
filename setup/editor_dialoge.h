#pragma once
// The data editor's small dialogs: each draws over the screen, keeps what it
// covers, runs its own loop on the mouse until a button ends it, writes its
// result into the editor's copy (or returns it) and puts the screen back.
// Also the player-name search of the page bar and the photo import.

#include <cstdint>
#include <string>
#include <vector>

constexpr int EDITOR_NATIONEN = 62;  // national teams 357-418

// Nationality picker at (x, y): eight rows of eight flags, 0-61 choosable;
// returns the last flag the pointer met, `start` when it met none.
int Edit_Editor_Nation(int x, int y, int start);

// A `Teamstaerke` byte as the game plays it: the class 0-7 in bits 5-7, the
// marks of "Tor und Abwehr", "Mittelfeld" and "Sturm" in bits 3, 2 and 1, and
// in bit 0 the lean towards attack ("Technik") or defence ("Kondition").
constexpr int STAERKE_KLASSE_SHIFT = 5;
constexpr uint8_t STAERKE_LINIE_BIT[3] = {0x08, 0x04, 0x02};
constexpr uint8_t STAERKE_TECHNIK_BIT = 0x01;
// What the strength panel's choices do to a `Teamstaerke` byte: `allgemein`
// 1-7 (0: not chosen) makes the byte that class alone; each of the three
// lines is -1 untouched, 0 or 1; `technik` -1 untouched, 0 "Kondition",
// 1 "Technik".
struct Staerke_Wahl {
    int allgemein = 0;
    int linie[3] = {-1, -1, -1};
    int technik = -1;
};
uint8_t Staerke_Byte(uint8_t alt, const Staerke_Wahl& wahl);
// Strength panel at (x, y) on the byte; returns the last mouse state.
int Edit_Editor_Staerke(int x, int y, uint8_t* byte);

// Colour picker at (x, y): the 16 kit colours; either button writes the one
// last under the pointer into the low (nibble 0) or high (1) half of the byte.
int Edit_Vereinsfarbe(int x, int y, uint8_t* byte, int nibble);

// Stadium editor of a club 0-167: look, capacity and name.
void Edit_Vereinsstadion(char* name, int verein);
// A typed capacity: the number when it is below 76,000, the old value when
// it is larger, 0 when the text is not a number.
uint32_t Kapazitaet_Lesen(const char* text, uint32_t alt);

// Home-region map of a club 0-167: the place on the map and the short name.
void Edit_Heimatregion(char* kurzname, int verein);
// 1 when a point of the map window (368 x 328) may be chosen: white on the
// key "regimask.all".
int Heimat_Punkt_Gueltig(int fx, int fy);

// The search-text box: up to 19 characters typed into `text` (20 bytes).
void Find_Spielername(char* text);
// Squad places 0-3,149 of the copy whose player's name starts with `text`
// (case counts); none for an empty text.
std::vector<int> Spieler_Suchen(const char* text);
// The page-bar search: the text box, then the hits six to a box with the count.
void Editor_Namenssuche();

// Photos: the chosen file becomes photo `nummer` ("%04d.pcx" of the photo
// directory), a PCX picture only (the import of setup/bild_import.h). 1 when done.
int Import_Bild(const char* pfad, int nummer);
