// The pictures of the Finanzen menu's credit and savings pages, as pieces of
// the sheet registry:
// - "picfina1.all": the bank, 78 x 100: a columned bank building under a
//   pediment, with its name plate and a golden coin above the door;
// - "picfina2.all": the credit contract, 78 x 100: a paper with lines, a
//   stamp and a fountain pen;
// - "sparbuch.all": the savings book opened flat (432 x 264 from (0, 216)) and
//   four round bank stamps of 64 x 16 at y 72, in the book's ink colours.

#include "gfx/bild.h"
#include "tools/boegen.h"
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

}  // namespace

ELF_BOGEN_STUECKE({"picfina1.all", 0, 0, 78, 100, "credit page: the bank", Bank, 0, BOGEN_OFFEN},
                  {"picfina2.all", 0, 0, 78, 100, "credit page: the contract", Vertrag, 0, BOGEN_OFFEN},
                  {"sparbuch.all", 0, 216, 432, 264, "savings book: the open book", Buch, 0, BOGEN_OFFEN},
                  {"sparbuch.all", 0, 72, 64, 16, "savings book: stamp 1", Stempel, 0},
                  {"sparbuch.all", 64, 72, 64, 16, "savings book: stamp 2", Stempel, 1},
                  {"sparbuch.all", 128, 72, 64, 16, "savings book: stamp 3", Stempel, 2},
                  {"sparbuch.all", 192, 72, 64, 16, "savings book: stamp 4", Stempel, 3});
