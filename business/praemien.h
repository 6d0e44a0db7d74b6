#pragma once
// Contract bonuses of the human managers' players, and the premiums the
// competitions pay out.
//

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

// The terms of a contract that its bonuses depend on: the salary, the
// months it runs and the seven bonus percentages. A squad place carries one;
// the market rates a bid's terms before any squad place holds them.
struct Praemien_Vertrag {
    int32_t Gehalt = 0;
    uint8_t Monate = 0;
    uint8_t Boni[7] = {};
};
// The contract terms of manager m's squad place (0-23).
Praemien_Vertrag Get_Kaderplatz_Vertrag(int m, int platz);

// The expected monthly bonus cost of a contract of manager m: the terms of
// his squad place (0-23), or those of vertrag when given, for player spieler
// (-1: the squad place's player) at the expected final place platz_erwartet
// (-1: from the table outlook). The per-match bonuses are estimated from the
// player's position and, with staerke set, his strength against his club's;
// a contract that ends within the season adds its season bonus per month.
int32_t Calc_Praemien_Monat(int m, int platz_erwartet, int platz, int spieler, int staerke,
                            const Praemien_Vertrag* vertrag = nullptr);

// The end of the national teams' final tournament: its final four go into
// the tournament history, and a human national coach receives his fee and
// the prize of his team's place (forced bookings).
void Book_Turnier_Platzierung();

struct Spielrunde;
// The events of the match record's list that belong to the club and are of
// kind a or kind b.
int Count_Spiel_Ereignisse(const Spielrunde* runde, int verein, int art_a, int art_b);
