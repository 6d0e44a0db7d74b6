#pragma once
// The Finanzen menu's page "Immo@bilien" (page 4): sixty properties in six
// categories of ten. With "Kauf" selected a click buys a property on offer;
// with "Verkauf" it sells one of the manager's own once it is entered in the
// land register. The page keeps the season's tax bookkeeping of the trades.

#include <cstdint>
#include <string>

#include "gfx/bild.h"

// `Immobilien_Kategorie` (0-5) and `Immobilien_Objekt` (0-9, -1 for none):
// the chosen category and the object under the mouse, one pair for all.
extern int32_t Immobilien_Kategorie;
extern int32_t Immobilien_Objekt;

enum : int { IMMOBILIE_KAUFEN = 0, IMMOBILIE_VERKAUFEN = 1 };
// Buys (mode 0) or sells (1) the object under the mouse in the chosen
// category for the active manager; 1 when a trade took place.
int Trade_Immobilie(int modus);
// Over the categories erste..letzte: mode 0 the number of manager m's
// properties, 1 the sum of their purchase prices, 2 of their current values.
int32_t Count_Immobilien(int m, int modus, int erste, int letzte);

// The page builder, the panel (440 x 350 at (100, 60), cross-faded) and its
// pieces, and one pass of the page's events.
void Show_Finanzen_Immobilien(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Immobilien(Bild* arbeit, Bild* hintergrund);
void Draw_Immobilien_Bilder(Bild* panel);
void Refresh_Immobilien_Kategorie(Bild* arbeit, Bild* hintergrund, int kategorie);
// The info band's text onto the screen and the work picture.
void Draw_Immobilien_Zeile(const char* text);
// The info band's text for object `objekt` of the chosen category.
std::string Immobilien_Info(int objekt);
// The tab / object under the mouse, or -1; *klick as Hit_Aktien_Zeile.
int Hit_Immobilien_Kategorie(int* klick);
int Hit_Immobilie(int* klick);
void Handle_Finanzen_Immobilien(Bild* arbeit, Bild* hintergrund);
// "Kauf" and "Verkauf" into the work picture.
void Draw_Immobilien_Knoepfe(Bild* arbeit);
// 1 while "Verkauf" is selected.
int Immobilien_Verkaufen_Gewaehlt();
// Frees the info band's plates.
void Free_Immobilien_Bild();
// Tests: category, object, mode and pictures back to their start.
void Immobilien_Seite_Reset();
