#pragma once
// The warning-lamp tool bar: ten 32 x 32 lamps in a strip at (160, 0) of the
// main screen. A lit lamp warns the manager of something that needs him; a
// click on a lamp that can be clicked jumps to the page where he deals with it
// (whether or not it is lit). The club business decides which lamps are lit,
// the game mode which can be clicked.
//
// Load_Symbole also loads the small status pictures of the player lists; all of
// them are counted, so that every screen showing player icons can take and give
// back a reference.

#include <cstdint>

#include "gfx/bild.h"

constexpr int WARNLAMPEN = 10;
constexpr int WARNLAMPEN_X = 160, WARNLAMPE_SEITE = 32;

// Per lamp: not 0 = lit (set by the club business).
extern int32_t Warnlampen_An[WARNLAMPEN];
// Per lamp: not 0 = it reacts to the pointer (set by the game mode).
extern uint8_t Warnlampen_Aktiv[WARNLAMPEN];
// The navigation code each lamp jumps to.
extern const int32_t WARNLAMPEN_ZIEL[WARNLAMPEN];

// The pictures of Load_Symbole, each with its use counter.
struct Symbole_Satz {
    Bild* lampen = nullptr;  // the lamp strip, 320 x 32
    Bild* td = nullptr;      // the "TD" icon strip, 60 x 12
    Bild* lr = nullptr;      // the "L,R" icon strip, 84 x 12
    Bild* d_o = nullptr;     // the "D,O" icon strip, 84 x 12
    Bild* status = nullptr;  // the status pictures, 32 x 96
    uint8_t zaehler[5] = {};
};
extern Symbole_Satz Symbole;

// Loads each picture whose counter is 0, then counts one more user of each.
void Load_Symbole();
// One user less; a picture whose counter reaches 0 is freed. A status counter
// above 10 afterwards (also a release without a load) is program error 7301.
void Free_Symbole();
// Redraws the strip with the lit lamps glowing into the main screen's work and
// background pictures; nothing unless both exist.
void Draw_Warnlampen(const int32_t* an);
// Lamp n of the glow strip (made from the picture on first use within one
// drawing) over the picture at (32n, 0).
void Draw_Warnlampe_Leuchtend(Bild* bild, int n);
// Polls the strip once: the lamp whose jump was written, or -1.
int Handle_Warnlampen();

// Flags, hover and counters back to the load state, pictures forgotten (tests).
void Warnlampen_Reset();
