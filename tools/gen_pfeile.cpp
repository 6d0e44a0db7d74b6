// The icon sheet of the search page "pfeile1.all" (144 x 178, key colour
// magenta): the four pitch-area toggles off (icons 0-3) and on (4-7) in the
// top row; the tendency arrows by indicator 0-4: left-right and
// defensive-offensive for the position groups, then the same for the whole
// squad; the three price toggles off and on; the range slider's marker; and
// the three pay icons (below value, at value, above value).

#include <string>
#include <vector>

#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr int BR = 144, HO = 178;
constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t AUS = Rgb(92, 98, 110);
constexpr uint16_t AN = Rgb(250, 204, 40);
constexpr uint16_t RASEN = Rgb(40, 130, 60);
constexpr uint16_t WEISS = Rgb(240, 240, 240);
constexpr uint16_t ROT = Rgb(220, 50, 40), GRUEN = Rgb(60, 190, 70), GELB = Rgb(240, 210, 50);
constexpr uint16_t BLAU = Rgb(80, 140, 230);

// A small pitch with the quarter of area i (left defence, right defence,
// left attack, right attack) lit.
void Raum(Leinwand& l, int x, int y, int i, bool an)
{
    l.rechteck_hart(x + 1, y + 1, 16, 16, RASEN);
    l.rechteck_hart(x + 1, y + 8, 16, 1, WEISS);
    const int qx = x + 2 + (i % 2) * 8, qy = y + 10 - (i / 2) * 8;
    l.rechteck_hart(qx, qy, 6, 6, an ? AN : AUS);
}

// An arrow for indicator v (0..4): from pointing one way (0) over a dot (2)
// to pointing the other (4); left-right arrows lie flat, the others stand.
void Pfeil(Leinwand& l, int x, int y, int v, bool senkrecht, uint16_t c)
{
    const double m = 9;
    if (v == 2) {
        l.ellipse_hart(x + m, y + m, 3.5, 3.5, c);
        return;
    }
    const int richtung = v < 2 ? -1 : 1;
    const double laenge = (v == 0 || v == 4) ? 7 : 4;
    auto p = [&](double a, double b) { return senkrecht ? std::make_pair(x + m + b, y + m - a) : std::make_pair(x + m + a, y + m + b); };
    l.polygon({p(richtung * laenge, 0), p(richtung * (laenge - 5), -4), p(richtung * (laenge - 5), 4)}, c);
    l.linie_hart(p(0, 0).first, p(0, 0).second, p(richtung * (laenge - 4), 0).first, p(richtung * (laenge - 4), 0).second,
                 2, c);
}

void Preis(Leinwand& l, int x, int y, int stufe, bool an)
{
    l.rechteck_hart(x, y, 44, 16, an ? AN : AUS);
    l.rechteck_hart(x + 1, y + 1, 42, 14, an ? Rgb(200, 150, 20) : Rgb(60, 64, 72));
    for (int k = 0; k <= stufe; k++) l.ellipse_hart(x + 10 + 12 * k, y + 8, 4, 4, an ? AN : Rgb(140, 144, 150));
}

void Lohn(Leinwand& l, int x, int y, uint16_t c)
{
    l.rechteck_hart(x + 1, y + 2, 10, 32, c);
    l.rechteck_hart(x + 3, y + 6, 6, 2, WEISS);
    l.rechteck_hart(x + 3, y + 28, 6, 2, WEISS);
}

bool Gen_Pfeile(const Gen_Kontext& k)
{
    Leinwand l(BR, HO, SCHLUESSEL);
    l.hart = true;
    for (int i = 0; i < 8; i++) Raum(l, 18 * i, 0, i % 4, i >= 4);
    for (int satz = 0; satz < 2; satz++)
        for (int art = 0; art < 2; art++)
            for (int v = 0; v < 5; v++)
                Pfeil(l, 18 * v, 18 + 18 * (2 * satz + art), v, art == 1, satz ? BLAU : (v == 2 ? GELB : GRUEN));
    for (int stufe = 0; stufe < 3; stufe++) {
        Preis(l, 44 * stufe, 90, stufe, false);
        Preis(l, 44 * stufe, 106, stufe, true);
    }
    l.rechteck_hart(0, 122, 8, 20, Rgb(230, 230, 230));
    l.rechteck_hart(1, 123, 6, 18, Rgb(170, 176, 190));
    l.rechteck_hart(3, 126, 2, 12, Rgb(90, 96, 110));
    const uint16_t lohn[3] = {GRUEN, GELB, ROT};
    for (int i = 0; i < 3; i++) Lohn(l, 12 * i, 142, lohn[i]);
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, "grafik/pfeile1.all", bytes);
}

}  // namespace

ELF_GENERATOR("pfeile1", 33, Gen_Pfeile);
