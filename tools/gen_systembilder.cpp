// The pictures of the system layer: the colour tables ("colozel.all", the team
// colours "tricol1a.all" and "tricol1b.all"), the title picture "start.all",
// the main-menu office "hghauptm.all" and the end picture "sp_endpi.all"; and,
// as pieces of the sheet registry, the turn clock ("zeit.all"), the end
// picture's digits and words ("end_zahl.all") and the slider knobs, page
// arrows and the home-region button of "buttons.all".
//
// The scheme throughout: night blue and pitch green with gold for what
// matters, warm wood in the office. Pieces the game makes transparent by their
// top-left pixel lie on the key colour magenta and are drawn with hard edges,
// so no rim takes on the key's hue.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/generator.h"
#include "tools/leinwand.h"
#include "gfx/bild.h"
#include "tools/boegen.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t SCHWARZ = Rgb(8, 8, 8);
constexpr uint16_t WEISS = Rgb(255, 255, 255);
constexpr uint16_t NACHT = Rgb(10, 16, 40);
constexpr uint16_t BLAU = Rgb(30, 56, 118);
constexpr uint16_t RASEN = Rgb(38, 128, 58);
constexpr uint16_t RASEN_HELL = Rgb(50, 148, 70);
constexpr uint16_t GOLD = Rgb(242, 198, 66);
constexpr uint16_t GOLD_DUNKEL = Rgb(150, 104, 22);
constexpr uint16_t HOLZ = Rgb(112, 66, 34);
constexpr uint16_t HOLZ_HELL = Rgb(158, 102, 54);
// The band of the end picture that the play time is set into; the digit
// strip lies on the same colour, so its pieces join seamlessly.
constexpr uint16_t END_GRUND = Rgb(14, 30, 64);

// A small fixed random sequence for scattered details (window lights, crowd).
struct Folge {
    uint32_t s;
    explicit Folge(uint32_t start) : s(start) {}
    int naechste(int n)
    {
        s = s * 1103515245u + 12345u;
        return static_cast<int>((s >> 16) % static_cast<uint32_t>(n));
    }
};

bool Schreibe_Bild(const Gen_Kontext& k, const char* datei, const Leinwand& l)
{
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, std::string("grafik/") + datei, bytes);
}

// ---- Colour tables ---------------------------------------------------------------

// The interface colours at their pixel places (x 8 the colour most screens
// use, 12 the error red, 14 the start-up labels; 9 and 2 the names of the
// human managers' clubs, which stand on cells of x 8 and must read there,
// also where a panel lays the cells half-seen over a dark office: a grey
// another manager's club was read in vanished on such a lilac, so it is a
// dark blue, no lighter than the green of the club in turn;
// 10 the second highlight, a light green: the booking calendar marks the
// days that can be booked with it beside the unbookable ones in x 8, and a
// pale blue there read as the same pale cell once the panel was mixed over
// the office); the rest of the row shows the scheme.
bool Gen_Colozel(const Gen_Kontext& k)
{
    Leinwand l(32, 1, NACHT);
    const uint16_t zeile[32] = {
        NACHT,  Rgb(32, 36, 44), Rgb(24, 40, 160), BLAU,   RASEN,  RASEN_HELL, GOLD_DUNKEL, GOLD,
        0xFEFF, Rgb(0, 100, 60), Rgb(140, 222, 120), 0xFCB9, 0xD000, 0xDAF0,     0xFEE0,      WEISS,
        HOLZ,   HOLZ_HELL,       Rgb(196, 170, 128), END_GRUND, Rgb(70, 70, 78), Rgb(170, 170, 178), Rgb(226, 226, 232),
        Rgb(200, 40, 40), Rgb(40, 160, 60), Rgb(240, 220, 60), Rgb(60, 100, 200), Rgb(250, 140, 30),
        Rgb(120, 40, 140), Rgb(20, 140, 160), Rgb(140, 100, 60), SCHWARZ,
    };
    for (int x = 0; x < 32; x++) l.set(x, 0, zeile[x]);
    return Schreibe_Bild(k, "colozel.all", l);
}

