// The pictures of the Finanzen menu's credit and savings pages, as pieces of
// the sheet registry:
// - "picfina1.all": the bank, 78 x 100: a columned bank building under a
//   pediment, with its name plate and a golden coin above the door;
// - "picfina2.all": the credit contract, 78 x 100: a paper with lines, a
//   stamp and a fountain pen;
// - "sparbuch.all": the savings book opened flat (432 x 264 from (0, 216)) and
//   four round bank stamps of 64 x 16 at y 72, in the book's ink colours;
// - "boerse.all": the stock exchange's 6 x 12 characters in amber (32 a row,
//   code 0 top left, at (448, 0)), the 18 x 18 frame tile at (608, 96), the
//   divider pieces and the two marks of a holding in and out of profit;
// - "raster.all": the 178 x 200 chart grid on a dark ground with a black rim;
// - "imw.all": the six 72 x 42 tabs of the property categories;
// - "imo0.all" to "imo5.all": ten 82 x 95 pictures of the properties of
//   each category (flats, houses, tenements, villas, shops, offices).

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t HIMMEL_OBEN = Rgb(92, 140, 200);
constexpr uint16_t HIMMEL_UNTEN = Rgb(190, 214, 236);
constexpr uint16_t STEIN = Rgb(222, 214, 196);
constexpr uint16_t STEIN_DUNKEL = Rgb(150, 140, 122);
constexpr uint16_t STEIN_HELL = Rgb(246, 242, 230);
constexpr uint16_t GOLD = Rgb(236, 190, 60);
constexpr uint16_t GOLD_DUNKEL = Rgb(150, 104, 22);
constexpr uint16_t PAPIER = Rgb(248, 244, 228);
constexpr uint16_t PAPIER_SCHATTEN = Rgb(206, 198, 176);
constexpr uint16_t TINTE = Rgb(40, 52, 110);
constexpr uint16_t HOLZ = Rgb(100, 62, 34);
constexpr uint16_t GRUEN_BUCH = Rgb(34, 92, 60);

void Bank(Bild* b, int)
{
    constexpr int W = 78, H = 100;
    Leinwand l(W, H);
    l.verlauf(0, 0, W, H, HIMMEL_OBEN, HIMMEL_UNTEN);
    // steps, body, pediment
    l.rechteck(4, 86, 70, 14, STEIN_DUNKEL);
    l.rechteck(7, 82, 64, 5, STEIN);
    l.rechteck(9, 40, 60, 43, STEIN);
    l.polygon({{4, 40}, {39, 16}, {74, 40}}, STEIN_HELL);
    l.polygon({{12, 37}, {39, 21}, {66, 37}}, STEIN);
    l.rechteck(4, 38, 70, 4, STEIN_DUNKEL);
    // columns
    for (int i = 0; i < 5; i++) {
        const int x = 12 + 12 * i;
        l.rechteck(x, 44, 6, 38, STEIN_HELL);
        l.rechteck(x + 4, 44, 2, 38, STEIN_DUNKEL);
        l.rechteck(x - 1, 43, 8, 2, STEIN_DUNKEL);
    }
    // the door in the middle and the coin above it
    l.rechteck(34, 62, 10, 20, HOLZ);
    l.scheibe(39, 30, 5, GOLD_DUNKEL);
    l.scheibe(39, 30, 4, GOLD);
    l.rechteck(38, 27, 2, 6, GOLD_DUNKEL);
    l.kante(0, 0, W, H, 1, true);
    Leinwand_Auf_Bild(l, b);
}

