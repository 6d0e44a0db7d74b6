/*
 * Loads bitmap fonts whose glyphs stand side by side in one strip, and prints text with them or
 * with character sheets. Load_Font parses the file bytes through Font_Datei_Lesen and keeps two
 * strips: one as read, one in the drawing depth. Printers take the font from the target picture's
 * Schrift, so Set_Font comes first. Draw_Text and Draw_Text_Tags_Box compose in the shared scratch
 * pictures, which Init_Text_Scratch must have made, while the other printers mostly write straight
 * into the target. Recolouring changes the font's own strip, so a colour stays in force for later
 * text. Sheets have no Font; their glyph borders are measured once and kept in a small cache.
 */
#include "gfx/font.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/screen.h"
#include "system/bytes.h"
#include "system/fehler.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "gfx/primitive.h"

// Null until Init_Text_Scratch has run; Draw_Text and Draw_Text_Tags_Box draw nothing while either
// of the two is null.
Bild* Text_Scratch[2] = {nullptr, nullptr};
Bild* Text_Scratch_15 = nullptr;

namespace {

constexpr int SCRATCH_BREITE = 640, SCRATCH_HOEHE = 30, SCRATCH_15_HOEHE = 15;
constexpr int TAB_GRENZE = 8000;
constexpr int PROZENT_LUECKE = 5;  // "%" stands for a digit: every digit is 5 pixels wide
constexpr int SHEET_EINTRAEGE = 5;

// One mark-up or fast text at a time: a debug line written while text is drawn
// must not draw into the middle of it.
uint8_t text_schutz = 0;

// The glyph borders of one proportional sheet, indexed directly by character code. Codes the sheet
// does not reach keep width 0.
struct Sheet_Eintrag {
    uint32_t schluessel = 0;  // width x height; 0 = free
    int16_t start[256] = {};
    uint8_t breite[256] = {};
};
Sheet_Eintrag sheet_cache[SHEET_EINTRAEGE];

// Without a screen the depth is 0, which matches neither 15 nor 16, so Draw_Text_Tags then draws
// no glyphs.
int Font_Screen_Tiefe() { return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 0; }

// Comparing the pixel pointers also catches a second Bild that shares the screen's memory, not
// just Screen_Bild itself.
bool Font_Ist_Screen(const Bild* b)
{
    return b == &Screen_Bild || (b && b->Map && Screen_Bild.Map && b->Map->Pixel == Screen_Bild.Map->Pixel);
}

// Must hold before Glyph_Breite or Glyph_X is called: both index with c - Erstes unchecked. With
// Erstes = 32, "A" (65) is entry 33.
bool Im_Font(const Font* f, uint8_t c) { return c >= f->Erstes && c <= f->Letztes; }
int Glyph_Breite(const Font* f, uint8_t c) { return f->Breiten[c - f->Erstes]; }
int Glyph_X(const Font* f, uint8_t c) { return f->Positionen[c - f->Erstes]; }
int Streifen_Hoehe(const Font* f) { return f->Streifen->Map->Ho; }

// The shared precondition of the font printers. An empty text counts as not drawable, so they
// return before touching scratch pictures or colours.
bool Kann_Zeichnen(const Bild* bild, const char* text)
{
    return bild && bild->Map && text && *text && bild->Schrift && bild->Schrift->Streifen;
}

// The RGB565 colour as the strip's ink value (8 bits: an entry of the screen palette).
uint32_t Strip_Farbe(const Font* f, uint16_t farbe)
{
    switch (f->Streifen->Map->Tiefe) {
    // The palette search gets 6-bit channels: red and blue have 5 bits and are doubled, green
    // already has 6. Pure red 0xF800 gives 31 * 2 = 62, 0, 0.
    case 8:
        return Find_Palette_Color(Screen_Palette, static_cast<uint8_t>((farbe >> 11) * 2),
                                  static_cast<uint8_t>((farbe >> 5) & 0x3F), static_cast<uint8_t>((farbe & 0x1F) * 2));
    case 15: return Color_565_To_555(farbe);
    default: return farbe;
    }
}

void Loeschen(Bild* b)
{
    if (b) std::memset(b->Map->Pixel, 0, static_cast<size_t>(b->Map->Zeilen_Bytes) * static_cast<size_t>(b->Map->Ho));
}

// A fixed-width decimal of n characters, blanks counting as 0; stops at the
// end of the text.
int Zahl_Lesen(const char*& p, int n)
{
    int wert = 0;
    for (int i = 0; i < n && *p; i++, p++) wert = wert * 10 + (*p >= '0' && *p <= '9' ? *p - '0' : 0);
    return wert;
}

// Every non-zero strip pixel of the glyph sets the picture's pixel to the
// colour, clipped to the picture (both 16 bits per pixel).
void Glyph_Stempel(const Font* f, uint8_t c, Bild* ziel, int x, int y, uint16_t farbe)
{
    const Bild_Map& s = *f->Streifen->Map;
    const Bild_Map& z = *ziel->Map;
    int sx = Glyph_X(f, c), sy = 0, w = Glyph_Breite(f, c), h = s.Ho;
    // Cutting at the left or top moves the source along by the same amount: x = -3 with w = 8
    // becomes sx + 3, w = 5, x = 0. Without that shift the glyph would slide instead of being cut.
    if (x < 0) {
        sx -= x;
        w += x;
        x = 0;
    }
    if (y < 0) {
        sy -= y;
        h += y;
        y = 0;
    }
    w = std::min(w, z.Br - x);
    h = std::min(h, z.Ho - y);
    // A glyph wholly outside ends up with a width or height of 0 or less here.
    if (w <= 0 || h <= 0) return;
    Blit_Stencil(sx, sy, w, h, s.Br, reinterpret_cast<const uint16_t*>(s.Pixel), x, y, z.Br,
                 reinterpret_cast<uint16_t*>(z.Pixel), farbe);
}

}  // namespace

