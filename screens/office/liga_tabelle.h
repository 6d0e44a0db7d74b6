#pragma once
// The table pages' options, the forecast and the rows of a league page; the
// table itself is computed by Calc_Tabelle (world/tabelle.h).

#include <cstdint>
#include <string>

#include "gfx/bild.h"

constexpr int TABELLE_ZEILEN_VEREINE = 20;

struct TextButton;
struct Liga_Auswahl_Satz;

// The buttons of the table pages (`Tabelle_Knoepfe`), by index.
enum : int {
    TK_GESAMT = 0,
    TK_PUNKTE = 1,
    TK_COMPUTERTIP = 2,
    TK_HEIM = 3,
    TK_TORE = 4,
    TK_ALLE_SPIELE = 5,
    TK_AUSWAERTS = 6,
    TK_GEGENTORE = 7,
    TK_BEREICH = 8,
    TABELLE_KNOEPFE = 9,
};

// The club on each place of the standings panel last drawn (-1 none).
extern int16_t Tabelle_Zeilen_Verein[TABELLE_ZEILEN_VEREINE];

// The options from the buttons and the league selector.
void Set_Tabelle_Optionen(const TextButton* knoepfe, const Liga_Auswahl_Satz& auswahl);
// Set_Tabelle_Optionen, the range label, no forecast, Calc_Tabelle_Auswahl.
void Apply_Tabelle_Optionen(TextButton* knoepfe, const Liga_Auswahl_Satz& auswahl);
// The table of the options (the running match day counts while one runs).
void Calc_Tabelle_Auswahl();
// One match day played by forecast from the daily seed. Without pairs
// (paare null) the league's pairings of match day d are added with the
// table mode's sides; with pairs, an open result byte (0xCC) takes the
// predicted score and is not added, any other pair is added with it.
void Calc_Tabelle_Spieltag(int liga, int d, const uint16_t* paare, int modus, uint8_t* ergebnisse, int anzahl,
                           int bonus);
// The "Computertip" table: the played match days, the rest by forecast.
void Calc_Tabelle_Prognose();
// The range: from the first match day up to the last one played.
void Reset_Spieltag_Bereich();
// The label "Nur 01-10" of the range button with the range's two numbers.
void Set_Spieltag_Bereich_Text(TextButton* knopf);
// Asks both numbers of the range with the calculator: 1 when a new range
// was entered; a cancel keeps the range.
int Input_Spieltag_Bereich();
// The eight form letters of a slot (bit 0 home games shown, bit 1 away games).
void Make_Formkurve_Text(char* text, int slot, int seiten);
// One row, on the picture at (2, y + 14 x place), or into its print line.
void Draw_Tabelle_Zeile(Bild* bild, int verein, int y, int modus, int slot);
// The headline, every row, the row ids and the printout.
void Draw_Tabelle_Zeilen(Bild* bild, int y);
// Prints the table when printing is switched on.
void Print_Tabelle();
// The band colour of each place of the options' league; the number of rows.
int Calc_Tabelle_Farben(uint32_t* farben);
// Headline and subheadline of a league page: the prefix and the league's
// name, then the suffix, or without one the match day (bit 7: in progress).
void Draw_Liga_Titel(Bild* bild, std::string& puffer, const char* praefix, int liga, int spieltag,
                     const char* suffix);

// Tests: options and rows back to their start.
void Liga_Tabelle_Reset();
