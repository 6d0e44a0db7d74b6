#pragma once
// Bild: the one picture type. The visible screen, every off-screen page, every
// loaded image, font strip, pointer image and temporary buffer is a Bild, and
// every drawing operation takes Bild pointers.
//
// A picture is one block from Mem_Alloc: the two tag bytes 'R' 'P', the Bild,
// its Bild_Map, the pixels (rows without gaps) and, for one byte per pixel,
// a 768-byte palette. The Bild handed out lies just behind the tag.
//
// Colours between routines are RGB565 words, converted once for the target
// picture: unchanged for 16 bits, to RGB555 for 15 bits, to the nearest entry
// 1..254 of Screen_Palette for 8 bits (Farbe_Fuer_Tiefe).

#include <cstddef>
#include <cstdint>

struct Font;

// Pixel description of a picture.
struct Bild_Map {
    int32_t Zeilen_Bytes = 0;  // bytes per row: Br x bytes per pixel
    int32_t Ho = 0;            // height in pixels
    int32_t Br = 0;            // width in pixels
    int32_t Farben = 0;        // palette entries a loader filled in; 0 after allocation
    uint8_t* Pixel = nullptr;  // top-left pixel; for the screen the frame-buffer start
    uint8_t* Palette = nullptr;  // 256 x (red, green, blue), 0..63 each; null above 8 bits
    uint8_t Tiefe = 0;         // 1, 8, 15 (RGB555), 16 (RGB565) or 24
    uint8_t Gepackt = 0;       // 1: the pixel area holds a packed chunk (unpacked when drawn)
};

// The picture handle.
struct Bild {
    Bild_Map* Map = nullptr;
    int32_t Screen_Marke = 0;  // 255 in Screen_Bild, 0 in every other picture
    Font* Schrift = nullptr;   // the font text operations on this picture use (or null)
    int32_t Text_Stil = 0;     // outline of text drawn here: 0x10 dark, 0x20 white
};

// Depth flag of Alloc_Bild: leave the pixels as the allocator returned them.
constexpr int BILD_UNGELOESCHT = 0x80;

// Bytes per pixel of a depth: 1 for depths 1 and 8, 2 for 15 and 16, 3 for 24.
inline int Bytes_Pro_Pixel(int tiefe) { return (tiefe + 7) / 8; }

// A new picture of br x ho pixels; tiefe is the depth, plus BILD_UNGELOESCHT
// to leave the pixels uncleared. Null when memory runs out (nothing reported).
Bild* Alloc_Bild(int br, int ho, int tiefe);
// Frees a picture; null and pictures held by the image cache are left alone.
// Returns null, for the caller to store.
Bild* Free_Bild(Bild* b);
// RGB565 to RGB555; the lowest green bit is lost.
uint16_t Color_565_To_555(uint16_t c);
// The entry 1..254 of a palette (256 x r, g, b) nearest to (r, g, b) by the sum
// of absolute differences; on equal distance the lower index.
uint8_t Find_Palette_Color(const uint8_t* palette, uint8_t r, uint8_t g, uint8_t b);
// An RGB565 colour as a pixel value of the given depth (8 bits: the nearest
// entry of Screen_Palette).
uint32_t Farbe_Fuer_Tiefe(uint16_t farbe, int tiefe);

// Converts all pixels of the source into the destination of another (or the
// same) depth; reihenfolge 1 = 24-bit pixels stored blue-green-red. 1 when a
// conversion was made, 0 for depth pairs it does not do and null pictures
// (program error 7002 / 7003).
int Convert_Bild(const Bild* quelle, Bild* ziel, int reihenfolge);
// Every pixel of the 15-bit source (Br x Ho of the source) as RGB565 into the
// destination; the two may be the same picture.
void Copy_Bild_555_To_565(Bild* ziel, const Bild* quelle);
