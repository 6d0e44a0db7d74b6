// The pictures of the system layer: the colour tables ("colozel.all", the team
// colours "tricol1a.all" and "tricol1b.all"), the title picture "start.all",
// the main-menu office "hghauptm.all", the turn clock "zeit.all", the end
// picture "sp_endpi.all" with its digits and words "end_zahl.all", and the
// shared button sheet "buttons.all".
//
// The scheme throughout: night blue and pitch green with gold for what
// matters, warm wood in the office. Sheets whose pieces the game makes
// transparent by their top-left pixel lie on the key colour magenta and are
// drawn with hard edges, so no rim takes on the key's hue.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/generator.h"
#include "tools/leinwand.h"
#include "tools/rechtecke.h"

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
    for (const std::string& f : Rechtecke_Pruefen(datei, l.br, l.ho)) {
        std::fprintf(stderr, "elfgen: %s\n", f.c_str());
        return false;
    }
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, std::string("grafik/") + datei, bytes);
}

// ---- Colour tables ---------------------------------------------------------------

// The interface colours at their pixel places (x 8 the colour most screens
// use, 12 the error red, 14 the start-up labels); the rest of the row shows
// the scheme.
bool Gen_Colozel(const Gen_Kontext& k)
{
    Leinwand l(32, 1, NACHT);
    const uint16_t zeile[32] = {
        NACHT,  Rgb(32, 36, 44), Rgb(128, 132, 140), BLAU,   RASEN,  RASEN_HELL, GOLD_DUNKEL, GOLD,
        0xFEFF, 0x0673,          0xAEFF,             0xFCB9, 0xD000, 0xDAF0,     0xFEE0,      WEISS,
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

    // a pennant of the club on the left wall, a calendar on the right
    l.polygon({{140, 80}, {180, 80}, {160, 150}}, Rgb(200, 30, 40));
    l.polygon({{146, 86}, {174, 86}, {160, 128}}, WEISS);
    l.linie(136, 78, 184, 78, 3, GOLD_DUNKEL);
    l.rechteck(470, 60, 60, 76, Rgb(246, 244, 236));
    l.rechteck(470, 60, 60, 18, Rgb(180, 30, 36));
    l.text(500, 74, "Juli", 13, WEISS, Schrift::FETT, Ausrichtung::MITTE);
    for (int j = 0; j < 5; j++)
        for (int i = 0; i < 7; i++) l.rechteck(474 + i * 8, 84 + j * 10, 5, 6, j == 1 && i == 5 ? Rgb(200, 40, 40) : Rgb(150, 150, 160));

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
    l.abgerundet(180, 372, 280, 96, 6, Rgb(26, 70, 44));
    l.kante(180, 372, 280, 96, 2, false);
    l.polygon({{230, 384}, {330, 378}, {338, 452}, {236, 458}}, Rgb(244, 242, 232));
    for (int i = 0; i < 6; i++) l.linie(244, 398 + i * 9, 318 - (i % 2) * 20, 394 + i * 9, 1.2, Rgb(120, 120, 130));
    l.polygon({{350, 392}, {436, 396}, {432, 446}, {346, 442}}, Rgb(232, 230, 214));
    l.text(360, 410, "Bilanz", 12, Rgb(40, 40, 60), Schrift::FETT);
    l.abgerundet(122, 352, 46, 26, 6, Rgb(30, 30, 34));
    l.abgerundet(126, 344, 38, 10, 4, Rgb(44, 44, 50));
    l.ellipse(492, 362, 26, 7, Rgb(40, 50, 40));
    l.linie(492, 360, 512, 300, 4, Rgb(40, 50, 40));
    l.polygon({{498, 288}, {548, 298}, {530, 326}}, Rgb(30, 90, 50));
    l.ellipse(534, 318, 12, 5, Rgb(255, 240, 180), 120);
    return Schreibe_Bild(k, "hghauptm.all", l);
}

// ---- The turn clock ----------------------------------------------------------------

// Strip: for each of the 60 cells the cursor (row y 0), a marked cell (y 8)
// and an empty cell (y 16). Face: 72 x 72 at (0, 24), its dots laid on by the
// game at the cells' positions plus 4.
bool Gen_Uhr(const Gen_Kontext& k)
{
    Leinwand l(480, 96, SCHLUESSEL);
    l.hart = true;
    for (int i = 0; i < 60; i++) {
        double cx = 8 * i + 4, cy = 4;
        l.scheibe(cx, cy, 3.2, Rgb(255, 236, 90));
        l.scheibe(cx, cy + 8, 3.0, Rgb(214, 40, 36));
        l.ring(cx, cy + 16, 1.6, 3.0, Rgb(70, 84, 110));
    }
    l.scheibe(36, 24 + 36, 35.5, GOLD_DUNKEL);
    l.scheibe(36, 24 + 36, 33.5, GOLD);
    l.scheibe(36, 24 + 36, 31.5, NACHT);
    l.ring(36, 24 + 36, 27, 28, Rgb(44, 64, 110));
    for (int i = 0; i < 12; i++) {
        double a = i * M_PI / 6;
        l.linie(36 + 19 * std::sin(a), 60 - 19 * std::cos(a), 36 + 23 * std::sin(a), 60 - 23 * std::cos(a),
                i % 3 ? 1.2 : 2.4, Rgb(200, 206, 226));
    }
    l.scheibe(36, 60, 4, GOLD);
    return Schreibe_Bild(k, "zeit.all", l);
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

// Digits 0-9 at x 23 d (22 wide), then "Stunde", "Stunden", "Minute",
// "Minuten", all from y 1, 29 high. The words keep a gap on their left, as a
// digit stands directly before each.
bool Gen_End_Zahlen(const Gen_Kontext& k)
{
    Leinwand l(640, 30, END_GRUND);
    const int basis = 1 + 23;
    for (int d = 0; d < 10; d++)
        l.text(23 * d + 11, basis, std::string(1, char('0' + d)), 24, GOLD, Schrift::FETT, Ausrichtung::MITTE);
    struct Wort {
        const char* text;
        int x, w;
    } const WOERTER[4] = {{"Stunde", 230, 93}, {"Stunden", 324, 107}, {"Minute", 432, 87}, {"Minuten", 520, 101}};
    int pixel = 22;
    for (const Wort& w : WOERTER)
        while (pixel > 10 && Text_Breite(w.text, pixel) + 16 > w.w) pixel--;
    for (const Wort& w : WOERTER) l.text(w.x + 8, basis, w.text, pixel, WEISS);
    return Schreibe_Bild(k, "end_zahl.all", l);
}

// ---- The button sheet --------------------------------------------------------------

// A round face with light from the top left, of radius r on (cx, cy).
void Knopf_Rund(Leinwand& l, double cx, double cy, double r, uint16_t dunkel, uint16_t hell)
{
    l.scheibe(cx, cy, r, Farbe_Mischen(dunkel, SCHWARZ, 90));
    for (int i = 0; i < 8; i++) {
        double ri = r - 2 - i * (r - 4) / 9;
        l.scheibe(cx - i * 0.6, cy - i * 0.6, ri, Farbe_Mischen(dunkel, hell, i * 255 / 8));
    }
}

// Knob frame f: a ball turned by f / 38 of a full turn.
void Knopf_Bild(Leinwand& l, int x, int y, int f)
{
    Leinwand z(20, 20, SCHLUESSEL);
    z.hart = true;
    Ball(z, 10, 10, 8.6, f * 2 * M_PI / 38);
    l.kopieren(z, 0, 0, 20, 20, x, y);
}

// One band of the F-key faces: a soft bar across 98 x 32.
void F_Band(Leinwand& l, int x, int y, uint16_t farbe)
{
    l.abgerundet(x + 2, y + 3, 94, 26, 8, Farbe_Mischen(farbe, SCHWARZ, 80));
    l.abgerundet(x + 3, y + 4, 92, 24, 7, farbe);
    l.abgerundet(x + 6, y + 6, 86, 8, 4, Farbe_Mischen(farbe, WEISS, 90));
}

bool Gen_Buttons(const Gen_Kontext& k)
{
    Leinwand l(640, 480, SCHLUESSEL);
    l.hart = true;
    // icon buttons: the face, its shadow, the second kind
    Knopf_Rund(l, 152, 24, 22.5, Rgb(20, 90, 50), Rgb(130, 220, 140));
    l.scheibe(200, 24, 22.5, Rgb(16, 16, 20));
    Knopf_Rund(l, 248, 24, 22.5, GOLD_DUNKEL, Rgb(255, 236, 150));

    // "TD" icons: none, then four coloured marks
    const uint16_t TD[5] = {Rgb(90, 90, 100), Rgb(40, 170, 70), Rgb(240, 200, 40), Rgb(210, 40, 40), Rgb(50, 110, 220)};
    for (int i = 0; i < 5; i++) {
        if (i == 0)
            l.ring(128 + 12 * i + 6, 54, 2.5, 4.2, TD[i]);
        else
            l.abgerundet(128 + 12 * i + 2, 50, 8, 8, 2, TD[i]);
    }
    // "L,R" (left to right foot) and "D,O" (defensive to offensive): a scale
    // with its marker in seven places
    for (int i = 0; i < 7; i++) {
        int x = 252 + 12 * i;
        l.rechteck(x + 1, 53, 10, 2, Rgb(180, 184, 196));
        l.scheibe(x + 2 + i * 8 / 6.0, 54, 2.6, Rgb(240, 200, 40));
        l.rechteck(x + 5, 61, 2, 10, Rgb(180, 184, 196));
        l.scheibe(x + 6, 70 - i * 8 / 6.0, 2.6, Farbe_Mischen(Rgb(60, 110, 220), Rgb(220, 50, 40), i * 255 / 6));
    }

    // slider knobs: the horizontal sheet 5 columns of 9, the vertical 2 of 19
    for (int f = 0; f < 38; f++) {
        Knopf_Bild(l, 136 + 20 * (f / 9), 60 + 20 * (f % 9), f);
        Knopf_Bild(l, 96 + 20 * (f / 19), 64 + 20 * (f % 19), f);
    }
    l.ellipse(226, 133, 8, 4, Rgb(20, 24, 20));  // the roll-in shadow

    // frame corners: sunken (dark top-left band, light bottom-right) and raised
    auto ecke = [&](int x, int y, bool unten_links, bool tief) {
        uint16_t dunkel = 0x0001, hell = 0xFFFF;
        uint16_t erste = tief ? dunkel : hell, zweite = tief ? hell : dunkel;
        for (int j = 0; j < 8; j++)
            for (int i = 0; i < 8; i++) {
                // the diagonal splits the corner between the two bands
                bool erste_seite = unten_links ? i + (7 - j) < 7 : (7 - i) + j > 7;
                l.set(x + i, y + j, erste_seite ? erste : zweite);
            }
    };
    ecke(216, 112, true, true);
    ecke(228, 100, false, true);
    ecke(216, 152, true, false);
    ecke(228, 140, false, false);

    // text buttons: the plate and its shadow
    l.abgerundet(0, 384, 72, 16, 4, Rgb(30, 60, 120));
    l.abgerundet(1, 385, 70, 6, 3, Rgb(90, 130, 200));
    l.abgerundet(0, 400, 72, 16, 4, Rgb(16, 16, 20));

    // F-key bars: five slots each, a rail with a tab per slot
    for (int teil = 0; teil < 2; teil++) {
        int y0 = teil ? 361 : 241;
        l.abgerundet(442, y0, 94, 118, 8, Rgb(24, 36, 66));
        l.abgerundet(445, y0 + 3, 88, 112, 6, Rgb(36, 54, 96));
        for (int i = 0; i < 5; i++) {
            l.abgerundet(450, y0 + 6 + 22 * i, 78, 18, 4, Rgb(20, 30, 56));
            l.text(456, y0 + 20 + 22 * i, "F" + std::to_string(teil * 5 + i + 1), 11, GOLD, Schrift::FETT);
        }
    }
    for (int i = 0; i < 10; i++) {
        F_Band(l, 230, 160 + 32 * i, Rgb(60, 120, 200));
        F_Band(l, 334, 160 + 32 * i, GOLD);
    }

    // page arrows: small and large, right and left
    auto pfeil = [&](int x, int y, int w, int h, bool rechts) {
        double m = y + h / 2.0, spitze = rechts ? x + w - 3 : x + 3, fuss = rechts ? x + 3 : x + w - 3;
        l.polygon({{fuss, double(y + 4)}, {spitze, m}, {fuss, double(y + h - 4)}}, Rgb(20, 40, 24));
        l.polygon({{fuss + (rechts ? 2 : -2), double(y + 8)}, {spitze + (rechts ? -4 : 4), m},
                   {fuss + (rechts ? 2 : -2), double(y + h - 8)}},
                  RASEN_HELL);
    };
    pfeil(520, 72, 40, 56, true);
    pfeil(504, 0, 56, 72, true);
    pfeil(480, 72, 40, 56, false);
    pfeil(448, 0, 56, 72, false);

    // the button of the home-region window
    l.abgerundet(0, 416, 90, 64, 10, Rgb(24, 36, 66));
    l.abgerundet(3, 419, 84, 58, 8, Rgb(40, 70, 130));
    l.text(45, 454, "OK", 22, WEISS, Schrift::FETT, Ausrichtung::MITTE);
    return Schreibe_Bild(k, "buttons.all", l);
}

bool Gen_Systembilder(const Gen_Kontext& k)
{
    return Gen_Colozel(k) && Gen_Trikotfarben(k) && Gen_Titelbild(k) && Gen_Buero(k) && Gen_Uhr(k) &&
           Gen_Endbild(k) && Gen_End_Zahlen(k) && Gen_Buttons(k);
}

}  // namespace

ELF_GENERATOR("systembilder", 30, Gen_Systembilder);
