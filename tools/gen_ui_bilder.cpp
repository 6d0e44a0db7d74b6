// The pictures of the interface toolkit's second part: the requester box and
// its icons ("req.all"), the calculator with its keys, character sheet and the
// bar pieces of the charts ("rechner.all"), the player status pictures
// ("spiestat.all") and character traits ("charakt.all"), the file chooser's
// window ("optio_1.all"), the world map and its key map ("world.all",
// "worldc.all"), the managers' portraits ("manager\m01.pcx" ...) and the photos
// of all players ("spbilder\0000.pcx" ...).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "gfx/font.h"
#include "tools/bild_schreiber.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"
#include "ui/datei_laden.h"
#include "ui/rechner.h"
#include "ui/requester.h"
#include "ui/spieler_icons.h"
#include "ui/weltkarte.h"
#include "world/weltdaten.h"

namespace {

constexpr uint16_t KEY = Rgb(255, 0, 255);
constexpr uint16_t TINTE = Rgb(20, 24, 32);
constexpr uint16_t WEISS = Rgb(250, 250, 250);

bool Schreibe_All(const Gen_Kontext& k, const std::string& rel, const Leinwand& l, bool mit_15 = true)
{
    Bild* p16 = Leinwand_Bild(l);
    if (!p16) return false;
    std::vector<uint8_t> bytes;
    if (mit_15) {
        bytes = All_Datei_Aus_565(p16, Generator_Palette(), All_Form::GEPACKT);
    } else {
        bytes = All_Datei(p16, nullptr, nullptr, All_Form::GEPACKT);
    }
    Free_Bild(p16);
    return !bytes.empty() && Gen_Schreibe(k, rel, bytes);
}

bool Schreibe_Pcx(const Gen_Kontext& k, const std::string& rel, const Leinwand& l)
{
    Bild* p16 = Leinwand_Bild(l);
    Bild* p8 = p16 ? Bild_Auf_Palette(p16, Generator_Palette()) : nullptr;
    std::vector<uint8_t> bytes = p8 ? Pcx_Datei(p8) : std::vector<uint8_t>{};
    Free_Bild(p16);
    Free_Bild(p8);
    return !bytes.empty() && Gen_Schreibe(k, rel, bytes);
}

uint16_t Mischen(uint16_t a, uint16_t b, double t)
{
    auto ch = [&](int s, int m) {
        double va = (a >> s) & m, vb = (b >> s) & m;
        return static_cast<int>(std::lround(va + (vb - va) * t)) << s;
    };
    return static_cast<uint16_t>(ch(11, 31) | ch(5, 63) | ch(0, 31));
}

// A raised or sunken plate with a one-pixel bevel.
void Platte(Leinwand& l, int x, int y, int w, int h, uint16_t farbe, bool tief = false)
{
    l.rechteck_hart(x, y, w, h, farbe);
    const uint16_t hell = Mischen(farbe, WEISS, 0.45), dunkel = Mischen(farbe, TINTE, 0.55);
    l.rechteck_hart(x, y, w, 1, tief ? dunkel : hell);
    l.rechteck_hart(x, y, 1, h, tief ? dunkel : hell);
    l.rechteck_hart(x, y + h - 1, w, 1, tief ? hell : dunkel);
    l.rechteck_hart(x + w - 1, y, 1, h, tief ? hell : dunkel);
}

// A vertical gradient filling a rounded panel; outside stays as it is.
void Panel(Leinwand& l, int x, int y, int w, int h, uint16_t oben, uint16_t unten, double radius)
{
    for (int py = y; py < y + h; py++)
        for (int px = x; px < x + w; px++) {
            double dx = std::max({0.0, x + radius - (px + 0.5), (px + 0.5) - (x + w - radius)});
            double dy = std::max({0.0, y + radius - (py + 0.5), (py + 0.5) - (y + h - radius)});
            if (dx * dx + dy * dy > radius * radius) continue;
            l.set(px, py, Mischen(oben, unten, static_cast<double>(py - y) / h));
        }
}

// Text from a game font file into the canvas (glyphs of a one-bit strip).
struct Spielschrift {
    Font_Datei f;
    bool ok = false;
    Spielschrift(const Gen_Kontext& k, const char* name)
    {
        FILE* d = std::fopen((k.spiel + "/font/" + name).c_str(), "rb");
        if (!d) return;
        std::vector<uint8_t> b;
        for (int c; (c = std::fgetc(d)) != EOF;) b.push_back(static_cast<uint8_t>(c));
        std::fclose(d);
        ok = Font_Datei_Lesen(b.data(), b.size(), f);
    }
    int Breite(const std::string& s) const
    {
        int w = 0;
        for (unsigned char c : s)
            if (ok && c >= f.erstes && c <= f.letztes) w += f.breiten[c - f.erstes] + 1;
        return w;
    }
    void Text(Leinwand& l, const std::string& s, int x, int y, uint16_t farbe) const
    {
        if (!ok) return;
        for (unsigned char c : s) {
            if (c < f.erstes || c > f.letztes) continue;
            const int i = c - f.erstes, gx = f.positionen[static_cast<size_t>(i)], gw = f.breiten[static_cast<size_t>(i)];
            for (int py = 0; py < f.hoehe; py++)
                for (int px = 0; px < gw; px++)
                    if (f.pixel[static_cast<size_t>(py) * f.streifen_breite + static_cast<size_t>(gx + px)])
                        l.set(x + px, y + py, farbe);
            x += gw + 1;
        }
    }
};

// ---- The requester ----------------------------------------------------------------

bool Gen_Requester(const Gen_Kontext& k)
{
    Leinwand l(480, 160, KEY);
    Panel(l, 0, 0, 384, 160, Rgb(52, 78, 128), Rgb(20, 30, 62), 10);
    Panel(l, 10, 14, 364, 26, Rgb(80, 110, 170), Rgb(40, 60, 110), 6);
    Platte(l, 20, 20, 56, 56, Rgb(30, 40, 70), true);  // the face's frame
    Platte(l, 86, 50, 207, 66, Rgb(34, 50, 92), true);   // the text field
    l.umranden(0, Rgb(200, 210, 230), KEY);
    // the icons: a question mark, an information sign, an exclamation mark
    const uint16_t farben[3] = {Rgb(250, 200, 40), Rgb(120, 190, 255), Rgb(240, 70, 60)};
    for (int i = 0; i < 3; i++) {
        const int x0 = 384 + 32 * i;
        l.ellipse_hart(x0 + 16, 24, 14, 18, farben[i]);
        l.ellipse_hart(x0 + 16, 24, 11, 15, Mischen(farben[i], TINTE, 0.2));
    }
    l.ellipse_hart(384 + 16, 17, 6, 6, WEISS);  // "?"
    l.ellipse_hart(384 + 16, 17, 3, 3, Mischen(farben[0], TINTE, 0.2));
    l.rechteck_hart(384 + 10, 17, 6, 5, Mischen(farben[0], TINTE, 0.2));
    l.rechteck_hart(384 + 15, 21, 3, 7, WEISS);
    l.ellipse_hart(384 + 16.5, 33, 2, 2, WEISS);
    l.ellipse_hart(416 + 16.5, 14, 2.2, 2.2, WEISS);  // "i" of the notice
    l.rechteck_hart(416 + 15, 19, 3, 14, WEISS);
    l.rechteck_hart(448 + 15, 12, 3, 15, WEISS);  // "!" of the message
    l.ellipse_hart(448 + 16.5, 32, 2, 2, WEISS);
    return Schreibe_All(k, "grafik/req.all", l);
}

// ---- The calculator ---------------------------------------------------------------

constexpr uint16_t LCD = Rgb(168, 190, 150), LCD_TINTE = Rgb(28, 40, 30);

void Rechner_Fenster(Leinwand& l, int oy, bool gedrueckt, const Spielschrift& s)
{
    Panel(l, 0, oy, RECHNER_BR, RECHNER_HO, Rgb(70, 80, 96), Rgb(36, 42, 54), 8);
    Panel(l, 2, oy + 2, RECHNER_BR - 4, 28, Rgb(96, 110, 140), Rgb(56, 66, 90), 6);  // the title bar
    for (int f = 0; f < RECHNER_FELDER; f++) {
        const Rechner_Rechteck r = Rechner_Feld_Rechteck(f);
        Platte(l, r.x - 1, oy + r.y - 1, r.w + 2, r.h + 2, LCD, true);
        l.rechteck_hart(r.x, oy + r.y, r.w, r.h, LCD);
    }
    for (int t = 0; t < RECHNER_TASTEN; t++) {
        const Rechner_Rechteck r = Rechner_Taste_Rechteck(t);
        const uint16_t farbe = t < 10 ? Rgb(200, 204, 212) : t == 13 ? Rgb(90, 170, 90) : t == 14 ? Rgb(200, 80, 70) : Rgb(220, 180, 90);
        Platte(l, r.x, oy + r.y, r.w, r.h, gedrueckt ? Mischen(farbe, TINTE, 0.3) : farbe, gedrueckt);
        static const char* const BESCHRIFTUNG[RECHNER_TASTEN] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                                                 "9", "0", "<", "R", "C", "OK", "X"};
        const std::string b = BESCHRIFTUNG[t];
        s.Text(l, b, r.x + (r.w - s.Breite(b)) / 2 + (gedrueckt ? 1 : 0), oy + r.y + 4 + (gedrueckt ? 1 : 0), TINTE);
    }
    // the arrow marks beside the minimum and the maximum
    for (int y : {101, 121}) {
        l.rechteck_hart(106, oy + y, 14, 4, Rgb(60, 70, 86));
        l.polygon({{107, oy + y + 0.0}, {113, oy + y + 2.0}, {107, oy + y + 4.0}}, Rgb(250, 220, 90));
    }
    // the corners outside the rounded window stay transparent
}

