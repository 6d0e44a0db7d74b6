// The pictures of the TV round-up: the studio "sptvba1.all", its banner and
// minute scale "sptvelem.all", the four overview tiles "sptvbild.all", the
// channel logo "tv_logo.all" (63 frames of 80 x 56 that turn a ball once),
// the shot symbols "sportb.all", and as pieces of the sheet registry the two
// card symbols in "statis.all".
//
// Pictures the game makes transparent by their top-left pixel lie on the key
// colour magenta with hard edges. The studio is dark, so the round-up's light
// texts (interface colours 36, 41 and 43) stay readable on it; the bands the
// match page lightens are a mid blue once lightened.

#include <cmath>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t WEISS = Rgb(255, 255, 255);
constexpr uint16_t SCHWARZ = Rgb(8, 8, 8);
constexpr uint16_t NACHT = Rgb(8, 14, 34);
constexpr uint16_t STUDIO = Rgb(18, 30, 66);
constexpr uint16_t STUDIO_HELL = Rgb(34, 56, 110);
constexpr uint16_t ROT = Rgb(200, 30, 36);
constexpr uint16_t ROT_DUNKEL = Rgb(120, 14, 20);
constexpr uint16_t GELB = Rgb(250, 216, 40);
constexpr uint16_t GELB_DUNKEL = Rgb(170, 140, 20);
constexpr uint16_t GOLD = Rgb(242, 198, 66);
constexpr uint16_t HELLGRAU = Rgb(218, 224, 234);
constexpr uint16_t GRAU = Rgb(140, 146, 160);

constexpr double PI = 3.14159265358979323846;

bool Schreibe(const Gen_Kontext& k, const std::string& datei, const Leinwand& l)
{
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, "grafik/" + datei, bytes);
}

// ---- The studio ----------------------------------------------------------------------

// A studio at night: a deep blue wall with a grid of screens behind the desk,
// spotlights at the top; the areas the pages write on stay dark and calm.
bool Gen_Studio(const Gen_Kontext& k)
{
    Leinwand l(640, 480, NACHT);
    l.verlauf(0, 0, 640, 480, STUDIO, NACHT);
    // the video wall: a grid of dim screens
    for (int y = 10; y < 380; y += 46)
        for (int x = 6; x < 640; x += 64) {
            l.rechteck(x, y, 60, 42, Farbe_Mischen(STUDIO, STUDIO_HELL, 110));
            l.rechteck(x + 2, y + 2, 56, 38, Farbe_Mischen(NACHT, STUDIO, 150));
        }
    // spotlights fanning down from the ceiling
    Kunst_Zufall z(166);
    for (int i = 0; i < 5; i++) {
        const int x = 80 + 120 * i;
        l.polygon({{x - 6.0, 0.0}, {x + 6.0, 0.0}, {x + 60.0, 380.0}, {x - 60.0, 380.0}}, STUDIO_HELL, 40);
        l.scheibe(x, 3, 5, Rgb(255, 250, 220));
    }
    for (int i = 0; i < 40; i++) l.set(z.Bereich(0, 639), z.Bereich(0, 100), Rgb(120, 150, 220));
    // the desk at the bottom, under the banner
    l.verlauf(0, 380, 640, 100, Rgb(26, 40, 84), Rgb(6, 10, 26));
    l.rechteck(0, 380, 640, 2, Rgb(90, 120, 190));
    // calm ground for the page's own areas: the title, the score and the frame
    l.abdunkeln(150, 20, 340, 26, -150);
    l.abdunkeln(130, 46, 380, 66, -120);
    // the match page's frame: a calm blue the page lightens in bands
    l.verlauf(60, 110, 524, 244, Rgb(30, 46, 92), Rgb(20, 32, 68));
    l.kante(60, 110, 524, 244, 2, false);
    l.abdunkeln(120, 354, 400, 26, -150);
    return Schreibe(k, "sptvba1.all", l);
}