// ---- The file --------------------------------------------------------------------

bool Font_Datei_Lesen(const uint8_t* daten, size_t groesse, Font_Datei& f)
{
    Byte_Leser l(daten, groesse);
    l.skip(4);
    l.bytes(f.palette, FONT_PALETTE_BYTES);
    f.erstes = l.u8();
    f.letztes = l.u8();
    f.hoehe = l.u16();
    f.wert = l.i16();
    // Checked before the count is formed: a last character before the first would give a size of 0
    // or a negative number turned huge.
    if (!l.ok() || f.letztes < f.erstes) return false;
    // The subtraction runs in int, so a full font from 0 to 255 gives 256 entries and does not
    // wrap to 0.
    size_t n = static_cast<size_t>(f.letztes - f.erstes + 1);
    f.positionen.resize(n);
    for (uint16_t& p : f.positionen) p = l.u16();
    f.breiten.resize(n);
    l.bytes(f.breiten.data(), n);
    f.streifen_breite = l.u16();
    f.tiefe = l.u8();
    size_t pixel = static_cast<size_t>(f.streifen_breite) * f.hoehe;
    // the strip holds one byte a pixel: a depth of more than 8 bits would make
    // the conversion read past it
    if (!l.ok() || l.left() < pixel || f.tiefe > 8) return false;
    f.pixel.assign(l.here(), l.here() + pixel);
    // Glyph_X and Glyph_Breite are used later without a check against the strip, so each glyph
    // must fit here. Position 100 and width 8 need a strip at least 108 wide.
    for (size_t i = 0; i < n; i++)
        if (f.positionen[i] + f.breiten[i] > f.streifen_breite) return false;
    return true;
}

// Writes the fields in the order Font_Datei_Lesen reads them. The number of glyphs is not stored,
// so both vectors must hold letztes - erstes + 1 entries, or the reader takes the following fields
// from the wrong place.
std::vector<uint8_t> Font_Datei_Bytes(const Font_Datei& f)
{
    Byte_Schreiber s;
    s.zeros(4);
    s.bytes(f.palette, FONT_PALETTE_BYTES);
    s.u8(f.erstes);
    s.u8(f.letztes);
    s.u16(f.hoehe);
    s.i16(f.wert);
    for (uint16_t p : f.positionen) s.u16(p);
    s.bytes(f.breiten.data(), f.breiten.size());
    s.u16(f.streifen_breite);
    s.u8(f.tiefe);
    s.bytes(f.pixel.data(), f.pixel.size());
    return s.data();
}

// ---- Scratch pictures ------------------------------------------------------------

int Init_Text_Scratch()
{
    int tiefe = Font_Screen_Tiefe();
    for (Bild*& b : Text_Scratch) {
        Free_Bild(b);
        b = Alloc_Bild(SCRATCH_BREITE, SCRATCH_HOEHE, tiefe);
    }
    // kept across calls, but made anew when the screen's depth changed
    if (Text_Scratch_15 && Text_Scratch_15->Map->Tiefe != tiefe) Text_Scratch_15 = Free_Bild(Text_Scratch_15);
    if (!Text_Scratch_15) Text_Scratch_15 = Alloc_Bild(SCRATCH_BREITE, SCRATCH_15_HOEHE, tiefe);
    if (Text_Scratch[0] && Text_Scratch[1] && Text_Scratch_15) return 1;
    Free_Text_Scratch();
    return 0;
}

void Free_Text_Scratch()
{
    for (Bild*& b : Text_Scratch) b = Free_Bild(b);
    Text_Scratch_15 = Free_Bild(Text_Scratch_15);
}

// ---- Loading -------------------------------------------------------------------

Font* Free_Font(Font* font)
{
    if (!font) return nullptr;
    Free_Bild(font->Datei_Streifen);
    Free_Bild(font->Streifen);
    Mem_Free(font->Palette);
    Mem_Free(font->Positionen);
    Mem_Free(font->Breiten);
    // Load_Font built the object by placement new in a Mem_Alloc block, so the destructor is
    // called by hand and the block goes back through Mem_Free, not delete.
    font->~Font();
    Mem_Free(font);
    return nullptr;
}