// Club colours that stand out against the green of the pitch: set A the
// shirts, set B the matching second colours (shorts and trim). Row i of each
// file holds colour i; the game reads it at x 31.
bool Gen_Trikotfarben(const Gen_Kontext& k)
{
    const uint16_t SATZ_A[16] = {
        Rgb(214, 30, 36),  Rgb(250, 250, 250), Rgb(24, 62, 168),  Rgb(252, 214, 20),
        Rgb(30, 30, 34),   Rgb(120, 20, 44),   Rgb(250, 128, 20), Rgb(110, 170, 230),
        Rgb(18, 34, 84),   Rgb(112, 40, 150),  Rgb(150, 154, 160), Rgb(170, 40, 20),
        Rgb(230, 180, 60), Rgb(240, 110, 170), Rgb(110, 70, 40),  Rgb(20, 150, 170),
    };
    const uint16_t SATZ_B[16] = {
        Rgb(250, 250, 250), Rgb(20, 20, 24),    Rgb(250, 250, 250), Rgb(24, 40, 110),
        Rgb(250, 250, 250), Rgb(90, 160, 220),  Rgb(20, 20, 24),    Rgb(250, 250, 250),
        Rgb(220, 30, 40),   Rgb(250, 250, 250), Rgb(24, 62, 168),   Rgb(250, 220, 120),
        Rgb(20, 20, 24),    Rgb(250, 250, 250), Rgb(240, 200, 120), Rgb(250, 250, 250),
    };
    for (int satz = 0; satz < 2; satz++) {
        const uint16_t* farben = satz == 0 ? SATZ_A : SATZ_B;
        Leinwand l(32, 16);
        for (int i = 0; i < 16; i++) {
            // a shirt-like swatch: the colour with a darker left third
            l.rechteck(0, i, 32, 1, farben[i]);
            l.rechteck(0, i, 10, 1, Farbe_Mischen(farben[i], SCHWARZ, 60));
        }
        if (!Schreibe_Bild(k, satz == 0 ? "tricol1a.all" : "tricol1b.all", l)) return false;
    }
    return true;
}

// ---- Shared scenery --------------------------------------------------------------

// A football: white with dark patches, turned by `winkel` (radians).
void Ball(Leinwand& l, double cx, double cy, double r, double winkel)
{
    l.scheibe(cx, cy, r, Rgb(236, 236, 236));
    // patches: one in the middle (moving with the turn) and five around it
    double mx = cx + r * 0.35 * std::sin(winkel), my = cy - r * 0.1;
    auto fuenfeck = [&](double px, double py, double pr, double dreh) {
        std::vector<std::pair<double, double>> e;
        for (int i = 0; i < 5; i++) {
            double a = dreh + i * 2 * M_PI / 5;
            e.push_back({px + pr * std::sin(a), py - pr * std::cos(a)});
        }
        l.polygon(e, Rgb(30, 30, 36));
    };
    fuenfeck(mx, my, r * 0.3, winkel);
    for (int i = 0; i < 5; i++) {
        double a = winkel + i * 2 * M_PI / 5;
        double px = mx + r * 0.75 * std::sin(a), py = my - r * 0.75 * std::cos(a);
        double dx = px - cx, dy = py - cy;
        if (dx * dx + dy * dy < r * r * 0.8) fuenfeck(px, py, r * 0.2, a + M_PI);
    }
    l.ring(cx, cy, r - 1.2, r + 0.2, Rgb(60, 60, 70));
}

// A floodlight mast with its bank of lamps and glow.
void Flutlicht(Leinwand& l, int x, int y_fuss, int y_kopf)
{
    l.linie(x, y_fuss, x, y_kopf + 10, 4, Rgb(40, 44, 56));
    l.linie(x - 6, y_fuss, x, y_kopf + 40, 2, Rgb(40, 44, 56));
    l.linie(x + 6, y_fuss, x, y_kopf + 40, 2, Rgb(40, 44, 56));
    for (int r = 60; r > 0; r -= 6) l.ellipse(x, y_kopf, r, r * 0.8, Rgb(255, 246, 200), 22);
    l.abgerundet(x - 22, y_kopf - 10, 44, 20, 3, Rgb(50, 54, 66));
    for (int j = 0; j < 2; j++)
        for (int i = 0; i < 4; i++) l.scheibe(x - 15 + i * 10, y_kopf - 4 + j * 9, 3.5, Rgb(255, 252, 230));
}

