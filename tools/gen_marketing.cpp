// The pictures of the marketing page: the sponsors' offer logos ("wauswA.all"
// to "wauswJ.all", the TV stations' "wtvlwA.all" to "wtvlwE.all"), the
// perimeter boards of the strip (its ends "bandex00.all" and "bandex15.all",
// board n of sponsor letter L "bandeLnn.all", letter X an empty board), the
// shirt's two 8-bit shade masks ("atrikot.all" the trim in the second kit
// colour, "btrikot.all" the whole shirt in the first), the shirt logos
// ("t0A.all" on), the TV tiles ("tvwerbe.all", 86 x 64 tiles 88 apart, tile
// 0 no station), the class row's pieces ("bkz0.all" to "bkz5.all", the shirt
// and TV marks "tkz?.all", "vkz?.all"), the TV page's satellite picture and
// its seven frames, and the investments' three pictures ("picinves.all").
//
// The sponsors' names come from the text table's source, so the pictures say
// what the contract box says. Pieces the game makes transparent by their
// top-left pixel lie on the key colour magenta with hard edges.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "tools/bild_schreiber.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t WEISS = Rgb(255, 255, 255);
constexpr uint16_t SCHWARZ = Rgb(12, 12, 16);
constexpr uint16_t NACHT = Rgb(10, 16, 40);
constexpr uint16_t RASEN = Rgb(38, 128, 58);
constexpr uint16_t RASEN_HELL = Rgb(50, 148, 70);
constexpr uint16_t GRAU = Rgb(120, 124, 132);
constexpr uint16_t GOLD = Rgb(242, 198, 66);

// The ten sponsors' house colours (ground, writing).
constexpr uint16_t FIRMA_GRUND[10] = {
    Rgb(180, 120, 20), Rgb(30, 60, 150),  Rgb(20, 120, 60),  Rgb(170, 30, 40),  Rgb(235, 235, 240),
    Rgb(250, 200, 30), Rgb(20, 40, 90),   Rgb(230, 90, 20),  Rgb(40, 160, 210), Rgb(60, 150, 120),
};
constexpr uint16_t FIRMA_SCHRIFT[10] = {
    WEISS, WEISS, WEISS, WEISS, Rgb(20, 80, 40), Rgb(20, 20, 60), GOLD, WEISS, WEISS, WEISS,
};

bool Schreibe(const Gen_Kontext& k, const std::string& name, const Leinwand& l)
{
    const std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, "grafik/" + name, bytes);
}

// Texts `von` to `bis` of the text table's source.
bool Lies_Namen(const Gen_Kontext& k, int von, int bis, std::vector<std::string>& namen)
{
    std::string quelle;
    if (!Gen_Lese_Quelle(k, "texte/texte.txt", quelle)) return false;
    namen.assign(size_t(bis - von + 1), "");
    size_t pos = 0;
    while (pos < quelle.size()) {
        size_t ende = quelle.find('\n', pos);
        if (ende == std::string::npos) ende = quelle.size();
        const std::string zeile = quelle.substr(pos, ende - pos);
        pos = ende + 1;
        int nummer = 0;
        if (std::sscanf(zeile.c_str(), "%d", &nummer) != 1 || nummer < von || nummer > bis) continue;
        const size_t a = zeile.find('"'), b = zeile.find('"', a + 1);
        if (a != std::string::npos && b != std::string::npos) namen[size_t(nummer - von)] = zeile.substr(a + 1, b - a - 1);
    }
    return true;
}

// A name in the box: one line when it fits, else two lines split at the
// last blank, the size shrunk until it fits.
void Name_Setzen(Leinwand& l, const std::string& name, int x, int y, int w, int h, uint16_t farbe, int groesse)
{
    const size_t blank = name.rfind(' ');
    for (int px = groesse; px >= 7; px--) {
        if (Text_Breite(name, px, Schrift::FETT) <= w - 4) {
            l.text(x + w / 2, y + (h + px * 3 / 4) / 2, name, px, farbe, Schrift::FETT, Ausrichtung::MITTE);
            return;
        }
        if (blank != std::string::npos) {
            const std::string a = name.substr(0, blank), b = name.substr(blank + 1);
            if (std::max(Text_Breite(a, px, Schrift::FETT), Text_Breite(b, px, Schrift::FETT)) <= w - 4 &&
                2 * px + 2 <= h) {
                const int oben = y + (h - 2 * px - 2) / 2 + px * 3 / 4 + 1;
                l.text(x + w / 2, oben, a, px, farbe, Schrift::FETT, Ausrichtung::MITTE);
                l.text(x + w / 2, oben + px + 2, b, px, farbe, Schrift::FETT, Ausrichtung::MITTE);
                return;
            }
        }
    }
    l.text(x + w / 2, y + h / 2 + 3, name, 7, farbe, Schrift::FETT, Ausrichtung::MITTE);
}

