#pragma once
// A player's traits as small pictures: the tendency icons of the columns "L,R"
// and "D,O", the "TD" icon, the 32 x 12 status picture, the character-trait
// icons, the bars of the statistics charts, and the strength number coloured on
// a ramp from red (the squad's weakest) to green (its strongest).

#include <cstdint>

#include "gfx/bild.h"

struct Kaderplatz;

constexpr int ICON_ZELLE = 12;
constexpr int STATUS_BR = 32, STATUS_HO = 12, STATUS_ZEILEN = 8;
constexpr int CHARAKTER_BR = 135, CHARAKTER_HO = 104;
constexpr int CHARAKTER_GROSS_Y = 56;  // the large form starts this much lower in the sheet
constexpr int BALKEN_KLASSEN = 4, BALKEN_FARBEN = 6;
constexpr int FARBSKALA_STUFEN = 62;

// The rectangles of the sheets: "charakt.all", the bar pieces of "rechner.all".
struct Icon_Rechteck {
    int x, y, w, h;
};
// Per size class: piece width and height, the x of the base, middle and top
// column, the y of colour 0 (colour c lies c x height lower).
struct Balken_Klasse {
    int w, h, basis_x, mitte_x, kopf_x, y;
};
extern const Balken_Klasse Balken_Klassen[BALKEN_KLASSEN];

// The status pictures (null while not loaded) and the squad's strength range.
extern int32_t Staerke_Min, Staerke_Max;

// One more user of the tendency, "TD" and status pictures (the symbol
// pictures of the warning lamps); Free_Spieler_Icons is one user less.
void Load_Spieler_Icons();
void Free_Spieler_Icons();

void Draw_Spieler_LR(Bild* bild, int spieler, int x, int y);
void Draw_Spieler_DO(Bild* bild, int spieler, int x, int y);
void Draw_Spieler_TD(Bild* bild, const Kaderplatz* platz, int x, int y);
void Draw_Spieler_Status(Bild* bild, uint16_t kader_eintrag, int x, int y, int8_t flag);
// The cell 0..6 of a tendency value 0..7.
int Tendenz_Zelle(uint32_t wert);

void Load_Charakter_Symbole();  // start-up step "Tr_Art_Rein"
void Free_Charakter_Symbole();
void Draw_Charakter(Bild* bild, int x, int y, int form, int dx, int dy, int erstes, int anzahl, int spieler,
                    int rand);
void Draw_Charakter_Reihe(Bild* bild, int x, int y, int spieler, int dx, int erstes, int anzahl);

// The 18 pieces of a bar size class (only one class is held at a time).
void Load_Balken(int klasse);
void Free_Balken();
// The bars kept for the next Load_Balken of their class are freed.
void Balken_Vergessen();
// A bar of n units of colour c growing upward from y.
void Draw_Balken(Bild* bild, int x, int y, int n, int c);

// The number of squad places of the club; sets the strength range.
int Get_Staerke_MinMax(int verein);
void Draw_Staerke_Farbig(Bild* bild, int x, int y, int spieler);
// The ramp colour of the value between least and greatest (RGB565; white on
// screens below 15 bits). Reverse: strong is green.
uint16_t Get_Farbe_Wertskala(int32_t wert, int32_t min, int32_t max, int umkehren);
// The ramp colour of step 0..61: 0 green, 30 and 31 yellow, 61 red.
uint16_t Farbskala_Farbe(int stufe);

// Tests: the held pictures forgotten (not freed), the range back to its start.
void Spieler_Icons_Reset();
