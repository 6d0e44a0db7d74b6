#pragma once
// The Finanzen menu's page "Aktien" (page 3): the stock exchange of the
// twelve companies. The manager buys and sells shares of the selected
// company, looks at its chart of the last 44 days and may pay an advisor for
// a tip. The ticker of the prices scrolls under the table. The selection,
// the purchase, the sale and the advisor's level are business/aktien's.

#include <cstdint>
#include <string>

#include "gfx/bild.h"

// The advisor on the selected company: his fee (today's price x 25) is taken
// and his answer shown in the info band.
void Calc_Berater_Rat();
// The 340 x 16 info band with the text at (200, 322) of the screen and of
// the work picture.
void Show_Berater(const char* text);

// The company row under the mouse (rows of 14 from y 104 of the screen, x 100
// to 399) or -1. When *klick is not 0 it becomes 1 for a left click, else 0.
int Hit_Aktien_Zeile(int* klick);

// The company's name as its row shows it: fitted to the name column (the 14
// characters left of "Kurs") by the game's rule for names.
std::string Get_Aktien_Name(int aktie);

// The page builder, the panel (440 x 320 at (100, 60); with the opening
// effect when `oeffnen`, else a plain copy) and one pass of the page's events.
void Show_Finanzen_Aktien(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Aktien(Bild* arbeit, Bild* hintergrund, int oeffnen);
void Handle_Finanzen_Aktien(Bild* arbeit, Bild* hintergrund);
// "verkaufen" and "kaufen" into the work picture.
void Draw_Aktien_Knoepfe(Bild* arbeit);
// Frees the character sheets and the ticker (its animation stopped).
void Free_Aktien_Bild();
// The hovered row forgotten (a new visit of the page).
void Aktien_Seite_Start();
// Tests: hover, buttons and pictures back to their start.
void Aktien_Seite_Reset();
