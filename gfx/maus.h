#pragma once
// The mouse and the software-drawn pointer: what the drawing layer needs of
// it so far. The screen-side drawing wrappers set the main-draw flag and hide
// the pointer where they draw over it.

#include <cstdint>

// The pointer system's shared state (`Maus_Zustand`), the fields the drawing
// layer reads and writes.
struct Maus_Zustand_Record {
    uint8_t Sichtbar = 0;          // 1 while the pointer image is on the screen
    uint8_t Zeichen_Schutz = 0;    // 1 while Hide_Pointer or Show_Pointer draws
    volatile int32_t Haupt_Zeichnet = 0;  // 1 while the main code draws on the visible screen
    int32_t Pointer_Br = 0, Pointer_Ho = 0;  // size of the current pointer
    int32_t Gemeldet_X = 0, Gemeldet_Y = 0;  // where the pointer image was last drawn
};
extern Maus_Zustand_Record Maus_Zustand;

// Take the pointer image off the screen and put it back (nothing while no
// pointer is current).
void Hide_Pointer();
void Show_Pointer();
