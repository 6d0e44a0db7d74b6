#pragma once
// Menu_Zustand: the state the menu screens share: the pending navigation code,
// the turn clock (whose hand and dots the 18-Hz timer callback moves), the
// loaded pictures of the button bars and the hovered-button indexes.
//

#include <cstdint>

#include "gfx/maus.h"

struct Bild;

// The turn clock's fields (`uhr_*`) are those of the clock record the timer
// draws (gfx/maus.h); the record is part of this one.
struct Menu_Zustand_Satz : Zug_Uhr_Satz {
    int32_t navigation = -1;  // -1 nothing pending, else submenu x 10 + page; 90 the main menu
    // for the match-day states 0-3: the league whose rounds the desktop counts
    uint8_t liga_anzeige[4] = {0, 1, 2, 4};

    int32_t ticker_laeuft = 0;  // the desktop's stock ticker runs

    // icon buttons
    Bild* icon_hover_maske = nullptr;
    Bild* icon_druck_maske = nullptr;
    Bild* icon_druck_glanz = nullptr;
    Bild* icon_hover_glanz = nullptr;
    Bild* icon_gesicht = nullptr;
    Bild* icon_schatten = nullptr;
    int32_t icon_hover = -1;
    // the bars' clicks: one reader for every bar, so a press one bar took is
    // not taken again by the bar of the page it opened at the same place;
    // a page that opens spends what came before (Maus_Vorher_Verbrauchen)
    Maus_Klicks icon_klicks;

    int32_t modal = 0;  // a quick jump runs a submenu inside another screen

    // F-key bar
    Bild* ftasten_bilder[4] = {};
    int32_t ftaste_hover = -1;

    // text buttons
    Bild* text_hover_maske = nullptr;
    Bild* text_auswahl_maske = nullptr;
    Bild* text_glanz[11] = {};
    Bild* text_glanz2[11] = {};
    Bild* text_platte[11] = {};
    Bild* text_schatten = nullptr;
    int32_t text_hover = -1;
};

extern Menu_Zustand_Satz Menu_Zustand;

// Whether a menu's loop leaves now: the turn clock ran out, or the program was
// asked to end (the window closed) and no one is left to choose.
bool Menu_Verlassen();

// Puts the record back to its state at program load (the cell positions of the
// clock filled in); pictures are forgotten, not freed.
void Menu_Zustand_Reset();
