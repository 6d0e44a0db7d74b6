/*
 * Turns an absolute day number into weekday, day, month and year by taking off whole season years
 * and then whole months. The results stay in globals that the next call overwrites; the text is an
 * optional extra built from them.
 */
#include "world/datum.h"

#include <cstdio>

#include "world/texte.h"

uint8_t Datum_Wochentag = 0;
uint8_t Datum_Tag = 0;
uint8_t Datum_Monat = 0;
uint16_t Datum_Jahr = 0;
uint8_t Monatslaengen[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

namespace {

constexpr int TEXT_WOCHENTAG = 383;

bool Ist_Schaltjahr(int jahr) { return jahr % 4 == 0; }

}  // namespace

void Calc_Datum(uint32_t tag, std::string* text, bool mit_wochentag)
{
    if (tag == DATUM_KEIN_TAG) {
        if (text) text->clear();
        return;
    }
    // days counted from 1 July 1996, a Monday
    uint32_t d = tag + 5;
    Datum_Wochentag = static_cast<uint8_t>(d % 7);

    int jahr = 1996;  // the calendar year in which the season year starts
    for (;;) {
        uint32_t laenge = Ist_Schaltjahr(jahr + 1) ? 366 : 365;
        if (d < laenge) break;
        d -= laenge;
        jahr++;
    }
    // the table serves the whole season year, whose February lies in jahr + 1
    Monatslaengen[1] = Ist_Schaltjahr(jahr + 1) ? 29 : 28;
    int monat = 6;  // July, counted from 0
    // Ends within twelve steps, since d is below the year's length and February has just been set
    // to match it. Day 179 gives d = 184, which July to December use up exactly: 1 January 1997.
    for (;;) {
        if (d < Monatslaengen[monat]) break;
        d -= Monatslaengen[monat];
        monat = (monat + 1) % 12;
    }
    Datum_Tag = static_cast<uint8_t>(d + 1);
    Datum_Monat = static_cast<uint8_t>(monat + 1);
    Datum_Jahr = static_cast<uint16_t>(monat >= 6 ? jahr : jahr + 1);

    if (!text) return;
    if (mit_wochentag) {
        *text += Get_Text(TEXT_WOCHENTAG + Datum_Wochentag);
        *text += ',';
    }
    char puffer[16];
    std::snprintf(puffer, sizeof puffer, "%02u.%02u.%04u", Datum_Tag, Datum_Monat, Datum_Jahr);
    *text += puffer;
}

void Reset_Datum()
{
    Datum_Wochentag = Datum_Tag = Datum_Monat = 0;
    Datum_Jahr = 0;
    Monatslaengen[1] = 28;
}
