#pragma once
// Drawing beyond plain copies: mixing two pictures at one of sixteen levels,
// sliding a picture onto the screen, scaling and turning pictures, replacing a
// colour, single pixels, lines and frames, remapping 8-bit pictures to another
// palette, and the small colour helpers of the effects.
//
// Colours passed in are RGB565 words unless a comment says otherwise. Every
// operation checks that the pictures it is given hold the pixels it works on;
// pictures too small for the work are left alone.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "gfx/bild.h"

// Modes of Blend_Bild.
enum : int {
    BLEND_MISCHEN = 0,  // second x level / 16 + first x (16 - level) / 16
    BLEND_STUFEN = 1,   // seven frames from the second to the first, each shown at (x, y)
    BLEND_MASKE = 2,    // as 0, but where the second is 0 the first stays
};

// Mixes the first and the second picture into the destination at level 0..16;
// x and y are the screen position of mode 1. The pixel layout is the screen's
// (16 bits RGB565, 15 bits RGB555; other depths: nothing). All three pictures
// must hold the destination's width x height pixels (else nothing); a null
// picture is program error 7010 + (second null) + 2 x (destination null).
void Blend_Bild(Bild* erstes, Bild* zweites, Bild* ziel, int x, int y, int modus, int stufe);
// The pixel becomes pixel x level / 16 + colour x (16 - level) / 16 with the
// rules of Blend_Bild, in the layout of the screen's depth (the text drawing).
void Blend_Pixel(const uint16_t* farbe, uint16_t* pixel, int stufe);

// Slides the picture onto or off the screen at (x, y) over the background in
// ten frames (only the frame `nur_schritt` when that is not -1). Direction 0
// with kind 0 leaves downwards, kind 1 arrives from above; direction 1 kind 0
// arrives from below, kind 1 leaves upwards; direction 2 kind 2 leaves to the
// left, kind 3 arrives from the right; direction 3 kind 2 arrives from the
// left, kind 3 leaves to the right. Other pairs do nothing. With `maskiert`
// the picture's 0 pixels stay transparent.
void Wipe_Bild(Bild* bild, Bild* hintergrund, int richtung, int art, int x, int y, int maskiert, int nur_schritt);

// Nearest-neighbour scaling of the whole source to w x h pixels (w 1..1024,
// h 1..768) into the destination, which keeps the source's depth and whose rows
// are its width apart; nothing when the destination cannot hold them.
void Scale_Bild(Bild* quelle, Bild* ziel, int w, int h);
// Turns a 15- or 16-bit picture in place by 90 degrees: clockwise for
// direction 3, else counter-clockwise. Without memory for the turn nothing
// changes.
void Rotate_Bild(Bild* bild, int richtung);

// Inside the rectangle every pixel equal to `alt` becomes `neu`: values as
// given for off-screen pictures (8 bits, 16 bits, or 15 bits while the screen
// is 15-bit); on the screen they are RGB565 colours converted for it.
void Replace_Color(Bild* bild, int x, int y, int w, int h, uint32_t alt, uint32_t neu);

// The pixel at (x, y); 0 outside the picture or for depths other than 8, 15, 16.
uint32_t Read_Pixel(const Bild* bild, int x, int y);
// Writes one pixel (the colour converted for the picture); a point outside the
// picture is program error 7103.
void Write_Pixel(Bild* bild, int x, int y, uint16_t farbe);
// A line. End points outside the picture are moved inside it (not clipped).
// Horizontal and vertical lines leave out their far end point; others draw both.
// Off the screen only 15- and 16-bit pictures are drawn.
void Draw_Line(Bild* bild, int x1, int y1, int x2, int y2, uint16_t farbe);
// The outline of the pixels x1..x2-1 by y1..y2-1 (null: program error 7016).
void Draw_Frame(Bild* bild, int x1, int y1, int x2, int y2, uint16_t farbe);

// Maps the 8-bit source into the destination through the nearest entries
// (1..254) of the destination palette for source entries erstes..ende-1 (the
// table keeps the other entries from earlier calls); source pixels 0 leave the
// destination alone. Null pictures: program errors 7008 and 7009.
void Remap_Palette(const Bild* quelle, Bild* ziel, const uint8_t* quell_palette, const uint8_t* ziel_palette,
                   int erstes, int ende);

// Per channel (a x level + b x (16 - level)) / 16, truncated.
uint16_t Mix_Color_565(int stufe, uint16_t a, uint16_t b);
uint16_t Mix_Color_555(int stufe, uint16_t a, uint16_t b);
// Each RGB565 field, taken where it stands, times percent / 100, rounded and
// masked back to its field.
uint16_t Scale_Color(uint16_t farbe, int prozent);
// Per channel (a x gewicht + b x (128 - gewicht)) / 128, truncated (RGB565).
uint16_t Mix_Color_128(uint16_t a, uint16_t b, int gewicht);
// RGB555 to RGB565 (green's new lowest bit 0).
uint16_t Color_555_To_565(uint16_t c);
// The pixel loop of Bild_Transparent: the first pixel is the key; pixels 0
// become 1, then pixels equal to the key 0. On 15 and 16 bits a key of 0
// changes nothing; 8-bit pixels go in pairs, so an odd last pixel stays.
void Key_To_Transparent(uint8_t* pixel, int tiefe, size_t anzahl);

// The palette of an 8-bit screen (256 x red, green, blue, 6 bits each). The
// card's own palette is not loaded by these: the program opens no 8-bit mode.
// Takes the palette into Screen_Palette; on an 8-bit screen the current
// pointer is remapped to it.
void Set_Screen_Palette(const uint8_t* palette);
// Entry i (0..255) of Screen_Palette.
void Get_Screen_Palette_Eintrag(int i, uint8_t* r, uint8_t* g, uint8_t* b);
// Entries start..ende-1 of Screen_Palette to black in 64 steps, each lowering
// every non-zero component by 1.
void Fade_Screen_Palette(int start, int ende);

// True for the screen's picture and for a picture that shares its frame buffer.
bool Ist_Screen_Bild(const Bild* b);
// The depth of the open screen (0 before a mode is open).
int Screen_Farbtiefe();
// True for an unpacked off-screen picture whose pixel area holds n bytes.
bool Bild_Haelt(const Bild* b, size_t n);

// The points of a line by Bresenham's method, both end points included:
// along the longer axis from the end with the smaller coordinate on it.
template <typename Fn>
void Bresenham_Linie(int x1, int y1, int x2, int y2, Fn punkt)
{
    int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    bool flach = dx >= dy;
    int lang = flach ? dx : dy, kurz = flach ? dy : dx;
    if (flach ? x1 > x2 : y1 > y2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int schritt = flach ? (y2 >= y1 ? 1 : -1) : (x2 >= x1 ? 1 : -1);
    int x = x1, y = y1, fehler = 2 * kurz - lang;
    punkt(x, y);
    for (int i = 0; i < lang; i++) {
        if (fehler >= 0) {
            (flach ? y : x) += schritt;
            fehler += 2 * kurz - 2 * lang;
        } else {
            fehler += 2 * kurz;
        }
        (flach ? x : y)++;
        punkt(x, y);
    }
}
