#pragma once
// Tab 3 of the options menu, "Einstel-@lungen": the display switches per
// competition ("Anzeige"), the four option pages ("Optionen": "Funktionen",
// "Werte", "Modus", "Sportschau"), the sound page ("Sound") and the buttons
// that read and write a settings file. Every page edits the option grid or
// its shadow lists (setup/optionen.h) and is built as a 440 x 340 panel at
// (100, 60). The half-time menu shows the same pages through the same entry
// points.

#include <cstdint>

#include "gfx/bild.h"
#include "ui/fbutton.h"
#include "ui/textbutton.h"

// The tab's text buttons (screen coordinates); their selected flags persist
// between visits and travel with each manager's button store.
enum : int { EINST_ANZEIGE, EINST_OPTIONEN, EINST_SOUND, EINST_HAUPT };
enum : int { EINST_LADEN, EINST_SPEICHERN };
enum : int { EINST_HALBZEIT, EINST_ENDERGEBNIS, EINST_SPORTSCHAU, EINST_TABELLE, EINST_AUSLOSUNG, EINST_SPALTEN };
enum : int { EINST_FUNKTIONEN, EINST_WERTE, EINST_MODUS, EINST_SPORTSCHAU_SEITE, EINST_UNTERSEITEN };
extern TextButton Einstellungen_Haupt[EINST_HAUPT];
extern TextButton Einstellungen_Datei_Knoepfe[2];
extern TextButton Einstellungen_Spalten[EINST_SPALTEN];
extern TextButton Einstellungen_Unterseiten[EINST_UNTERSEITEN];
// The grid column each "Anzeige" button shows: 1, 2, 3, 0, 0.
int Get_Einstellungen_Spalte(int knopf);

// The tab's set-up in the options menu, one pass of its loop, its release.
// A pass acts on every press the round brings, each where it was made, and
// builds the page again once.
void Show_Optionen_Einstellungen(Bild* arbeit, FButton* leiste);
void Handle_Einstellungen();
// Told each switch of a list (its item) or row of the display page (-1,
// its row) that a press of the pass turned; none by default. For tests.
extern void (*Einstellungen_Schalter_Beobachter)(int item, int zeile);
void DeInit_Einstellungen();
// Builds the pages of the current selection into the work picture.
void Einstellungen_Seiten_Bauen(Bild* arbeit);

// The pages (work picture, background).
void Get_Tabelle_Einstellungen_Anzeige(Bild* arbeit, Bild* hintergrund, int knopf);
void Get_Tabelle_Einstellungen_Optionen_Funktionen(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Einstellungen(Bild* arbeit, Bild* hintergrund);  // the "Werte" page
void Get_Tabelle_Einstellungen_Spielmodi(Bild* arbeit, Bild* hintergrund);
void Get_Tabelle_Einstellungen_Sportschau(Bild* arbeit, Bild* hintergrund);

// The box colour of a toggle item: grey-blue when not available (bit 7),
// grey when off (not 0), the interface colour 41 when on.
uint16_t Get_Schalter_Farbe(uint8_t byte);
constexpr uint16_t SCHALTER_GESPERRT = 31503, SCHALTER_AUS = 42068;

// Hover and click over the 20 competition icons: the row on a left click, else -1.
int Hit_Einstellungen_Anzeige(Bild* arbeit);
// The help line at (100, 380): the row's name, or cleared for -1.
void Draw_Einstellungen_Hilfe(int zeile);
// Hover and click over the items of the toggle list shown: the item on a left
// click (also when not available), else -1.
int Hit_Einstellungen_Liste(Bild* arbeit, int liste);
// The press the switches took last (its number), for the wait for its release.
uint32_t Einstellungen_Liste_Druck();
void Draw_Einstellungen_Wert(int item);
void Callback_Einstellungen_Werte();
void Clear_Knopf_Auswahl(TextButton* buttons, int anzahl);

// The rules of a click, without drawing.
// "Anzeige": the cell (row, column of the chosen button) becomes 1 when it is
// 0, else 0 (a locked cell too, which the next store locks again).
void Einstellungen_Anzeige_Umschalten(int zeile);
// A toggle list item: bit 0 flips; the table modes 6-8 keep exactly one chosen.
void Einstellungen_Liste_Umschalten(int liste, int item);
// A "Werte" item set from its slider position (item 3: position + 2; item 2
// stays 0 with one human manager).
void Einstellungen_Wert_Setzen(int item, int position);
// The value range of a "Werte" item.
int Get_Einstellungen_Wert_Max(int item);
int Get_Einstellungen_Wert_Min(int item);

// A toggle list as the pages draw it: one item per box, left column at panel
// x 0, right at 222, 218 x 12.
struct Einstellungen_Schalter {
    int item;  // index in the list's bytes; -1: a box without label or hot spot
    int x, y;  // panel coordinates of the box
    const char* text;
};
constexpr int SCHALTER_BR = 218, SCHALTER_HO = 12, SCHALTER_ABSTAND = 14;
// The width a label may take inside its box (a pixel kept free at each edge).
constexpr int SCHALTER_TEXT_BR = SCHALTER_BR - 4;
// Draws the boxes and labels into the panel and makes them the list that
// Hit_Einstellungen_Liste tests, over `bytes`.
void Draw_Einstellungen_Schalter(Bild* panel, const Einstellungen_Schalter* s, int anzahl, uint8_t* bytes);
// The toggle list last drawn (its labelled items), and its count.
int Get_Einstellungen_Liste(const Einstellungen_Schalter** liste);
// A heading bar in colour 42 with its centred text (mark-up) at panel y.
void Draw_Einstellungen_Balken(Bild* panel, int x, int y, int br, const char* text);

// Tests: buttons and page state back to their start.
void Einstellungen_Reset();
