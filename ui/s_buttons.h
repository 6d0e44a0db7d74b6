#pragma once
// `S_Buttons_Speicher`: for each human manager the selected flags of every
// button bar and button group, so that each finds the pages and switches as he
// left them, with his league selector and desktop layout and one copy of the
// game's settings. The store is saved with the game byte for byte, so its layout
// is a file format:
//
//   offset  bytes  in each 1,556-byte slot
//        0     90  the ten icon-button bars, 9 flags each (S_LEISTE_* order)
//       90    247  the 53 text-button groups, one flag per button (S_GRUPPE_* order)
//      337    255  not written
//      592     24  Liga_Auswahl
//      616    400  Desktop_Widget
//     1016    540  slot 0 only: the settings (option switches 30, game modes 12,
//                  "Werte" 13, highlights 12, sound 35, test levels 4, 2 unused,
//                  test slots 16, test handles 16, a further block 400)
//
// The bars and groups belong to the menus; each menu announces its array here,
// and the parts of arrays not announced are left as they stand.

#include <cstdint>

#include "ui/fbutton.h"
#include "ui/textbutton.h"

constexpr int S_BUTTONS_SLOTS = 5;
constexpr int S_BUTTONS_SLOT_BYTES = 1556;
constexpr int S_BUTTONS_GROESSE = S_BUTTONS_SLOTS * S_BUTTONS_SLOT_BYTES;  // 7,780
constexpr int S_BUTTONS_LEISTEN = 10;
constexpr int S_BUTTONS_GRUPPEN = 53;

extern uint8_t S_Buttons_Speicher[S_BUTTONS_SLOTS][S_BUTTONS_SLOT_BYTES];

// `Desktop_Widget`: the office desktop's 20 widget records of 20 bytes, the
// whole of a design file ".hpt" (little-endian): x, y, width, height (signed
// 32-bit, -1 = not yet known), visible, stacking level (0 bottom), two bytes
// carried unread. Records 0-13 are the widgets, 14 the ticker switch. The
// desktop draws and drags them; the store keeps them per manager.
constexpr int DESKTOP_WIDGET_BYTES = 400;
constexpr int DESKTOP_WIDGET_SATZ = 20;
constexpr int DESKTOP_TICKER = 14;
extern uint8_t Desktop_Widget[DESKTOP_WIDGET_BYTES];

// The icon-button bars in store order.
enum : int {
    S_LEISTE_HAUPT = 0,
    S_LEISTE_HALBZEIT = 1,
    S_LEISTE_SAISON = 2,
    S_LEISTE_STATISTIK = 3,
    S_LEISTE_SPIELER = 4,
    S_LEISTE_TERMINE = 5,
    S_LEISTE_SETUP = 6,
    S_LEISTE_FINANZEN = 7,
    S_LEISTE_VEREIN = 8,
    S_LEISTE_OPTIONEN = 9,
};
// Text-button groups, numbered 1..53 in store order; a few the toolkit reads.
enum : int {
    S_GRUPPE_STAERKEN = 2,       // the strengths page's filters
    S_GRUPPE_VEREIN_LEISTE = 24,  // the Verein bar once more
};
// Number of buttons of group n (1..53).
int S_Buttons_Gruppe_Groesse(int n);

// A menu's bar of nine icon buttons / a page's group, announced under its number.
void S_Buttons_Leiste(int nr, FButton* leiste);
void S_Buttons_Gruppe(int nr, TextButton* gruppe);
FButton* S_Buttons_Leiste_Von(int nr);
TextButton* S_Buttons_Gruppe_Von(int nr);

// Slot m into every bar and group, the league selector and the desktop, then the
// settings copy into the settings.
void Get_S_Buttons(int m);
// The reverse: everything into slot m and the settings into slot 0.
void Set_S_Buttons(int m);
// The settings alone into slot 0: a change made outside a manager's turn (on
// the match day's settings page) that the next turn's Get would undo.
void Set_S_Buttons_Einstellungen();
// Every slot from the flags as initialised (start-up).
void Init_S_Buttons();
int Get_S_Buttons_Groesse();
void Copy_S_Buttons_Aus(uint8_t* puffer);
void Copy_S_Buttons_Ein(const uint8_t* puffer);
// Empty label, not enabled, not selected, for n buttons.
void Clear_Buttons(FButton* buttons, int n);
void Clear_Buttons(TextButton* buttons, int n);

// Store and announcements back to the load state (tests).
void S_Buttons_Reset();
