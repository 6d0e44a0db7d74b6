/*
 * Draws shapes and words into an RGB565 pixel array and turns the finished canvas into a picture
 * or a packed file. Smoothed shapes measure how much of a pixel they cover, pass that through
 * rand_stufe and blend with mischen, which also clips, so shapes may reach over the canvas edge.
 * Hard shapes test pixel centres instead, through fuellen or the scanlines of polygon. Words are
 * walked glyph by glyph over a font cache that lasts for the whole run, once to measure and once
 * to draw. For output the canvas is copied into a Bild, packed together with a fixed palette and
 * written below grafik/.
 */
#include "tools/leinwand.h"
#include "tools/generator.h"
#include "platform/host/cp437.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>

#include "gfx/bild.h"
#include "tools/bild_schreiber.h"

#ifdef ELF_HAVE_FREETYPE
#include <ft2build.h>
#include FT_FREETYPE_H
#endif

namespace {

// Stretches 5 and 6 bits to the full 0..255, so 31 and 63 both become 255. Rgb cuts the results
// back to exactly the bits they came from, so mixing a colour with itself does not make it drift.
void Zerlegen(uint16_t c, int& r, int& g, int& b)
{
    r = ((c >> 11) & 31) * 255 / 31;
    g = ((c >> 5) & 63) * 255 / 63;
    b = (c & 31) * 255 / 31;
}

// Coverage of a pixel by a shape, from a 4 x 4 grid of sample points.
template <typename Innen>
int Deckung(int x, int y, Innen innen)
{
    // The samples lie at 1/8, 3/8, 5/8 and 7/8 of the pixel in both directions. Eight hits give
    // 127, just below the 128 that rand_stufe asks for, so on a hard canvas a pixel needs nine of
    // sixteen (143) to be set.
    int n = 0;
    for (int sy = 0; sy < 4; sy++)
        for (int sx = 0; sx < 4; sx++)
            if (innen(x + (sx + 0.5) / 4.0, y + (sy + 0.5) / 4.0)) n++;
    return n * 255 / 16;
}

// Decodes UTF-8 into code points; bytes that do not form a character are
// taken as they stand.
std::vector<uint32_t> Zeichen(const std::string& s)
{
    std::vector<uint32_t> aus;
    for (size_t i = 0; i < s.size();) {
        uint8_t c = static_cast<uint8_t>(s[i]);
        // The bytes C3 BC give 3 << 6 | 0x3C = 0xFC, the letter ü. A lead byte too close to the
        // end of the string fails the length test and drops to the last branch, so nothing is read
        // past the end.
        if (c >= 0xC0 && c < 0xE0 && i + 1 < s.size()) {
            aus.push_back(((c & 0x1Fu) << 6) | (static_cast<uint8_t>(s[i + 1]) & 0x3Fu));
            i += 2;
        } else if (c >= 0xE0 && c < 0xF0 && i + 2 < s.size()) {
            aus.push_back(((c & 0x0Fu) << 12) | ((static_cast<uint8_t>(s[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<uint8_t>(s[i + 2]) & 0x3Fu));
            i += 3;
        } else {
            aus.push_back(c);
            i++;
        }
    }
    return aus;
}

#ifdef ELF_HAVE_FREETYPE

const char* Schrift_Pfad(Schrift s)
{
    switch (s) {
    case Schrift::FETT: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case Schrift::SERIF_FETT: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
    default: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    }
}

// Owns the FreeType library and one face for each style used. The faces belong to the library, so
// the destructor releases them first.
struct Schriften {
    FT_Library lib = nullptr;
    std::map<Schrift, FT_Face> faces;
    Schriften() { FT_Init_FreeType(&lib); }
    ~Schriften()
    {
        for (auto& f : faces) FT_Done_Face(f.second);
        if (lib) FT_Done_FreeType(lib);
    }
    // The face is shared and its size is set anew on each call, so a caller must finish its walk
    // before someone asks for the same style in another size.
    FT_Face face(Schrift s, int pixel)
    {
        if (!lib) return nullptr;
        auto it = faces.find(s);
        if (it == faces.end()) {
            FT_Face f = nullptr;
            // A font that cannot be opened is remembered as null: it is not tried again, and texts
            // in that style draw nothing and have width 0.
            if (FT_New_Face(lib, Schrift_Pfad(s), 0, &f) != 0) f = nullptr;
            it = faces.emplace(s, f).first;
        }
        if (it->second) FT_Set_Pixel_Sizes(it->second, 0, static_cast<FT_UInt>(pixel));
        return it->second;
    }
};

// Built on first use, so a program that sets no text never starts FreeType.
Schriften& Fonts()
{
    static Schriften s;
    return s;
}

// Walks the glyphs of a text; `zeichnen` gets each rendered bitmap and its
// place. Returns the advance width.
template <typename Zeichnen>
int Text_Gehen(const std::string& utf8, int pixel, Schrift s, Zeichnen zeichnen)
{
    FT_Face face = Fonts().face(s, pixel);
    if (!face) return 0;
    // The pen moves in whole pixels, while FreeType counts in 1/64 pixel.
    int stift = 0;
    FT_UInt vorher = 0;
    for (uint32_t u : Zeichen(utf8)) {
        FT_UInt index = FT_Get_Char_Index(face, u);
        // Index 0 stands for a character the font lacks; no kerning is applied next to one.
        if (vorher && index && FT_HAS_KERNING(face)) {
            FT_Vector k;
            if (FT_Get_Kerning(face, vorher, index, FT_KERNING_DEFAULT, &k) == 0) stift += static_cast<int>(k.x >> 6);
        }
        // Loading overwrites the face's one glyph slot, so zeichnen must use the bitmap during its
        // call and not keep it. A glyph that fails to load is left out and does not advance the
        // pen.
        if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL) != 0) continue;
        FT_GlyphSlot g = face->glyph;
        zeichnen(g->bitmap, stift + g->bitmap_left, g->bitmap_top);
        // Adding 32 rounds to the nearest pixel: an advance of 544 (8.5 pixels) becomes 9.
        stift += static_cast<int>((g->advance.x + 32) >> 6);
        vorher = index;
    }
    return stift;
}

#endif

}  // namespace

uint16_t Farbe_Mischen(uint16_t a, uint16_t b, int stufe)
{
    stufe = std::clamp(stufe, 0, 255);
    int ar, ag, ab, br, bg, bb;
    Zerlegen(a, ar, ag, ab);
    Zerlegen(b, br, bg, bb);
    // The 127 rounds to the nearest value. Level 0 gives x and level 255 gives y exactly, so the
    // ends of a gradient hit their colours.
    auto m = [stufe](int x, int y) { return (x * (255 - stufe) + y * stufe + 127) / 255; };
    return Rgb(m(ar, br), m(ag, bg), m(ab, bb));
}

// Rows follow each other without padding, pixel (x, y) at y * br + x; Leinwand_Auf_Bild relies on
// this when it copies whole rows.
Leinwand::Leinwand(int b, int h, uint16_t grund) : br(b), ho(h), px(static_cast<size_t>(b * h), grund) {}

void Leinwand::mischen(int x, int y, uint16_t c, int stufe)
{
    // The clipping here lets the shapes walk their full bounding box without limits of their own.
    if (!innen(x, y) || stufe <= 0) return;
    uint16_t& p = px[static_cast<size_t>(y * br + x)];
    p = stufe >= 255 ? c : Farbe_Mischen(p, c, stufe);
}

void Leinwand::rechteck(int x, int y, int w, int h, uint16_t c)
{
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) set(i, j, c);
}

