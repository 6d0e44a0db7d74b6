// Crests, flags and hand pictures: the 131 crests of our own design (a shield
// in the club's two kit colours, divided by one of several patterns and carrying
// a simple emblem) as turning strips, 256 x 256 pictures, the icon sheet and the
// crest cache; the 63 flag files and the mini-flag strip; the five hand pictures.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "gfx/effekte.h"
#include "tools/bild_schreiber.h"
#include "tools/boegen.h"
#include "tools/fahnen.h"
#include "tools/generator.h"
#include "tools/leinwand.h"
#include "ui/wappen.h"
#include "world/welt_datei.h"
#include "world/weltdaten.h"

namespace {

constexpr uint16_t KEY = Rgb(255, 0, 255);  // the transparent background of crests and flags
constexpr uint16_t RAND = Rgb(24, 24, 32);

// The 16 kit colours of the world data's kit nibbles.
constexpr uint16_t KIT[16] = {
    Rgb(250, 250, 250), Rgb(24, 24, 24),  Rgb(210, 20, 30),  Rgb(130, 16, 32), Rgb(20, 70, 190),  Rgb(16, 30, 90),
    Rgb(110, 170, 230), Rgb(20, 140, 60), Rgb(10, 80, 40),   Rgb(250, 210, 0), Rgb(245, 130, 20), Rgb(110, 40, 150),
    Rgb(140, 140, 150), Rgb(120, 70, 30), Rgb(160, 30, 80),  Rgb(0, 130, 140),
};

struct Wappen_Farben {
    uint16_t erste, zweite;
};

bool Im_Schild(double x, double y)
{
    // x, y in 0..1 of the crest square
    if (y < 0.08 || y > 0.95 || x < 0.1 || x > 0.9) return false;
    if (y < 0.55) return true;
    double t = (y - 0.55) / 0.40;  // 0..1 down to the point
    return std::fabs(x - 0.5) <= 0.4 * std::sqrt(std::max(0.0, 1 - t * t));
}

// The crest of number n at s x s pixels.
Leinwand Wappen_Malen(int n, int s, Wappen_Farben f)
{
    Leinwand l(s, s, KEY);
    const int muster = n % 7, zeichen = (n / 7) % 6;
    const double k = s;
    l.fuellen(
        [&](double px, double py) {
            double x = px / k, y = py / k;
            return Im_Schild(x, y);
        },
        f.erste);
    auto feld = [&](auto test) {
        l.fuellen([&](double px, double py) { return Im_Schild(px / k, py / k) && test(px / k, py / k); }, f.zweite);
    };
    switch (muster) {
    case 0: break;
    case 1: feld([](double x, double) { return x >= 0.5; }); break;
    case 2: feld([](double, double y) { return y >= 0.45; }); break;
    case 3: feld([](double x, double y) { return (x >= 0.5) != (y >= 0.45); }); break;
    case 4: feld([](double x, double y) { return std::fabs(x - y) < 0.12; }); break;
    case 5: feld([](double x, double) { return static_cast<int>((x - 0.1) / 0.16) % 2 == 1; }); break;
    case 6: feld([](double x, double y) { return y > 0.25 + std::fabs(x - 0.5) * 0.9 && y < 0.45 + std::fabs(x - 0.5) * 0.9; }); break;
    }
    // the chief: a band of the second colour at the top carries nothing
    const uint16_t zeichen_farbe = f.erste == KIT[0] || f.zweite == KIT[0] ? RAND : KIT[0];
    const double cx = 0.5 * k, cy = 0.5 * k, r = 0.17 * k;
    switch (zeichen) {
    case 0: {  // a ball
        l.ellipse_hart(cx, cy, r, r, KIT[0]);
        l.stern(cx, cy, r * 0.55, RAND);
        break;
    }
    case 1: l.stern(cx, cy, r * 1.2, zeichen_farbe); break;
    case 2: l.polygon({{cx, cy - r * 1.2}, {cx + r, cy}, {cx, cy + r * 1.2}, {cx - r, cy}}, zeichen_farbe); break;
    case 3:
        l.rechteck_hart(cx - r * 0.3, cy - r * 1.1, r * 0.6, r * 2.2, zeichen_farbe);
        l.rechteck_hart(cx - r * 1.0, cy - r * 0.3, r * 2.0, r * 0.6, zeichen_farbe);
        break;
    case 4:
        l.ellipse_hart(cx, cy, r, r, zeichen_farbe);
        l.ellipse_hart(cx, cy, r * 0.55, r * 0.55, f.zweite == zeichen_farbe ? f.erste : f.zweite);
        break;
    case 5:  // a tower
        l.rechteck_hart(cx - r * 0.7, cy - r * 0.6, r * 1.4, r * 1.6, zeichen_farbe);
        for (int i = 0; i < 3; i++) l.rechteck_hart(cx - r * 0.7 + i * r * 0.55, cy - r * 1.0, r * 0.3, r * 0.45, zeichen_farbe);
        break;
    }
    // the rim: two pixels at 56, more at larger sizes
    const int rand = std::max(1, s / 28);
    for (int i = 0; i < rand; i++) l.umranden(0, RAND, KEY);
    return l;
}

Wappen_Farben Farben_Von(int n, const Welt_Datei* welt)
{
    if (welt)
        for (int c = 0; c < STADION_VEREINE; c++) {
            bool eigen = c < LIGA_VEREINE_DEUTSCH || c >= LIGA_VEREINE;
            if (eigen && static_cast<int>(welt->wappen[static_cast<size_t>(c)] & 0x1FF) + 1 == n) {
                uint8_t t = welt->trikot[static_cast<size_t>(c)];
                return {KIT[t & 15], KIT[t >> 4]};
            }
        }
    int a = (n * 7 + 3) % 16, b = (a + 1 + n % 13) % 16;
    if (b == a) b = (a + 5) % 16;
    return {KIT[a], KIT[b]};
}

// Nearest-neighbour squeeze of a canvas to w x h.
Leinwand Gestaucht(const Leinwand& q, int w, int h)
{
    Leinwand z(w, h, KEY);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) z.set(x, y, q.get(x * q.br / w, y * q.ho / h));
    return z;
}

