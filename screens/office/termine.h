#pragma once
// The Termine menu (submenu 6 of the office, navigation codes 65 to 67): page 5
// "Verlegen" moves a home league match, page 6 books training camps, page 7
// shows the season's calendar. A quick jump (Call_Kalender) opens page 7 for
// a friendly's day or a camp's range; the menu then ends by itself once the
// choice is made.

#include <cstdint>

#include "screens/office/schnellsprung.h"  // Call_Kalender, the jump onto page 7
#include "ui/fbutton.h"

struct Bild;

// The menu's bar: 5 "Verlegen", 6 "Trai@nings@lager", 7 "Kalender",
// 8 "Haupt@Menu"; slots 0 to 4 empty.
extern FButton Termine_FButtons[FBUTTON_LEISTE];
// The page shown last, for all managers (7 at program start).
extern int32_t Termine_Seite;

// Runs the menu on the work picture with the bar. The booking kind (0 view,
// 1 a friendly's day for clubs a and b, 3 a camp's range) is page 7's when the
// menu opens on it; the main menu passes 0.
void Menu_Termine(Bild* arbeit, int, FButton* leiste, int art, int verein_a, int verein_b);
// Page 5 (kind 2) or 7 (any other kind): the background with clock, lamps,
// F-keys, bar and status line, and the booking calendar for the kind.
void Show_Termine_Kalender(Bild* arbeit, FButton* leiste, int art, int verein_a, int verein_b);
// Page 6: the camp background of the chosen region, bar, buttons, camp list.
void Show_Termine_Trainingslager(Bild* arbeit, FButton* leiste);
// Frees what the pages hold (calendar, booking maps, camp page pictures).
void Free_Termine_Seite();

// Tests: bar and page back to their start.
void Menu_Termine_Leiste_Reset();
