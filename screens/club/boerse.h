#pragma once
// The stock exchange's own look: the 6 x 12 characters of "boerse.all", its
// frame and divider pieces, the price chart on "raster.all", and the ticker of
// the twelve prices that the shares page and the office's desktop scroll.

#include <cstdint>

struct Bild;

constexpr int BOERSE_ZEICHEN_BR = 6, BOERSE_ZEICHEN_HO = 12;
constexpr int KURS_RASTER_BR = 178, KURS_RASTER_HO = 200;
constexpr int TICKER_FENSTER_BR = 424;
// The pen of the price curve.
constexpr uint16_t KURS_FARBE = 0xFFE0;

// The character sheet (the 192 x 94 rectangle at (448, 0): 32 characters a
// row, code 0 top left) and its highlighted copy, in which every pixel of
// 50,000 or more (as RGB565) is white; both with the sheet's key colour made
// transparent. Loaded once and kept (a ticker strip leaves them for the
// next) while their file and the depth stay the same; 1 when both are there.
int Load_Boersen_Schrift();
// Frees both sheets (null afterwards).
void Free_Boersen_Schrift();
// The text in the stock-exchange characters from (x, y), each 6 pixels wide;
// a blank only moves on. The highlighted sheet when `hell`. Nothing without
// the sheets.
void Draw_Boersen_Text(Bild* ziel, const char* text, int x, int y, bool hell = false);
// The same, ending at x.
void Draw_Boersen_Text_Rechts(Bild* ziel, const char* text, int x, int y, bool hell = false);
// A new picture of the rectangle of "boerse.all" in the interface's depth, its
// key colour transparent when `schluessel`; null when it cannot be read.
Bild* Load_Boersen_Stueck(int x, int y, int w, int h, bool schluessel);
// The frame at (x, y) of w x h: filled with "raster.all", edged with the
// corners and edge pieces of the frame tile.
void Draw_Boersen_Rahmen(Bild* ziel, int x, int y, int w, int h);
// A vertical divider at x from y down over h pixels / a horizontal one at y
// from x over w pixels, built from their pieces.
void Draw_Boersen_Teiler_Senkrecht(Bild* ziel, int x, int y, int h);
void Draw_Boersen_Teiler_Waagrecht(Bild* ziel, int x, int y, int w);

// The range the chart spans for the prices: least and greatest price, widened
// one step at a time (the top up, then the bottom down while it is above 10)
// until they are 50 apart.
void Calc_Kurs_Spanne(const uint16_t* kurse, int anzahl, int* minimum, int* maximum);
// The curve of the prices with a 2 x 2 pen into a cleared 178 x 200 picture.
void Draw_Kurs_Kurve(Bild* kurve, const uint16_t* kurse, int anzahl);
// "raster.all" with the curve laid over it wherever the grid is brighter than
// its dark edge, copied to (x, y) of the destination (the screen too).
void Draw_Kurs_Raster(Bild* ziel, int x, int y, const uint16_t* kurse, int anzahl);

// The ticker text of the twelve shares into Text_Puffer: per company a blank,
// the first five letters of its name, a blank, today's price, a blank, the
// sign of the change ("+", "-" or "!" for none), the change and a blank.
void Build_Boersen_Ticker();
// A new picture 6 x length + 424 wide and 12 high: the text in the
// stock-exchange characters from x 0 and its first 424 columns again behind
// it, so that a window scrolled through it wraps without a seam. Null without
// memory.
Bild* Make_Boersen_Laufschrift(const char* text);
