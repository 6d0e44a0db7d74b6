#pragma once
// The main menu's desktop state that each manager's button store carries.
//
// Least form until the office screens are built: the blocks as bytes, the
// built-in design and the design file loader.

#include <cstdint>

// `Liga_Auswahl`: the league selector's state.
constexpr int LIGA_AUSWAHL_BYTES = 24;
extern uint8_t Liga_Auswahl[LIGA_AUSWAHL_BYTES];
// `Desktop_Widget`: the desktop's 20 widget records of 20 bytes (the layout of
// a design file ".hpt"): x, y, width, height (signed 32-bit, -1 = not yet
// known), visible, stacking level, two bytes carried unread.
constexpr int DESKTOP_WIDGET_BYTES = 400;
constexpr int DESKTOP_WIDGET_SATZ = 20;
extern uint8_t Desktop_Widget[DESKTOP_WIDGET_BYTES];
// The club-image gauge: its size is fixed whatever a design says.
constexpr int DESKTOP_IMAGE_WIDGET = 13;
constexpr int DESKTOP_IMAGE_BR = 72;
constexpr int DESKTOP_IMAGE_HO = 25;

// `Desktop_Design`: the office design block of each manager slot (managers
// 0-3 and the national coach's parking slot), 54 records of 16 bytes, filled
// from "W5.MEN" by the world-data load and carried through saved games.
constexpr int DESKTOP_DESIGN_SLOTS = 5;
constexpr int DESKTOP_DESIGN_BYTES = 864;
extern uint8_t Desktop_Design[DESKTOP_DESIGN_SLOTS][DESKTOP_DESIGN_BYTES];

// The built-in design (used when no design is loaded) as the 400 bytes of a
// design file.
void Desktop_Standard(uint8_t ziel[DESKTOP_WIDGET_BYTES]);

// Reads the first 400 bytes of a desktop design file into Desktop_Widget (a
// shorter file fills what it holds) and traces the result; then, whether it
// opened or not, sets the club-image gauge to 72 x 25.
void Load_Design(const char* pfad);
