// The pictures of the Statistik menu: the head pictures of the high-score
// and the scorers panels ("pichisc.all", "pictors.all", 440 x 64), the card
// symbols of the fair-play rows ("karten.img": 114 x 23 raw pixels, once in
// 16-bit and once in 15-bit colour), and, as pieces of the sheet registry,
// the title icons of the high-score rows, the cap of the staircase bars, the
// competition tabs of the winners panel and the pictures of the minute
// histograms in "statis.all" and the country tabs of the all-time table in
// "flags.all".
//
// The title icons are one strip that the game makes transparent by its
// top-left pixel, so it lies on the key colour magenta and is drawn with hard
// edges. Icon 0 (the championship plate) is 25 pixels wide, icons 1-6 (the
// German cup, the three European cups, the World Cup and the European
// Championship) 22, each at its place in the strip.

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t GOLD = Rgb(242, 198, 66);
constexpr uint16_t GOLD_DUNKEL = Rgb(150, 104, 22);
constexpr uint16_t SILBER = Rgb(214, 218, 226);
constexpr uint16_t SILBER_DUNKEL = Rgb(120, 126, 140);
constexpr uint16_t NACHT = Rgb(10, 16, 40);
constexpr uint16_t BLAU = Rgb(30, 56, 118);
constexpr uint16_t WEISS = Rgb(255, 255, 255);

// The x of each title icon in the strip and its width.
constexpr int TITEL_X[7] = {0, 28, 52, 76, 100, 124, 148};
constexpr int TITEL_BR[7] = {25, 22, 22, 22, 22, 22, 22};

// The piece's picture from its canvas.
void Auf_Stueck(const Leinwand& l, Bild* b)
{
    for (int y = 0; y < l.ho && y < b->Map->Ho; y++)
        std::memcpy(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes, &l.px[static_cast<size_t>(y * l.br)],
                    static_cast<size_t>(std::min(l.br, static_cast<int>(b->Map->Br))) * 2);
}

// A cup of width w at x: bowl, handles, stem and foot; `band` a coloured
// ring round the bowl (0: none).
void Pokal(Leinwand& l, int x, int w, uint16_t farbe, uint16_t dunkel, uint16_t band, bool henkel)
{
    const double m = x + w / 2.0;
    l.polygon({{m - 7, 3}, {m + 7, 3}, {m + 5, 14}, {m - 5, 14}}, farbe);
    l.rechteck(static_cast<int>(m) - 1, 14, 3, 8, dunkel);
    l.rechteck(static_cast<int>(m) - 5, 22, 11, 3, farbe);
    l.rechteck(static_cast<int>(m) - 6, 25, 13, 2, dunkel);
    if (henkel) {
        l.ring(m - 8, 8, 2, 4, dunkel);
        l.ring(m + 8, 8, 2, 4, dunkel);
    }
    if (band) l.rechteck(static_cast<int>(m) - 6, 7, 13, 2, band);
    l.rechteck(static_cast<int>(m) - 4, 4, 2, 8, WEISS);  // the shine
}

