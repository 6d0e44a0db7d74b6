#pragma once
// Page 2 "Verträge" of the Spieler menu: the contracts table of the own squad
// (salary, contract months, insurance of each player) and the negotiation
// screen a click on a player opens. The monthly contracts run and a player's
// own request open the page for one player through Call_Vertraege.

#include <cstdint>

#include "gfx/regler.h"

struct Bild;

// The mark of a player's request (Vertrag_Ereignis_Modus) and the place the
// page opens with (Vertrag_Vorwahl) are the Spieler menu's.

// The quick jump to Spieler page 2 ("Verträge") for the squad place (plus
// 0x40 for a player's request: his contract wish), the screen parked and put
// back with `sichern`. The Spieler menu stays on "Verträge" afterwards.
void Call_Vertraege(int platz, int sichern);
// The calls since the last reset, for the tests.
int Vertraege_Aufrufe();
void Vertraege_Reset();

constexpr int VERTRAG_ZEILEN = 6;  // rows visible at once
// A point of the panel's title bar, where a press does nothing.
constexpr int VERTRAG_TITEL_X = 320, VERTRAG_TITEL_Y = 68;
// The club's squad players, the rows shown (at most six), the slider.
extern int32_t Vertrag_Anzahl;
extern int32_t Vertrag_Sichtbar;
extern Regler Vertraege_Regler;
// The squad index of the row clicked last (-1 none).
extern int32_t Vertrag_Index;

// Builds the contracts panel into Transfer_Puffer and shows it on the work
// picture and the screen.
void Get_Tabelle_Vertrage(Bild* arbeit, Bild* hintergrund);
// One row's field bands, and its contents (visible row `zeile`).
void Draw_Vertrag_Zeile_Felder(Bild* panel, int x, int y, int platz);
void Draw_Vertrag_Zeile(Bild* panel, int y, int spieler, int zeile);
void Callback_Vertraege_Scroll();
// The slider, once per pass of the page's loop.
void Handle_Vertraege_Scroller(Bild* arbeit);
// Hover of the name bands: the visible row clicked, -1 otherwise and for a
// player who does not negotiate now.
int Hit_Vertrag_Zeile(Bild* arbeit);
// 1 while the player of row (from the club's first place) is blocked: talks
// refused, talks done or retiring.
int Vertrag_Gesperrt(int zeile);
// Frees the slider, the player icons and the photo strip.
void DeInit_Vertraege();

// The negotiation with the player of visible row r: 1, 0, 255 or -1 as the
// player answered (Handle_Vertrag_Antwort), -2 when no offer was made.
int Show_Vertrag_Verhandlung(int r);
void Callback_Vertragsdauer();
int Hit_Gehalt_Feld();
void Draw_Gehalt_Wert(const char* text);
void Draw_Vertrag_Wert(const char* text);
// Hover of the insurance levels: the level clicked, else -1.
int Handle_Verletzungspauschale();
void Mark_Vertrag_Option(int stufe);

// The page's pictures forgotten and its state back to the start (tests).
void Vertraege_Seite_Reset();
