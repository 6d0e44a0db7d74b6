#pragma once
// The training-camp page of the Termine menu (page 6) in its least form: the
// region switch, the list of the region's eight camps and the booking step.
// The camp's price and its day programme belong to the page that is still to
// come; a click on a camp runs the booking calendar for the camp's range and
// writes the booking.

#include <cstdint>

struct Bild;

// The region the page shows: 0 the domestic camps (0-7), 1 those abroad (8-15).
extern int32_t Trainingslager_Ausland;

// Books a camp at `ort` (0-7 domestic, 8-15 abroad) for the current manager:
// the calendar page in mode 3 for his club, and when it came back with both
// ends of the range, location, first and last day go into his first free
// `Lagerbuchung`. Returns that booking's number 1-3, 0 when nothing was booked
// (the page left without a range); with all three bookings taken the calendar
// does not open.
int Show_Tagesprogramm(int ort);

// The region switch ("Inland", "Ausland") into the work picture.
void Draw_Trainingslager_Buttons(Bild* arbeit);
// The camp list of the region as a panel at (100, 60), shown on the screen
// and left in the work picture.
void Get_Tabelle_TrainingsLager(Bild* arbeit, Bild* hintergrund);
// One poll of the page: the switch and the list (the hovered camp lit, a
// click books it). 1 when the page is to be set up again.
int Handle_Trainingslager_Seite(Bild* arbeit);
// Forgets the page's hover; the page holds no pictures of its own.
void Free_Trainingslager_Seite();
// The screen row of camp i (0-7) of the list.
void Trainingslager_Zeile(int i, int* x, int* y);
