#pragma once
// The option grid: 20 rows of 9 bytes (saved with the game). Many of its
// bytes switch a feature off while non-zero; column 8 of a row is a wait in
// ticks.
//
// Least form: the grid alone; the options menu adds what reads and sets it.

#include <cstdint>

constexpr int OPTIONEN_ZEILEN = 20;
constexpr int OPTIONEN_SPALTEN = 9;
extern uint8_t Optionen_Matrix[OPTIONEN_ZEILEN][OPTIONEN_SPALTEN];
