#pragma once
// The table panels of the Saison menu: translucent bands over the page
// background in a 440 x 320 panel at (100, 60), the texts over them.
//
// Least form: the state the panels share and the indoor tournament panel;
// the standings, strengths, competition and results panels come with the
// Saison menu.

#include <cstdint>

#include "gfx/bild.h"

constexpr int SAISON_PANEL_X = 100, SAISON_PANEL_Y = 60;
constexpr int SAISON_PANEL_BR = 440, SAISON_PANEL_HO = 320;
// Colours of the panels: entries of `Farb_Tabelle` (38 a normal row, 41-43
// cells and the heading and footer bands) and the text colour.
constexpr int SAISON_FARBE_ZEILE = 41, SAISON_FARBE_ZELLE_2 = 42, SAISON_FARBE_BAND = 43;
constexpr uint16_t SAISON_TEXTFARBE = 0x0821;

// `Tabelle_Zeilenfarben`: the band colour of each row of the panel shown.
constexpr int TABELLE_ZEILEN_MAX = 40;
extern uint32_t Tabelle_Zeilenfarben[TABELLE_ZEILEN_MAX];

// The y within the panel of the top of a block of the given height: centred
// on y 145, kept inside the panel.
int Calc_Tabelle_Zeile_Y(int hoehe);

// The indoor series standings: composes the panel over the background and
// shows it at (100, 60) with the panel effect; the work picture keeps it.
void Get_Tabelle_Hallenturnier(Bild* arbeit, Bild* hintergrund);
// The scroll bar's redraw while the indoor list is active: the panel from
// the list's first shown row, over Global_Rasen_Bild, at once on the screen
// and the last work picture.
void Redraw_Tabelle_Hallenturnier();

// Tests: the row colours back to the start.
void Saison_Tabellen_Reset();
