// The four mouse pointers: "std.ptr" (the arrow), "uhr.ptr" (the busy stopwatch,
// its hand turning over eight frames), "low.ptr" (the busy hourglass of the
// low-memory mode, one frame) and "krz.ptr" (a cross-hair).
//
// Palette index 0 is the transparent black; every other entry is kept off pure
// black so that no colour of the pointer turns transparent when the palette is
// converted to 15 or 16 bits.

#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/maus.h"
#include "tools/generator.h"

namespace {

enum Farbe : uint8_t { DURCHSICHTIG = 0, RAND = 1, WEISS = 2, GRAU = 3, ROT = 4, SAND = 5 };

// 6-bit red, green, blue
const uint8_t FARBEN[][3] = {{0, 0, 0}, {2, 2, 2}, {63, 63, 63}, {44, 44, 46}, {58, 8, 6}, {62, 52, 20}};

struct Bild8 {
    int breite, hoehe;
    std::vector<uint8_t> px;
    Bild8(int b, int h) : breite(b), hoehe(h), px(static_cast<size_t>(b * h), DURCHSICHTIG) {}
    bool innen(int x, int y) const { return x >= 0 && y >= 0 && x < breite && y < hoehe; }
    uint8_t get(int x, int y) const { return innen(x, y) ? px[static_cast<size_t>(y * breite + x)] : 0; }
    void set(int x, int y, uint8_t f)
    {
        if (innen(x, y)) px[static_cast<size_t>(y * breite + x)] = f;
    }
};

// Every pixel of a shape that touches the outside (4-neighbourhood) becomes the
// dark rim, so the pointer stands out on light and dark backgrounds alike.
void Umranden(Bild8& b, const std::vector<bool>& form, uint8_t fuellung)
{
    auto in = [&](int x, int y) { return b.innen(x, y) && form[static_cast<size_t>(y * b.breite + x)]; };
    for (int y = 0; y < b.hoehe; y++)
        for (int x = 0; x < b.breite; x++) {
            if (!in(x, y)) continue;
            bool rand = !in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1);
            b.set(x, y, rand ? static_cast<uint8_t>(RAND) : fuellung);
        }
}

// Pixel centres inside a polygon (even-odd rule), in doubled coordinates so that
// everything stays integer.
std::vector<bool> Polygon(int breite, int hoehe, const std::vector<std::pair<int, int>>& ecken)
{
    std::vector<bool> form(static_cast<size_t>(breite * hoehe), false);
    size_t n = ecken.size();
    for (int y = 0; y < hoehe; y++)
        for (int x = 0; x < breite; x++) {
            long px = 2 * x + 1, py = 2 * y + 1;
            bool innen = false;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                long xi = 2 * ecken[i].first, yi = 2 * ecken[i].second;
                long xj = 2 * ecken[j].first, yj = 2 * ecken[j].second;
                if ((yi > py) == (yj > py)) continue;
                // x of the edge at py compared without division
                long links = (px - xi) * (yj - yi), rechts = (xj - xi) * (py - yi);
                if (yj - yi > 0 ? links < rechts : links > rechts) innen = !innen;
            }
            form[static_cast<size_t>(y * breite + x)] = innen;
        }
    return form;
}

