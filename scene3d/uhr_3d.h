#pragma once
// The 100-Hz clock of the 3-D scene playback and the ticker line's redraw mark.
// Least form: the clock counts only what Timer_Tick_3D is given; the play
// loop hangs it on the sound kit's timer service.

#include <cstdint>

extern int32_t Timer_3D_Ticks;      // ticks since Start_Timer_3D
extern int32_t Timer_3D_Laeuft;     // 1 between Start_Timer_3D and Stop_Timer_3D
extern int32_t Ticker_Rahmen_Neu;   // 1: the ticker's surroundings are drawn once more

void Start_Timer_3D();
void Stop_Timer_3D();
// One tick of the 100-Hz clock (only counts while it runs).
void Timer_Tick_3D();
