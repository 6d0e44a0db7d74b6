#pragma once
// Menu_Zustand: the state the menu screens share: the pending navigation code,
// the turn clock (whose hand and dots the 18-Hz timer callback moves), the
// loaded pictures of the button bars and the hovered-button indexes.
//
// The turn-clock fields are shared with the timer callback; each is one 32-bit
// word that both sides read and write whole.

#include <cstdint>

#include "gfx/maus.h"

struct Bild;

constexpr int UHR_ZELLEN = 60;
// Screen position of the turn clock's face and of its cell (0, 0).
constexpr int UHR_X = 564, UHR_Y = 404;
constexpr int UHR_ZELLE_X = UHR_X + 4, UHR_ZELLE_Y = UHR_Y + 4;
constexpr int UHR_ZELLE_SEITE = 8;

struct Menu_Zustand_Satz {
    int32_t navigation = -1;  // -1 nothing pending, else submenu x 10 + page; 90 the main menu
    // for the match-day states 0-3: the league whose rounds the desktop counts
    uint8_t liga_anzeige[4] = {0, 1, 2, 4};

    // the turn clock
    int32_t uhr_zeiger = 0;          // hand index 59..0
    int32_t uhr_punkt = 0;           // next cell to mark, 59..0
    int32_t uhr_an = 0;              // 0: no turn clock
    int32_t uhr_zeiger_vorher = -1;  // cell the hand was last drawn in, -1 none
    int32_t uhr_zellen[UHR_ZELLEN] = {};  // 0 empty, -1 marked
    int32_t uhr_punkte_je_runde = 0;      // cells one turn of the hand marks
    int32_t uhr_abgelaufen = 0;           // time up: every menu loop leaves
    int32_t uhr_gezeichnet = 0;           // the timer drew the clock since the icon buttons last looked
    int32_t uhr_positionen[UHR_ZELLEN][2] = {};  // cell x, y from UHR_ZELLE_X, UHR_ZELLE_Y
    Bild* uhr_bild = nullptr;                    // the clock face, 72 x 72
    Bild* uhr_streifen = nullptr;  // 480 x 24: per cell 8 columns; rows 0-7 hand, 8-15 marked, 16-23 empty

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