// ---- Offer logos -----------------------------------------------------------------

bool Gen_Logos(const Gen_Kontext& k, const std::vector<std::string>& firmen, const std::vector<std::string>& sender)
{
    for (int i = 0; i < 10; i++) {
        Leinwand l(128, 26, FIRMA_GRUND[i]);
        l.kante(0, 0, 128, 26, 2, true);
        Name_Setzen(l, firmen[size_t(i)], 2, 2, 124, 22, FIRMA_SCHRIFT[i], 12);
        if (!Schreibe(k, std::string("wausw") + char('A' + i) + ".all", l)) return false;
    }
    for (int i = 0; i < 5; i++) {
        Leinwand l(128, 26, NACHT);
        l.verlauf(0, 0, 128, 26, Rgb(20, 30, 70), NACHT);
        l.scheibe(12, 13, 8, FIRMA_GRUND[i + 5]);
        l.text(12, 17, "TV", 8, WEISS, Schrift::FETT, Ausrichtung::MITTE);
        Name_Setzen(l, sender[size_t(i)], 24, 2, 102, 22, WEISS, 12);
        if (!Schreibe(k, std::string("wtvlw") + char('A' + i) + ".all", l)) return false;
    }
    return true;
}

// ---- The board strip --------------------------------------------------------------

constexpr int BANDE_BR = 88, ENDE_BR = 24, STREIFEN_HO = 158;
constexpr int TRIBUENE_HO = 84, BANDE_Y = 84, BANDE_HO = 40;

// The stand behind the boards: rows of spectators, the same crowd at the
// same strip x whichever board is drawn.
void Tribuene(Leinwand& l, int strip_x)
{
    l.verlauf(0, 0, l.br, TRIBUENE_HO, Rgb(70, 74, 86), Rgb(40, 42, 52));
    for (int reihe = 0; reihe < 9; reihe++) {
        const int y = 6 + reihe * 9;
        l.rechteck(0, y + 7, l.br, 1, Rgb(30, 30, 36));
        for (int x = 0; x < l.br; x++) {
            const int sx = strip_x + x;
            if ((sx + reihe * 3) % 6 != 0) continue;
            Kunst_Zufall z(uint32_t(sx * 31 + reihe * 977));
            const uint16_t hemd = Rgb(z.Bereich(40, 240), z.Bereich(40, 240), z.Bereich(40, 240));
            l.scheibe(x + 2, y + 1.5, 1.6, Rgb(226, 186, 150));
            l.rechteck(x + 1, y + 3, 3, 4, hemd);
        }
    }
}

void Rasen(Leinwand& l)
{
    const int y0 = BANDE_Y + BANDE_HO;
    l.rechteck(0, y0, l.br, STREIFEN_HO - y0, RASEN);
    for (int y = y0; y < STREIFEN_HO; y += 8) l.rechteck(0, y, l.br, 4, RASEN_HELL);
}

