#pragma once
// The Spieler menu: the transfer market, the search for players and the
// contracts.
//
// Least form until its pages are built: the menu's frame with its bar.

#include <cstdint>

#include "ui/fbutton.h"
#include "ui/textbutton.h"

struct Bild;

// The bar: 0 "Transfer", 1 "Suchen", 2 "Verträge", 8 "Haupt@Menu".
extern FButton Spieler_FButtons[FBUTTON_LEISTE];
// The page shown last, for all managers (1 "Suchen" at program start).
extern int32_t Spieler_Seite;
// The text buttons of the transfer page: "Abwerben", "Verkaufen",
// "Verleihen", "Markieren", "Transfer", "Filter", "Abbruch".
constexpr int TRANSFER_KNOEPFE = 7;
extern TextButton Transfer_Knoepfe[TRANSFER_KNOEPFE];

// Runs the menu on the work picture with the given bar until it is left; a
// modal run (a quick jump) is not left by a jump elsewhere.
void Menu_Spieler(Bild* arbeit, int, FButton* leiste, int modal);

// Tests: bar, page and buttons back to their start.
void Menu_Spieler_Reset();