// A 16-bit and a 15-bit picture of the canvas.
struct Bildpaar {
    Bild* p16 = nullptr;
    Bild* p15 = nullptr;
    explicit Bildpaar(const Leinwand& l)
    {
        p16 = Leinwand_Bild(l);
        p15 = p16 ? Alloc_Bild(l.br, l.ho, 15) : nullptr;
        if (p15) Convert_Bild(p16, p15, 0);
    }
    ~Bildpaar()
    {
        Free_Bild(p16);
        Free_Bild(p15);
    }
    bool ok() const { return p16 && p15; }
};

bool Schreibe_Paar(const Gen_Kontext& k, const std::string& rel, const Leinwand& l)
{
    Bildpaar b(l);
    return b.ok() && Gen_Schreibe(k, rel, All_Datei(b.p16, b.p15, nullptr, All_Form::GEPACKT));
}

std::vector<uint8_t> Zeilen_Bytes(const Bild* b)
{
    std::vector<uint8_t> aus;
    for (int y = 0; y < b->Map->Ho; y++) {
        const uint8_t* p = b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes;
        aus.insert(aus.end(), p, p + static_cast<size_t>(b->Map->Br) * 2);
    }
    return aus;
}

// The crests are packed in shares side by side: elfgen runs the generators of
// a step each in a process of its own, and the crests' pictures, one packed
// after the other, were the longest of their step.
constexpr int WAPPEN_TEILE = 4;

// The club colours come from the world file when it is there.
bool Welt_Lesen(const Gen_Kontext& k, Welt_Datei& welt)
{
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen((k.spiel + "/daten/w5d.man").c_str(), "rb");
    if (f) {
        int c;
        while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
    }
    return !bytes.empty() && Read_Welt_Datei(bytes, &welt) == Welt_Status::OK;
}

// The strip of turning frames and the large picture of every crest of one share.
bool Wappen_Bilder(const Gen_Kontext& k, int teil)
{
    Welt_Datei welt;
    const bool welt_da = Welt_Lesen(k, welt);
    for (int n = teil; n < WAPPEN_ANZAHL; n += WAPPEN_TEILE) {
        const Wappen_Farben farben = Farben_Von(n, welt_da ? &welt : nullptr);
        const Leinwand voll = Wappen_Malen(n, WAPPEN_SEITE, farben);
        Leinwand strip(WAPPEN_SEITE * WAPPEN_FRAMES, WAPPEN_SEITE, KEY);
        for (int i = 0; i < WAPPEN_FRAMES; i++) {
            const int w = Wappen_Frame_Breite(i);
            strip.einsetzen(Gestaucht(voll, w, WAPPEN_SEITE), WAPPEN_SEITE * i + WAPPEN_SEITE / 2 - w / 2, 0);
        }
        char name[16];
        Wappen_Strip_Name(name, n);
        if (!Schreibe_Paar(k, std::string("wappen/") + name, strip)) return false;
        Wappen_Gross_Name(name, n);
        if (!Schreibe_Paar(k, std::string("wappen/") + name, Wappen_Malen(n, WAPPEN_GROSS, farben))) return false;
    }
    return true;
}

