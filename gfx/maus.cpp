#include "gfx/maus.h"

Maus_Zustand_Record Maus_Zustand;

// No pointer is ever current yet, so there is nothing to hide or show.
void Hide_Pointer() {}
void Show_Pointer() {}
