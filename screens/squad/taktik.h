#pragma once
// The tactics board, page 6 of the Setup menu: the club's ten field players
// sketched on a small pitch with the arrows of the basic tactic, three
// multi-step settings beside their dots, six on/off settings as cards pinned
// to the board (or lying at its foot), the effort gauge and the win bonus per
// player. It edits the manager's eleven tactic bytes (`Taktik_Werte` in his
// record) and his bonus (the half-time record's HZ_PRAEMIE). The half-time
// menu shows the same board through these pieces.

#include <cstdint>

#include "screens/squad/taktik_bilder.h"

struct Bild;

constexpr int TAKTIK_WERTE = 11;
// The hot spot of the bonus field, which opens the calculator.
constexpr int TAKTIK_PRAEMIE_HOTSPOT = 11;
constexpr int32_t TAKTIK_PRAEMIE_MAX = 500000;
// Dark lines of the pitch and the gauge: pixels at most this value turn red
// under the pointer.
constexpr uint32_t TAKTIK_LINIE_MAX = 8419;
constexpr uint16_t TAKTIK_ROT = 0xF800;

// The hot-spots as the last drawing placed them (cards move with their state).
extern Taktik_Rechteck Taktik_Hotspot[TAKTIK_HOTSPOTS];
// The eight decoration numbers (0-16) of the last drawing.
extern int32_t Taktik_Deko[8];

// Builds and shows the panel at (100, 60) and the cards lying at the board's foot.
void Get_Tabelle_Taktik(Bild* arbeit, Bild* hintergrund);
// The active manager's tactic bytes and his field players' board positions
// into the screen state.
void Load_Taktik_Werte();
// The screen state's values back into the active manager's record.
void Store_Taktik_Werte();
// The 58 sprites, the board and the digit sheet (each only when missing).
void Load_Taktik_Symbole();
// The board with all values into the panel, its corner at (x, y); the cards
// of hot-spots 4-7 that are off lie outside the panel (Draw_Taktik_Fuss).
void Draw_Taktikbrett(Bild* panel, int x, int y);
// The strip at the board's foot with the cards that are off, into the work
// picture (from the background) and onto the screen.
void Draw_Taktik_Fuss(Bild* arbeit, Bild* hintergrund);
// Hover feedback and press: the hot-spot 0-11 the next left press since the
// page was shown was made on, else -1; for the gauge (10) *wert gets the
// value where the press was made.
int Hit_Taktik(int* wert);
// Every pixel of the rectangle whose value is at most the threshold takes the
// colour (the screen is worked on through a copy).
void Tint_Taktik_Rot(Bild* bild, int x, int y, int w, int h, uint32_t schwelle, uint16_t farbe);
// The hover tint of the bonus field.
void Tint_Taktik(Bild* bild, int x, int y, int w, int h);
// Frees the board, the digit sheet and the sprites.
void DeInit_Taktik();

// What a click on hot-spot h does (wert: the gauge's value); the bonus asks
// the calculator. 1 when something changed.
int Taktik_Klick(int h, int wert);
// The gauge's value at pointer row y.
int Taktik_Anzeige_Wert(int y);
// One pass of the page in the menu loop (also the half-time menu's).
void Taktik_Seite_Pass(Bild* arbeit);

// The screen state's values (for the half-time menu and tests).
int32_t Taktik_Wert(int i);

// Tests: pictures freed, state back to its start.
void Taktik_Reset();
