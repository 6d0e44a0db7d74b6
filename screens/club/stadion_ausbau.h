#pragma once
// The building tabs of the Stadion page: "Innenanlagen", "Tribünen" and
// "Peripherie". Each shows the stadium picture (or its surroundings), a strip
// of eight icons at the right, an info box and a cost box under the picture,
// and the view pair "Zukunft" / "Aktuell". A click on an icon that can be
// built opens the tab's dialog: the facility's levels, the stand's target,
// roof and seats, or the question about a periphery item.

#include <cstdint>

#include "ui/textbutton.h"

struct Bild;

// The state of the building tabs (one set for all managers).
struct Stadion_Ausbau_Satz {
    int teil = -1;        // the item of the open dialog (facility, block or shown position), -1 none
    int hover = -1;       // the icon last hovered, -1 none
    int dach = 0;         // the stand dialog's roof choice
    int sitze = 0;        // and its seats choice
    int32_t ziel = 0;     // its target in places, 0 not chosen
    int optionen = 0;     // the number of facility levels offered
    int ziel_hover = -9;  // the hot spot of the stand dialog last hovered
};
extern Stadion_Ausbau_Satz Stadion_Ausbau;

// "Zukunft" and "Aktuell" (screen coordinates).
extern TextButton Stadion_Ansicht[2];
// "ausbauen" four times and "Abbruch".
extern TextButton Stadion_Dialog_Knoepfe[5];
constexpr int STADION_ABBRUCH = 4;

// The tab panels (440 x 360 at (100, 60)), shown with the cross-fade.
void Get_Tabelle_Stadion_Innenanlagen(Bild* ziel, Bild* hintergrund);
void Get_Tabelle_Stadion_Tribuenen(Bild* ziel, Bild* hintergrund);
void Get_Tabelle_Stadion_Peripherie(Bild* ziel, Bild* hintergrund);
// The panel of the tab selected in the Verein menu's stadium buttons.
void Get_Tabelle_Stadion_Tab(Bild* ziel, Bild* hintergrund);

// The boxes under the picture, on the screen and in the work picture.
// Facility k's levels it can be raised to (k -1: empty box) → their number.
int Draw_Innenanlage_Info(int k, const uint8_t* stadion);
// Block b's places, target, roof and seats (b -1: empty box) → 1 when the
// block can be extended.
int Draw_Tribuene_Info(int dach, int sitze, int32_t ziel, int block, const uint8_t* stadion);
// A building under way: block b or facility k as it will be, with its weeks.
void Draw_Tribuene_Bauzeit(int block, const uint8_t* stadion);
void Draw_Innenanlage_Bauzeit(int k, const uint8_t* stadion);
// The cost box: the item (periphery number, facility | 0x40, 30 + block;
// 255 clears the box), the cost text or null, and the price percentage.
void Draw_Ausbau_Kosten(int zeit, int code, const char* kosten, int prozent);
// The hot spots of the stand dialog: 1 target line, 2 roof, 3 seats, 0 the
// rest of the box's left part, -1 outside.
int Hit_Ausbau_Ziel();

// The buildings themselves, for the current manager's club (1 when paid):
// facility k raised by j + 1 levels at price factor f percent,
int Innenanlage_Bauen(int k, int j, int f);
// block b to `ziel` places with the roof and seats choices at factor f,
int Tribuene_Bauen(int block, int32_t ziel, int dach, int sitze, int f);
// periphery item k one level up with discount d, after the question (1 after
// a yes, paid or not).
int Peripherie_Bauen(int k, int d);
// Whether item k of the periphery can be built further.
bool Peripherie_Ausbaubar(const uint8_t* stadion, int k);
// Whether block b can be extended (not being built, not complete).
bool Tribuene_Ausbaubar(const uint8_t* stadion, int block);

// One pass of the stadium page's interaction for the tab selected: the
// button of the view pair and of the dialog row clicked in this pass (-1
// none), the dialog flag and the option last hovered of the Verein loop.
void Handle_Stadion_Ausbau(Bild* arbeit, int ansicht_knopf, int dialog_knopf, int* dialog, int* option);
// Leaving the page: the dialog closed, the buttons hidden.
void Stadion_Ausbau_Verlassen();

// Tests: state and buttons back to their start.
void Stadion_Ausbau_Reset();