Font* Load_Font(const char* pfad, int mit_palette, int tiefe)
{
    if (!pfad) return nullptr;
    FILE* datei = fi_fopen(pfad, "rb");
    if (!datei) return nullptr;
    std::vector<uint8_t> daten(static_cast<size_t>(std::max<int32_t>(File_Length(datei), 0)));
    // Cut to what was really read, so a short read reaches the parser as a truncated file and not
    // as one padded with zeros.
    daten.resize(fi_fread(daten.data(), 1, daten.size(), datei));
    fi_fclose(datei);
    Font_Datei d;
    if (!Font_Datei_Lesen(daten.data(), daten.size(), d)) return nullptr;

    void* block = Mem_Alloc(sizeof(Font));
    if (!block) return nullptr;
    // The value initialisation sets all pointers to null, which Free_Font needs if a later
    // allocation fails.
    Font* f = new (block) Font{};
    f->Wert = d.wert;
    f->Erstes = d.erstes;
    f->Letztes = d.letztes;
    size_t n = d.breiten.size();
    if (mit_palette && std::any_of(d.palette, d.palette + FONT_PALETTE_BYTES, [](uint8_t v) { return v != 0; })) {
        f->Palette = static_cast<uint8_t*>(Mem_Alloc(FONT_PALETTE_BYTES));
        if (!f->Palette) return Free_Font(f);
        std::copy(d.palette, d.palette + FONT_PALETTE_BYTES, f->Palette);
    }
    f->Positionen = static_cast<uint16_t*>(Mem_Alloc(static_cast<uint32_t>(2 * n)));
    f->Breiten = static_cast<uint8_t*>(Mem_Alloc(static_cast<uint32_t>(n)));
    f->Datei_Streifen = Alloc_Bild(d.streifen_breite, d.hoehe, 8);
    f->Streifen = Alloc_Bild(d.streifen_breite, d.hoehe, tiefe);
    // All four allocations are tested together before any of them is written to; Free_Font
    // releases those that succeeded.
    if (!f->Positionen || !f->Breiten || !f->Datei_Streifen || !f->Streifen) return Free_Font(f);
    std::copy(d.positionen.begin(), d.positionen.end(), f->Positionen);
    std::copy(d.breiten.begin(), d.breiten.end(), f->Breiten);
    Bild_Map& m = *f->Datei_Streifen->Map;
    std::copy(d.pixel.begin(), d.pixel.end(), m.Pixel);
    // The picture was allocated with one byte per pixel and keeps that layout. From here on its
    // Tiefe carries the file's depth, and the printers read 1 as "single-colour, may be
    // recoloured".
    m.Tiefe = d.tiefe;
    f->Abstand = 2;
    if (f->Palette) {
        std::copy(f->Palette, f->Palette + FONT_PALETTE_BYTES, m.Palette);
    } else {
        std::fill(m.Palette, m.Palette + FONT_PALETTE_BYTES, 0);  // 0 black, the ink white
        // Bytes 3 to 5 are palette entry 1, the ink of a single-colour strip.
        m.Palette[3] = m.Palette[4] = m.Palette[5] = 0xFF;
    }
    // At 8 bits the indices are taken over as they are, so the ink is index 1. Otherwise the strip
    // is converted through the palette set above. Farbe records the ink value that Set_Font_Color
    // will search for.
    if (tiefe == 8) {
        Blit_Bild(f->Datei_Streifen, 0, 0, m.Br, m.Ho, f->Streifen, 0, 0);
        f->Farbe = 1;
    } else {
        Convert_Bild(f->Datei_Streifen, f->Streifen, 0);
        f->Farbe = 0xFFFF;
    }
    return f;
}

// The picture only borrows the font. The spacing is stored in the font itself, so it changes for
// every picture that uses the same font. A null font detaches the old one and leaves its spacing
// alone.
void Set_Font(Bild* bild, Font* font, int32_t stil, int32_t abstand)
{
    if (!bild) return;
    bild->Schrift = font;
    bild->Text_Stil = stil;
    if (font) font->Abstand = abstand;
}

// ---- Widths --------------------------------------------------------------------

int Font_Hoehe(const Font* f) { return f && f->Streifen && f->Streifen->Map ? f->Streifen->Map->Ho : 0; }

// The spacing after the last glyph counts as well: widths 6 and 4 with spacing 2 give 8 + 6 = 14.
// Unlike in Text_Width_To_Tag, "%" counts with its own glyph width.
int Text_Width(const Font* font, const char* text)
{
    if (!font || !text) return 0;
    int w = 0;
    for (const char* p = text; *p; p++) {
        uint8_t c = static_cast<uint8_t>(*p);
        if (c != '@' && Im_Font(font, c)) w += Glyph_Breite(font, c) + font->Abstand;
    }
    return w;
}

