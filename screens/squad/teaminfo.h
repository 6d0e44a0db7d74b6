#pragma once
// "Team-Information": the modal window that lists a club's players with their
// attributes on two pages, "Daten A" and "Daten B". A short click on a row
// opens the player card; on the manager's own club a row dragged onto another
// swaps the two in the line-up. The plate below "Daten A" marks the club
// (bits 6-7 of its flag byte), the one below "Daten B" looks up the club's
// stored goal scenes, "Statistik" opens the club information screen.
//
// The footer pair Save_Fusszeile / Restore_Fusszeile also serves the offer
// screens.

#include <cstdint>

#include "gfx/bild.h"

struct Kaderplatz;

constexpr int DATEN_ZEILEN_MAX = 24;
constexpr int DATEN_BR = 440, DATEN_HO = 370;
constexpr int DATEN_X = 100, DATEN_Y = 60;
constexpr int DATEN_ZEILE_ABSTAND = 14;

// `Daten_Liste`: the rows of the window, rebuilt each time a page is drawn.
struct Daten_Liste_Satz {
    int32_t anzahl = 0;    // rows; 0: none
    int16_t regulaer = 0;  // rows taken from the club's squad; the rest are lent-out players
    uint16_t eintrag[DATEN_ZEILEN_MAX] = {};
    // the squad-place record (a human manager's club), the loan-out record of
    // a lent-out row, else null
    Kaderplatz* satz[DATEN_ZEILEN_MAX] = {};
    int32_t name_farbe[DATEN_ZEILEN_MAX] = {};    // the row's plate, by position
    int32_t status_farbe[DATEN_ZEILEN_MAX] = {};  // the name's colour
    int32_t staerke_min = 99, staerke_max = 0;
    uint16_t erster_platz = 0;  // first squad place of the club, 0 when it has none
};
extern Daten_Liste_Satz Daten_Liste;

// The status colours of the name.
constexpr uint16_t DATEN_FARBE_LEIHE = 0x0821;     // on loan here, or not in the match squad
constexpr uint16_t DATEN_FARBE_GESPERRT = 0xD000;  // in the match squad with bit 12 (taken off)
constexpr uint16_t DATEN_FARBE_ELF = 0x51CA;
constexpr uint16_t DATEN_FARBE_BANK = 0x7B0F;
constexpr uint16_t DATEN_FARBE_VERLIEHEN = 0x1E0F;
constexpr uint16_t DATEN_PLATTE_VERLIEHEN = 0x00FF;  // the plate of a lent-out row
constexpr uint16_t DATEN_PLATTE_ABWEHR = 0xA454;

// Opens the window for the club on page A (flag not 0) or B and runs it
// until it is left.
void Show_Team_Information(int seite_a, int verein);
// Frame, buttons and the page.
void Show_Daten_Seite(int seite_a, int verein);
// Build and show page A or B into the work picture and the screen.
void Get_Tabelle_Daten_A(Bild* hintergrund, Bild* arbeit, int verein);
void Get_Tabelle_Daten_B(Bild* hintergrund, Bild* arbeit, int verein);
// Fills Daten_Liste for the club.
void Build_Daten_Liste(int verein);
// One row's text line (page 0 A, 1 B) into the text layer at y; on page A also
// the strength and "Ers" values.
void Draw_Daten_Zeile(Bild* text, int zeile, int seite, int y);
// Hover, click and drag over the rows: the row clicked, else -1.
int Hit_Daten_Zeile(Bild* arbeit, int verein);
// The top of the table in the panel for n rows.
int Get_Daten_Oben(int zeilen);
// The pictures, the footer texts and the row-id list copy: 1 when all
// pictures could be had.
int Alloc_Daten();
void Free_Daten();

// The two footer texts of the table panel to a backup and back.
void Save_Fusszeile();
void Restore_Fusszeile();

// The marker plate's colour for a marker state 0-3, and the state a plate
// colour stands for.
int Get_Markierung_Farbe(int zustand);
int Get_Markierung_Zustand(int farbe);

// Tests: the list and the window state back to the start.
void Teaminfo_Reset();
