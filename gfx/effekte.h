#pragma once
// Picture effects and pixel primitives the fonts, the pointer and the slider
// call. These are their least forms, enough for those callers; the effects
// code completes them (screen targets, the remaining operations).

#include <cstdint>

#include "gfx/bild.h"

// Outline in an RGB565 colour around the non-zero pixels of a 15- or 16-bit
// picture: a one-pixel rim left, right and on the diagonals, none straight
// above or below.
void Leuchtrand(Bild* bild, uint16_t farbe);
// Inside the rectangle every pixel equal to `alt` becomes `neu` (values as
// given; off-screen pictures of 8, 15 or 16 bits).
void Replace_Color(Bild* bild, int x, int y, int w, int h, uint32_t alt, uint32_t neu);
// Maps the 8-bit source into the destination through the nearest entries
// (1..254) of the destination palette for source entries erstes..ende-1;
// source pixels 0 leave the destination alone.
void Remap_Palette(const Bild* quelle, Bild* ziel, const uint8_t* quell_palette, const uint8_t* ziel_palette,
                   int erstes, int ende);
// The pixel at (x, y); 0 outside the picture or for depths other than 8, 15, 16.
uint32_t Read_Pixel(const Bild* bild, int x, int y);
// The 16-bit pixel mixed with the colour: pixel x level / 16 + colour x
// (16 - level) / 16 per channel, in the layout of the screen's depth.
void Blend_Pixel(const uint16_t* farbe, uint16_t* pixel, int stufe);
// Makes the picture's key colour (its top-left pixel) transparent: pixels 0
// become 1, pixels of the key colour 0 (16 bits: a key of 0 changes nothing).
void Bild_Transparent(Bild* bild);
// Mixes the first and the second picture into the destination at level 0..16
// (mode 0: second x level / 16 + first x (16 - level) / 16; mode 2 the same
// only where the second is not 0). Pictures of 15 or 16 bits, at least the
// destination's size.
void Blend_Bild(Bild* erstes, Bild* zweites, Bild* ziel, int x, int y, int modus, int stufe);
// The y of the next step of a bounce arc starting at table index `start`.
int Get_Huepf_Versatz(int y, int start, int neu);
// Saves the screen as "%d.tga" ("$" in any mouse poll).
void Screenshot_TGA();
// A bevelled frame over the rectangle, art 0 sunken, 1 raised.
void Rahmen_Zeichnen(Bild* bild, int x, int y, int w, int h, int art);
// Mixes the plate into the background through the 8-bit mask (levels 0..16:
// 0 the background, 15 and 16 the plate) into the destination, in the layout of
// the screen's depth (15 or 16 bits; other screens: nothing). Null pictures give
// program error 4040, a mask narrower or lower than the others 4041 / 4042.
void Alpha_Mischen(const Bild* maske, const Bild* platte, const Bild* hintergrund, Bild* ziel);
