// The pictures of the buttons, the F-key bar and the warning lamps, all of our
// own design: their pieces on the shared sheets ("buttons.all", "saison.all",
// "butneu.all", "warnlamp.all") and the raw mask and glow files "alpha0.img"
// (icon buttons), "alpha1.img" (text buttons) and "alpha50.img" (F-key bar).
// Every piece has its key colour in its top-left pixel, which the game makes
// transparent.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"
#include "ui/ftasten.h"
#include "ui/textbutton.h"

namespace {

struct Rgb {
    double r, g, b;  // 0..255
};

constexpr uint16_t SCHLUESSEL = 0xF81F;  // magenta: the key colour of every piece

uint16_t C565(Rgb c)
{
    auto k = [](double v, int max) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0, 255.0) * max / 255.0)); };
    return static_cast<uint16_t>(k(c.r, 31) << 11 | k(c.g, 63) << 5 | k(c.b, 31));
}
uint16_t C555(uint16_t c) { return static_cast<uint16_t>(((c >> 11) << 10) | (((c >> 6) & 0x1F) << 5) | (c & 0x1F)); }

Rgb Mix(Rgb a, Rgb b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void Setzen(Bild* b, int x, int y, uint16_t c)
{
    if (x < 0 || y < 0 || x >= b->Map->Br || y >= b->Map->Ho) return;
    std::memcpy(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x, &c, 2);
}

uint16_t Lies(const Bild* b, int x, int y)
{
    uint16_t c;
    std::memcpy(&c, b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x, 2);
    return c;
}

void Fuellen(Bild* b, uint16_t c)
{
    for (int y = 0; y < b->Map->Ho; y++)
        for (int x = 0; x < b->Map->Br; x++) Setzen(b, x, y, c);
}

// Signed distance from the edge of a w x h rectangle with corners of radius r
// (positive inside).
double Rand(double x, double y, double w, double h, double r)
{
    double dx = std::min(x, w - x), dy = std::min(y, h - y);
    if (dx < r && dy < r) return r - std::hypot(r - dx, r - dy);
    return std::min(dx, dy);
}

int Stufe(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 16)); }

// ---- icon buttons ----------------------------------------------------------------

// The disc of the icon buttons: lit from the top left, a dark rim.
void Scheibe(Bild* b, int n)
{
    Fuellen(b, SCHLUESSEL);
    const Rgb hell = n ? Rgb{150, 160, 180} : Rgb{215, 225, 240}, dunkel = n ? Rgb{50, 60, 85} : Rgb{85, 100, 135};
    for (int y = 0; y < 48; y++)
        for (int x = 0; x < 48; x++) {
            double d = std::hypot(x + 0.5 - 24, y + 0.5 - 24);
            if (d > 23.5) continue;
            double licht = std::hypot(x + 0.5 - 16, y + 0.5 - 14) / 34.0;
            Rgb c = d > 22.0 ? Rgb{30, 36, 52} : Mix(hell, dunkel, licht);
            Setzen(b, x, y, C565(c));
        }
}

void Scheiben_Schatten(Bild* b, int)
{
    Fuellen(b, SCHLUESSEL);
    for (int y = 0; y < 48; y++)
        for (int x = 0; x < 48; x++)
            if (std::hypot(x + 0.5 - 24, y + 0.5 - 24) <= 23.5) Setzen(b, x, y, C565({16, 16, 24}));
}

// ---- text buttons ----------------------------------------------------------------

const Rgb PLATTEN_FARBE[TEXTBUTTON_FARBEN] = {
    {85, 95, 115},   {40, 90, 170}, {40, 140, 70},  {170, 50, 40},  {185, 145, 30}, {120, 60, 150},
    {30, 140, 150},  {205, 115, 30}, {30, 120, 110}, {80, 90, 115}, {135, 30, 60},
};

