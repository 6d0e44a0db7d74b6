#pragma once
// Contract bonuses of the human managers' players, and the premiums the
// competitions pay out.
//
// Least form: the contract bonuses; the club business adds the tournament
// premiums.

#include <cstdint>

// The contract bonus kinds, one percentage byte each in the squad-place record.
enum : int {
    PRAEMIE_TOR = 0,        // per goal
    PRAEMIE_ERGEBNIS = 1,   // per won or drawn match
    PRAEMIE_EINSATZ = 2,    // per appearance
    PRAEMIE_MEISTER = 3,    // season end: champion of the top league
    PRAEMIE_PLATZ_5 = 4,    // season end: places 1-5
    PRAEMIE_PLATZ_10 = 5,   // season end: places 1-10
    PRAEMIE_KLASSE = 6,     // season end: a place above the relegation places
};

// The bonus of the kind for the player of manager m's squad place (0-23):
// percentage x salary / 100, five times that for the season kinds. With pay
// set, the manager's bonus cut (event byte 2) lowers it, the rest is booked
// forced and counted in his season's bonuses, and a season kind is used up.
// Returns the amount (after the cut when paid); 0 without a percentage.
uint32_t Pay_Praemie(int m, int platz, int art, int zahlen);

// The expected monthly bonus cost of the contract of manager m's squad place
// (0-23) for the expected final place (0-based, -1: from the table outlook),
// the per-match bonuses estimated from the player's position and, with
// staerke set, his strength against his club's.
int32_t Calc_Praemien_Monat(int m, int platz_erwartet, int platz, int staerke);

// Pays the national coach's premiums at the end of the World Cup.
void Book_Turnier_Platzierung();
