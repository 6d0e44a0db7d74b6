// The Saison menu's pieces of "saison.all": the league selector (the
// domestic pyramid of five tabs, the foreign column of four, each plain and
// lit), the switch between them with its shadow, the strip of round dots and
// the cells of the stage map; and the weather symbols "wettersy.all" that the
// results page and the live display share.

#include "gfx/bild.h"
#include "system/bytes.h"
#include "tools/boegen.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t WEISS = Rgb(250, 250, 250);
constexpr uint16_t TINTE = Rgb(20, 24, 32);
constexpr uint16_t TAB = Rgb(96, 112, 140);
constexpr uint16_t TAB_LICHT = Rgb(242, 198, 66);
constexpr uint16_t SCHATTEN = Rgb(16, 20, 16);

Leinwand Neu(const Bild* b)
{
    Leinwand l(b->Map->Br, b->Map->Ho, SCHLUESSEL);
    l.hart = true;
    return l;
}

void Fertig(const Leinwand& l, Bild* b)
{
    for (int y = 0; y < l.ho && y < b->Map->Ho; y++)
        for (int x = 0; x < l.br && x < b->Map->Br; x++)
            Schreibe_U16(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x,
                         l.px[static_cast<size_t>(y * l.br + x)]);
}

struct Tab {
    int x, y, w, h;
    const char* text;
};
// The tabs where the game looks for them (relative to the selector).
constexpr Tab INLAND[5] = {{28, 0, 22, 20, "1"}, {30, 20, 22, 20, "2"}, {0, 40, 34, 21, "RA"}, {40, 40, 40, 21, "RB"},
                           {30, 60, 28, 20, "OL"}};
constexpr Tab AUSLAND[4] = {{21, 4, 22, 16, "E"}, {21, 24, 22, 16, "I"}, {21, 44, 22, 16, "F"}, {21, 64, 22, 16, "S"}};

// n 0: every tab lit (the game takes the chosen one from here), 1 plain.
template <int N>
void Tabs(Bild* b, const Tab (&tabs)[N], int n)
{
    Leinwand l = Neu(b);
    for (const Tab& t : tabs) {
        l.rechteck(t.x, t.y, t.w - 1, t.h - 1, TINTE);
        l.rechteck(t.x + 1, t.y + 1, t.w - 3, t.h - 3, n == 0 ? TAB_LICHT : TAB);
        l.text(t.x + (t.w - 1) / 2, t.y + t.h / 2 + 4, t.text, 11, n == 0 ? TINTE : WEISS, Schrift::FETT,
               Ausrichtung::MITTE);
    }
    Fertig(l, b);
}
void Inland(Bild* b, int n) { Tabs(b, INLAND, n); }
void Ausland(Bild* b, int n) { Tabs(b, AUSLAND, n); }

// The switch's two faces, each a picture of its own: n 0 the abroad face
// (a globe, "Ausland"), shown by the Saison menu while the foreign leagues
// are up; n 1 the home face (a house, "Inland"). The training-camp page sets
// both side by side, one per map: faces that differed only in a lever's
// position read there as one switch and its ghost.
void Schalter(Bild* b, int n)
{
    Leinwand l = Neu(b);
    const bool ausland = n == 0;
    l.abgerundet(4, 4, 56, 72, 8, TINTE);
    l.abgerundet(6, 6, 52, 68, 7, ausland ? Rgb(34, 70, 120) : Rgb(46, 96, 52));
    if (ausland) {
        l.ellipse_hart(32, 34, 17, 17, WEISS);
        l.ellipse_hart(32, 34, 15, 15, Rgb(60, 130, 210));
        l.ellipse_hart(26, 28, 6, 5, Rgb(70, 160, 80));
        l.ellipse_hart(38, 40, 5, 7, Rgb(70, 160, 80));
        l.linie_hart(17, 34, 47, 34, 1, WEISS);
        l.linie_hart(32, 19, 32, 49, 1, WEISS);
    } else {
        l.polygon({{13, 34}, {32, 17}, {51, 34}}, TAB_LICHT);
        l.rechteck(18, 34, 28, 17, WEISS);
        l.rechteck(28, 40, 8, 11, Rgb(150, 104, 22));
        l.rechteck(20, 37, 6, 6, Rgb(60, 130, 210));
        l.rechteck(38, 37, 6, 6, Rgb(60, 130, 210));
    }
    l.text(32, 68, ausland ? "Ausland" : "Inland", 9, TAB_LICHT, Schrift::FETT, Ausrichtung::MITTE);
    Fertig(l, b);
}

// The shadow the switch casts: the card's outline in one dark colour.
void Schalter_Schatten(Bild* b, int)
{
    Leinwand l = Neu(b);
    l.abgerundet(4, 4, 56, 72, 8, SCHATTEN);
    Fertig(l, b);
}

