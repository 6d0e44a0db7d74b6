#pragma once
// Players lent to other clubs.
//
// Least form: the loan list and the lent-out squad records; a new loan is not
// yet entered and no history is written (both succeed and do nothing); the
// club business adds them and the monthly handling.

#include "world/manager.h"
#include "world/weltdaten.h"

#include <cstdint>

constexpr int LEIHEN_ANZAHL = 200;
// A loan: player bits 0-11, owner bits 12-21, borrower bits 22-31; 0 = free.
constexpr Bitfeld LEIHE_SPIELER{0, 0xFFF};
constexpr Bitfeld LEIHE_BESITZER{12, 0x3FF};
constexpr Bitfeld LEIHE_LEIHER{22, 0x3FF};
extern uint32_t Leihliste[LEIHEN_ANZAHL];
extern uint8_t Leih_Monate[LEIHEN_ANZAHL];

// `Leihgaben`: the players human managers have lent out (0xFFF free), the
// lending manager, and the lender's squad place as it was when he left.
constexpr int LEIHGABEN_ANZAHL = 12;
extern uint16_t Leihgaben_Spieler[LEIHGABEN_ANZAHL];
extern uint8_t Leihgaben_Manager[LEIHGABEN_ANZAHL];
extern Kaderplatz Leihgaben_Kaderplatz[LEIHGABEN_ANZAHL];
// The first free Leihgaben entry, -1 when all are taken.
int Find_Leihgabe_Frei();
// Entry i keeps the player, his lending manager and a copy of the squad place.
void Set_Leihgabe(int i, int spieler, int manager, const Kaderplatz& platz);

// Enters a loan of the player from owner to borrower for the months → 1, or 0
// (program error 54) when the list is full.
int Add_Leihspieler(int spieler, int besitzer, int leiher, int monate);
// Records a purchase (gekauft 1) or a sale for manager m.
void Add_Transfer_Historie(int m, int gekauft, int verein, int spieler, int32_t abloese, int leihe);

void Leihe_Reset();

// The loan entry of the player, -1 when he is not on loan.
int Find_Leihspieler(int spieler);
