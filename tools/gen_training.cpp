// The training pages' own pictures. As pieces of the sheet registry: the
// level markers and their cursor in "statis.all", the four position-group
// pictures and the level button of "training.all", the camp-map marker
// "traini2.all", its highlight "traini3.all", the quality labels and rating
// pictures "tlqual.all" and the day-programme dialog "sandreq.all". Drawn
// whole: "alles.all", the sixteen camp photos (198 x 120 side by side).

#include <cmath>
#include <cstring>
#include <string>

#include "gfx/bild.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t WEISS = Rgb(250, 250, 250);
constexpr uint16_t TINTE = Rgb(20, 24, 32);
constexpr uint16_t GRUEN = Rgb(60, 190, 70);
constexpr uint16_t ROT = Rgb(220, 40, 30);
constexpr uint16_t GOLD = Rgb(242, 198, 66);

Leinwand Hart(Bild* b)
{
    Leinwand l(b->Map->Br, b->Map->Ho, SCHLUESSEL);
    l.hart = true;
    return l;
}

// The level markers: normal (green) at x 0, warning (red) at x 12.
void Marken(Bild* b, int)
{
    Leinwand l = Hart(b);
    for (int i = 0; i < 2; i++) {
        l.scheibe(12 * i + 5.5, 5.5, 5.2, TINTE);
        l.scheibe(12 * i + 5.5, 5.5, 4.2, i ? ROT : GRUEN);
        l.scheibe(12 * i + 4.5, 4.0, 1.4, WEISS);
    }
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

void Cursor(Bild* b, int)
{
    Leinwand l = Hart(b);
    l.ring(7.5, 7.5, 5.5, 7.5, GOLD);
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

// A player of the group in a simple pose on a plate with the group's name.
void Gruppen(Bild* b, int)
{
    Leinwand l = Hart(b);
    static const char* const NAME[4] = {"Torwart", "Abwehr", "Mittelfeld", "Angriff"};
    static const uint16_t TRIKOT[4] = {Rgb(230, 190, 30), Rgb(40, 90, 200), Rgb(40, 150, 70), Rgb(200, 40, 40)};
    for (int g = 0; g < 4; g++) {
        const int x0 = 119 * g;
        l.abgerundet(x0 + 2, 0, 114, 106, 10, Rgb(44, 120, 54));
        for (int y = 8; y < 100; y += 16) l.rechteck(x0 + 6, y, 106, 8, Rgb(52, 134, 62));
        const double cx = x0 + 59;
        l.scheibe(cx, 30, 9, Rgb(236, 196, 160));
        l.rechteck(int(cx) - 12, 40, 24, 28, TRIKOT[g]);
        const double arm = g == 0 ? -20 : 10;  // the keeper reaches up
        l.linie(cx - 11, 44, cx - 24, 44 + arm, 5, TRIKOT[g]);
        l.linie(cx + 11, 44, cx + 24, 44 + arm, 5, TRIKOT[g]);
        l.rechteck(int(cx) - 12, 68, 24, 8, WEISS);
        l.linie(cx - 7, 76, cx - 12 - 4 * g, 98, 6, Rgb(236, 196, 160));
        l.linie(cx + 7, 76, cx + 10 + 4 * g, 98, 6, Rgb(236, 196, 160));
        if (g) l.scheibe(cx + 20 + 3 * g, 98, 6, WEISS);
        // the name above the player: the level buttons lie over the bottom
        l.text(int(cx), 17, NAME[g], 13, WEISS, Schrift::FETT, Ausrichtung::MITTE);
    }
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

// The level button, normal (green) at y 0 and warning (red) at y 32, twice.
void Stufen_Knopf(Bild* b, int)
{
    Leinwand l = Hart(b);
    for (int x = 0; x < 64; x += 32)
        for (int i = 0; i < 2; i++) {
            const uint16_t c = i ? ROT : GRUEN;
            l.scheibe(x + 15.5, 32 * i + 15.5, 14.5, TINTE);
            l.scheibe(x + 15.5, 32 * i + 15.5, 12.5, c);
            l.scheibe(x + 12.5, 32 * i + 11.5, 4, Farbe_Mischen(c, WEISS, 140));
        }
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

// A pin on the camp map.
void Ort_Marke(Bild* b, int)
{
    Leinwand l = Hart(b);
    l.polygon({{8, 14}, {22, 14}, {15, 33}}, TINTE);
    l.scheibe(15, 12, 11, TINTE);
    l.scheibe(15, 12, 9, ROT);
    l.scheibe(12, 9, 3, WEISS);
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

void Ort_Licht(Bild* b, int)
{
    Leinwand l = Hart(b);
    l.ring(19.5, 19.5, 15, 19.5, GOLD);
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

// The four quality labels, 42 x 24 each.
void Qualitaet_Namen(Bild* b, int)
{
    Leinwand l = Hart(b);
    static const char* const NAME[4] = {"Technik", "Kondition", "Laune", "Erholung"};
    for (int i = 0; i < 4; i++) {
        l.abgerundet(42 * i + 1, 2, 40, 20, 4, Rgb(40, 60, 100));
        l.text(42 * i + 21, 16, NAME[i], 9, WEISS, Schrift::FETT, Ausrichtung::MITTE);
    }
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

// The ratings 1..6 as six pictures of 54 x 24: that many stars.
void Qualitaet_Sterne(Bild* b, int)
{
    Leinwand l = Hart(b);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j <= i; j++) l.stern(54 * i + 5 + 8.5 * j, 12, 4.5, GOLD);
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

// The day-programme dialog: a plate with a bevelled frame.
void Dialog(Bild* b, int)
{
    Leinwand l = Hart(b);
    l.abgerundet(0, 0, 216, 200, 12, Rgb(196, 176, 130));
    l.verlauf(6, 6, 204, 188, Rgb(236, 222, 186), Rgb(206, 188, 140));
    l.kante(6, 6, 204, 188, 2, true);
    l.rechteck(16, 20, 184, 1, Rgb(150, 120, 70));
    l.set(0, 0, SCHLUESSEL);
    Leinwand_Auf_Bild(l, b);
}

// Sixteen small camp photos: a landscape by the camp's place and a house.
bool Gen_Lagerbilder(const Gen_Kontext& k)
{
    constexpr int BR = 198, HO = 120;
    Leinwand l(16 * BR, HO);
    for (int n = 0; n < 16; n++) {
        // each photo on a canvas of its own: nothing spills into the next
        Leinwand f(BR, HO);
        const int x0 = 0;
        const bool ausland = n >= 8;
        const double t = (n % 8) / 7.0;
        f.verlauf(x0, 0, BR, 80, ausland ? Rgb(40, 120, 210) : Rgb(110, 160, 220), Rgb(200, 222, 240));
        if (ausland) {
            f.scheibe(x0 + 160, 24, 12, Rgb(250, 220, 90));
            f.verlauf(x0, 70, BR, 18, Rgb(20, 110, 170), Rgb(60, 160, 200));
            f.verlauf(x0, 88, BR, 32, Rgb(230, 204, 150), Rgb(200, 170, 110));
        } else {
            f.ellipse(x0 + 40 + 80 * t, 74, 90, 30, Rgb(70, 120 + int(40 * t), 70));
            f.verlauf(x0, 78, BR, 42, Rgb(70, 150, 70), Rgb(40, 110, 50));
        }
        // the house grows with the camp's class
        const int hb = 40 + 6 * (n % 8), hh = 24 + 3 * (n % 8);
        const int hx = x0 + 20 + (n * 13) % 60, hy = 86 - hh;
        f.rechteck(hx, hy, hb, hh, Farbe_Mischen(Rgb(240, 230, 210), Rgb(200, 120, 90), 40 * (n % 3)));
        f.polygon({{double(hx - 4), double(hy)}, {double(hx + hb / 2), double(hy - 14)}, {double(hx + hb + 4), double(hy)}},
                  Rgb(160, 60, 40));
        for (int w = 0; w < hb / 10; w++) f.rechteck(hx + 4 + 10 * w, hy + 6, 5, 6, Rgb(60, 90, 140));
        f.kante(x0, 0, BR, HO, 1, false);
        l.kopieren(f, 0, 0, BR, HO, BR * n, 0);
    }
    return Gen_Schreibe_Grafik(k, "alles.all", l);
}

}  // namespace

ELF_GENERATOR("training", 34, Gen_Lagerbilder);
ELF_EIGENER_BOGEN("alles.all", 16 * 198, 120);

namespace {
struct Lagerbilder_Anmeldung {
    Lagerbilder_Anmeldung()
    {
        for (int n = 0; n < 16; n++)
            Bogen_Stuecke().push_back({"alles.all", 198 * n, 0, 198, 120, "training camp photo", nullptr, 0, BOGEN_OFFEN});
    }
} lagerbilder_anmelden;
}  // namespace

ELF_BOGEN_STUECKE({"statis.all", 376, 176, 24, 12, "training level markers", Marken, 0},
                  {"statis.all", 408, 224, 16, 16, "training marker cursor", Cursor, 0},
                  {"training.all", 0, 0, 476, 140, "training group pictures", Gruppen, 0},
                  {"training.all", 0, 142, 64, 64, "training level buttons", Stufen_Knopf, 0},
                  {"traini2.all", 0, 66, 30, 34, "training camp map marker", Ort_Marke, 0},
                  {"traini3.all", 0, 30, 40, 40, "training camp marker highlight", Ort_Licht, 0},
                  {"tlqual.all", 0, 0, 168, 24, "training camp quality labels", Qualitaet_Namen, 0},
                  {"tlqual.all", 0, 28, 324, 24, "training camp ratings", Qualitaet_Sterne, 0},
                  {"sandreq.all", 228, 96, 216, 200, "day programme dialog", Dialog, 0});
