// The data editor's own pictures: the referee icons of "schiri.all", two rows
// of four 28 x 15 icons, each plain and then highlighted 29 pixels to its
// right (row 0 a referee's strictness, one to four cards; row 15 his second
// trait, one to four whistle marks); the stadium editor's sheet and the
// home-region window with its key (below).

#include <utility>
#include <vector>

#include "gfx/bild.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t PLATTE = Rgb(70, 74, 82);
constexpr uint16_t PLATTE_HELL = Rgb(200, 176, 60);
constexpr uint16_t RAND = Rgb(30, 32, 36);
constexpr uint16_t WEISS = Rgb(250, 250, 250);
constexpr uint16_t GELB = Rgb(250, 214, 40);
constexpr uint16_t ROT = Rgb(214, 40, 32);
constexpr uint16_t BLAU = Rgb(40, 110, 220);

void Icon(Leinwand& l, int x, int y, int stufe, bool karten, bool hell)
{
    l.rechteck(x, y, 28, 15, RAND);
    l.rechteck(x + 1, y + 1, 26, 13, hell ? PLATTE_HELL : PLATTE);
    for (int i = 0; i <= stufe; i++) {
        const int cx = x + 4 + 6 * i;
        if (karten) {
            l.rechteck(cx - 1, y + 3, 5, 9, RAND);
            l.rechteck(cx, y + 4, 3, 7, i == 3 ? ROT : GELB);
        } else {
            l.scheibe(cx + 1.5, y + 7.5, 2.6, hell ? WEISS : BLAU);
        }
    }
}

void Schiri_Icons(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, SCHLUESSEL);
    l.hart = true;
    for (int zeile = 0; zeile < 2; zeile++)
        for (int j = 0; j < 4; j++)
            for (int hell = 0; hell < 2; hell++) Icon(l, 58 * j + 29 * hell, 15 * zeile, j, zeile == 0, hell != 0);
    // the top-left pixel is the sheet's key (one corner pixel of the first icon)
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

}  // namespace

ELF_BOGEN_STUECKE({"schiri.all", 343, 189, 232, 32, "editor referee icons", Schiri_Icons, 0});

// The stadium editor's sheet "stadionw.all": the panel (295 x 328) and the
// four stadium looks (128 x 72 each at x 425, from the largest ground down);
// the home-region window "heimatw.all" (368 x 328) with its map, and the key
// "regimask.all" drawn from the same outline: white where a place may be set.


namespace {

constexpr int HEIMAT_BR = 368, HEIMAT_HO = 328;
constexpr uint16_t NACHT = Rgb(22, 30, 48), TAFEL = Rgb(44, 58, 86), TAFEL_HELL = Rgb(70, 90, 126);
constexpr uint16_t FELD = Rgb(232, 236, 242), MEER = Rgb(64, 108, 168), LAND = Rgb(92, 156, 84);
constexpr uint16_t LAND_RAND = Rgb(40, 70, 38), RASEN = Rgb(60, 150, 60), HIMMEL = Rgb(150, 190, 235);

// The country's outline in window points (longitude and latitude projected).
std::vector<std::pair<double, double>> Umriss()
{
    static const double GRAD[][2] = {
        {6.1, 50.8},  {6.0, 51.9},  {7.0, 52.4},  {7.2, 53.3},  {8.5, 53.6},  {8.9, 54.8},  {10.0, 54.7},
        {11.0, 54.0}, {12.5, 54.4}, {14.2, 53.9}, {14.4, 53.3}, {14.7, 52.1}, {15.0, 51.1}, {14.3, 50.9},
        {12.1, 50.3}, {12.5, 49.6}, {13.8, 48.8}, {13.0, 47.5}, {10.5, 47.5}, {9.5, 47.6},  {7.6, 47.6},
        {8.2, 48.9},  {6.4, 49.2},  {6.3, 49.9},
    };
    std::vector<std::pair<double, double>> p;
    for (const auto& g : GRAD) p.push_back({150 + (g[0] - 5.5) * 21.0, 15 + (55.2 - g[1]) * 300 / 7.9});
    return p;
}

bool Im_Land(double x, double y)
{
    static const std::vector<std::pair<double, double>> p = Umriss();
    bool drin = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        const auto [xi, yi] = p[i];
        const auto [xj, yj] = p[j];
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) drin = !drin;
    }
    return drin;
}

