#pragma once
// The World Cup page of the Statistik menu (sub-page "WM"): the last 18 final
// tournaments with the flags of their four best nations, the ranking of all
// 62 nations by their places in them, a world-map section and, for the
// nation pointed at (a flag or its country on the map), its name, area,
// population and flag.

#include <cstdint>
#include <vector>

#include "gfx/bild.h"
#include "gfx/regler.h"

constexpr int WM_SPALTEN = 18;  // tournaments shown
constexpr int WM_FAHNEN_MAX = 65;
constexpr int WM_REGLER_MAX = 56;  // the ranking's last two rows are never reached
constexpr int WM_KARTE_X = 6, WM_KARTE_Y = 134;

// `WM_Rangliste`: countries in ranking order with their packed place counts
// (first places x 2^24 + second x 2^16 + third x 2^8 + fourth).
struct WM_Rangliste_Satz {
    uint16_t reihenfolge[62] = {};
    uint32_t schluessel[62] = {};
    uint8_t erster = 0;
};
extern WM_Rangliste_Satz WM_Rangliste;
// `WM_Fahnen`: the flags' hot spots in panel coordinates.
struct WM_Fahnen_Satz {
    int16_t x[WM_FAHNEN_MAX] = {}, y[WM_FAHNEN_MAX] = {};
    uint8_t land[WM_FAHNEN_MAX] = {};
    int16_t anzahl = 0;
};
extern WM_Fahnen_Satz WM_Fahnen;
extern Regler WM_Regler;

// First row 0, the scroll range, the headline, order 0..61, no hot spots.
void Init_WM_Liste();
void Get_Tabelle_WM(Bild* arbeit, Bild* hintergrund);
// The page with the ranking from its first row and, for a team 357..418, its
// country's facts; shown on the screen.
void Get_Tabelle_WM_Land(Bild* bild, int nationalteam);
// The place counts of the shown tournaments and the ranking sorted by them.
void Calc_WM_Rangliste();
// Four ranking rows from start; returns start + 4.
int Draw_WM_Rangliste(Bild* bild, int start);
void Add_WM_Fahne(int x, int y, int land);
// The national team of the flag under the mouse, -1 none.
int Find_WM_Fahne();
// 1 when the scroll bar moved.
int Handle_WM_Regler();
void Free_WM_Regler();
// The scroll callback.
void Redraw_WM_Land();
// One pass of the page: flags, scroll bar and map.
void Handle_WM_Seite(Bild* arbeit);
// The flag pointed at last is forgotten.
void Forget_WM_Fahne();

// The national teams whose panel was asked for since the last reset.
const std::vector<int>& Statistik_WM_Aufrufe();
void Statistik_WM_Reset();
