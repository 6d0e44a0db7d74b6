// The four interface fonts "helv08.fnt", "helv09.fnt", "helv11.fnt" and
// "helv13.fnt": single-colour bitmap fonts rasterised from DejaVu Sans through
// FreeType, in code page 437 from the paragraph sign (15h) to FFh.
//
// Rules the screens depend on:
//  - every digit is exactly 5 pixels wide in every font, since "%" in a number
//    column stands for a digit and moves by letter spacing + 5; digits of the
//    larger sizes are drawn condensed to fit;
//  - the blank is as wide as ".", so numbers padded with blanks where a
//    thousands point would stand line up;
//  - the 8-point strip is at most 10 rows high and the 11-point strip at most 15
//    (buttons and table rows are cut to these), no strip above 26 (the 640 x 30
//    composition pictures of the text printer).

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/font.h"
#include "platform/host/cp437.h"
#include "tools/generator.h"

#ifdef ELF_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace {

constexpr uint8_t ERSTES_ZEICHEN = 0x15;  // the paragraph sign
constexpr uint8_t LETZTES_ZEICHEN = 0xFF;
constexpr int ZIFFER_BREITE = 5;
constexpr const char* LIZENZ_QUELLE = "fonts/dejavu-lizenz.txt";

struct Font_Plan {
    const char* datei;
    int pixel;       // em size in pixels
    int max_hoehe;   // rows the strip may have
};

const Font_Plan PLAENE[] = {
    {"helv08.fnt", 9, 10},
    {"helv09.fnt", 10, 12},
    {"helv11.fnt", 12, 15},
    {"helv13.fnt", 14, 19},
};

// Code page 437 puts symbols on the control codes; the shared table keeps them
// as controls for text, so the font takes them from here.
uint32_t Zeichen_Unicode(uint8_t c)
{
    static const uint16_t niedrig[] = {0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192,
                                       0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
    if (c >= 0x15 && c <= 0x1F) return niedrig[c - 0x15];
    // the sign of a difference of nought ("+", "-" or this): plus-minus
    if (c == 0x7F) return 0x00B1;
    // the game's tables write the average sign as '}' ("Ko,Te,Fo (})")
    if (c == '}') return 0x00D8;
    // '%' is the text printer's digit gap: the texts write a per cent as '#'
    if (c == '#') return '%';
    return Cp437_To_Unicode(c);
}

bool Ist_Ziffer(uint8_t c) { return c >= '0' && c <= '9'; }

#ifdef ELF_HAVE_FREETYPE

const char* const FONT_PFADE[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
};

struct Glyphe {
    int breite = 0;           // cell width
    int tinte_x = 0;          // left edge of the ink in the cell
    int oben = 0;             // rows of ink above the baseline
    int zeilen = 0, spalten = 0;
    std::vector<uint8_t> tinte;  // zeilen x spalten, 0 or 1
};

// The autohinter draws most letters crisper at these sizes than the font's
// own hints, but at 9 pixels it snaps both left arms of "x" onto one column,
// and the letter reads as a "k" ("Peixoto" as "Peikoto"); the font's own
// hints keep its cross.
bool Eigene_Hinweise(uint32_t unicode) { return unicode == 'x'; }

bool Rendern(FT_Face face, uint32_t unicode, Glyphe& g)
{
    g = Glyphe{};
    FT_UInt index = FT_Get_Char_Index(face, unicode);
    if (index == 0) return false;
    const FT_Int32 hinweise = Eigene_Hinweise(unicode) ? 0 : FT_LOAD_FORCE_AUTOHINT;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | hinweise) != 0) return false;
    FT_GlyphSlot s = face->glyph;
    const FT_Bitmap& b = s->bitmap;
    g.zeilen = static_cast<int>(b.rows);
    g.spalten = static_cast<int>(b.width);
    g.oben = s->bitmap_top;
    g.tinte.assign(static_cast<size_t>(g.zeilen * g.spalten), 0);
    for (int y = 0; y < g.zeilen; y++)
        for (int x = 0; x < g.spalten; x++) {
            const unsigned char* zeile = b.buffer + y * b.pitch;
            bool an = b.pixel_mode == FT_PIXEL_MODE_MONO ? (zeile[x >> 3] & (0x80 >> (x & 7))) != 0 : zeile[x] >= 128;
            g.tinte[static_cast<size_t>(y * g.spalten + x)] = an ? 1 : 0;
        }
    // The rendered bitmap may carry blank columns ("k" has one on its right):
    // only the ink counts.
    int erste = g.spalten, letzte = -1;
    for (int y = 0; y < g.zeilen; y++)
        for (int x = 0; x < g.spalten; x++)
            if (g.tinte[static_cast<size_t>(y * g.spalten + x)]) {
                erste = std::min(erste, x);
                letzte = std::max(letzte, x);
            }
    int links = s->bitmap_left;
    if (letzte >= erste) {
        std::vector<uint8_t> tinte;
        for (int y = 0; y < g.zeilen; y++)
            for (int x = erste; x <= letzte; x++) tinte.push_back(g.tinte[static_cast<size_t>(y * g.spalten + x)]);
        g.tinte = tinte;
        g.spalten = letzte - erste + 1;
        links += erste;
    }
    // The cell runs from the pen position to one short of the advance (the
    // letter spacing of the text printer gives that pixel back), so a word is
    // as wide as in the outline font. Ink that would reach past the cell moves
    // left into it; only ink wider than the whole cell widens it.
    int vorschub = static_cast<int>((s->advance.x + 32) >> 6);
    g.breite = std::max(vorschub - 1, g.spalten);
    g.tinte_x = std::clamp(links, 0, g.breite - g.spalten);
    return true;
}

