#pragma once
// `Optionen_3D`: how the rendered goal scenes look, 13 flags (0 or 1) in four
// groups with exactly one flag set in each (resolution 0-2, detail 3-5,
// shadows 6-7, window size 8-12), then two reserved values carried along.
//
// Least form: the flags with their start values, for the settings file that
// carries them; the 3-D options tab adds what shows and sets them.

#include <cstdint>

constexpr int OPTIONEN_3D_FLAGGEN = 13;
constexpr int OPTIONEN_3D_WERTE = 15;  // the flags and the two reserved values
extern int32_t Optionen_3D[OPTIONEN_3D_WERTE];

// 1 when every flag is 0 or 1 and each group has exactly one set.
int Optionen_3D_Gueltig(const int32_t* werte);
// Tests: the start values.
void Optionen_3D_Reset();
