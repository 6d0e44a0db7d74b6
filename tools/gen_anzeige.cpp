// The pictures of the live match display and the half-time dressing room:
// the six display backgrounds "hinter_1.all" to "hinter_6.all", the camera
// symbols "kamera.all", the big score
// digits "bigfont.all", the board row symbols "anzsym.all", the pre-match
// board overlay "saufstell.all", the dressing room "tkabine.all" with its
// promise pictures "tkabpic.all", and as pieces of the sheet registry the nine
// threat symbols in "statis.all".
//
// Pictures the game makes transparent by their top-left pixel lie on the key
// colour magenta with hard edges. The display's panels sit on dark ground so
// that the ticker's light text stays readable on every background.

#include <cstdio>
#include <cstring>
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
constexpr uint16_t NACHT = Rgb(10, 16, 40);
constexpr uint16_t GOLD = Rgb(242, 198, 66);
constexpr uint16_t GOLD_DUNKEL = Rgb(150, 104, 22);
constexpr uint16_t RASEN = Rgb(38, 128, 58);
constexpr uint16_t RASEN_HELL = Rgb(50, 148, 70);
constexpr uint16_t GELB = Rgb(250, 220, 40);
constexpr uint16_t ROT = Rgb(220, 30, 30);

bool Schreibe(const Gen_Kontext& k, const std::string& datei, const Leinwand& l)
{
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, "grafik/" + datei, bytes);
}

// ---- The six display backgrounds -----------------------------------------------------

// Each background is a stadium at night in its own hue: sky, floodlights,
// the stands and the pitch below; the display's areas are darkened panels.
struct Hintergrund_Art {
    uint16_t himmel_oben, himmel_unten, tribuene;
};
constexpr Hintergrund_Art HINTERGRUENDE[6] = {
    {Rgb(8, 14, 40), Rgb(24, 44, 92), Rgb(60, 64, 80)},   {Rgb(30, 10, 30), Rgb(90, 40, 60), Rgb(70, 56, 64)},
    {Rgb(6, 26, 24), Rgb(20, 70, 70), Rgb(52, 70, 66)},   {Rgb(34, 22, 8), Rgb(110, 70, 30), Rgb(82, 66, 50)},
    {Rgb(16, 16, 20), Rgb(60, 60, 72), Rgb(70, 70, 76)},  {Rgb(10, 6, 44), Rgb(60, 30, 110), Rgb(62, 54, 90)},
};

void Stadion(Leinwand& l, const Hintergrund_Art& a, int n)
{
    l.verlauf(0, 0, 640, 250, a.himmel_oben, a.himmel_unten);
    Kunst_Zufall z(static_cast<uint32_t>(100 + n));
    for (int i = 0; i < 60; i++) l.set(z.Bereich(0, 639), z.Bereich(0, 120), Farbe_Mischen(a.himmel_unten, WEISS, 160));
    // the stands, rows of spectators as dots
    l.verlauf(0, 170, 640, 150, a.tribuene, Farbe_Mischen(a.tribuene, SCHWARZ, 140));
    for (int y = 176; y < 316; y += 6)
        for (int x = (y / 6) % 2 * 3; x < 640; x += 6)
            l.set(x, y, Farbe_Mischen(a.tribuene, z.Bereich(0, 1) ? WEISS : Rgb(200, 60, 60), 90));
    // the pitch with its stripes
    for (int y = 320; y < 480; y += 20) l.rechteck(0, y, 640, 20, (y / 20) % 2 ? RASEN : RASEN_HELL);
    l.linie(0, 400, 640, 400, 2, Farbe_Mischen(RASEN, WEISS, 180));
    // four floodlight masts
    for (int x : {60, 250, 420, 600}) {
        l.linie(x, 40, x, 170, 3, Rgb(90, 90, 100));
        l.abgerundet(x - 14, 26, 28, 14, 3, Rgb(255, 250, 220));
    }
}