void Heimat_Fenster(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, NACHT);
    l.hart = true;
    l.rechteck(0, 0, HEIMAT_BR, HEIMAT_HO, TAFEL);
    l.rechteck(140, 4, HEIMAT_BR - 144, HEIMAT_HO - 8, MEER);
    for (int y = 4; y < HEIMAT_HO - 4; y++)
        for (int x = 140; x < HEIMAT_BR - 4; x++)
            if (Im_Land(x + 0.5, y + 0.5)) {
                const bool rand = !Im_Land(x - 0.5, y + 0.5) || !Im_Land(x + 1.5, y + 0.5) ||
                                  !Im_Land(x + 0.5, y - 0.5) || !Im_Land(x + 0.5, y + 1.5);
                l.set(x, y, rand ? LAND_RAND : Farbe_Mischen(LAND, Rgb(170, 190, 110), (y - 15) * 255 / 600));
            }
    l.rechteck(10, 8, 124, 40, TAFEL_HELL);  // the title
    l.rechteck(14, 86, 120, 30, FELD);       // the short name
    l.kante(0, 0, HEIMAT_BR, HEIMAT_HO, 2, true);
    Leinwand_Auf_Bild(l, b);
}

void Heimat_Maske(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, 0);
    l.hart = true;
    for (int y = 0; y < HEIMAT_HO; y++)
        for (int x = 140; x < HEIMAT_BR; x++)
            if (Im_Land(x + 0.5, y + 0.5)) l.set(x, y, 0xFFFF);
    Leinwand_Auf_Bild(l, b);
}

void Stadion_Tafel(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, TAFEL);
    l.hart = true;
    l.rechteck(10, 10, 275, 20, TAFEL_HELL);  // the title
    l.rechteck(12, 37, 130, 19, FELD);        // the capacity
    l.rechteck(12, 90, 130, 19, FELD);        // the name
    l.kante(0, 0, 295, 328, 2, true);
    Leinwand_Auf_Bild(l, b);
}

// Stadium look n: 0 the largest ground with four closed stands, 3 a field
// with a small wooden stand.
void Stadion_Bild(Bild* b, int n)
{
    Leinwand l(b->Map->Br, b->Map->Ho, HIMMEL);
    l.hart = true;
    l.verlauf(0, 0, 128, 40, Rgb(110, 160, 225), HIMMEL);
    const int hoehe = 34 - 8 * n;
    const uint16_t tribuene = n == 3 ? Rgb(140, 96, 52) : Rgb(150, 150, 160);
    l.rechteck(0, 48 - hoehe / 2, 128, 24 + hoehe / 2, RASEN);
    l.polygon({{6.0, 56.0}, {122.0, 56.0}, {106.0, 40.0}, {22.0, 40.0}}, Rgb(90, 180, 80));
    if (n < 3) l.rechteck(0, 44 - hoehe, 128, hoehe, tribuene);
    else l.rechteck(40, 30, 48, 10, tribuene);
    for (int r = 0; r < hoehe; r += 4) l.rechteck(0, 44 - hoehe + r, 128, 1, Rgb(110, 110, 122));
    if (n == 0) l.rechteck(0, 4, 128, 6, Rgb(200, 205, 215));  // the roof
    if (n <= 1)
        for (int x : {8, 116}) {
            l.rechteck(x, 0, 3, 30, Rgb(60, 60, 66));
            l.rechteck(x - 3, 0, 9, 4, Rgb(250, 250, 210));
        }
    l.rechteck(63, 41, 2, 15, Rgb(250, 250, 250));
    l.kante(0, 0, 128, 72, 1, false);
    Leinwand_Auf_Bild(l, b);
}

}  // namespace

ELF_BOGEN_STUECKE({"stadionw.all", 0, 0, 295, 328, "stadium editor panel", Stadion_Tafel, 0, BOGEN_OFFEN},
                  {"stadionw.all", 425, 0, 128, 72, "stadium look 0", Stadion_Bild, 0, BOGEN_OFFEN},
                  {"stadionw.all", 425, 73, 128, 72, "stadium look 1", Stadion_Bild, 1, BOGEN_OFFEN},
                  {"stadionw.all", 425, 146, 128, 72, "stadium look 2", Stadion_Bild, 2, BOGEN_OFFEN},
                  {"stadionw.all", 425, 219, 128, 72, "stadium look 3", Stadion_Bild, 3, BOGEN_OFFEN},
                  {"heimatw.all", 0, 0, HEIMAT_BR, HEIMAT_HO, "home-region map window", Heimat_Fenster, 0, BOGEN_OFFEN},
                  {"regimask.all", 0, 0, HEIMAT_BR, HEIMAT_HO, "home-region map key", Heimat_Maske, 0, BOGEN_OFFEN});
