#pragma once
// The textured polygon mapper: draws a picture onto a quad turned in space and
// seen in perspective, with perspective-correct texture coordinates. The
// manager set-up draws its two tilted cards (the club's crest, the manager's
// portrait) with it.
//
// Destination and texture are pictures of two bytes per pixel; a texel of 0
// is transparent. The texture is taken as w x w (w its width).

#include <cstdint>

struct Bild;

// Mapper_Modell: vertices (x, y, z each) and a polygon list: per polygon n, n
// vertex indexes, the first index again and a face number; -1 ends the list.
struct Mapper_Modell {
    int32_t Punkte_Anzahl;
    int32_t Polygon_Anzahl;  // polygons drawn
    const int32_t* Punkte;
    const int32_t* Polygone;
};

// The card: a box whose front face (vertices 0..3, a 200 x 200 square at
// z = 200) is the one drawn.
extern const Mapper_Modell Mapper_Karte;

// Rows of the span table: the tallest destination the mapper draws into.
constexpr int MAPPER_ZEILEN = 480;

// Angles and position back to 0, the model copied, the buffers allocated
// (program errors 1..4 for the span table and the three vertex arrays when
// that fails; the mapper then draws nothing).
void Mapper_Init(const Mapper_Modell& modell);
// Rotation about the x, y and z axis in degrees.
void Mapper_Set_Winkel(int ax, int ay, int az);
// Translation added after the rotation.
void Mapper_Set_Position(int tx, int ty, int tz);
// Two values nothing reads.
void Mapper_Set_Basis(int a, int b);
// Draws the model's polygons into the destination.
void Mappe_Polygone(Bild* ziel, const Bild* textur);
void Mapper_Free();

// Tests: the projected points of the first four vertices, relative to the
// destination's centre.
void Mapper_Bildpunkt(int i, int* x, int* y);
