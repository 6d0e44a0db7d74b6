#pragma once
// The 100-Hz clock of the 3-D scene playback and the ticker line's redraw
// mark. The clock is a callback of the sound kit's timer service that only
// counts; the play loop reads the count once a frame. It runs from the 3-D
// set's build to its release.

#include <cstdint>

extern int32_t Timer_3D_Ticks;      // ticks since Start_Timer_3D
extern int32_t Timer_3D_Laeuft;     // 1 between Start_Timer_3D and Stop_Timer_3D
extern int32_t Ticker_Rahmen_Neu;   // 1: the ticker's surroundings are drawn once more

// Registers the clock with the timer service at 100 calls a second and starts
// it (without a started sound kit the count stands still).
void Start_Timer_3D();
void Stop_Timer_3D();
// One tick of the 100-Hz clock (only counts while it runs).
void Timer_Tick_3D();
// While a scene or the preview plays, each tick wakes a poll point that would
// otherwise wait for the player: the next frame is due. Outside them the clock
// runs on through the match day without waking the waiting screens. A new
// clock (Start_Timer_3D) does not wake.
void Timer_3D_Wecken(bool an);
// Whether the running clock's ticks wake a waiting poll point.
bool Timer_3D_Weckt();