// The display's areas on dark panels: score and minute, ticker, the four
// boards and the button strip.
void Anzeige_Flaechen(Leinwand& l)
{
    l.abdunkeln(18, 22, 322, 160, -170);
    l.abdunkeln(18, 186, 324, 164, -190);
    l.abdunkeln(348, 22, 274, 324, -150);
    l.abdunkeln(140, 416, 214, 58, -150);
    // the boards' background is cut from the first picture: a light strip for
    // the weather and the temperature, whose figures are dark
    l.abgerundet(413, 149, 57, 13, 3, Rgb(200, 206, 214));
    // the label selector of the 3-D scene panel, cut from the first picture
    l.abgerundet(580, 414, 60, 64, 4, Rgb(150, 160, 176));
    l.abgerundet(582, 416, 56, 60, 3, Rgb(196, 204, 216));
}

bool Gen_Hintergruende(const Gen_Kontext& k)
{
    for (int n = 1; n <= 6; n++) {
        Leinwand l(640, 480, NACHT);
        Stadion(l, HINTERGRUENDE[n - 1], n);
        Anzeige_Flaechen(l);
        char name[32];
        std::snprintf(name, sizeof name, "hinter_%d.all", n);
        if (!Schreibe(k, name, l)) return false;
    }
    return true;
}

// ---- Camera symbols, big digits, board symbols --------------------------------------

// A small film camera centred on (cx, y + 14).
void Kamera_Symbol(Leinwand& l, int cx, int y)
{
    l.rechteck(cx - 13, y + 10, 24, 14, Rgb(40, 40, 48));
    l.rechteck(cx + 11, y + 13, 7, 8, Rgb(70, 70, 80));
    l.scheibe(cx - 7, y + 6, 5, Rgb(60, 60, 70));
    l.scheibe(cx + 5, y + 6, 5, Rgb(60, 60, 70));
    l.scheibe(cx - 7, y + 6, 2, Rgb(150, 150, 160));
    l.scheibe(cx + 5, y + 6, 2, Rgb(150, 150, 160));
    l.rechteck(cx - 10, y + 13, 4, 3, ROT);
}

// A number button of the camera selector, 21 x 20, its corners in the key.
void Nummer_Knopf(Leinwand& l, int x, int y, int n, bool an)
{
    l.abgerundet(x + 1, y + 1, 19, 18, 3, an ? GOLD : Rgb(30, 40, 70));
    l.abgerundet(x + 2, y + 2, 17, 16, 3, an ? Rgb(250, 214, 90) : Rgb(44, 56, 92));
    l.text(x + 10, y + 15, std::to_string(n), 12, an ? SCHWARZ : Rgb(170, 180, 210), Schrift::FETT, Ausrichtung::MITTE);
}

// The camera selector of the 3-D scene panel: the lit number buttons (0, 67)
// 84 x 20, the frame round the chosen camera (75, 1) 72 x 64 (its inside and
// its top-left pixel in the key) and the selector's ground (150, 0) 232 x 64
// with the four cameras and their unlit numbers. The panel lays the frame at
// 55-pixel steps and the lit number under the chosen camera.
bool Gen_Kamera(const Gen_Kontext& k)
{
    Leinwand l(382, 90, SCHLUESSEL);
    l.hart = true;
    for (int i = 0; i < 4; i++) Nummer_Knopf(l, 21 * i, 67, i + 1, true);
    // the frame: a gold band round the 54 x 60 hot spot
    const int fx = 75 + 3, fy = 1 + 1;
    l.rechteck(fx, fy, 54, 3, GOLD);
    l.rechteck(fx, fy + 57, 54, 3, GOLD);
    l.rechteck(fx, fy, 3, 60, GOLD);
    l.rechteck(fx + 51, fy, 3, 60, GOLD);
    l.rechteck(fx + 1, fy + 1, 52, 1, Rgb(255, 240, 160));
    // the ground
    const int gx = 150;
    l.rechteck(gx, 0, 232, 64, Rgb(18, 22, 34));
    l.rechteck(gx, 0, 232, 1, Rgb(70, 80, 110));
    l.rechteck(gx, 63, 232, 1, Rgb(70, 80, 110));
    constexpr int KAMERA_X[4] = {347, 402, 458, 513};
    for (int i = 0; i < 4; i++) {
        const int x = gx + KAMERA_X[i] - 344;
        l.abgerundet(x + 1, 3, 52, 58, 4, Rgb(30, 36, 52));
        Kamera_Symbol(l, x + 28, 4);
        Nummer_Knopf(l, gx + KAMERA_X[i] - 325, 35, i + 1, false);
    }
    l.set(0, 67, SCHLUESSEL);
    return Schreibe(k, "kamera.all", l);
}

