#pragma once
// The fair-play page of the Statistik menu: the clubs of the manager's league
// ranked by their card points (yellow + yellow-red + 4 x red), fewest first,
// ten rows at a time with the list's scroll bar. A row under the pointer
// glows; a click on it opens the club's information window.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"

constexpr int FAIRPLAY_ZEILEN = 10;      // rows per page
constexpr int FAIRPLAY_OBEN = 34;        // the table's top within the panel
constexpr int FAIRPLAY_ZEILE_HO = 26;    // one row
constexpr int FAIRPLAY_PANEL_HO = 354;
constexpr int FAIRPLAY_MAX = 20;
// The card symbols: 114 x 23 pixels, 16-bit at offset 0 and 15-bit after them.
constexpr int KARTEN_BR = 114, KARTEN_HO = 23, KARTEN_BYTES = KARTEN_BR * KARTEN_HO * 2;
// The club-name column the rows glow in, on the screen.
constexpr int FAIRPLAY_HOVER_X = 150, FAIRPLAY_HOVER_BR = 218, FAIRPLAY_HOVER_HO = 24;
constexpr int FAIRPLAY_HOVER_Y = 60 + FAIRPLAY_OBEN + 18;

// `Fairplay_Liste`: the fair-play table of one league.
struct Fairplay_Liste_Satz {
    uint8_t liga = 0;
    uint16_t vereine[FAIRPLAY_MAX] = {};
    uint32_t punkte[FAIRPLAY_MAX] = {};
    int16_t anzahl = 0;
    uint8_t erster = 0;
    int32_t letzter = -1;  // the first row at the last redraw by the scroll bar
};
extern Fairplay_Liste_Satz Fairplay_Liste;
extern Regler Fairplay_Regler;

// Builds the table of league l; the count.
int Calc_Fairplay_Tabelle(int liga);
// The current manager's league: the table, the scroll range (count - 10,
// at least 0) and the headline (text 738 with the manager's club).
void Init_Fairplay_Seite(Bild* maske);
// The first visible row into *erster; the rows per page.
int Get_Fairplay_Position(int* erster);
// Draws and handles the scroll bar for one pass of the menu.
void Handle_Fairplay_Regler();
void Free_Fairplay_Regler();
// The scroll bar's callback: the panel from the new first row.
void Redraw_Tabelle_Fairplay();
// Composes the panel and shows it at (100, 60); the work picture keeps it.
void Get_Tabelle_Fairplay(Bild* arbeit, Bild* hintergrund, int);
// The visible rows into the picture; the table's top at `oben`.
void Draw_Fairplay_Zeilen(Bild* bild, int oben);

// The highlighted row of the list (-1 none), and the row count shown.
extern int Fairplay_Hover;
// Hover and click on the rows: the row glows on the screen through the text
// mask, the work picture gives it back. The clicked row (0 the first visible
// one) while the left button alone is down over a highlighted row, else -1.
int Handle_Statistik_Zeile(Bild* arbeit);

// Tests: everything back to its load state.
void Statistik_Fairplay_Reset();
