#pragma once
// The high-score page of the Statistik menu: the list of the fifteen best
// managers of this game configuration (world/highscore), four entries at a
// time with portrait, crest, points and title counts, scrolled by the list's
// scroll bar. A game without an identity has no list; the page then plays a
// little number game instead.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"

constexpr int HIGHSCORE_SICHTBAR = 4;     // entries shown at a time
constexpr int HIGHSCORE_ZEILE_HO = 64;    // one entry's rows
constexpr int HIGHSCORE_PANEL_HO = 350;
constexpr int HIGHSCORE_KOPF_HO = 64;     // the head picture "pichisc.all"
constexpr int HIGHSCORE_ZEILEN_Y = 60;    // where the entries are printed from
// The number game of a game without identity: the largest answer, the dots'
// colour and the place of the two lines under them.
constexpr int HIGHSCORE_RATEN_MAX = 3536;
constexpr uint16_t HIGHSCORE_PUNKT_FARBE = 0xFFE0;
// The title icons in "statis.all": the strip, and each icon's x in it and width.
constexpr int HIGHSCORE_ICONS_X = 376, HIGHSCORE_ICONS_Y = 0, HIGHSCORE_ICONS_BR = 170, HIGHSCORE_ICONS_HO = 30;
constexpr int HIGHSCORE_TITEL_ICONS = 7;
constexpr int HIGHSCORE_ICON_X[HIGHSCORE_TITEL_ICONS] = {0, 28, 52, 76, 100, 124, 148};
constexpr int HIGHSCORE_ICON_BR[HIGHSCORE_TITEL_ICONS] = {25, 22, 22, 22, 22, 22, 22};

// The entries of the page, the first one shown (the scroll position), the
// position last drawn (-1 none) and the list's scroll bar.
extern int Highscore_Anzahl;
extern int Highscore_Erster;
extern int Highscore_Gezeichnet;
extern Regler Highscore_Regler;

// The headline, scroll position 0, the scroll bar with the panel's redraw as
// its callback, then Make_Highscore_Seite for the entry count.
void Init_Highscore_Seite();
// Updates the list file with every human manager (as the season change does)
// and sets the scroll range; the count of entries. Without an identity: the
// number game, 0.
int Make_Highscore_Seite();
// The entries shown: the count, at most 4.
int Get_Highscore_Zeilen();
// Prints the shown entries from the scroll position on into the picture, the
// first entry's row top at y + 18.
void Draw_Highscore_Zeilen(Bild* bild, int y);
// One pass of the page: with more than four entries the scroll bar is drawn
// and handled, and the rows follow it. Always 0.
int Handle_Highscore_Scroll();
// Frees the scroll bar.
void Free_Highscore_Liste();
// Composes the panel (its background once, kept in the menu's cache) and shows
// it at (100, 60); the work picture keeps it.
void Get_Tabelle_Highscore(Bild* arbeit, Bild* hintergrund, int);
// The scroll bar's callback: the rows from the new first entry, copied to the
// screen and the work picture.
void Redraw_Tabelle_Highscore();

// Tests: the page's state back to its load state (the scroll bar freed).
void Highscore_Seite_Reset();
