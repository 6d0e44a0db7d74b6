#pragma once
// Run-length sprites: a picture whose 0 pixels are transparent, stored as
// runs. Each row is a sequence of codes (bytes for 8-bit pictures, 16-bit
// words for 15- and 16-bit ones) that together cover the row's width: a code
// n below 128 skips n transparent pixels, a code 128 + n is followed by n
// pixels. n is at most 126, and no run crosses a row.

#include <cstdint>

#include "gfx/bild.h"

struct Sprite {
    uint8_t* Daten = nullptr;  // the codes and pixels
    int32_t Breite = 0, Hoehe = 0;
    int32_t Groesse = 0;       // bytes of Daten
    int32_t Tiefe = 0;         // 8, 15 or 16
};

constexpr int SPRITE_LAUF = 126;  // the longest run

// A sprite of the whole picture (8, 15 or 16 bits); null for other depths, the
// screen, or when memory runs out.
Sprite* Make_Sprite(const Bild* bild);
// Draws the sprite's visible pixels with their top-left corner at (x, y) of the
// picture or the screen, clipped to it.
void Draw_Sprite(const Sprite* sprite, Bild* ziel, int x, int y);
// Frees the sprite; returns null.
Sprite* Free_Sprite(Sprite* sprite);
