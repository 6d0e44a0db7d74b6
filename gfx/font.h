#pragma once
// Bitmap fonts (".fnt") and the text printers: plain text with outline styles,
// the one-line mark-up of the table screens, fast text and character sheets.

#include <cstddef>
#include <cstdint>
#include <vector>

// ---- The ".fnt" file -----------------------------------------------------------
// 4 ignored bytes, a 768-byte palette (all zero: none), first and last character,
// strip height, a 16-bit value kept with the font, the glyph positions and
// widths, the strip width, the strip depth (1 single-colour, 8 multi-colour) and
// the strip's pixels row by row.
constexpr int FONT_PALETTE_BYTES = 768;

struct Font_Datei {
    uint8_t palette[FONT_PALETTE_BYTES] = {};
    uint8_t erstes = 0, letztes = 0;
    uint16_t hoehe = 0;
    int16_t wert = 0;
    std::vector<uint16_t> positionen;  // letztes - erstes + 1 entries
    std::vector<uint8_t> breiten;
    uint16_t streifen_breite = 0;
    uint8_t tiefe = 1;
    std::vector<uint8_t> pixel;  // streifen_breite x hoehe
};

// Reads a font file held in memory. False for a file that is cut short, has its
// last character before its first, or a glyph reaching past its strip.
bool Font_Datei_Lesen(const uint8_t* daten, size_t groesse, Font_Datei& f);
// The bytes of a font file.
std::vector<uint8_t> Font_Datei_Bytes(const Font_Datei& f);