// Measures the piece that one tab places, which Tags_Gehen needs for right-aligned and centred
// tabs. "@C3AB@TL0100X" gives the width of "AB": the colour tag is skipped and the tab ends the
// piece.
int Text_Width_To_Tag(const Font* font, const char* text)
{
    if (!font || !text) return 0;
    int w = 0;
    for (const char* p = text; *p;) {
        uint8_t c = static_cast<uint8_t>(*p);
        if (c == '@') {
            if (p[1] != 'C') break;
            p += 2;
            // If the text ends right after "@C", p must stay on the terminator and not step past
            // it.
            if (*p) p++;  // the digit
            continue;
        }
        if (Im_Font(font, c)) w += c == '%' ? font->Abstand + PROZENT_LUECKE : Glyph_Breite(font, c) + font->Abstand;
        p++;
    }
    return w;
}

int Get_Textbreite_Bis(const Bild* bild, const char* text, int n)
{
    if (!bild || !bild->Schrift || !text || n <= 0) return 0;
    // Text_Width reads up to a terminator, so the first n bytes are copied into a string of their
    // own. strnlen keeps a text shorter than n from being read past its end.
    const std::string teil(text, strnlen(text, static_cast<size_t>(n)));
    return Text_Width(bild->Schrift, teil.c_str());
}

// ---- Plain text ----------------------------------------------------------------

void Set_Font_Color(Font* font, uint16_t farbe)
{
    if (!font || !font->Streifen) return;
    uint32_t neu = Strip_Farbe(font, farbe);
    // a colour of 0 would make the ink transparent: the text keeps its colour
    if (neu == 0 || neu == static_cast<uint32_t>(font->Farbe)) return;
    const Bild_Map& s = *font->Streifen->Map;
    Replace_Color(font->Streifen, 0, 0, s.Br, s.Ho, static_cast<uint32_t>(font->Farbe), neu);
    font->Farbe = static_cast<int32_t>(neu);
}

void Draw_Text(Bild* bild, const char* text, int x, int y, uint16_t farbe)
{
    if (!Kann_Zeichnen(bild, text) || !Text_Scratch[0] || !Text_Scratch[1]) return;
    Font* f = bild->Schrift;
    // Raised here and lowered at the end; the return above lies before it, so the count stays
    // balanced.
    Mem_Log.Pause++;
    if (f->Datei_Streifen->Map->Tiefe == 1) {
        Set_Font_Color(f, farbe);
    } else if (farbe && f->Streifen->Map->Tiefe == 8 && bild->Map->Tiefe == 8 && f->Palette) {
        Remap_Palette(f->Datei_Streifen, f->Streifen, f->Palette, Screen_Palette, 0, 256);
    }
    // The 4 extra pixels leave room for the outline and the one-pixel shift it brings: a text 100
    // wide takes a box of 104.
    int breite = Text_Width(f, text) + 4, hoehe = Streifen_Hoehe(f) + 4;
    Loeschen(Text_Scratch[0]);
    Loeschen(Text_Scratch[1]);
    bool umriss = bild->Text_Stil & (TEXT_UMRISS_DUNKEL | TEXT_UMRISS_WEISS);
    // With an outline the text starts at (1, 1), so the glow has a pixel to the left and above.
    int px = umriss ? 1 : 0, py = umriss ? 1 : 0;
    for (const char* p = text; *p; p++) {
        uint8_t c = static_cast<uint8_t>(*p);
        if (c == '@' || !Im_Font(f, c)) continue;
        Blit_Masked(f->Streifen, Glyph_X(f, c), 0, Glyph_Breite(f, c), Streifen_Hoehe(f), Text_Scratch[0], px, py, 0);
        px += Glyph_Breite(f, c) + f->Abstand;
    }
    Blit_Bild(Text_Scratch[0], 0, 0, breite, hoehe, Text_Scratch[1], 0, 0);
    // the glow only where the text stands: the scratch pictures are screen-sized
    if (bild->Text_Stil & TEXT_UMRISS_DUNKEL) Leuchtrand(Text_Scratch[1], 0x0001, breite + 1, hoehe + 1);
    if (bild->Text_Stil & TEXT_UMRISS_WEISS) Leuchtrand(Text_Scratch[1], 0xFFFF, breite + 1, hoehe + 1);
    Blit_Masked(Text_Scratch[1], 0, 0, breite, hoehe, bild, x, y, 0);
    Mem_Log.Pause--;
}

// x is the right end including the spacing after the last glyph. For a width of 14 and x = 100 the
// text starts at 86, and with spacing 2 its last glyph ends before 98.
void Draw_Text_Right(Bild* bild, const char* text, int x, int y, uint16_t farbe)
{
    if (!Kann_Zeichnen(bild, text)) return;
    Draw_Text(bild, text, x - Text_Width(bild->Schrift, text), y, farbe);
}

