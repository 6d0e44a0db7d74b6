// The pictures of the line-up screen: the symbol sheet "aufsymbo.all" (and
// its indoor twin "haufsym.all") with the bench and stand plates, the slider
// frames, six player symbols per quality class and the preset bar; the two
// 8-bit kit masks "xaufsym.all" (second colour) and "yaufsym.all" (first
// colour) on the same layout, holding 1-31 where a kit shade goes; the zone
// ellipse "bewegung.all"; the pitches "feld1.all" (best) to "feld4.all"
// (worst) and the indoor floor "halle.all"; the weights dialog "aufauto.all".

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "tools/bild_schreiber.h"
#include "tools/boegen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

constexpr uint16_t SCHLUESSEL = Rgb(255, 0, 255);
constexpr uint16_t HAUT = Rgb(236, 188, 150);
constexpr uint16_t HAAR = Rgb(70, 44, 24);
constexpr uint16_t TRIKOT = Rgb(200, 200, 200);  // recoloured by the game
constexpr uint16_t SCHUHE = Rgb(20, 20, 24);
constexpr uint16_t HOLZ = Rgb(150, 104, 60);
constexpr uint16_t GRAU = Rgb(120, 124, 130);
constexpr int BOGEN_B = 640, BOGEN_H = 480;

// The quality classes: 0 ideal .. 4 poor, 5 a player with a special status.
constexpr uint16_t KLASSEN_FARBE[6] = {Rgb(40, 200, 60),  Rgb(150, 220, 60), Rgb(240, 220, 40),
                                       Rgb(245, 140, 30), Rgb(230, 40, 30),  Rgb(90, 140, 240)};

// The kit shades of the masks: a dark side and a lit side of the ramp.
constexpr uint8_t SCHATTEN = 6, LICHT = 22;

int Symbol_X(int i) { return 105 * (i % 3); }
int Symbol_Y(int i) { return 276 + 54 * (i / 3); }

// One 8-bit mask the size of the sheet.
struct Maske {
    std::vector<uint8_t> px = std::vector<uint8_t>(size_t(BOGEN_B) * BOGEN_H, 0);
    void set(int x, int y, uint8_t v)
    {
        if (x >= 0 && y >= 0 && x < BOGEN_B && y < BOGEN_H) px[size_t(y) * BOGEN_B + x] = v;
    }
    void rechteck(int x, int y, int w, int h, uint8_t licht, uint8_t schatten)
    {
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) set(x + i, y + j, i < w / 3 ? schatten : licht);
    }
};

// A standing player in a 26 x 52 frame at (x, y): the shirt goes into the
// first-colour mask, the shorts and socks into the second.
void Spieler(Leinwand& l, Maske& erste, Maske& zweite, int x, int y, uint16_t klasse, int schritt)
{
    // the quality mark under his feet
    l.ellipse_hart(x + 13, y + 48, 11, 3.5, klasse);
    // legs and boots, a little apart for the step frames
    const int spreiz = schritt % 2;
    l.rechteck_hart(x + 9 - spreiz, y + 34, 3, 10, HAUT);
    l.rechteck_hart(x + 14 + spreiz, y + 34, 3, 10, HAUT);
    zweite.rechteck(x + 9 - spreiz, y + 39, 3, 5, LICHT, SCHATTEN);
    zweite.rechteck(x + 14 + spreiz, y + 39, 3, 5, LICHT, SCHATTEN);
    l.rechteck_hart(x + 9 - spreiz, y + 39, 3, 5, TRIKOT);
    l.rechteck_hart(x + 14 + spreiz, y + 39, 3, 5, TRIKOT);
    l.rechteck_hart(x + 8 - spreiz, y + 44, 4, 2, SCHUHE);
    l.rechteck_hart(x + 14 + spreiz, y + 44, 4, 2, SCHUHE);
    // shorts
    l.rechteck_hart(x + 8, y + 28, 10, 7, TRIKOT);
    zweite.rechteck(x + 8, y + 28, 10, 7, LICHT, SCHATTEN);
    // shirt with arms
    l.rechteck_hart(x + 6, y + 12, 14, 17, TRIKOT);
    erste.rechteck(x + 6, y + 12, 14, 17, LICHT, SCHATTEN);
    l.rechteck_hart(x + 3, y + 13, 3, 11, TRIKOT);
    l.rechteck_hart(x + 20, y + 13, 3, 11, TRIKOT);
    erste.rechteck(x + 3, y + 13, 3, 11, SCHATTEN, SCHATTEN);
    erste.rechteck(x + 20, y + 13, 3, 11, LICHT, LICHT);
    l.rechteck_hart(x + 3, y + 24, 3, 3, HAUT);
    l.rechteck_hart(x + 20, y + 24, 3, 3, HAUT);
    // head
    l.ellipse_hart(x + 13, y + 7, 4.5, 5, HAUT);
    l.rechteck_hart(x + 9, y + 2, 9, 2, HAAR);
}

