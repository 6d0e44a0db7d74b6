#pragma once
// The calendar panel of the Termine pages: the season from 1 July to 30 June
// as twelve month blocks (four columns of three rows) in a 440 x 360 panel at
// (100, 60), every day a 14 x 14 cell in the colour of its kind, a status line
// under the months, and the day picker that chooses a day, a camp's range or
// a match's new day under the pointer.
//
// The month names, weekday heads and day numbers are drawn once per season
// into "kalender.tmp" (a ".all" picture, 16 and 15 bits) and the cells'
// corners into "koord.tmp" (374 records of two signed 32-bit words, -1 -1
// beyond the season's last day), both in the temporary directory; the season
// engine deletes them at the change of season and after a load.

#include <cstdint>
#include <string>

struct Bild;

// The panel and its parts.
constexpr int KALENDER_X = 100, KALENDER_Y = 60, KALENDER_BR = 440, KALENDER_HO = 360;
constexpr int KALENDER_ZELLE = 14;        // a day cell is 14 x 14
constexpr int KALENDER_RASTER = 15;       // one every 15 pixels
constexpr int KALENDER_MONAT_BR = 111, KALENDER_MONAT_HO = 110;
constexpr int KALENDER_STATUS_Y = 346, KALENDER_STATUS_BR = 437, KALENDER_STATUS_HO = 14;
constexpr int KALENDER_SAETZE = 374;      // records of "koord.tmp"
constexpr int KALENDER_KOORD_BYTES = KALENDER_SAETZE * 8;
// The colour table entries of the day kinds 0-5.
extern const int KALENDER_FARBE[6];
// The red of the day numbers on Sundays and of the arrow's line; the ink of
// the other texts.
constexpr uint16_t KALENDER_ROT = 0xD000, KALENDER_TINTE = 0x0821;

// A cell's top-left corner in the calendar picture (-1 -1: no day).
struct Kalender_Koord {
    int32_t x = -1, y = -1;
};

// What the calendar holds while a page shows it.
struct Kalender_Zustand_Satz {
    int32_t zelle = -1;              // hovered cell; -1 none, -2 an arrow without a cell
    Kalender_Koord* koord = nullptr; // the cell table, KALENDER_SAETZE records
    Bild* status = nullptr;          // the clean status band, 437 x 14
    Bild* bild = nullptr;            // the calendar texts from "kalender.tmp"
    Bild* pfeile = nullptr;          // the 16 arrow sprites from "pfeilsp.all"
    int32_t zelle_x = 0, zelle_y = 0;        // the hovered cell on the screen
    int32_t lauf_ende = -1;                  // the last cell of a camp's range
    int32_t spitze_x = -1, spitze_y = -1;    // the arrow tip drawn last
};
extern Kalender_Zustand_Satz Kalender_Zustand;

// Writes "kalender.tmp" and "koord.tmp" for the month lengths (index 0
// January) and the weekday of 1 July (0 Monday .. 6 Sunday).
void Make_Kalender(const uint8_t* monatslaengen, int wochentag);
// The cell table from "koord.tmp" (KALENDER_SAETZE records, to be freed with
// Mem_Free), or null when the file is missing or shorter than the table.
Kalender_Koord* Load_Kalender_Koord();
// Writes the table as "koord.tmp".
void Save_Kalender_Koord(const Kalender_Koord* tabelle);

// Draws the panel over the background and shows it at (100, 60), leaving it
// in the work picture: every season day from `erste_zelle` (the cell of the
// season's day 0) in the colour of its kind in `arten` (element 0 is day 0),
// the status text below. Missing files are made anew first.
void Get_Tabelle_Kalender(Bild* arbeit, Bild* hintergrund, const uint8_t* monatslaengen, int wochentag,
                          const uint8_t* arten, const char* status, int erste_zelle);
// Puts a text (with mark-up) into the panel's status line on the screen.
void Draw_Kalender_Statuszeile(const char* text);
// One poll of the day picker over the work picture P holding the panel.
// Modes 0 and 1 pick a day, mode 2 a match's new day (with start day `start`,
// -1 none, an arrow runs from it to the pointer), mode 3 a camp's range (from
// `start` on, the run of free days up to the pointer). Returns the season day
// (-1 none); *klick := 1 while the left button is down on a valid choice.
int Handle_Kalender_Tag(Bild* seite, int modus, int start, const uint8_t* monatslaengen, int wochentag,
                        const uint8_t* arten, int* klick);
// The arrow sprite 0..15 for a drag from (x1, y1) to (x2, y2).
int Get_Pfeil_Richtung(int x1, int y1, int x2, int y2);
// Frees the pictures and the cell table and forgets the hover.
void Free_Kalender();

// The screen rectangle's corner of a season day's cell on the panel shown
// last; false when the day has none.
bool Kalender_Zelle(int tag, int* x, int* y);
// The last status text and the weekday given to Make_Kalender. A day put up
// with Kalender_Zeiger (not -1) is what the picker answers instead of the
// pointer's (tests of the booking rules).
const std::string& Kalender_Statuszeile();
int Kalender_Wochentag();
void Kalender_Zeiger(int tag, int klick);
// Tests: everything freed and back to the start.
void Kalender_Seite_Reset();
