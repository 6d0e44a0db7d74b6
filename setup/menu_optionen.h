#pragma once
// The options menu: quitting, saving and loading, the 3-D and other settings,
// the editor, the delegation, a further manager and the change of club.
//
// Least form until its tabs are built: the menu's frame with its bar.

#include <cstdint>

#include "ui/fbutton.h"

// The menu's bar: tabs 0-7 and 8 "Haupt@Menu".
extern FButton Optionen_FButtons[FBUTTON_LEISTE];
// The tab shown last (1 at program start).
extern int32_t Optionen_Seite;
// Set when the manager chose to end the game here; the main menu then ends.
extern uint8_t Beenden_Wunsch;

// Runs the menu on Arbeits_Bild with the given bar; gegner and art are the
// day loop's tables of today's opponents and match kinds.
void Menu_Optionen(FButton* leiste, int16_t* gegner, uint8_t* art);

// Tests: bar, tab and quit wish back to their start.
void Menu_Optionen_Reset();
