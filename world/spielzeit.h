#pragma once
// The play-time clock and the end picture: how long the program has run,
// shown in hours and minutes when it ends.

#include <cstdint>

// Whole seconds of the processor clock when the program started.
extern uint32_t Spielzeit_Start;

// Stores the start time and seeds the library random generator with seconds
// times minutes of the local time.
void Init_Spielzeit();
// Draws the end picture with the time played, shows it and returns after a
// click. Needs an open screen and mouse.
void Show_Spielzeit();

// The pieces of the digit strip "end_zahl.all" that make up a play time of
// `sekunden`, in order: 0..9 a digit, SPIELZEIT_STUNDE.. the words. Returns
// their number (at most 6) and the width they take.
enum : int { SPIELZEIT_STUNDE = 10, SPIELZEIT_STUNDEN, SPIELZEIT_MINUTE, SPIELZEIT_MINUTEN };
int Spielzeit_Stuecke(uint32_t sekunden, int* stuecke, int* breite);
