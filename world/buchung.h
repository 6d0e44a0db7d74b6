#pragma once
// The booking calendar: the day of an arranged friendly, a home league match
// moved to another date, and a training camp's range, all chosen on one map
// of the season's days. The calendar pages of the office screens draw it and
// poll Handle_Buchung_Klick while they run.

#include <cstdint>
#include <string>

struct Bild;

// Modes of the booking calendar.
enum Buchung_Modus_Art : uint8_t {
    BUCHUNG_ANSICHT = 0,   // view only
    BUCHUNG_FREUNDSCHAFT = 1,  // the date of an arranged friendly
    BUCHUNG_VERLEGEN = 2,  // moving a home league match
    BUCHUNG_LAGER = 3,     // a training camp's range
};

// Values of the availability map.
enum Buchung_Karte_Wert : uint8_t {
    KARTE_LEER = 0,       // nothing to show
    KARTE_WETTBEWERB = 1, // a day with a competition
    KARTE_FREI = 2,       // bookable
    KARTE_HEUTE = 4,
    KARTE_LAGER = 5,      // a day of one of the current manager's camps
};

constexpr uint16_t BUCHBAR = 0x8000;  // the mark of a bookable day in the copied words

extern uint8_t Buchung_Modus;
extern uint16_t Buchung_Verein_A, Buchung_Verein_B;  // B 4095: none
// The chosen day, -1 none: the friendly's date, the selected match's day, the camp's first day.
extern int16_t Buchung_Tag;
// The camp range of mode 3 (-1 none) and the camp location the camp page chose.
extern int32_t Lager_Beginn, Lager_Ende, Lager_Ort;
// The copy of the calendar words and the availability map, 366 entries each;
// null until the first Make_Buchung_Kalender.
extern uint16_t* Buchung_Kalender;
extern uint8_t* Buchung_Karte;
// 1 when some day of the map is bookable.
extern uint8_t Buchung_Moeglich;

// The names of the camps abroad (locations 8-15); the domestic ones are texts 215-222.
extern const char* const Lager_Ausland_Namen[8];
// The name of a camp location 0-15 ("" for others).
std::string Lager_Name(int ort);

// Has the year's calendar picture made for the season that began on its day 0.
void Calc_Kalender_Monatsanfang();
// Sets the mode; club A := the current manager's club and B := none, except in
// mode 1, where A and B are the arguments.
void Set_Buchung_Modus(int modus, int verein_a, int verein_b);
// Builds the map (and with zeichnen also the status line and the panel).
void Make_Buchung_Kalender(Bild* seite, Bild* arbeit, int zeichnen);
// The status line: the text, or the date of the day when the text is empty.
void Draw_Buchung_Titel(const char* text, int tag);
// One poll of the booking calendar.
void Handle_Buchung_Klick(Bild* seite, Bild* arbeit);
// Frees the copy and the map and forgets both.
void Free_Buchung();

void Buchung_Reset();
