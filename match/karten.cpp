#include "match/karten.h"

#include <cstring>

uint32_t Vereins_Karten[KARTEN_VEREINE];

void Karten_Reset() { std::memset(Vereins_Karten, 0, sizeof Vereins_Karten); }
int Calc_Spiel_Vorfall(int, int, int) { return 0; }