// Stands with a crowd of dots under the night sky, a pitch in perspective
// below `horizont`.
void Stadion(Leinwand& l, int horizont, uint32_t saat)
{
    l.verlauf(0, 0, l.br, horizont - 70, NACHT, BLAU);
    Folge f(saat);
    for (int i = 0; i < 60; i++) l.set(f.naechste(l.br), f.naechste(horizont - 120), Rgb(200, 210, 240));
    // the stands: a dark roof line, then rows of spectators
    l.polygon({{0, double(horizont - 95)}, {double(l.br), double(horizont - 95)}, {double(l.br), double(horizont)},
               {0, double(horizont)}},
              Rgb(24, 28, 44));
    l.rechteck(0, horizont - 98, l.br, 4, Rgb(70, 76, 96));
    for (int y = horizont - 88; y < horizont - 6; y += 4)
        for (int x = f.naechste(4); x < l.br; x += 3 + f.naechste(3)) {
            static const uint16_t PUNKTE[] = {Rgb(180, 60, 60), Rgb(200, 200, 210), Rgb(60, 90, 170),
                                              Rgb(210, 180, 80), Rgb(90, 96, 110)};
            l.mischen(x, y, PUNKTE[f.naechste(5)], 150);
        }
    l.rechteck(0, horizont - 6, l.br, 6, Rgb(60, 40, 36));  // advertising boards
    for (int x = 0; x < l.br; x += 80) l.rechteck(x + 4, horizont - 5, 72, 4, x % 160 ? GOLD_DUNKEL : Rgb(150, 30, 30));
    // the pitch: stripes widening towards the viewer
    int y = horizont, n = 0;
    for (double h = 10; y < l.ho; h *= 1.22, n++) {
        int hi = std::max(1, int(h));
        l.rechteck(0, y, l.br, hi, n % 2 ? RASEN : RASEN_HELL);
        y += hi;
    }
    // the halfway line and the centre circle
    double mx = l.br / 2.0, my = horizont + (l.ho - horizont) * 0.45;
    l.linie(mx - 40, horizont, mx + 40, horizont, 2, WEISS, 200);
    l.linie(mx, horizont, mx, l.ho, 3, WEISS, 200);
    std::vector<std::pair<double, double>> kreis;
    for (int i = 0; i <= 64; i++) {
        double a = i * 2 * M_PI / 64;
        kreis.push_back({mx + 150 * std::cos(a), my + 45 * std::sin(a)});
    }
    for (size_t i = 0; i + 1 < kreis.size(); i++)
        l.linie(kreis[i].first, kreis[i].second, kreis[i + 1].first, kreis[i + 1].second, 3, WEISS, 200);
    l.ellipse(mx, my, 5, 2.5, WEISS);
}

// ---- Title picture ---------------------------------------------------------------

bool Gen_Titelbild(const Gen_Kontext& k)
{
    Leinwand l(640, 480);
    Stadion(l, 300, 1996);
    Flutlicht(l, 60, 210, 40);
    Flutlicht(l, 580, 210, 40);
    Ball(l, 470, 410, 34, 0.4);
    l.ellipse(478, 446, 34, 7, SCHWARZ, 90);
    l.text_schatten(320, 92, "Quellwerk präsentiert", 20, Rgb(210, 214, 230), SCHWARZ, 2, 2, Schrift::NORMAL,
                    Ausrichtung::MITTE);
    l.text_schatten(320, 185, "ELFMARK", 92, GOLD, SCHWARZ, 4, 4, Schrift::SERIF_FETT, Ausrichtung::MITTE);
    l.rechteck(150, 202, 340, 3, GOLD_DUNKEL);
    l.text_schatten(320, 238, "Der Fußballmanager", 28, WEISS, SCHWARZ, 2, 2, Schrift::FETT, Ausrichtung::MITTE);
    l.text_schatten(628, 470, "Version 1.30", 13, Rgb(220, 230, 220), SCHWARZ, 1, 1, Schrift::NORMAL,
                    Ausrichtung::RECHTS);
    return Schreibe_Bild(k, "start.all", l);
}

// ---- The manager's office (main-menu background) -----------------------------------

