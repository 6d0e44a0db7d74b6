#pragma once
// The Erfolge page of the Statistik menu: the current manager's seasons as a
// bar chart (league level, German cup, European cup) and, for the season under
// the pointer, three lines of text. The records are the three bytes per season
// of the manager record (`Saisonbilanz`).

#include <cstdint>
#include <string>

#include "gfx/bild.h"

constexpr int ERFOLGE_SAISONS_MAX = 48;
constexpr int ERFOLGE_FARBE_TEXT = 0x69;
constexpr int ERFOLGE_FARBE_MEISTER = 0xFFE0;
// The y of the three text rows on the screen, and of the three bar bases.
constexpr int ERFOLGE_ZEILE_Y[3] = {180, 268, 356};
constexpr int ERFOLGE_LIGA_Y = 106, ERFOLGE_POKAL_Y = 194, ERFOLGE_EUROPA_Y = 282;

// The last season the page shows (the chart runs from 0 up to and including it).
extern int Erfolge_Saisons;

// Sets the shown seasons to min(season number, 48); 1.
int Get_Erfolge_Saisons();
// The league value of season s of the current manager: the record's byte 0,
// but for the running season, while the 1. Kernliga has played no match day,
// the middle of his league.
int Get_Erfolge_Ligawert(int saison);
// The league line of season s ("%" gap, place, ".", league name); returns its
// colour.
int Get_Saisonbilanz_Text(int saison, std::string& text);
// The three lines of season s through Draw_Erfolge_Zeile.
void Draw_Erfolge_Eintrag(int saison);

// One piece of the chart: a bar of n units of bar colour `farbe` growing up from y.
struct Erfolge_Balken {
    int x, y, n, farbe;
};
// The bars of season s (at most 6: four league tiers, cup, Europe); their number.
int Get_Erfolge_Balken(int saison, Erfolge_Balken* balken);
// The bars of all shown seasons on the picture, in the smallest bar size
// (8 pixels wide, one season every 9); the bar pieces are loaded for the
// drawing and freed after it.
void Draw_Erfolge_Grafik(Bild* bild);

// The rows' background: the page saves the three 440 x 14 strips of the
// screen at (100, row y) once it shows the chart; Draw_Erfolge_Zeile draws over
// them. Free_Erfolge_Zeilen drops them.
void Save_Erfolge_Zeilen();
void Free_Erfolge_Zeilen();
// The marked-up text on row 0..2's strip, copied to the screen.
void Draw_Erfolge_Zeile(const char* text, int zeile);

// The page itself (page 6 of the Statistik menu): the chart panel at (100, 60)
// of the screen, 440 x 340 (the chart's coordinates are the panel's): a band
// with the title over each chart, the chart's cell with its axes, and under
// each chart its info line.
constexpr int ERFOLGE_PANEL_X = 100, ERFOLGE_PANEL_Y = 60, ERFOLGE_PANEL_BR = 440, ERFOLGE_PANEL_HO = 340;
// The season whose lines the rows show (-1 none).
extern int Erfolge_Gezeigt;
// Shows the page over the background (work picture and screen) and the lines
// of the last shown season.
void Show_Erfolge_Seite(Bild* arbeit, Bild* hintergrund);
// One pass of the page: when the pointer has moved onto another season's
// column of a chart, the rows show that season; off the charts they are
// emptied.
void Handle_Erfolge_Seite();
// The chart column under the pointer: (x - 108) / 9 in the league chart, + 100
// in the cup chart, + 200 in the European chart; -1 off the charts.
int Find_Erfolge_Spalte();
// Frees the three info lines' backgrounds.
void Free_Statistik_Bilder();
// The shown season whose column lies under the screen point, -1 none.
int Get_Erfolge_Saison_Bei(int x, int y);
// Drops what the page holds.
void Free_Erfolge_Seite();
