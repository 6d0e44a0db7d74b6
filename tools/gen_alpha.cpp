// The alpha plates and the frame corners. For every plate type the file "alpha%d.img" in the picture
// directory (the mask of levels 0..16, then the same picture in RGB555 and in
// RGB565, no header), and "alpha51.img", the 20 x 20 corner mask of the
// bevelled frames. Wide plates are translucent panels with rounded corners and
// a soft rim; small and square ones are round glows. The four 8 x 8 corner
// pieces of the frames go onto the button sheet. All of our own design.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/effekte.h"
#include "gfx/rahmen.h"
#include "gfx/bild.h"
#include "system/bytes.h"
#include "tools/boegen.h"
#include "tools/generator.h"

namespace {

struct Farbe {
    double r, g, b;  // 0..1
};

Farbe Mischen(Farbe a, Farbe b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

uint16_t Als_565(Farbe c)
{
    auto k = [](double v, int max) { return static_cast<uint16_t>(std::lround(std::clamp(v, 0.0, 1.0) * max)); };
    return static_cast<uint16_t>(k(c.r, 31) << 11 | k(c.g, 63) << 5 | k(c.b, 31));
}

uint16_t Als_555(uint16_t c) { return static_cast<uint16_t>(((c >> 11) << 10) | (((c >> 6) & 0x1F) << 5) | (c & 0x1F)); }

// Signed distance of the point from the edge of a rectangle w x h with round
// corners of radius r: positive inside.
double Rand_Abstand(double x, double y, double w, double h, double r)
{
    double dx = std::min(x, w - x), dy = std::min(y, h - y);
    if (dx < r && dy < r) return r - std::hypot(r - dx, r - dy);
    return std::min(dx, dy);
}

constexpr int PLATTE_RUNDEN_PUNKTE = 8, PUNKT_ZELLE = 16;

int Stufe(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * ALPHA_STUFEN)); }

struct Platte {
    int w, h;
    std::vector<uint8_t> maske;
    std::vector<uint16_t> pixel;  // RGB565
};

// A panel: a blue-grey gradient with a light rim at the top, opaque inside,
// fading out over its outer pixels.
Platte Panel(int w, int h, int variante)
{
    Platte p{w, h, {}, {}};
    double r = std::max(3.0, std::min(w, h) / 6.0), weich = std::max(2.0, std::min(w, h) / 12.0);
    const Farbe oben[3] = {{0.62, 0.70, 0.82}, {0.70, 0.66, 0.58}, {0.58, 0.72, 0.62}};
    const Farbe unten[3] = {{0.16, 0.22, 0.36}, {0.30, 0.24, 0.16}, {0.14, 0.30, 0.20}};
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            double d = Rand_Abstand(x + 0.5, y + 0.5, w, h, r);
            // opaque inside, a little translucent in the middle so the page shows
            double innen = 0.8 + 0.2 * std::clamp(1.0 - d / (weich * 4), 0.0, 1.0);
            p.maske.push_back(static_cast<uint8_t>(Stufe(std::min(d / weich, innen))));
            double t = h > 1 ? static_cast<double>(y) / (h - 1) : 0.0;
            Farbe c = Mischen(oben[variante % 3], unten[variante % 3], t);
            if (d < 2.0) c = Mischen(c, {1, 1, 1}, 0.35 * (1.0 - t));
            p.pixel.push_back(Als_565(c));
        }
    return p;
}

// A glow: white in the middle through gold to orange, fading out to the edge.
Platte Glanz(int w, int h)
{
    Platte p{w, h, {}, {}};
    double cx = w / 2.0, cy = h / 2.0;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
            double d = std::min(1.0, std::hypot(dx, dy));
            p.maske.push_back(static_cast<uint8_t>(Stufe(std::pow(1.0 - d, 1.5) * 1.8)));
            Farbe c = d < 0.5 ? Mischen({1.0, 0.98, 0.85}, {1.0, 0.82, 0.30}, d / 0.5)
                              : Mischen({1.0, 0.82, 0.30}, {0.95, 0.45, 0.10}, (d - 0.5) / 0.5);
            p.pixel.push_back(Als_565(c));
        }
    return p;
}