// The pelmet over the office window: it spans the season-end presentation's
// panel (x 100..540) around the rows of its title (y 60..80).
constexpr int BUERO_BLENDE_X = 90, BUERO_BLENDE_Y = 44, BUERO_BLENDE_BR = 460, BUERO_BLENDE_HO = 46;

bool Gen_Buero(const Gen_Kontext& k)
{
    Leinwand l(640, 480);
    // wallpaper with faint stripes, a wooden dado, the floor line behind the desk
    l.verlauf(0, 0, 640, 320, Rgb(204, 178, 134), Rgb(160, 130, 92));
    for (int x = 0; x < 640; x += 16) l.abdunkeln(x, 0, 6, 320, -12);
    l.verlauf(0, 300, 640, 40, HOLZ_HELL, HOLZ);
    l.rechteck(0, 300, 640, 2, Rgb(90, 52, 26));

    // the window onto the club's ground
    const int wx = 196, wy = 36, wb = 248, wh = 196;
    l.rechteck(wx - 10, wy - 10, wb + 20, wh + 20, HOLZ);
    l.kante(wx - 10, wy - 10, wb + 20, wh + 20, 3, true);
    Leinwand aussen(wb, wh);
    aussen.verlauf(0, 0, wb, 90, Rgb(120, 170, 220), Rgb(190, 215, 235));
    aussen.rechteck(0, 70, wb, 50, Rgb(120, 124, 136));
    aussen.rechteck(0, 66, wb, 4, Rgb(200, 40, 40));
    Folge f(7);
    for (int y = 74; y < 118; y += 3)
        for (int x = f.naechste(3); x < wb; x += 3 + f.naechste(2))
            aussen.mischen(x, y, f.naechste(2) ? Rgb(200, 60, 60) : Rgb(230, 230, 236), 140);
    for (int y = 120, n = 0; y < wh; y += 8 + n * 2, n++) aussen.rechteck(0, y, wb, 8 + n * 2, n % 2 ? RASEN : RASEN_HELL);
    aussen.linie(wb / 2.0, 120, wb / 2.0, wh, 2, WEISS, 200);
    l.kopieren(aussen, 0, 0, wb, wh, wx, wy);
    l.rechteck(wx + wb / 2 - 3, wy, 6, wh, HOLZ_HELL);
    l.rechteck(wx, wy + 80, wb, 6, HOLZ_HELL);
    l.abdunkeln(wx, wy, wb, wh, 18);  // the glass

    // a dark velvet pelmet over the window, the width of the season-end
    // presentation's panel: the panel's title and its shadow stand on it
    // (a title on the light wall or the sky would show its shadow as a
    // second copy of itself)
    l.verlauf(BUERO_BLENDE_X, BUERO_BLENDE_Y, BUERO_BLENDE_BR, BUERO_BLENDE_HO, Rgb(66, 26, 32), Rgb(40, 14, 20));
    for (int x = BUERO_BLENDE_X + 12; x < BUERO_BLENDE_X + BUERO_BLENDE_BR; x += 24) l.abdunkeln(x, BUERO_BLENDE_Y, 4, BUERO_BLENDE_HO, 10);
    l.rechteck(BUERO_BLENDE_X, BUERO_BLENDE_Y + BUERO_BLENDE_HO - 3, BUERO_BLENDE_BR, 3, GOLD_DUNKEL);

    // a calendar on the left wall, the club's pennant over the trophy: the
    // right wall lies under the F-key bar. The calendar names no month, since
    // the picture stands in every month of the season.
    l.rechteck(104, 96, 60, 76, Rgb(246, 244, 236));
    l.rechteck(104, 96, 60, 18, Rgb(180, 30, 36));
    for (int i = 0; i < 4; i++) l.rechteck(112 + i * 14, 92, 3, 9, Rgb(70, 70, 80));
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 7; i++) l.rechteck(108 + i * 8, 120 + j * 10, 5, 6, Rgb(150, 150, 160));
    // (below the pelmet: the season end's title row stays dark)
    l.polygon({{487, 98}, {523, 98}, {505, 136}}, Rgb(200, 30, 40));
    l.polygon({{492, 103}, {518, 103}, {505, 125}}, WEISS);
    l.linie(483, 96, 527, 96, 3, GOLD_DUNKEL);

    // the trophy on its shelf
    l.rechteck(470, 200, 70, 6, HOLZ);
    l.rechteck(494, 186, 22, 14, Rgb(60, 40, 26));
    l.ellipse(505, 160, 17, 20, GOLD);
    l.rechteck(501, 176, 8, 10, GOLD_DUNKEL);
    l.ring(486, 156, 5, 8, GOLD_DUNKEL);
    l.ring(524, 156, 5, 8, GOLD_DUNKEL);
    l.ellipse(500, 152, 5, 10, Rgb(255, 236, 160), 160);

    // the desk, its mat, papers, the telephone and a lamp
    l.verlauf(0, 340, 640, 140, Rgb(96, 54, 28), Rgb(58, 30, 14));
    l.rechteck(0, 340, 640, 4, Rgb(150, 96, 52));
    // the mat spans the season-end presentation's panel (x 100..540), so the
    // bottom line's league and club name (y 376..396) stand on it whole, not
    // across its edges; it is bare: the panels show the picture through their
    // rows, and papers on it read through a results list, while beside it the
    // office's buttons cover the desk
    l.abgerundet(BUERO_BLENDE_X + 4, 366, BUERO_BLENDE_BR - 8, 104, 6, Rgb(26, 70, 44));
    l.kante(BUERO_BLENDE_X + 4, 366, BUERO_BLENDE_BR - 8, 104, 2, false);
    l.abgerundet(30, 352, 46, 26, 6, Rgb(30, 30, 34));
    l.abgerundet(34, 344, 38, 10, 4, Rgb(44, 44, 50));
    l.ellipse(492, 362, 26, 7, Rgb(40, 50, 40));
    l.linie(492, 360, 512, 300, 4, Rgb(40, 50, 40));
    l.polygon({{498, 288}, {548, 298}, {530, 326}}, Rgb(30, 90, 50));
    l.ellipse(534, 318, 12, 5, Rgb(255, 240, 180), 120);
    return Schreibe_Bild(k, "hghauptm.all", l);
}