void Platte(Bild* b, int farbe)
{
    Fuellen(b, SCHLUESSEL);
    Rgb c = PLATTEN_FARBE[farbe];
    for (int y = 0; y < TEXTBUTTON_HO; y++)
        for (int x = 0; x < TEXTBUTTON_BR; x++) {
            double d = Rand(x + 0.5, y + 0.5, TEXTBUTTON_BR, TEXTBUTTON_HO, 4);
            if (d < 0) continue;
            // The unselected label is a light grey in a dark outline: on a dark
            // face the outline melts into the plate and the letters stand out;
            // on a light one the outline reads as dark letters ("Neln").
            Rgb f = d < 1 ? Mix(c, {0, 0, 0}, 0.6) : Mix(Mix(c, {255, 255, 255}, 0.1), Mix(c, {0, 0, 0}, 0.45), y / 15.0);
            Setzen(b, x, y, C565(f));
        }
}

void Platten_Schatten(Bild* b, int)
{
    Fuellen(b, SCHLUESSEL);
    for (int y = 0; y < TEXTBUTTON_HO; y++)
        for (int x = 0; x < TEXTBUTTON_BR; x++)
            if (Rand(x + 0.5, y + 0.5, TEXTBUTTON_BR, TEXTBUTTON_HO, 4) >= 0) Setzen(b, x, y, C565({16, 16, 24}));
}

// ---- the F-key bar -----------------------------------------------------------------

int Slot_Breite(int i)
{
    FTasten_Reset();
    return FTasten[i].W;
}

// One half of the bar: per slot a plate from its left end to the bar's right
// edge, one fill colour (what a free slot loses) inside a darker rim.
void Leisten_Haelfte(Bild* b, int haelfte)
{
    Fuellen(b, SCHLUESSEL);
    for (int i = 0; i < 5; i++) {
        int s = 5 * haelfte + i, links = 94 - Slot_Breite(s), y0 = 24 * i + 1;
        for (int y = 0; y < 22; y++)
            for (int x = links; x < 94; x++) {
                double d = Rand(x - links + 0.5, y + 0.5, 94 - links + 8, 22, 8);
                if (d < 0) continue;
                Setzen(b, x, y0 + y, C565(d < 1.5 ? Rgb{20, 30, 55} : Rgb{55, 80, 125}));
            }
    }
}

// The mask level (0..16) of pixel (x, y) of a 98 x 320 glow mask: per slot a
// band of 98 x 32, a soft-edged bar over the slot's right part; the press mask
// (teil 1) is stronger than the hover mask.
int Tasten_Masken_Stufe(int teil, int x, int y)
{
    int i = y / 32, links = FTASTE_BAND_BR - Slot_Breite(i) - 4;
    double d = Rand(x - links + 0.5, (y % 32) + 0.5, FTASTE_BAND_BR - links + 10, 32, 10);
    double staerke = teil ? 0.9 : 0.6;
    return Stufe(std::clamp(d / 5.0, 0.0, 1.0) * staerke);
}

// The glow faces: per slot a band of 98 x 32 with a soft bar over the slot's
// right part. Only what the face's mask shows is drawn; the rest keeps the key
// colour, so that the top-left pixel is the transparent background even in
// the band of the widest slot, whose bar starts at the band's left edge.
void Tasten_Gesicht(Bild* b, int druck)
{
    Fuellen(b, SCHLUESSEL);
    for (int y = 0; y < 320; y++)
        for (int x = 0; x < FTASTE_BAND_BR; x++) {
            if (Tasten_Masken_Stufe(druck, x, y) == 0) continue;
            double t = std::abs(y % 32 - 15.5) / 16.0;
            Rgb c = druck ? Mix({255, 190, 90}, {200, 70, 20}, t) : Mix({255, 250, 215}, {240, 190, 70}, t);
            Setzen(b, x, y, C565(c));
        }
}

std::vector<uint8_t> Tasten_Masken()
{
    std::vector<uint8_t> m;
    for (int teil = 0; teil < 2; teil++)
        for (int y = 0; y < 320; y++)
            for (int x = 0; x < FTASTE_BAND_BR; x++) m.push_back(static_cast<uint8_t>(Tasten_Masken_Stufe(teil, x, y)));
    return m;
}

// ---- warning lamps and the small status strips -----------------------------------