bool Gen_Banden(const Gen_Kontext& k, const std::vector<std::string>& firmen)
{
    for (int ende = 0; ende < 2; ende++) {
        Leinwand l(ENDE_BR, STREIFEN_HO);
        Tribuene(l, ende ? ENDE_BR + 14 * BANDE_BR : 0);
        Rasen(l);
        l.rechteck(0, BANDE_Y, ENDE_BR, BANDE_HO, Rgb(90, 94, 104));
        l.kante(0, BANDE_Y, ENDE_BR, BANDE_HO, 2, true);
        l.rechteck(ende ? 0 : ENDE_BR - 4, 0, 4, STREIFEN_HO, Rgb(60, 60, 70));
        if (!Schreibe(k, ende ? "bandex15.all" : "bandex00.all", l)) return false;
    }
    for (int b = 0; b <= 10; b++) {
        const bool leer = b == 10;
        for (int i = 0; i < 14; i++) {
            Leinwand l(BANDE_BR, STREIFEN_HO);
            Tribuene(l, ENDE_BR + i * BANDE_BR);
            Rasen(l);
            const uint16_t grund = leer ? Rgb(150, 154, 160) : FIRMA_GRUND[b];
            l.rechteck(0, BANDE_Y, BANDE_BR, BANDE_HO, grund);
            l.kante(0, BANDE_Y, BANDE_BR, BANDE_HO, 2, true);
            l.rechteck(0, BANDE_Y + BANDE_HO, BANDE_BR, 3, Rgb(20, 60, 28));
            if (leer)
                Name_Setzen(l, "Werbefläche frei", 2, BANDE_Y + 2, BANDE_BR - 4, BANDE_HO - 4, Rgb(60, 62, 70), 12);
            else
                Name_Setzen(l, firmen[size_t(b)], 2, BANDE_Y + 2, BANDE_BR - 4, BANDE_HO - 4, FIRMA_SCHRIFT[b], 13);
            char nummer[8];
            std::snprintf(nummer, sizeof nummer, "%d", i + 1);
            l.text(BANDE_BR / 2, STREIFEN_HO - 8, nummer, 11, WEISS, Schrift::FETT, Ausrichtung::MITTE);
            l.rechteck(BANDE_BR - 1, BANDE_Y, 1, BANDE_HO, SCHWARZ);
            char name[16];
            std::snprintf(name, sizeof name, "bande%c%02d.all", leer ? 'X' : char('A' + b), i + 1);
            if (!Schreibe(k, name, l)) return false;
        }
    }
    return true;
}

// ---- The shirt --------------------------------------------------------------------

constexpr int TRIKOT_BR = 302, TRIKOT_HO = 191;

// Inside a convex quadrilateral given clockwise (screen coordinates).
bool Im_Viereck(double x, double y, const double (&e)[4][2])
{
    for (int i = 0; i < 4; i++) {
        const double* a = e[i];
        const double* b = e[(i + 1) % 4];
        if ((b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0]) < 0) return false;
    }
    return true;
}

constexpr double AERMEL_L[4][2] = {{86, 24}, {86, 92}, {38, 114}, {14, 62}};
constexpr double AERMEL_R[4][2] = {{216, 24}, {288, 62}, {264, 114}, {216, 92}};

// Inside the shirt's outline: body, sleeves and the neck cut away.
bool Im_Trikot(int x, int y)
{
    const double px = x + 0.5, py = y + 0.5;
    const bool rumpf = x >= 86 && x < 216 && y >= 24 && y < 190;
    const bool aermel = Im_Viereck(px, py, AERMEL_L) || Im_Viereck(px, py, AERMEL_R);
    const double hx = px - 151.0, hy = py - 18.0;
    const bool hals = hx * hx / (26.0 * 26.0) + hy * hy / (22.0 * 22.0) < 1.0;
    return (rumpf || aermel) && !hals;
}

bool Rand(int x, int y, int d)
{
    for (int dy = -d; dy <= d; dy++)
        for (int dx = -d; dx <= d; dx++)
            if (!Im_Trikot(x + dx, y + dy)) return true;
    return false;
}

// The distance of a pixel from the line through corners i and j of a sleeve.
double Abstand(int x, int y, const double (&e)[4][2], int i, int j)
{
    const double ax = e[i][0], ay = e[i][1], bx = e[j][0], by = e[j][1];
    const double l = std::hypot(bx - ax, by - ay);
    return std::fabs((bx - ax) * (ay - (y + 0.5)) - (ax - (x + 0.5)) * (by - ay)) / l;
}

// The trim: the collar band, the sleeve cuffs and a band down each side.
bool Ist_Besatz(int x, int y)
{
    const double hx = x - 151.0, hy = y - 18.0;
    const double r = hx * hx / (26.0 * 26.0) + hy * hy / (22.0 * 22.0);
    const bool kragen = r >= 1.0 && r < 1.55 && y >= 18;
    const bool seite = (x >= 96 && x < 106) || (x >= 196 && x < 206);
    // the cuffs at the outer ends of the sleeves
    const bool bund_l = x < 86 && Abstand(x, y, AERMEL_L, 2, 3) < 12;
    const bool bund_r = x >= 216 && Abstand(x, y, AERMEL_R, 1, 2) < 12;
    return kragen || (seite && y > 40) || bund_l || bund_r;
}

