#pragma once
// The F-key bar: ten shortcut slots at the right edge of every menu screen, two
// arcs of five. A manager fills a slot with the page he is looking at (a click on
// a free slot, or Shift + F1..F10); afterwards a click on the slot or F1..F10
// jumps there from any menu through the navigation code of Menu_Zustand. Each
// manager's slots live in "ftast%d.dat" in the save slot's directory.

#include <cstdint>

#include "gfx/bild.h"
#include "ui/fbutton.h"

struct FTaste {
    char Text[32] = {};   // label, NUL-terminated
    int32_t X = 0, Y = 0, W = 0, H = 0;  // the slot's rectangle on the screen
    uint8_t Belegt = 0;   // 1: the slot holds a jump
    uint8_t Aktiv = 1;    // kept and saved; the bar does not read it
    int8_t Ziel = -1;     // navigation code of the jump (submenu x 10 + page; 90 the main menu)
    uint8_t Frei = 0;
};

constexpr int FTASTEN_ANZAHL = 10;
constexpr int FTASTEN_DATEI_BYTES = 520;
constexpr int FTASTE_BAND_BR = 98, FTASTE_BAND_HO = 32;

// The slots of the manager whose turn it is.
extern FTaste FTasten[FTASTEN_ANZAHL];

// Start-up step "F Tasten": faces and masks of the glows into Menu_Zustand
// (not in low-memory mode).
void Load_FTasten();
void Free_FTasten();
// 0, 1 the bar halves; 2, 3 hover and press face; 4, 5 hover and press mask.
Bild* Load_FTasten_Bild(int n);
// Part 0 or 1 of "alpha50.img" in a new 98 x 320 picture of 8 bits.
Bild* Load_FTasten_Maske(int n);

// Manager m's file into the slots: 0 when it is missing or not a slot file
// (the slots are then left as they are).
int Load_FTasten_Datei(int m, FTaste* slots);
// The slots into manager m's file: 0 when it cannot be written.
int Save_FTasten_Datei(int m, const FTaste* slots);

// Draws the bar into a picture (the main screen's background and work picture).
void Draw_FTasten(Bild* bild, const FTaste* slots);
// Polls the bar once: the slot whose jump was taken, or -1. The current
// submenu (1 Verein, 2 Finanzen, 3 Spieler, 4 Statistik, 5 Saison, 6 Termine,
// 7 Setup, 0 options, 9 the main menu; below 0 none) and its icon-button bar
// tell what a slot is filled with.
int Handle_FTasten(FTaste* slots, int untermenu, const FButton* leiste);
// In a 15- or 16-bit picture every pixel of the rectangle equal to the reference
// pixel (4 places before (x, y + 10) in row order) becomes 0.
void Clear_Bild_Farbe(Bild* bild, int x, int y, int w, int h);

// The slots back to their start (tests).
void FTasten_Reset();
// The slot files kept are read anew next time.
void FTasten_Vorrat_Vergessen();
