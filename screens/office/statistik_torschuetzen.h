#pragma once
// The scorers page of the Statistik menu: the scorer list of the manager's
// league (goals, assists or both; the whole league or the human managers'
// clubs), four players at a time with photo, crest, points and the stored
// goal scene chosen for each. "mehr" steps to a player's next stored goal,
// "anschauen" replays the chosen one.

#include <cstdint>

#include "gfx/bild.h"
#include "gfx/regler.h"
#include "ui/textbutton.h"

constexpr int TORSCHUETZEN_SICHTBAR = 4;
constexpr int TORSCHUETZEN_ZEILE_HO = 64;
constexpr int TORSCHUETZEN_PANEL_HO = 350;
constexpr int TORSCHUETZEN_KOPF_HO = 64;  // the head picture "pictors.all"
constexpr int TORSCHUETZEN_ZEILEN_Y = 60;
constexpr int TORSCHUETZEN_KNOEPFE = 8;    // 0-3 "mehr", 4-7 "anschauen"

// The page's option buttons: two radio groups, 0-2 goals / assists / both,
// 3-4 the whole league / the managers' clubs.
extern TextButton Torschuetzen_Optionen[5];
// The row buttons, in screen coordinates once the panel is shown.
extern TextButton Torschuetzen_Knoepfe[TORSCHUETZEN_KNOEPFE];
extern Regler Torschuetzen_Regler;
extern int Torschuetzen_Anzahl;  // entries shown (at most 4)
extern int Torschuetzen_Erster;  // first visible entry

// First entry 0, the list built from the option buttons (its scroll range
// with it), the panel's redraw as the scroll bar's callback.
void Init_Torschuetzen_Seite(TextButton* optionen);
// Shown count := min(list count, 4); returns it.
int Set_Torschuetzen_Anzahl();
// Draws and handles the scroll bar; 1 when its value moved.
int Handle_Torschuetzen_Regler(TextButton* optionen);
void Free_Torschuetzen_Regler();
// Composes the panel and shows it at (100, 60).
void Get_Tabelle_Torschuetzen(Bild* arbeit, Bild* hintergrund, int);
// The scroll bar's callback: the rows from the new first entry.
void Redraw_Tabelle_Torschuetzen();
// The visible entries: pictures onto the panel, texts into the mask, the row
// buttons placed (panel coordinates).
void Draw_Torschuetzen_Zeilen(Bild* panel, Bild* maske, int y0);

// A click on option button b: radio rules; 1 when the list is to be built anew.
int Handle_Torschuetzen_Option(int b);
// One pass of the page's own controls. A replay makes the office's work
// picture anew: `arbeit` follows it when it was that picture.
void Handle_Torschuetzen_Seite(Bild*& arbeit, Bild* hintergrund);

// Tests: everything back to its load state.
void Statistik_Torschuetzen_Reset();
