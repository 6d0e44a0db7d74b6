#pragma once
// The "Daten" tab of the Stadion page: the stadium's attendance and receipt
// records, its curves and the price sliders.
//
// Least form: the tab's empty panel; its table, curves and sliders come later.

struct Bild;

// Builds and shows the tab's panel (440 x 360 at (100, 60)).
void Get_Tabelle_Stadion_Daten(Bild* ziel, Bild* hintergrund);
// Gives the three price sliders their callbacks.
void Set_Stadion_Callbacks();
// One pass of the tab's clicks, hovers and slider drags.
void Handle_Stadion_Daten(Bild* arbeit);
// Frees the three sliders.
void Free_Stadion_Regler();
