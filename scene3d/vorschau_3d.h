#pragma once
// The running preview of the 3-D options tab: a corner kick in a default
// stadium, rendered one frame a pass of the tab's loop with its frame rate
// written in the corner. RO_Init builds it (once: a second call while it
// runs does nothing), RO_DeInit releases it.
//
// Opening the preview never changes the game's random sequence: the game
// generator is saved before the build and before every frame and put back
// after, and the corner is chosen by a generator of the preview's own.

#include <cstdint>

#include "match/stadion_aussehen_satz.h"

// 1 while the preview exists.
extern int32_t Vorschau_3D_Laeuft;
// The builds of the preview since the program started (tests).
extern int32_t Vorschau_3D_Aufbauten;
// The frame rate of the last preview frame (frames a second).
extern double Vorschau_3D_Bilder_Sekunde;

void RO_Init();
void RO_DeInit();
// One preview frame: the track advanced by the scene clock, rendered, the
// frame rate written in and the view copied to the screen.
void Show_Bilder_Sekunde();
// The look record of the preview's stadium, checked and turned into the
// stadium's textures; the result of Set_Stadion_Texturen (0 fine).
int Make_Default_Stadion();
// The default look record itself.
Stadion_Aussehen_Satz Default_Stadion_Aussehen();

// The rendered view copied to the screen at (x, y) as the resolution state
// asks: full size as it is, half width and half size with pixels doubled.
void Szene_3D_Auf_Schirm(int x, int y);

// Tests: the preview released and its generator back to its start.
void Vorschau_3D_Reset();