// A bench or stand plate w x 44 at (x, y), with a sitting player when asked.
void Platte(Leinwand& l, Maske& erste, Maske& zweite, int x, int y, int w, uint16_t sitz, bool mit_spieler)
{
    l.rechteck_hart(x + 1, y + 26, w - 2, 6, sitz);
    l.rechteck_hart(x + 1, y + 10, w - 2, 3, sitz);
    l.rechteck_hart(x + 3, y + 32, 2, 10, Rgb(60, 60, 64));
    l.rechteck_hart(x + w - 5, y + 32, 2, 10, Rgb(60, 60, 64));
    if (!mit_spieler) return;
    const int cx = x + w / 2;
    l.ellipse_hart(cx, y + 7, 4.5, 5, HAUT);
    l.rechteck_hart(cx - 4, y + 2, 9, 2, HAAR);
    l.rechteck_hart(cx - 7, y + 12, 14, 14, TRIKOT);
    erste.rechteck(cx - 7, y + 12, 14, 14, LICHT, SCHATTEN);
    l.rechteck_hart(cx - 7, y + 26, 14, 5, TRIKOT);
    zweite.rechteck(cx - 7, y + 26, 14, 5, LICHT, SCHATTEN);
    l.rechteck_hart(cx - 6, y + 31, 4, 9, HAUT);
    l.rechteck_hart(cx + 2, y + 31, 4, 9, HAUT);
    l.rechteck_hart(cx - 7, y + 40, 5, 2, SCHUHE);
    l.rechteck_hart(cx + 2, y + 40, 5, 2, SCHUHE);
}

// The preset bar 440 x 23: eight fields of 50 x 22 with a small pitch each.
void Balken(Leinwand& l, int y, bool halle)
{
    constexpr int FELD_X[8] = {0, 54, 109, 164, 219, 273, 328, 383};
    l.rechteck_hart(1, y, 439, 23, Rgb(28, 34, 40));
    for (int p = 0; p < 8; p++) {
        const int x = FELD_X[p];
        const uint16_t grund = halle ? Rgb(170, 120, 70) : (p < 4 ? Rgb(40, 120, 50) : Rgb(34, 100, 70));
        l.rechteck_hart(x + 1, y + 1, 49, 21, grund);
        const uint16_t linie = Farbe_Mischen(grund, Rgb(255, 255, 255), 150);
        l.rechteck_hart(x + 1, y + 1, 49, 1, linie);
        l.rechteck_hart(x + 1, y + 21, 49, 1, linie);
        l.rechteck_hart(x + 25, y + 1, 1, 21, linie);
    }
}

bool Schreibe_16(const Gen_Kontext& k, const char* datei, const Leinwand& l)
{
    std::vector<uint8_t> bytes = Leinwand_All(l);
    return !bytes.empty() && Gen_Schreibe(k, std::string("grafik/") + datei, bytes);
}

