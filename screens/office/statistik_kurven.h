#pragma once
// Four panels of the Statistik menu that chart the running season of the
// manager's club: the league places it can still reach ("Möglichkeiten"),
// six curves over the season ("Kurven"), goals and cards per five-minute band
// ("Minuten") and a summary of the manager's money ("Finanzen").

#include <cstdint>

#include "gfx/bild.h"
#include "screens/club/stadion_daten.h"
#include "ui/textbutton.h"

// ---- Reachable places ----

constexpr int MOEGLICHKEITEN_OPTIONEN = 4;
constexpr int TREPPE_SPALTEN = 18;
// "Theoretisch", "Alle Spiele", "letzten 5", "letzten 10" (radio).
extern TextButton Moeglichkeiten_Optionen[MOEGLICHKEITEN_OPTIONEN];

// The staircase of a club: per column 0..17 (place 1 the rightmost) the kind
// of its place (0 out of reach, 1 possible, 0xFF safe; TREPPE_LEER beyond the
// league's places), the first place of each kind (0xFF none) and the crest
// column (-1 none); ok 0 when no statement is possible yet.
constexpr uint8_t TREPPE_LEER = 0xFE;
struct Treppe_Satz {
    int ok = 0;
    int plaetze = 0;
    uint8_t art[TREPPE_SPALTEN] = {};
    uint8_t marke[4] = {0xFF, 0xFF, 0xFF, 0};
    int wappen_spalte = -1;
};
// The staircase of the current manager's club in his option.
Treppe_Satz Calc_Treppe();
// The legend line i (0..2) of the staircase: "Nr. a bis b." or "(keiner)".
const char* Get_Treppe_Legende(const Treppe_Satz& t, int i);
// fade 1: cross-fade, 0: plain copy.
void Get_Tabelle_Moeglichkeiten(Bild* arbeit, Bild* hintergrund, int fade);

// ---- Curves ----

constexpr int KURVEN = 6;
enum Kurve : int { KURVE_PLATZ, KURVE_KONTO, KURVE_STAERKE, KURVE_WERBUNG, KURVE_ZUSCHAUER, KURVE_VERMOEGEN };
// The eight curve buttons: six toggles and the pair "Absolut"/"Relativ".
extern TextButton Kurven_Knoepfe[8];
// The curves' points go into `Kurven_Daten`, the chart buffer the stadium's
// data tab shares: per curve slot (the button number) its count and its
// heights 0..229 above the chart's base line; a slot holds a whole year of
// weeks.
// `Kurven_Grenzen`: per curve its values, point count and absolute bounds.
struct Kurven_Grenzen_Satz {
    int32_t anzahl = 0;
    int32_t wert[KURVEN_PUNKTE] = {};
    int32_t tief = 0, hoch = 0;
};
Kurven_Grenzen_Satz Kurven_Grenzen(int kurve);
void Calc_Kurven_Daten(int absolut);
// The largest (smallest) of the first n entries (n taken as 0..255) of the
// given array; -99,999,999 (99,999,999) when n is 0. With both arrays a byte
// entry that beats the running value is taken and its int entry skipped.
int32_t Get_Max_Wert(const int32_t* werte, const uint8_t* bytes, int n);
int32_t Get_Min_Wert(const int32_t* werte, const uint8_t* bytes, int n);
void Get_Tabelle_Kurven(Bild* arbeit, Bild* hintergrund);

// ---- Minute bands ----

// Row picture 0..3 cut from "statis.all", or null.
Bild* Load_Minuten_Bild(int zeile);
// The bar of band j in histogram row i of the current manager: its colour and height.
struct Minuten_Balken {
    int wert, farbe, hoehe;
};
Minuten_Balken Get_Minuten_Balken(int zeile, int band);
void Draw_Minuten_Zeilen(Bild* bild);
void Get_Tabelle_Minuten(Bild* arbeit, Bild* hintergrund);

// ---- Finances ----

// The amount of line 0..11 of the finances panel (lines 4 and 8 none: 0).
int32_t Get_Finanzen_Betrag(int zeile);
void Get_Tabelle_Finanzen(Bild* arbeit, Bild* hintergrund);

// One pass of the controls of the reachable-places and the curves panels.
void Handle_Moeglichkeiten_Seite(Bild* arbeit, Bild* hintergrund);
void Handle_Kurven_Seite(Bild* arbeit, Bild* hintergrund);

// Tests: the buttons and the data back to their load state.
void Statistik_Kurven_Reset();
