#pragma once
// The turn clock of the menu screens, as the toolkit draws it: its drawing,
// loading, freeing and restart.

struct Bild;

// Lays the clock face with its marked cells onto the picture at (564, 404);
// nothing while the clock is off. A missing face is loaded first; nothing when
// that fails.
void Draw_Uhr(Bild* ziel);
// Loads whichever clock picture is missing from "zeit.all" (graphics
// directory) in the screen's depth: the 72 x 72 face and the 480 x 24 dot
// strip, each transparent in its top-left colour.
void Load_Uhr();
// Frees both clock pictures.
void Free_Uhr();
// The turn clock from the start: pictures reloaded, every cell empty, clock
// off, time not up, hand and dot at cell 59, no hand drawn.
void Reset_Uhr();
