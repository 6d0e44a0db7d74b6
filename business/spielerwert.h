#pragma once
// A player's market value and the monthly salary he demands: pure functions
// of his attribute words and a few arguments (only the salary minimum draws a
// random number).

#include <cstdint>

// A player reference: a squad-table index whose entry gives the player, or a
// player number with both top bits set.
constexpr int SPIELER_REFERENZ = 0xC000;

// The market value (mode 0 transfer, 1 loan: a quarter) and the monthly salary
// the referenced player demands, both scaled by percent, for a contract of the
// given years (above 5 counts as 5); the age weight tilts the salary by age
// (0 for almost every caller). An empty reference gives 0 and 0.
void Calc_Spielerwert(int platz, int modus, int prozent, int32_t* wert, int32_t* gehalt, int jahre,
                      int alter_gewicht);

// Calc_Spielerwert for a contract of (months + 6) / 12 years without age
// weight, the value rounded down to 10,000 DM and the salary to 100 DM, as
// the player card and the offer lines show them.
void Calc_Spielerwert_Rund(int platz, int32_t* wert, int32_t* gehalt, int modus, int monate, int prozent);

// The asking fee and salary that bid k of the transfer place `satz` is
// measured against (k = -1: a plain transfer of one to two years): the fee
// rounded down to 10,000 DM, a quarter of it for a loan; the salary grows by
// 20 % for each full year beyond the first, rounded down to 100 DM.
void Get_Gebot_Forderung(const uint8_t* satz, uint32_t* abloese, uint32_t* gehalt, int k);

// Bid k's fee and salary as percentages of its asking values; a share that
// falls short (the fee below a random 90-100 %, the salary below the place's
// minimum) becomes 0. An asking value of 0 counts as met in full (100). x is
// the squad index of the player.
void Calc_Gebot_Prozent(int x, const uint8_t* satz, int k, uint32_t* abloese_anteil, uint32_t* gehalt_anteil);
