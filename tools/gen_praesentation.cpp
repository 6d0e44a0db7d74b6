// The pictures of the presentations: the competitions' backgrounds of the
// draws and season-end screens "teiln_2.all" .. "teiln_9.all", and the
// interview screen's five guests "promis.all", journalist strips
// "elements.all" and answer boxes "antwort.all".

#include <cmath>
#include <string>

#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

struct Hintergrund {
    int n;
    uint16_t oben, unten, akzent;
};
// by picture number: the German cup, the three European cups, the world and
// European championships, the other matches, the summer cup. A picture
// carries no title: several competitions share one (the European
// championship's also serves the Super-Cup and the MASTERS), and every
// screen over it writes its competition's name itself.
const Hintergrund HINTERGRUENDE[] = {
    {2, Rgb(20, 60, 30), Rgb(5, 20, 10), Rgb(230, 200, 90)},
    {3, Rgb(20, 40, 90), Rgb(5, 10, 35), Rgb(200, 210, 240)},
    {4, Rgb(15, 20, 60), Rgb(0, 0, 20), Rgb(240, 240, 255)},
    {5, Rgb(70, 20, 20), Rgb(25, 5, 5), Rgb(240, 200, 120)},
    {6, Rgb(90, 70, 10), Rgb(30, 20, 0), Rgb(250, 220, 80)},
    {7, Rgb(20, 50, 80), Rgb(5, 15, 30), Rgb(250, 230, 120)},
    {8, Rgb(50, 50, 55), Rgb(15, 15, 18), Rgb(210, 210, 220)},
    {9, Rgb(60, 30, 70), Rgb(20, 8, 25), Rgb(230, 200, 240)},
};

// A trophy: cup, handles, stem and base.
void Pokal(Leinwand& l, double cx, double cy, double s, uint16_t c)
{
    l.ellipse(cx, cy, 60 * s, 70 * s, c);
    l.rechteck(static_cast<int>(cx - 60 * s), static_cast<int>(cy - 70 * s), static_cast<int>(120 * s),
               static_cast<int>(70 * s), c);
    l.ring(cx - 62 * s, cy - 30 * s, 18 * s, 26 * s, c);
    l.ring(cx + 62 * s, cy - 30 * s, 18 * s, 26 * s, c);
    l.rechteck(static_cast<int>(cx - 10 * s), static_cast<int>(cy + 60 * s), static_cast<int>(20 * s),
               static_cast<int>(50 * s), c);
    l.abgerundet(static_cast<int>(cx - 50 * s), static_cast<int>(cy + 105 * s), static_cast<int>(100 * s),
                 static_cast<int>(25 * s), 4, c);
}

// The backgrounds are drawn and packed in shares side by side, every fourth a
// share: elfgen runs the generators of a step each in a process of its own,
// and the backgrounds one after the other were the longest of their step.
constexpr int HINTERGRUND_TEILE = 4;

template <int TEIL>
bool Gen_Teilnehmer(const Gen_Kontext& k)
{
    static_assert(TEIL < HINTERGRUND_TEILE);
    constexpr int ANZAHL = static_cast<int>(sizeof HINTERGRUENDE / sizeof HINTERGRUENDE[0]);
    for (int n = TEIL; n < ANZAHL; n += HINTERGRUND_TEILE) {
        const Hintergrund& h = HINTERGRUENDE[n];
        Leinwand l(640, 480);
        l.verlauf(0, 0, 640, 480, h.oben, h.unten);
        // floodlight rays from the upper corners
        for (int s = 0; s < 2; s++)
            for (int r = 0; r < 6; r++) {
                const double x0 = s ? 640 : 0, a = (s ? 2.2 : 0.95) + 0.12 * r * (s ? 1 : -1) + (s ? 0 : 0.0);
                l.linie(x0, 0, x0 + 700 * std::cos(a), 700 * std::sin(a), 14, h.akzent, 18);
            }
        Pokal(l, 320, 220, 1.6, Farbe_Mischen(h.unten, h.akzent, 60));
        if (!Gen_Schreibe_Grafik(k, ("teiln_" + std::to_string(h.n) + ".all").c_str(), l)) return false;
    }
    return true;
}

// Five guests: a head and shoulders each, on a coloured square.
bool Gen_Promis(const Gen_Kontext& k)
{
    static const uint16_t GRUND[5] = {Rgb(90, 60, 40), Rgb(40, 70, 110), Rgb(60, 100, 60), Rgb(110, 50, 70),
                                      Rgb(80, 80, 90)};
    static const uint16_t HAAR[5] = {Rgb(60, 40, 20), Rgb(20, 20, 20), Rgb(200, 180, 120), Rgb(120, 60, 30),
                                     Rgb(180, 180, 180)};
    static const uint16_t ANZUG[5] = {Rgb(30, 30, 40), Rgb(120, 20, 20), Rgb(20, 40, 80), Rgb(50, 50, 50),
                                      Rgb(200, 200, 210)};
    Leinwand l(400, 80);
    for (int i = 0; i < 5; i++) {
        const int x = 80 * i;
        l.verlauf(x, 0, 80, 80, Farbe_Mischen(GRUND[i], Rgb(255, 255, 255), 60), GRUND[i]);
        l.ellipse(x + 40, 92, 36, 30, ANZUG[i]);
        l.ellipse(x + 40, 38, 17, 21, Rgb(225, 180, 150));
        l.ellipse(x + 40, 22, 18, 9, HAAR[i]);
        l.scheibe(x + 33, 38, 2, Rgb(40, 30, 30));
        l.scheibe(x + 47, 38, 2, Rgb(40, 30, 30));
        l.linie(x + 34, 50, x + 46, 50, 2, Rgb(150, 70, 60));
        l.kante(x, 0, 80, 80, 1, true);
    }
    return Gen_Schreibe_Grafik(k, "promis.all", l);
}