// One character into its 7 x 10 cell of the calculator's sheet. The font's
// strip is taller than a cell and some letters are wider ("M", "W"), and the
// sheet is copied cell by cell: what spilled over stood as a stub in the
// neighbour ("$" gave the "D" below it a tick) and was missing in its own. So
// the ink is placed to fit: its rows from the second row of the strip, lower
// for a descender, higher for the dots of a capital; its columns centred
// with the cell's last column left blank where the ink allows, and a letter
// wider than the cell pressed into it.
void Zeichen_Zelle(Leinwand& l, const Spielschrift& s, uint8_t c, int zx, int zy)
{
    constexpr int BR = 7, HO = 10;
    const Font_Datei& f = s.f;
    if (!s.ok || c < f.erstes || c > f.letztes) return;
    const size_t i = c - f.erstes;
    const int gx = f.positionen[i], gw = f.breiten[i];
    auto tinte = [&](int x, int y) { return f.pixel[static_cast<size_t>(y) * f.streifen_breite + static_cast<size_t>(gx + x)] != 0; };
    int x0 = gw, x1 = -1, y0 = f.hoehe, y1 = -1;
    for (int y = 0; y < f.hoehe; y++)
        for (int x = 0; x < gw; x++)
            if (tinte(x, y)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return;
    const int iw = x1 - x0 + 1;
    const int oben = std::min(std::max(1, y1 - (HO - 1)), y0);
    const int links = iw <= BR ? (BR - iw) / 2 : 0;
    for (int y = y0; y <= y1 && y - oben < HO; y++)
        for (int x = x0; x <= x1; x++)
            if (tinte(x, y)) l.set(zx + links + (iw <= BR ? x - x0 : (x - x0) * BR / iw), zy + y - oben, LCD_TINTE);
}

void Zeichen_Sheet(Leinwand& l, const Spielschrift& s)
{
    l.rechteck_hart(416, 0, 224, 80, LCD);
    for (int c = 32; c < 256; c++) Zeichen_Zelle(l, s, static_cast<uint8_t>(c), 416 + (c % 32) * 7, (c / 32) * 10);
}

void Balken_Stuecke(Leinwand& l)
{
    const uint16_t farben[BALKEN_FARBEN] = {Rgb(220, 50, 40), Rgb(40, 110, 220), Rgb(50, 170, 70),
                                            Rgb(240, 200, 40), Rgb(160, 80, 200), Rgb(150, 150, 160)};
    for (const Balken_Klasse& kl : Balken_Klassen)
        for (int c = 0; c < BALKEN_FARBEN; c++) {
            const int y = kl.y + c * kl.h;
            const uint16_t f = farben[c];
            // base: a darker foot; middle: one row of the bar body; top: a light cap
            l.rechteck_hart(kl.basis_x, y, kl.w, kl.h, Mischen(f, TINTE, 0.4));
            l.rechteck_hart(kl.mitte_x, y, kl.w, kl.h, KEY);
            l.rechteck_hart(kl.mitte_x, y, kl.w, 1, f);
            l.rechteck_hart(kl.mitte_x + 1, y, 1, 1, Mischen(f, WEISS, 0.4));
            l.rechteck_hart(kl.mitte_x + kl.w - 1, y, 1, 1, Mischen(f, TINTE, 0.4));
            l.rechteck_hart(kl.kopf_x, y, kl.w, kl.h, KEY);
            l.rechteck_hart(kl.kopf_x, y, kl.w, std::max(1, kl.h / 3), Mischen(f, WEISS, 0.45));
            // the pieces are made transparent by their top-left pixel: it must be the key
            for (int x : {kl.basis_x, kl.mitte_x, kl.kopf_x}) l.rechteck_hart(x, y, 1, 1, KEY);
        }
}

// The office desktop's pieces: the date sheet with its LCD fields, the digit
// strip of the day, the account box with its empty price bar, and the full bar.
void Desktop_Stuecke(Leinwand& l)
{
    l.abgerundet(204, 0, 108, 76, 6, Rgb(240, 236, 222));
    l.rechteck_hart(204, 0, 108, 9, Rgb(180, 30, 36));
    l.rechteck_hart(204 + 8, 12, 46, 31, Rgb(240, 236, 222));
    for (int y : {12, 32}) l.rechteck_hart(204 + 68, y, 30, 12, LCD);
    l.rechteck_hart(204 + 11, 52, 74, 12, LCD);
    l.rechteck_hart(204, 0, 1, 1, KEY);
    for (int d = 0; d < 10; d++) {
        const int x = 434 + 18 * d;
        l.rechteck_hart(x, 80, 18, 27, Rgb(240, 236, 222));
        l.text(x + 9, 80 + 23, std::to_string(d), 24, Rgb(30, 30, 40), Schrift::FETT, Ausrichtung::MITTE);
    }
    l.abgerundet(204, 76, 148, 108, 6, Rgb(40, 48, 64));
    l.rechteck_hart(204 + 4, 76 + 4, 140, 30, Rgb(24, 30, 44));
    l.rechteck_hart(204 + 22, 76 + 79, 124, 24, Rgb(70, 76, 90));
    for (int i = 0; i < 31; i++) l.rechteck_hart(204 + 22 + 4 * i, 76 + 79, 1, 24, Rgb(50, 56, 70));
    l.verlauf(204, 184, 324, 24, Rgb(120, 220, 110), Rgb(30, 120, 40));
    for (int i = 0; i < 81; i++) l.rechteck_hart(204 + 4 * i, 184, 1, 24, Rgb(20, 90, 30));
}

bool Gen_Rechner(const Gen_Kontext& k)
{
    Spielschrift s(k, "helv09.fnt");
    Leinwand l(640, 480, KEY);
    Rechner_Fenster(l, 0, false, s);
    Rechner_Fenster(l, RECHNER_HO, true, s);
    Zeichen_Sheet(l, s);
    Balken_Stuecke(l);
    Desktop_Stuecke(l);
    return Schreibe_All(k, "grafik/rechner.all", l);
}

// ---- Player status and traits ---------------------------------------------------

bool Gen_Spieler_Bilder(const Gen_Kontext& k)
{
    // eight rows: in the eleven, on the bench, in the squad, not available, ill,
    // injured, banned, and a flagged player
    Leinwand st(STATUS_BR, STATUS_HO * STATUS_ZEILEN, KEY);
    const uint16_t farben[STATUS_ZEILEN] = {Rgb(40, 170, 60),  Rgb(240, 200, 40), Rgb(150, 150, 160), Rgb(120, 120, 130),
                                            Rgb(240, 140, 40), Rgb(220, 40, 40),  Rgb(200, 40, 120),  Rgb(60, 120, 230)};
    for (int r = 0; r < STATUS_ZEILEN; r++) {
        const int y = r * STATUS_HO;
        st.ellipse_hart(6, y + 6, 4.5, 4.5, farben[r]);
        for (int i = 0; i < 3; i++) st.rechteck_hart(13 + i * 6, y + 4, 4, 4, i <= r % 3 ? farben[r] : Rgb(60, 60, 70));
    }
    Leinwand ch(CHARAKTER_BR, CHARAKTER_HO, Rgb(40, 46, 60));
    // per trait column (t + 2) four levels, small cells 15 x 14 above, large
    // cells 14 x 12 from y 56
    const uint16_t stufe[4] = {Rgb(90, 90, 100), Rgb(220, 70, 60), Rgb(240, 200, 50), Rgb(60, 190, 80)};
    for (int form = 0; form < 2; form++) {
        const int zb = form ? 14 : 15, zh = form ? 12 : 14, oy = form ? CHARAKTER_GROSS_Y : 0;
        for (int sp = 0; sp * zb < CHARAKTER_BR; sp++)
            for (int v = 0; v < 4; v++) {
                const double cx = sp * zb + zb / 2.0, cy = oy + v * zh + zh / 2.0;
                if (sp % 3 == 0)
                    ch.ellipse_hart(cx, cy, zb / 2.0 - 2, zh / 2.0 - 2, stufe[v]);
                else if (sp % 3 == 1)
                    ch.rechteck_hart(cx - zb / 2.0 + 2, cy - zh / 2.0 + 2, zb - 4, zh - 4, stufe[v]);
                else
                    ch.polygon({{cx, cy - zh / 2.0 + 2}, {cx + zb / 2.0 - 2, cy + zh / 2.0 - 2}, {cx - zb / 2.0 + 2, cy + zh / 2.0 - 2}},
                               stufe[v]);
            }
    }
    return Schreibe_All(k, "grafik/spiestat.all", st) && Schreibe_All(k, "grafik/charakt.all", ch);
}

// ---- The file chooser's window --------------------------------------------------

constexpr int OPTIO_BR = 543, OPTIO_HO = 295;

bool Gen_Datei_Fenster(const Gen_Kontext& k)
{
    Leinwand l(OPTIO_BR, OPTIO_HO, KEY);
    Panel(l, 0, 0, 342, 220, Rgb(214, 218, 226), Rgb(170, 176, 190), 8);
    // the data editor's name search: the text box and the box of results
    Panel(l, 115, 221, 201, 74, Rgb(214, 218, 226), Rgb(170, 176, 190), 8);
    Platte(l, 123, 231, 185, 16, Rgb(236, 238, 242), true);  // the title
    Platte(l, 123, 255, 185, 30, Rgb(244, 246, 250), true);  // the typed text
    Panel(l, 343, 0, 200, 187, Rgb(214, 218, 226), Rgb(170, 176, 190), 8);
    Platte(l, 345, 3, 196, 181, Rgb(244, 246, 250), true);
    Platte(l, 100, 8, 234, 20, Rgb(236, 238, 242), true);   // the title
    Platte(l, 100, 36, 234, 16, Rgb(236, 238, 242), true);  // the path
    Platte(l, 100, 60, 206, 146, Rgb(244, 246, 250), true); // the list
    Platte(l, 6, 88, 88, 100, Rgb(120, 126, 140), true);    // the preview
    l.umranden(0, Rgb(70, 76, 90), KEY);
    return Schreibe_All(k, "grafik/optio_1.all", l);
}

// ---- The world map ----------------------------------------------------------------

struct Land_Ort {
    int land;
    double x, y;  // in the section
};

// Country centres per section: longitude and latitude turned into section
// pixels by each section's own projection.
std::vector<Land_Ort> Orte()
{
    struct G {
        int land;
        double lon, lat;
    };
    auto proj = [](int teil, double lon, double lat) -> std::pair<double, double> {
        switch (teil) {
        case 0: return {(lon + 12) * 192 / 52, (71 - lat) * 164 / 36};
        case 1: return {(lon + 170) * 192 / 120, (75 - lat) * 164 / 60};
        case 2: return {(lon + 85) * 192 / 55, (15 - lat) * 164 / 72};
        case 3: return {(lon + 20) * 192 / 80, (40 - lat) * 164 / 75};
        case 4: return {(lon - 95) * 192 / 85, (10 - lat) * 164 / 60};
        default: return {(lon - 40) * 192 / 110, (75 - lat) * 164 / 60};
        }
    };
    const G g[LAENDER_ANZAHL] = {
        {0, 10.4, 51.1},   {1, -1.5, 52.5},   {2, 12.5, 42.8},  {3, 2.5, 46.6},    {4, -3.7, 40.2},  {5, 5.3, 52.4},
        {6, 4.6, 50.6},    {7, 9.3, 56.0},    {8, 15.5, 61.5},  {9, 95, 62},       {10, 19.3, 52.1}, {11, 8.2, 46.8},
        {12, 14.5, 47.5},  {13, -4.2, 56.8},  {14, -6.7, 54.6}, {15, -8.0, 53.2},  {16, -3.8, 52.2}, {17, 22.0, 39.3},
        {18, 33.0, 35.1},  {19, 14.4, 35.9},  {20, 9.0, 61.5},  {21, -8.2, 39.6},  {22, 26.0, 63.0}, {23, 33.0, 39.0},
        {24, 6.1, 49.8},   {25, 15.3, 49.8},  {26, 19.7, 48.7}, {27, 19.5, 47.2},  {28, 25.0, 45.9}, {29, 16.0, 45.1},
        {30, 25.5, 42.7},  {31, 23.9, 55.2},  {32, -52, -10},   {33, -64, -34},    {34, -56, -33},   {35, -75, -9.5},
        {36, -98, 39},     {37, 134, -25},    {38, -71, -30},   {39, -102, 23.6},  {40, 127.8, 36.3}, {41, 12.4, 5.7},
        {42, -7, 31.8},    {43, 104, 35},     {44, -73, 4},     {45, 8.7, 9.1},    {46, -64.5, -17}, {47, -106, 56},
        {48, 117, -2},     {49, 35.9, 33.9},  {50, 45, 24},     {51, 138, 36.5},   {52, 43.7, 33.2}, {53, 47.6, 29.3},
        {54, 30.8, 26.8},  {55, 0.8, 8.6},    {56, -1, 7.9},    {57, 36.2, 30.6},  {58, 24, -29},    {59, 38.5, 35},
        {60, 172, -41},    {61, 34.9, 31.4},
    };
    std::vector<Land_Ort> o;
    for (const G& e : g) {
        auto [x, y] = proj(Land_Tabelle[e.land].teil, e.lon, e.lat);
        o.push_back({e.land, x, y});
    }
    return o;
}

// The radius of a country's blob from its area (km2), in pixels of its section
// (each section's scale in pixels per km).
double Radius(int land)
{
    static const double PX_JE_KM[KARTEN_TEILE] = {0.045, 0.022, 0.027, 0.021, 0.023, 0.023};
    const double r = 0.6 * std::sqrt(static_cast<double>(Land_Tabelle[land].flaeche)) * PX_JE_KM[Land_Tabelle[land].teil];
    return std::clamp(r, 4.0, 60.0);
}

// Land of other countries around the ones of the table: section, x, y, radius.
struct Fueller {
    int teil;
    double x, y, r;
};
const Fueller FUELLER[] = {
    {0, 178, 40, 30}, {0, 170, 95, 22}, {0, 150, 75, 16}, {0, 60, 164, 30}, {0, 140, 164, 18}, {0, 128, 118, 10},
    {1, 40, 40, 30},  {1, 130, 20, 24}, {1, 110, 140, 12}, {1, 140, 155, 10},
    {2, 60, 10, 14},  {2, 105, 20, 16}, {2, 70, 70, 14},  {2, 80, 110, 12},
    {3, 40, 45, 22},  {3, 70, 45, 18},  {3, 100, 60, 16}, {3, 110, 100, 26}, {3, 90, 130, 20}, {3, 150, 40, 20},
    {3, 170, 20, 16}, {3, 140, 150, 12},
    {4, 40, 20, 20},  {4, 90, 20, 12},  {4, 150, 30, 14},
    {5, 40, 90, 24},  {5, 30, 40, 20},  {5, 70, 110, 22}, {5, 120, 135, 14}, {5, 110, 150, 12},
};

bool Gen_Weltkarte(const Gen_Kontext& k)
{
    Leinwand karte(WELTKARTE_BR, WELTKARTE_HO, 0), schluessel(WELTKARTE_BR, WELTKARTE_HO, 0);
    const std::vector<Land_Ort> orte = Orte();
    for (int teil = 0; teil < KARTEN_TEILE; teil++) {
        const int ox = Karten_Teil_X(teil), oy = Karten_Teil_Y(teil);
        for (int y = 0; y < KARTEN_TEIL_HO; y++)
            for (int x = 0; x < KARTEN_TEIL_BR; x++) {
                // the country whose blob is nearest (relative to its size)
                int bester = -1;
                double best = 1.15;
                for (const Land_Ort& o : orte) {
                    if (Land_Tabelle[o.land].teil != teil) continue;
                    const double dx = x + 0.5 - o.x, dy = y + 0.5 - o.y, w = std::atan2(dy, dx);
                    const double wellig = 1 + 0.08 * std::sin(3 * w + o.land) + 0.05 * std::sin(7 * w + 2 * o.land);
                    const double d = std::sqrt(dx * dx + dy * dy) / (Radius(o.land) * wellig);
                    if (d < best) {
                        best = d;
                        bester = o.land;
                    }
                }
                bool anderes_land = false;
                if (bester < 0)
                    for (const Fueller& f : FUELLER) {
                        const double dx = x + 0.5 - f.x, dy = y + 0.5 - f.y, w = std::atan2(dy, dx);
                        const double wellig = 1 + 0.1 * std::sin(4 * w + f.r);
                        if (f.teil == teil && std::sqrt(dx * dx + dy * dy) < f.r * wellig) anderes_land = true;
                    }
                uint16_t farbe, key = 0;
                if (bester >= 0) {
                    key = static_cast<uint16_t>(Land_Tabelle[bester].farbe);
                    const int ton = (bester * 37) % 5;
                    const uint16_t land_farben[5] = {Rgb(150, 180, 100), Rgb(190, 180, 120), Rgb(130, 165, 95),
                                                     Rgb(200, 170, 110), Rgb(165, 190, 120)};
                    farbe = Mischen(land_farben[ton], Rgb(90, 110, 60), best * 0.35);
                } else if (anderes_land) {
                    farbe = Rgb(150, 150, 130);
                } else {
                    farbe = Mischen(Rgb(40, 90, 160), Rgb(20, 50, 110), static_cast<double>(y) / KARTEN_TEIL_HO);
                }
                karte.set(ox + x, oy + y, farbe);
                schluessel.set(ox + x, oy + y, key);
            }
        // borders: a darker pixel where the country changes
        for (int y = 0; y < KARTEN_TEIL_HO; y++)
            for (int x = 0; x < KARTEN_TEIL_BR; x++) {
                const uint16_t hier = schluessel.get(ox + x, oy + y);
                if (hier == 0) continue;
                const bool grenze = (x + 1 < KARTEN_TEIL_BR && schluessel.get(ox + x + 1, oy + y) != hier) ||
                                    (y + 1 < KARTEN_TEIL_HO && schluessel.get(ox + x, oy + y + 1) != hier);
                if (grenze) karte.set(ox + x, oy + y, Mischen(karte.get(ox + x, oy + y), TINTE, 0.5));
            }
    }
    return Schreibe_All(k, "grafik/world.all", karte) && Schreibe_All(k, "grafik/worldc.all", schluessel, false);
}

// ---- Portraits and photos ---------------------------------------------------------

Leinwand Gesicht(int br, int ho, uint32_t saat)
{
    Kunst_Zufall z(saat);
    const uint16_t haut[4] = {Rgb(240, 200, 170), Rgb(225, 180, 140), Rgb(190, 140, 100), Rgb(130, 90, 60)};
    const uint16_t haare[5] = {Rgb(40, 30, 20), Rgb(110, 70, 30), Rgb(200, 170, 90), Rgb(140, 140, 140), Rgb(70, 40, 20)};
    const uint16_t hemd[5] = {Rgb(40, 60, 120), Rgb(120, 30, 40), Rgb(60, 60, 70), Rgb(30, 100, 60), Rgb(200, 200, 210)};
    Leinwand l(br, ho, 0);
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++) l.set(x, y, Mischen(Rgb(150, 170, 200), Rgb(70, 90, 130), static_cast<double>(y) / ho));
    const double s = br / 104.0, cx = br / 2.0 + z.Bereich(-3, 3) * s;
    const uint16_t h = haut[z.Bereich(0, 3)], ha = haare[z.Bereich(0, 4)], he = hemd[z.Bereich(0, 4)];
    l.ellipse_hart(cx, ho + 10 * s, 50 * s, 42 * s, he);                           // shoulders
    l.rechteck_hart(cx - 10 * s, 70 * s, 20 * s, 22 * s, h);                      // neck
    l.ellipse_hart(cx, 48 * s, 26 * s, 33 * s, h);                                // head
    l.ellipse_hart(cx, 24 * s, 27 * s, 15 * s + z.Bereich(0, 5) * s, ha);         // hair
    l.ellipse_hart(cx - 26 * s, 50 * s, 4 * s, 7 * s, h);                         // ears
    l.ellipse_hart(cx + 26 * s, 50 * s, 4 * s, 7 * s, h);
    l.ellipse_hart(cx - 10 * s, 46 * s, 3.5 * s, 2.5 * s, WEISS);                 // eyes
    l.ellipse_hart(cx + 10 * s, 46 * s, 3.5 * s, 2.5 * s, WEISS);
    l.ellipse_hart(cx - 10 * s, 46 * s, 1.6 * s, 1.8 * s, TINTE);
    l.ellipse_hart(cx + 10 * s, 46 * s, 1.6 * s, 1.8 * s, TINTE);
    l.rechteck_hart(cx - 15 * s, 39 * s, 10 * s, 2 * s, ha);                      // brows
    l.rechteck_hart(cx + 5 * s, 39 * s, 10 * s, 2 * s, ha);
    l.polygon({{cx, 48 * s}, {cx - 4 * s, 60 * s}, {cx + 3 * s, 60 * s}}, Mischen(h, TINTE, 0.2));  // nose
    l.rechteck_hart(cx - 8 * s, 67 * s, 16 * s, 2.5 * s, Rgb(150, 60, 60));      // mouth
    if (z.Bereich(0, 3) == 0) l.rechteck_hart(cx - 12 * s, 63 * s, 24 * s, 4 * s, ha);  // moustache
    if (z.Bereich(0, 2) == 0)                                                      // tie
        l.polygon({{cx - 3 * s, 92 * s}, {cx + 3 * s, 92 * s}, {cx + 5 * s, ho + 0.0}, {cx - 5 * s, ho + 0.0}}, Rgb(180, 30, 30));
    return l;
}

