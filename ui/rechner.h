#pragma once
// The number-entry calculator: a 204 x 184 window with a title, eight preset
// fields (six steps, the minimum and the maximum), a display and a keypad.
// The manager types digits, picks a preset or clears, and confirms or cancels.
// The window can be dragged by its title bar; the next calculator opens where
// the last one was left.

#include <cstdint>

#include "gfx/bild.h"

constexpr int RECHNER_BR = 204, RECHNER_HO = 184;
constexpr int RECHNER_TASTEN = 15;  // 0-8 digits 1-9, 9 digit 0, 10 remove, 11 back, 12 clear, 13 OK, 14 cancel
constexpr int RECHNER_FELDER = 10;  // 0 title, 1-8 presets 0-7, 9 the display
constexpr int RECHNER_VORGABEN = 8;
constexpr int32_t RECHNER_HOECHSTWERT = 99999999;
constexpr int32_t RECHNER_MAX_MARKE = 0x40000000;  // removed from the maximum before use

struct Rechner_Rechteck {
    int x, y, w, h;
};
Rechner_Rechteck Rechner_Taste_Rechteck(int taste);
Rechner_Rechteck Rechner_Feld_Rechteck(int feld);

// Where the window opens (kept for the whole program; dragging moves it).
extern int32_t Rechner_X, Rechner_Y;

// The presets of a call: values and whether a field shows one; the maximum and
// the initial value as the calculator uses them.
struct Rechner_Vorgaben_Satz {
    int32_t wert[RECHNER_VORGABEN] = {};
    bool gueltig[RECHNER_VORGABEN] = {};
    int32_t maximum = 0;
    int32_t start = 0;
};
Rechner_Vorgaben_Satz Rechner_Vorgaben(int32_t minimum, int32_t maximum, int32_t p0, int32_t m, int32_t a,
                                       int32_t v);

// The modal calculator → the value chosen (0..99,999,999) or -1 for cancel
// (also when its pictures cannot be loaded).
int32_t Show_Rechner(const char* titel, int32_t minimum, int32_t maximum, int32_t p0, int32_t m, int32_t a,
                     int32_t v);

// The window of "rechner.all" in the depth, with the arrow marks and the
// character sheet; null when anything fails (nothing left loaded).
Bild* Load_Rechner_Bild(int tiefe);
int Load_Rechner_Felder();
void Free_Rechner_Felder();
int Load_Rechner_Tasten();
void Free_Rechner_Tasten();
// A field: with a text its background and the text (title left, numbers
// right, given with their thousands points); without, only its left 14 x 11
// and the hover mark.
void Draw_Rechner_Feld(Bild* fenster, int feld, const char* text);
// Moves the window at (x, y), pressed at (px, py), while the left button is
// held; the new corner goes out.
void Drag_Rechner(Bild* hintergrund, Bild* fenster, int x, int y, int px, int py, int32_t* neu_x, int32_t* neu_y);

// Tests: the window position back to its start.
void Rechner_Reset();
