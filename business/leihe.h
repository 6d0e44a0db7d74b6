#pragma once
// Players lent to other clubs.
//
// Least form: the loan list alone; the club business adds the monthly
// handling and the lent-out squad records.

#include "world/weltdaten.h"

#include <cstdint>

constexpr int LEIHEN_ANZAHL = 200;
// A loan: player bits 0-11, owner bits 12-21, borrower bits 22-31; 0 = free.
constexpr Bitfeld LEIHE_SPIELER{0, 0xFFF};
constexpr Bitfeld LEIHE_BESITZER{12, 0x3FF};
constexpr Bitfeld LEIHE_LEIHER{22, 0x3FF};
extern uint32_t Leihliste[LEIHEN_ANZAHL];
extern uint8_t Leih_Monate[LEIHEN_ANZAHL];

void Leihe_Reset();