// The row of round dots under the competition view: one glow per 16-pixel
// dot cell, so that the cell of the hovered dot lights that dot alone.
Platte Glanz_Reihe(int w, int h, int zelle)
{
    const Platte g = Glanz(zelle, h);
    Platte p{w, h, {}, {}};
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            const size_t i = static_cast<size_t>(y) * zelle + x % zelle;
            p.maske.push_back(g.maske[i]);
            p.pixel.push_back(g.pixel[i]);
        }
    return p;
}

std::vector<uint8_t> Platten_Datei(const Platte& p)
{
    std::vector<uint8_t> b(p.maske);
    for (uint16_t c : p.pixel) {
        uint16_t v = Als_555(c);
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    for (uint16_t c : p.pixel) {
        b.push_back(static_cast<uint8_t>(c));
        b.push_back(static_cast<uint8_t>(c >> 8));
    }
    return b;
}

// The corner mask of the frames: solid along the outer edge of a rounded
// square, fading to 0 toward the middle, 0 outside the rounded corner.
std::vector<uint8_t> Ecken_Maske()
{
    constexpr int S = ALPHA51_SEITE;
    std::vector<uint8_t> m;
    for (int y = 0; y < S; y++)
        for (int x = 0; x < S; x++) {
            double d = Rand_Abstand(x + 0.5, y + 0.5, S, S, 7.0);
            double aussen = std::clamp(d + 0.5, 0.0, 1.0);
            double innen = std::clamp((9.5 - d) / 3.5, 0.0, 1.0);
            m.push_back(static_cast<uint8_t>(Stufe(aussen * innen)));
        }
    return m;
}

bool Gen_Alpha(const Gen_Kontext& k)
{
    std::vector<int> geschrieben;
    for (int typ = 0; typ < ALPHA_TYPEN; typ++) {
        Alpha_Platte_Art a = Alpha_Platte_Von_Typ(typ);
        if (!a.datei || std::find(geschrieben.begin(), geschrieben.end(), a.datei) != geschrieben.end()) continue;
        geschrieben.push_back(a.datei);
        bool glanz = std::max(a.breite, a.hoehe) <= 64;
        Platte p = typ == PLATTE_RUNDEN_PUNKTE ? Glanz_Reihe(a.breite, a.hoehe, PUNKT_ZELLE)
                   : glanz                     ? Glanz(a.breite, a.hoehe)
                                               : Panel(a.breite, a.hoehe, a.datei);
        char name[32];
        std::snprintf(name, sizeof name, ALPHA_NAME, a.datei);
        if (!Gen_Schreibe(k, std::string("grafik/") + name, Platten_Datei(p))) return false;
    }
    char name[32];
    std::snprintf(name, sizeof name, ALPHA_NAME, ALPHA51_NUMMER);
    return Gen_Schreibe(k, std::string("grafik/") + name, Ecken_Maske());
}

// A corner piece where a band along the left or top edge meets one along the
// bottom or right edge: the first colour above the diagonal, the second below
// it, grey on it. n 0: sunken (dark, then light), 1: raised.
void Ecke_Malen(Bild* stueck, int n)
{
    const uint16_t dunkel = 0x0001, hell = 0xFFFF, mitte = 0x8410;
    for (int j = 0; j < RAHMEN_ECKE; j++)
        for (int i = 0; i < RAHMEN_ECKE; i++) {
            int seite = i + j - (RAHMEN_ECKE - 1);
            uint16_t c = seite == 0 ? mitte : (seite < 0) == (n == 0) ? dunkel : hell;
            Schreibe_U16(stueck->Map->Pixel + static_cast<size_t>(j) * stueck->Map->Zeilen_Bytes + 2 * i, c);
        }
}

}  // namespace

ELF_GENERATOR("alpha plates", 30, Gen_Alpha);

ELF_BOGEN_STUECKE(
    {"buttons.all", 216, 112, RAHMEN_ECKE, RAHMEN_ECKE, "frame corner, sunken, bottom left", Ecke_Malen, 0, BOGEN_OFFEN},
    {"buttons.all", 228, 100, RAHMEN_ECKE, RAHMEN_ECKE, "frame corner, sunken, top right", Ecke_Malen, 0, BOGEN_OFFEN},
    {"buttons.all", 216, 152, RAHMEN_ECKE, RAHMEN_ECKE, "frame corner, raised, bottom left", Ecke_Malen, 1, BOGEN_OFFEN},
    {"buttons.all", 228, 140, RAHMEN_ECKE, RAHMEN_ECKE, "frame corner, raised, top right", Ecke_Malen, 1, BOGEN_OFFEN});