void Leinwand::verlauf(int x, int y, int w, int h, uint16_t von, uint16_t bis, bool senkrecht)
{
    int n = senkrecht ? h : w;
    for (int k = 0; k < n; k++) {
        // Spreads the levels so that the first line is exactly `von` and the last exactly `bis`:
        // five lines take 0, 63, 127, 191 and 255. A single line takes `von`, as n - 1 would
        // divide by zero.
        uint16_t c = Farbe_Mischen(von, bis, n > 1 ? k * 255 / (n - 1) : 0);
        if (senkrecht)
            rechteck(x, y + k, w, 1, c);
        else
            rechteck(x + k, y, 1, h, c);
    }
}

void Leinwand::abgerundet(int x, int y, int w, int h, int r, uint16_t c)
{
    // A point is inside when it lies within r of the rectangle left after taking r off each side;
    // only in the corners does that cut anything away. r may be at most half of w and of h, since
    // std::clamp needs its lower bound not above the upper.
    auto innen_form = [&](double px_, double py_) {
        double cx = std::clamp(px_, double(x + r), double(x + w - r));
        double cy = std::clamp(py_, double(y + r), double(y + h - r));
        double dx = px_ - cx, dy = py_ - cy;
        return px_ >= x && py_ >= y && px_ <= x + w && py_ <= y + h && dx * dx + dy * dy <= double(r) * r;
    };
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) {
            // Only the four corner squares are sampled; the rest of the panel is covered in full.
            bool rand = (i < x + r || i >= x + w - r) && (j < y + r || j >= y + h - r);
            mischen(i, j, c, rand ? rand_stufe(Deckung(i, j, innen_form)) : 255);
        }
}

