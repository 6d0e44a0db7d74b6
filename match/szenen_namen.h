#pragma once
// The labels of the 3-D scene: per scene player his name and shirt number
// (-1 none), the shirts of shooter, assist and keeper, and the recording's two
// clubs. The recording (match/szene_aufnahme) fills them from its header; the
// scene and its commentary only read them.

#include <cstdint>

struct Szenen_Name {
    char name[32];
    int16_t nummer;
};
extern Szenen_Name Szenen_Namen[22];
extern int16_t Szenen_Namen_Nummern[3];
// The recording's home and away club (-1 none): the commentary names them.
extern int16_t Szenen_Vereine[2];

// Empty labels, no clubs.
void Szenen_Namen_Reset();
