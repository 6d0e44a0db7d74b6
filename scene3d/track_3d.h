#pragma once
// Track playback: the play loop and the options preview advance the current
// frame of the scene's track by the ticks of the 100-Hz scene clock and move
// the 23 actors to it.

#include <cstdint>

// Advances the current frame by the ticks up to `now`; true on the step that
// reaches the last frame. `halten` forces a single step and resynchronises.
bool Update_Szene_3D(int32_t now, bool halten, int32_t schritt);
void Set_Track_Frame();
int Get_Track_Frame();
// Moves the actors to frame n; the current frame stays.
void Set_Track_Frame_Nr(int n);
void Restart_Szene_3D();
void Free_Szene_3D();
// The start value of the play loop's after-end counter.
int Get_Szenen_Nachlauf();