bool Schreibe_Maske(const Gen_Kontext& k, const char* datei, const Maske& m)
{
    Bild* b = Alloc_Bild(BOGEN_B, BOGEN_H, 8);
    if (!b) return false;
    for (int y = 0; y < BOGEN_H; y++)
        std::memcpy(b->Map->Pixel + size_t(y) * b->Map->Zeilen_Bytes, m.px.data() + size_t(y) * BOGEN_B, BOGEN_B);
    std::vector<uint8_t> bytes = All_Datei(nullptr, nullptr, b, All_Form::GEPACKT);
    Free_Bild(b);
    return !bytes.empty() && Gen_Schreibe(k, std::string("grafik/") + datei, bytes);
}

// The symbol sheet for outdoor or indoor days, and its two masks.
bool Gen_Symbole(const Gen_Kontext& k, bool halle)
{
    Leinwand l(BOGEN_B, BOGEN_H, SCHLUESSEL);
    l.hart = true;
    Maske erste, zweite;
    Platte(l, erste, zweite, 0, 0, 32, HOLZ, true);
    Platte(l, erste, zweite, 132, 0, 32, HOLZ, false);
    Platte(l, erste, zweite, 165, 0, 31, GRAU, true);
    Platte(l, erste, zweite, 297, 0, 31, GRAU, false);
    // slider frames: four columns of 26 x 22 in two rows, a bevelled well each
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 4; c++) {
            const int x = 26 * c, y = 46 + 22 * r;
            l.rechteck_hart(x, y, 26, 22, Rgb(40, 46, 54));
            l.rechteck_hart(x, y, 26, 1, Rgb(20, 22, 26));
            l.rechteck_hart(x, y + 21, 26, 1, Rgb(120, 130, 140));
        }
    for (int i = 0; i < 6; i++)
        for (int f = 0; f < 4; f++) Spieler(l, erste, zweite, Symbol_X(i) + 26 * f, Symbol_Y(i), KLASSEN_FARBE[i], f);
    Balken(l, 442, halle);
    if (!Schreibe_16(k, halle ? "haufsym.all" : "aufsymbo.all", l)) return false;
    if (halle) return true;
    return Schreibe_Maske(k, "xaufsym.all", zweite) && Schreibe_Maske(k, "yaufsym.all", erste);
}

// The pitch 440 x 182 in one of four qualities (1 best).
bool Gen_Feld(const Gen_Kontext& k, int stufe)
{
    Leinwand l(440, 182);
    const uint16_t hell = Farbe_Mischen(Rgb(70, 160, 60), Rgb(150, 130, 70), 50 * (stufe - 1));
    const uint16_t dunkel = Farbe_Mischen(hell, Rgb(0, 0, 0), 40);
    for (int x = 0; x < 440; x += 40) l.rechteck(x, 0, 20, 182, hell), l.rechteck(x + 20, 0, 20, 182, dunkel);
    // worn patches grow with a worse pitch
    uint32_t z = 12345u + uint32_t(stufe);
    for (int i = 0; i < (stufe - 1) * 14; i++) {
        z = z * 1103515245u + 12345u;
        const int px = int((z >> 8) % 420), py = int((z >> 3) % 170);
        l.ellipse(px + 10, py + 6, 8 + (z % 9), 4 + (z % 5), Rgb(140, 118, 70));
    }
    const uint16_t w = Rgb(240, 240, 240);
    l.rechteck(8, 6, 424, 2, w);
    l.rechteck(8, 174, 424, 2, w);
    l.rechteck(8, 6, 2, 170, w);
    l.rechteck(430, 6, 2, 170, w);
    l.rechteck(219, 6, 2, 170, w);
    l.ring(220, 91, 26, 28, w);
    l.rechteck(8, 46, 60, 2, w), l.rechteck(8, 134, 60, 2, w), l.rechteck(66, 46, 2, 90, w);
    l.rechteck(372, 46, 60, 2, w), l.rechteck(372, 134, 60, 2, w), l.rechteck(372, 46, 2, 90, w);
    l.rechteck(2, 76, 6, 30, Rgb(250, 250, 250)), l.rechteck(432, 76, 6, 30, Rgb(250, 250, 250));
    const std::string name = "feld" + std::to_string(stufe) + ".all";
    return Schreibe_16(k, name.c_str(), l);
}

