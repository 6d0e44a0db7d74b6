#pragma once
// The top view of a scene: after each tick the 22 players and the ball move
// from their previous cells to their new ones in ten steps across a small
// perspective strip of the pitch, each player turned toward his movement.
// No rule of the scene depends on it; the recorded frames carry the
// positions for every other view. Its drawing hooks draw nothing, so what
// it computes (screen positions, increments, facings, drawing order) is all
// it leaves.

#include <cstdint>

constexpr int ANSICHT_OBJEKTE = 24;   // the 22 players, the ball and one spare
constexpr int ANSICHT_BILDER = 11;    // frames of one step
constexpr int ANSICHT_SCHRITTE = 10;  // moves between them
constexpr int ANSICHT_TEILUNG = 128;  // positions in 1/128 pixel

// One object of the view: its screen position and per-move increment in
// 1/128 pixel, the sprite row it faces and its animation phase.
struct Ansicht_Objekt {
    int32_t x = 0, y = 0;
    int32_t dx = 0, dy = 0;
    uint8_t richtung = 0;
    uint8_t phase = 0;
    bool sichtbar = false;
};
// An object of the view as the last step left it (objects outside 0..23:
// an empty one).
const Ansicht_Objekt& Get_Ansicht_Objekt(int objekt);
// 1 when the second of the two pages is shown.
extern uint8_t Ansicht_Seite;
// The picture and colour the hooks draw into (recorded only).
extern void* Ansicht_Ziel;
extern uint16_t Ansicht_Farbe;

// Screen position of a cell on the strip (306 pixels wide at the bottom, 64 rows).
void Calc_Feld_Position(int spalte, int zeile, int* x, int* y);
// Direction of a move: 0 up (toward row 0), 1 up and right, 2 right,
// 3 down and right, 4 down, 5 up and left, 6 left, 7 down and left.
int Get_Sprite_Richtung(int dx, int dy);
// The objects to draw, back to front by screen row; returns their count.
int Get_Zeichen_Reihenfolge(int reihenfolge[ANSICHT_OBJEKTE]);
// One step of the view for the current tick; the previous cells (the start
// cells of Szene_Feld) become the current ones. Without a picture to draw
// into (Set_Grafik_Ziel) the frames are skipped: the step leaves the same
// positions, phases and page, the positions worked out when asked for.
void Draw_Szene_2D();
// The page just drawn becomes the shown one.
void Flip_Szene_Seite();
// The drawing hooks: the first records where to draw, the second would draw
// one sprite.
void Set_Grafik_Ziel(void* ziel, uint16_t farbe);
void Draw_Stub_Leer(int x, int y, const void* bild, int a, int b, int c, int d);
// The view back to its start state.
void Szenen_Ansicht_Reset();