bool Schreibe_Maske(const Gen_Kontext& k, const char* name, bool besatz)
{
    Bild* p = Alloc_Bild(TRIKOT_BR, TRIKOT_HO, 8);
    if (!p) return false;
    if (p->Map->Palette) std::memcpy(p->Map->Palette, Generator_Palette(), 768);
    for (int y = 0; y < TRIKOT_HO; y++)
        for (int x = 0; x < TRIKOT_BR; x++) {
            uint8_t c = 0;
            if (Im_Trikot(x, y) && (!besatz || Ist_Besatz(x, y))) {
                // light from the upper left: a fold down the body, dark rims
                c = 24;
                if (x > 160 && x < 172 && y > 60) c = 14;
                if ((x < 86 || x >= 216) && y > 70 + (x < 86 ? 86 - x : x - 216) / 3) c = 12;
                if (Rand(x, y, 2)) c = 6;
            }
            p->Map->Pixel[size_t(y) * size_t(p->Map->Zeilen_Bytes) + size_t(x)] = c;
        }
    const std::vector<uint8_t> bytes = All_Datei(nullptr, nullptr, p, All_Form::GEPACKT);
    Free_Bild(p);
    return !bytes.empty() && Gen_Schreibe(k, std::string("grafik/") + name, bytes);
}

bool Gen_Trikot(const Gen_Kontext& k, const std::vector<std::string>& firmen)
{
    if (!Schreibe_Maske(k, "atrikot.all", true) || !Schreibe_Maske(k, "btrikot.all", false)) return false;
    for (int i = 0; i < 10; i++) {
        Leinwand l(112, 40, SCHLUESSEL);
        l.hart = true;
        l.rechteck_hart(1, 1, 110, 38, FIRMA_GRUND[i]);
        l.hart = false;
        l.kante(1, 1, 110, 38, 1, true);
        Name_Setzen(l, firmen[size_t(i)], 2, 2, 108, 36, FIRMA_SCHRIFT[i], 14);
        if (!Schreibe(k, std::string("t0") + char('A' + i) + ".all", l)) return false;
    }
    return true;
}

// ---- TV ---------------------------------------------------------------------------

constexpr int TV_BR = 86, TV_HO = 64, TV_ABSTAND = 88;

bool Gen_TV(const Gen_Kontext& k, const std::vector<std::string>& sender)
{
    Leinwand l(TV_ABSTAND * 11, TV_HO, SCHWARZ);
    for (int n = 0; n <= 10; n++) {
        const int x = TV_ABSTAND * n;
        if (n == 0) {
            // no station: snow
            for (int y = 0; y < TV_HO; y++)
                for (int i = 0; i < TV_BR; i++) {
                    Kunst_Zufall z(uint32_t(y * 997 + i));
                    const int g = z.Bereich(40, 200);
                    l.set(x + i, y, Rgb(g, g, g));
                }
            l.text(x + TV_BR / 2, 36, "kein Sender", 10, WEISS, Schrift::FETT, Ausrichtung::MITTE);
            continue;
        }
        l.verlauf(x, 0, TV_BR, TV_HO, FIRMA_GRUND[(n + 4) % 10], NACHT);
        l.rechteck(x, TV_HO - 14, TV_BR, 14, Rgb(0, 0, 0));
        l.text(x + 6, TV_HO - 4, "LIVE", 9, Rgb(240, 60, 60), Schrift::FETT);
        Name_Setzen(l, sender[size_t(n - 1)], x + 2, 8, TV_BR - 4, 36, WEISS, 13);
    }
    return Schreibe(k, "tvwerbe.all", l);
}