// Centres in both directions: y is the middle of the line, so a strip 15 high at y = 50 starts at
// 43. The glyphs go straight into the picture without the scratch pictures, so the outline styles
// have no effect here.
void Draw_Text_Centered(Bild* bild, const char* text, int x, int y, uint16_t farbe)
{
    if (!Kann_Zeichnen(bild, text)) return;
    Font* f = bild->Schrift;
    if (f->Datei_Streifen->Map->Tiefe == 1) {
        uint32_t neu;
        if (f->Streifen->Map->Tiefe == 8)  // this routine reads the channels its own way
            neu = Find_Palette_Color(Screen_Palette, static_cast<uint8_t>((farbe >> 11) * 4),
                                     static_cast<uint8_t>(((farbe >> 6) & 0x3F) * 4),
                                     static_cast<uint8_t>((farbe & 0x1F) * 4));
        else
            neu = Strip_Farbe(f, farbe);
        // The same rule as in Set_Font_Color: 0 would make the ink transparent, and Farbe must
        // follow the strip.
        if (neu != 0 && neu != static_cast<uint32_t>(f->Farbe)) {
            const Bild_Map& s = *f->Streifen->Map;
            Replace_Color(f->Streifen, 0, 0, s.Br, s.Ho, static_cast<uint32_t>(f->Farbe), neu);
            f->Farbe = static_cast<int32_t>(neu);
        }
    }
    int px = x - Text_Width(f, text) / 2, py = y - Streifen_Hoehe(f) / 2;
    for (const char* p = text; *p; p++) {
        // characters taken as signed bytes: codes above 127 are skipped
        int c = static_cast<signed char>(*p);
        if (c < 0 || c == '@' || !Im_Font(f, static_cast<uint8_t>(c))) continue;
        uint8_t u = static_cast<uint8_t>(c);
        Blit_Masked(f->Streifen, Glyph_X(f, u), 0, Glyph_Breite(f, u), Streifen_Hoehe(f), bild, px, py, 0);
        px += Glyph_Breite(f, u) + f->Abstand;
    }
}

// ---- Mark-up -------------------------------------------------------------------

namespace {

// Walks a marked-up line: tabs move x (from 0), colour tags change the colour,
// "%" leaves a gap; `glyphe(c, x, farbe)` is called for every glyph to draw.
// With `feste_ziffern` the digits too move by spacing + 5. Returns the last
// tab's position, for the box of Draw_Text_Tags_Box.
template <typename Glyphe>
int Tags_Gehen(const Font* f, const char* text, uint16_t farbe, const uint32_t* tabelle, bool feste_ziffern,
               int px, Glyphe glyphe)
{
    int letzter_tab = 0;
    uint16_t aktuell = farbe;
    for (const char* p = text; *p;) {
        uint8_t c = static_cast<uint8_t>(*p);
        if (c == '@') {
            char art = p[1];
            // A lone "@" at the end has no tag letter; stepping on by two would pass the
            // terminator.
            if (!art) break;
            p += 2;
            if (art == 'T') {
                char tab = *p;
                if (tab == 'L' || tab == 'R' || tab == 'Z') {
                    p++;
                    // Leaves p behind the four characters, so the measuring below starts at the
                    // text the tab places. "@TR0200AB" with "AB" 14 wide starts at 200 - 14 = 186;
                    // with "Z" it would start at 200 - 7 = 193.
                    int n = Zahl_Lesen(p, 4);
                    letzter_tab = n;
                    if (tab == 'L') px = n;
                    else if (tab == 'R') px = n - Text_Width_To_Tag(f, p);
                    else px = n - Text_Width_To_Tag(f, p) / 2;
                }
                // Each tab brings back the base colour, so a colour tag lasts at most until the
                // next tab.
                aktuell = farbe;
            } else if (art == 'C') {
                if (!*p) break;
                // A character that is no digit picks entry 0 and is still consumed. The index
                // stays within 0 to 9, hence the ten entries the table must have.
                int n = *p >= '0' && *p <= '9' ? *p - '0' : 0;
                p++;
                if (tabelle) aktuell = static_cast<uint16_t>(tabelle[n]);
            }
            continue;
        }
        p++;
        // Characters outside the font neither draw nor move x. The test also comes before "%", so
        // a font without that character gets no gap for it.
        if (!Im_Font(f, c)) continue;
        if (c == '%') {
            px += f->Abstand + PROZENT_LUECKE;
            continue;
        }
        glyphe(c, px, aktuell);
        bool ziffer = c >= '0' && c <= '9';
        // With the fixed pitch a "1" only 3 wide moves by spacing + 5 like the other digits, so
        // changing numbers keep their columns.
        px += feste_ziffern && ziffer ? f->Abstand + PROZENT_LUECKE : Glyph_Breite(f, c) + f->Abstand;
    }
    return letzter_tab;
}

// The text behind the last tab of a line.
const char* Nach_Letztem_Tab(const char* text)
{
    const char* rest = text;
    for (const char* p = text; *p; p++)
        if (p[0] == '@' && p[1] == 'T' && (p[2] == 'L' || p[2] == 'R' || p[2] == 'Z')) {
            int n = 0;
            // Skips the same four characters that Tags_Gehen reads as the tab position; the two
            // counts must stay equal.
            for (rest = p + 3; *rest && n < 4; n++) rest++;
        }
    return rest;
}

}  // namespace

