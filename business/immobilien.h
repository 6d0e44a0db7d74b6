#pragma once
// Property: who owns which of the 6 x 10 properties, and their rent.
//
// Least form: the owner table and the rent of a property nobody has valued
// yet; the club business adds the property market.

#include <cstdint>

// The owner of each property: manager + 1, 0 none.
extern uint8_t Immobilien_Tabelle[6][10];

// The rent of a property: its current value x the category's rent rate / 10,000.
int32_t Calc_Immobilien_Miete(int kategorie, int index);

void Immobilien_Reset();
