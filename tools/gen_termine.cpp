// The Termine menu's own pictures: the two backgrounds of the training-camp
// page, "traini0.all" (the camps at home: a pitch in the hills) and
// "traini1.all" (the camps abroad: a beach), each with the free panel at
// (100, 60), 440 x 360; and as pieces of the sheet registry the 16 arrow
// sprites "pfeilsp.all" of the calendar's move page, sprite n pointing
// n x 22.5 degrees clockwise from straight up.

#include <cmath>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t WEISS = Rgb(250, 250, 250);
constexpr uint16_t TINTE = Rgb(20, 24, 32);
constexpr uint16_t GOLD = Rgb(242, 198, 66);
constexpr uint16_t ROT = Rgb(208, 0, 0);


// The page's frame: the free panel and the title. The title stands right of
// the two map switches (236 and 336, 64 wide, lit in 80 x 96 at 228 and 328),
// before the "Haupt@Menu" button at x 576: as large as fits there.
constexpr int TITEL_LINKS = 412, TITEL_RECHTS = 570;
void Rahmen(Leinwand& l, uint16_t wand, const char* titel)
{
    l.abgerundet(92, 52, 456, 376, 10, Farbe_Mischen(wand, TINTE, 8));
    l.rechteck(100, 60, 440, 360, Farbe_Mischen(wand, WEISS, 3));
    l.kante(100, 60, 440, 360, 2, false);
    int groesse = 22;
    while (groesse > 10 && Text_Breite(titel, groesse, Schrift::FETT) + 2 > TITEL_RECHTS - TITEL_LINKS) groesse--;
    l.text_schatten((TITEL_LINKS + TITEL_RECHTS) / 2, 444, titel, groesse, GOLD, TINTE, 2, 2, Schrift::FETT,
                    Ausrichtung::MITTE);
}

bool Gen_Inland(const Gen_Kontext& k)
{
    Leinwand l(640, 480);
    l.verlauf(0, 0, 640, 260, Rgb(110, 160, 220), Rgb(190, 214, 236));
    // hills behind a pitch
    l.ellipse(120, 300, 260, 110, Rgb(60, 120, 60));
    l.ellipse(520, 310, 280, 120, Rgb(50, 104, 52));
    l.verlauf(0, 260, 640, 220, Rgb(56, 136, 62), Rgb(34, 96, 42));
    for (int y = 280; y < 480; y += 30) l.abdunkeln(0, y, 640, 15, 10);
    Rahmen(l, Rgb(40, 90, 44), "Trainingslager");
    // the country with the eight home camps
    const std::vector<std::pair<double, double>> land = {
        {300, 78}, {352, 72}, {420, 84}, {446, 122}, {434, 172}, {452, 232}, {424, 292}, {362, 302},
        {334, 324}, {262, 318}, {214, 292}, {206, 240}, {188, 198}, {214, 150}, {252, 108}};
    l.polygon(land, Rgb(176, 150, 96));
    l.linie(330, 90, 360, 310, 2, Rgb(70, 120, 190));
    l.linie(230, 170, 300, 200, 2, Rgb(70, 120, 190));
    return Gen_Schreibe_Grafik(k, "traini0.all", l);
}