template <int TEIL>
bool Gen_Wappen_Bilder(const Gen_Kontext& k)
{
    static_assert(TEIL < WAPPEN_TEILE);
    return Wappen_Bilder(k, TEIL);
}

// The crest cache and the icon sheet.
bool Gen_Wappen(const Gen_Kontext& k)
{
    Welt_Datei welt;
    const bool welt_da = Welt_Lesen(k, welt);
    Leinwand icons(WAPPEN_ICON_SHEET_BR, WAPPEN_ICON_SHEET_HO, KEY);
    std::vector<uint8_t> cache;
    for (int n = 0; n < WAPPEN_ANZAHL; n++) {
        const Wappen_Farben farben = Farben_Von(n, welt_da ? &welt : nullptr);
        if (n >= 1)
            icons.einsetzen(Wappen_Malen(n, WAPPEN_ICON, farben), (n - 1) % WAPPEN_ICONS_ZEILE * WAPPEN_ICON,
                            (n - 1) / WAPPEN_ICONS_ZEILE * WAPPEN_ICON);
        // the cache entry as the game builds it: the face-on crest, key applied
        Bildpaar b(Wappen_Malen(n, WAPPEN_SEITE, farben));
        if (!b.ok()) return false;
        Bild_Transparent(b.p15);
        Bild_Transparent(b.p16);
        for (Bild* p : {b.p15, b.p16}) {
            std::vector<uint8_t> px = Zeilen_Bytes(p);
            cache.insert(cache.end(), px.begin(), px.end());
        }
    }
    return Gen_Schreibe(k, "wappen/wappen.img", cache) && Schreibe_Paar(k, "grafik/wapicons.all", icons);
}

// ---- Flags ----------------------------------------------------------------------

// Each channel times percent / 100, at most its largest value.
uint16_t Heller(uint16_t c, int prozent)
{
    auto kanal = [&](int v, int max) { return std::min(max, v * prozent / 100); };
    return static_cast<uint16_t>((kanal(c >> 11, 31) << 11) | (kanal((c >> 5) & 63, 63) << 5) | kanal(c & 31, 31));
}

bool Gen_Fahnen(const Gen_Kontext& k)
{
    constexpr double FX = 3, FY = 6, FW = 54, FH = 36;
    for (int nummer = 0; nummer <= FAHNEN_ANZAHL; nummer++) {
        const int land = nummer == 0 ? 0 : nummer - 1;
        Leinwand l(FAHNE_BR * FAHNE_FRAMES, FAHNE_HO, KEY);
        for (int fr = 0; fr < FAHNE_FRAMES; fr++)
            for (int y = 0; y < FAHNE_HO; y++)
                for (int x = 0; x < FAHNE_BR; x++) {
                    const double u = (x + 0.5 - FX) / FW;
                    const double welle = 1.5 * std::sin(2 * M_PI * (u * 1.2 - fr / static_cast<double>(FAHNE_FRAMES)));
                    const double v = (y + 0.5 - FY - welle * u) / FH;
                    if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
                    uint16_t c = Fahne_Farbe(land, u, v);
                    // light from the wave
                    const int pz = static_cast<int>(100 + 12 * std::cos(2 * M_PI * (u * 1.2 - fr / 16.0)));
                    l.set(FAHNE_BR * fr + x, y, Heller(c, pz));
                }
        char name[16];
        Fahne_Name(name, nummer);
        if (!Schreibe_Paar(k, std::string("wappen/") + name, l)) return false;
    }
    Leinwand mini(FAHNE_MINI_BR * FAHNEN_ANZAHL, FAHNE_MINI_HO, 0);
    for (int land = 0; land < FAHNEN_ANZAHL; land++)
        for (int y = 0; y < FAHNE_MINI_HO; y++)
            for (int x = 0; x < FAHNE_MINI_BR; x++) {
                const bool rand = x == 0 || y == 0 || x == FAHNE_MINI_BR - 1 || y == FAHNE_MINI_HO - 1;
                const uint16_t c = rand ? Rgb(60, 60, 60)
                                        : Fahne_Farbe(land, (x - 0.5) / (FAHNE_MINI_BR - 2), (y - 0.5) / (FAHNE_MINI_HO - 2));
                mini.set(land * FAHNE_MINI_BR + x, y, c);
            }
    Bild* p16 = Leinwand_Bild(mini);
    bool ok = p16 && Gen_Schreibe(k, "grafik/flagmini.all", All_Datei_Aus_565(p16, Generator_Palette(), All_Form::GEPACKT));
    Free_Bild(p16);
    return ok;
}

