#pragma once
// The Erfolge page's drawing: the three lines of the season under the pointer
// in the rows of the chart, each over the row's saved background. The texts
// and the bars come from world/erfolge.

#include "gfx/bild.h"

// The y of the three text rows on the screen.
constexpr int ERFOLGE_ZEILE_Y[3] = {180, 268, 356};
constexpr int ERFOLGE_ZEILE_X = 100, ERFOLGE_ZEILE_BR = 440, ERFOLGE_ZEILE_HO = 14;

// The page saves the three strips of the screen once it shows the chart;
// Free_Erfolge_Zeilen drops them.
void Save_Erfolge_Zeilen();
void Free_Erfolge_Zeilen();
// The marked-up text on row 0..2's strip, copied to the screen.
void Draw_Erfolge_Zeile(const char* text, int zeile);
// The three lines of season s (empty beyond the shown seasons).
void Draw_Erfolge_Eintrag(int saison);
