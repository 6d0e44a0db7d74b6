#pragma once
// Dates of the season calendar. Absolute day 0 is Saturday, 6 July 1996; a
// season year runs from 1 July to 30 June.

#include <cstdint>
#include <string>

constexpr uint16_t DATUM_KEIN_TAG = 0xFFFF;

// Filled by Calc_Datum.
extern uint8_t Datum_Wochentag;  // 0 Monday .. 6 Sunday
extern uint8_t Datum_Tag;        // 1..31
extern uint8_t Datum_Monat;      // 1..12
extern uint16_t Datum_Jahr;
// Month lengths January..December; February holds 28 or 29 for the year of
// the last date computed.
extern uint8_t Monatslaengen[12];

// Fills the date fields for an absolute day. When text is given the date is
// appended as "DD.MM.YYYY", with weekday: the weekday's name (text 383 +
// weekday) and "," before it. Day 0xFFFF empties the text and changes nothing.
void Calc_Datum(uint32_t tag, std::string* text, bool mit_wochentag);

// Date fields and month lengths back to their start state.
void Reset_Datum();