void Titel_Icons(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, SCHLUESSEL);
    l.hart = true;
    // 0 the championship plate
    l.scheibe(TITEL_X[0] + 12.5, 15, 12, GOLD_DUNKEL);
    l.scheibe(TITEL_X[0] + 12.5, 15, 10, SILBER);
    l.ring(TITEL_X[0] + 12.5, 15, 5, 6, GOLD);
    l.scheibe(TITEL_X[0] + 12.5, 15, 2, SILBER_DUNKEL);
    // 1 the German cup, 2 UEFA-Pokal, 3 the champions' cup, 4 the cup winners' cup
    Pokal(l, TITEL_X[1], TITEL_BR[1], GOLD, GOLD_DUNKEL, 0, true);
    Pokal(l, TITEL_X[2], TITEL_BR[2], SILBER, SILBER_DUNKEL, BLAU, false);
    Pokal(l, TITEL_X[3], TITEL_BR[3], SILBER, SILBER_DUNKEL, 0, true);
    Pokal(l, TITEL_X[4], TITEL_BR[4], GOLD, GOLD_DUNKEL, BLAU, false);
    // 5 the World Cup: a globe on a stem
    {
        const double m = TITEL_X[5] + 11.0;
        l.scheibe(m, 9, 7, GOLD);
        l.ring(m, 9, 4, 5, GOLD_DUNKEL);
        l.polygon({{m - 3, 15}, {m + 3, 15}, {m + 5, 25}, {m - 5, 25}}, GOLD);
        l.rechteck(static_cast<int>(m) - 6, 25, 13, 2, Rgb(40, 120, 60));
    }
    // 6 the European Championship: a cup with a star on its bowl
    {
        Pokal(l, TITEL_X[6], TITEL_BR[6], SILBER, SILBER_DUNKEL, 0, true);
        const double m = TITEL_X[6] + 11.0;
        l.polygon({{m, 5}, {m + 1.5, 8}, {m + 4, 8}, {m + 2, 10}, {m + 3, 13}, {m, 11}, {m - 3, 13}, {m - 2, 10},
                   {m - 4, 8}, {m - 1.5, 8}},
                  GOLD);
    }
    Auf_Stueck(l, b);
}

// The cap on top of every bar of the staircase charts: a gold step edge.
void Treppen_Kappe(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, SCHLUESSEL);
    l.hart = true;
    l.rechteck(0, 2, 22, 8, GOLD_DUNKEL);
    l.rechteck(1, 1, 20, 7, GOLD);
    l.rechteck(2, 2, 18, 2, Rgb(255, 236, 160));
    Auf_Stueck(l, b);
}

// A head picture of the panels: a night-blue band with a gold edge and title.
Leinwand Kopf_Bild(const char* titel)
{
    Leinwand l(440, 64, NACHT);
    l.verlauf(0, 0, 440, 64, BLAU, NACHT);
    l.rechteck(0, 60, 440, 4, GOLD_DUNKEL);
    l.rechteck(0, 61, 440, 1, GOLD);
    for (int i = 0; i < 3; i++) {
        l.scheibe(40 + 14 * i, 32, 5 - i, Farbe_Mischen(GOLD, NACHT, 60 * i));
        l.scheibe(400 - 14 * i, 32, 5 - i, Farbe_Mischen(GOLD, NACHT, 60 * i));
    }
    l.text_schatten(220, 42, titel, 30, GOLD, Rgb(0, 0, 0), 2, 2, Schrift::SERIF_FETT, Ausrichtung::MITTE);
    return l;
}

// The head of the high-score panel.
bool Gen_Bestenliste_Kopf(const Gen_Kontext& k)
{
    std::vector<uint8_t> bytes = Leinwand_All(Kopf_Bild("Bestenliste"));
    return !bytes.empty() && Gen_Schreibe(k, "grafik/pichisc.all", bytes);
}

// The head of the scorers panel.
bool Gen_Torschuetzen_Kopf(const Gen_Kontext& k)
{
    std::vector<uint8_t> bytes = Leinwand_All(Kopf_Bild("Torsch\u00fctzen"));
    return !bytes.empty() && Gen_Schreibe(k, "grafik/pictors.all", bytes);
}

// The card symbols of the fair-play rows: a yellow card, a yellow and a red
// card overlapping, a red card, each at the left edge of its 36-pixel column
// (the count stands in the column's middle). Black (0) is transparent.
bool Gen_Karten(const Gen_Kontext& k)
{
    constexpr int BR = 114, HO = 23;
    Leinwand l(BR, HO, 0);
    l.hart = true;
    const uint16_t gelb = Rgb(250, 214, 30), rot = Rgb(214, 28, 36), rand = Rgb(60, 60, 60);
    auto karte = [&](int x, int y, uint16_t farbe) {
        l.rechteck(x, y, 9, 13, rand);
        l.rechteck(x + 1, y + 1, 7, 11, farbe);
        l.rechteck(x + 2, y + 2, 2, 4, Farbe_Mischen(farbe, Rgb(255, 255, 255), 128));
    };
    karte(2, 5, gelb);
    karte(38, 4, gelb);
    karte(42, 6, rot);
    karte(78, 5, rot);
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(BR) * HO * 4);
    for (int tiefe : {16, 15})
        for (uint16_t p : l.px) {
            // 15-bit: the five bits of each channel, green without its lowest bit
            const uint16_t w = tiefe == 16 ? p : uint16_t((p >> 11) << 10 | ((p >> 6) & 0x1F) << 5 | (p & 0x1F));
            bytes.push_back(uint8_t(w));
            bytes.push_back(uint8_t(w >> 8));
        }
    return Gen_Schreibe(k, "grafik/karten.img", bytes);
}

