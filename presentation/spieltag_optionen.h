#pragma once
// The match-day options grid (`Optionen_Matrix`): which of its cells may be
// changed under the rules of the running game (`Set_Optionen_Raster`), and
// the grid editor the third small button of the live screen opens
// (`Menu_Spieltag_Optionen`) with its cell drawer.
//
// A cell is row r (0..19, one per competition) by column c (0..8). Columns
// 0-6 are switches (0 off, 1 on, 2 fixed; bit 7 marks a switch unavailable
// now: it makes the byte non-zero, so a locked cell of columns 0-3 reads as
// "not shown" everywhere, the settings' display page included). Column 7 is
// a small number up to the row's maximum, column 8 a delay 0..198 in steps of
// 2; 200 or more there means "not adjustable".

#include <cstdint>

struct Bild;

// The grid editor sits on the screen's top-left corner: cells of 23 x 9 at
// (24 c + 67, 10 r + 24).
constexpr int RASTER_X = 67, RASTER_Y = 24, RASTER_SCHRITT_X = 24, RASTER_SCHRITT_Y = 10;
constexpr int RASTER_FENSTER_BR = 300, RASTER_FENSTER_HO = 236;
constexpr uint8_t RASTER_GESPERRT = 0x80;  // a switch unavailable under the current rules
constexpr uint8_t RASTER_FEST = 2;         // a switch that never changes
constexpr uint8_t RASTER_OHNE_ZAHL = 200;  // a number or delay that cannot be adjusted

// The highest value of column 7 in each row.
int Get_Optionen_Maximum(int zeile);

// Recomputes the unavailable marks of columns 0-6; with `neu_zeichnen` each
// switch whose byte changed is drawn again into the window (when given).
void Set_Optionen_Raster(Bild* fenster, int neu_zeichnen);
// The grid editor; returns when the right button is pressed. On leaving it
// hands the match engine its new settings.
void Menu_Spieltag_Optionen();
void Draw_Optionen_Feld(Bild* fenster, int spalte, int zeile);

// One left click of the editor at screen position (x, y): 1 when a cell
// changed. `fenster` receives the changed cells (null: nothing drawn).
int Klick_Spieltag_Optionen(Bild* fenster, int x, int y);
// What leaving the editor hands on: the delegated man-marking is cleared
// while the tactics details are off.
void Leave_Spieltag_Optionen();
