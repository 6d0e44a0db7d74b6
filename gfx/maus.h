#pragma once
// The mouse pointer drawn by the game itself, the mouse state shared by the main
// code, the mouse event handler and the 18-Hz timer callback, and the hit tests.

#include <cstddef>
#include <cstdint>
#include <vector>

// ---- The ".ptr" file -----------------------------------------------------------
// Six little-endian i32 (frame width, height, frame count, ticks per frame,
// hot-spot x and y), then the 8-bit pixels row by row with all frames side by
// side in a row, then 32 palette entries of red, green, blue in 0..63.
constexpr int POINTER_FARBEN = 32;

struct Pointer_Datei {
    int32_t breite = 0, hoehe = 0, frames = 0, ticks = 0, hot_x = 0, hot_y = 0;
    std::vector<uint8_t> pixel;  // breite x frames x hoehe
    uint8_t palette[POINTER_FARBEN * 3] = {};
};

// Reads a pointer file held in memory. False for sizes that are not positive
// (or absurdly large) and for a file that is cut short.
bool Pointer_Datei_Lesen(const uint8_t* daten, size_t groesse, Pointer_Datei& p);
std::vector<uint8_t> Pointer_Datei_Bytes(const Pointer_Datei& p);

// ---- The pointer state the drawing layer shares --------------------------------
// The fields of `Maus_Zustand` the screen-side drawing reads and writes: the
// wrappers set the main-draw flag and hide the pointer where they draw over it.
struct Maus_Zustand_Record {
    uint8_t Sichtbar = 0;                 // 1 while the pointer image is on the screen
    uint8_t Zeichen_Schutz = 0;           // 1 while Hide_Pointer or Show_Pointer draws
    volatile int32_t Haupt_Zeichnet = 0;  // 1 while the main code draws on the visible screen
    int32_t Pointer_Br = 0, Pointer_Ho = 0;  // size of the current pointer
    int32_t Gemeldet_X = 0, Gemeldet_Y = 0;  // where the pointer image was last drawn
};
extern Maus_Zustand_Record Maus_Zustand;

// Take the pointer image off the screen and put it back (nothing while no
// pointer is current).
void Hide_Pointer();
void Show_Pointer();
