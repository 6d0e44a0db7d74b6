#pragma once
// The office hot spots of each manager slot: 54 records of 16 bytes, carried
// through saved games and swapped with the national coach's record.
//
// Least form: the table alone; the office screens add what reads it.

#include <cstdint>

constexpr int HOTSPOT_SLOTS = 5;  // managers 0-3 and the national coach's parking slot
constexpr int HOTSPOT_BLOCK = 864;
extern uint8_t Hotspot_Tabelle[HOTSPOT_SLOTS][HOTSPOT_BLOCK];