// The photos are drawn and written in shares side by side, every fourth
// player a share: elfgen runs the generators of a step each in a process of
// its own, and the photos one after the other were the longest of their step.
constexpr int PORTRAIT_TEILE = 4;

template <int TEIL>
bool Gen_Portraits(const Gen_Kontext& k)
{
    static_assert(TEIL < PORTRAIT_TEILE);
    if (TEIL == 0)
        for (int n = 1; n <= 13; n++) {
            char name[32];
            std::snprintf(name, sizeof name, "manager/m%02d.pcx", n);
            if (!Schreibe_Pcx(k, name, Gesicht(104, 112, 1000 + n))) return false;
        }
    // a photo for every player of the world: the photo number is the
    // player's number, so whole squads of any league show faces
    for (int s = TEIL; s < SPIELER_ANZAHL; s += PORTRAIT_TEILE) {
        char name[32];
        std::snprintf(name, sizeof name, "spbilder/%04d.pcx", s);
        if (!Schreibe_Pcx(k, name, Gesicht(40, 64, 5000 + s))) return false;
    }
    return true;
}

// The pieces the game cuts from these sheets, for the sheet registry's checks.
struct Stuecke_Anmelden {
    static void Dazu(const char* datei, int x, int y, int w, int h, const char* was, int art)
    {
        Bogen_Stuecke().push_back({datei, x, y, w, h, was, nullptr, 0, art});
    }
    Stuecke_Anmelden()
    {
        Dazu("req.all", 0, 0, REQ_BR, REQ_HO, "requester box", BOGEN_OFFEN);
        Dazu("req.all", 384, 0, REQ_ICON_BR, REQ_ICON_HO, "requester icon: question", BOGEN_GESCHLUESSELT);
        Dazu("req.all", 416, 0, REQ_ICON_BR, REQ_ICON_HO, "requester icon: notice", BOGEN_GESCHLUESSELT);
        Dazu("req.all", 448, 0, REQ_ICON_BR, REQ_ICON_HO, "requester icon: message", BOGEN_GESCHLUESSELT);

        Dazu("rechner.all", 0, 0, RECHNER_BR, RECHNER_HO, "calculator window", BOGEN_GESCHLUESSELT);
        for (int f : {0, 1}) {
            const Rechner_Rechteck r = Rechner_Feld_Rechteck(f);
            Dazu("rechner.all", r.x, r.y, r.w, r.h, f ? "calculator number field" : "calculator title field",
                 BOGEN_OFFEN | BOGEN_TEIL);
        }
        for (int t = 0; t < RECHNER_TASTEN; t++) {
            const Rechner_Rechteck r = Rechner_Taste_Rechteck(t);
            Dazu("rechner.all", r.x, RECHNER_HO + r.y, r.w, r.h, "calculator key, pressed", BOGEN_OFFEN);
        }
        Dazu("rechner.all", 416, 0, 224, 80, "calculator character sheet", BOGEN_OFFEN);
        Dazu("rechner.all", 204, 0, 108, 76, "desktop date sheet", BOGEN_GESCHLUESSELT);
        Dazu("rechner.all", 434, 80, 180, 27, "desktop day digits", BOGEN_OFFEN);
        Dazu("rechner.all", 204, 76, 148, 108, "desktop account box", BOGEN_OFFEN);
        Dazu("rechner.all", 226, 155, 124, 24, "desktop empty price bar", BOGEN_OFFEN | BOGEN_TEIL);
        Dazu("rechner.all", 204, 184, 324, 24, "desktop full price bar", BOGEN_OFFEN);
        for (const Balken_Klasse& kl : Balken_Klassen)
            for (int c = 0; c < BALKEN_FARBEN; c++)
                for (int spalte : {kl.basis_x, kl.mitte_x, kl.kopf_x})
                    Dazu("rechner.all", spalte, kl.y + c * kl.h, kl.w, kl.h, "chart bar piece", BOGEN_GESCHLUESSELT);

        Dazu("spiestat.all", 0, 0, STATUS_BR, STATUS_HO * STATUS_ZEILEN, "player status pictures", BOGEN_GESCHLUESSELT);
        Dazu("charakt.all", 0, 0, CHARAKTER_BR, CHARAKTER_HO, "character trait icons", BOGEN_OFFEN);
        Dazu("optio_1.all", 0, 0, DATEI_FENSTER_BR, DATEI_FENSTER_HO, "file chooser window", BOGEN_GESCHLUESSELT);
        Dazu("optio_1.all", 115, 221, 201, 74, "editor search-text box", BOGEN_GESCHLUESSELT);
        Dazu("optio_1.all", 343, 0, 200, 187, "editor search result box", BOGEN_GESCHLUESSELT);
        for (int teil = 0; teil < KARTEN_TEILE; teil++) {
            Dazu("world.all", Karten_Teil_X(teil), Karten_Teil_Y(teil), KARTEN_TEIL_BR, KARTEN_TEIL_HO,
                 "world map section", BOGEN_OFFEN);
            Dazu("worldc.all", Karten_Teil_X(teil), Karten_Teil_Y(teil), KARTEN_TEIL_BR, KARTEN_TEIL_HO,
                 "world key map section", BOGEN_OFFEN);
        }
    }
} stuecke_anmelden;

}  // namespace