// Digits 0-9 in 31 x 48 cells every 33 pixels, the colon at 330.
bool Gen_Bigfont(const Gen_Kontext& k)
{
    Leinwand l(352, 48, SCHLUESSEL);
    l.hart = true;
    for (int d = 0; d < 10; d++) {
        const std::string s(1, static_cast<char>('0' + d));
        const int x = 33 * d + 15;
        l.text(x + 2, 44, s, 46, SCHWARZ, Schrift::FETT, Ausrichtung::MITTE);
        l.text(x, 42, s, 46, GOLD, Schrift::FETT, Ausrichtung::MITTE);
    }
    for (int y : {16, 32}) {
        l.rechteck(338, y, 7, 7, SCHWARZ);
        l.rechteck(337, y - 1, 6, 6, GOLD);
    }
    l.set(0, 0, SCHLUESSEL);
    return Schreibe(k, "bigfont.all", l);
}

// Five row symbols 21 x 16 every 21 pixels: players, chances, goals, yellow
// and red cards.
bool Gen_Anzsym(const Gen_Kontext& k)
{
    Leinwand l(105, 17, SCHLUESSEL);
    l.hart = true;
    // a shirt
    l.rechteck(6, 3, 9, 11, WEISS);
    l.rechteck(2, 3, 17, 4, WEISS);
    l.rechteck(9, 3, 3, 2, Rgb(60, 60, 60));
    // a target
    l.ellipse_hart(31.5, 8, 7, 7, ROT);
    l.ellipse_hart(31.5, 8, 5, 5, WEISS);
    l.ellipse_hart(31.5, 8, 2.5, 2.5, ROT);
    // a ball
    l.ellipse_hart(52.5, 8, 7, 7, WEISS);
    l.ellipse_hart(52.5, 8, 2.5, 2.5, SCHWARZ);
    l.rechteck(47, 4, 2, 2, SCHWARZ);
    l.rechteck(56, 4, 2, 2, SCHWARZ);
    l.rechteck(47, 11, 2, 2, SCHWARZ);
    l.rechteck(56, 11, 2, 2, SCHWARZ);
    // the cards
    l.rechteck(69, 2, 9, 13, GELB);
    l.rechteck(90, 2, 9, 13, ROT);
    return Schreibe(k, "anzsym.all", l);
}

// ---- The pre-match board ----------------------------------------------------------------

// Laid over the screen with its key colour left out: a pitch seen from the
// side, home on the left, with a head band for the crests and the title.
bool Gen_Saufstell(const Gen_Kontext& k)
{
    Leinwand l(640, 480, SCHLUESSEL);
    l.hart = true;
    l.rechteck(18, 18, 604, 444, Rgb(16, 24, 44));
    l.rechteck(22, 88, 596, 370, RASEN);
    for (int x = 22; x < 618; x += 50)
        if ((x / 50) % 2) l.rechteck(x, 88, 50, 370, RASEN_HELL);
    const uint16_t kreide = Rgb(230, 240, 230);
    l.rechteck(30, 94, 580, 2, kreide);
    l.rechteck(30, 450, 580, 2, kreide);
    l.rechteck(30, 94, 2, 358, kreide);
    l.rechteck(608, 94, 2, 358, kreide);
    l.rechteck(319, 94, 2, 358, kreide);
    l.ring(320, 273, 50, 52, kreide);
    l.rechteck(30, 200, 70, 2, kreide);
    l.rechteck(30, 346, 70, 2, kreide);
    l.rechteck(100, 200, 2, 148, kreide);
    l.rechteck(540, 200, 70, 2, kreide);
    l.rechteck(540, 346, 70, 2, kreide);
    l.rechteck(538, 200, 2, 148, kreide);
    l.rechteck(18, 84, 604, 4, GOLD_DUNKEL);
    return Schreibe(k, "saufstell.all", l);
}

// ---- The dressing room ------------------------------------------------------------------