// The symbol of lamp n, centred on (cx, cy), in ink on the lamp's face: what
// the lamp warns of (shares, overdraft, free advertising, training, the
// line-up three times, tactics, contracts, licence).
void Lampen_Symbol(Leinwand& l, int n, double cx, double cy, uint16_t ink)
{
    switch (n) {
    case 0:  // shares: a rising curve with its arrow head
        l.linie(cx - 8, cy + 5, cx - 3, cy - 1, 2, ink);
        l.linie(cx - 3, cy - 1, cx + 1, cy + 2, 2, ink);
        l.linie(cx + 1, cy + 2, cx + 7, cy - 6, 2, ink);
        l.polygon({{cx + 8.5, cy - 8.5}, {cx + 8.5, cy - 2.5}, {cx + 2.5, cy - 8.5}}, ink);
        l.linie(cx - 9, cy + 8, cx + 9, cy + 8, 1.2, ink);
        break;
    case 1:  // overdraft: a coin with a minus
        l.ring(cx, cy, 6.5, 8.5, ink);
        l.rechteck(int(cx) - 4, int(cy) - 1, 9, 3, ink);
        break;
    case 2:  // free advertising: an empty board on two posts
        l.rechteck(int(cx) - 9, int(cy) - 7, 19, 2, ink);
        l.rechteck(int(cx) - 9, int(cy) + 2, 19, 2, ink);
        l.rechteck(int(cx) - 9, int(cy) - 7, 2, 11, ink);
        l.rechteck(int(cx) + 8, int(cy) - 7, 2, 11, ink);
        l.rechteck(int(cx) - 6, int(cy) + 4, 2, 6, ink);
        l.rechteck(int(cx) + 5, int(cy) + 4, 2, 6, ink);
        break;
    case 3:  // training: a dumbbell
        l.rechteck(int(cx) - 7, int(cy) - 1, 15, 3, ink);
        l.rechteck(int(cx) - 10, int(cy) - 6, 4, 13, ink);
        l.rechteck(int(cx) + 7, int(cy) - 6, 4, 13, ink);
        break;
    case 4:  // line-up: a shirt
        l.polygon({{cx - 4, cy - 8}, {cx - 9, cy - 5}, {cx - 7, cy - 1}, {cx - 5, cy - 2}, {cx - 5, cy + 8},
                   {cx + 5, cy + 8}, {cx + 5, cy - 2}, {cx + 7, cy - 1}, {cx + 9, cy - 5}, {cx + 4, cy - 8},
                   {cx, cy - 5}},
                  ink);
        break;
    case 5:  // line-up: the pitch with the players on it
        l.rechteck(int(cx) - 9, int(cy) - 7, 19, 1, ink);
        l.rechteck(int(cx) - 9, int(cy) + 7, 19, 1, ink);
        l.rechteck(int(cx) - 9, int(cy) - 7, 1, 15, ink);
        l.rechteck(int(cx) + 9, int(cy) - 7, 1, 15, ink);
        for (const auto& [dx, dy] : {std::pair{-5.0, -3.0}, {-5.0, 3.0}, {0.0, 0.0}, {5.0, -3.0}, {5.0, 3.0}})
            l.scheibe(cx + dx, cy + dy, 1.7, ink);
        break;
    case 6:  // the bench
        l.rechteck(int(cx) - 9, int(cy) - 2, 19, 3, ink);
        l.rechteck(int(cx) - 9, int(cy) - 8, 19, 2, ink);
        l.rechteck(int(cx) - 8, int(cy) - 8, 2, 16, ink);
        l.rechteck(int(cx) + 7, int(cy) - 8, 2, 16, ink);
        break;
    case 7:  // tactics: a cross, a ring and the arrow between
        l.linie(cx - 9, cy - 8, cx - 3, cy - 2, 2, ink);
        l.linie(cx - 9, cy - 2, cx - 3, cy - 8, 2, ink);
        l.ring(cx + 5, cy + 4, 2.5, 4.3, ink);
        l.linie(cx - 5, cy + 1, cx - 1, cy + 5, 1.6, ink);
        l.polygon({{cx + 0.5, cy + 7}, {cx - 4, cy + 7}, {cx + 0.5, cy + 2.5}}, ink);
        break;
    case 8:  // contracts: a sheet with its lines and the signature
        l.rechteck(int(cx) - 6, int(cy) - 9, 13, 1, ink);
        l.rechteck(int(cx) - 6, int(cy) + 8, 13, 1, ink);
        l.rechteck(int(cx) - 6, int(cy) - 9, 1, 18, ink);
        l.rechteck(int(cx) + 6, int(cy) - 9, 1, 18, ink);
        for (int z = 0; z < 3; z++) l.rechteck(int(cx) - 4, int(cy) - 6 + 4 * z, 9, 1, ink);
        l.linie(cx - 4, cy + 6, cx + 4, cy + 4, 1.4, ink);
        break;
    default:  // licence: the paragraph
        l.ring(cx, cy - 3.5, 3, 4.8, ink);
        l.ring(cx, cy + 2.5, 3, 4.8, ink);
        l.rechteck(int(cx), int(cy) - 10, 5, 2, ink);
        l.rechteck(int(cx) - 4, int(cy) + 7, 5, 2, ink);
        break;
    }
}

