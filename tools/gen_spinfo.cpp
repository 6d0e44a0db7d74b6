// The backgrounds of the full-screen player card and club information screen
// (640 x 480 each): "spinfo1.all" the card's personal page, "spinfo2.all" its
// statistics page with the chart's field, "spinfo3.all" the club screen. A
// night-blue board with a head band for the crests and the name, framed
// fields where the game draws its columns, and the button row at the foot.

#include <string>

#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t NACHT = Rgb(8, 14, 34);
constexpr uint16_t TIEF = Rgb(18, 30, 64);
constexpr uint16_t BLAU = Rgb(34, 58, 112);
constexpr uint16_t FELD = Rgb(14, 24, 52);
constexpr uint16_t GOLD = Rgb(226, 184, 72);
constexpr uint16_t LINIE = Rgb(70, 96, 150);

// A framed field: darker inside, a thin light rim, a bevel.
void Feld(Leinwand& l, int x, int y, int w, int h)
{
    l.abgerundet(x - 3, y - 3, w + 6, h + 6, 6, LINIE);
    l.abgerundet(x - 2, y - 2, w + 4, h + 4, 5, FELD);
    l.verlauf(x, y, w, h, Farbe_Mischen(FELD, BLAU, 40), FELD);
}

// The board every page shares: the night gradient, a head band with a gold
// rule under it, a foot band for the buttons.
Leinwand Grund()
{
    Leinwand l(640, 480, NACHT);
    l.verlauf(0, 0, 640, 480, TIEF, NACHT);
    // a faint pitch pattern of stripes
    for (int i = 0; i < 640; i += 64) l.abdunkeln(i, 0, 32, 480, -6);
    l.verlauf(80, 18, 480, 72, BLAU, TIEF);
    l.rechteck(80, 90, 480, 2, GOLD);
    l.verlauf(80, 402, 480, 74, TIEF, Farbe_Mischen(NACHT, BLAU, 60));
    l.rechteck(80, 401, 480, 1, GOLD);
    return l;
}

bool Seite_1(const Gen_Kontext& k)
{
    Leinwand l = Grund();
    Feld(l, 94, 104, 142, 290);   // personal data and the six rows
    Feld(l, 239, 100, 160, 185);  // the photo
    Feld(l, 239, 300, 160, 98);   // the clubs of a loan or a nomination
    Feld(l, 414, 104, 130, 290);  // the special skills
    for (int i = 1; i < 7; i++) l.rechteck(418, 104 + 40 * i - 4, 122, 1, LINIE);
    return Gen_Schreibe_Grafik(k, "spinfo1.all", l);
}

bool Seite_2(const Gen_Kontext& k)
{
    Leinwand l = Grund();
    Feld(l, 140, 110, 372, 220);  // the chart
    for (int i = 1; i < 6; i++) l.rechteck(150, 320 - 30 * i, 350, 1, Farbe_Mischen(FELD, LINIE, 120));
    Feld(l, 170, 346, 270, 50);   // the curve switches
    return Gen_Schreibe_Grafik(k, "spinfo2.all", l);
}

bool Seite_3(const Gen_Kontext& k)
{
    Leinwand l = Grund();
    // crest, hand, analysis and place curve: the field reaches up over the
    // gold rule to hold the hand and the large crest, which stand at y 80
    Feld(l, 94, 80, 228, 294);
    Feld(l, 328, 84, 216, 288);   // the text block
    Feld(l, 170, 374, 300, 26);   // the view switches
    return Gen_Schreibe_Grafik(k, "spinfo3.all", l);
}

bool Gen_Spinfo(const Gen_Kontext& k) { return Seite_1(k) && Seite_2(k) && Seite_3(k); }

}  // namespace

ELF_GENERATOR("player card and club screen", 33, Gen_Spinfo);
