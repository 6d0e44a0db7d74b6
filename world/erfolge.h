#pragma once
// The manager's career: the texts of a season's three records (league, German
// cup, European cup) and the bars of the success chart, as the Erfolge page
// of the Statistik menu shows them.

#include <cstdint>
#include <string>

// The seasons the page shows: 0 up to and including min(season number, 48).
extern int Erfolge_Saisons;
// Sets Erfolge_Saisons; returns 1.
int Get_Erfolge_Saisons();
// The league value of season s of the current manager: byte 0 of the record;
// for the running season, before the 1. Kernliga's first match day, the
// middle of his league.
int Get_Liga_Wert(int saison);
// The league line of season s (appended); returns its colour.
int Get_Saisonbilanz_Text(int saison, std::string& text);
// The three lines of season s (league, cup, Europe) with year and row mark-up.
void Make_Erfolge_Eintrag(int saison, std::string zeilen[3]);

// One bar of the chart: pieces of the bar sprite at (x, y), colour index
// into the bar colour table.
struct Erfolge_Balken {
    int x, y, stuecke, farbe;
};
constexpr int ERFOLGE_BALKEN_MAX = 6;
// The bars of season s; returns their number.
int Get_Erfolge_Balken(int saison, Erfolge_Balken* balken);
// The bar colour table.
extern const uint8_t Erfolge_Farben[5];
