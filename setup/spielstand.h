#pragma once
// The save slots as the rest of the game sees them.

#include <cstdint>

// The current save slot; 20 is the slot of the running game.
constexpr int32_t SPIELSTAND_LAUFEND = 20;
extern int32_t Spielstand_Slot;

// The path of a file or directory in the current slot's directory
// ("...\save\spiel<slot>\<name>"), written into buf (256 characters) and
// returned.
char* Get_Spielstand_Pfad(char* buf, const char* name);
