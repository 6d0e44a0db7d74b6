#pragma once
// The Saison menu: the office's submenu where the season is looked at. Its
// pages: 7 the league standings, 6 the strengths of a league's clubs, 4 the
// indoor series, 2 the friendlies (the standings, a click on a club asks it
// for a friendly), 1 the competitions and 3 the matchday results. Below the
// panel each page has its option buttons and the league selector.

#include <cstdint>

#include "ui/fbutton.h"
#include "ui/textbutton.h"

struct Bild;

// The current manager asks the club for a friendly; when the arrangement is
// made, the calendar page chooses its day and the friendly is booked, or its
// payments go back. A national coach plays national teams only (clubs above
// 357). Returns 1 when a friendly was booked.
int Handle_Freundschaftsspiel_Klick(int verein);

// The menu's bar of nine icon buttons (8 "Haupt@Menu").
extern FButton Saison_FButtons[FBUTTON_LEISTE];
// The page shown last, for all managers (7 at program start).
extern int32_t Saison_Seite;

// The option buttons of the pages; their selected flags are kept per manager
// by the button store (groups 1, 2, 4 and 5).
extern TextButton Tabelle_Knoepfe[9];
extern TextButton Staerken_Knoepfe[12];
extern TextButton Ergebnis_Knoepfe[7];
extern TextButton Wettbewerb_Knoepfe[12];

// Runs the menu on the work picture with the given bar until it is left; the
// navigation code then tells the main menu where to go (-1 back to it).
void Menu_Saison(Bild* arbeit, int, FButton* leiste);

// Page set-ups: the page over the background with its bar, buttons and
// selector, and its panel rolled in.
void Show_Saison_Uebrige_Spiele(Bild* arbeit, FButton* leiste);
void Show_Saison_Freundschaftsspiele(Bild* arbeit, FButton* leiste);
void Show_Saison_Ligaspiele(Bild* arbeit, FButton* leiste);
void Show_Saison_Hallenturnier(Bild* arbeit, FButton* leiste);
void Show_Saison_Staerken(Bild* arbeit, FButton* leiste);
void Show_Saison_Tabelle(Bild* arbeit, FButton* leiste);

// The rules of the option buttons after a click on button b: 1 when the page
// is to be drawn anew. The standings buttons' forecast draws its table itself.
int Handle_Tabelle_Knopf(Bild* arbeit, int b);
int Handle_Staerken_Knopf(int b);
int Handle_Ergebnis_Knopf(int b);

// One page shown inside another menu's loop (the half-time menu): the
// pictures loaded and the page set up with the bar's button `knopf` lit (0
// without memory for them); one pass of its controls; all released. The
// page shown becomes Saison_Seite.
int Saison_Seite_Oeffnen(Bild* arbeit, FButton* leiste, int seite, int knopf);
void Saison_Seite_Pass(Bild* arbeit);
void Saison_Seite_Schliessen();

// Tests: bar, page and buttons back to their start, the groups announced to
// the button store.
void Menu_Saison_Leiste_Reset();