void Leinwand::ellipse(double cx, double cy, double rx, double ry, uint16_t c, int stufe)
{
    if (rx <= 0 || ry <= 0) return;
    auto innen_form = [&](double px_, double py_) {
        double dx = (px_ - cx) / rx, dy = (py_ - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    for (int j = int(std::floor(cy - ry)); j <= int(std::ceil(cy + ry)); j++)
        for (int i = int(std::floor(cx - rx)); i <= int(std::ceil(cx + rx)); i++)
            mischen(i, j, c, rand_stufe(Deckung(i, j, innen_form)) * stufe / 255);
}

void Leinwand::ring(double cx, double cy, double r1, double r2, uint16_t c)
{
    // Compares squared distances and needs no root; an r1 of 0 gives a full disc.
    auto innen_form = [&](double px_, double py_) {
        double d = (px_ - cx) * (px_ - cx) + (py_ - cy) * (py_ - cy);
        return d >= r1 * r1 && d <= r2 * r2;
    };
    for (int j = int(std::floor(cy - r2)); j <= int(std::ceil(cy + r2)); j++)
        for (int i = int(std::floor(cx - r2)); i <= int(std::ceil(cx + r2)); i++)
            mischen(i, j, c, rand_stufe(Deckung(i, j, innen_form)));
}

void Leinwand::linie(double x0, double y0, double x1, double y1, double dicke, uint16_t c, int stufe)
{
    double r = dicke / 2, lx = x1 - x0, ly = y1 - y0, l2 = lx * lx + ly * ly;
    auto innen_form = [&](double px_, double py_) {
        // t is the place on the line nearest to the sample, 0 at the start and 1 at the end.
        // Clamping it makes the round ends; a line of length zero becomes a disc of diameter
        // dicke.
        double t = l2 > 0 ? std::clamp(((px_ - x0) * lx + (py_ - y0) * ly) / l2, 0.0, 1.0) : 0.0;
        double dx = px_ - (x0 + t * lx), dy = py_ - (y0 + t * ly);
        return dx * dx + dy * dy <= r * r;
    };
    int xa = int(std::floor(std::min(x0, x1) - r)), xb = int(std::ceil(std::max(x0, x1) + r));
    int ya = int(std::floor(std::min(y0, y1) - r)), yb = int(std::ceil(std::max(y0, y1) + r));
    for (int j = ya; j <= yb; j++)
        for (int i = xa; i <= xb; i++) mischen(i, j, c, rand_stufe(Deckung(i, j, innen_form)) * stufe / 255);
}

void Leinwand::polygon(const std::vector<std::pair<double, double>>& ecken, uint16_t c, int stufe)
{
    if (ecken.size() < 3) return;
    double ya = ecken[0].second, yb = ya;
    for (auto& e : ecken) {
        ya = std::min(ya, e.second);
        yb = std::max(yb, e.second);
    }
    size_t n = ecken.size();
    for (int j = int(std::floor(ya)); j <= int(std::ceil(yb)); j++) {
        double py = j + 0.5;
        std::vector<double> xs;
        // k is the corner before i and starts at the last one, which closes the outline.
        for (size_t i = 0, k = n - 1; i < n; k = i++) {
            double y1 = ecken[i].second, y2 = ecken[k].second;
            // An edge counts when just one of its ends lies at or above the row's centre. A corner
            // the outline passes through is so counted once, and a horizontal edge never reaches
            // the division by y2 - y1.
            if ((y1 <= py) != (y2 <= py))
                xs.push_back(ecken[i].first + (py - y1) * (ecken[k].first - ecken[i].first) / (y2 - y1));
        }
        std::sort(xs.begin(), xs.end());
        // Crossings pair up as entry and exit. Pixels whose centre lies from the first up to, not
        // including, the second are filled: crossings at 2.0 and 5.0 fill 2, 3 and 4, so polygons
        // sharing an edge do not overlap there.
        for (size_t p = 0; p + 1 < xs.size(); p += 2)
            for (int i = int(std::ceil(xs[p] - 0.5)); i < int(std::ceil(xs[p + 1] - 0.5)); i++) mischen(i, j, c, stufe);
    }
}

void Leinwand::abdunkeln(int x, int y, int w, int h, int stufe)
{
    uint16_t ziel = stufe < 0 ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++) mischen(i, j, ziel, std::abs(stufe));
}

void Leinwand::kante(int x, int y, int w, int h, int d, bool erhaben)
{
    for (int k = 0; k < d; k++) {
        // The bevel fades inwards: with d = 3 the levels are 110, 80 and 50. A sunken edge swaps
        // the signs, dark at the top left.
        int stufe = 110 - k * 90 / std::max(1, d);
        int hell = erhaben ? stufe : -stufe, dunkel = -hell;
        abdunkeln(x + k, y + k, w - 2 * k, 1, hell);
        abdunkeln(x + k, y + k + 1, 1, h - 2 * k - 1, hell);
        abdunkeln(x + k, y + h - 1 - k, w - 2 * k, 1, dunkel);
        // Two pixels shorter than the frame, as the top and bottom strips have already taken both
        // right-hand corners.
        abdunkeln(x + w - 1 - k, y + k + 1, 1, h - 2 * k - 2, dunkel);
    }
}

void Leinwand::kopieren(const Leinwand& q, int qx, int qy, int w, int h, int zx, int zy, bool mit_schluessel,
                        uint16_t schluessel)
{
    for (int j = 0; j < h; j++)
        for (int i = 0; i < w; i++) {
            // Without this test get would return 0 outside the source and black would be copied
            // in.
            if (!q.innen(qx + i, qy + j)) continue;
            uint16_t c = q.get(qx + i, qy + j);
            if (mit_schluessel && c == schluessel) continue;
            set(zx + i, zy + j, c);
        }
}

void Leinwand::fuellen(const std::function<bool(double, double)>& innen_form, uint16_t c)
{
    // Visits the whole canvas whatever the size of the shape, so no clipping is needed.
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++)
            if (innen_form(x + 0.5, y + 0.5)) px[static_cast<size_t>(y * br + x)] = c;
}

