#pragma once
// The indoor series standings (`Hallenturnier`): the clubs with series points,
// best first, nine rows at a time with the MASTERS candidates marked, and a
// box with the current tournament and the points of its places. The Saison
// menu shows it on its indoor page; when the MASTERS field is fixed the match
// day shows it on a screen of its own (`Show_Hallen_Tabelle`).

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"

constexpr int HALLEN_SICHTBAR = 9;    // rows shown at a time
constexpr int HALLEN_ZEILE_HO = 26;   // from one row band to the next

// The clubs of the list, the first one shown, the first one drawn (-1 none),
// the list's scroll bar, and whether the list is active (between start and
// free).
extern int Hallen_Liste_Anzahl;
extern int Hallen_Liste_Erste;
extern int Hallen_Liste_Gezeichnet;
extern Regler Hallen_Regler;
extern uint8_t Hallen_Liste_Aktiv;
// The work picture the indoor panel was last shown on; null once the list is
// freed.
extern Bild* Hallen_Liste_Arbeit;

// Sorts the standings, shows them from the first row, sets the headline
// ("Hallenserie nach n Turnieren") and the scroll bar with the indoor panel's
// redraw as its callback. The menu passes 1.
void Show_Hallen_Start(int zeigen);
// The rows shown from the first shown row on (at most 9); fills the row
// colours: a MASTERS candidate in colour 43, any other club in 41.
int Get_Hallen_Anzeige();
// The box (current tournament, points of places 1-4) and the shown rows
// (place, club, points) into the panel whose first band lies at y0.
void Draw_Hallen_Text(Bild* bild, int y0);
// One pass of the list: with more than nine clubs the scroll bar is drawn and
// handled; not 0 when it moved the list.
int Handle_Hallen_Liste();
// Frees the scroll bar; the list is no longer active.
void Free_Hallen_Liste();

// Tests: the list's state back to its load state (the scroll bar freed).
void Hallen_Liste_Reset();
