#pragma once
// Bitmap fonts (".fnt") and the text printers: plain text with outline styles,
// the one-line mark-up of the table screens, fast text and character sheets.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/bild.h"

// A font: all glyphs side by side in one strip.
struct Font {
    int16_t Wert = 0;              // the 16-bit value the file carries, kept
    uint8_t Erstes = 0, Letztes = 0;  // first and last character code
    uint16_t* Positionen = nullptr;   // x of each glyph in the strip
    uint8_t* Breiten = nullptr;       // width of each glyph
    uint8_t* Palette = nullptr;       // the file's 768-byte palette, or null
    int32_t Farbe = 0;     // the ink's value in the screen strip now (index or pixel)
    int32_t Abstand = 2;   // letter spacing: pixels after every glyph
    Bild* Datei_Streifen = nullptr;  // as read: depth 1 single-colour, 8 multi-colour
    Bild* Streifen = nullptr;        // in the screen's depth: what is drawn
};

// Text styles of a picture (Bild::Text_Stil).
constexpr int32_t TEXT_UMRISS_DUNKEL = 0x10;
constexpr int32_t TEXT_UMRISS_WEISS = 0x20;

// The scratch pictures of the text printer, in the screen's depth.
extern Bild* Text_Scratch[2];   // 640 x 30: composition and outline
extern Bild* Text_Scratch_15;   // 640 x 15: coloured sheet text on the screen

// 1 when the three scratch pictures exist; else they are freed and 0.
int Init_Text_Scratch();
void Free_Text_Scratch();

// Loads a ".fnt" file for a screen of the given depth; the palette only when
// asked for (and not all zero). Null when the file cannot be read or memory
// runs out (nothing left allocated).
Font* Load_Font(const char* pfad, int mit_palette, int tiefe);
// Frees everything of the font; null is ignored. Returns null.
Font* Free_Font(Font* font);
// Attaches font and style to the picture and sets the font's letter spacing.
void Set_Font(Bild* bild, Font* font, int32_t stil, int32_t abstand);

// The height of the font's strip (a line of its text); 0 without a font.
int Font_Hoehe(const Font* font);
// Sum of glyph width + spacing; "@" and characters outside the font count 0.
int Text_Width(const Font* font, const char* text);
// Width up to the end or the next "@" tag ("@C" and its digit skipped, "%" =
// spacing + 5); 0 for a text starting with a tag other than "@C".
int Text_Width_To_Tag(const Font* font, const char* text);
// Pixel width of the first n characters in the picture's font (0 without one).
int Get_Textbreite_Bis(const Bild* bild, const char* text, int n);

// Plain text, colour in RGB565 (0: the font's current colour), with the
// picture's outline style; the picture may be the screen.
void Draw_Text(Bild* bild, const char* text, int x, int y, uint16_t farbe);
void Draw_Text_Right(Bild* bild, const char* text, int x, int y, uint16_t farbe);
void Draw_Text_Centered(Bild* bild, const char* text, int x, int y, uint16_t farbe);
// The recolouring step of Draw_Text on its own.
void Set_Font_Color(Font* font, uint16_t farbe);
// The one-line mark-up `Text_Tags` into a 15- or 16-bit off-screen picture:
// "@TL", "@TR", "@TZ" with four characters of tab position (blanks count as 0;
// positions from x = 0 of the picture), "@C" + digit for a colour of the table
// (ten 32-bit entries, RGB565 in the low 16 bits; null: no change), "%" a gap of
// spacing + 5. Refused for x or y above 8000 and for the screen. Glyphs are
// clipped to the picture.
void Draw_Text_Tags(Bild* bild, const char* text, int x, int y, uint16_t farbe, const uint32_t* tabelle);
// The same mark-up composed like Draw_Text (outline styles, any target) and
// laid at (x, y); digits move by the fixed pitch of "%".
void Draw_Text_Tags_Box(Bild* bild, const char* text, int x, int y, uint16_t farbe, const uint32_t* tabelle);
// Glyphs straight into an off-screen picture (the screen or an outline style
// go through Draw_Text).
void Draw_Text_Fast(Bild* bild, const char* text, int x, int y, uint16_t farbe);

// Character sheets: pictures holding a whole alphabet. A cell width of 0 or
// more is a grid of `spalten_stufe` columns; below 0 the sheet is proportional
// (its first row marks where each glyph from code 32 ends) with bands of
// `zellen_hoehe` rows, laid over each other at level `spalten_stufe`.
void Draw_Text_Sheet(Bild* sheet, int zellen_breite, int zellen_hoehe, int spalten_stufe, int abstand_farbe,
                     int farb_flag, Bild* ziel, const char* text, int x, int y);
// Width of a proportional sheet text (glyphs + 1 between them), -1 when the
// sheet cache is full.
int Text_Width_Sheet(Bild* sheet, const char* text);
int Sheet_Char_Width(Bild* sheet, int zeichen);
// The sheet-cache entry 0..4 of the sheet (filled on first use), or -1 when
// all five are taken (program error 7300).
int Get_Sheet_Index(Bild* sheet);

// Tests: guard, sheet cache and scratch pictures back to the load state (the
// scratch pictures are freed).
void Font_Reset();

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