void Leinwand::rechteck_hart(double x, double y, double w, double h, uint16_t c)
{
    // Left and top edges belong to the rectangle, right and bottom do not, so adjoining rectangles
    // share no pixel: x = 2, w = 3 fills 2 to 4.
    fuellen([&](double px_, double py_) { return px_ >= x && px_ < x + w && py_ >= y && py_ < y + h; }, c);
}

void Leinwand::ellipse_hart(double cx, double cy, double rx, double ry, uint16_t c)
{
    fuellen(
        [&](double px_, double py_) {
            double dx = (px_ - cx) / rx, dy = (py_ - cy) / ry;
            return dx * dx + dy * dy <= 1.0;
        },
        c);
}

void Leinwand::stern(double cx, double cy, double r, uint16_t c)
{
    std::vector<std::pair<double, double>> e;
    for (int i = 0; i < 10; i++) {
        // Ten corners 36 degrees apart, starting straight up because y grows downwards; odd ones
        // lie at 0.4 r. With r = 10 the first is (cx, cy - 10).
        double w = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * 0.4 : r;
        e.emplace_back(cx + rr * std::cos(w), cy + rr * std::sin(w));
    }
    polygon(e, c);
}

void Leinwand::linie_hart(double x0, double y0, double x1, double y1, double breite, uint16_t c)
{
    double dx = x1 - x0, dy = y1 - y0, l = std::sqrt(dx * dx + dy * dy);
    if (l <= 0) return;
    // The line's normal at half its width: from (0, 5) to (10, 5) with width 2 the corners lie at
    // y = 6 and y = 4. The length test above keeps the division from zero.
    double nx = -dy / l * breite / 2, ny = dx / l * breite / 2;
    polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
}

