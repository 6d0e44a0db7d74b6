// The pictures of the board vote, as pieces of the sheet registry in
// "picversm.all": the board room voting "no" and voting "yes" (198 x 122
// each; the panel blends one into the other as a member's vote comes in) and
// the gilt frame laid round them.
//
// The room is the same in both: panelled walls, the club's pennant, a clock,
// a green-shaded desk lamp and five members of the board behind the long
// table. Voting "no" they hold up red cards under a cold light; voting "yes"
// green cards under the warm light of the lamps.

#include <cstring>
#include <vector>

#include "gfx/bild.h"
#include "tools/boegen.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t HOLZ = Rgb(112, 66, 34);
constexpr uint16_t HOLZ_DUNKEL = Rgb(70, 38, 18);
constexpr uint16_t HOLZ_HELL = Rgb(158, 102, 54);
constexpr uint16_t GOLD = Rgb(242, 198, 66);
constexpr uint16_t GOLD_DUNKEL = Rgb(150, 104, 22);
constexpr uint16_t GOLD_HELL = Rgb(255, 236, 160);
constexpr uint16_t WEISS = Rgb(255, 255, 255);
constexpr uint16_t SCHWARZ = Rgb(8, 8, 8);
constexpr uint16_t ROT = Rgb(206, 36, 32);
constexpr uint16_t GRUEN = Rgb(40, 168, 64);

constexpr int BR = 198, HO = 122;
constexpr int RAHMEN = 10;  // the frame's band round the picture

void Auf_Stueck(const Leinwand& l, Bild* b)
{
    for (int y = 0; y < l.ho && y < b->Map->Ho; y++)
        std::memcpy(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes, &l.px[static_cast<size_t>(y * l.br)],
                    static_cast<size_t>(std::min(l.br, static_cast<int>(b->Map->Br))) * 2);
}

// One member of the board: x the middle of his shoulders; his suit, his hair,
// whether he wears glasses, and his card held up (left or right hand).
struct Mitglied {
    int x;
    uint16_t anzug, haar;
    bool brille, links;
};
constexpr Mitglied VORSTAND[5] = {
    {28, Rgb(60, 64, 78), Rgb(200, 200, 204), true, false},
    {64, Rgb(44, 48, 60), Rgb(60, 40, 24), false, true},
    {99, Rgb(30, 32, 40), Rgb(150, 150, 156), true, false},
    {134, Rgb(78, 70, 62), Rgb(30, 24, 20), false, false},
    {170, Rgb(52, 58, 72), Rgb(120, 86, 50), false, true},
};

void Person(Leinwand& l, const Mitglied& m, bool ja)
{
    const double x = m.x;
    const uint16_t haut = Rgb(232, 186, 150);
    // shoulders and jacket down to the table, shirt and tie
    l.abgerundet(m.x - 15, 60, 30, 30, 8, m.anzug);
    l.polygon({{x - 5, 60}, {x + 5, 60}, {x, 74}}, Rgb(236, 236, 240));
    l.polygon({{x - 1.5, 62}, {x + 1.5, 62}, {x + 2, 72}, {x, 75}, {x - 2, 72}}, ja ? Rgb(30, 90, 160) : Rgb(120, 20, 30));
    // head, hair, ears
    l.scheibe(x, 50, 8.5, haut);
    l.ellipse(x, 43, 8.5, 4.5, m.haar);
    l.scheibe(x - 8.5, 51, 2, haut);
    l.scheibe(x + 8.5, 51, 2, haut);
    if (m.brille) {
        l.ring(x - 3.5, 50, 2, 3, SCHWARZ);
        l.ring(x + 3.5, 50, 2, 3, SCHWARZ);
    } else {
        l.scheibe(x - 3.2, 50, 1.1, SCHWARZ);
        l.scheibe(x + 3.2, 50, 1.1, SCHWARZ);
    }
    // the mouth: a smile for yes, a thin straight line for no
    if (ja) {
        l.linie(x - 3, 54.5, x, 56.5, 1.1, Rgb(120, 40, 30));
        l.linie(x, 56.5, x + 3, 54.5, 1.1, Rgb(120, 40, 30));
    } else {
        l.linie(x - 3, 55.5, x + 3, 55.5, 1.1, Rgb(110, 50, 40));
    }
    // the raised arm with the card
    const double seite = m.links ? -1 : 1;
    const double hx = x + seite * 17, hy = 36;
    l.linie(x + seite * 11, 66, hx, hy + 6, 6, m.anzug);
    l.scheibe(hx, hy + 5, 2.8, haut);
    const uint16_t karte = ja ? GRUEN : ROT;
    l.rechteck(static_cast<int>(hx) - 5, static_cast<int>(hy) - 10, 10, 13, Farbe_Mischen(karte, SCHWARZ, 90));
    l.rechteck(static_cast<int>(hx) - 4, static_cast<int>(hy) - 11, 10, 13, karte);
    l.rechteck(static_cast<int>(hx) - 3, static_cast<int>(hy) - 10, 3, 1, Farbe_Mischen(karte, WEISS, 140));
}