// The banner (0, 1) 640 x 60 and the minute scale (0, 62) 443 x 12.
bool Gen_Elemente(const Gen_Kontext& k)
{
    Leinwand l(640, 74, SCHLUESSEL);
    // the banner: the channel's red band with the name, a blue band beside it
    l.verlauf(0, 1, 640, 60, Rgb(30, 50, 110), Rgb(12, 20, 50));
    l.verlauf(0, 9, 250, 44, ROT, ROT_DUNKEL);
    l.polygon({{250.0, 9.0}, {272.0, 9.0}, {250.0, 53.0}}, ROT_DUNKEL);
    l.rechteck(0, 9, 640, 2, GOLD);
    l.rechteck(0, 51, 640, 2, GOLD);
    l.text_schatten(22, 42, "SPORTSCHAU", 24, WEISS, SCHWARZ, 2, 2, Schrift::FETT);
    l.text(300, 38, "Die Ergebnisse des Spieltags", 16, Rgb(210, 220, 245), Schrift::NORMAL);
    for (int x = 560; x < 630; x += 14) l.scheibe(x, 31, 4, Farbe_Mischen(GOLD, ROT, 80));
    // the minute scale: a mid blue rule with a light top edge
    l.verlauf(0, 62, 443, 12, Rgb(70, 100, 170), Rgb(40, 64, 120));
    l.rechteck(0, 62, 443, 1, Rgb(150, 180, 235));
    l.set(0, 0, SCHLUESSEL);
    return Schreibe(k, "sptvelem.all", l);
}

// The four tiles of the overview, 214 x 112 each: the yellow cards (1, 1),
// the red cards (215, 1), the attendance (215, 113) and the goals (1, 113).
// The card totals are written dark on the right of their light tiles; the
// attendance and the goals light on dark tiles under their heading.
bool Gen_Kacheln(const Gen_Kontext& k)
{
    Leinwand l(430, 226, NACHT);
    auto kachel = [&l](int x, int y, uint16_t oben, uint16_t unten) {
        l.verlauf(x, y, 214, 112, oben, unten);
        l.kante(x, y, 214, 112, 2, true);
    };
    auto karte = [&l](int x, int y, uint16_t farbe, uint16_t dunkel) {
        l.abgerundet(x + 4, y + 4, 52, 74, 6, Rgb(120, 126, 140));
        l.abgerundet(x, y, 52, 74, 6, farbe);
        l.abgerundet(x + 5, y + 5, 42, 64, 4, Farbe_Mischen(farbe, dunkel, 70));
    };
    kachel(1, 1, HELLGRAU, Rgb(180, 188, 204));
    karte(1 + 22, 1 + 18, GELB, GELB_DUNKEL);
    kachel(215, 1, HELLGRAU, Rgb(180, 188, 204));
    karte(215 + 22, 1 + 18, ROT, ROT_DUNKEL);
    // the attendance: rows of heads under the heading
    kachel(215, 113, STUDIO_HELL, STUDIO);
    for (int row = 0; row < 3; row++)
        for (int i = 0; i < 4; i++) {
            const int x = 215 + 18 + 16 * i + 8 * (row % 2), y = 113 + 52 + 16 * row;
            l.scheibe(x, y, 5, Farbe_Mischen(GRAU, STUDIO_HELL, 60 + 30 * row));
            l.abgerundet(x - 7, y + 5, 14, 8, 3, Farbe_Mischen(GRAU, STUDIO_HELL, 60 + 30 * row));
        }
    // the goals: a ball in the net
    kachel(1, 113, STUDIO_HELL, STUDIO);
    for (int i = 0; i <= 6; i++) {
        l.linie(16 + 12 * i, 113 + 40, 16 + 12 * i, 113 + 100, 1, Farbe_Mischen(GRAU, STUDIO, 80));
        l.linie(16, 113 + 40 + 10 * i, 88, 113 + 40 + 10 * i, 1, Farbe_Mischen(GRAU, STUDIO, 80));
    }
    l.scheibe(52, 113 + 70, 16, WEISS);
    for (double a : {0.0, 1.26, 2.51, 3.77, 5.03})
        l.scheibe(52 + 9 * std::cos(a), 113 + 70 + 9 * std::sin(a), 4, SCHWARZ);
    l.scheibe(52, 113 + 70, 5, SCHWARZ);
    return Schreibe(k, "sptvbild.all", l);
}

// ---- The logo ---------------------------------------------------------------------------

