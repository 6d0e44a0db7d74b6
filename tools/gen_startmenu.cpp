// The pictures of the new-game set-up, all of our own design: the start
// menu's background "menu1.all" (a pitch at dusk seen from above), its card
// sheet "button1.all" (the "Modus" cards, the two switches, the cards of the
// three stacks), the boxes and the manager cards of "button2.all", the card
// captions "uebers.all", the digit strips "nummer1.all" to "nummer3.all"
// (24 x 40 a glyph; glyph 10 of each is "10"), the 23-pixel character sheet
// "font23.all", and the club choice "verein.all", the portrait choice
// "manager.all" and its two buttons "managbut.all".
//
// The cards are dark with a gold rim, since the game writes its words on them
// in the gold of the interface colour 43. Every piece the game makes
// transparent has the key colour in its sheet's top-left pixel; words and
// digits that are pasted onto a card are set on the card's face colour first,
// so their smoothed rims fit the card, and then the plain face becomes the key.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t WEISS = Rgb(255, 255, 255);
constexpr uint16_t SCHWARZ = Rgb(0, 0, 0);
constexpr uint16_t GOLD = Rgb(236, 196, 72);
constexpr uint16_t GOLD_DUNKEL = Rgb(140, 100, 28);
constexpr uint16_t GESICHT = Rgb(22, 46, 78);       // the cards' face
constexpr uint16_t GESICHT_UNTEN = Rgb(12, 26, 48);
constexpr uint16_t HELLBLAU = Rgb(190, 214, 240);
constexpr uint16_t RASEN = Rgb(38, 104, 46), RASEN_HELL = Rgb(52, 126, 58);

bool Schreiben(const Gen_Kontext& k, const char* datei, const Leinwand& l)
{
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, std::string("grafik/") + datei, bytes);
}

// Every pixel of exactly colour c becomes the key.
void Zu_Schluessel(Leinwand& l, int x, int y, int w, int h, uint16_t c)
{
    for (int j = y; j < y + h; j++)
        for (int i = x; i < x + w; i++)
            if (l.get(i, j) == c) l.set(i, j, SCHLUESSEL);
}

// A card: rounded, dark face, gold rim, a fine inner line.
void Karte(Leinwand& l, int x, int y, int w, int h)
{
    l.hart = true;
    l.abgerundet(x, y, w, h, 9, GOLD_DUNKEL);
    l.abgerundet(x + 1, y + 1, w - 2, h - 2, 8, GOLD);
    l.hart = false;
    Leinwand f(w - 6, h - 6);
    f.verlauf(0, 0, w - 6, h - 6, GESICHT, GESICHT_UNTEN);
    for (int j = 0; j < h - 6; j++)
        for (int i = 0; i < w - 6; i++) {
            // rounded inner corners
            const int dx = std::min(i, w - 7 - i), dy = std::min(j, h - 7 - j);
            if (dx < 6 && dy < 6 && std::hypot(6 - dx, 6 - dy) > 6.5) continue;
            l.set(x + 3 + i, y + 3 + j, f.get(i, j));
        }
    l.rechteck(x + 7, y + h - 9, w - 14, 1, Farbe_Mischen(GESICHT_UNTEN, GOLD, 90));
}

// ---- The digit strips --------------------------------------------------------------

bool Ziffern(const Gen_Kontext& k, const char* datei, uint16_t farbe)
{
    constexpr int BR = 24, HO = 40, GLYPHEN = 11;
    Leinwand l(BR * GLYPHEN, HO, GESICHT);
    for (int g = 0; g < GLYPHEN; g++) {
        const std::string t = std::to_string(g);
        const int px = g == 10 ? 22 : 34;
        const int w = Text_Breite(t, px, Schrift::FETT);
        // "10" is set narrow: each digit squeezed into half the cell
        if (g == 10) {
            Leinwand z(64, HO, GESICHT);
            z.text(32, 30, t, px, farbe, Schrift::FETT, Ausrichtung::MITTE);
            const int links = 32 - w / 2;
            for (int y = 0; y < HO; y++)
                for (int x = 0; x < BR; x++) l.set(g * BR + x, y, z.get(links + x * w / BR, y));
        } else {
            l.text(g * BR + BR / 2, 33, t, px, farbe, Schrift::FETT, Ausrichtung::MITTE);
        }
    }
    Zu_Schluessel(l, 0, 0, l.br, l.ho, GESICHT);
    return Schreiben(k, datei, l);
}