void Leinwand::umranden(uint16_t innen_farbe, uint16_t rand, uint16_t grund)
{
    // Results go into a copy while the tests read the old pixels; drawn in place, fresh rim pixels
    // would influence their neighbours. The rim lies inside the shape, one pixel wide, and
    // diagonal neighbours do not count.
    std::vector<uint16_t> neu = px;
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++) {
            if (get(x, y) == grund) continue;
            bool aussen = false;
            for (auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}})
                if (!innen(x + dx, y + dy) || get(x + dx, y + dy) == grund) aussen = true;
            if (aussen && (innen_farbe == 0 || get(x, y) == innen_farbe)) neu[static_cast<size_t>(y * br + x)] = rand;
        }
    px = std::move(neu);
}

int Leinwand::text(int x, int y, const std::string& utf8, int pixel, uint16_t c, Schrift s, Ausrichtung a)
{
#ifdef ELF_HAVE_FREETYPE
    // Centred and right-aligned texts need their width before the first glyph is placed, so the
    // text is walked twice.
    int breite = Text_Breite(utf8, pixel, s);
    int x0 = a == Ausrichtung::LINKS ? x : a == Ausrichtung::MITTE ? x - breite / 2 : x - breite;
    return Text_Gehen(utf8, pixel, s, [&](const FT_Bitmap& b, int links, int oben) {
        for (unsigned j = 0; j < b.rows; j++)
            for (unsigned i = 0; i < b.width; i++)
                mischen(x0 + links + int(i), y - oben + int(j), c, rand_stufe(b.buffer[j * b.pitch + i]));
    });
#else
    (void)x, (void)y, (void)utf8, (void)pixel, (void)c, (void)s, (void)a;
    return 0;
#endif
}

int Leinwand::text_schatten(int x, int y, const std::string& utf8, int pixel, uint16_t c, uint16_t schatten, int dx,
                            int dy, Schrift s, Ausrichtung a)
{
    // The shadow has to be drawn first so that the text lies over it; the width returned leaves
    // the offset out.
    text(x + dx, y + dy, utf8, pixel, schatten, s, a);
    return text(x, y, utf8, pixel, c, s, a);
}

int Text_Breite(const std::string& utf8, int pixel, Schrift s)
{
#ifdef ELF_HAVE_FREETYPE
    // The same walk as for drawing, with nothing drawn, so measured and drawn widths agree.
    return Text_Gehen(utf8, pixel, s, [](const FT_Bitmap&, int, int) {});
#else
    (void)utf8, (void)pixel, (void)s;
    return 0;
#endif
}

