#pragma once
// The numbered program-error report: routines all over the program report an
// impossible state with a code; the report shows it full-screen under a
// blinking band, waits for a left click, puts the screen back as it was and
// returns to the caller, which carries on.

#include <cstddef>
#include <cstdint>

// Codes below 100 report nothing, nor does a code raised while a report is
// shown. Without an open screen or its fonts the code is printed on the text
// screen ("PROGFEHLERNR: %ld").
void Programm_Fehler(uint16_t code);

// The first line of the report: text 605 with the code right-aligned in its
// characters 14 to 18, composed in the caller's buffer (the text table is
// never written).
void Programm_Fehler_Zeile(uint16_t code, char* puffer, size_t groesse);
