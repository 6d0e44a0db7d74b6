#pragma once
// The all-time table of the Statistik menu (sub-page "Ewige Tabelle"): the
// league totals of the club records, for the German clubs or for one of the
// four foreign leagues (the country tabs), ranked by points, then goal
// difference, then goals. "Relativ" shows the totals as values per season.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"
#include "ui/textbutton.h"

constexpr int EWIGE_MAX = 50;
constexpr int EWIGE_ZEILEN = 9;  // rows per page
constexpr int EWIGE_REITER = 5;
constexpr int EWIGE_PANEL_HO = 340;
constexpr int EWIGE_REITER_BR = 28, EWIGE_REITER_HO = 21;
// The tab strips in "flags.all": lit at (500, 0), plain at (500, 20), 140 x 21.
constexpr int EWIGE_FAHNEN_X = 500, EWIGE_FAHNEN_Y_AN = 0, EWIGE_FAHNEN_Y_AUS = 20;
constexpr int EWIGE_FAHNEN_BR = 140;

// `Ewige_Liste`: the all-time table of one country tab.
struct Ewige_Liste_Satz {
    uint16_t vereine[EWIGE_MAX] = {};
    uint32_t punkte[EWIGE_MAX] = {};  // (p + 32000) x 65536 + p
    uint32_t tore[EWIGE_MAX] = {};    // (f - a + 32000) x 65536 + f
    int16_t anzahl = 0;
    int16_t reiter = 0;               // the chosen tab, -1 none
    int16_t letzter_reiter = -1;      // the tab of the last build
    int16_t erster = 0;               // first visible row
    int16_t gezeichnet = -1;          // first row of the last redraw
    int16_t relativ = 0;
};
extern Ewige_Liste_Satz Ewige_Liste;
extern Regler Ewige_Regler;
// The "Absolut"/"Relativ" pair; its places follow the panel's rows.
extern TextButton Ewige_Knoepfe[2];
// The tabs' selected flags and hot spots (x, y, w, h; x -1: none).
extern int32_t Ewige_Reiter_An[EWIGE_REITER];
extern int32_t Ewige_Reiter_Feld[EWIGE_REITER][4];

// The tabs: their club ranges and the league whose rounds per season scale
// "Relativ".
struct Ewige_Reiter_Satz {
    int erster[2], letzter[2];  // two club ranges (an empty second: erster > letzter)
    int liga;
};
extern const Ewige_Reiter_Satz EWIGE_REITER_TABELLE[EWIGE_REITER];

// Tab := `reiter` unless it is -1; relative := "Relativ" selected; builds the
// table; 1 when the tab differs from the last build's. The scroll range
// becomes count - 9, at least 0.
int Set_Ewige_Tabelle(TextButton* paar, Bild*, int, int reiter);
// Builds `Ewige_Liste` (nothing without a tab or without the club records).
void Calc_Ewige_Tabelle();
// First row 0, no tab built or drawn yet, the headline, then the table.
void Init_Ewige_Seite(TextButton* paar, Bild* maske, int, int reiter);
// Rows shown: min(count, 9).
int Get_Ewige_Zeilen();
void Set_Ewige_Callback(Regler_Callback rueckruf);
// Draws and handles the scroll bar, then builds the table; 1 when the tab
// changed.
int Handle_Ewige_Regler(TextButton* paar, Bild* maske, int, int reiter);
void Free_Ewige_Regler();
// The scroll bar's callback.
void Redraw_Tabelle_Ewige();
// The five tabs over the background's (hx, hy) into the picture at (x, y).
void Draw_Ewige_Reiter(Bild* bild, int x, int y, int hx, int hy);
// The tab clicked (left button alone down on it), else -1.
int Handle_Ewige_Reiter();
// The selected tab (0 when none).
int Get_Ewige_Reiter();
// Composes the panel and shows it at (100, 60).
void Get_Tabelle_Ewige(Bild* arbeit, Bild* hintergrund, int);
// The visible rows into the picture.
void Draw_Bilanz_Zeilen(Bild* bild, int y0);

// One pass of the sub-page's controls (scroll bar, tabs, the pair): the panel
// drawn anew when anything changed.
void Handle_Ewige_Seite(Bild* arbeit, Bild* hintergrund);

// Tests: everything back to its load state.
void Statistik_Ewige_Reset();
