#pragma once
// Page 6 of the Finanzen menu, "Spar@buch": money moves between the current
// account and the savings book, which shows its last twelve movements. The
// booking is business/sparbuch_buchung's; the interest on the savings is paid
// by the bank's daily step, not here.

#include <cstdint>

#include "gfx/bild.h"

// The text line of ring entry i.
void Format_Sparbuch_Zeile(char* ziel, int i, int32_t saldo);

// Page builder and the panel (440 x 320 at (100, 60), cross-faded every time).
void Show_Finanzen_Sparbuch(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Sparbuch(Bild* arbeit, Bild* hintergrund);
// Kind 0 the book (432 x 264), 1-4 the stamps (64 x 16) of "sparbuch.all".
Bild* Load_Sparbuch_Symbol(int art);
// One pass of the page's buttons; 1 when something was booked.
int Handle_Finanzen_Sparbuch(Bild* arbeit, Bild* hintergrund);
// The page's two buttons into the work picture.
void Draw_Sparbuch_Knoepfe(Bild* arbeit);
