#pragma once
// The calendar panel of the Termine pages: the season's year as twelve month
// blocks (July to June, four columns of three rows), each day a cell in the
// colour of its value in the booking map, a status line under the months, and
// the day picker that finds the day under the pointer.

#include <cstdint>
#include <string>

struct Bild;

// The panel and its parts on the screen.
constexpr int KALENDER_X = 100, KALENDER_Y = 60, KALENDER_BR = 440, KALENDER_HO = 320;
constexpr int KALENDER_MONAT_BR = 110, KALENDER_MONAT_HO = 96;
constexpr int KALENDER_ZELLE_BR = 15, KALENDER_ZELLE_HO = 12;
constexpr int KALENDER_STATUS_Y = KALENDER_Y + 302, KALENDER_STATUS_HO = 14;
// The colour of each map value (0-5), of the run a camp would take and of
// the arrow from a match to move to the pointer.
extern const uint16_t KALENDER_FARBE[6];
constexpr uint16_t KALENDER_FARBE_LAUF = 0xFFFF;
constexpr uint16_t KALENDER_FARBE_PFEIL = 0xFFE0;

// Keeps the month lengths and the weekday (0 Monday) of the 1st of the
// season's first month for the panel.
void Make_Kalender(const uint8_t* monatslaengen, int wochentag);
// Draws the panel into the work picture over the page background (null: the
// pictures of the last call) and copies it to the screen: each day cell in the
// colour of its map value. erster_tag: the days of July before the season's
// day 0.
void Get_Tabelle_Kalender(Bild* seite, Bild* arbeit, const uint8_t* monatslaengen, int spalte_1_juli,
                          const uint8_t* karte, const char* status, int erster_tag);
// Prints a status text (with mark-up) into the status line on the screen.
void Draw_Kalender_Statuszeile(const char* text);
// The season day under the pointer (-1 none); *klick := 1 when the left
// button is down on it. Mode 2 with a chosen day admits only bookable days
// (and the chosen day itself) and draws an arrow from it to the pointer; mode 3
// admits only bookable days until the first day is chosen, then shows the run
// of bookable days from it up to the pointer and answers the run's last day
// (the pointer's day when it lies before the first day).
int Handle_Kalender_Tag(Bild* seite, int modus, int gewaehlt, const uint8_t* monatslaengen, int spalte_1_juli,
                        const uint8_t* karte, int* klick);
// The page is gone: the panel forgets the pictures of its last drawing.
void Close_Kalender_Seite();
// The screen rectangle of a season day's cell on the last panel drawn; false
// when the day has none.
bool Kalender_Zelle(int tag, int* x, int* y);

// The last status text and the weekday given to Make_Kalender. A day put up
// with Kalender_Zeiger (not -1) is what the picker answers instead of the
// pointer's (tests of the booking rules).
const std::string& Kalender_Statuszeile();
int Kalender_Wochentag();
void Kalender_Zeiger(int tag, int klick);
void Kalender_Seite_Reset();
