#pragma once
// The Setup menu: the football pools, training, tactics and the line-up, run
// as one page loop over the menu's frame with its bar.

#include <cstdint>

#include "ui/fbutton.h"

struct Bild;

// The menu's bar of nine icon buttons (8 "Haupt@Menu").
extern FButton Setup_FButtons[FBUTTON_LEISTE];
// The page shown last, for all managers (5 at program start).
extern int32_t Setup_Seite;

// 1 while the line-up is edited during a live match: every exchange between
// the eleven and the bench is then a substitution.
extern int32_t Aufstellung_Im_Spiel;
// The pool results shown beside the tips (null in the ordinary menu).
extern const uint8_t* Toto_Ergebnis_Anzeige;

// The footer of the line-up panel: text 1073 and the active manager's club.
void Draw_Aufstellung_Titel();
// Frees what the pages hold; harmless for a page that was not shown.
void Leave_Setup_Seite();

// Runs the menu on the work picture with the given bar until it is left.
void Menu_Setup(Bild* arbeit, int, FButton* leiste, int modal);

// Tests: bar and page back to their start.
void Menu_Setup_Reset();
