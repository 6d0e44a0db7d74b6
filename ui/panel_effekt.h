#pragma once
// Showing a page's panel on the screen: plainly, by a cross-fade in five steps,
// or rolled in band by band. The page registers the bands (`Effekt_Rechteck`)
// while it composes the panel; three option switches choose the mode.

#include <cstdint>

#include "gfx/bild.h"

// One band, in panel coordinates; a band with a negative x is skipped.
struct Effekt_Rechteck_Satz {
    int32_t x, y, w, h;
};
constexpr int EFFEKT_RECHTECKE = 30;
extern Effekt_Rechteck_Satz Effekt_Rechteck[EFFEKT_RECHTECKE];
extern int32_t Effekt_Rechteck_Anzahl;
// Set by a page around the composition of a panel whose bands it registered;
// without it no roll-in takes place.
extern uint8_t Effekt_Seitenflag;

// The modes a page asks for.
enum : int { PANEL_ROLLEN = 0, PANEL_BLENDEN = 1, PANEL_DIREKT = -1 };

void Clear_Effekt_Rechtecke();
// Appends a band while fewer than 30 are registered.
void Add_Effekt_Rechteck(int x, int y, int w, int h);
// The least x / y and the greatest x + w / y + h of the bands whose value in
// question is not negative (least from 999,999, greatest from 0).
int Get_Effekt_Links(const Effekt_Rechteck_Satz* baender, int anzahl);
int Get_Effekt_Oben(const Effekt_Rechteck_Satz* baender, int anzahl);
int Get_Effekt_Rechts(const Effekt_Rechteck_Satz* baender, int anzahl);
int Get_Effekt_Unten(const Effekt_Rechteck_Satz* baender, int anzahl);
// Copies every registered band of the panel into a picture of its own; 0 when
// the count is above 30.
int Save_Effekt_Streifen(Bild* panel, const Effekt_Rechteck_Satz* baender, int anzahl);
void Free_Effekt_Streifen();
// The mode the options and switches make of the one asked for.
int Get_Panel_Modus(int modus);
// Shows the panel on the screen at (x, y) and leaves it in the target (the
// page's work picture) at the same place.
void SchowTabelle(Bild* panel, Bild* ziel, int modus, int x, int y);

// Tests: the band list and the page flag back to their start state.
void Panel_Effekt_Reset();