// Six dots, plain (n 0) or lit (n 1), 16 pixels apart.
void Punkte(Bild* b, int n)
{
    Leinwand l = Neu(b);
    for (int i = 0; i < 6; i++) {
        l.scheibe(16 * i + 7.5, 9, 6, TINTE);
        l.scheibe(16 * i + 7.5, 9, 4.5, n ? TAB_LICHT : TAB);
    }
    Fertig(l, b);
}

// A cell of the stage map, plain (n 0) or the current stage (n 1).
void Zelle(Bild* b, int n)
{
    Leinwand l = Neu(b);
    l.rechteck(1, 1, 14, 14, TINTE);
    l.rechteck(2, 2, 12, 12, n ? TAB_LICHT : TAB);
    Fertig(l, b);
}

// The weather symbols, a 64 x 25 cell every 26 pixels (sun, sun and cloud,
// clouds, rain, storm, snow, snow storm): the results page lays a whole cell
// over a row's result field; the live display cuts the 57 x 13 strip at y 4
// of the cell for its board, the symbol at its left edge, the temperature
// written over its right part.
void Wetter(Bild* b, int)
{
    Leinwand l = Neu(b);
    const uint16_t grund = Rgb(214, 214, 220), sonne = Rgb(240, 190, 20), wolke = Rgb(150, 155, 170);
    const uint16_t dunkel = Rgb(80, 85, 100), regen = Rgb(40, 110, 220), schnee = Rgb(90, 150, 230);
    auto wolke_bei = [&](double x, double y, uint16_t c) {
        l.ellipse_hart(x, y + 1, 5, 2.5, c);
        l.ellipse_hart(x + 1, y - 1, 3, 2.5, c);
    };
    for (int r = 0; r < 7; r++) {
        const int y = 26 * r + 4;
        l.rechteck(0, 26 * r, 64, 25, grund);
        const double mx = 6.5, my = y + 6.5;
        switch (r) {
        case 0: l.ellipse_hart(mx, my, 4.5, 4.5, sonne); break;
        case 1:
            l.ellipse_hart(mx - 1, my - 2, 3.5, 3.5, sonne);
            wolke_bei(mx + 1, my + 2, wolke);
            break;
        case 2:
            wolke_bei(mx - 1, my - 2, dunkel);
            wolke_bei(mx + 1, my + 2, wolke);
            break;
        case 3:
        case 4:
            wolke_bei(mx, my - 3, r == 3 ? wolke : dunkel);
            for (int i = 0; i < (r == 3 ? 3 : 4); i++) l.rechteck(2 + 3 * i, y + 8, 1, r == 3 ? 3 : 4, regen);
            break;
        default:
            wolke_bei(mx, my - 3, r == 5 ? wolke : dunkel);
            for (int i = 0; i < (r == 5 ? 3 : 4); i++) l.rechteck(2 + 3 * i, y + 9 + (i & 1), 2, 2, schnee);
            break;
        }
    }
    Fertig(l, b);
}

}  // namespace

ELF_BOGEN_STUECKE(
    {"wettersy.all", 0, 0, 64, 182, "weather symbols of the results page, 64 x 25 every 26 pixels", Wetter, 0,
     BOGEN_OFFEN},
    {"wettersy.all", 0, 0, 57, 182, "weather symbols of the live display, 57 x 13 from y 4 every 26", Wetter, 0,
     BOGEN_OFFEN | BOGEN_TEIL},
    {"saison.all", 0, 0, 64, 80, "league switch, foreign leagues offered", Schalter, 0},
    {"saison.all", 64, 0, 64, 80, "league switch, domestic leagues offered", Schalter, 1},
    {"saison.all", 128, 0, 80, 80, "domestic league selector", Inland, 1},
    {"saison.all", 208, 0, 80, 80, "domestic league selector, tabs lit", Inland, 0},
    {"saison.all", 368, 0, 64, 80, "foreign league selector", Ausland, 1},
    {"saison.all", 432, 0, 64, 80, "foreign league selector, tabs lit", Ausland, 0},
    {"saison.all", 496, 0, 64, 80, "league switch shadow, foreign", Schalter_Schatten, 0},
    {"saison.all", 560, 0, 64, 80, "league switch shadow, domestic", Schalter_Schatten, 1},
    {"saison.all", 0, 80, 96, 18, "round dots", Punkte, 0},
    {"saison.all", 0, 98, 96, 18, "round dots, lit", Punkte, 1},
    {"saison.all", 402, 84, 16, 16, "stage-map cell", Zelle, 0},
    {"saison.all", 498, 84, 16, 16, "stage-map cell, current", Zelle, 1});
