#pragma once
// The managers' form ratings: six running judgements of how a club is doing
// (kind 0 its matches, 1-3 what its three staff members earn, 4 and 5 its
// marketing and the mood of its public). Each keeps its ten latest values in
// `Bewertung_Verlauf` (value 0 newest .. 9 oldest; 0-200, 100 neutral) and is
// condensed into one weighted rating in Manager::Bewertung, newer values
// weighing more: the sum over i of ((100 - 10 i) x value i) / 100, each term
// truncated, so 0-1,100 and 550 for a neutral history.
//
// `Spielumfang`, the game level of the rules, is our `Schwierigkeit`
// (world/manager.h).

#include <cstdint>

constexpr int BEWERTUNG_ARTEN = 6;
constexpr int BEWERTUNG_WERTE = 10;
constexpr int BEWERTUNG_NEUTRAL = 550;  // the rating of ten values of 100
extern uint8_t Bewertung_Verlauf[4][BEWERTUNG_ARTEN][BEWERTUNG_WERTE];

// Pushes the value (0-255) into manager m's history of the kind and
// recomputes that kind's rating. At game level 1 every push stores 100.
void Add_Bewertung_Verlauf(int m, int wert, int art);
// The club's tactic kind (bits 9-11 of its tactic word) moved by delta and
// kept within 0..7; the other bits stay.
void Change_Vereins_Taktikwert(int verein, int delta);

void Bewertung_Reset();