// ---- The 23-pixel character sheet ----------------------------------------------------

// Row 0 marks where each glyph from code 32 ends; band 0 (rows 0-22) holds
// the glyphs' cores, band 1 (rows 23-45) their soft rims, which the printer
// lays over at half level.
bool Font23(const Gen_Kontext& k)
{
    constexpr int HO = 23, PX = 17, GRUNDLINIE = 18;
    constexpr uint16_t MARKE = Rgb(255, 0, 255);
    std::vector<Leinwand> glyphen;
    int breite = 1;
    for (int c = 32; c < 256; c++) {
        // every letter a name may hold
        const std::string t = c == ' ' ? " " : Cp437_Zeichen_Utf8(c);
        const int w = t.empty() ? 0 : std::max(1, Text_Breite(t, PX, Schrift::FETT));
        Leinwand g(std::max(w, 1), HO, SCHWARZ);
        if (w) g.text(0, GRUNDLINIE, t, PX, WEISS, Schrift::FETT);
        if (!w) g.br = 0;
        glyphen.push_back(g);
        breite += w + 1;
    }
    Leinwand l(breite, 2 * HO, SCHWARZ);
    l.set(0, 0, MARKE);
    int x = 1;
    for (const Leinwand& g : glyphen) {
        for (int y = 1; y < HO; y++)
            for (int i = 0; i < g.br; i++) {
                const int stufe = (g.get(i, y) >> 5) & 0x3F;  // green: the coverage, 0..63
                if (stufe >= 30) l.set(x + i, y, WEISS);
                else if (stufe >= 8) l.set(x + i, HO + y, WEISS);
            }
        x += g.br;
        l.set(x++, 0, MARKE);
    }
    return Schreiben(k, "font23.all", l);
}

// ---- The start menu -------------------------------------------------------------------

// The pitch at dusk from above: mown stripes, the white lines, dark edges.
Leinwand Rasen_Grund()
{
    Leinwand l(640, 480);
    for (int y = 0; y < 480; y++) {
        const uint16_t c = (y / 40) % 2 ? RASEN : RASEN_HELL;
        l.rechteck(0, y, 640, 1, c);
    }
    Kunst_Zufall z(77);
    for (int i = 0; i < 9000; i++) l.mischen(z.Bereich(0, 639), z.Bereich(0, 479), Rgb(20, 70, 30), 90);
    l.linie(320, 0, 320, 480, 3, WEISS, 170);
    l.ring(320, 240, 90, 93, WEISS);
    l.scheibe(320, 240, 4, WEISS);
    l.rechteck(0, 14, 640, 3, Farbe_Mischen(RASEN, WEISS, 170));
    l.rechteck(0, 463, 640, 3, Farbe_Mischen(RASEN, WEISS, 170));
    // darker towards the edges, as under floodlights
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            const double dx = (x - 320) / 360.0, dy = (y - 240) / 300.0;
            const int d = int(std::min(1.0, dx * dx + dy * dy) * 150);
            l.mischen(x, y, SCHWARZ, d);
        }
    return l;
}

bool Menu1(const Gen_Kontext& k)
{
    Leinwand l = Rasen_Grund();
    l.text_schatten(20, 40, "Neues Spiel", 26, WEISS, SCHWARZ, 2, 2, Schrift::FETT);
    l.text_schatten(320, 456, "Linke Maustaste: mehr  \xC2\xB7  rechte Maustaste: weniger", 12, HELLBLAU, SCHWARZ, 1, 1,
                    Schrift::NORMAL, Ausrichtung::MITTE);
    return Schreiben(k, "menu1.all", l);
}