bool Gen_Halle(const Gen_Kontext& k)
{
    Leinwand l(440, 182, Rgb(196, 146, 88));
    for (int y = 0; y < 182; y += 7) l.rechteck(0, y, 440, 1, Rgb(170, 122, 70));
    const uint16_t w = Rgb(30, 60, 160);
    l.rechteck(8, 6, 424, 2, w);
    l.rechteck(8, 174, 424, 2, w);
    l.rechteck(8, 6, 2, 170, w);
    l.rechteck(430, 6, 2, 170, w);
    l.rechteck(219, 6, 2, 170, w);
    l.ring(220, 91, 22, 24, w);
    l.ring(10, 91, 48, 50, Rgb(200, 40, 40));
    l.ring(430, 91, 48, 50, Rgb(200, 40, 40));
    return Schreibe_16(k, "halle.all", l);
}

// The zone: a filled ellipse on black (black stays transparent).
bool Gen_Bewegung(const Gen_Kontext& k)
{
    Leinwand l(220, 91, 0);
    l.hart = true;
    l.ellipse_hart(110, 45.5, 109, 45, Rgb(255, 250, 170));
    l.ellipse_hart(110, 45.5, 104, 41, Rgb(250, 236, 120));
    return Schreibe_16(k, "bewegung.all", l);
}

bool Gen_Aufauto(const Gen_Kontext& k)
{
    Leinwand l(440, 74, Rgb(30, 38, 48));
    l.abgerundet(4, 4, 432, 66, 8, Rgb(46, 58, 72));
    l.kante(4, 4, 432, 66, 2, true);
    return Schreibe_16(k, "aufauto.all", l);
}

bool Gen_Aufstellung(const Gen_Kontext& k)
{
    if (!Gen_Symbole(k, false) || !Gen_Symbole(k, true)) return false;
    for (int s = 1; s <= 4; s++)
        if (!Gen_Feld(k, s)) return false;
    return Gen_Halle(k) && Gen_Bewegung(k) && Gen_Aufauto(k);
}

struct Symbole_Anmelden {
    Symbole_Anmelden()
    {
        for (const char* datei : {"aufsymbo.all", "haufsym.all"}) {
            auto& st = Bogen_Stuecke();
            st.push_back({datei, 0, 0, 32, 44, "line-up bench player", nullptr, 0, BOGEN_GESCHLUESSELT});
            st.push_back({datei, 132, 0, 32, 44, "line-up empty bench plate", nullptr, 0, BOGEN_GESCHLUESSELT});
            st.push_back({datei, 165, 0, 31, 44, "line-up stand player", nullptr, 0, BOGEN_GESCHLUESSELT});
            st.push_back({datei, 297, 0, 31, 44, "line-up empty stand plate", nullptr, 0, BOGEN_GESCHLUESSELT});
            st.push_back({datei, 0, 46, 104, 44, "line-up slider frames", nullptr, 0, BOGEN_OFFEN});
            for (int i = 0; i < 6; i++)
                st.push_back({datei, Symbol_X(i), Symbol_Y(i), 104, 52, "line-up player symbol", nullptr, i,
                              BOGEN_GESCHLUESSELT});
            st.push_back({datei, 0, 442, 440, 23, "formation preset bar", nullptr, 0, BOGEN_GESCHLUESSELT});
        }
    }
} symbole_anmelden;

}  // namespace

ELF_EIGENER_BOGEN("aufsymbo.all", 640, 480);
ELF_EIGENER_BOGEN("haufsym.all", 640, 480);
ELF_GENERATOR("aufstellung", 32, Gen_Aufstellung);