void Draw_Text_Tags(Bild* bild, const char* text, int x, int y, uint16_t farbe, const uint32_t* tabelle)
{
    // The cast turns negative values into huge ones, so one comparison refuses them too. x is only
    // checked: the glyph positions come from the tabs, starting at 0.
    if (static_cast<uint32_t>(x) > TAB_GRENZE || static_cast<uint32_t>(y) > TAB_GRENZE) return;
    if (text_schutz || Font_Ist_Screen(bild) || !Kann_Zeichnen(bild, text)) return;
    // Set after the last early return and cleared at the end. A return added in between would
    // block all later mark-up and fast text until Font_Reset.
    text_schutz = 1;
    Font* f = bild->Schrift;
    // Glyphs are written as 16-bit pixels: only into 15- and 16-bit pictures,
    // and only while the screen (whose depth new pictures take) is one too.
    int st = Font_Screen_Tiefe();
    bool zeichnen = (st == 15 || st == 16) && (bild->Map->Tiefe == 15 || bild->Map->Tiefe == 16) &&
                    (f->Streifen->Map->Tiefe == 15 || f->Streifen->Map->Tiefe == 16);
    Tags_Gehen(f, text, farbe, tabelle, false, 0, [&](uint8_t c, int px, uint16_t aktuell) {
        // The colour is stamped directly, so the font's strip and Farbe stay as they were even
        // when colour tags change within the line.
        if (zeichnen) Glyph_Stempel(f, c, bild, px, y, st == 15 ? Color_565_To_555(aktuell) : aktuell);
    });
    text_schutz = 0;
}

void Draw_Text_Tags_Box(Bild* bild, const char* text, int x, int y, uint16_t farbe, const uint32_t* tabelle)
{
    if (!Kann_Zeichnen(bild, text) || !Text_Scratch[0] || !Text_Scratch[1]) return;
    Font* f = bild->Schrift;
    Loeschen(Text_Scratch[0]);
    Loeschen(Text_Scratch[1]);
    int rand = (bild->Text_Stil & (TEXT_UMRISS_DUNKEL | TEXT_UMRISS_WEISS)) ? 1 : 0;
    int ende = 0;
    int letzter_tab = Tags_Gehen(f, text, farbe, tabelle, true, rand, [&](uint8_t c, int px, uint16_t aktuell) {
        // Recolours the strip before each glyph; glyphs already in the scratch picture keep their
        // colour. While the colour stays the same the call returns early. The font is left with
        // the colour of the last glyph.
        Set_Font_Color(f, aktuell);
        Blit_Masked(f->Streifen, Glyph_X(f, c), 0, Glyph_Breite(f, c), Streifen_Hoehe(f), Text_Scratch[0], px, rand, 0);
        ende = std::max(ende, px + Glyph_Breite(f, c));
    });
    // the box as measured, widened where a digit narrower than its pitch
    // would otherwise be cut off
    int breite = std::max(letzter_tab + Text_Width(f, Nach_Letztem_Tab(text)), ende) + 4;
    int hoehe = Streifen_Hoehe(f) + 4;
    Blit_Bild(Text_Scratch[0], 0, 0, breite, hoehe, Text_Scratch[1], 0, 0);
    // the glow only where the text stands: the scratch pictures are screen-sized
    if (bild->Text_Stil & TEXT_UMRISS_DUNKEL) Leuchtrand(Text_Scratch[1], 0x0001, breite + 1, hoehe + 1);
    if (bild->Text_Stil & TEXT_UMRISS_WEISS) Leuchtrand(Text_Scratch[1], 0xFFFF, breite + 1, hoehe + 1);
    Blit_Masked(Text_Scratch[1], 0, 0, breite, hoehe, bild, x, y, 0);
}

