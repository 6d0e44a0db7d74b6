#pragma once
// The mood gauges: a half-round meter per value, 72 x 25, cut from the frame
// strip "tacho.all" (frame v / 10 for a value v of 0..200).

#include <cstdint>

struct Bild;

constexpr int TACHO_BR = 72, TACHO_HO = 25;
constexpr int TACHO_FRAMES = 21;
constexpr int TACHO_ABSTAND = 90;  // gauge i stands at x + 90 i

// Draws `anzahl` gauges of the values into the picture, gauge i at
// (x + 90 i, y), their key colour left out. Values above 200 show the last
// frame.
void Draw_Tacho(Bild* bild, int x, int y, const uint8_t* werte, int anzahl);
// The kept frames are freed (the office's pictures go with a load, a new
// game, the game's end).
void Tacho_Vergessen();
