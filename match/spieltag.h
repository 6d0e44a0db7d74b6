#pragma once
// State of today's matches that the world model reads and writes, and the
// squad helpers of a match day: a club's country, its players ready to play
// and the drift of the training grades.

#include <cstdint>

// 1 while today's matches run by indoor rules.
extern uint8_t Hallen_Spiel;

// The model positions (x 0-350, y 0-177) of the eleven starters that the
// automatic line-up leaves for the scene set-up: slots 2k and 2k + 1 are the
// two sides of conference slot k.
constexpr int KOORDINATEN_SLOTS = 12;
extern int32_t Aufstellung_Koordinaten[KOORDINATEN_SLOTS][11][2];

// The country code of a club number handed on as 16 bits (Get_Liga_Stufe).
int Liga_Stufe_16(uint16_t verein);

// The number of the club's filled squad places whose player is neither
// injured nor banned. Flag bit 1: those count too; flag bit 0: the players
// the club has lent out are added.
int Count_Spieler_Einsatzbereit(int verein, int flags);

// The ten mood meters of the press (100 neutral) of each manager slot.
extern uint8_t Stimmungswerte[5][10];

// The drift of the training grades of manager m's 24 squad places before the
// turns of a match day (match/stimmung.cpp).
void Change_Kader_Stimmung(int m);

// Everything above back to its start state.
void Spieltag_Reset();
