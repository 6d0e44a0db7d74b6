#pragma once
// The save slots: the directory of the running game's slot.

#include <cstdint>

// The slot whose directory Get_Spielstand_Pfad names; 20 is the slot of the
// running game.
extern int32_t Spielstand_Slot;
constexpr int32_t SPIELSTAND_SLOT_LAUFEND = 20;

// Writes "<save directory>\spiel<slot>\<name>" into puffer (at least
// PFAD_LAENGE bytes, cut there) and returns puffer.
char* Get_Spielstand_Pfad(char* puffer, const char* name);