// A ball that turns once over the 63 frames above the channel's name plate.
void Logo_Frame(Leinwand& l, int n)
{
    const int x0 = 80 * n;
    const double a = 2 * PI * n / 63.0;
    const double cx = x0 + 40, cy = 20, r = 16;
    l.ellipse_hart(cx + 1, cy + 1, r, r, SCHWARZ);
    l.ellipse_hart(cx, cy, r, r, WEISS);
    // the patches round the ball's middle and two rings above and below
    for (int ring = -1; ring <= 1; ring++) {
        const int anzahl = ring == 0 ? 5 : 4;
        const double breite = ring == 0 ? 0.0 : 0.62;
        for (int i = 0; i < anzahl; i++) {
            const double phi = a + 2 * PI * i / anzahl + (ring == 0 ? 0.0 : PI / anzahl);
            const double vorne = std::cos(phi);
            if (vorne <= 0.05) continue;
            const double hoehe = std::cos(breite);
            const double px = cx + r * hoehe * std::sin(phi);
            const double py = cy + r * std::sin(breite) * ring;
            const double rx = 4.2 * vorne + 0.6, ry = ring == 0 ? 4.2 : 3.0;
            l.ellipse_hart(px, py, rx, ry, SCHWARZ);
        }
    }
    // the name plate
    l.rechteck_hart(x0 + 2, 39, 76, 16, ROT);
    l.rechteck_hart(x0 + 2, 39, 76, 2, GOLD);
    l.rechteck_hart(x0 + 2, 53, 76, 2, ROT_DUNKEL);
    l.text(x0 + 40, 52, "SPORT TV", 11, WEISS, Schrift::FETT, Ausrichtung::MITTE);
}

bool Gen_Logo(const Gen_Kontext& k)
{
    Leinwand l(80 * 63, 56, SCHLUESSEL);
    l.hart = true;
    for (int n = 0; n < 63; n++) Logo_Frame(l, n);
    l.set(0, 0, SCHLUESSEL);
    return Schreibe(k, "tv_logo.all", l);
}

// ---- Shot symbols ----------------------------------------------------------------------

// Cut at (1, 0) 18 x 36: the shot symbol (a ball) above the symbol of the
// shot being played (the ball in a yellow ring).
void Ball(Leinwand& l, double cx, double cy)
{
    l.ellipse_hart(cx, cy, 7, 7, SCHWARZ);
    l.ellipse_hart(cx, cy, 6, 6, WEISS);
    l.ellipse_hart(cx, cy, 2.2, 2.2, SCHWARZ);
    for (double a : {0.3, 1.56, 2.82, 4.08, 5.34}) l.ellipse_hart(cx + 4.6 * std::cos(a), cy + 4.6 * std::sin(a), 1.3, 1.3, SCHWARZ);
}

bool Gen_Schuss_Symbole(const Gen_Kontext& k)
{
    Leinwand l(20, 36, SCHLUESSEL);
    l.hart = true;
    Ball(l, 10, 9);
    l.ring(10, 27, 7.5, 9, GELB);
    Ball(l, 10, 27);
    l.set(1, 0, SCHLUESSEL);
    return Schreibe(k, "sportb.all", l);
}

// ---- The card symbols in "statis.all" -------------------------------------------------

void Karte(Bild* b, int n)
{
    Leinwand l(b->Map->Br, b->Map->Ho, SCHLUESSEL);
    l.hart = true;
    const uint16_t farbe = n ? ROT : GELB, dunkel = n ? ROT_DUNKEL : GELB_DUNKEL;
    l.rechteck(5, 3, 11, 16, SCHWARZ);
    l.rechteck(3, 1, 11, 16, farbe);
    l.rechteck(12, 1, 2, 16, dunkel);
    l.rechteck(3, 15, 11, 2, dunkel);
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

bool Gen_SportTV(const Gen_Kontext& k)
{
    return Gen_Studio(k) && Gen_Elemente(k) && Gen_Kacheln(k) && Gen_Logo(k) && Gen_Schuss_Symbole(k);
}

}  // namespace

ELF_GENERATOR("tv round-up", 34, Gen_SportTV);

ELF_BOGEN_STUECKE({"statis.all", 614, 1, 18, 21, "round-up yellow card", Karte, 0},
                  {"statis.all", 614, 49, 18, 21, "round-up red card", Karte, 1});
