// The buttons of the 3-D options tab, "3doptbut.all" (224 x 104): column by
// column the three resolutions (a fine, a wide and a coarse pixel grid), the
// three detail levels (a stand with and without its backdrop), shadows on and
// off (a player with and without his shadow), and the four window sizes as
// shrinking screens beside the full-screen button. Each cut is where the tab
// takes it.

#include <algorithm>
#include <string>

#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t PLATTE_OBEN = Rgb(84, 98, 130), PLATTE_UNTEN = Rgb(42, 52, 76);
constexpr uint16_t SCHRIFT = Rgb(250, 246, 230), SCHWARZ = Rgb(0, 0, 0);
constexpr uint16_t RASEN = Rgb(40, 140, 60), HIMMEL = Rgb(110, 160, 220), TRIBUENE = Rgb(150, 150, 160);

void Platte(Leinwand& l, int x, int y, int w, int h)
{
    l.verlauf(x, y, w, h, PLATTE_OBEN, PLATTE_UNTEN);
    l.kante(x, y, w, h, 1, true);
}

void Beschriftung(Leinwand& l, int x, int y, int w, const char* text)
{
    l.text_schatten(x + w / 2, y, text, 9, SCHRIFT, SCHWARZ, 1, 1, Schrift::FETT, Ausrichtung::MITTE);
}

// A pixel grid in (x, y, 14 x 14) with cells of cw x ch.
void Raster(Leinwand& l, int x, int y, int cw, int ch)
{
    for (int j = 0; j < 14; j += ch)
        for (int i = 0; i < 14; i += cw)
            l.rechteck(x + i, y + j, std::min(cw, 14 - i), std::min(ch, 14 - j),
                       ((i / cw + j / ch) % 2) ? Rgb(230, 200, 60) : Rgb(60, 80, 170));
}

// A little stadium: pitch, stand and (with backdrop) sky, texture stripes fine or coarse.
void Stadion(Leinwand& l, int x, int y, bool hintergrund, bool fein)
{
    l.rechteck(x, y, 18, 14, hintergrund ? HIMMEL : SCHWARZ);
    l.rechteck(x, y + 9, 18, 5, RASEN);
    if (hintergrund) {
        l.rechteck(x, y + 3, 18, 6, TRIBUENE);
        for (int i = 0; i < 18; i += fein ? 2 : 4) l.rechteck(x + i, y + 3, 1, 6, Rgb(90, 90, 100));
    }
}

// A player with (or without) a shadow on the grass.
void Figur(Leinwand& l, int x, int y, bool schatten)
{
    l.rechteck(x, y + 11, 22, 3, RASEN);
    if (schatten) l.polygon({{x + 9.0, y + 13.0}, {x + 20.0, y + 13.0}, {x + 18.0, y + 11.0}, {x + 8.0, y + 11.0}}, Rgb(10, 60, 20));
    l.scheibe(x + 8.5, y + 2.5, 2.2, Rgb(240, 200, 160));
    l.rechteck(x + 7, y + 5, 4, 5, Rgb(220, 40, 40));
    l.rechteck(x + 7, y + 10, 1, 3, SCHRIFT);
    l.rechteck(x + 10, y + 10, 1, 3, SCHRIFT);
}

// A screen of w x h pixels inside a button cut, the view drawn in green.
void Schirm(Leinwand& l, int x, int y, int w, int h)
{
    l.rechteck(x, y, w, h, Rgb(20, 24, 30));
    l.rechteck(x + 1, y + 1, w - 2, h - 2, RASEN);
    l.kante(x, y, w, h, 1, false);
}

bool Gen_3D_Knoepfe(const Gen_Kontext& k)
{
    Leinwand l(224, 104);
    l.rechteck(0, 0, 224, 104, SCHWARZ);
    // resolution: full, half width, half width and height
    const char* aufloesung[3] = {"1:1", "1:2", "1:4"};
    const int raster[3][2] = {{2, 2}, {4, 2}, {4, 4}};
    for (int i = 0; i < 3; i++) {
        const int y = 1 + 28 * i, w = i == 2 ? 42 : 43;
        Platte(l, 1, y, w, 27);
        Raster(l, 4, y + 6, raster[i][0], raster[i][1]);
        Beschriftung(l, 28, y + 18, 0, aufloesung[i]);
    }
    // detail: backdrop with high and low textures, no backdrop
    const char* detail[3] = {"Hi", "Lo", "Aus"};
    for (int i = 0; i < 3; i++) {
        const int y = 1 + 28 * i, w = i == 2 ? 42 : 43;
        Platte(l, 45, y, w, 27);
        Stadion(l, 48, y + 6, i < 2, i == 0);
        Beschriftung(l, 75, y + 18, 0, detail[i]);
    }
    // shadows on and off
    const char* schatten[2] = {"An", "Aus"};
    for (int i = 0; i < 2; i++) {
        const int y = 1 + 28 * i;
        Platte(l, 89, y, 43, 27);
        Figur(l, 90, y + 7, i == 0);
        Beschriftung(l, 121, y + 18, 0, schatten[i]);
    }
    // the window sizes 1-4, each a screen of the cut's size
    Platte(l, 133, 1, 43, 27);
    Schirm(l, 136, 4, 37, 21);
    Schirm(l, 138, 32, 33, 21);
    Schirm(l, 143, 63, 22, 14);
    Schirm(l, 148, 94, 12, 8);
    // the whole screen
    Platte(l, 177, 1, 43, 27);
    Schirm(l, 180, 4, 37, 21);
    Beschriftung(l, 198, 18, 0, "640");
    return Gen_Schreibe_Grafik(k, "3doptbut.all", l);
}

}  // namespace

ELF_GENERATOR("3d options buttons", 34, Gen_3D_Knoepfe);
