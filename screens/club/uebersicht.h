#pragma once
// Page 7 of the Finanzen menu, "Finanz@über@sicht": what the active manager
// owns and owes, with one of the sections property, shares and fixed deposits
// opened to list its holdings. The asset summary it shows is
// business/vermoegen's.

#include <cstdint>
#include <string>

#include "gfx/bild.h"

enum : int { UEBERSICHT_IMMOBILIEN = 0, UEBERSICHT_AKTIEN = 1, UEBERSICHT_FESTGELD = 2, UEBERSICHT_TEILE = 3 };
constexpr int VERMOEGEN_ZEILEN = 7;

// The seven money lines: balance, savings, property, shares, debts, net
// worth, credit line; property and shares with their figure in brackets.
void Format_Vermoegen_Zeile(std::string* zeilen);
// The row counts of the three sections; only the open one has rows.
void Calc_Uebersicht_Zeilen(int offen, int* zeilen);
// The text of one holding (short form for the rows, long for the info band).
std::string Format_Aktien_Zeile(int teil, int nummer, int lang);

// Page builder and panel (440 x 360 at (100, 60), block centred on y 180).
void Show_Finanzen_Uebersicht(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Finanzuebersicht(Bild* arbeit, Bild* hintergrund, int offen);
// The section band under the mouse: the section on a left click, else -1.
int Hit_Finanz_Uebersicht_Zeile(Bild* arbeit);
// The holding under the mouse in the open section (column -1 for deposits);
// both -1 for none.
void Hit_Finanz_Uebersicht_Feld(int* zeile, int* spalte);
void Draw_Finanz_Infozeile(const char* text);
// One pass of the page's events.
void Handle_Finanzen_Uebersicht(Bild* arbeit, Bild* hintergrund);
// The section shown and the field last described back to the page's start.
void Uebersicht_Seite_Start();
// Frees the info band's plate.
void Free_Uebersicht_Bilder();

// Screen y of the three section bands and the info band, set by the panel.
extern int32_t Uebersicht_Band_Y[UEBERSICHT_TEILE + 1];
extern int32_t Uebersicht_Offen;
extern int32_t Uebersicht_Feld;
