#pragma once
// Friendlies: the season's list of booked friendlies and the test whether a
// club is busy on a day. The booking calendar (screens/office/buchung) builds
// its map of free days on this.
//
// Least form: the list and the busy test; the arrangement of a friendly, its
// costs and its booking follow with the friendlies.

#include <cstdint>

constexpr int FREUNDSCHAFTSSPIELE_MAX = 30;
constexpr uint16_t KALENDER_FREUNDSCHAFTSSPIEL = 0x4001;  // ORed into a day's calendar word
constexpr uint16_t KALENDER_BUCHBAR = 0x8000;             // the booking calendar's mark in its copy

// The booked friendlies in ascending order of day, free slots (day 0) at the end.
extern uint16_t Freundschaftsspiel_Termine[FREUNDSCHAFTSSPIELE_MAX];
// Home and away club, slot for slot with the days.
extern uint16_t Freundschaftsspiel_Paare[FREUNDSCHAFTSSPIELE_MAX][2];

// 1 when the day is busy for clubs a and b: a calendar word w other than 0
// and the friendly code without the booking mark makes every club busy;
// otherwise a friendly booked that day with the national team, a or b.
int Is_Termin_Belegt(int a, int b, uint16_t w, int tag);

void Freundschaftsspiele_Reset();
