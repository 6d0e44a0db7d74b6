#pragma once
// The world map of the world-cup statistics page: a 576 x 328 map ("world.all")
// in six sections of 192 x 164, and a key map of the same size ("worldc.all",
// always read at 16 bits) that paints each country in a key colour of its own.
// The page shows the section of the selected country with that country
// brightened, and pointing at a country opens its panel.

#include <cstdint>

#include "gfx/bild.h"

constexpr int LAENDER_ANZAHL = 62;  // country i is national team 357 + i
constexpr int WELTKARTE_BR = 576, WELTKARTE_HO = 328;
constexpr int KARTEN_TEIL_BR = 192, KARTEN_TEIL_HO = 164;
constexpr int KARTEN_TEILE = 6;

// `Land_Tabelle`: per country the key colour (RGB565 of the key map), the
// section 0..5, the inhabitants in units of 100,000 and the area in km2.
struct Land_Eintrag {
    int32_t farbe;
    int32_t teil;
    int32_t einwohner;
    int32_t flaeche;
};
extern const Land_Eintrag Land_Tabelle[LAENDER_ANZAHL];

// The top-left corner of a section in the whole map.
inline int Karten_Teil_X(int teil) { return teil % 3 * KARTEN_TEIL_BR; }
inline int Karten_Teil_Y(int teil) { return teil / 3 * KARTEN_TEIL_HO; }

// Loads the country's section of both maps, puts the map section into the panel
// at (x, y), shows the panel's top-left 440 x 300 at (100, 60) and brightens
// the country in the panel.
void Show_Weltkarte(Bild* panel, int x, int y, int land);
// Brightens the country's pixels in the 192 x 164 area at (x, y).
void Draw_Land_Markiert(Bild* bild, int x, int y, int land);
// The map's screen position; the country under the mouse or -1. Moving onto
// another country opens its panel; moving off every country restores the plain
// section on the screen.
int Find_Weltkarte_Land(int x, int y);
int32_t Get_Land_Farbe(int land);
void Free_Weltkarte();

// Tests: the section shown and the country under the mouse.
int Weltkarte_Teil();
int Weltkarte_Land_Unter_Maus();
