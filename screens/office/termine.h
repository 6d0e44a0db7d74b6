#pragma once
// The Termine menu's calendar page in its least form: the booking calendar
// run as a page of its own over the screen. It ends by itself once a
// friendly's day (mode 1) or both ends of a camp's range (mode 3) are chosen;
// every mode is left with the right button or Esc. The rest of the Termine
// menu fits around it.

// Runs the calendar page for the mode (0 view, 1 a friendly's day, 2 moving a
// home match, 3 a camp's range) and clubs a and b; the screen is saved before
// and restored after. What was chosen stays in Buchung_Tag (mode 1) and
// Lager_Beginn / Lager_Ende (mode 3), -1 when nothing was.
void Call_Kalender(int modus, int verein_a, int verein_b);

// ---- The menu's frame ----
// Least form until its pages are built: the frame with its bar.

#include "ui/fbutton.h"

struct Bild;

// The menu's bar of nine icon buttons (8 "Haupt@Menu").
extern FButton Termine_FButtons[FBUTTON_LEISTE];
// The page shown last, for all managers (7 at program start).
extern int32_t Termine_Seite;

// Runs the menu on the work picture with the given bar until it is left.
void Menu_Termine(Bild* arbeit, int, FButton* leiste, int art, int verein_a, int verein_b);
// Tests: bar and page back to their start.
void Menu_Termine_Leiste_Reset();
