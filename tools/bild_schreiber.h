#pragma once
// The picture files of the data generators, written through the game's own
// code: ".all" containers (raw or packed chunks, 16-, 15- and 8-bit with the
// palette), "IMAG" raw images and PCX pictures. Every picture generator writes
// through here, so what it writes is what the game's loaders read.

#include <cstdint>
#include <vector>

struct Bild;

// How the chunks of a ".all" file are stored.
enum class All_Form {
    ROH,                      // raw pixel rows
    GEPACKT,                  // packed, with the checksum behind the packed bytes
    GEPACKT_OHNE_PRUEFSUMME,  // packed, the chunk ends with the packed bytes
};

// A ".all" file with a chunk for each picture given (null skips it; all of the
// same size), and the 8-bit picture's palette when it has one. Empty when no
// picture is given, the sizes differ or a depth is not the chunk's.
std::vector<uint8_t> All_Datei(const Bild* p16, const Bild* p15, const Bild* p8, All_Form form);
// The same picture in all three depths from an RGB565 picture: the 15-bit
// chunk converted, the 8-bit chunk through the nearest entries 1..254 of the
// palette (256 x R, G, B, 6-bit values), which is stored with it.
std::vector<uint8_t> All_Datei_Aus_565(const Bild* p16, const uint8_t* palette, All_Form form);
// A new 8-bit picture of an RGB565 picture through the nearest palette entries
// (1..254), the palette copied in; null when memory runs out.
Bild* Bild_Auf_Palette(const Bild* p16, const uint8_t* palette);

// An "IMAG" raw image file of the body, stored raw or packed.
std::vector<uint8_t> Imag_Datei(const std::vector<uint8_t>& koerper, bool gepackt);

// A PCX file of the whole picture: 8 bits with its palette as the game's own
// writer stores it, or 24 bits (red, green, blue per pixel) in three planes.
// Empty for other depths.
std::vector<uint8_t> Pcx_Datei(const Bild* bild);