// The caller owns the picture and releases it with Free_Bild.
Bild* Leinwand_Bild(const Leinwand& l)
{
    Bild* b = Alloc_Bild(l.br, l.ho, 16);
    if (b) Leinwand_Auf_Bild(l, b);
    return b;
}

void Leinwand_Auf_Bild(const Leinwand& l, Bild* b)
{
    if (!b || !b->Map || b->Map->Tiefe != 16) return;
    const int br = std::min(l.br, static_cast<int>(b->Map->Br));
    // Copied row by row because the picture's row length in bytes is its own and need not be twice
    // the canvas width.
    for (int y = 0; y < l.ho && y < b->Map->Ho; y++)
        std::memcpy(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes, l.px.data() + y * l.br,
                    static_cast<size_t>(br) * 2);
}

const uint8_t* Generator_Palette()
{
    // Built on the first call and kept for the whole run, so the pointer stays valid. Colour (r,
    // g, b) of the cube is entry (r * 7 + g) * 6 + b; the last four entries are greys 16, 28, 40
    // and 52.
    static const auto pal = [] {
        std::array<uint8_t, 768> p{};
        int i = 0;
        for (int r = 0; r < 6; r++)
            for (int g = 0; g < 7; g++)
                for (int b = 0; b < 6; b++, i++) {
                    p[3 * i] = static_cast<uint8_t>(r * 63 / 5);
                    p[3 * i + 1] = static_cast<uint8_t>(g * 63 / 6);
                    p[3 * i + 2] = static_cast<uint8_t>(b * 63 / 5);
                }
        for (; i < 256; i++) p[3 * i] = p[3 * i + 1] = p[3 * i + 2] = static_cast<uint8_t>(16 + (i - 252) * 12);
        return p;
    }();
    return pal.data();
}

std::vector<uint8_t> Leinwand_All(const Leinwand& l)
{
    // entry 0 black, 1..252 a cube of 6 reds x 7 greens x 6 blues, the rest grey
    uint8_t palette[768] = {};
    // The cube starts one entry later than in Generator_Palette, so an index into one palette
    // means another colour in the other.
    int n = 1;
    for (int r = 0; r < 6; r++)
        for (int g = 0; g < 7; g++)
            for (int b = 0; b < 6; b++, n++) {
                palette[n * 3] = static_cast<uint8_t>(r * 63 / 5);
                palette[n * 3 + 1] = static_cast<uint8_t>(g * 63 / 6);
                palette[n * 3 + 2] = static_cast<uint8_t>(b * 63 / 5);
            }
    for (; n < 256; n++) palette[n * 3] = palette[n * 3 + 1] = palette[n * 3 + 2] = static_cast<uint8_t>(n - 220);
    Bild* b = Leinwand_Bild(l);
    // An empty result tells the caller that there was no picture to pack.
    std::vector<uint8_t> aus = b ? All_Datei_Aus_565(b, palette, All_Form::GEPACKT) : std::vector<uint8_t>{};
    Free_Bild(b);
    return aus;
}

bool Gen_Schreibe_Grafik(const Gen_Kontext& k, const char* datei, const Leinwand& l)
{
    std::vector<uint8_t> bytes = Leinwand_All(l);
    // With nothing packed, Gen_Schreibe is not reached and no empty file is laid down.
    return !bytes.empty() && Gen_Schreibe(k, std::string("grafik/") + datei, bytes);
}

std::string Cp437_Zeichen_Utf8(int c)
{
    // The range is tested before the cast, which would otherwise wrap a larger value round to some
    // other character.
    if (c <= 0x20 || c > 0xFF) return "";
    std::string u;
    Utf8_Append(u, Cp437_To_Unicode(static_cast<uint8_t>(c)));
    return u;
}
