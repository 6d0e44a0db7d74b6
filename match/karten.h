#pragma once
// The card counts of the 138 league clubs, counted by the match engine.
//
// Least form: the table alone; the match engine counts into it.

#include <cstdint>

constexpr int KARTEN_VEREINE = 138;
// `Vereins_Karten`: per league club byte 0 yellow, byte 1 yellow-red, byte 2
// red cards of the season; cleared at the season start.
extern uint32_t Vereins_Karten[KARTEN_VEREINE];

constexpr int Karten_Gelb(uint32_t w) { return int(w & 0xFF); }
constexpr int Karten_Gelb_Rot(uint32_t w) { return int((w >> 8) & 0xFF); }
constexpr int Karten_Rot(uint32_t w) { return int((w >> 16) & 0xFF); }

void Karten_Reset();

// An incident of the minute for side `seite` of the current pairing (a
// foul, a card, an injury) with the given player (0xFFF: drawn) and kind;
// bit 7 of the result reports a change to the teams. Least form: nothing
// happens yet.
int Calc_Spiel_Vorfall(int spieler, int art, int seite);