// A round switch: a ring, and inside the symbol of the game; lit when on.
void Schalter(Leinwand& l, int x, int y, int w, int h, bool an, bool national, const char* wort)
{
    const double cx = x + w / 2.0, cy = y + h / 2.0 - 6, r = 56;
    l.hart = true;
    l.scheibe(cx, cy, r + 4, GOLD_DUNKEL);
    l.scheibe(cx, cy, r + 2, an ? GOLD : Rgb(110, 110, 116));
    l.scheibe(cx, cy, r - 3, an ? GESICHT : Rgb(40, 44, 52));
    if (national) {
        // the colours of the national side
        const uint16_t streifen[3] = {SCHWARZ, Rgb(210, 30, 30), Rgb(250, 200, 0)};
        for (int i = 0; i < 3; i++) {
            const uint16_t c = an ? streifen[i] : Farbe_Mischen(streifen[i], Rgb(90, 90, 96), 200);
            l.rechteck(int(cx) - 30, int(cy) - 30 + 14 * i, 60, 14, c);
        }
        l.rechteck(int(cx) - 31, int(cy) - 31, 62, 1, WEISS);
    } else {
        // a ball
        const uint16_t ball = an ? WEISS : Rgb(150, 150, 156);
        l.scheibe(cx, cy - 8, 24, ball);
        l.scheibe(cx, cy - 8, 8, Rgb(30, 30, 34));
        for (int i = 0; i < 5; i++) {
            const double a = i * 2 * M_PI / 5 - M_PI / 2;
            l.scheibe(cx + 19 * std::cos(a), cy - 8 + 19 * std::sin(a), 5, Rgb(30, 30, 34));
        }
    }
    l.hart = false;
    l.text(int(cx), int(cy) + 40, wort, 13, an ? GOLD : Rgb(150, 150, 156), Schrift::FETT, Ausrichtung::MITTE);
    // "an" / "aus" on a small plate below the ring, so the word's rim is
    // smoothed into the plate and not into the key
    l.hart = true;
    l.abgerundet(int(cx) - 18, y + h - 17, 36, 16, 5, an ? GOLD_DUNKEL : Rgb(60, 62, 70));
    l.hart = false;
    l.text(int(cx), y + h - 5, an ? "an" : "aus", 12, WEISS, Schrift::FETT, Ausrichtung::MITTE);
}

bool Button1(const Gen_Kontext& k)
{
    Leinwand l(640, 480, SCHLUESSEL);
    // the "Modus" cards: one, two and three stars for the complexity
    for (int m = 0; m < 3; m++) {
        const int x = 142 * m;
        Karte(l, x, 0, 141, 139);
        for (int s = 0; s <= m; s++) l.stern(x + 70 + (s - m / 2.0) * 32, 62, 14, GOLD);
        const char* wort[3] = {"einfach", "mittel", "komplett"};
        l.text(x + 70, 112, wort[m], 14, HELLBLAU, Schrift::FETT, Ausrichtung::MITTE);
    }
    Karte(l, 426, 0, 141, 164);   // stack 1
    Karte(l, 0, 148, 172, 123);   // stack 2
    Karte(l, 172, 148, 141, 164); // stack 3
    Schalter(l, 313, 173, 146, 148, true, true, "National");
    Schalter(l, 459, 173, 146, 148, false, true, "National");
    Schalter(l, 0, 330, 149, 148, true, false, "Verein");
    Schalter(l, 149, 330, 149, 148, false, false, "Verein");
    return Schreiben(k, "button1.all", l);
}

