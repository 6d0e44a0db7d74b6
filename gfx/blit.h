#pragma once
// Blitting, filling and the screen loops. Every picture that reaches the
// screen, and nearly every composition of off-screen pages, goes through here.
// The operations clip their rectangles, report impossible ones as program
// errors, unpack packed sources, and pick a row loop by the depths of the
// pictures and of the screen. The screen is reached row by row, linearly or
// through the 64 KB bank window, switching banks inside a row where it crosses
// a 64 KB boundary. Main-code calls that draw on the screen hide the mouse
// pointer while they draw over it.
//
// Coordinates are pixels; colours are RGB565 words (converted for the target).

#include <cstddef>
#include <cstdint>

#include "gfx/bild.h"

// Copies the rectangle (sx, sy, w, h) of the source to (zx, zy) of the
// destination; either may be the screen.
void Blit_Bild(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy);
// A new picture of the same size and depth with the same pixels (nullptr for
// none or when memory is short): what a screen keeps to give a picture back.
Bild* Bild_Kopie(Bild* bild);
// The copy's pixels back into `ziel` while it still has the copy's size and
// depth (a picture freed or replaced meanwhile takes nothing); the copy is freed.
void Bild_Zurueck(Bild*& kopie, Bild* ziel);
// As Blit_Bild, but source pixels equal to the key are not copied.
void Blit_Masked(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy, uint32_t key);
// n masked copies (key 0) of the piece into the picture, copy i at (x, y - i),
// the later over the earlier.
void Draw_Stapel_Maskiert(Bild* stueck, Bild* ziel, int x, int y, int n);
// Effect types of Blit_Effect.
enum : int {
    EFFEKT_GRAU = 0,         // grey
    EFFEKT_GRAU_RASTER = 1,  // dithered grey
    EFFEKT_GETOENT = 2,      // grey tinted by the three percentages, plus brightness
    EFFEKT_SCHATTEN = 3,     // every other pixel (checkerboard) at half brightness
};
// A copy with a colour effect between two off-screen 15- or 16-bit pictures;
// the percentages and the brightness (0 or more) matter for type 2 only.
void Blit_Effect(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy, int typ, int rot,
                 int gruen, int blau, int helligkeit);
// Fills a rectangle of a picture (or the screen) with an RGB565 colour.
void Fill_Rect(Bild* bild, int x, int y, int w, int h, uint16_t farbe);

// The pointer's background save and restore between the screen and a picture,
// clipped only against the screen's right and bottom edges. Called from the
// timer and mouse handlers, inside Bank_Save / Bank_Restore.
void Blit_Behind_Pointer(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy);
// Masked copy of a picture onto the screen from the timer and mouse handlers
// (pointer frames, animation frames, the cells of the menu clock).
void Blit_Clock_Cell(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy, uint32_t key);

// The rendered 3-D view onto the screen at (x, y), w x h screen pixels, x even.
// Wide: the buffer holds h rows of w / 2 pixels, each written twice side by side.
// Double: h / 2 rows of w / 2 pixels, each pixel and each row doubled.
// The _555 variants read an RGB555 buffer.
void Blit_3D_Wide(int x, int y, int w, int h, const uint16_t* puffer);
void Blit_3D_Double(int x, int y, int w, int h, const uint16_t* puffer);
void Blit_3D_Wide_555(int x, int y, int w, int h, const uint16_t* puffer);
void Blit_3D_Double_555(int x, int y, int w, int h, const uint16_t* puffer);

// Hides the pointer when the rectangle (x1, y1)-(x2, y2), edges included,
// overlaps it, except while the pointer code itself draws.
void Pointer_Hide_If_Overlap(int x1, int y1, int x2, int y2);

// Between 16-bit pixel areas: every destination pixel whose source pixel is not
// 0 becomes the colour (the text drawing).
void Blit_Stencil(int sx, int sy, int w, int h, int quelle_br, const uint16_t* quelle, int zx, int zy, int ziel_br,
                  uint16_t* ziel, uint16_t farbe);

// Moves n bytes (the ranges may overlap).
void Copy_Mem(void* ziel, const void* quelle, size_t n);
void Fill_Mem(void* ziel, uint8_t wert, size_t n);
// n RGB565 words to RGB555.
void Convert_565_To_555(uint16_t* ziel, const uint16_t* quelle, size_t n);

// Re-entry words and tables back to their start state (tests).
void Blit_Reset();
