#pragma once
// Frames and tints around the pages of the screens: the bevelled frame with
// soft, rounded corners around lists and sliders, tinting, darkening and
// brightening a rectangle by a percentage, a picture laid over another with
// feathered edges, a soft border, and a drop shadow in the shape of a picture.

#include <cstdint>

#include "gfx/bild.h"

// The four 8 x 8 corner pieces of the frames, cut from "buttons.all" in the
// screen's depth: sunken bottom-left and top-right, raised bottom-left and
// top-right. Null while not loaded.
constexpr int RAHMEN_ECKE = 8;
enum : int { ECKE_TIEF_UNTEN = 0, ECKE_TIEF_OBEN = 1, ECKE_HOCH_UNTEN = 2, ECKE_HOCH_OBEN = 3 };
extern Bild* Rahmen_Ecken[4];
void Load_Rahmen_Ecken();
void Free_Rahmen_Ecken();

// "alpha51.img": the 20 x 20 corner mask of the frames (levels 0..16).
constexpr int ALPHA51_NUMMER = 51;
constexpr int ALPHA51_SEITE = 20;
// The corner mask as a new 8-bit picture (cleared when the file is missing).
Bild* Load_Alpha51();
// The corner mask kept for the frames is read anew next time.
void Alpha51_Vergessen();

// A bevelled frame over the rectangle, kind 0 sunken, 1 raised: dark and light
// 8-pixel bands that fade in along a 10-pixel rim. Nothing for a width or
// height below 20.
void Rahmen_Zeichnen(Bild* bild, int x, int y, int w, int h, int art);

// Change a rectangle of a 15- or 16-bit picture or of the screen, channel by
// channel. A negative corner or an empty rectangle is left alone; the size is
// cut to the picture.
// Toward the colour (in the picture's own layout) by `prozent`.
void Bereich_Toenen(Bild* bild, int x, int y, int w, int h, uint16_t farbe, int prozent);
// To `prozent` of the brightness.
void Bereich_Abdunkeln(Bild* bild, int x, int y, int w, int h, int prozent);
// By `prozent` brighter, each channel at most its largest value.
void Bereich_Aufhellen(Bild* bild, int x, int y, int w, int h, int prozent);

// Lays the picture over the destination at (x, y) with edges that fade out over
// five pixels; pictures smaller than 12 x 12 are not drawn.
void Weich_Einblenden(Bild* ziel, Bild* bild, int x, int y);
// The rectangle (x, y, w, h) of the source, grown by 4 pixels, with a border in
// colour 43 of Farb_Tabelle shading softly into it, to (dx - 4, dy - 4) of the
// destination.
void Rahmen_Weich(Bild* quelle, int x, int y, int w, int h, Bild* ziel, int dx, int dy);
// Blit_Bild of the rectangle grown by 4 pixels on every side.
void Blit_Bild_Rand4(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int dx, int dy);
// Darkens the destination to `prozent` under the non-zero pixels of the shape
// placed at (x, y).
void Schatten_Zeichnen(Bild* form, Bild* ziel, int x, int y, int prozent);

// Exchanges bit n (modulo 32) between the two words.
void Bit_Tauschen(uint32_t* a, uint32_t* b, int n);
