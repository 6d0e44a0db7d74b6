#pragma once
// The calendar pages as the booking calendar uses them: the year's picture,
// the panel, its status line and the day picker under the pointer.
//
// Least form: the picture is not drawn; the panel and the status line keep
// what they were given (the tests read it), and the day picker answers what
// a caller put up for it. The office screens add the pages.

#include <cstdint>
#include <string>

struct Bild;

// Makes the year's calendar picture from the month lengths and the weekday
// (0 Monday) of the 1st of the season's first month.
void Make_Kalender(const uint8_t* monatslaengen, int wochentag);
// Draws the calendar panel: each day cell in the colour of its map value.
void Get_Tabelle_Kalender(Bild* seite, Bild* arbeit, const uint8_t* monatslaengen, int spalte_1_juli,
                          const uint8_t* karte, const char* status, int erster_tag);
// Prints a status text into the calendar page's status line.
void Draw_Kalender_Statuszeile(const char* text);
// The season day under the pointer (-1 none); *klick := 1 when the left
// button is down on a day.
int Handle_Kalender_Tag(Bild* seite, int modus, int gewaehlt, const uint8_t* monatslaengen, int spalte_1_juli,
                        const uint8_t* karte, int* klick);

// What the least form keeps: the last status line and the weekday given to
// Make_Kalender; the day and click the picker answers next (-1: none).
const std::string& Kalender_Statuszeile();
int Kalender_Wochentag();
void Kalender_Zeiger(int tag, int klick);
void Kalender_Seite_Reset();