// The digits of a font, condensed until the widest fits the fixed width.
bool Ziffern_Rendern(FT_Face face, int pixel, Glyphe (&ziffern)[10])
{
    for (int breite = pixel; breite >= 1; breite--) {
        if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(breite), static_cast<FT_UInt>(pixel)) != 0) return false;
        bool passt = true;
        for (int d = 0; d < 10 && passt; d++) {
            if (!Rendern(face, static_cast<uint32_t>('0' + d), ziffern[d])) return false;
            passt = ziffern[d].spalten <= ZIFFER_BREITE;
        }
        if (passt) {
            for (Glyphe& g : ziffern) {
                g.tinte_x = (ZIFFER_BREITE - g.spalten) / 2;
                g.breite = ZIFFER_BREITE;
            }
            return FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel)) == 0;
        }
    }
    return false;
}

// An umlaut made of its base letter with two dots above it: the outline font's
// own dots run into the letter at these sizes. `luecke` blank rows separate the
// dots from the letter.
Glyphe Umlaut(const Glyphe& basis, int luecke)
{
    Glyphe g = basis;
    int dazu = 1 + luecke;
    g.zeilen = basis.zeilen + dazu;
    g.oben = basis.oben + dazu;
    g.tinte.assign(static_cast<size_t>(dazu * g.spalten), 0);
    g.tinte.insert(g.tinte.end(), basis.tinte.begin(), basis.tinte.end());
    int rand = g.spalten / 4;
    g.tinte[static_cast<size_t>(rand)] = 1;
    g.tinte[static_cast<size_t>(g.spalten - 1 - rand)] = 1;
    return g;
}