// A big round box with a plate in its middle for the word the game writes.
// The word's strip lies 30 pixels into "Laden" and 40 into "Weiter".
void Box(Leinwand& l, int x, int y, bool gedrueckt, int platte_x)
{
    const double cx = x + 70, cy = y + 72, v = gedrueckt ? 2 : 0;
    l.scheibe(cx + 3, cy + 4, 66, Farbe_Mischen(SCHLUESSEL, SCHWARZ, 255));
    l.scheibe(cx + v, cy + v, 66, GOLD_DUNKEL);
    l.scheibe(cx + v, cy + v, 63, gedrueckt ? Rgb(200, 160, 50) : GOLD);
    l.scheibe(cx + v, cy + v, 56, gedrueckt ? GESICHT_UNTEN : GESICHT);
    l.ring(cx + v, cy + v, 44, 46, Farbe_Mischen(GESICHT, GOLD, 80));
    l.abgerundet(x + platte_x - 4 + int(v), y + 58 + int(v), 88, 27, 5, gedrueckt ? Rgb(6, 14, 28) : Rgb(8, 20, 40));
}

bool Button2(const Gen_Kontext& k)
{
    Leinwand l(640, 480, SCHLUESSEL);
    l.hart = true;
    for (int i = 0; i < 4; i++) Box(l, 140 * i, 0, i % 2 == 1, i < 2 ? 30 : 40);
    l.hart = false;
    // the cards of the manager's set-up
    Karte(l, 0, 152, 142, 139);    // start league
    Karte(l, 142, 152, 141, 164);  // club
    Karte(l, 283, 152, 172, 123);  // target third
    Karte(l, 455, 152, 141, 164);  // manager
    // the crest and the portrait are drawn below the club and manager card:
    // the cards point at them
    for (int x : {142 + 70, 455 + 70}) l.polygon({{x - 8.0, 300}, {x + 8.0, 300}, {x + 0.0, 310}}, GOLD);
    return Schreiben(k, "button2.all", l);
}

// The captions: set on the face colour, then the plain face made the key.
bool Uebers(const Gen_Kontext& k)
{
    Leinwand l(240, 150, GESICHT);
    auto person = [&](int x, int y) {
        l.scheibe(x + 20, y + 9, 7, HELLBLAU);
        l.ellipse(x + 20, y + 28, 13, 11, HELLBLAU);
    };
    person(6, 0);  // stack 1: the managers
    l.text(45 + 40, 22, "Saisons", 15, HELLBLAU, Schrift::FETT, Ausrichtung::MITTE);
    l.text(125 + 40, 22, "Stufe", 15, HELLBLAU, Schrift::FETT, Ausrichtung::MITTE);
    // the club card: a shield
    l.polygon({{20, 63}, {39, 63}, {39, 78}, {29.5, 90}, {20, 78}}, HELLBLAU);
    l.polygon({{24, 67}, {35, 67}, {35, 77}, {29.5, 85}, {24, 77}}, GESICHT);
    l.text(45 + 49, 82, "Kader", 15, HELLBLAU, Schrift::FETT, Ausrichtung::MITTE);
    l.text(137, 82, "Manager", 15, HELLBLAU, Schrift::FETT);
    // the league card's caption sits in the lower half of its piece, which
    // shares its upper half with the piece of "Kader"
    l.text(46 + 50, 142, "Liga", 15, HELLBLAU, Schrift::FETT, Ausrichtung::MITTE);
    Zu_Schluessel(l, 0, 0, l.br, l.ho, GESICHT);
    return Schreiben(k, "uebers.all", l);
}

// ---- The club choice and the portrait choice ------------------------------------------

// A plate behind a row of words.
void Platte(Leinwand& l, int x, int y, int w, int h)
{
    l.abgerundet(x, y, w, h, 6, Rgb(10, 22, 40));
    l.kante(x, y, w, h, 1, false);
}