void Lampen(Bild* b, int)
{
    Fuellen(b, SCHLUESSEL);
    for (int n = 0; n < 10; n++)
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) {
                double d = std::hypot(x + 0.5 - 16, y + 0.5 - 16);
                if (d > 13.5) continue;
                Rgb c = d > 12 ? Rgb{40, 30, 25} : Mix({200, 120, 60}, {110, 40, 20}, d / 12);
                Setzen(b, 32 * n + x, y, C565(c));
            }
    // each lamp carries the symbol of what it warns of; the symbols lie
    // inside the lamps' faces, the key round them stays untouched
    Leinwand l(320, 32, SCHLUESSEL);
    for (int n = 0; n < 10; n++) {
        for (int y = 0; y < 32; y++)
            for (int x = 0; x < 32; x++) l.set(32 * n + x, y, Lies(b, 32 * n + x, y));
        Lampen_Symbol(l, n, 32 * n + 16, 16, C565({255, 240, 210}));
    }
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 320; x++)
            if (std::hypot(x % 32 + 0.5 - 16, y + 0.5 - 16) <= 12) Setzen(b, x, y, l.get(x, y));
}

void Kleine_Zeichen(Bild* b, int n)
{
    Fuellen(b, SCHLUESSEL);
    const Rgb farben[3] = {{220, 60, 50}, {60, 170, 80}, {230, 190, 40}};
    for (int k = 0; k * 12 < b->Map->Br; k++)
        for (int y = 2; y < 10; y++)
            for (int x = 2; x < 10; x++) Setzen(b, 12 * k + x, y, C565(Mix(farben[n], {255, 255, 255}, k / 8.0)));
}

// ---- masks and glows of "alpha0.img" and "alpha1.img" ----------------------------------

void Glanz_Bytes(std::vector<uint8_t>& aus, int w, int h, Rgb innen, Rgb aussen, bool als_555)
{
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            double t = std::hypot((x + 0.5 - w / 2.0) / (w / 2.0), (y + 0.5 - h / 2.0) / (h / 2.0));
            uint16_t c = C565(Mix(innen, aussen, t));
            if (als_555) c = C555(c);
            aus.push_back(static_cast<uint8_t>(c));
            aus.push_back(static_cast<uint8_t>(c >> 8));
        }
}

std::vector<uint8_t> Icon_Glanz_Datei()
{
    std::vector<uint8_t> d;
    for (int teil = 0; teil < 2; teil++)  // hover: a ring around the disc; press: the disc lit
        for (int y = 0; y < 64; y++)
            for (int x = 0; x < 64; x++) {
                double r = std::hypot(x + 0.5 - 32, y + 0.5 - 32);
                double v = teil == 0 ? (r < 24 ? 0.35 : 0.75 * (1.0 - (r - 24) / 8.0)) : (r < 26 ? 0.7 : 0.7 * (1.0 - (r - 26) / 6.0));
                d.push_back(static_cast<uint8_t>(Stufe(v)));
            }
    for (int teil = 2; teil < 6; teil++) {
        bool druck = teil < 4;
        Glanz_Bytes(d, 64, 64, druck ? Rgb{255, 200, 120} : Rgb{255, 250, 220}, druck ? Rgb{210, 80, 20} : Rgb{240, 190, 60},
                    teil % 2 == 1);
    }
    return d;
}

