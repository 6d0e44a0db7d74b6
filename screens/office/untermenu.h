#pragma once
// The common frame of every submenu of the office: its bar of nine icon
// buttons with the remembered page, the turn clock, the warning lamps and the
// F-key bar. A submenu is left by its bottom-right button ("Haupt@Menu" or a
// quick jump's "Weiter"), the right press back (Maus_Klicks::Zurueck of the
// submenu's own reader, asked once a round after its page had its go, so a
// page that answers a right press itself claims it first), a jump into
// another menu (navigation code of Menu_Zustand) or the end of the turn time.
//
// The submenus run their own page loops and share the bar, the page choice
// and the end of a pass here; Run_Untermenu is the plain loop of a submenu
// whose page is the background with the bar, the page's button glowing.

#include <cstdint>

#include "ui/fbutton.h"

struct Bild;

// Runs submenu `nummer` (0 options, 1 Verein, 2 Finanzen, 3 Spieler,
// 4 Statistik, 5 Saison, 6 Termine, 7 Setup) on the work picture over the
// background in Global_Rasen_Bild. A pending navigation code of 0 or more
// names the page to open (code mod 10) and is taken; otherwise `seite` is
// shown. A jump to another page of this submenu is taken in place, any other
// jump leaves it with the code still pending.
void Run_Untermenu(Bild* arbeit, FButton* leiste, int32_t* seite, int nummer);

// The page shown: only its button is selected.
void Select_Seite(FButton* leiste, int seite);

// A submenu's bar and remembered page back to their start state.
void Untermenu_Leiste_Reset(FButton* leiste, const FButton* start, int32_t* seite, int start_seite);

// The end of one pass of a submenu page loop: the warning lamps (or, when
// none is hit, the F-keys), a pending jump (one to the page shown is taken
// and stays here), the clock on the work picture and the background. False
// when the submenu is to be left: a jump elsewhere or the turn time is up.
bool Untermenu_Runde_Ende(Bild* arbeit, FButton* leiste, int nummer, int seite);

// Unattended runs: where a submenu's player clicks next. Before the first
// click (`schritt` 0) another open page of the pages `erste`..`letzte` than
// `seite`, when there is one; then the bottom-right button, which leaves.
void Untermenu_Auto_Klick(const FButton* leiste, int seite, int erste, int letzte, int schritt);
