#pragma once
// The footer line of every table panel (a left and a right text, set by the
// page before it composes its panel) and the frame copy that the squad
// screens use to refresh everything of a page but its panel.

#include "gfx/bild.h"

// `Fusszeile_Links`, `Fusszeile_Rechts`: the two texts of the footer; they
// stay as set until the next Copy_String.
constexpr int FUSSZEILE_LAENGE = 80;
extern char Fusszeile_Links[FUSSZEILE_LAENGE];
extern char Fusszeile_Rechts[FUSSZEILE_LAENGE];

// Sets both footer texts (null: empty); a longer text is cut at 79 characters.
void Copy_String(const char* links, const char* rechts);
// The footer line on the panel at (x, y): helv09, letter spacing 1, the left
// text from x 8, the right one right-aligned at 432, in 0x0821.
void Draw_Tabelle_Fusszeile(Bild* panel, int x, int y);
// Copies every part of a 640 x 480 picture except the panel area
// (100, 60) 440 x 320: the bands above and below and the strips left and right.
void Copy_Tabelle_Rahmen(Bild* ziel, Bild* quelle);

// Tests: both texts empty.
void Tabelle_Fusszeile_Reset();
