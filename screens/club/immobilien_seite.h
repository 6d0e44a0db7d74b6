#pragma once
// The Finanzen menu's page "Immobilien": the six categories of property on offer and held.
//
// Least form until the page is built: its empty panel.

#include "gfx/bild.h"

void Show_Finanzen_Immobilien(Bild* arbeit, Bild* hintergrund);