void Sitzungssaal(Bild* b, int n)
{
    const bool ja = n == 1;
    Leinwand l(BR, HO);
    // the panelled wall, and the skirting
    l.verlauf(0, 0, BR, 76, HOLZ_HELL, HOLZ);
    for (int x = 6; x < BR; x += 32) {
        l.rechteck(x, 6, 26, 60, Farbe_Mischen(HOLZ, HOLZ_HELL, 70));
        l.kante(x, 6, 26, 60, 1, false);
    }
    l.rechteck(0, 70, BR, 6, HOLZ_DUNKEL);
    // the club's pennant in the middle, the clock to the left
    l.polygon({{88, 6}, {110, 6}, {110, 22}, {99, 30}, {88, 22}}, Rgb(30, 56, 118));
    l.polygon({{91, 9}, {107, 9}, {107, 21}, {99, 27}, {91, 21}}, GOLD);
    l.stern(99, 17, 5, Rgb(30, 56, 118));
    l.scheibe(46, 15, 8, GOLD_DUNKEL);
    l.scheibe(46, 15, 6.5, Rgb(244, 240, 228));
    l.linie(46, 15, 46, 10, 1.2, SCHWARZ);
    l.linie(46, 15, 50, 17, 1.2, SCHWARZ);
    // the members behind the table
    for (const Mitglied& m : VORSTAND) Person(l, m, ja);
    // the long table, its polished top, front and brass name plates
    l.polygon({{0, 84}, {BR, 84}, {BR, 96}, {0, 96}}, Rgb(96, 52, 24));
    l.rechteck(0, 84, BR, 2, Rgb(180, 120, 70));
    l.verlauf(0, 96, BR, HO - 96, HOLZ_DUNKEL, Rgb(40, 20, 10));
    for (const Mitglied& m : VORSTAND) {
        l.rechteck(m.x - 8, 100, 16, 5, GOLD_DUNKEL);
        l.rechteck(m.x - 7, 101, 14, 3, GOLD);
    }
    // papers and the desk lamp with its green shade
    l.polygon({{40, 88}, {52, 87}, {53, 93}, {41, 94}}, Rgb(240, 238, 226));
    l.polygon({{142, 89}, {155, 88}, {155, 94}, {142, 95}}, Rgb(236, 232, 214));
    l.rechteck(116, 80, 2, 8, GOLD_DUNKEL);
    l.ellipse(117, 79, 8, 3.5, Rgb(30, 110, 60));
    l.ellipse(117, 87, 5, 1.5, GOLD_DUNKEL);
    // the light: warm for yes, cold and dim for no
    if (ja) {
        l.ellipse(117, 86, 30, 10, Rgb(255, 230, 150), 70);
        for (int y = 0; y < HO; y++)
            for (int x = 0; x < BR; x++) l.mischen(x, y, Rgb(255, 210, 120), 28);
    } else {
        for (int y = 0; y < HO; y++)
            for (int x = 0; x < BR; x++) l.mischen(x, y, Rgb(40, 60, 110), 70);
        l.abdunkeln(0, 0, BR, HO, -40);
    }
    Auf_Stueck(l, b);
}

// The gilt frame: a band of RAHMEN pixels, hollow inside (the key colour), with
// rounded outer corners, so that its top-left pixel is the key.
void Rahmen(Bild* b, int)
{
    const int w = BR + 2 * RAHMEN, h = HO + 2 * RAHMEN;
    Leinwand l(w, h, SCHLUESSEL);
    l.hart = true;
    l.abgerundet(0, 0, w, h, 5, GOLD_DUNKEL);
    l.abgerundet(1, 1, w - 2, h - 2, 4, GOLD);
    l.rechteck(3, 3, w - 6, 2, GOLD_HELL);
    l.rechteck(3, 3, 2, h - 6, GOLD_HELL);
    l.rechteck(4, RAHMEN - 3, w - 8, 1, GOLD_DUNKEL);
    l.rechteck(4, h - RAHMEN + 2, w - 8, 1, GOLD_DUNKEL);
    l.rechteck(RAHMEN - 3, 4, 1, h - 8, GOLD_DUNKEL);
    l.rechteck(w - RAHMEN + 2, 4, 1, h - 8, GOLD_DUNKEL);
    // small rosettes in the corners
    for (int cx : {RAHMEN / 2, w - RAHMEN / 2})
        for (int cy : {RAHMEN / 2, h - RAHMEN / 2}) {
            l.scheibe(cx, cy, 3, GOLD_DUNKEL);
            l.scheibe(cx, cy, 1.6, GOLD_HELL);
        }
    l.rechteck(RAHMEN - 1, RAHMEN - 1, BR + 2, HO + 2, Rgb(60, 40, 10));
    l.rechteck(RAHMEN, RAHMEN, BR, HO, SCHLUESSEL);
    Auf_Stueck(l, b);
}

}  // namespace

ELF_BOGEN_STUECKE({"picversm.all", 0, 0, BR, HO, "board vote: no", Sitzungssaal, 0, BOGEN_OFFEN},
                  {"picversm.all", 200, 0, BR, HO, "board vote: yes", Sitzungssaal, 1, BOGEN_OFFEN},
                  {"picversm.all", 0, 124, BR + 2 * RAHMEN, HO + 2 * RAHMEN, "board vote: frame", Rahmen, 0});