void Draw_Text_Fast(Bild* bild, const char* text, int x, int y, uint16_t farbe)
{
    if (text_schutz || !Kann_Zeichnen(bild, text)) return;
    // This must come before the guard is set, as the return here would otherwise leave it set.
    if (Font_Ist_Screen(bild) || bild->Text_Stil != 0) {
        Draw_Text(bild, text, x, y, farbe);
        return;
    }
    text_schutz = 1;
    Font* f = bild->Schrift;
    const Bild_Map& s = *f->Streifen->Map;
    Bild_Map& z = *bild->Map;
    int bpp = Bytes_Pro_Pixel(z.Tiefe);
    uint32_t wert = Strip_Farbe(f, farbe);
    // Limits the rows at the bottom edge; the loops below start at max(0, -y) for the top edge. At
    // y = -3 the first strip row drawn is row 3.
    int zeilen = std::min(s.Ho, z.Ho - y);
    for (const char* p = text; *p; p++) {
        uint8_t c = static_cast<uint8_t>(*p);
        // There is no test for "@" here: unlike in Draw_Text it is drawn like other characters if
        // the font has it.
        if (!Im_Font(f, c)) continue;
        if (c == '%') {
            // the gap is cleared, so that a number written over an old one
            // leaves nothing of it
            int von = x * bpp, bis = std::min(von + f->Abstand + 11, z.Zeilen_Bytes);
            for (int r = std::max(0, -y); r < zeilen && von >= 0 && von < bis; r++)
                std::memset(z.Pixel + static_cast<size_t>(y + r) * static_cast<size_t>(z.Zeilen_Bytes) + von, 0,
                            static_cast<size_t>(bis - von));
            x += f->Abstand + PROZENT_LUECKE;
            continue;
        }
        int w = Glyph_Breite(f, c);
        // Ends the whole text, not just this glyph. With w = 8 the last x that still draws is 629,
        // since 629 + 8 + 2 = 639.
        if (x + w + 2 > 639) break;
        // A glyph that crosses the left or right edge is left out whole, but x still moves on. The
        // depths must agree because strip bytes and ink value are used in the target unconverted.
        if (x >= 0 && x + w <= z.Br && s.Tiefe == z.Tiefe) {
            for (int r = std::max(0, -y); r < zeilen; r++) {
                const uint8_t* q = s.Pixel + static_cast<size_t>(r) * static_cast<size_t>(s.Zeilen_Bytes) +
                                   static_cast<size_t>(Glyph_X(f, c)) * static_cast<size_t>(bpp);
                uint8_t* d = z.Pixel + static_cast<size_t>(y + r) * static_cast<size_t>(z.Zeilen_Bytes) +
                             static_cast<size_t>(x) * static_cast<size_t>(bpp);
                // A pixel counts as ink if either of its two bytes is non-zero, and the colour is
                // written low byte first. Background pixels leave the picture as it is.
                if (bpp == 2) {
                    for (int i = 0; i < w; i++)
                        if (q[2 * i] | q[2 * i + 1]) {
                            d[2 * i] = static_cast<uint8_t>(wert);
                            d[2 * i + 1] = static_cast<uint8_t>(wert >> 8);
                        }
                } else {
                    // The ink value is not used on this path: the glyph shows the colours the
                    // strip holds at the moment.
                    std::memcpy(d, q, static_cast<size_t>(w * bpp));  // 8 bits: the glyph with its background
                }
            }
        }
        x += w + f->Abstand;
    }
    text_schutz = 0;
}

// ---- Character sheets ----------------------------------------------------------

int Get_Sheet_Index(Bild* sheet)
{
    if (!sheet || !sheet->Map) return -1;
    const Bild_Map& m = *sheet->Map;
    uint32_t schluessel = static_cast<uint32_t>(m.Br) * static_cast<uint32_t>(m.Ho);
    for (int i = 0; i < SHEET_EINTRAEGE; i++)
        if (sheet_cache[i].schluessel == schluessel && schluessel) return i;
    // the marker row is read as 16-bit pixels
    if ((m.Tiefe != 15 && m.Tiefe != 16) || m.Br < 1 || m.Ho < 1) return -1;
    int frei = 0;
    while (frei < SHEET_EINTRAEGE && sheet_cache[frei].schluessel) frei++;
    if (frei == SHEET_EINTRAEGE) {
        Programm_Fehler(7300);
        return -1;
    }
    Sheet_Eintrag& e = sheet_cache[frei];
    e = Sheet_Eintrag{};
    auto pixel = [&](int x) { return Lese_U16(m.Pixel + 2 * x); };
    // The first pixel defines the marker colour. For a row M a a a M b b M, code 32 starts at 1
    // with width 3, code 33 starts at 5 with width 2, and code 34 starts at 8.
    uint16_t marke = pixel(0);
    int code = 32;
    e.start[code] = 1;
    for (int x = 1; x < m.Br && code < 256; x++) {
        if (pixel(x) == marke) {
            // code can reach 256 here, one past the tables; the test keeps the write inside and
            // the loop condition then ends the walk.
            if (++code < 256) e.start[code] = static_cast<int16_t>(x + 1);
        } else {
            e.breite[code]++;
        }
    }
    // Set last, since a key other than 0 is what marks the entry as taken.
    e.schluessel = schluessel;
    return frei;
}

int Text_Width_Sheet(Bild* sheet, const char* text)
{
    int i = Get_Sheet_Index(sheet);
    if (i < 0) return -1;
    if (!text) return 0;
    int w = 0;
    // One pixel goes between glyphs and none before the first: widths 3 and 2 give 3 + 1 + 2 = 6.
    for (const char* p = text; *p; p++) w += sheet_cache[i].breite[static_cast<uint8_t>(*p)] + (p == text ? 0 : 1);
    return w;
}

int Sheet_Char_Width(Bild* sheet, int zeichen)
{
    int i = Get_Sheet_Index(sheet);
    // The mask keeps the index inside the table, also for a char passed as a negative number: -1
    // reads entry 255.
    return i < 0 ? -1 : sheet_cache[i].breite[zeichen & 0xFF];
}