// The country tabs of the all-time table: Germany and the four foreign
// leagues (England, Italien, Frankreich, Spanien), 28 x 21 each. The lit strip
// lies at rows 0-20, the plain one at rows 20-40: row 20 is the key colour,
// the last row of the one and the first of the other.
void Laender_Reiter(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, SCHLUESSEL);
    l.hart = true;
    const uint16_t schwarz = Rgb(16, 16, 16), rot = Rgb(206, 24, 40), gold = Rgb(250, 200, 20);
    const uint16_t weiss = WEISS, gruen = Rgb(0, 140, 70), blau = Rgb(0, 56, 160);
    for (int streifen = 0; streifen < 2; streifen++) {
        const bool an = streifen == 0;
        const int y0 = an ? 0 : 20;
        auto f = [&](uint16_t c) { return an ? c : Farbe_Mischen(c, Rgb(90, 90, 90), 150); };
        for (int i = 0; i < 5; i++) {
            const int x = 28 * i + 1, y = y0 + 1;
            l.rechteck(x, y, 26, 19, an ? GOLD : Rgb(70, 70, 70));
            const int fx = x + 1, fy = y + 1, fw = 24, fh = 17;
            switch (i) {
            case 0:
                l.rechteck(fx, fy, fw, 6, f(schwarz));
                l.rechteck(fx, fy + 6, fw, 5, f(rot));
                l.rechteck(fx, fy + 11, fw, 6, f(gold));
                break;
            case 1:
                l.rechteck(fx, fy, fw, fh, f(weiss));
                l.rechteck(fx + 10, fy, 4, fh, f(rot));
                l.rechteck(fx, fy + 7, fw, 3, f(rot));
                break;
            case 2:
            case 3: {
                const uint16_t links = i == 2 ? gruen : blau;
                l.rechteck(fx, fy, 8, fh, f(links));
                l.rechteck(fx + 8, fy, 8, fh, f(weiss));
                l.rechteck(fx + 16, fy, 8, fh, f(rot));
                break;
            }
            default:
                l.rechteck(fx, fy, fw, 4, f(rot));
                l.rechteck(fx, fy + 4, fw, 9, f(gold));
                l.rechteck(fx, fy + 13, fw, 4, f(rot));
                break;
            }
        }
    }
    Auf_Stueck(l, b);
}

// The competition tabs of the winners panel: nine tabs side by side (the
// championship, the German cup, the three European cups, World Cup, European
// Championship, the indoor final and the Super-Cup), plain (n 0) or lit (n 1).
void Sieger_Reiter(Bild* b, int n)
{
    static const int RAND[10] = {0, 58, 96, 134, 176, 218, 256, 294, 336, 374};
    static const char* const NAME[9] = {"Meister", "Pokal", "UEFA", "EC I", "EC II", "WM", "EM", "Halle", "Super"};
    Leinwand l(b->Map->Br, b->Map->Ho, SCHLUESSEL);
    l.hart = true;
    const bool an = n == 1;
    for (int i = 0; i < 9; i++) {
        const int x = RAND[i] + 1, w = RAND[i + 1] - RAND[i] - 2;
        l.abgerundet(x, 2, w, 48, 5, an ? GOLD_DUNKEL : Rgb(60, 60, 70));
        l.abgerundet(x + 1, 3, w - 2, 46, 4, an ? GOLD : Rgb(120, 124, 136));
        l.rechteck(x + 3, 5, w - 6, 2, an ? Rgb(255, 236, 160) : Rgb(160, 164, 176));
        l.text(x + w / 2, 31, NAME[i], 11, an ? NACHT : Rgb(24, 24, 32), Schrift::FETT, Ausrichtung::MITTE);
    }
    Auf_Stueck(l, b);
}

