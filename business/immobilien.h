#pragma once
// Property: six categories of ten properties (property p of category c at
// [c][p]), their owners, prices, values and land-register countdowns, the
// rent and the monthly step of rents and value growth.
//
// The saved game holds the five tables raw, 1,020 bytes, in the order
// purchase prices, current values, asking prices, owners, land register.

#include "system/bytes.h"

#include <cstdint>

constexpr int IMMOBILIEN_KATEGORIEN = 6;
constexpr int IMMOBILIEN_JE_KATEGORIE = 10;
constexpr int IMMOBILIEN_BYTES = 1020;

// The owner of each property: manager + 1, 0 = on offer.
extern uint8_t Immobilien_Tabelle[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];
// Months until the purchase is in the land register; it can be sold only at 0.
extern int32_t Immobilien_Grundbuch[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];
extern int32_t Immobilien_Kaufpreis[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];
extern int32_t Immobilien_Preis[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];  // asking price
extern int32_t Immobilien_Wert[IMMOBILIEN_KATEGORIEN][IMMOBILIEN_JE_KATEGORIE];   // current value

// The monthly rent of a property: its current value x the category's rate per
// 10,000 (15, 18, ... 30); 0 for a place outside the table.
int32_t Calc_Immobilien_Miete(int kategorie, int index);
// The sum of the current values of manager m's properties (32-bit, wrapping).
int32_t Calc_Immobilien_Wert(int m);
// Monthly: every land-register countdown above 0 drops by one.
void Calc_Grundbuch_Monat();
// Monthly: each property pays its rent to its owner (forced, money line 5)
// and its value grows by about a quarter per cent.
void Calc_Immobilien_Monat();

void Immobilien_Schreiben(Byte_Schreiber& w);
// Reads the five tables; nothing changes when the bytes run short.
bool Immobilien_Lesen(Byte_Leser& r);
void Immobilien_Reset();
