#include "business/bewertung.h"

#include <cstring>

uint8_t Bewertung_Verlauf[4][BEWERTUNG_ARTEN][10];

void Bewertung_Reset() { std::memset(Bewertung_Verlauf, 100, sizeof Bewertung_Verlauf); }
