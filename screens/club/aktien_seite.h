#pragma once
// The Finanzen menu's page "Aktien": the stock exchange of the twelve companies.
//
// Least form until the page is built: its empty panel.

#include "gfx/bild.h"

void Show_Finanzen_Aktien(Bild* arbeit, Bild* hintergrund);