bool Verein(const Gen_Kontext& k)
{
    Leinwand l = Rasen_Grund();
    // the crest area on the left, darkened, with its cells
    l.abdunkeln(0, 0, 356, 480, -130);
    for (int r = 0; r < 8; r++)
        for (int c = 0; c < 5; c++) {
            const int x = c * 70, y = r * 60;
            l.abgerundet(x + 1, y + 1, 64, 58, 5, Farbe_Mischen(Rgb(10, 20, 36), RASEN, 40));
        }
    Platte(l, 405, 0, 230, 33);
    for (int i = 0; i < 5; i++) Platte(l, 405, 92 + 70 * i, 230, 39);
    Platte(l, 360, 441, 280, 33);
    l.text_schatten(410, 470 - 36, "Verein:", 12, HELLBLAU, SCHWARZ, 1, 1, Schrift::FETT);
    return Schreiben(k, "verein.all", l);
}

bool Manager(const Gen_Kontext& k)
{
    Leinwand l = Rasen_Grund();
    l.abdunkeln(0, 0, 345, 295, -130);
    for (int p = 0; p < 12; p++) {
        const int x = (p % 4) * 85, y = (p / 4) * 100;
        l.rechteck(x, y + 90, 82, 3, GOLD_DUNKEL);
    }
    Platte(l, 415, 4, 220, 33);
    Platte(l, 340, 88, 290, 33);
    // the frame of "EIGENES BILD": a picture with a plus
    l.abgerundet(340, 120, 150, 150, 10, GOLD_DUNKEL);
    l.abgerundet(344, 124, 142, 142, 8, GESICHT);
    l.rechteck(375, 150, 80, 64, HELLBLAU);
    l.rechteck(379, 154, 72, 56, Rgb(90, 130, 180));
    l.polygon({{379, 210}, {405, 178}, {425, 198}, {435, 188}, {451, 210}}, RASEN_HELL);
    l.scheibe(437, 166, 6, GOLD);
    l.scheibe(455, 214, 14, GOLD);
    l.rechteck(449, 212, 13, 4, GESICHT);
    l.rechteck(453, 208, 4, 13, GESICHT);
    l.text(415, 250, "PCX-Datei laden", 12, HELLBLAU, Schrift::FETT, Ausrichtung::MITTE);
    Platte(l, 370, 293, 260, 33);
    // the name field: one line of the 13-point font from y 341
    l.rechteck(360, 334, 248, 30, GOLD_DUNKEL);
    l.rechteck(362, 336, 244, 26, Rgb(8, 16, 30));
    return Schreiben(k, "manager.all", l);
}

// "ABBRUCH" (a red round button) and "OK" (a green one); the game writes
// their words on them.
bool Managbut(const Gen_Kontext& k)
{
    Leinwand l(640, 100, SCHLUESSEL);
    l.hart = true;
    // the plate lies where the game writes the word: 15 pixels into
    // "ABBRUCH", 30 into "OK", 40 rows down
    auto knopf = [&](int x, int w, int h, uint16_t farbe, int platte_x, int platte_br) {
        const double cx = x + w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
        l.scheibe(cx, cy, r, GOLD_DUNKEL);
        l.scheibe(cx, cy, r - 3, GOLD);
        l.scheibe(cx, cy, r - 7, farbe);
        l.abgerundet(x + platte_x, 37, platte_br, 22, 5, Farbe_Mischen(farbe, SCHWARZ, 140));
    };
    knopf(373, 95, 96, Rgb(160, 30, 34), 11, 73);
    knopf(468, 93, 97, Rgb(30, 120, 50), 24, 28);
    return Schreiben(k, "managbut.all", l);
}

bool Gen_Startmenu(const Gen_Kontext& k)
{
    return Menu1(k) && Button1(k) && Button2(k) && Uebers(k) && Ziffern(k, "nummer1.all", GOLD) &&
           Ziffern(k, "nummer2.all", WEISS) && Ziffern(k, "nummer3.all", Rgb(120, 220, 130)) && Font23(k) &&
           Verein(k) && Manager(k) && Managbut(k);
}

}  // namespace

ELF_GENERATOR("start menu and manager set-up", 39, Gen_Startmenu);
