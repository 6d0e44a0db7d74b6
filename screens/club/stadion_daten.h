#pragma once
// The "Daten" tab of the Stadion page: the stadium's business. A table of
// the attendance and receipt records of the three kinds of home match (league,
// national cup, European cups) with a detail line for the cell under the
// pointer, up to six curves of the last home matches and weeks, absolute or
// relative, and three sliders for the ticket price, the season-ticket price
// and the surcharge for top matches, with the switch that asks it.
//
// The tab is built by Get_Tabelle_Stadion_Daten; its clicks, hovers and
// slider drags are handled by Handle_Stadion_Ausbau while it is selected.

#include <cstdint>
#include <string>

#include "gfx/regler.h"
#include "ui/textbutton.h"

struct Bild;
struct Manager_Satz;

// ---- the curves ---------------------------------------------------------------------
// 0 attendance, 1 the stadium items' income, 2 ticket price, 3 ticket price x
// attendance of the last league home matches; 4 the stadium's appeal and
// 5 its upkeep of the last weeks.
constexpr int STADION_KURVEN = 6;
// The weekly history is the longest a curve draws from.
constexpr int KURVEN_PUNKTE = 52;
constexpr int KURVE_HOEHE = 70;  // the field's height for a curve, in pixels

// `Kurven_Daten`: per curve its point count and the points' scaled heights.
struct Kurven_Daten_Satz {
    int32_t Anzahl[STADION_KURVEN];
    int32_t Hoehe[STADION_KURVEN][KURVEN_PUNKTE];
};
extern Kurven_Daten_Satz Kurven_Daten;

// The tab's switches (screen coordinates): the six curve switches
// "Zuschauer", "Eintritt", "Wert", "Zusätz. Ein.", "Einnahmen", "Kosten",
// the pair "Absolut" / "Relativ", and "Aktivieren" (the surcharge switch).
constexpr int DATEN_ABSOLUT = 6, DATEN_RELATIV = 7, DATEN_AKTIVIEREN = 8;
constexpr int DATEN_KNOEPFE = 9;
extern TextButton Stadion_Daten_Knoepfe[DATEN_KNOEPFE];

// The sliders "Eintritt" (0-30), "Dauerkarten" (0-799) and "Topzuschlag" (0-14).
extern Regler Stadion_Regler[3];

// Builds and shows the tab's panel (440 x 360 at (100, 60)) with the cross-fade.
void Get_Tabelle_Stadion_Daten(Bild* ziel, Bild* hintergrund);

// Fills Kurven_Daten for the active manager, against the curves' reference
// range (absolut 1) or spread over the field (absolut 0).
void Calc_Stadion_Kurven(int absolut);
// The largest and the smallest of n values (0 for none).
int32_t Get_Max_Wert(const int32_t* werte, int n);
int32_t Get_Min_Wert(const int32_t* werte, int n);

// With `zeichnen` the record table into the panel and an empty text; without
// it nothing drawn and the detail line of the cell (column, row): opponent
// and day of a record, "" for a cell without one.
std::string Draw_Spieltag_Zeilen(Bild* bild, int zeichnen, int spalte, int zeile);
// The table cell under the pointer; both -1 when none.
void Hit_Rekord_Zelle(int* zeile, int* spalte);
// The detail line of a cell in its band at (100, 162) of the screen and of
// the work picture.
void Draw_Stadion_Zeile(int zeile, int spalte);

// The sliders' callbacks (they read Regler_Wert): the value is stored and its
// display redrawn; nothing for a value below 0 or the one reported last.
// The top-match surcharge in DM, 1-15: a manager who never set it has the
// lowest, as the slider then stands at its start.
int Get_Topzuschlag(const Manager_Satz& m);

void Callback_Eintritt();
void Callback_Dauerkarten();
void Callback_Topzuschlag();
// Gives the three sliders their callbacks.
void Set_Stadion_Callbacks();
// One pass of the tab: the switch clicked in the tab's button group (-1
// none), the table's hover and the sliders.
void Handle_Stadion_Daten(Bild* arbeit, int knopf);
// Frees the three sliders; the next build places them afresh.
void Free_Stadion_Regler();

// Tests: switches, sliders and curves back to their start.
void Stadion_Daten_Reset();
