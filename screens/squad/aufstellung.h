#pragma once
// The line-up screen, page 7 of the Setup menu: the bench and the stand in a
// row at the top, the eleven on a pitch in the quality of today's ground,
// today's opponent on the same pitch when wanted, each player's zone as an
// ellipse, the preset bar, and a strip with the pointed-at player's data and,
// for an own player, four sliders for his zone and his aggressiveness. The
// half-time menu shows the same screen through these pieces.

#include <cstdint>

#include "screens/squad/aufstellung_team.h"
#include "ui/textbutton.h"

struct Bild;

// "Daten A", "Daten B", "Gegner", "Aufstellung", "Automatik", "Raumdeckung".
constexpr int AUFSTELLUNG_KNOEPFE = 6;
enum : int { KNOPF_DATEN_A = 0, KNOPF_DATEN_B, KNOPF_GEGNER, KNOPF_AUFSTELLUNG, KNOPF_AUTOMATIK, KNOPF_RAUMDECKUNG };
extern TextButton Aufstellung_Buttons[AUFSTELLUNG_KNOEPFE];

// Builds and shows the whole panel at (100, 60).
void Get_Tabelle_Aufstellung(Bild* arbeit, Bild* hintergrund);
// Frees every picture and slider of the screen and releases the view
// (during a match the substitutions are written back).
void DeInit_Aufstellung();
// One pass of the page in the menu loop: buttons, sliders, hover, press and
// drag, the preset bar.
void Aufstellung_Seite_Pass(Bild* arbeit);

// The symbol pictures and their recolouring in the kit colours.
void Init_Spieler_Anims();
void Trikot_Color_Eigene(int erste, int zweite);
void Trikot_Color_Gegner(int erste, int zweite);
// The bench and stand rows into the picture; records each drawn player's row
// place in the view.
void Get_Ersatz_Tribuene_Bank(Bild* bild, int dx, int y, Aufstellung_Team& team);
void Draw_Rueckennummer(Bild* bild, int x, int y, int nummer, int dx, int dy);
// The zone picture (220 x 91) of an own player; the caller frees it.
Bild* Make_Raumdeckung_Ellipse(int platz);
// The zone layer with every own pitch player's zone except `ohne`.
void Get_Raumdeckung(int ohne);
// The pitch, the zones and the symbols into the panel at (x, y).
void Get_Fussballfeld(Bild* panel, int x, int y, int stufe, Aufstellung_Team& eigen, Aufstellung_Team& gegner,
                      int mit_gegner);
// The player strip of a place (seite 0 own, 1 opponent); -1: the strip cleared.
void Draw_Spieler_Zeile(int platz, int seite);
// Hover and press over the own symbols: the place under the pointer or -1;
// *gedrueckt (when given) 1 while the left button is down on a place that may
// be picked up.
int Hit_Aufstellung_Eigene(int* gedrueckt);
// The own place whose symbol is at screen point (mx, my), or -1: a pitch
// symbol before the bench or stand plate it covers.
int Find_Aufstellung_Platz(const Aufstellung_Team& t, int mx, int my);
int Hit_Aufstellung_Gegner();
void Draw_Slot_Rahmen(const Aufstellung_Team& team, int platz, uint16_t farbe);
void Clear_Slot_Rahmen(const Aufstellung_Team& team, int platz);
void Mark_Aufstellung_Slot(int platz);
// One pitch player's zone and symbol again.
void Draw_Spieler_Zone(int platz, uint16_t farbe);
// Draws and serves the four sliders of the current place.
void Refresh_Spieler_Regler();
// The drag loop of a picked-up own player; on release what the drop means.
void Drag_Aufstellung_Spieler(int platz);

// What slider i (0 zone shift .. 3 aggressiveness) reporting `wert` does to
// the current place: the view value, the stored byte and the chosen preset.
void Aufstellung_Regler_Wert(int i, int wert);

// The pitch level of today's ground (4 indoors).
int Get_Rasen_Stufe();

// Tests: buttons, pictures and screen state back to their load state.
void Aufstellung_Reset();