std::vector<uint8_t> Text_Glanz_Datei()
{
    std::vector<uint8_t> d;
    for (int teil = 0; teil < 2; teil++)  // hover softer than select
        for (int y = 0; y < TEXTBUTTON_GLANZ_HO; y++)
            for (int x = 0; x < TEXTBUTTON_GLANZ_BR; x++) {
                double r = Rand(x + 0.5, y + 0.5, TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, 12);
                d.push_back(static_cast<uint8_t>(Stufe(std::clamp(r / 7.0, 0.0, 1.0) * (teil ? 0.8 : 0.55))));
            }
    // part n lies at (n - 1) x 5,632: parts 2..45, four per colour
    for (int c = 0; c < TEXTBUTTON_FARBEN; c++)
        for (int k = 0; k < 4; k++) {
            Rgb basis = PLATTEN_FARBE[c];
            double hell = k < 2 ? 0.45 : 0.7;
            Glanz_Bytes(d, TEXTBUTTON_GLANZ_BR, TEXTBUTTON_GLANZ_HO, Mix(basis, {255, 255, 255}, hell), basis, k % 2 == 1);
        }
    return d;
}

bool Gen_Knoepfe(const Gen_Kontext& k)
{
    return Gen_Schreibe(k, "grafik/alpha0.img", Icon_Glanz_Datei()) &&
           Gen_Schreibe(k, "grafik/alpha1.img", Text_Glanz_Datei()) && Gen_Schreibe(k, "grafik/alpha50.img", Tasten_Masken());
}

}  // namespace

ELF_BOGEN_STUECKE(
    {"buttons.all", 128, 0, 48, 48, "icon button face", Scheibe, 0},
    {"buttons.all", 176, 0, 48, 48, "icon button shadow", Scheiben_Schatten, 0},
    {"buttons.all", 224, 0, 48, 48, "icon button face, pressed", Scheibe, 1},
    {"buttons.all", 0, 384, 72, 16, "text button plate 0", Platte, 0},
    {"buttons.all", 0, 400, 72, 16, "text button shadow", Platten_Schatten, 0},
    {"buttons.all", 442, 241, 94, 118, "F-key bar, upper half", Leisten_Haelfte, 0},
    {"buttons.all", 442, 361, 94, 118, "F-key bar, lower half", Leisten_Haelfte, 1},
    {"buttons.all", 230, 160, 98, 320, "F-key hover face", Tasten_Gesicht, 0},
    {"buttons.all", 334, 160, 98, 320, "F-key press face", Tasten_Gesicht, 1},
    {"buttons.all", 128, 48, 60, 12, "player icons TD", Kleine_Zeichen, 0},
    {"buttons.all", 252, 48, 84, 12, "player icons L,R", Kleine_Zeichen, 1},
    {"buttons.all", 252, 60, 84, 12, "player icons D,O", Kleine_Zeichen, 2},
    {"saison.all", 176, 384, 72, 16, "text button plate 1", Platte, 1},
    {"saison.all", 176, 400, 72, 16, "text button plate 2", Platte, 2},
    {"saison.all", 176, 416, 72, 16, "text button plate 3", Platte, 3},
    {"saison.all", 176, 432, 72, 16, "text button plate 4", Platte, 4},
    {"saison.all", 176, 448, 72, 16, "text button plate 5", Platte, 5},
    {"saison.all", 176, 464, 72, 16, "text button plate 6", Platte, 6},
    {"butneu.all", 176, 0, 72, 16, "text button plate 7", Platte, 7},
    {"butneu.all", 176, 32, 72, 16, "text button plate 8", Platte, 8},
    {"butneu.all", 176, 64, 72, 16, "text button plate 9", Platte, 9},
    {"butneu.all", 176, 16, 72, 16, "text button plate 10", Platte, 10},
    {"warnlamp.all", 0, 0, 320, 32, "warning lamps", Lampen, 0});

ELF_GENERATOR("button masks and glows", 32, Gen_Knoepfe);
