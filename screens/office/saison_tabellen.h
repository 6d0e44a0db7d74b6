#pragma once
// The table panels of the Saison menu: translucent bands over the page
// background in a 440 x 320 panel at (100, 60), the texts over them.
//
// The standings, strengths, indoor, competition and results panels; the
// rows of the last two come from the competition view and the results page.

#include <cstdint>

#include "gfx/bild.h"

constexpr int SAISON_PANEL_X = 100, SAISON_PANEL_Y = 60;
constexpr int SAISON_PANEL_BR = 440, SAISON_PANEL_HO = 320;
// Colours of the panels: entries of `Farb_Tabelle` (38 a normal row, 41-43
// cells and the heading and footer bands) and the text colour.
constexpr int SAISON_FARBE_ZEILE = 41, SAISON_FARBE_ZELLE_2 = 42, SAISON_FARBE_BAND = 43;
constexpr uint16_t SAISON_TEXTFARBE = 0x0821;

// `Tabelle_Zeilenfarben`: the band colour of each row of the panel shown.
constexpr int TABELLE_ZEILEN_MAX = 40;
extern uint32_t Tabelle_Zeilenfarben[TABELLE_ZEILEN_MAX];
// The same bands as the standings panel being composed shows them, mixed
// over the background (0: not known); a name's colour must read on these.
extern uint32_t Tabelle_Bandfarben[TABELLE_ZEILEN_MAX];

// The y within the panel of the top of a block of the given height: centred
// on y 145, kept inside the panel.
int Calc_Tabelle_Zeile_Y(int hoehe);

// The indoor series standings: composes the panel over the background and
// shows it at (100, 60) with the panel effect; the work picture keeps it.
void Get_Tabelle_Hallenturnier(Bild* arbeit, Bild* hintergrund);
// The scroll bar's redraw while the indoor list is active: the panel from
// the list's first shown row, over Global_Rasen_Bild, at once on the screen
// and the last work picture.
void Redraw_Tabelle_Hallenturnier();

// The league standings of Tabelle_Optionen (Saison pages 2 and 7) and the
// strengths of the clubs of a league (page 6): composed over the background
// and shown at (100, 60) with the panel effect; the work picture keeps it.
// Nothing is shown when the pictures cannot be had.
void Get_Tabelle_Typ1(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Typ2(Bild* arbeit, Bild* hintergrund);

// The competition view (page 1, and page 2 of a national coach): the
// pairings of the round shown, with the group table under a group's; the
// matchday results (page 3): ten pairings with their weather symbols.
void Get_Tabelle_Typ3(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Typ4(Bild* arbeit, Bild* hintergrund);

// `Staerken_Zustand`: the strengths page's list.
struct Staerken_Zustand_Satz {
    int8_t liga = 0;
    // bits 0-3 the attribute filters (skill 1, skill 2, form, mood), 4-7 the
    // positions (keepers, defenders, midfielders, forwards), bit 8 only the
    // fielded players: the selector of Calc_Team_Staerke
    uint16_t auswahl = 0;
    uint8_t nach_alter = 0;
    uint8_t alter[20] = {};  // per team slot (average age - 16) x 10
    uint16_t vereine[20] = {};
    int32_t werte[20] = {};
};
extern Staerken_Zustand_Satz Staerken_Zustand;

// The strengths buttons (`Staerken_Knoepfe`), by index.
enum : int {
    SK_KONDITION = 0,
    SK_TORWART = 1,
    SK_O_WERT = 2,
    SK_TECHNIK = 3,
    SK_ABWEHR = 4,
    SK_NACH_ALTER = 5,
    SK_FORM = 6,
    SK_MITTELFELD = 7,
    SK_ALLE_SPIELER = 8,
    SK_MORAL = 9,
    SK_STURM = 10,
    SK_EINGESETZTE = 11,
    STAERKEN_KNOEPFE = 12,
};

struct TextButton;
struct Liga_Auswahl_Satz;
// The buttons and the selector into Staerken_Zustand, with the average ages.
void Set_Staerken_Optionen(const TextButton* knoepfe, const Liga_Auswahl_Satz& auswahl);
// Set_Staerken_Optionen, then the list.
void Calc_Staerken_Liste(const TextButton* knoepfe, const Liga_Auswahl_Satz& auswahl);
// The list with the options as they are: youngest squad first by age, else
// the strongest first.
void Calc_Staerken_Werte();
int Get_Staerken_Liga_Groesse();
// The headline and every row of the strengths panel, from the first row's y.
void Draw_Staerken_Zeile(Bild* bild, int y);

// Tests: the row colours back to the start.
void Saison_Tabellen_Reset();
