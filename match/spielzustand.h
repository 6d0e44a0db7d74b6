#pragma once
// The running match state shared by the minute loop, the scenes, the
// commentary and the live display; so far the field the drawing layer reads.

#include <cstdint>

struct Spielzustand_Record {
    // Colour depth of the screen (15 or 16), set at start-up: the depth of new
    // off-screen pages and the pixel layout colour effects assume.
    uint8_t Farbtiefe = 0;
    // League of the club being worked on; the world-data load leaves 8 in it.
    uint8_t Liga = 0;
};
extern Spielzustand_Record Spielzustand;
