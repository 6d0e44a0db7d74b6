#pragma once
// The main menu of a manager's turn.
//
// Least form until the office screens are built: the office (the main
// background) is shown with the pointer, and the turn ends at once, as if the
// kick-off button had been pressed.

#include <cstdint>

// Manager m's turn; gegner and status are today's opponents and state bytes
// of all managers. 0 when the turn ended, non-zero when the manager quit the
// game.
int Menu_Haupt(int m, int16_t* gegner, uint8_t* status);