bool Gen_Tkabine(const Gen_Kontext& k)
{
    Leinwand l(640, 480, Rgb(40, 44, 52));
    // tiled wall
    l.verlauf(0, 0, 640, 340, Rgb(70, 86, 98), Rgb(42, 52, 62));
    for (int y = 0; y < 340; y += 20) l.rechteck(0, y, 640, 1, Rgb(34, 42, 50));
    for (int x = 0; x < 640; x += 20) l.rechteck(x, 0, 1, 340, Rgb(34, 42, 50));
    // lockers on both sides with shirts on their hooks
    for (int i = 0; i < 3; i++) {
        for (int x : {4 + 30 * i, 546 + 30 * i}) {
            l.rechteck(x, 60, 28, 240, Rgb(120, 70, 40));
            l.kante(x, 60, 28, 240, 2, true);
            l.rechteck(x + 6, 90, 16, 22, Rgb(200, 30, 40));
            l.rechteck(x + 2, 90, 24, 6, Rgb(200, 30, 40));
        }
    }
    // the bench and the floor
    l.rechteck(0, 340, 640, 140, Rgb(60, 50, 44));
    for (int x = 0; x < 640; x += 40) l.rechteck(x, 340, 1, 140, Rgb(48, 40, 36));
    l.rechteck(90, 300, 460, 14, Rgb(150, 100, 60));
    l.kante(90, 300, 460, 14, 2, true);
    // the tactics board behind the panel
    l.rechteck(96, 56, 448, 288, Rgb(24, 60, 40));
    l.kante(96, 56, 448, 288, 4, false);
    // the panel area of the buttons
    l.abdunkeln(100, 346, 440, 130, -120);
    return Schreibe(k, "tkabine.all", l);
}

// The four promise pictures: the victory appeal (0, 0) 82 x 40, the
// important-match appeal (94, 0) 92 x 40, the bonus (0, 42) 82 x 20 and the
// days off (94, 42) 92 x 20.
bool Gen_Tkabpic(const Gen_Kontext& k)
{
    Leinwand l(186, 62, SCHWARZ);
    auto platte = [&l](int x, int y, int w, int h, uint16_t c) {
        l.abgerundet(x, y, w, h, 4, c);
        l.kante(x, y, w, h, 2, true);
    };
    platte(0, 0, 82, 40, Rgb(40, 90, 160));
    platte(94, 0, 92, 40, Rgb(150, 50, 40));
    platte(0, 42, 82, 20, Rgb(150, 120, 30));
    platte(94, 42, 92, 20, Rgb(40, 120, 70));
    return Schreibe(k, "tkabpic.all", l);
}

// The nine threats, 24 x 16 each, one above the other: the training areas
// they lean on (fitness, technique, tactics, ...) as simple pictograms.
void Drohungen(Bild* b, int)
{
    Leinwand l(b->Map->Br, b->Map->Ho, SCHLUESSEL);
    l.hart = true;
    const uint16_t farbe[9] = {Rgb(220, 60, 40),  Rgb(230, 140, 30), Rgb(220, 200, 40),
                               Rgb(60, 170, 60),  Rgb(40, 150, 200), Rgb(80, 80, 210),
                               Rgb(160, 70, 190), Rgb(200, 80, 140), Rgb(150, 150, 150)};
    for (int i = 0; i < 9; i++) {
        const int y = 16 * i;
        l.rechteck(1, y + 1, 22, 14, farbe[i]);
        l.rechteck(2, y + 2, 20, 1, Farbe_Mischen(farbe[i], WEISS, 120));
        // an exclamation mark and i + 1 bars of weight
        l.rechteck(4, y + 3, 3, 7, WEISS);
        l.rechteck(4, y + 11, 3, 2, WEISS);
        for (int j = 0; j <= i % 3; j++) l.rechteck(10 + 4 * j, y + 12 - 3 * (i / 3) - 2, 3, 3 + 3 * (i / 3), SCHWARZ);
    }
    for (int y = 0; y < l.ho && y < b->Map->Ho; y++)
        std::memcpy(b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes, &l.px[static_cast<size_t>(y * l.br)],
                    static_cast<size_t>(l.br) * 2);
}

bool Gen_Anzeige(const Gen_Kontext& k)
{
    return Gen_Hintergruende(k) && Gen_Kamera(k) && Gen_Bigfont(k) && Gen_Anzsym(k) && Gen_Saufstell(k) &&
           Gen_Tkabine(k) && Gen_Tkabpic(k);
}

}  // namespace

ELF_GENERATOR("match display", 33, Gen_Anzeige);

ELF_BOGEN_STUECKE({"statis.all", 376, 32, 24, 144, "the nine half-time threats", Drohungen, 0, BOGEN_OFFEN});