bool Gen_Ausland(const Gen_Kontext& k)
{
    Leinwand l(640, 480);
    l.verlauf(0, 0, 640, 240, Rgb(40, 120, 210), Rgb(150, 200, 240));
    l.scheibe(560, 70, 36, Rgb(250, 220, 90));
    l.verlauf(0, 240, 640, 90, Rgb(20, 110, 170), Rgb(60, 160, 200));
    l.verlauf(0, 330, 640, 150, Rgb(230, 204, 150), Rgb(200, 170, 110));
    // a palm at the edge
    l.linie(40, 480, 70, 250, 8, Rgb(110, 76, 40));
    for (int i = 0; i < 5; i++) {
        const double a = M_PI * (0.1 + 0.2 * i);
        l.linie(70, 250, 70 + 60 * std::cos(a), 250 - 30 * std::sin(a) + 20, 4, Rgb(30, 120, 50));
    }
    Rahmen(l, Rgb(30, 80, 120), "Trainingslager");
    // the sea and the coasts of the eight camps abroad
    l.rechteck(104, 64, 432, 352, Rgb(60, 130, 200));
    l.polygon({{104, 64}, {380, 64}, {372, 120}, {330, 132}, {300, 150}, {270, 140}, {230, 128}, {200, 140},
               {160, 150}, {104, 150}},
              Rgb(188, 166, 110));
    l.polygon({{140, 230}, {200, 220}, {236, 250}, {230, 310}, {180, 320}, {140, 290}}, Rgb(188, 166, 110));
    l.polygon({{230, 170}, {290, 160}, {350, 190}, {340, 236}, {300, 250}, {250, 236}}, Rgb(188, 166, 110));
    l.polygon({{270, 270}, {330, 262}, {346, 300}, {300, 318}, {266, 300}}, Rgb(188, 166, 110));
    return Gen_Schreibe_Grafik(k, "traini1.all", l);
}

bool Gen_Termine(const Gen_Kontext& k) { return Gen_Inland(k) && Gen_Ausland(k); }

// Arrow sprite n: a red head pointing n x 22.5 degrees clockwise from up,
// its point near (9, 11), where the calendar lays the line's end.
void Pfeil(Bild* b, int n)
{
    Leinwand l(24, 24, SCHLUESSEL);
    l.hart = true;
    const double a = n * M_PI / 8;
    const double dx = std::sin(a), dy = -std::cos(a);
    const double sx = 12 + 6 * dx, sy = 12 + 6 * dy;  // the point
    const double bx = 12 - 6 * dx, by = 12 - 6 * dy;  // the base's middle
    l.polygon({{sx, sy}, {bx - 5 * dy, by + 5 * dx}, {bx + 5 * dy, by - 5 * dx}}, ROT);
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

}  // namespace

ELF_GENERATOR("termine", 32, Gen_Termine);

ELF_BOGEN_STUECKE({"pfeilsp.all", 0, 0, 24, 24, "calendar arrow", Pfeil, 0},
                  {"pfeilsp.all", 24, 0, 24, 24, "calendar arrow", Pfeil, 1},
                  {"pfeilsp.all", 48, 0, 24, 24, "calendar arrow", Pfeil, 2},
                  {"pfeilsp.all", 72, 0, 24, 24, "calendar arrow", Pfeil, 3},
                  {"pfeilsp.all", 96, 0, 24, 24, "calendar arrow", Pfeil, 4},
                  {"pfeilsp.all", 120, 0, 24, 24, "calendar arrow", Pfeil, 5},
                  {"pfeilsp.all", 144, 0, 24, 24, "calendar arrow", Pfeil, 6},
                  {"pfeilsp.all", 168, 0, 24, 24, "calendar arrow", Pfeil, 7},
                  {"pfeilsp.all", 192, 0, 24, 24, "calendar arrow", Pfeil, 8},
                  {"pfeilsp.all", 216, 0, 24, 24, "calendar arrow", Pfeil, 9},
                  {"pfeilsp.all", 240, 0, 24, 24, "calendar arrow", Pfeil, 10},
                  {"pfeilsp.all", 264, 0, 24, 24, "calendar arrow", Pfeil, 11},
                  {"pfeilsp.all", 288, 0, 24, 24, "calendar arrow", Pfeil, 12},
                  {"pfeilsp.all", 312, 0, 24, 24, "calendar arrow", Pfeil, 13},
                  {"pfeilsp.all", 336, 0, 24, 24, "calendar arrow", Pfeil, 14},
                  {"pfeilsp.all", 360, 0, 24, 24, "calendar arrow", Pfeil, 15});