// ---- The end picture ---------------------------------------------------------------

constexpr int ZEIT_Y = 377;  // where the play time is set into the end picture

bool Gen_Endbild(const Gen_Kontext& k)
{
    Leinwand l(640, 480);
    Stadion(l, 280, 90);
    Flutlicht(l, 60, 190, 36);
    Flutlicht(l, 580, 190, 36);
    l.abdunkeln(0, 0, 640, 480, -90);  // the lights are going out
    l.text_schatten(320, 110, "Abpfiff!", 64, GOLD, SCHWARZ, 3, 3, Schrift::SERIF_FETT, Ausrichtung::MITTE);
    l.text_schatten(320, 150, "Vielen Dank fürs Spielen", 24, WEISS, SCHWARZ, 2, 2, Schrift::FETT, Ausrichtung::MITTE);
    // the panel with the play time
    l.abgerundet(130, 322, 380, 104, 10, Rgb(6, 12, 28));
    l.abgerundet(134, 326, 372, 96, 8, END_GRUND);
    l.text(320, 358, "Ihre Spielzeit", 20, GOLD, Schrift::FETT, Ausrichtung::MITTE);
    l.rechteck(150, ZEIT_Y - 4, 340, 37, END_GRUND);
    l.text_schatten(320, 462, "Weiter mit einem Mausklick", 14, Rgb(200, 206, 220), SCHWARZ, 1, 1, Schrift::NORMAL,
                    Ausrichtung::MITTE);
    return Schreibe_Bild(k, "sp_endpi.all", l);
}

// ---- Pieces of the shared sheets -------------------------------------------------

// A piece is drawn on a canvas of its size, then copied into the registry's
// picture.
void Ins_Stueck(const Leinwand& l, Bild* b)
{
    for (int y = 0; y < l.ho && y < b->Map->Ho; y++)
        for (int x = 0; x < l.br && x < b->Map->Br; x++) {
            uint16_t c = l.px[static_cast<size_t>(y * l.br + x)];
            uint8_t* p = b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x;
            p[0] = static_cast<uint8_t>(c);
            p[1] = static_cast<uint8_t>(c >> 8);
        }
}

Leinwand Stueck_Leinwand(const Bild* b, uint16_t grund = SCHLUESSEL)
{
    Leinwand l(b->Map->Br, b->Map->Ho, grund);
    l.hart = grund == SCHLUESSEL;
    return l;
}

