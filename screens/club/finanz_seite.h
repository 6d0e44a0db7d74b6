#pragma once
// What the pages of the Finanzen menu share: the panel's place and colours,
// its font, the footer band and the copy of a finished piece onto the screen
// and the menu's work picture.

#include <cstdint>
#include <string>

#include "gfx/bild.h"

constexpr int FINANZ_PANEL_X = 100, FINANZ_PANEL_Y = 60, FINANZ_PANEL_BR = 440;
// UI colours: the first and second highlight of the row plates, the bands.
constexpr int FINANZ_FARBE_ERSTE = 41, FINANZ_FARBE_ZWEITE = 42, FINANZ_FARBE_BAND = 43;
constexpr uint16_t FINANZ_TEXTFARBE = 0x0821;

uint16_t Finanz_Farbe(int ui_farbe);
// The panel font on a picture.
void Finanz_Schrift(Bild* bild);
// The footer texts in the band at y of the panel.
void Draw_Fusszeile(Bild* panel, int y);
// The picture at (x, y) of the screen and of the work picture the pages
// draw on (when one is set).
void Finanz_Zeigen(Bild* stueck, int x, int y);
extern Bild* Finanz_Arbeit;
// An amount as money text ("  DM" behind), with the given width.
std::string Finanz_Geld(int32_t betrag, int breite = 0);
// An info band: a copy of its plates (`grund`) with the text at y 4, onto the
// screen and the work picture at (x, y).
void Draw_Finanz_Band(Bild* grund, const char* text, int x, int y);

// The ending that completes a property category's name (texts 190-195):
// singular, or plural when `plural`.
const char* Immobilien_Endung(int kategorie, bool plural);
// The name of a fixed deposit's issuer 0-9 ("" beyond).
const char* Festgeld_Ausgeber_Name(int ausgeber);

// A page whose content is not built yet: the translucent panel (440 x 340)
// with its title band and the footer band, opened with the effect.
void Show_Leeres_Finanz_Panel(Bild* arbeit, Bild* hintergrund, const char* titel);
