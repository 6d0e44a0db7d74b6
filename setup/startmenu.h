#pragma once
// The start menu: the first screen of a new game and the screen on which a
// manager joins a running game. Card stacks for the number of managers, the
// seasons and the level, the "Modus" card for the complexity, the switches of
// the club and the national-coach game, and "Laden" / "Weiter". Everything is
// read from and written to a `StartMenu_Daten` record.
//
// Every hot spot hit by a press acts, so one press on overlapping hot spots
// acts on each of them. A locked control (the lock fields of the record)
// ignores presses: a manager who joins a running game may only add managers
// (and change the level unless it is 0).

#include <cstdint>


struct Bild;

// A preset the set-up takes in place of the screens (fields 0-5 and the clubs
// 14-17 of StartMenu_Daten; a club of 255 is left to the set-up), or null.
// Games set up without a player at the screen (the season runs) use it.
extern const uint8_t* StartMenu_Vorgabe;

// Shows the start menu for the record and returns when "Weiter" or "Laden"
// was clicked, with the modes, managers, seasons, level, complexity and the
// load wish updated; 0. Returns at once without a background picture, and
// leaves the record as it was when one of its pictures cannot be loaded.
int StartMenu(uint8_t* satz);
// The preset, when one is given, copied into the record instead of the
// screen; 1 when it was.
int StartMenu_Vorgabe_Nehmen(uint8_t* satz);

// The pieces the set-up screens share.
// The first press of the left (1) or right (2) button once every button is
// up, and where it was made: the press counts for the control under it, also
// when the hand has gone on before the screen looked (a busy machine hands
// the press and the move over together).
int Startmenu_Knopf(int* x, int* y);
// The click of every control: "fx08.wav" at full volume, then the release.
void Startmenu_Klick();
// A label of the 23-pixel character sheet "font23.all" in the colour,
// centred on a strip of w x 23 pixels at (x, y) of the picture: the strip is
// taken from the picture, written and put back.
void Draw_Sheet_Label(Bild* sheet, Bild* ziel, const char* text, int x, int y, int w, uint16_t farbe);
// A picture of the graphics directory in the screen's depth with its key
// colour made transparent, or null.
Bild* Startmenu_Bild(const char* name);