// The turn clock. Strip: for each of the 60 cells the cursor (row y 0), a
// marked cell (y 8) and an empty cell (y 16). Face: 72 x 72, its dots laid on
// by the game at the cells' positions plus 4.
void Uhr_Zellen(Bild* b, int)
{
    Leinwand l = Stueck_Leinwand(b);
    for (int i = 0; i < 60; i++) {
        double cx = 8 * i + 4, cy = 4;
        l.scheibe(cx, cy, 3.2, Rgb(255, 236, 90));
        l.scheibe(cx, cy + 8, 3.0, Rgb(214, 40, 36));
        l.ring(cx, cy + 16, 1.6, 3.0, Rgb(70, 84, 110));
    }
    Ins_Stueck(l, b);
}

void Uhr_Blatt(Bild* b, int)
{
    Leinwand l = Stueck_Leinwand(b);
    l.scheibe(36, 36, 35.5, GOLD_DUNKEL);
    l.scheibe(36, 36, 33.5, GOLD);
    l.scheibe(36, 36, 31.5, NACHT);
    l.ring(36, 36, 27, 28, Rgb(44, 64, 110));
    for (int i = 0; i < 12; i++) {
        double a = i * M_PI / 6;
        l.linie(36 + 19 * std::sin(a), 36 - 19 * std::cos(a), 36 + 23 * std::sin(a), 36 - 23 * std::cos(a),
                i % 3 ? 1.2 : 2.4, Rgb(200, 206, 226));
    }
    l.scheibe(36, 36, 4, GOLD);
    Ins_Stueck(l, b);
}

// The end picture's digits 0-9 and the words "Stunde", "Stunden", "Minute",
// "Minuten" (n 10-13), on the colour of the end picture's band. The words keep
// a gap on their left, as a digit stands directly before each.
const char* const WOERTER[4] = {"Stunde", "Stunden", "Minute", "Minuten"};
constexpr int WORT_BR[4] = {93, 107, 87, 101};

int Wort_Pixel()
{
    int pixel = 22;
    for (int i = 0; i < 4; i++)
        while (pixel > 10 && Text_Breite(WOERTER[i], pixel) + 16 > WORT_BR[i]) pixel--;
    return pixel;
}

void End_Zahl(Bild* b, int n)
{
    Leinwand l = Stueck_Leinwand(b, END_GRUND);
    const int basis = 23;
    if (n < 10)
        l.text(11, basis, std::string(1, char('0' + n)), 24, GOLD, Schrift::FETT, Ausrichtung::MITTE);
    else
        l.text(8, basis, WOERTER[n - 10], Wort_Pixel(), WEISS);
    Ins_Stueck(l, b);
}

// A football: the slider's knob frame n of 38, turned by n / 38 of a turn.
void Regler_Knopf(Bild* b, int n)
{
    Leinwand l = Stueck_Leinwand(b);
    Ball(l, 10, 10, 8.6, n * 2 * M_PI / 38);
    Ins_Stueck(l, b);
}

void Regler_Schatten(Bild* b, int)
{
    Leinwand l = Stueck_Leinwand(b);
    l.ellipse(10, 13, 8, 4, Rgb(20, 24, 20));
    Ins_Stueck(l, b);
}

// The page arrows of the league tables: n 0 right, 1 left.
void Pfeil(Bild* b, int n)
{
    Leinwand l = Stueck_Leinwand(b);
    bool rechts = n == 0;
    double w = l.br, h = l.ho, m = h / 2.0;
    double spitze = rechts ? w - 3 : 3, fuss = rechts ? 3 : w - 3;
    l.polygon({{fuss, 4}, {spitze, m}, {fuss, h - 4}}, Rgb(20, 40, 24));
    l.polygon({{fuss + (rechts ? 2 : -2), 8}, {spitze + (rechts ? -4 : 4), m}, {fuss + (rechts ? 2 : -2), h - 8}},
              RASEN_HELL);
    Ins_Stueck(l, b);
}

// The button of the home-region window.
void Heimat_Knopf(Bild* b, int)
{
    Leinwand l = Stueck_Leinwand(b);
    l.abgerundet(0, 0, 90, 64, 10, Rgb(24, 36, 66));
    l.abgerundet(3, 3, 84, 58, 8, Rgb(40, 70, 130));
    l.text(45, 38, "OK", 22, WEISS, Schrift::FETT, Ausrichtung::MITTE);
    Ins_Stueck(l, b);
}