void Vertrag(Bild* b, int)
{
    constexpr int W = 78, H = 100;
    Leinwand l(W, H, Rgb(70, 46, 28));
    // the desk's grain
    for (int y = 3; y < H; y += 7) l.rechteck(0, y, W, 1, HOLZ);
    l.rechteck(12, 9, 56, 82, PAPIER_SCHATTEN);
    l.rechteck(10, 7, 56, 82, PAPIER);
    l.rechteck(16, 13, 30, 3, TINTE);
    for (int y = 22; y < 70; y += 6) l.rechteck(16, y, y % 12 == 4 ? 30 : 44, 1, Rgb(120, 126, 150));
    // the bank's stamp and a signature
    l.ring(50, 74, 8, 10, Rgb(180, 40, 40));
    l.linie(16, 80, 22, 74, 1.2, TINTE);
    l.linie(22, 74, 27, 81, 1.2, TINTE);
    l.linie(27, 81, 34, 75, 1.2, TINTE);
    // the pen
    l.linie(56, 40, 72, 14, 4, Rgb(20, 20, 24));
    l.linie(54, 44, 57, 39, 2, GOLD);
    l.kante(0, 0, W, H, 1, true);
    Leinwand_Auf_Bild(l, b);
}

void Buch(Bild* b, int)
{
    constexpr int W = 432, H = 264;
    Leinwand l(W, H, GRUEN_BUCH);
    l.abgerundet(0, 0, W, H, 8, Rgb(24, 66, 42));
    // two pages and the fold
    l.rechteck(6, 6, W / 2 - 8, H - 12, PAPIER);
    l.rechteck(W / 2 + 2, 6, W / 2 - 8, H - 12, PAPIER);
    l.verlauf(W / 2 - 12, 6, 12, H - 12, PAPIER, PAPIER_SCHATTEN, false);
    l.verlauf(W / 2 + 2, 6, 12, H - 12, PAPIER_SCHATTEN, PAPIER, false);
    // a faint guilloche band behind the head line (the page writes it at y 36
    // of the book), a ruled line above each of the twelve rows (16 apart from
    // y 52) and the column rules after date, deposit and withdrawal
    for (int x = 8; x < W - 8; x += 4) l.rechteck(x, 33, 2, 15, Rgb(226, 232, 214));
    for (int y = 52; y < H - 8; y += 16) l.rechteck(8, y, W - 16, 1, Rgb(196, 206, 190));
    for (int x : {110, 198, 310}) l.rechteck(x, 33, 1, H - 41, Rgb(214, 190, 190));
    Leinwand_Auf_Bild(l, b);
}

