#pragma once
// The loan list and the kept squad places of lent players: the records and
// their lookups. What a loan does (its start, its monthly run, its end) is
// reckoned in business/leihe.
//
// A loan stands in `Leihliste` with its months in `Leih_Monate`; a player a
// human manager lent out keeps a copy of his squad place in `Leihgaben`, so
// that he comes back to the same place record.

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
// The Leihgaben entry of the player, -1 when none.
int Find_Leihgabe(int spieler);

// The loan entry of the player, -1 when he is not on loan.
int Find_Leihspieler(int spieler);
// The same as the loan's index + 1 (0 when not on loan), with owner, borrower
// and months left; each pointer may be null.
int Find_Leihspieler(int spieler, int* besitzer, int* leiher, int* monate);

// No loans, no kept places.
void Leihliste_Reset();
