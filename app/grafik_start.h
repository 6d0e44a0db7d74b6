#pragma once
// The graphics side of the start-up: screen mode, fonts, pointers and the
// colour table's contents (the title picture is gfx/auslagern.h's).

// Starts the graphics driver and opens the screen mode: the mode a switch
// forces (testel, then C1, then C2) or the program ends; otherwise 16-bit,
// then 15-bit colour. The mode goes into Start_Flags.
void Grafik_Starten();

// Reopens the screen in another VESA mode; 1 on success, 0 when the mode
// cannot be opened.
int Change_Screen_Mode(int modus);

// The four fonts from directory 0 in the screen's depth; a font that cannot be
// loaded is reported and left null. No text scratch pictures: the program ends.
void Load_Fonts();
void Free_Fonts();
// The three pointers from directory 1 (the busy pointer of LOWMEM is
// "low.ptr"); a missing file is reported and leaves its pointer null.
void Load_Pointer_Set();
void Free_Pointer_Set();

// Fills the interface entries of Farb_Tabelle, then the team colours.
void Load_Farben();
void Load_Trikotfarben();