void Stempel(Bild* b, int n)
{
    constexpr int W = 64, H = 16;
    constexpr uint16_t FARBEN[4] = {Rgb(170, 30, 40), Rgb(30, 60, 150), Rgb(30, 110, 60), Rgb(110, 40, 130)};
    Leinwand l(W, H, SCHLUESSEL);
    l.hart = true;
    const uint16_t c = FARBEN[n & 3];
    // kept to the left 44 pixels: the date's column starts behind it
    const double x = 8 + 2 * n;
    l.ellipse(x, 8, 6.5, 6.5, c);
    l.ellipse(x, 8, 4.5, 4.5, SCHLUESSEL);
    l.rechteck(int(x) + 8, 6, 30 - 4 * n, 1, c);
    l.rechteck(int(x) + 8, 9, 24 - 3 * n, 1, c);
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

// ---- The stock exchange ---------------------------------------------------------

constexpr uint16_t BERNSTEIN = Rgb(255, 204, 64);      // 50,000 and more: white when lit
constexpr uint16_t BERNSTEIN_RAND = Rgb(150, 104, 24);  // below: stays when lit
constexpr uint16_t NACHT = Rgb(16, 32, 56);
constexpr uint16_t GITTER = Rgb(40, 72, 112);
constexpr uint16_t METALL = Rgb(150, 158, 170);

// The exchange writes an unmoved price's sign as '!' (beside "+" and "-"):
// it shows as plus-minus.
std::string Zeichen_Utf8(int c) { return c == '!' ? "\xC2\xB1" : Cp437_Zeichen_Utf8(c); }

// One 6 x 12 character: set white on black, squeezed to six columns where it
// is wider, then two shades of amber on the key.
void Boersen_Zeichen(Leinwand& l, int c, int x0, int y0)
{
    const std::string z = Zeichen_Utf8(c);
    if (z.empty()) return;
    constexpr int PIXEL = 11, BR = 16;
    Leinwand roh(BR, 12, 0);
    const int w = std::max(1, std::min(BR, Text_Breite(z, PIXEL)));
    roh.text(0, 9, z, PIXEL, Rgb(255, 255, 255));
    for (int y = 0; y < 12; y++)
        for (int x = 0; x < 6; x++) {
            int stufe;
            if (w <= 6) {
                const int qx = x - (6 - w) / 2;
                stufe = qx >= 0 && qx < w ? (roh.get(qx, y) >> 11) * 255 / 31 : 0;
            } else {
                // the columns that fall into this one, averaged
                const int a = x * w / 6, b = std::max(a + 1, (x + 1) * w / 6);
                int summe = 0;
                for (int qx = a; qx < b; qx++) summe = std::max(summe, (roh.get(qx, y) >> 11) * 255 / 31);
                stufe = summe;
            }
            if (stufe >= 150)
                l.set(x0 + x, y0 + y, BERNSTEIN);
            else if (stufe >= 60)
                l.set(x0 + x, y0 + y, BERNSTEIN_RAND);
        }
}

void Boersen_Schrift(Bild* b, int)
{
    Leinwand l(192, 94, SCHLUESSEL);
    for (int c = 33; c < 256; c++) Boersen_Zeichen(l, c, 6 * (c % 32), 12 * (c / 32));
    Leinwand_Auf_Bild(l, b);
}

// The vertical divider lies in the cell of the blank, which is never drawn.
void Teiler_Senkrecht(Bild* b, int)
{
    Leinwand l(2, 12, METALL);
    l.rechteck(1, 0, 1, 12, Rgb(60, 66, 78));
    Leinwand_Auf_Bild(l, b);
}

void Teiler_Waagrecht(Bild* b, int)
{
    Leinwand l(8, 2, METALL);
    l.rechteck(0, 1, 8, 1, Rgb(60, 66, 78));
    Leinwand_Auf_Bild(l, b);
}

// 8 x 8 corners around 2-pixel edges: a raised metal rim.
void Rahmen_Kachel(Bild* b, int)
{
    constexpr int K = 18;
    Leinwand l(K, K, SCHLUESSEL);
    l.hart = true;
    l.abgerundet(0, 0, K, K, 5, METALL);
    l.rechteck(4, 4, K - 8, K - 8, SCHLUESSEL);
    l.rechteck(2, 1, K - 4, 1, Rgb(214, 220, 228));
    l.rechteck(1, 2, 1, K - 4, Rgb(214, 220, 228));
    l.rechteck(2, K - 2, K - 4, 1, Rgb(70, 76, 88));
    l.rechteck(K - 2, 2, 1, K - 4, Rgb(70, 76, 88));
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

// The mark of a holding: a green arrow up in profit, a red one down.
void Depot_Marke(Bild* b, int n)
{
    Leinwand l(8, 8, SCHLUESSEL);
    l.hart = true;
    if (n == 0)
        l.polygon({{0.5, 7}, {4, 1}, {7.5, 7}}, Rgb(70, 220, 80));
    else
        l.polygon({{0.5, 1}, {4, 7}, {7.5, 1}}, Rgb(235, 60, 50));
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

void Kurs_Raster(Bild* b, int)
{
    Leinwand l(178, 200, NACHT);
    for (int x = 1; x < 178; x += 22) l.rechteck(x, 0, 1, 200, GITTER);
    for (int y = 0; y < 200; y += 25) l.rechteck(0, y, 178, 1, GITTER);
    // the black rim, which the curve never covers
    l.rechteck(0, 0, 178, 1, 0);
    l.rechteck(0, 199, 178, 1, 0);
    l.rechteck(0, 0, 1, 200, 0);
    l.rechteck(177, 0, 1, 200, 0);
    Leinwand_Auf_Bild(l, b);
}

// ---- Property -----------------------------------------------------------------

constexpr uint16_t DACH = Rgb(170, 60, 44), PUTZ = Rgb(232, 222, 196), GLAS = Rgb(120, 170, 210);

// A house front: body, windows in rows and columns, a roof of the given kind
// (0 flat, 1 gabled, 2 hipped), a door.
void Haus(Leinwand& l, int x, int y, int w, int h, uint16_t wand, int dach, int reihen, int spalten, uint16_t dachfarbe)
{
    l.rechteck(x, y, w, h, wand);
    l.kante(x, y, w, h, 1, true);
    if (dach == 1) l.polygon({{x - 3.0, y + 0.0}, {x + w / 2.0, y - h * 0.45}, {x + w + 3.0, y + 0.0}}, dachfarbe);
    if (dach == 2)
        l.polygon({{x - 3.0, y + 0.0}, {x + w * 0.25, y - h * 0.3}, {x + w * 0.75, y - h * 0.3}, {x + w + 3.0, y + 0.0}},
                  dachfarbe);
    if (dach == 0) l.rechteck(x - 1, y - 2, w + 2, 3, dachfarbe);
    const int fw = std::max(3, w / (2 * spalten + 1)), fh = std::max(3, h / (2 * reihen + 2));
    for (int r = 0; r < reihen; r++)
        for (int s = 0; s < spalten; s++) {
            const int fx = x + fw * (2 * s + 1), fy = y + fh * (2 * r + 1);
            l.rechteck(fx, fy, fw, fh, GLAS);
            l.rechteck(fx, fy, fw, 1, Rgb(60, 70, 90));
        }
    l.rechteck(x + w / 2 - 3, y + h - 10, 6, 10, Rgb(90, 56, 30));
}

void Objekt(Leinwand& l, int kategorie, int i)
{
    Kunst_Zufall z(uint32_t(kategorie * 10 + i + 7));
    const int x0 = 82 * i;
    const uint16_t himmel_oben = Rgb(96 + int(z.Next() % 40), 150, 214), himmel_unten = Rgb(200, 222, 240);
    l.verlauf(x0, 0, 82, 95, himmel_oben, himmel_unten);
    l.rechteck(x0, 78, 82, 17, Rgb(70 + int(z.Next() % 30), 130, 60));
    const uint16_t wand = Farbe_Mischen(PUTZ, Rgb(int(z.Next() % 256), int(z.Next() % 200), 120), 60);
    const uint16_t dach = Farbe_Mischen(DACH, Rgb(60, 60, 70), int(z.Next() % 120));
    switch (kategorie) {
    case 0: Haus(l, x0 + 14, 30, 54, 50, wand, 0, 4, 3, Rgb(90, 90, 100)); break;          // a block of flats
    case 1: Haus(l, x0 + 18, 46, 46, 34, wand, 1, 1, 2, dach); break;                      // a family house
    case 2: Haus(l, x0 + 10, 24, 62, 56, wand, 2, 4, 4, dach); break;                      // a tenement
    case 3:                                                                                 // a villa with a garden
        Haus(l, x0 + 8, 42, 66, 38, wand, 2, 2, 4, dach);
        l.scheibe(x0 + 8, 72, 8, Rgb(40, 110, 50));
        l.scheibe(x0 + 74, 72, 8, Rgb(40, 110, 50));
        break;
    case 4:                                                                                 // a shop house
        Haus(l, x0 + 12, 28, 58, 52, wand, 0, 3, 3, Rgb(80, 80, 90));
        l.rechteck(x0 + 14, 64, 54, 10, Rgb(170 + int(z.Next() % 60), 60, 50));
        break;
    default: Haus(l, x0 + 16, 8, 50, 72, Farbe_Mischen(GLAS, Rgb(80, 90, 110), 120), 0, 7, 3, Rgb(60, 64, 76)); break;
    }
    l.kante(x0, 0, 82, 95, 1, true);
}

void Kategorie_Tab(Leinwand& l, int k)
{
    const int x0 = 72 * k;
    static const uint16_t FARBEN[6] = {Rgb(90, 120, 170), Rgb(110, 150, 90), Rgb(160, 120, 80),
                                       Rgb(150, 90, 130), Rgb(170, 140, 60), Rgb(90, 140, 150)};
    l.verlauf(x0, 0, 72, 42, Farbe_Mischen(FARBEN[k], Rgb(255, 255, 255), 80), FARBEN[k]);
    // a small house of the category in the middle
    Leinwand klein(82, 95, 0);
    Objekt(klein, k, 0);
    for (int y = 0; y < 36; y++)
        for (int x = 0; x < 30; x++) l.set(x0 + 21 + x, 3 + y, klein.get(26 + x, 44 + y));
    l.kante(x0, 0, 72, 42, 2, true);
}

void Immobilien_Tabs(Bild* b, int)
{
    Leinwand l(432, 42, 0);
    for (int k = 0; k < 6; k++) Kategorie_Tab(l, k);
    Leinwand_Auf_Bild(l, b);
}

bool Gen_Immobilien(const Gen_Kontext& k)
{
    for (int c = 0; c < 6; c++) {
        Leinwand l(820, 95, 0);
        for (int i = 0; i < 10; i++) Objekt(l, c, i);
        const std::vector<uint8_t> bytes = Leinwand_All(l);
        char name[32];
        std::snprintf(name, sizeof name, "grafik/imo%d.all", c);
        if (bytes.empty() || !Gen_Schreibe(k, name, bytes)) return false;
    }
    return true;
}

struct Immobilien_Anmelden {
    Immobilien_Anmelden()
    {
        static const char* const DATEIEN[6] = {"imo0.all", "imo1.all", "imo2.all", "imo3.all", "imo4.all", "imo5.all"};
        for (const char* d : DATEIEN)
            Bogen_Stuecke().push_back({d, 0, 0, 820, 95, "property: the ten objects", nullptr, 0, BOGEN_OFFEN});
    }
} immobilien_anmelden;

}  // namespace

ELF_GENERATOR("property pictures", 31, Gen_Immobilien);
ELF_EIGENER_BOGEN("imo0.all", 820, 95);
ELF_EIGENER_BOGEN("imo1.all", 820, 95);
ELF_EIGENER_BOGEN("imo2.all", 820, 95);
ELF_EIGENER_BOGEN("imo3.all", 820, 95);
ELF_EIGENER_BOGEN("imo4.all", 820, 95);
ELF_EIGENER_BOGEN("imo5.all", 820, 95);

ELF_BOGEN_STUECKE({"boerse.all", 448, 0, 192, 94, "shares: the exchange's characters", Boersen_Schrift, 0},
                  {"boerse.all", 450, 12, 2, 12, "shares: the vertical divider", Teiler_Senkrecht, 0,
                   BOGEN_OFFEN | BOGEN_TEIL},
                  {"boerse.all", 577, 96, 8, 2, "shares: the horizontal divider", Teiler_Waagrecht, 0, BOGEN_OFFEN},
                  {"boerse.all", 608, 96, 18, 18, "shares: the frame tile", Rahmen_Kachel, 0},
                  {"boerse.all", 588, 112, 8, 8, "shares: a holding in profit", Depot_Marke, 0},
                  {"boerse.all", 600, 104, 8, 8, "shares: a holding not in profit", Depot_Marke, 1},
                  {"raster.all", 0, 0, 178, 200, "shares: the chart grid", Kurs_Raster, 0, BOGEN_OFFEN},
                  {"imw.all", 0, 0, 432, 42, "property: the category tabs", Immobilien_Tabs, 0, BOGEN_OFFEN});

ELF_BOGEN_STUECKE({"picfina1.all", 0, 0, 78, 100, "credit page: the bank", Bank, 0, BOGEN_OFFEN},
                  {"picfina2.all", 0, 0, 78, 100, "credit page: the contract", Vertrag, 0, BOGEN_OFFEN},
                  {"sparbuch.all", 0, 216, 432, 264, "savings book: the open book", Buch, 0, BOGEN_OFFEN},
                  {"sparbuch.all", 0, 72, 64, 16, "savings book: stamp 1", Stempel, 0},
                  {"sparbuch.all", 64, 72, 64, 16, "savings book: stamp 2", Stempel, 1},
                  {"sparbuch.all", 128, 72, 64, 16, "savings book: stamp 3", Stempel, 2},
                  {"sparbuch.all", 192, 72, 64, 16, "savings book: stamp 4", Stempel, 3});
