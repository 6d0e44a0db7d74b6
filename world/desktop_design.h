#pragma once
// The office design blocks of the manager slots: filled from the world data,
// swapped with the national coach's slot and carried unchanged through saved
// games.

#include <cstdint>

// `Hotspot_Tabelle` (`Desktop_Design`): per manager slot (0-3 and the
// national coach's parking slot 4) 54 hot spots of 16 bytes of a 320 x 240
// office layout, filled from "W5.MEN".
constexpr int HOTSPOT_SLOTS = 5;
constexpr int HOTSPOT_SLOT_BYTES = 864;
extern uint8_t Hotspot_Tabelle[HOTSPOT_SLOTS][HOTSPOT_SLOT_BYTES];
