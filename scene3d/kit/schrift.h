#pragma once
// The kit's built-in bitmap font: 7 x 9 pixel cells (the letter in 7 columns,
// the baseline under row 7, two rows for descenders), printable ASCII and the
// letters of code page 437 that names hold (80h-A5h and the sharp s).
// The goal scenes write player labels, the ticker and the frame-rate line
// with it straight into a 15-bit picture.

#include <cstdint>

#include "scene3d/kit/kit.h"

inline constexpr int KIT_SCHRIFT_BREITE = 7, KIT_SCHRIFT_HOEHE = 9;

// The width of the text in pixels: 7 a character.
int Kit_Text_Width(const char* text);
// Draws the text with its cells' top left corner at (x, y) in the colour (a
// pixel value of the pixelmap's type); clipped to the pixelmap. Characters
// the font does not hold show as blanks.
void Kit_Draw_Text(br_pixelmap* pm, int x, int y, uint32_t colour, const char* text);
