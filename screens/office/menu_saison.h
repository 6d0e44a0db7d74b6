#pragma once
// The Saison menu in its least form: the step of its friendlies page that
// arranges a friendly with a club clicked in the page's table. The menu, its
// pages and the table fit around it.

// The current manager asks the club for a friendly; when the arrangement is
// made, the calendar page chooses its day and the friendly is booked, or its
// payments go back. A national coach plays national teams only (clubs above
// 357). Returns 1 when a friendly was booked.
int Handle_Freundschaftsspiel_Klick(int verein);

// ---- The menu's frame ----
// Least form until its pages are built: the frame with its bar.

#include "ui/fbutton.h"

struct Bild;

// The menu's bar of nine icon buttons (8 "Haupt@Menu").
extern FButton Saison_FButtons[FBUTTON_LEISTE];
// The page shown last, for all managers (7 at program start).
extern int32_t Saison_Seite;

// Runs the menu on the work picture with the given bar until it is left.
void Menu_Saison(Bild* arbeit, int, FButton* leiste);
// Tests: bar and page back to their start.
void Menu_Saison_Leiste_Reset();
