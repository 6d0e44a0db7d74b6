#pragma once
// The drawn bird's-eye picture of a club's stadium: eight stand blocks A-H
// with up to three tiers, roofs and seats, the indoor facilities that can be
// seen, and a wider view of the surroundings with the stadium in miniature.
// Both are put together from the sprites of "stadion.img" (graphics
// directory): 150 file offsets (32-bit), then per sprite its width, height,
// the pixels in RGB565 and the same pixels in RGB555; pixel 0 is transparent.
// The file is read anew for every picture and each sprite is freed right after
// it has been drawn.

#include <cstdint>
#include <cstdio>

#include "gfx/bild.h"
#include "world/stadion_alterung.h"

constexpr int STADION_SPRITES = 150;
constexpr int STADION_PERIPHERIE_SPRITES = 107;  // the periphery view uses no higher sprite
// The stadium picture and the periphery view (the panels show them at (0, 18)).
constexpr int STADION_PANEL_BILD_BR = 384, STADION_PANEL_BILD_HO = 208;

// Largest capacity of blocks A-H in thousands: 8, 12, 8, 10, 8, 12, 8, 10.
inline const uint8_t (&Stadion_Block_Max)[8] = Block_Kapazitaet_Max;

// The display state (40 signed bytes), filled by Set_Stadion_Bild and
// Set_Stadion_Bild_Peripherie: the level of facility 2; roof tiers, tiers and
// seats of blocks A-H; the levels of facilities 3, 0, 1, 4, 5, 6, 7; the
// levels of the eight periphery items shown.
constexpr int STADION_ZUSTAND_BYTES = 40;
enum : int {
    SZ_ANLAGE_2 = 0,
    SZ_DACH = 1,
    SZ_RAENGE = 9,
    SZ_SITZE = 17,
    SZ_ANLAGE_3 = 25,
    SZ_ANLAGE_0 = 26,
    SZ_ANLAGE_1 = 27,
    SZ_ANLAGE_4 = 28,
    SZ_ANLAGE_5 = 29,
    SZ_ANLAGE_6 = 30,
    SZ_ANLAGE_7 = 31,
    SZ_PERIPHERIE = 32,
};
extern int8_t Stadion_Bild_Zustand[STADION_ZUSTAND_BYTES];

// The open "stadion.img": the offset table as far as it was read and the
// file's length, against which every sprite is checked.
struct Stadion_Datei {
    FILE* datei = nullptr;
    int32_t offset[STADION_SPRITES] = {};
    int anzahl = 0;
    int32_t laenge = 0;
};
// Opens the file and reads `anzahl` offsets; false (nothing open) when the
// file is missing or shorter than its table.
bool Open_Stadion_Datei(Stadion_Datei& d, int anzahl);
void Close_Stadion_Datei(Stadion_Datei& d);

// A new picture of the sprite in the screen's depth, or null: for a closed
// file, a number outside the table, an offset, width or height that does not
// fit the file or 640 x 480, or no memory.
Bild* Load_Stadion_Sprite(const Stadion_Datei& d, int nummer);

// Fills the stand and facility part of the display state from the club's
// stadium record (with `geplant`: as it will be once the buildings under way
// are done). A club without a stadium record shows the bare ground.
void Set_Stadion_Bild(int geplant, int verein);
// The periphery part for the current manager's club, then Set_Stadion_Bild.
void Set_Stadion_Bild_Peripherie(int geplant);

// Draws the stadium with its top-left corner at (x, y).
void Blit_Stadion_Image(Bild* ziel, int x, int y, const int8_t* zustand);
// Stand part 1-7 (1, 3, 5 roofed tiers, 2, 4, 6 open tiers, 7 seats) of block b.
void Place_Stadion_Teil(const Stadion_Datei& d, int teil, int block, Bild* ziel, int x, int y);
// Draws the surroundings with the stadium in miniature at (x, y); levels are
// the eight periphery levels in shown order.
void Blit_Stadion_Peripherie(Bild* ziel, int x, int y, const int8_t* zustand, const int8_t* stufen);

// Frees every sprite a composing routine still holds.
void Free_Stadion_Sprites();
// Frees the stands page's picture of roofs and seats.
void Free_Stadion_Bild();
// The cut of roofs and seats the stands page keeps (null until taken).
extern Bild* Stadion_Dach_Sitz_Bild;

// The headline of the stadium pages: the club's name; the stadium line with
// its capacity.
void Draw_Stadion_Titel();
