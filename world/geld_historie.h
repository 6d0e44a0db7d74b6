#pragma once
// The managers' place and money histories and the weekly payment for injured
// insured players.
//
#include <cstdint>

struct Kaderplatz;

// The contract's injury clause: the insurance byte of a squad-place record
// (insured months in bits 0-5, level in bits 6-7) and the premium word
// (monthly premium / 10 in bits 0-13).
bool Is_Versichert(const Kaderplatz& k);
// The weekly amount the insurance of the contract pays while the player is
// injured (kind 0) or his disability settlement (kind 1).
int32_t Calc_Verletzten_Zahlung(const Kaderplatz& k, int art = 0);
// The weekly payment for the player at squad place platz (a squad-table
// index) of manager m: while he is injured (an injury code and weeks out)
// and insured, the insurance's amount is booked as forced income. Returns the
// amount paid.
int32_t Pay_Verletzten_Zahlung(int m, int platz, int spieler);
// Adds this week's entries to manager m's money histories (52 weeks; the
// 53rd drops the oldest).
void Add_Finanz_Historie(int m);
// Adds the league round's entries to manager m's place histories (38 rounds;
// the 39th drops the oldest).
void Add_Platz_Historie(int m);
