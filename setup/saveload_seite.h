#pragma once
// The save and load page of the options menu: the twenty save slots, five at
// a time, each with the portrait of the manager who saved, the comment, the
// game date, the club and its league, and the crests of all managers' clubs.
// "Speichern" and "Laden" choose what a click on a row does; a scroll bar
// picks the first row's slot.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"
#include "ui/textbutton.h"

constexpr int SAVELOAD_ZEILEN = 5;
constexpr int SAVELOAD_ZEILE_Y = 80, SAVELOAD_ZEILE_HO = 60;  // row i at y 80 + 60 i of the screen
constexpr int SAVELOAD_ZEILE_BR = 440, SAVELOAD_ZEILE_PLATTE = 58;
constexpr int SAVELOAD_ERSTER_MAX = 15;
constexpr int SAVELOAD_REGLER_X = 545, SAVELOAD_REGLER_Y = 155, SAVELOAD_REGLER_BR = 20, SAVELOAD_REGLER_HO = 176;
constexpr int SAVELOAD_KOMMENTAR_X = 270;
// The comment keeps at most 79 characters: the 80-byte line needs its end.
constexpr int SAVELOAD_KOMMENTAR_MAX = 79;

enum : int { SAVELOAD_SPEICHERN = 0, SAVELOAD_LADEN = 1 };
// The radio pair; which one is selected lasts for the whole program run.
extern TextButton SaveLoad_Knoepfe[2];
// The slot of the first row (0..15), kept between visits.
extern int32_t SaveLoad_Erster;
extern Regler SaveLoad_Regler;

// Builds the page into the work picture and onto the screen (cross-faded),
// keeping its picture for the hover and the scroll bar.
void Get_Tabelle_SaveLoad(Bild* arbeit, Bild* hintergrund);
// The scroll bar's callback: a new first slot rebuilds the rows.
void Callback_SaveLoad_Scroll();
// Hover over the five rows (the row under the pointer lit); the row 0..4
// while the left button is held over it, else -1.
int Hit_SaveLoad_Slot(Bild* arbeit);
// Frees the page picture and the scroll bar; nothing when not held.
void Free_SaveLoad();

// What a row shows of slot 0..19: 1 when the slot's info file was read whole,
// 0 for a free place (no info file), -1 for a file too short (an empty row).
struct Grafinfo;
int SaveLoad_Slot_Lesen(int slot, Grafinfo& info);

// Saves the running game into slot n after the comment was typed in the row's
// field; 1 when saved.
int SaveLoad_Speichern(int slot);

// One pass of the page in the options menu: radio pair, scroll bar, rows.
// 1 when a save or a load succeeded (the menu is then left).
int Handle_SaveLoad_Seite(Bild* arbeit, int16_t* gegner, uint8_t* art);

// Tests: the page's state back to its start.
void SaveLoad_Reset();
