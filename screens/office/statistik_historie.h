#pragma once
// Three panels of the Statistik menu that look back: the title winners of
// every competition season by season (sub-page "Sieger"), the series and
// records of the manager's club (sub-page "Rekorde") and the manager's
// transfer history (sub-page "Transfers").

#include <cstdint>
#include <string>

#include "gfx/bild.h"
#include "gfx/regler.h"

// ---- Winners ----

constexpr int SIEGER_ZEILEN = 9;  // rows per page
constexpr int SIEGER_REITER = 9;
constexpr int SIEGER_REITER_BR = 374, SIEGER_REITER_HO = 54;
// The tab strips in "statis.all": plain at (0, 60), lit at (0, 172).
constexpr int SIEGER_REITER_Y_AUS = 60, SIEGER_REITER_Y_AN = 172;
// Tab i spans x from SIEGER_REITER_X[i] to SIEGER_REITER_X[i + 1].
constexpr int SIEGER_REITER_X[SIEGER_REITER + 1] = {0, 58, 96, 134, 176, 218, 256, 294, 336, 374};

// `Sieger_Auswahl`: the title-history row shown, its season rows, the first
// visible row.
struct Sieger_Auswahl_Satz {
    int16_t wettbewerb = 0;
    int16_t anzahl = 0;
    uint8_t erster = 0;
};
extern Sieger_Auswahl_Satz Sieger_Auswahl;
extern Regler Sieger_Regler;
extern int32_t Sieger_Reiter_An[SIEGER_REITER];
extern int32_t Sieger_Reiter_Feld[SIEGER_REITER][4];

// Competition := it; Count_Sieger.
void Set_Sieger_Wettbewerb(int wettbewerb);
// The season rows: 1 + the last season (not beyond the current one) with a
// winner, 0 without any; the scroll range count - 9; returns min(count, 9).
int Count_Sieger();
// First row 0, the headline, the competition, the scroll callback.
void Init_Sieger_Seite(int wettbewerb);
void Handle_Sieger_Regler();
void Free_Sieger_Regler();
// The nine tabs over the background's (hx, hy) into the picture at (x, y).
void Draw_Sieger_Reiter(Bild* bild, int x, int y, int hx, int hy);
// The first selected tab (0 when none).
int Get_Sieger_Reiter();
// The tab clicked (left button alone down on it), else -1.
int Handle_Sieger_Reiter();
void Get_Tabelle_Sieger(Bild* arbeit, Bild* hintergrund, int);
void Draw_Sieger_Zeilen(Bild* bild, int y0);
// The scroll bar's callback.
void Redraw_Tabelle_Sieger();
// The year a winners row stands for.
int Get_Sieger_Jahr(int saison, int wettbewerb);
// The winner of a season in the shown competition (-1 none) and the row's
// text: his full name, text 757 for a season gone by without one, else empty.
int Get_Sieger_Zeile(int saison, std::string& text);

// ---- Series and records ----

void Get_Tabelle_SerienRekorde(Bild* arbeit, Bild* hintergrund);
// The text of row n, column c for the current manager's club; "" for none.
std::string Get_Rekord_Zelle(int zeile, int spalte);

// ---- Transfers ----

constexpr int TRANSFER_ZEILEN = 4;  // rows per page
constexpr int TRANSFER_LISTE = 30;
// `Transfer_Listen`: the entries sold (0) and bought (1), newest first.
struct Transfer_Listen_Satz {
    uint16_t eintrag[2][TRANSFER_LISTE] = {};
    int16_t anzahl[2] = {};
    int16_t mehr = 0;  // the larger count
    uint8_t erster = 0;
};
extern Transfer_Listen_Satz Transfer_Listen;
extern Regler Transfer_Regler;

// Builds the lists; the scroll range larger count - 4; returns min(larger, 4).
int Calc_Transfer_Listen();
void Init_Transfer_Seite();
void Handle_Transfer_Regler();
void Free_Transfer_Regler();
void Get_Tabelle_Transfer(Bild* arbeit, Bild* hintergrund, int);
void Draw_Transfer_Zeilen(Bild* bild, int y0);
void Redraw_Tabelle_Transfer();

// One pass of the winners' controls: the scroll bar and the tabs.
void Handle_Sieger_Seite(Bild* arbeit, Bild* hintergrund);

// Tests: everything back to its load state.
void Statistik_Historie_Reset();
