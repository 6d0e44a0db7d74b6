#pragma once
// The Verein menu: youth, club staff, stadium, marketing and the balance sheet.
//
// Least form until its pages are built: the menu's frame with its bar.

#include <cstdint>

#include "ui/fbutton.h"

struct Bild;

// The menu's bar of nine icon buttons (8 "Haupt@Menu").
extern FButton Verein_FButtons[FBUTTON_LEISTE];
// The page shown last, for all managers (7 at program start).
extern int32_t Verein_Seite;

// Runs the menu on the work picture with the given bar until it is left.
void Menu_Verein(Bild* arbeit, int, FButton* leiste);

// Tests: bar and page back to their start.
void Menu_Verein_Reset();
