#pragma once
// The two random sources of the game.
//  - Get_Zufall draws from the library generator: seeded once at start-up from
//    the local time, used wherever a draw need not repeat.
//  - Get_Zufall_Spiel is the game's own generator. Its whole state is one
//    number in 0..3,999,999 that other code saves and restores (a recorded
//    scene stores it so that its replay repeats the same draws).

#include <cstdint>

// State of the game generator, always in 0..3,999,999.
extern int32_t Zufall_Spiel_Zustand;

// Seeds the library generator (start-up: seconds times minutes of the local time).
void Init_Zufall(uint32_t saat);
// The library generator's whole state, for the saved game: a game loaded
// draws on exactly as the saved one would have.
uint32_t Get_Zufall_Zustand();
// The library generator's next value, 0..32767.
int Zufall_Roh();

// Integer in [a, b]; a when the range is empty (b < a), without drawing.
int Get_Zufall(int a, int b);
// Integer in [a, b] from the game generator.
int Get_Zufall_Spiel(int a, int b);
// Advances the game generator Get_Zufall(100, 300) times.
void Mix_Zufall();
int Get_Hundert();

// Both generators back to their start state (library seed 1, game state 0).
void Reset_Zufall();
