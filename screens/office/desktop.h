#pragma once
// The main menu's desktop state that each manager's button store carries.
//
// Least form until the office screens are built: the blocks as bytes.

#include <cstdint>

// `Liga_Auswahl`: the league selector's state.
constexpr int LIGA_AUSWAHL_BYTES = 24;
extern uint8_t Liga_Auswahl[LIGA_AUSWAHL_BYTES];
// `Desktop_Widget`: the desktop's 20 widget records of 20 bytes (the layout of
// a design file).
constexpr int DESKTOP_WIDGET_BYTES = 400;
extern uint8_t Desktop_Widget[DESKTOP_WIDGET_BYTES];

// Reads the first 400 bytes of a desktop design file into Desktop_Widget (a
// shorter file fills what it holds) and traces the result.
void Load_Design(const char* pfad);