// Two parameters change meaning with the mode. In a grid spalten_stufe is the number of columns
// and abstand_farbe the gap between cells; in a proportional sheet they are the blend level of the
// upper bands and the text colour.
void Draw_Text_Sheet(Bild* sheet, int zellen_breite, int zellen_hoehe, int spalten_stufe, int abstand_farbe,
                     int farb_flag, Bild* ziel, const char* text, int x, int y)
{
    if (!sheet || !ziel || !text || !*text) return;
    if (zellen_breite >= 0) {
        // The column count is a divisor below.
        if (spalten_stufe <= 0) return;
        for (const char* p = text; *p; p++) {
            int c = static_cast<uint8_t>(*p);
            // The code is used without an offset, so the grid starts at character 0. With 16
            // columns and cells of 8 x 10, "A" (65) lies in column 1, row 4, at (8, 40). The cell
            // is copied with its background.
            Blit_Bild(sheet, (c % spalten_stufe) * zellen_breite, (c / spalten_stufe) * zellen_hoehe, zellen_breite,
                      zellen_hoehe, ziel, x, y);
            x += zellen_breite + abstand_farbe;
        }
        return;
    }
    int idx = Get_Sheet_Index(sheet);
    if (idx < 0 || zellen_hoehe <= 0) return;
    const Sheet_Eintrag& e = sheet_cache[idx];
    Bild* d = ziel;
    int dx = x, dy = y;
    // Coloured text for the screen is composed at (0, 0) of the scratch picture and laid over the
    // screen in one masked blit at the end.
    bool ueber_scratch = farb_flag && Font_Ist_Screen(ziel);
    if (ueber_scratch) {
        if (!Text_Scratch_15) return;
        Loeschen(Text_Scratch_15);
        d = Text_Scratch_15;
        dx = dy = 0;
    }
    const Bild_Map& sm = *sheet->Map;
    const Bild_Map& dm = *d->Map;
    bool d16 = dm.Tiefe == 15 || dm.Tiefe == 16;
    // Whole bands only: a sheet 30 rows high with cells of 15 has two. Band 0 is the base glyph
    // and the loop further down lays the others over it.
    int baender = sm.Ho / zellen_hoehe;
    uint16_t farbe = static_cast<uint16_t>(abstand_farbe);
    int start_x = dx;
    for (const char* p = text; *p; p++) {
        int c = static_cast<uint8_t>(*p);
        // The marker row starts with code 32, so lower codes have no glyph; they are skipped
        // without moving dx.
        if (c < 32) continue;
        int sx = e.start[c], w = e.breite[c];
        int h = std::min(zellen_hoehe, dm.Ho);
        if (!farb_flag) {
            Blit_Masked(sheet, sx, 0, w, h, d, dx, dy, 0);
        } else if (d16 && sm.Tiefe >= 15) {
            // a sheet lower than its cell holds no rows below its edge
            for (int r = 0; r < std::min(h, sm.Ho); r++)
                for (int i = 0; i < w; i++) {
                    int zx = dx + i, zy = dy + r;
                    if (zx < 0 || zy < 0 || zx >= dm.Br || zy >= dm.Ho || sx + i >= sm.Br) continue;
                    // A sheet pixel of 0 is transparent; any other value only says "ink here" and
                    // is replaced by the text colour.
                    if (Lese_U16(sm.Pixel + static_cast<size_t>(r) * sm.Zeilen_Bytes + 2 * (sx + i)))
                        Schreibe_U16(dm.Pixel + static_cast<size_t>(zy) * dm.Zeilen_Bytes + 2 * zx, farbe);
                }
        }
        // The test looks at d, not ziel: coloured screen text goes through the scratch picture and
        // so still gets its upper bands, while text drawn directly on the screen has band 0 alone.
        if (d16 && !Font_Ist_Screen(d) && sm.Tiefe >= 15) {
            for (int b = 1; b < baender; b++) {
                // From level 16 on the band is laid over with its own colours; below that its
                // non-zero pixels only mark where the text colour is blended into the target.
                if (spalten_stufe >= 16) {
                    Blit_Masked(sheet, sx, b * zellen_hoehe, w, h, d, dx, dy, 0);
                    continue;
                }
                for (int r = 0; r < h; r++)
                    for (int i = 0; i < w; i++) {
                        int zx = dx + i, zy = dy + r;
                        if (zx < 0 || zy < 0 || zx >= dm.Br || zy >= dm.Ho || sx + i >= sm.Br) continue;
                        // Row r of band b lies b cells further down the sheet: band 1 with cells
                        // of 15 and r = 2 reads row 17.
                        size_t q = static_cast<size_t>(b * zellen_hoehe + r) * sm.Zeilen_Bytes + 2 * (sx + i);
                        if (!Lese_U16(sm.Pixel + q)) continue;
                        uint8_t* z = dm.Pixel + static_cast<size_t>(zy) * dm.Zeilen_Bytes + 2 * zx;
                        uint16_t v = Lese_U16(z);
                        Blend_Pixel(&farbe, &v, spalten_stufe);
                        Schreibe_U16(z, v);
                    }
            }
        }
        dx += w + 1;
    }
    if (ueber_scratch) Blit_Masked(d, 0, 0, dx - start_x, zellen_hoehe, ziel, x, y, 0);
}

// Loaded fonts are not touched. Afterwards Draw_Text draws nothing until Init_Text_Scratch has run
// again, and sheet indices obtained earlier no longer hold.
void Font_Reset()
{
    text_schutz = 0;
    for (Sheet_Eintrag& e : sheet_cache) e = Sheet_Eintrag{};
    Free_Text_Scratch();
}