// The satellite's space: a deep blue with stars fixed to the picture's place.
void Weltraum(Leinwand& l, int ox, int oy)
{
    for (int y = 0; y < l.ho; y++) {
        const int ay = oy + y;
        l.rechteck(0, y, l.br, 1, Farbe_Mischen(Rgb(4, 6, 20), Rgb(16, 26, 70), std::clamp(ay * 255 / 180, 0, 255)));
    }
    Kunst_Zufall z(7);
    for (int s = 0; s < 160; s++) {
        const int sx = z.Bereich(0, 419) - ox, sy = z.Bereich(0, 179) - oy, h = z.Bereich(120, 255);
        l.set(sx, sy, Rgb(h, h, h));
    }
    // the earth's rim at the bottom left
    l.ellipse(60 - ox, 330 - oy, 260, 190, Rgb(30, 80, 160));
    l.ellipse(60 - ox, 330 - oy, 250, 180, Rgb(40, 110, 70));
}

// The satellite turned by `winkel`, centred on (cx, cy).
void Satellit(Leinwand& l, double cx, double cy, double winkel)
{
    const double breite = 54 * std::fabs(std::cos(winkel)) + 6;
    for (int s : {-1, 1}) {
        const double x0 = cx + s * 18, x1 = cx + s * (18 + breite);
        l.polygon({{x0, cy - 12}, {x1, cy - 12}, {x1, cy + 12}, {x0, cy + 12}}, Rgb(40, 70, 160));
        for (double x = std::min(x0, x1) + 6; x < std::max(x0, x1); x += 8)
            l.linie(x, cy - 12, x, cy + 12, 1, Rgb(120, 150, 220));
        l.linie(cx + s * 12, cy, x0, cy, 2, Rgb(180, 180, 190));
    }
    l.abgerundet(int(cx) - 14, int(cy) - 20, 28, 40, 4, Rgb(210, 190, 120));
    l.kante(int(cx) - 14, int(cy) - 20, 28, 40, 2, true);
    l.linie(cx, cy - 20, cx + 10 * std::sin(winkel), cy - 44, 2, Rgb(200, 200, 210));
    l.scheibe(cx + 10 * std::sin(winkel), cy - 46, 5, WEISS);
}

constexpr int SAT_X = 136, SAT_Y = 32, SAT_BR = 160, SAT_HO = 148, SAT_FRAMES = 7;

bool Gen_Satellit(const Gen_Kontext& k)
{
    Leinwand bild(420, 180);
    Weltraum(bild, 0, 0);
    Satellit(bild, SAT_X + SAT_BR / 2, SAT_Y + SAT_HO / 2, 0);
    // the television set around the tile at (303, 16)
    bild.abgerundet(293, 6, 106, 84, 6, Rgb(60, 54, 50));
    bild.kante(293, 6, 106, 84, 3, true);
    bild.rechteck(303, 16, TV_BR, TV_HO, SCHWARZ);
    bild.rechteck(336, 90, 20, 14, Rgb(50, 46, 42));
    bild.rechteck(318, 104, 56, 6, Rgb(50, 46, 42));
    // the beam from the satellite to the set
    for (int i = 0; i < 6; i++) bild.linie(260 + i * 6, 70 - i * 4, 268 + i * 6, 66 - i * 4, 2, GOLD);
    if (!Schreibe(k, "satelit.all", bild)) return false;
    Leinwand anim(SAT_BR * SAT_FRAMES, SAT_HO);
    for (int f = 0; f < SAT_FRAMES; f++) {
        Leinwand frame(SAT_BR, SAT_HO);
        Weltraum(frame, SAT_X, SAT_Y);
        Satellit(frame, SAT_BR / 2, SAT_HO / 2, f * M_PI / SAT_FRAMES);
        anim.einsetzen(frame, f * SAT_BR, 0);
    }
    return Schreibe(k, "satanim.all", anim);
}

// ---- Class row --------------------------------------------------------------------

