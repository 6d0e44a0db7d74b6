#pragma once
// The place curve of a club: one bar per league round played, as high as the
// club stood in the table after that round, coloured by the zone of the table
// it stood in (the title or promotion places, the middle, the relegation
// places). The club information window and the desktop's season widgets
// draw it.

#include <cstdint>

struct Bild;

// The tallest bar (the first place), in pixels.
constexpr int PLATZKURVE_HOEHE = 79;
// One round every this many pixels; the first bar stands 8 left of x.
constexpr int PLATZKURVE_SCHRITT = 4;
constexpr int PLATZKURVE_RUNDEN = 39;  // the places a place history holds
// The bar size class (8 pixels wide, one pixel per unit) and the bar colours
// of the three zones.
constexpr int PLATZKURVE_KLASSE = 0;
constexpr int PLATZKURVE_FARBE_OBEN = 2;   // green
constexpr int PLATZKURVE_FARBE_MITTE = 1;  // blue
constexpr int PLATZKURVE_FARBE_UNTEN = 0;  // red

// The zones of a league's table: places 0 .. oben - 1 are the top zone, the
// last `unten` places the relegation zone.
struct Platzkurve_Zonen {
    int oben, unten;
};
Platzkurve_Zonen Get_Platzkurve_Zonen(int liga);

// One bar of the curve: its x, its height in units and its bar colour.
struct Platzkurve_Balken {
    int x, n, farbe;
};
// The bars of the club's curve with the base line at x (at most
// PLATZKURVE_RUNDEN); their number. No bars for a club without a league.
int Get_Platzkurve(int verein, int x, Platzkurve_Balken* balken);
// Draws the curve with its base line at (x, y). The bar pieces of the curve's
// size class are loaded for the drawing and freed after it.
void Draw_Platzkurve(Bild* bild, int x, int y, int verein);
