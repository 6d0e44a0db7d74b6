#pragma once
// The block transfers of saving and loading a game.
//
// Least form: the error flag and the clamp of the current-manager bytes, for
// the read-error notice; the save-game code completes it.

#include <cstdint>

// Set after a failed read or write: no further block is transferred.
extern uint8_t Transfer_Fehler;
// Limits the current-manager bytes to 0..3.
void Check_Manager_Index();
