#pragma once
// The training-camp page of the Termine menu (page 6): a map of eight camp
// locations at home or abroad with a switch between the two maps, the card of
// the camp under the pointer (photo, quality ratings, daily price), the
// bookings left, and on a click the day-programme dialog, in which the
// manager weighs Kondition, Technik and Spiel against Erholung and then books
// the camp's dates in the calendar. Charging the camp and its days belong to
// business/trainingslager.

#include <cstdint>

struct Bild;

// 1 while the abroad map is shown, 0 for the home map; kept between visits.
extern int32_t Lager_Ausland;

// The page's pictures: 0-3 the map switch icons and their shadows, 4 the
// location marker, 5 its highlight, 6 the quality labels, 7 the rating
// pictures; each made transparent. Null for other kinds.
Bild* Load_Training_Bild(int art);

// The two map switches into the work picture, the one of the map shown lit.
void Draw_Trainingslager_Buttons(Bild* arbeit);
// The switch of the other map: its index (0 home, 1 abroad) for the next left
// press since the page was shown that was made on it, else -1.
int Hit_Inland_Ausland();
// The location under the pointer, or -1; *gedrueckt the location the next
// left press since the page was shown was made on, or -1.
int Hit_Lager_Ort(int* gedrueckt);
// The screen position of a location's marker on the map shown.
void Lager_Ort_Position(int ausland, int ort, int* x, int* y);

// A camp's price for the club: (base price + 5,000 DM a squad player) a day,
// abroad for the days less the two travel days, plus the flight.
int32_t Calc_Lager_Preis(int verein, int lager, int tage, int ausland);

// The camp card of the location at (342, 164), and that area put back.
void Draw_Lager_Liste(int ausland, int ort);
void Refresh_Lager_Liste();
// The camps panel: the markers of the map shown and the bookings left.
void Get_Tabelle_TrainingsLager(Bild* arbeit, Bild* hintergrund);

// The day-programme dialog for the location and, on "Buchen", the booking
// through the calendar. The booking's number 1-3, or 0 when nothing was
// booked.
int Show_Tagesprogramm(int ausland, int ort);
// The dialog's four sliders moved to the programme's values.
void Draw_Tagesprogramm_Regler();
// The programme after a slider moved: one of the first three (0-2) sets
// Erholung to 100 minus a third of their sum; Erholung (3) moves the three
// one step at a time until their sum matches it.
void Set_Tagesprogramm(int regler, int wert);

// One poll of the page: the map switch, the hovered card, a click on a
// location. 1 when the page is to be set up again.
int Handle_Trainingslager_Seite(Bild* arbeit);
// Frees the page's pictures and forgets its hover.
void Free_Trainingslager_Seite();
