#pragma once
// What the table pages of the Saison menu share with each other, the
// half-time table and the competition view: the league selector and its
// state per manager (`Liga_Auswahl`), the page arrows, the round dots and the
// stage-map cells, the text panel of the panel shown and the row pickers
// that highlight a row of it (`Tabelle_Zustand`).

#include <cstdint>

#include "gfx/bild.h"

// Where the controls stand.
constexpr int AUSWAHL_X = 392, AUSWAHL_Y = 388, AUSWAHL_BR = 152, AUSWAHL_HO = 88;
constexpr int PUNKTE_X = 100, PUNKTE_Y = 388, PUNKTE_BR = 96, PUNKTE_HO = 18;
constexpr int KARTE_X = 456, KARTE_Y = 388, KARTE_BR = 108, KARTE_HO = 64;
constexpr int PFEIL_LINKS_X = 52, PFEIL_RECHTS_X = 544, PFEIL_Y = 210, PFEIL_BR = 40, PFEIL_HO = 56;

// Kinds of Get_Tabelle_Sprite.
enum : int {
    SPRITE_SCHALTER_AUSLAND = 0,
    SPRITE_SCHALTER_INLAND = 1,
    SPRITE_INLAND = 2,
    SPRITE_AUSLAND = 3,
    SPRITE_SCHATTEN_AUSLAND = 4,
    SPRITE_SCHATTEN_INLAND = 5,
    SPRITE_PFEIL_RECHTS = 6,
    SPRITE_PFEIL_LINKS = 7,
    SPRITE_PUNKTE = 8,
    SPRITE_ZELLE = 9,
};
// A new picture of the kind's variant, made transparent by its top-left
// colour; null for any other kind or when it cannot be had.
Bild* Get_Tabelle_Sprite(int art, int variante);

// `Tabelle_Zustand`: pictures, the text panel and the pickers' hover state.
struct Tabelle_Zustand_Satz {
    // kinds 0, 1, 2 v0, 2 v1, 3 v0, 3 v1, 4, 5
    Bild* auswahl[8] = {};
    Bild* auswahl_grund = nullptr;  // 152 x 88 under the selector
    Bild* pfeil_rechts = nullptr;
    Bild* pfeil_links = nullptr;
    Bild* punkte[2] = {};  // the strip of six dots, normal and lit
    Bild* zelle[2] = {};   // a stage-map cell, normal and current
    Bild* punkte_grund = nullptr;
    Bild* karte_grund = nullptr;
    // 440 x 320, only the texts of the panel shown (0 elsewhere): the mask
    // of the row highlight
    Bild* text_panel = nullptr;
    int32_t hover_auswahl = -1;  // -1 none, 0 a press may follow, 1 a glow is shown
    int32_t hover_pfeile = -1;
    int32_t zeile = -1;          // hovered row, -1 none
    int32_t seite = 0;           // hovered side: 0 home, 1 away
    int32_t zeilen = 0;          // rows of the panel shown
    int32_t y0 = 0;              // y of the first band within the panel
};
extern Tabelle_Zustand_Satz Tabelle_Zustand;

// The selector's pictures and the background under it; 0 when any of them
// cannot be had (nothing is left loaded then).
int Load_Liga_Auswahl(Bild* hintergrund);
void Free_Liga_Auswahl();
// The arrows, the dot strips, the stage-map cells and the backgrounds under
// the dots and the map; a missing picture just draws nothing later.
void Load_Tabelle_Pfeile(Bild* hintergrund);
void Free_Tabelle_Pfeile();

// The selector with its top-left corner at (x, y).
void Draw_Liga_Auswahl(Bild* bild, int x, int y);
// One poll of the selector: 1 the switch between domestic and foreign
// leagues was clicked, 2 a league tab, -1 otherwise. Liga_Auswahl changes and
// the selector is redrawn on the picture and the screen.
int Handle_Liga_Auswahl(Bild* bild);

// The page arrows while they are shown, else the background at their places,
// on the picture and the screen.
void Draw_Seiten_Pfeile(Bild* bild);
// 1 left arrow, 2 right arrow (released on it), -1 nothing.
int Handle_Seiten_Pfeile(Bild* bild);
void Set_Seiten_Pfeile_An();

// Row pickers of the panel at (100, 60): the row index (a one-column panel,
// rows 14 pixels apart) or row x 2 + side (a pairing panel, rows 27 apart)
// while the left button is down over it, else -1. The row under the pointer
// is highlighted in its band colour through the text panel; `bild` holds the
// panel without highlight.
int Handle_Tabelle_Zeile(Bild* bild);
int Handle_Tabelle_Paarung(Bild* bild);
// Forgets the highlighted row (a new panel is shown).
void Reset_Tabelle_Hover();

// The text panel of Tabelle_Zustand: allocated when missing and cleared.
Bild* Clear_Text_Panel();

// Tests: selector state and every picture back to the start.
void Tabelle_Zustand_Reset();

// An alpha plate of the given type over the screen area (px, py, pw, ph),
// shown while the pointer stays inside (x, y, w, h) and no button goes down;
// the area is restored afterwards. With teil_br above 0 only the columns
// teil_x to teil_x + teil_br of the area show the plate (a plate that lies
// over a row of controls and lights one of them). True when the left button
// went down inside: the press is the caller's.
bool Platte_Zeigen(int typ, int px, int py, int pw, int ph, int x, int y, int w, int h, int teil_x = 0,
                   int teil_br = 0);
