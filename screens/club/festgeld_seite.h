#pragma once
// The Finanzen menu's page "Festgeld": the bank's offers and the deposits held.
//
// Least form until the page is built: its empty panel.

#include "gfx/bild.h"

void Show_Finanzen_Festgeld(Bild* arbeit, Bild* hintergrund);
