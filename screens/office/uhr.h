#pragma once
// The turn clock of the menu screens, as the toolkit draws it.
//
// Least form until the office screens are built: the drawing of a loaded face.

struct Bild;

// Lays the clock face with its marked cells onto the picture at (564, 404);
// nothing while the clock is off or its pictures are not loaded.
void Draw_Uhr(Bild* ziel);