ELF_EIGENER_BOGEN("req.all", 480, 160);
ELF_EIGENER_BOGEN("rechner.all", 640, 480);
ELF_EIGENER_BOGEN("spiestat.all", STATUS_BR, STATUS_HO* STATUS_ZEILEN);
ELF_EIGENER_BOGEN("charakt.all", CHARAKTER_BR, CHARAKTER_HO);
ELF_EIGENER_BOGEN("optio_1.all", OPTIO_BR, OPTIO_HO);
ELF_EIGENER_BOGEN("world.all", WELTKARTE_BR, WELTKARTE_HO);
ELF_EIGENER_BOGEN("worldc.all", WELTKARTE_BR, WELTKARTE_HO);

ELF_GENERATOR("req.all", 33, Gen_Requester);
ELF_GENERATOR("rechner.all", 34, Gen_Rechner);
ELF_GENERATOR("spielerbilder", 35, Gen_Spieler_Bilder);
ELF_GENERATOR("optio_1.all", 36, Gen_Datei_Fenster);
ELF_GENERATOR("weltkarte", 37, Gen_Weltkarte);
ELF_GENERATOR("portraits", 38, Gen_Portraits<0>);
ELF_GENERATOR("portraits 2", 38, Gen_Portraits<1>);
ELF_GENERATOR("portraits 3", 38, Gen_Portraits<2>);
ELF_GENERATOR("portraits 4", 38, Gen_Portraits<3>);