void Linie(Bild8& b, int x0, int y0, int x1, int y1, uint8_t f)
{
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        b.set(x0, y0, f);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

Pointer_Datei Datei(int breite, int hoehe, int hot_x, int hot_y, int ticks, const std::vector<Bild8>& frames)
{
    Pointer_Datei p;
    p.breite = breite;
    p.hoehe = hoehe;
    p.frames = static_cast<int32_t>(frames.size());
    p.ticks = ticks;
    p.hot_x = hot_x;
    p.hot_y = hot_y;
    for (int y = 0; y < hoehe; y++)
        for (const Bild8& f : frames)
            for (int x = 0; x < breite; x++) p.pixel.push_back(f.get(x, y));
    for (int i = 0; i < POINTER_FARBEN; i++)
        for (int k = 0; k < 3; k++) {
            size_t n = sizeof FARBEN / sizeof FARBEN[0];
            p.palette[i * 3 + k] = static_cast<size_t>(i) < n ? FARBEN[i][k] : 32;
        }
    return p;
}

// The arrow is drawn by hand: at this size a rasterised outline leaves gaps in
// the rim. '#' rim, 'o' white, blank transparent.
Pointer_Datei Pfeil()
{
    static const char* const zeilen[] = {
        "#          ", "##         ", "#o#        ", "#oo#       ", "#ooo#      ", "#oooo#     ", "#ooooo#    ",
        "#oooooo#   ", "#ooooooo#  ", "#oooooooo# ", "#ooooo#####", "#oo#oo#    ", "#o# #oo#   ", "##  #oo#   ",
        "#    #oo#  ", "     #oo#  ", "      #oo# ", "      #oo# ", "       ##  ",
    };
    const int breite = 11, hoehe = 19;
    Bild8 b(breite, hoehe);
    for (int y = 0; y < hoehe; y++)
        for (int x = 0; x < breite; x++) {
            char c = zeilen[y][x];
            b.set(x, y, c == '#' ? RAND : c == 'o' ? WEISS : DURCHSICHTIG);
        }
    return Datei(breite, hoehe, 0, 0, 0, {b});
}

// A stopwatch with its hand in eight positions.
Pointer_Datei Uhr()
{
    const int breite = 19, hoehe = 21, mx = 9, my = 11, r = 8;
    const int richtung[8][2] = {{0, -6}, {4, -4}, {6, 0}, {4, 4}, {0, 6}, {-4, 4}, {-6, 0}, {-4, -4}};
    std::vector<Bild8> frames;
    for (const auto& d : richtung) {
        Bild8 b(breite, hoehe);
        std::vector<bool> form(static_cast<size_t>(breite * hoehe), false);
        for (int y = 0; y < hoehe; y++)
            for (int x = 0; x < breite; x++) {
                int dx = x - mx, dy = y - my;
                bool ziffernblatt = dx * dx + dy * dy <= r * r + r / 2;
                bool krone = x >= mx - 1 && x <= mx + 1 && y >= 0 && y <= 3;
                form[static_cast<size_t>(y * breite + x)] = ziffernblatt || krone;
            }
        Umranden(b, form, WEISS);
        for (int k = 0; k < 12; k += 3) {  // quarter marks
            const int m[4][2] = {{0, -6}, {6, 0}, {0, 6}, {-6, 0}};
            b.set(mx + m[k / 3][0], my + m[k / 3][1], GRAU);
        }
        Linie(b, mx, my, mx + d[0], my + d[1], ROT);
        b.set(mx, my, RAND);
        frames.push_back(b);
    }
    return Datei(breite, hoehe, mx, my, 2, frames);
}

Pointer_Datei Sanduhr()
{
    const int breite = 13, hoehe = 19;
    Bild8 b(breite, hoehe);
    Umranden(b, Polygon(breite, hoehe, {{0, 0}, {13, 0}, {13, 2}, {8, 9}, {8, 10}, {13, 17}, {13, 19}, {0, 19},
                                        {0, 17}, {5, 10}, {5, 9}, {0, 2}}),
             WEISS);
    // sand in the lower bulb and a thin stream through the neck
    for (int y = 13; y < hoehe - 2; y++)
        for (int x = 1; x < breite - 1; x++)
            if (b.get(x, y) == WEISS) b.set(x, y, SAND);
    for (int y = 9; y < 13; y++) b.set(6, y, SAND);
    return Datei(breite, hoehe, 6, 9, 0, {b});
}

Pointer_Datei Kreuz()
{
    const int seite = 17, m = 8;
    Bild8 b(seite, seite);
    std::vector<bool> form(static_cast<size_t>(seite * seite), false);
    for (int i = 0; i < seite; i++)
        for (int k = -1; k <= 1; k++) {
            if (std::abs(i - m) <= 2) continue;  // open centre, the target stays visible
            form[static_cast<size_t>((m + k) * seite + i)] = true;
            form[static_cast<size_t>(i * seite + m + k)] = true;
        }
    Umranden(b, form, WEISS);
    b.set(m, m, ROT);
    return Datei(seite, seite, m, m, 0, {b});
}

bool Gen_Pointer(const Gen_Kontext& k)
{
    const struct {
        const char* name;
        Pointer_Datei (*bauen)();
    } zeiger[] = {{"std.ptr", Pfeil}, {"uhr.ptr", Uhr}, {"low.ptr", Sanduhr}, {"krz.ptr", Kreuz}};
    for (const auto& z : zeiger)
        if (!Gen_Schreibe(k, std::string("ptr/") + z.name, Pointer_Datei_Bytes(z.bauen()))) return false;
    return true;
}

}  // namespace

ELF_GENERATOR("pointers", 21, Gen_Pointer);
