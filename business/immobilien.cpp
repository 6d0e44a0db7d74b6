#include "business/immobilien.h"

#include <cstring>

uint8_t Immobilien_Tabelle[6][10];

int32_t Calc_Immobilien_Miete(int, int) { return 0; }

void Immobilien_Reset() { std::memset(Immobilien_Tabelle, 0, sizeof Immobilien_Tabelle); }
