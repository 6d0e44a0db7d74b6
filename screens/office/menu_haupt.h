#pragma once
// The main menu: the manager's office. The day loop opens it for every human
// manager on every day with events; from here he opens the submenus and the
// options, and the kick-off button "Zudada" ends his turn.

#include <cstdint>

#include "ui/fbutton.h"

// The nine icon buttons of the office, slot = submenu number (0 options,
// 1 Verein, 2 Finanzen, 3 Spieler, 4 Statistik, 5 Saison, 6 Termine, 7 Setup)
// and 8 "Zudada".
extern FButton Haupt_FButtons[FBUTTON_LEISTE];
constexpr int HAUPT_ZUDADA = 8;

// The active manager's next opponent (-1 none) and the kind of his match of
// the day (his state byte of today), copied from the day loop's tables when
// the office opens and whenever a submenu returns.
extern int32_t Naechster_Gegner;
extern int32_t Naechstes_Spiel_Art;

// The newspaper icon "kicker.all" at (10, 4) while the office is open (null
// when missing).
struct Bild;
extern Bild* Zeitung_Icon;

// Manager m's turn (m is the current manager); gegner and art are today's
// opponents and state bytes of all managers. 1 when the game is to end, 0
// when the turn ended.
int Menu_Haupt(int m, int16_t* gegner, uint8_t* art);

// Which pages of the menus and which warning lamps the game level opens: level
// 1 to 3 (the byte kept as Schwierigkeit), or the national coach's pages while
// his record is swapped in. Level 0 (and anything above 3) enables only the
// transfer page's text buttons.
void Set_Menu_Freigaben(int stufe);
// When the button of the remembered page is disabled, the first enabled
// button becomes the page; with none enabled the page stays.
void Find_Erste_Seite(const FButton* leiste, int32_t* seite);

// The foreign players among the first eleven squad places of the club (the
// national team's eleven for club 357): more than three may not kick off
// while the foreigner rule holds.
int Zaehle_Auslaender_Elf(int verein);

// Tests: the office's records back to their start.
void Menu_Haupt_Reset();
// The pictures the offices keep from one opening to the next (the desk's
// pieces, portraits and opponents' crests, the curves' bars, the crests' strips,
// the ticker's characters)
// are freed: they were another game's (a load, a new game) or the game ends.
void Buero_Bilder_Vergessen();