// ---- Hands ----------------------------------------------------------------------

// Five gestures of a coach's hand: thumb up, thumb down, open palm, pointing,
// a clenched fist.
Leinwand Hand_Malen(int n)
{
    constexpr uint16_t HAUT = Rgb(232, 184, 140), SCHATTEN = Rgb(190, 140, 100), AERMEL = Rgb(30, 60, 130);
    Leinwand l(HAND_BR, HAND_HO, 0);
    const bool unten = n == 1;
    auto Y = [&](double y) { return unten ? HAND_HO - y : y; };
    l.rechteck_hart(20, unten ? 0 : 44, 22, 10, AERMEL);  // the cuff
    l.ellipse_hart(31, Y(32), 14, 12, HAUT);               // the fist
    switch (n) {
    case 0:
    case 1: l.linie_hart(22, Y(28), 18, Y(6), 8, HAUT); break;
    case 2:
        for (int i = 0; i < 4; i++) l.linie_hart(22 + i * 6, Y(26), 20 + i * 7, Y(4 + (i == 0 || i == 3 ? 6 : 0)), 5.5, HAUT);
        l.linie_hart(18, Y(34), 8, Y(22), 6, HAUT);
        break;
    case 3: l.linie_hart(38, Y(28), 56, Y(14), 6, HAUT); break;
    case 4:
        for (int i = 0; i < 4; i++) l.ellipse_hart(22 + i * 6, Y(22), 3.5, 3, SCHATTEN);
        break;
    }
    l.umranden(HAUT, SCHATTEN, 0);
    return l;
}

bool Gen_Haende(const Gen_Kontext& k)
{
    std::vector<uint8_t> bytes;
    for (int n = 0; n < HAND_ANZAHL; n++) {
        const Leinwand l = Hand_Malen(n);
        for (uint16_t px : l.px) {
            bytes.push_back(static_cast<uint8_t>(px));
            bytes.push_back(static_cast<uint8_t>(px >> 8));
        }
    }
    return Gen_Schreibe(k, "grafik/hand.img", bytes);
}

// The pieces the game cuts from the icon sheet and the mini-flag strip, for
// the sheet registry's checks.
struct Stuecke_Anmelden {
    Stuecke_Anmelden()
    {
        for (int n = 1; n < WAPPEN_ANZAHL; n++)
            Bogen_Stuecke().push_back({"wapicons.all", (n - 1) % WAPPEN_ICONS_ZEILE * WAPPEN_ICON,
                                       (n - 1) / WAPPEN_ICONS_ZEILE * WAPPEN_ICON, WAPPEN_ICON, WAPPEN_ICON,
                                       "crest icon", nullptr, n, BOGEN_GESCHLUESSELT});
        Bogen_Stuecke().push_back({"flagmini.all", 0, 0, FAHNE_MINI_BR * FAHNEN_ANZAHL, FAHNE_MINI_HO,
                                   "mini-flag strip", nullptr, 0, BOGEN_OFFEN});
    }
} stuecke_anmelden;

}  // namespace

ELF_EIGENER_BOGEN("wapicons.all", WAPPEN_ICON_SHEET_BR, WAPPEN_ICON_SHEET_HO);
ELF_EIGENER_BOGEN("flagmini.all", FAHNE_MINI_BR* FAHNEN_ANZAHL, FAHNE_MINI_HO);

ELF_GENERATOR("wappen", 30, Gen_Wappen);
ELF_GENERATOR("wappen pictures 1", 30, Gen_Wappen_Bilder<0>);
ELF_GENERATOR("wappen pictures 2", 30, Gen_Wappen_Bilder<1>);
ELF_GENERATOR("wappen pictures 3", 30, Gen_Wappen_Bilder<2>);
ELF_GENERATOR("wappen pictures 4", 30, Gen_Wappen_Bilder<3>);
ELF_GENERATOR("fahnen", 31, Gen_Fahnen);
ELF_GENERATOR("haende", 32, Gen_Haende);