bool Gen_Systembilder(const Gen_Kontext& k)
{
    return Gen_Colozel(k) && Gen_Trikotfarben(k) && Gen_Titelbild(k) && Gen_Buero(k) && Gen_Endbild(k);
}

}  // namespace

ELF_GENERATOR("systembilder", 30, Gen_Systembilder);

ELF_BOGEN_STUECKE(
    {"zeit.all", 0, 0, 480, 24, "turn clock cells", Uhr_Zellen, 0},
    {"zeit.all", 0, 24, 72, 72, "turn clock face", Uhr_Blatt, 0},
    {"end_zahl.all", 0, 1, 22, 29, "play-time digit 0", End_Zahl, 0, BOGEN_OFFEN},
    {"end_zahl.all", 23, 1, 22, 29, "play-time digit 1", End_Zahl, 1, BOGEN_OFFEN},
    {"end_zahl.all", 46, 1, 22, 29, "play-time digit 2", End_Zahl, 2, BOGEN_OFFEN},
    {"end_zahl.all", 69, 1, 22, 29, "play-time digit 3", End_Zahl, 3, BOGEN_OFFEN},
    {"end_zahl.all", 92, 1, 22, 29, "play-time digit 4", End_Zahl, 4, BOGEN_OFFEN},
    {"end_zahl.all", 115, 1, 22, 29, "play-time digit 5", End_Zahl, 5, BOGEN_OFFEN},
    {"end_zahl.all", 138, 1, 22, 29, "play-time digit 6", End_Zahl, 6, BOGEN_OFFEN},
    {"end_zahl.all", 161, 1, 22, 29, "play-time digit 7", End_Zahl, 7, BOGEN_OFFEN},
    {"end_zahl.all", 184, 1, 22, 29, "play-time digit 8", End_Zahl, 8, BOGEN_OFFEN},
    {"end_zahl.all", 207, 1, 22, 29, "play-time digit 9", End_Zahl, 9, BOGEN_OFFEN},
    {"end_zahl.all", 230, 1, 93, 29, "play-time word: hour", End_Zahl, 10, BOGEN_OFFEN},
    {"end_zahl.all", 324, 1, 107, 29, "play-time word: hours", End_Zahl, 11, BOGEN_OFFEN},
    {"end_zahl.all", 432, 1, 87, 29, "play-time word: minute", End_Zahl, 12, BOGEN_OFFEN},
    {"end_zahl.all", 520, 1, 101, 29, "play-time word: minutes", End_Zahl, 13, BOGEN_OFFEN},
    {"buttons.all", 216, 120, 20, 20, "slider roll-in shadow", Regler_Schatten, 0},
    {"buttons.all", 520, 72, 40, 56, "page arrow right", Pfeil, 0},
    {"buttons.all", 504, 0, 56, 72, "page arrow right, large", Pfeil, 0},
    {"buttons.all", 480, 72, 40, 56, "page arrow left", Pfeil, 1},
    {"buttons.all", 448, 0, 56, 72, "page arrow left, large", Pfeil, 1},
    {"buttons.all", 0, 416, 90, 64, "home-region button", Heimat_Knopf, 0});

// The slider's knob sheets: horizontal (136, 60) 5 columns of 9 frames,
// vertical (96, 64) 2 columns of 19, 20 x 20 each; 38 frames are used, so
// the horizontal sheet leaves the lower cells of its last column to the frame
// corners and the roll-in shadow.
namespace {
struct Knopf_Zellen {
    Knopf_Zellen()
    {
        for (int f = 0; f < 38; f++) {
            Bogen_Stuecke().push_back({"buttons.all", 136 + 20 * (f / 9), 60 + 20 * (f % 9), 20, 20,
                                       "slider knob frame, horizontal sheet", Regler_Knopf, f});
            Bogen_Stuecke().push_back({"buttons.all", 96 + 20 * (f / 19), 64 + 20 * (f % 19), 20, 20,
                                       "slider knob frame, vertical sheet", Regler_Knopf, f});
        }
    }
} knopf_zellen;
}  // namespace
