// The data editor's own picture: the referee icons of "schiri.all", two rows
// of four 28 x 15 icons, each plain and then highlighted 29 pixels to its
// right. Row 0 gives a referee's strictness (one to four cards), row 15 his
// second trait (one to four whistle marks).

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