bool Gen_Kategorien(const Gen_Kontext& k)
{
    {
        Leinwand l(62, 20, SCHLUESSEL);
        l.hart = true;
        l.rechteck_hart(1, 1, 60, 18, Rgb(30, 34, 44));
        for (int i = 0; i < 14; i++) l.rechteck_hart(2 + 4 * i, 3, 3, 15, Rgb(60, 64, 76));
        if (!Schreibe(k, "bkz0.all", l)) return false;
    }
    for (int d = 1; d <= 5; d++) {
        Leinwand l(3, 20, SCHLUESSEL);
        l.hart = true;
        const int h = 3 * d;
        const uint16_t farbe = Farbe_Mischen(Rgb(230, 60, 40), Rgb(60, 220, 80), (d - 1) * 255 / 4);
        l.rechteck_hart(0, 18 - h, 3, h, farbe);
        if (!Schreibe(k, "bkz" + std::to_string(d) + ".all", l)) return false;
    }
    for (int tv = 0; tv < 2; tv++)
        for (int n = 0; n <= 10; n++) {
            Leinwand l(34, 20, SCHLUESSEL);
            l.hart = true;
            const uint16_t farbe = n ? FIRMA_GRUND[(n - 1 + (tv ? 5 : 0)) % 10] : GRAU;
            if (tv) {
                l.rechteck_hart(3, 2, 22, 15, farbe);
                l.rechteck_hart(11, 17, 6, 2, GRAU);
            } else {
                // a small shirt
                l.rechteck_hart(8, 3, 12, 15, farbe);
                l.polygon({{8, 3}, {2, 8}, {5, 11}, {8, 8}}, farbe);
                l.polygon({{20, 3}, {26, 8}, {23, 11}, {20, 8}}, farbe);
            }
            const std::string text = n ? std::string(1, char('A' + n - 1)) : "-";
            l.text(tv ? 14 : 14, 15, text, 10, n ? WEISS : SCHWARZ, Schrift::FETT, Ausrichtung::MITTE);
            std::string name = std::string(tv ? "vkz" : "tkz") + (n ? std::string(1, char('A' + n - 1)) : "0") + ".all";
            if (!Schreibe(k, name, l)) return false;
        }
    return true;
}

// ---- Investments ------------------------------------------------------------------

bool Gen_Investitionen(const Gen_Kontext& k)
{
    Leinwand l(420, 180);
    for (int i = 0; i < 3; i++) l.verlauf(140 * i, 0, 140, 180, Rgb(40, 70, 130), Rgb(14, 24, 56));
    // merchandise: a scarf and a cap
    l.polygon({{20, 40}, {120, 70}, {116, 86}, {16, 56}}, Rgb(200, 30, 40));
    for (int s = 0; s < 5; s++) l.polygon({{36 + 18.0 * s, 45 + 5.4 * s}, {46 + 18.0 * s, 48 + 5.4 * s},
                                          {42 + 18.0 * s, 64 + 5.4 * s}, {32 + 18.0 * s, 61 + 5.4 * s}},
                                         WEISS);
    l.ellipse(70, 130, 40, 26, Rgb(30, 60, 160));
    l.rechteck(30, 128, 80, 20, Rgb(14, 24, 56));
    l.ellipse(98, 140, 30, 6, Rgb(24, 50, 140));
    // public relations: a microphone before a newspaper
    l.rechteck(160, 30, 100, 120, Rgb(236, 232, 220));
    for (int z = 0; z < 9; z++) l.rechteck(168, 56 + 10 * z, z % 3 == 2 ? 50 : 84, 3, GRAU);
    l.rechteck(168, 38, 84, 10, SCHWARZ);
    l.linie(230, 170, 230, 120, 5, Rgb(60, 60, 66));
    l.scheibe(230, 110, 16, Rgb(90, 94, 104));
    l.scheibe(225, 105, 5, Rgb(170, 174, 184));
    // fan care: a heart over a crowd
    for (int i = 0; i < 9; i++) {
        const double x = 296 + 14 * i;
        l.scheibe(x, 140, 7, Rgb(226, 186, 150));
        l.rechteck(int(x) - 7, 148, 14, 32, FIRMA_GRUND[i % 10]);
    }
    l.scheibe(338, 70, 22, Rgb(220, 40, 60));
    l.scheibe(372, 70, 22, Rgb(220, 40, 60));
    l.polygon({{318, 80}, {392, 80}, {355, 122}}, Rgb(220, 40, 60));
    return Schreibe(k, "picinves.all", l);
}

bool Gen_Marketing(const Gen_Kontext& k)
{
    std::vector<std::string> firmen, sender;
    if (!Lies_Namen(k, 142, 151, firmen) || !Lies_Namen(k, 152, 161, sender)) return false;
    return Gen_Logos(k, firmen, sender) && Gen_Banden(k, firmen) && Gen_Trikot(k, firmen) && Gen_TV(k, sender) &&
           Gen_Satellit(k) && Gen_Kategorien(k) && Gen_Investitionen(k);
}

}  // namespace

ELF_GENERATOR("marketing", 34, Gen_Marketing);