// The four journalists' strips at y 140, 192, 244 and 296: a portrait and
// the paper's name.
bool Gen_Elements(const Gen_Kontext& k)
{
    static const char* const BLATT[4] = {"Kicker-Sportmagazin", "Sport-Bild", "Abendzeitung", "Radio Elf"};
    static const uint16_t FARBE[4] = {Rgb(150, 20, 20), Rgb(20, 60, 140), Rgb(30, 110, 50), Rgb(120, 90, 20)};
    Leinwand l(410, 344, Rgb(0, 0, 0));
    for (int j = 0; j < 4; j++) {
        const int y = 140 + 52 * j;
        l.verlauf(0, y, 410, 48, FARBE[j], Farbe_Mischen(FARBE[j], Rgb(0, 0, 0), 160), false);
        l.rechteck(4, y + 4, 40, 40, Rgb(200, 200, 200));
        l.ellipse(24, y + 20, 9, 11, Rgb(225, 180, 150));
        l.ellipse(24, y + 46, 16, 12, Rgb(60, 60, 70));
        l.text(56, y + 31, BLATT[j], 18, Rgb(255, 255, 255), Schrift::FETT);
        l.kante(0, y, 410, 48, 1, true);
    }
    return Gen_Schreibe_Grafik(k, "elements.all", l);
}

// The three answer boxes on the key colour: speech bubbles with a tail to
// the left.
bool Gen_Antwort(const Gen_Kontext& k)
{
    constexpr uint16_t KEY = Rgb(255, 0, 255);
    Leinwand l(234, 252, KEY);
    l.hart = true;
    struct K {
        int y, w, h;
    };
    const K kaesten[3] = {{0, 230, 82}, {83, 232, 93}, {177, 234, 75}};
    for (const K& b : kaesten) {
        l.abgerundet(14, b.y + 2, b.w - 16, b.h - 4, 12, Rgb(60, 60, 70));
        l.abgerundet(16, b.y + 4, b.w - 20, b.h - 8, 10, Rgb(245, 240, 215));
        l.polygon({{2.0, b.y + b.h / 2.0}, {18.0, b.y + b.h / 2.0 - 10.0}, {18.0, b.y + b.h / 2.0 + 8.0}},
                  Rgb(60, 60, 70));
        l.rechteck_hart(0, b.y, 1, 1, KEY);
    }
    return Gen_Schreibe_Grafik(k, "antwort.all", l);
}

bool Gen_Praesentation(const Gen_Kontext& k)
{
    return Gen_Promis(k) && Gen_Elements(k) && Gen_Antwort(k);
}

}  // namespace

ELF_GENERATOR("praesentation", 36, Gen_Praesentation);
ELF_GENERATOR("praesentation backgrounds 1", 36, Gen_Teilnehmer<0>);
ELF_GENERATOR("praesentation backgrounds 2", 36, Gen_Teilnehmer<1>);
ELF_GENERATOR("praesentation backgrounds 3", 36, Gen_Teilnehmer<2>);
ELF_GENERATOR("praesentation backgrounds 4", 36, Gen_Teilnehmer<3>);
ELF_EIGENER_BOGEN("promis.all", 400, 80);
ELF_EIGENER_BOGEN("elements.all", 410, 344);
ELF_EIGENER_BOGEN("antwort.all", 234, 252);
ELF_BOGEN_STUECKE({"promis.all", 0, 0, 400, 80, "interview guests", nullptr, 0, BOGEN_OFFEN},
                  {"elements.all", 0, 140, 410, 48, "journalist strip 0", nullptr, 0, BOGEN_OFFEN},
                  {"elements.all", 0, 192, 410, 48, "journalist strip 1", nullptr, 0, BOGEN_OFFEN},
                  {"elements.all", 0, 244, 410, 48, "journalist strip 2", nullptr, 0, BOGEN_OFFEN},
                  {"elements.all", 0, 296, 410, 48, "journalist strip 3", nullptr, 0, BOGEN_OFFEN},
                  {"antwort.all", 0, 0, 230, 82, "answer box 0", nullptr, 0, BOGEN_GESCHLUESSELT},
                  {"antwort.all", 0, 83, 232, 93, "answer box 1", nullptr, 0, BOGEN_GESCHLUESSELT},
                  {"antwort.all", 0, 177, 234, 75, "answer box 2", nullptr, 0, BOGEN_GESCHLUESSELT}, );
