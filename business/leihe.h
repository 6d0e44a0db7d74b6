#pragma once
// Players lent to other clubs, and the transfer history of the managers.
//
// The loans stand in world/leihliste; here they start, and the monthly run
// counts them down and ends them (`Calc_Leihe_Monat`).

#include "world/weltdaten.h"

#include <cstdint>

// Whether the player stands in the club's squad.
bool Steht_Im_Kader(int verein, int spieler);

// Enters a loan of the player from owner to borrower for the months: 1, or 0
// (program error 54) when all entries are taken.
int Add_Leihspieler(int spieler, int besitzer, int leiher, int monate);
// Ends the loan entry and the player's Leihgaben entry (his loan is over
// without a way back: he leaves the game's clubs).
void Remove_Leihspieler(int spieler);

// The monthly step of the loan of the player at squad entry x: its months drop
// by one; at 0 the player goes back to his owner (a human borrower may buy him
// through a private place first). True when the player left the entry.
bool Calc_Leihe_Monat(int x);

// The transfer history of a manager (`Manager_Satz::Transfer_Historie`):
// 30 entries, newest first, of which `Transfer_Anzahl` (at most 25) count.
constexpr int TRANSFER_HISTORIE = 30;
constexpr int TRANSFER_HISTORIE_ZAEHLT = 25;
constexpr Bitfeld TH_TAG{2, 0x1FFFF};         // the absolute game day
constexpr Bitfeld TH_ABLOESE{19, 0x1FFF};     // the fee / 10,000
constexpr uint32_t TH_KAUF = 1;               // bit 0: bought (clear: sold)
constexpr uint32_t TH_LEIHE = 2;              // bit 1: a loan
constexpr Bitfeld TH_SPIELER_NAME{0, 0xFFFF}; // entry B: name offsets
constexpr Bitfeld TH_VEREIN_NAME{16, 0xFFFF}; // 0xFFFF: no other club
struct Transfer_Eintrag {
    bool gekauft, leihe;
    int tag;
    int32_t abloese;   // in whole 10,000 DM
    int spieler_name;  // offset into the player names
    int verein_name;   // offset into the club names, 0xFFFF none
};
// Entry i (0 the newest) of manager m's history.
Transfer_Eintrag Get_Transfer_Historie(int m, int i);
// Records a purchase (gekauft 1) or a sale for manager 0-3 (others are ignored).
void Add_Transfer_Historie(int m, int gekauft, int verein, int spieler, int32_t abloese, int leihe);
