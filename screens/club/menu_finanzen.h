#pragma once
// The Finanzen menu: fixed deposits (page 2), shares (3), property (4),
// credit (5), savings book (6) and the finance overview (7). One loop shows
// the page chosen and hands the mouse to its handlers until the manager
// leaves by "Haupt@Menu", a right click, an F-key or lamp into another menu,
// or the end of his turn time.

#include <cstdint>

#include "ui/fbutton.h"

struct Bild;

// The menu's bar of nine icon buttons (8 "Haupt@Menu").
extern FButton Finanzen_FButtons[FBUTTON_LEISTE];
// `Finanzen_Seite`: the page shown last, by anyone (5 at program start).
extern int32_t Finanzen_Seite;

// Runs the menu on the work picture with the given bar until it is left.
void Menu_Finanzen(Bild* arbeit, int, FButton* leiste);
// Builds page 2-7 (bar, club name, panel); any other page does nothing.
void Show_Finanzen_Seite(Bild* arbeit, FButton* leiste, int seite);
// Frees what the pages keep while shown.
void Leave_Finanzen_Seite();

// Tests: bar and page back to their start.
void Menu_Finanzen_Reset();
