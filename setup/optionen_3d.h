#pragma once
// `Optionen_3D`: how the rendered goal scenes look, 13 flags (0 or 1) in four
// groups with exactly one flag set in each (resolution 0-2, detail 3-5,
// shadows 6-7, window size 8-12), then two reserved values carried along.
//
// The settings file and the save carry them; the 3-D options tab
// (setup/optionen_3d_seite.h) shows and sets them.

#include <cstdint>

constexpr int OPTIONEN_3D_FLAGGEN = 13;
constexpr int OPTIONEN_3D_WERTE = 15;  // the flags and the two reserved values
extern int32_t Optionen_3D[OPTIONEN_3D_WERTE];

// 1 when every flag is 0 or 1 and each group has exactly one set; the window
// group may also hold the full screen beside one of the sizes 1-4 (the
// low-memory defaults leave it), and the full screen then wins.
int Optionen_3D_Gueltig(const int32_t* werte);
// The first flag of each group (resolution, detail, shadows, window) and
// the one past the last.
constexpr int OPTIONEN_3D_GRUPPEN[5] = {0, 3, 6, 8, 13};
// The group of flag k (0-3).
int Optionen_3D_Gruppe(int k);
// Flags 0-11 to the low-memory defaults: full resolution, no background with
// low-resolution textures, no shadows, window size 1. Flag 12 keeps its value.
void Set_3D_Optionen_Low_Mem();
// Tests: the start values.
void Optionen_3D_Reset();
