#pragma once
// The drawn bird's-eye picture of a club's stadium, as the club-change offer
// page shows another club's ground.
//
// Least form: the pitch alone; the stadium pages add the stands, roofs and
// facilities from the club's stadium record and its display state.

#include <cstdint>

#include "gfx/bild.h"

// The display state the picture is drawn from (40 signed bytes).
constexpr int STADION_ZUSTAND_BYTES = 40;
extern int8_t Stadion_Bild_Zustand[STADION_ZUSTAND_BYTES];
// The pitch of the least form, relative to the picture's corner.
constexpr int STADION_RASEN_X = 100, STADION_RASEN_Y = 30, STADION_RASEN_BR = 200, STADION_RASEN_HO = 120;

// Fills the display state for the club (with `geplant`: as it will be once
// the building under way is done).
void Set_Stadion_Bild(int geplant, int verein);
// Draws the stadium with its top-left corner at (x, y) of the picture; what
// it leaves out stays as it was (colour 0 shows through where the caller
// copies with transparency).
void Blit_Stadion_Image(Bild* ziel, int x, int y, const int8_t* zustand);
