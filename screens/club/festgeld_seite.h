#pragma once
// The Finanzen menu's page "Festgeld" (page 2): the bank's ten offers of the
// month and the deposits held, switched by the radio pair "Angebot" /
// "Depot". A click on an offer buys it into a free slot; a click on a held
// deposit sells it early, without its interest.

#include "gfx/bild.h"

// Buys offer `zeile` (0-9) for the active manager after his yes: a free slot,
// the amount paid (refused beyond balance plus credit line), then the issue
// surcharge of 5,000 DM. 1 when bought.
int Buy_Festgeld(int zeile);
// Sells the deposit of row `zeile` of the owned view after his yes: the
// amount is credited, the interest lost, the slot freed. 1 when sold.
int Sell_Festgeld(int zeile);

// The page builder, the two panels (440 x 340 at (100, 60), cross-faded) and
// one pass of the page's events.
void Show_Finanzen_Festgeld(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Festgeld(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Festgeld_Depot(Bild* arbeit, Bild* hintergrund);
void Handle_Finanzen_Festgeld(Bild* arbeit, Bild* hintergrund);
// The row under the mouse (it is lit); the row on a left click, else -1.
int Hit_Festgeld_Zeile(Bild* arbeit);
// "Angebot" and "Depot" into the work picture.
void Draw_Festgeld_Knoepfe(Bild* arbeit);
// 1 while the owned deposits are shown.
int Festgeld_Depot_Gezeigt();
// Frees the cached rows.
void Free_Festgeld_Bild();
// Tests: the view back to the offers, the cache freed.
void Festgeld_Seite_Reset();