// The pictures of the minute histograms: a ball (goals scored), a ball in
// the net (goals conceded), a yellow and a red card, 40 x 60 each.
void Minuten_Bild(Bild* b, int n)
{
    Leinwand l(b->Map->Br, b->Map->Ho, NACHT);
    l.verlauf(0, 0, 40, 60, BLAU, NACHT);
    l.rechteck(0, 0, 40, 1, GOLD_DUNKEL);
    l.rechteck(0, 59, 40, 1, GOLD_DUNKEL);
    auto ball = [&](double cx, double cy, double r) {
        l.scheibe(cx, cy, r, WEISS);
        l.scheibe(cx, cy, r / 3, Rgb(20, 20, 20));
        for (int k = 0; k < 5; k++) {
            const double w = k * 1.2566;
            l.scheibe(cx + 0.72 * r * std::cos(w), cy + 0.72 * r * std::sin(w), r / 5, Rgb(20, 20, 20));
        }
    };
    auto karte = [&](uint16_t farbe) {
        l.rechteck(11, 14, 18, 26, Rgb(50, 50, 50));
        l.rechteck(12, 15, 16, 24, farbe);
        l.rechteck(14, 17, 3, 8, Farbe_Mischen(farbe, WEISS, 128));
    };
    switch (n) {
    case 0:
        ball(20, 28, 11);
        l.text(20, 54, "Tore", 10, GOLD, Schrift::FETT, Ausrichtung::MITTE);
        break;
    case 1:
        for (int x = 4; x <= 36; x += 5) l.rechteck(x, 10, 1, 34, SILBER_DUNKEL);
        for (int y = 10; y <= 44; y += 5) l.rechteck(4, y, 33, 1, SILBER_DUNKEL);
        l.rechteck(3, 8, 35, 2, WEISS);
        ball(22, 32, 8);
        l.text(20, 55, "Gegen", 10, GOLD, Schrift::FETT, Ausrichtung::MITTE);
        break;
    case 2:
        karte(Rgb(250, 214, 30));
        l.text(20, 54, "Gelb", 10, GOLD, Schrift::FETT, Ausrichtung::MITTE);
        break;
    default:
        karte(Rgb(214, 28, 36));
        l.text(20, 54, "Rot", 10, GOLD, Schrift::FETT, Ausrichtung::MITTE);
        break;
    }
    Auf_Stueck(l, b);
}

}  // namespace

ELF_GENERATOR("statistik", 32, Gen_Bestenliste_Kopf);
ELF_GENERATOR("statistik_torschuetzen", 32, Gen_Torschuetzen_Kopf);
ELF_GENERATOR("statistik_karten", 32, Gen_Karten);

ELF_BOGEN_STUECKE({"statis.all", 376, 0, 170, 30, "high-score title icons", Titel_Icons, 0},
                  {"statis.all", 618, 72, 22, 10, "staircase bar cap", Treppen_Kappe, 0},
                  {"statis.all", 0, 60, 374, 54, "winners competition tabs, plain", Sieger_Reiter, 0},
                  {"statis.all", 0, 172, 374, 54, "winners competition tabs, lit", Sieger_Reiter, 1},
                  {"statis.all", 600, 84, 40, 60, "minutes: goals scored", Minuten_Bild, 0, BOGEN_OFFEN},
                  {"statis.all", 600, 144, 40, 60, "minutes: goals conceded", Minuten_Bild, 1, BOGEN_OFFEN},
                  {"statis.all", 600, 204, 40, 60, "minutes: first card kind", Minuten_Bild, 2, BOGEN_OFFEN},
                  {"statis.all", 600, 264, 40, 60, "minutes: second card kind", Minuten_Bild, 3, BOGEN_OFFEN},
                  {"flags.all", 500, 0, 140, 41, "all-time table country tabs, lit over plain", Laender_Reiter, 0});