bool Font_Bauen(FT_Face face, const Font_Plan& plan, Font_Datei& f)
{
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(plan.pixel)) != 0) return false;
    const int n = LETZTES_ZEICHEN - ERSTES_ZEICHEN + 1;
    std::vector<Glyphe> glyphen(static_cast<size_t>(n));
    for (int i = 0; i < n; i++) {
        uint8_t c = static_cast<uint8_t>(ERSTES_ZEICHEN + i);
        if (!Ist_Ziffer(c)) Rendern(face, Zeichen_Unicode(c), glyphen[static_cast<size_t>(i)]);
    }
    Glyphe ziffern[10];
    if (!Ziffern_Rendern(face, plan.pixel, ziffern)) return false;
    for (int d = 0; d < 10; d++) glyphen[static_cast<size_t>('0' + d - ERSTES_ZEICHEN)] = ziffern[d];
    auto glyphe = [&](uint8_t c) -> Glyphe& { return glyphen[static_cast<size_t>(c - ERSTES_ZEICHEN)]; };
    // the blank and the non-breaking blank: the outline font's advance, no ink
    int blank = glyphe(' ').breite;
    glyphe(' ') = Glyphe{};
    glyphe(' ').breite = std::max(blank, 1);
    glyphe(0xFF) = glyphe(' ');

    // Baseline and depth from the letters the texts are made of; other symbols
    // are cut to that strip.
    int oben = 0, unten = 0;
    const std::string schrift = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789()[]/,;\xE1\x15";
    for (char ch : schrift) {
        const Glyphe& g = glyphe(static_cast<uint8_t>(ch));
        if (g.zeilen == 0) continue;
        oben = std::max(oben, g.oben);
        unten = std::max(unten, g.zeilen - g.oben);
    }
    // The capitals' dots keep a blank row to the letter where the strip allows.
    const struct {
        uint8_t umlaut;
        char basis;
    } umlaute[] = {{0x8E, 'A'}, {0x99, 'O'}, {0x9A, 'U'}, {0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'}};
    int luecke = std::max(oben, glyphe('A').oben + 2) + unten <= plan.max_hoehe ? 1 : 0;
    for (const auto& u : umlaute) {
        glyphe(u.umlaut) = Umlaut(glyphe(static_cast<uint8_t>(u.basis)), std::islower(u.basis) ? 1 : luecke);
        oben = std::max(oben, glyphe(u.umlaut).oben);
    }
    int hoehe = oben + unten;
    if (hoehe > plan.max_hoehe) {
        std::fprintf(stderr, "elfgen: %s would be %d rows high, at most %d allowed\n", plan.datei, hoehe,
                     plan.max_hoehe);
        return false;
    }

    f = Font_Datei{};
    f.erstes = ERSTES_ZEICHEN;
    f.letztes = LETZTES_ZEICHEN;
    f.hoehe = static_cast<uint16_t>(hoehe);
    f.wert = static_cast<int16_t>(oben);  // the baseline row
    f.tiefe = 1;
    int x = 0;
    for (const Glyphe& g : glyphen) {
        f.positionen.push_back(static_cast<uint16_t>(x));
        f.breiten.push_back(static_cast<uint8_t>(g.breite));
        x += g.breite;
    }
    f.streifen_breite = static_cast<uint16_t>(x);
    f.pixel.assign(static_cast<size_t>(x) * static_cast<size_t>(hoehe), 0);
    for (size_t i = 0; i < glyphen.size(); i++) {
        const Glyphe& g = glyphen[i];
        for (int gy = 0; gy < g.zeilen; gy++) {
            int sy = oben - g.oben + gy;
            if (sy < 0 || sy >= hoehe) continue;
            for (int gx = 0; gx < g.spalten; gx++) {
                int sx = g.tinte_x + gx;
                if (sx < 0 || sx >= g.breite || !g.tinte[static_cast<size_t>(gy * g.spalten + gx)]) continue;
                f.pixel[static_cast<size_t>(sy) * static_cast<size_t>(x) + f.positionen[i] + static_cast<size_t>(sx)] = 1;
            }
        }
    }
    return true;
}

bool Gen_Fonts(const Gen_Kontext& k)
{
    FT_Library lib;
    if (FT_Init_FreeType(&lib) != 0) return false;
    FT_Face face = nullptr;
    for (const char* pfad : FONT_PFADE)
        if (FT_New_Face(lib, pfad, 0, &face) == 0) break;
    if (!face) {
        std::fprintf(stderr, "elfgen: DejaVu Sans not found (package fonts-dejavu-core)\n");
        FT_Done_FreeType(lib);
        return false;
    }
    bool ok = true;
    for (const Font_Plan& plan : PLAENE) {
        Font_Datei f;
        ok = Font_Bauen(face, plan, f) && Gen_Schreibe(k, std::string("font/") + plan.datei, Font_Datei_Bytes(f));
        if (!ok) break;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    std::string lizenz;
    return ok && Gen_Lese_Quelle(k, LIZENZ_QUELLE, lizenz) && Gen_Schreibe_Text(k, "font/dejavu.txt", lizenz);
}

#else

bool Gen_Fonts(const Gen_Kontext&)
{
    std::fprintf(stderr, "elfgen: the fonts need FreeType (package libfreetype-dev)\n");
    return false;
}

#endif

}  // namespace

ELF_GENERATOR("fonts", 20, Gen_Fonts);
