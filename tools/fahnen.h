#pragma once
// The national flags of the 62 countries, simplified: the colour of a flag at
// (u, v), both 0..1 from the top-left corner.

#include <cstdint>

uint16_t Fahne_Farbe(int land, double u, double v);
