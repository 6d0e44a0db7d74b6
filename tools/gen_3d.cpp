// The default 3-D set of the goal scenes: the player palette and animation
// frames, the material library, the stadium's models and actor tree, the
// stadium textures in both resolutions and the six background panoramas.
// Everything is drawn by integer recipes seeded by the file's name, so the
// set is the same byte for byte on every build.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "scene3d/datenformat.h"
#include "scene3d/datenlader.h"
#include "scene3d/kit/kit.h"
#include "scene3d/satz_3d.h"
#include "tools/generator.h"
#include "tools/leinwand.h"

namespace {

// ---- Writing through the kit ----------------------------------------------------------
std::vector<uint8_t> geschrieben;
bool Merken(const char*, const std::vector<uint8_t>& bytes)
{
    geschrieben = bytes;
    return true;
}

template <typename T, typename F>
bool Schreiben(const Gen_Kontext& k, const std::string& rel, const std::vector<T*>& objekte, F speichern)
{
    geschrieben.clear();
    const br_filesystem alt = Kit3D_Filesystem_Set({Kit3D_Host_Load, Merken});
    const int n = speichern(rel.c_str(), objekte.data(), static_cast<int>(objekte.size()), DF_FORM_BINARY);
    Kit3D_Filesystem_Set(alt);
    if (n != static_cast<int>(objekte.size())) {
        std::fprintf(stderr, "gen_3d: %s could not be written\n", rel.c_str());
        return false;
    }
    return Gen_Schreibe(k, rel, geschrieben);
}

// ---- Small deterministic helpers --------------------------------------------------------
uint32_t Mix(uint32_t a, uint32_t b = 0, uint32_t c = 0)
{
    uint32_t h = 2166136261u;
    for (uint32_t w : {a, b, c}) {
        h = (h ^ w) * 16777619u;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
    }
    return h;
}
uint32_t Saat(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

constexpr br_scalar M(double m) { return static_cast<br_scalar>(m * 65536.0); }

uint16_t Rgb15(int r, int g, int b)
{
    auto k = [](int v) { return std::clamp(v, 0, 255) >> 3; };
    return static_cast<uint16_t>(k(r) << 10 | k(g) << 5 | k(b));
}
uint16_t Aus_565(uint16_t c) { return static_cast<uint16_t>((c >> 11) << 10 | ((c >> 6) & 31) << 5 | (c & 31)); }

std::unique_ptr<br_pixelmap> Bild15(const std::string& name, int w, int h)
{
    auto pm = Pixelmap_Allocate(BR_PMT_RGB_555, static_cast<uint16_t>(w), static_cast<uint16_t>(h));
    pm->identifier = name;
    return pm;
}
void Setzen(br_pixelmap* pm, int x, int y, uint16_t c) { Pixelmap_Set_Pixel(pm, x, y, c); }

std::string Datei_Name(const std::string& pfad) { return pfad.substr(pfad.rfind('/') + 1); }

// ---- Textures ----------------------------------------------------------------------
struct Farbe { int r, g, b; };

// Colour c varied by up to +-v per channel, the same for the same seed.
uint16_t Rauschen(Farbe c, int v, uint32_t s)
{
    const int d = static_cast<int>(s % static_cast<uint32_t>(2 * v + 1)) - v;
    return Rgb15(c.r + d, c.g + d, c.b + d);
}

Farbe Rasen_Farbe(int n)
{
    switch (n) {
    case 1: case 2: return {7, 130, 7};
    case 3: case 4: return {100, 130, 8};
    case 7: return {140, 90, 55};
    case 8: return {80, 80, 80};
    case 9: return {228, 232, 240};
    default: return {90, 110, 5};
    }
}

void Rasen(br_pixelmap* pm, int n, uint32_t s)
{
    const Farbe c = Rasen_Farbe(n);
    const int streifen = pm->width / 4;
    for (int y = 0; y < pm->height; y++)
        for (int x = 0; x < pm->width; x++) {
            const int hell = ((y / streifen) % 2 == 0 ? 12 : -8) + (n % 2 == 0 ? (x * 8 / pm->width) : 0);
            Setzen(pm, x, y, Rauschen({c.r + hell, c.g + hell, c.b + hell / 2}, 10, Mix(s, x, y)));
        }
}

// Seat rows with spectators: letter a sparse, b half full, c full.
void Tribuene(br_pixelmap* pm, int nummer, char belegung, uint32_t s)
{
    static const Farbe sitze[8] = {{200, 30, 30}, {30, 60, 190}, {230, 200, 30}, {40, 150, 60},
                                 {150, 150, 160}, {230, 120, 20}, {120, 40, 140}, {240, 240, 240}};
    const Farbe sitz = sitze[(nummer - 1) & 7];
    const int reihe = std::max(4, pm->height / 16);
    const int dichte = belegung == 'a' ? 25 : belegung == 'b' ? 55 : 90;
    for (int y = 0; y < pm->height; y++)
        for (int x = 0; x < pm->width; x++) {
            const int ry = y % reihe;
            uint16_t c = ry < reihe / 4 ? Rgb15(90, 90, 95) : Rauschen(sitz, 12, Mix(s, x, y));
            const int platz = x / (reihe / 2 + 1);
            if (static_cast<int>(Mix(s, platz, y / reihe) % 100) < dichte && ry >= reihe / 4) {
                const uint32_t p = Mix(s + 7, platz, y / reihe);
                const int kopf = ry < reihe / 2;
                const Farbe kleid = {static_cast<int>(p & 255), static_cast<int>((p >> 8) & 255), static_cast<int>((p >> 16) & 255)};
                c = kopf ? Rgb15(220, 170, 130) : Rgb15(kleid.r, kleid.g, kleid.b);
                if (x % (reihe / 2 + 1) == 0) c = Rgb15(50, 50, 50);
            }
            Setzen(pm, x, y, c);
        }
}

// Panels of concrete or metal with seams every `feld` pixels.
void Platten(br_pixelmap* pm, Farbe c, int feld, uint32_t s)
{
    for (int y = 0; y < pm->height; y++)
        for (int x = 0; x < pm->width; x++) {
            const bool fuge = x % feld == 0 || y % feld == 0;
            Setzen(pm, x, y, fuge ? Rgb15(c.r / 2, c.g / 2, c.b / 2) : Rauschen(c, 8, Mix(s, x, y)));
        }
}

// Railing bars over a wall.
void Gelaender(br_pixelmap* pm, Farbe c, int abstand, uint32_t s)
{
    for (int y = 0; y < pm->height; y++)
        for (int x = 0; x < pm->width; x++) {
            const bool stab = x % abstand < 2 || y < 4 || (y > pm->height / 2 && y < pm->height / 2 + 3);
            Setzen(pm, x, y, stab ? Rauschen(c, 6, Mix(s, x, y)) : Rauschen({70, 70, 75}, 6, Mix(s, x, y)));
        }
}

// An advertising board: a word on a coloured ground.
void Werbung(br_pixelmap* pm, const std::string& wort, uint32_t s)
{
    const uint32_t f = Mix(s);
    const uint16_t grund = Rgb(static_cast<int>(f & 127) + 40, static_cast<int>((f >> 8) & 127) + 40, static_cast<int>((f >> 16) & 127) + 60);
    Leinwand l(pm->width, pm->height, grund);
    l.rechteck(0, 0, pm->width, 2, Rgb(240, 240, 240));
    l.rechteck(0, pm->height - 2, pm->width, 2, Rgb(240, 240, 240));
    const int pixel = pm->height * 5 / 8;
    l.text(pm->width / 2, pm->height / 2 + pixel * 3 / 8, wort, pixel, Rgb(255, 255, 255), Schrift::FETT, Ausrichtung::MITTE);
    for (int y = 0; y < pm->height; y++)
        for (int x = 0; x < pm->width; x++) Setzen(pm, x, y, Aus_565(l.get(x, y)));
}

// Eight 64 x 64 pictures of the rolling ball side by side, on the ground it
// lies on (a 15-bit texture has no see-through colour).
void Ball(br_pixelmap* pm, bool schnee)
{
    const uint16_t grund = schnee ? Rgb(228, 232, 240) : Rgb(90, 115, 10);
    Leinwand l(512, 64, grund);
    for (int f = 0; f < 8; f++) {
        const double cx = f * 64 + 32, cy = 32;
        l.scheibe(cx, cy, 29, Rgb(245, 245, 245));
        for (int p = 0; p < 5; p++) {
            // Patches run across the ball as it rolls: one eighth of a turn a frame.
            const int lage = (p * 26 + f * 13) % 130 - 65;
            if (lage < -26 || lage > 26) continue;
            l.scheibe(cx + lage, cy + (p % 2 ? 11 : -11), 7, Rgb(20, 20, 20));
        }
        l.ring(cx, cy, 28, 30, Rgb(60, 60, 60));
    }
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 512; x++) Setzen(pm, x, y, Aus_565(l.get(x, y)));
}

// Sky, clouds and a skyline that join up at the left and right edge: the
// panorama is repeated three times around the camera.
void Panorama(br_pixelmap* pm, uint32_t s)
{
    const int w = pm->width, h = pm->height;
    std::vector<int> hoehe(static_cast<size_t>(w));
    int x = 0, haus = 0;
    while (x < w) {
        const uint32_t r = Mix(s, static_cast<uint32_t>(haus++));
        const int breite = std::min(w - x, 6 + static_cast<int>(r % static_cast<uint32_t>(std::max(4, w / 24))));
        const int hh = h / 10 + static_cast<int>((r >> 8) % static_cast<uint32_t>(std::max(2, h / 4)));
        for (int i = 0; i < breite; i++) hoehe[static_cast<size_t>(x + i)] = hh;
        x += breite;
    }
    for (int y = 0; y < h; y++)
        for (int xx = 0; xx < w; xx++) {
            const int boden = h - hoehe[static_cast<size_t>(xx)];
            uint16_t c;
            if (y >= boden) {
                const bool fenster = (xx % 5 == 2) && (y % 6 == 3) && (Mix(s, xx, y) % 3 == 0);
                c = fenster ? Rgb15(230, 210, 120) : Rgb15(60 + y * 30 / h, 62 + y * 30 / h, 75);
            } else {
                const int t = y * 255 / h;
                c = Rgb15(90 + t / 3, 140 + t / 4, 220 - t / 8);
                const int wolke = static_cast<int>(Mix(s + 1, xx / 24, y / 8) % 100);
                if (y < h / 2 && wolke < 12) c = Rgb15(220, 225, 235);
            }
            Setzen(pm, xx, y, c);
        }
}

bool Texturen(const Gen_Kontext& k)
{
    static const char* const werbe_worte[11] = {"ELFMARK", "WATERTAB", "NIETE", "TOPFIT", "ADIMA", "PUDAS",
                                               "RAUSCH", "WECH", "REHBOCK", "BANK", "KLAUMARK"};
    static const char* const werbe_dateien[11] = {"werb00.15", "watertab.15", "niete.15", "topfit.15", "adima.15", "pudas.15",
                                                 "rausch.15", "wech.15", "rehbock.15", "bank.15", "klaumark.15"};
    std::vector<Satz3D_Bild> alle = Satz3D_Texturen();
    for (const Satz3D_Bild& b : Satz3D_Panoramen()) alle.push_back(b);
    for (const Satz3D_Bild& b : alle) {
        const std::string name = Datei_Name(b.pfad);
        auto pm = Bild15(name, b.breite, b.hoehe);
        const uint32_t s = Saat(name);
        int n = 0;
        char c = 0;
        if (std::sscanf(name.c_str(), "rasen%d", &n) == 1) Rasen(pm.get(), n, s);
        else if (std::sscanf(name.c_str(), "trib%2d%c", &n, &c) == 2) Tribuene(pm.get(), n, c, s);
        else if (std::sscanf(name.c_str(), "wand%d", &n) == 1) Platten(pm.get(), {150 + 12 * n, 145 + 8 * n, 135}, 32, s);
        else if (std::sscanf(name.c_str(), "mauer%d", &n) == 1) Gelaender(pm.get(), {200 - 30 * n, 200 - 20 * n, 210}, 8 + 2 * n, s);
        else if (std::sscanf(name.c_str(), "dach%d", &n) == 1) Platten(pm.get(), {120 + 20 * n, 120 + 15 * n, 130}, 16 * n, s);
        else if (std::sscanf(name.c_str(), "reling%d", &n) == 1) Gelaender(pm.get(), {220, 60 + 60 * n, 40}, 12, s);
        else if (std::sscanf(name.c_str(), "top%d", &n) == 1) Platten(pm.get(), {180 - 40 * n, 180 - 40 * n, 190}, 64, s);
        else if (name == "ball.15" || name == "snowball.15") Ball(pm.get(), name == "snowball.15");
        else if (name.rfind("bg", 0) == 0) Panorama(pm.get(), 0x5EED);
        else {
            for (int i = 0; i < 11; i++)
                if (name == werbe_dateien[i]) Werbung(pm.get(), werbe_worte[i], s);
        }
        const std::vector<br_pixelmap*> eins = {pm.get()};
        if (!Schreiben(k, b.pfad, eins, Pixelmap_Save_Many)) return false;
    }
    return true;
}

// ---- Palette and sprite frames -------------------------------------------------------
// Palette entries the figure is drawn with. The three kit ramps (32-95 shirt,
// 96-159 shorts, 192-255 socks) run from black to the kit colour; the game
// writes them for each side, the file holds grey ramps.
enum : uint8_t {
    P_LOCH = 0, P_UMRISS = 1, P_SCHUH = 2, P_HAAR = 16, P_HAUT = 176, P_HAUT_DUNKEL = 168,
    P_HEMD = 95, P_HEMD_DUNKEL = 78, P_HOSE = 159, P_HOSE_DUNKEL = 140, P_STUTZEN = 255, P_STUTZEN_DUNKEL = 236,
};

bool Palette(const Gen_Kontext& k)
{
    auto pal = Pixelmap_Allocate(BR_PMT_RGBX_888, 256, 1);
    pal->identifier = "player.pal";
    auto setze = [&](int i, int r, int g, int b) { Pixelmap_Set_Pixel(pal.get(), i, 0, static_cast<uint32_t>(r << 16 | g << 8 | b)); };
    setze(P_UMRISS, 10, 10, 10);
    setze(P_SCHUH, 25, 25, 25);
    for (int i = 3; i < 16; i++) setze(i, i * 16, i * 16, i * 16);
    for (int i = 16; i < 32; i++) setze(i, 40 + (i - 16) * 8, 25 + (i - 16) * 5, 10 + (i - 16) * 2);   // hair
    for (int i = 160; i < 192; i++) setze(i, 120 + (i - 160) * 4, 80 + (i - 160) * 3, 50 + (i - 160) * 3);   // skin
    for (int i = 32; i < 96; i++) setze(i, (i - 32) * 255 / 63, (i - 32) * 255 / 63, (i - 32) * 255 / 63);
    for (int i = 96; i < 160; i++) setze(i, (i - 96) * 255 / 63, (i - 96) * 255 / 63, (i - 96) * 255 / 63);
    for (int i = 192; i < 256; i++) setze(i, (i - 192) * 255 / 63, (i - 192) * 255 / 63, (i - 192) * 255 / 63);
    const std::vector<br_pixelmap*> eins = {pal.get()};
    return Schreiben(k, SATZ3D_PALETTE, eins, Pixelmap_Save_Many);
}

// The frame's action, phase and stored view.
void Frame_Art(int f, int& aktion, int& phase, int& sicht)
{
    aktion = 0, phase = 0, sicht = 0;
    for (int a = 0; a < 12; a++) {
        const int je = a == 11 ? 8 : 5;
        const int von = Spieler_Animationen[a].erstes, bis = von + Spieler_Animationen[a].frames * je;
        if (f >= von && f < bis) {
            aktion = a, phase = (f - von) / je, sicht = (f - von) % je;
            return;
        }
    }
}

// A simple footballer: head, shirt, shorts, socks and boots, legs apart by
// the phase, narrower when seen from the side. Wide frames lie (dives).
void Figur(br_pixelmap* pm, int f)
{
    int aktion, phase, sicht;
    Frame_Art(f, aktion, phase, sicht);
    const int w = pm->width, h = pm->height;
    const bool liegend = w > h;
    // Draws in a standing frame of length L (height) and breadth B; a lying
    // frame turns it so the head is to the left.
    const int L = liegend ? w : h, B = liegend ? h : w;
    auto px = [&](int quer, int laengs, uint8_t c) {
        const int x = liegend ? laengs : quer, y = liegend ? quer : laengs;
        if (x >= 0 && y >= 0 && x < w && y < h) Pixelmap_Set_Pixel(pm, x, y, c);
    };
    auto balken = [&](int q0, int q1, int l0, int l1, uint8_t c) {
        for (int l = l0; l < l1; l++)
            for (int q = q0; q < q1; q++) px(q, l, c);
    };
    const int mitte = B / 2;
    const int seite = sicht == 0 || sicht == 4 ? 0 : (sicht == 2 ? 2 : 1);   // 0 front or back, 2 profile
    const int rumpf = std::max(3, (B * (seite == 2 ? 4 : 6)) / 10);
    const int kopf = std::max(2, L / 9);
    const int schritt = ((phase + aktion) % 3 - 1) * std::max(1, B / 8);
    // Head and hair.
    balken(mitte - kopf / 2, mitte + kopf / 2 + 1, 1, 1 + kopf, P_HAUT);
    balken(mitte - kopf / 2, mitte + kopf / 2 + 1, 1, 1 + kopf / 3, sicht == 4 ? P_HAAR : P_HAAR + 4);
    // Shirt with the arms.
    const int hemd0 = 1 + kopf, hemd1 = L * 50 / 100;
    balken(mitte - rumpf / 2, mitte + rumpf / 2 + 1, hemd0, hemd1, P_HEMD);
    balken(mitte + rumpf / 4, mitte + rumpf / 2 + 1, hemd0, hemd1, P_HEMD_DUNKEL);
    const int arm = std::max(1, B / 10);
    balken(std::max(0, mitte - rumpf / 2 - arm), mitte - rumpf / 2, hemd0 + 1, hemd1 - 1, P_HAUT_DUNKEL);
    balken(mitte + rumpf / 2 + 1, std::min(B, mitte + rumpf / 2 + 1 + arm), hemd0 + 1, hemd1 - 1, P_HAUT_DUNKEL);
    // Shorts, legs, socks and boots.
    const int hose1 = L * 62 / 100, stutzen0 = L * 78 / 100, schuh0 = L * 93 / 100;
    balken(mitte - rumpf / 2, mitte + rumpf / 2 + 1, hemd1, hose1, P_HOSE);
    balken(mitte, mitte + rumpf / 2 + 1, hemd1, hose1, P_HOSE_DUNKEL);
    const int bein = std::max(1, rumpf / 3);
    for (int b = 0; b < 2; b++) {
        const int x0 = (b == 0 ? mitte - rumpf / 2 : mitte + rumpf / 2 + 1 - bein) + (b == 0 ? -schritt : schritt);
        balken(x0, x0 + bein, hose1, stutzen0, P_HAUT);
        balken(x0, x0 + bein, stutzen0, schuh0, b == 0 ? P_STUTZEN : P_STUTZEN_DUNKEL);
        balken(x0, x0 + bein + (seite == 2 ? 1 : 0), schuh0, L, P_SCHUH);
    }
    // A dark rim round the figure keeps it apart from the lawn.
    std::vector<uint8_t> alt = pm->pixels;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            if (alt[static_cast<size_t>(y * pm->row_bytes + x)] != P_LOCH) continue;
            bool neben = false;
            for (int d = 0; d < 4 && !neben; d++) {
                const int nx = x + (d == 0) - (d == 1), ny = y + (d == 2) - (d == 3);
                neben = nx >= 0 && ny >= 0 && nx < w && ny < h && alt[static_cast<size_t>(ny * pm->row_bytes + nx)] != P_LOCH;
            }
            if (neben) Pixelmap_Set_Pixel(pm, x, y, P_UMRISS);
        }
}

bool Animation(const Gen_Kontext& k)
{
    std::vector<std::unique_ptr<br_pixelmap>> frames;
    std::vector<br_pixelmap*> zeiger;
    for (int f = 0; f < SATZ3D_FRAMES; f++) {
        auto pm = Pixelmap_Allocate(BR_PMT_INDEX_8, Sprite_Groessen[f].breite, Sprite_Groessen[f].hoehe);
        char name[16];
        std::snprintf(name, sizeof name, "pl_anim%03d", f);
        pm->identifier = name;
        Figur(pm.get(), f);
        zeiger.push_back(pm.get());
        frames.push_back(std::move(pm));
    }
    return Schreiben(k, SATZ3D_ANIMATION, zeiger, Pixelmap_Save_Many);
}

// ---- Materials -------------------------------------------------------------------
struct Material_Plan { const char* name; br_colour farbe; uint16_t flags; };

std::vector<std::unique_ptr<br_material>> Materialien()
{
    std::vector<std::unique_ptr<br_material>> m;
    for (const std::string& name : Satz3D_Materialien()) {
        auto mat = Material_Allocate(name.c_str());
        // The stadium shows its textures and colours as they are; only the
        // players are lit. Billboards are seen from both sides (a mirrored
        // sprite turns its faces round).
        mat->flags = 0;
        mat->colour = 0xA0A0A0;
        if (name == "SPIELER") mat->flags = BR_MATF_LIGHT | BR_MATF_TWO_SIDED;
        if (name == "BALL" || name == "BALL_SHADOW") mat->flags = BR_MATF_TWO_SIDED;
        if (name == "BALL_SHADOW") mat->colour = 0x203010;
        if (name == "RASEN") mat->colour = 0x5A6E05;
        if (name == "WHITE") mat->colour = 0xF0DCD2;
        if (name == "TOR") mat->colour = 0xF8F8F8;
        if (name == "NETZ") mat->colour = 0xDCDCDC, mat->flags = BR_MATF_TWO_SIDED;
        if (name == "MAST") mat->colour = 0x787880;
        if (name == "FLUTLICHT") mat->colour = 0xFFFFE0;
        if (name == "BETON") mat->colour = 0x8C8C88;
        m.push_back(std::move(mat));
    }
    return m;
}

// ---- Models and actors -------------------------------------------------------------
struct P3 { double x, y, z; };

class Modellbau {
public:
    explicit Modellbau(const char* name) : m(Model_Allocate(name)) {}
    // A quad given counter-clockwise as seen from its front: bottom left,
    // bottom right, top right, top left; the texture repeats su x sv times.
    void quad(P3 bl, P3 br, P3 tr, P3 tl, br_material* mat, double su = 1, double sv = 1, bool umdrehen = false)
    {
        const uint16_t b = static_cast<uint16_t>(m->vertices.size());
        for (auto [p, u, v] : {std::tuple{bl, 0.0, sv}, {br, su, sv}, {tr, su, 0.0}, {tl, 0.0, 0.0}})
            m->vertices.push_back({{{M(p.x), M(p.y), M(p.z)}}, {{M(u), M(v)}}});
        br_face f1, f2;
        const uint16_t a[6] = {b, static_cast<uint16_t>(b + 1), static_cast<uint16_t>(b + 2), b, static_cast<uint16_t>(b + 2),
                               static_cast<uint16_t>(b + 3)};
        for (int i = 0; i < 3; i++) {
            f1.vertices[i] = a[umdrehen ? 2 - i : i];
            f2.vertices[i] = a[umdrehen ? 5 - i : 3 + i];
        }
        f1.material = f2.material = mat;
        f1.smoothing = f2.smoothing = 1;
        m->faces.push_back(f1);
        m->faces.push_back(f2);
    }
    // A box from (x0, y0, z0) to (x1, y1, z1) without its bottom.
    void kiste(P3 a, P3 b, br_material* mat)
    {
        quad({a.x, a.y, b.z}, {b.x, a.y, b.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}, mat);   // +z
        quad({b.x, a.y, a.z}, {a.x, a.y, a.z}, {a.x, b.y, a.z}, {b.x, b.y, a.z}, mat);   // -z
        quad({b.x, a.y, b.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, mat);   // +x
        quad({a.x, a.y, a.z}, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}, mat);   // -x
        quad({a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, b.y, a.z}, {a.x, b.y, a.z}, mat);   // top
    }
    // A flat strip on the lawn from p to q, `breite` wide.
    void streifen(double x0, double z0, double x1, double z1, double breite, br_material* mat)
    {
        const double dx = x1 - x0, dz = z1 - z0;
        double l = 0;
        for (double s = dx * dx + dz * dz, r = s; r > 0;) {   // a square root by halving: no libm in the recipe
            l = r;
            r = 0.5 * (r + s / r);
            if (r >= l) break;
        }
        const double nx = dz / l * breite / 2, nz = -dx / l * breite / 2;
        const double y = 0.02;
        quad({x0 - nx, y, z0 - nz}, {x1 - nx, y, z1 - nz}, {x1 + nx, y, z1 + nz}, {x0 + nx, y, z0 + nz}, mat);
    }
    std::unique_ptr<br_model> m;
};

// The stands of one side of the ground: s runs along the side from left to
// right as seen from the pitch, d away from the pitch, y up.
struct Seite {
    P3 ursprung, rechts, weg;
    double d0;             // where the stands begin
    double s_halb;         // half the side's length
    P3 an(double s, double d, double y) const
    {
        return {ursprung.x + s * rechts.x + d * weg.x, y, ursprung.z + s * rechts.z + d * weg.z};
    }
};

const Seite SEITEN[4] = {
    {{0, 0, 0}, {1, 0, 0}, {0, 0, -1}, 50, 64},    // blocks 1, 2: behind camera 2 and 4
    {{0, 0, 0}, {-1, 0, 0}, {0, 0, 1}, 50, 64},    // blocks 3, 4: the far side
    {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, 70, 48},     // blocks 5, 6: behind the goal at +x
    {{0, 0, 0}, {0, 0, -1}, {-1, 0, 0}, 70, 48},   // blocks 7, 8
};

// A face of a block between two depths and heights, facing the pitch (or down).
void Block_Flaeche(Modellbau& b, const Seite& s, double s0, double s1, double da, double ya, double db, double yb,
                   br_material* mat, double su, double sv, bool nach_unten = false)
{
    b.quad(s.an(s0, da, ya), s.an(s1, da, ya), s.an(s1, db, yb), s.an(s0, db, yb), mat, su, sv, nach_unten);
}

struct Stadion {
    std::vector<std::unique_ptr<br_model>> modelle;
    std::unique_ptr<br_actor> baum;
};

br_material* Finde(const std::vector<std::unique_ptr<br_material>>& mats, const std::string& name)
{
    for (const auto& m : mats)
        if (m->identifier == name) return m.get();
    std::fprintf(stderr, "gen_3d: no material %s\n", name.c_str());
    std::abort();
}

Stadion Stadion_Bauen(const std::vector<std::unique_ptr<br_material>>& mats)
{
    Stadion st;
    st.baum = Actor_Allocate(BR_ACTOR_NONE, "elfm");
    auto mat = [&](const std::string& n) { return Finde(mats, n); };
    // Children are added in reverse so that the file lists them in this order.
    std::vector<std::unique_ptr<br_actor>> kinder;
    auto modell_akteur = [&](Modellbau& b) {
        auto a = Actor_Allocate(BR_ACTOR_MODEL, b.m->identifier.c_str());
        a->model = b.m.get();
        st.modelle.push_back(std::move(b.m));
        kinder.push_back(std::move(a));
    };

    // The light and the camera.
    auto licht = Actor_Allocate(BR_ACTOR_LIGHT, "Light01");
    licht->light->type = BR_LIGHT_DIRECT;
    licht->t.type = BR_TRANSFORM_LOOK_UP;
    licht->t.look = {{M(0.4), M(-1), M(0.6)}};
    licht->t.up = {{0, 0, BR_ONE}};
    licht->t.t = {{0, M(60), 0}};
    kinder.push_back(std::move(licht));
    auto dummy = Actor_Allocate(BR_ACTOR_NONE, "CamDum_01");
    dummy->t.type = BR_TRANSFORM_LOOK_UP;
    dummy->t.look = {{0, M(-25), M(45)}};
    dummy->t.up = {{0, BR_ONE, 0}};
    dummy->t.t = {{0, M(25), M(-45)}};
    auto kamera = Actor_Allocate(BR_ACTOR_CAMERA, "Camera01");
    kamera->camera->field_of_view = 5460;
    kamera->camera->hither_z = M(0.5);
    kamera->camera->yon_z = M(500);
    kamera->camera->aspect = M(408.0 / 292.0);
    Actor_Add_Child(dummy.get(), std::move(kamera));
    kinder.push_back(std::move(dummy));

    // The lawn in 6 x 3 tiles, reaching under the stands.
    for (int i = 0; i < 18; i++) {
        char n[16];
        std::snprintf(n, sizeof n, "rasen%02d", i + 1);
        Modellbau b(n);
        const double x0 = -72 + (i % 6) * 24, z0 = -51 + (i / 6) * 34;
        b.quad({x0, 0, z0 + 34}, {x0 + 24, 0, z0 + 34}, {x0 + 24, 0, z0}, {x0, 0, z0}, mat("RASEN"), 3, 4);
        modell_akteur(b);
    }

    // The markings.
    {
        Modellbau b("linien");
        br_material* w = mat("WHITE");
        const double lw = 0.12;
        b.streifen(-52.5, -35, 52.5, -35, lw, w);
        b.streifen(-52.5, 35, 52.5, 35, lw, w);
        b.streifen(-52.5, -35, -52.5, 35, lw, w);
        b.streifen(52.5, -35, 52.5, 35, lw, w);
        b.streifen(0, -35, 0, 35, lw, w);
        for (int s : {-1, 1}) {
            const double g = 52.5 * s;
            b.streifen(g, -20.16, g - 16.5 * s, -20.16, lw, w);
            b.streifen(g - 16.5 * s, -20.16, g - 16.5 * s, 20.16, lw, w);
            b.streifen(g - 16.5 * s, 20.16, g, 20.16, lw, w);
            b.streifen(g, -9.16, g - 5.5 * s, -9.16, lw, w);
            b.streifen(g - 5.5 * s, -9.16, g - 5.5 * s, 9.16, lw, w);
            b.streifen(g - 5.5 * s, 9.16, g, 9.16, lw, w);
        }
        // The centre circle as 24 chords (cosines of 15-degree steps).
        static const double c24[25] = {1, 0.965926, 0.866025, 0.707107, 0.5, 0.258819, 0, -0.258819, -0.5, -0.707107, -0.866025,
                                       -0.965926, -1, -0.965926, -0.866025, -0.707107, -0.5, -0.258819, 0, 0.258819, 0.5, 0.707107,
                                       0.866025, 0.965926, 1};
        for (int i = 0; i < 24; i++) {
            const double s0 = c24[(i + 18) % 24], s1 = c24[(i + 19) % 24];
            b.streifen(9.15 * c24[i], 9.15 * s0, 9.15 * c24[i + 1], 9.15 * s1, lw, w);
        }
        modell_akteur(b);
    }

    // Goals: posts at |z| 3.66, the bar's underside at 2.4 m, nets reaching
    // back to 55 m at the ground and 53.56 m at the bar.
    for (int s : {1, -1}) {
        Modellbau tor(s > 0 ? "tor1" : "tor2");
        const double x0 = 52.5 * s, x1 = 52.62 * s, xa = std::min(x0, x1), xb = std::max(x0, x1);
        tor.kiste({xa, 0, 3.66}, {xb, 2.52, 3.78}, mat("TOR"));
        tor.kiste({xa, 0, -3.78}, {xb, 2.52, -3.66}, mat("TOR"));
        tor.kiste({xa, 2.4, -3.66}, {xb, 2.52, 3.66}, mat("TOR"));
        modell_akteur(tor);
        Modellbau netz(s > 0 ? "netz1" : "netz2");
        br_material* n = mat("NETZ");
        const double hinten = 55 * s, oben = 53.56 * s;
        for (int i = 0; i <= 8; i++) {   // strings of the back, top and sides
            const double z = -3.66 + i * 7.32 / 8;
            netz.quad({hinten, 0, z - 0.02}, {hinten, 0, z + 0.02}, {oben, 2.4, z + 0.02}, {oben, 2.4, z - 0.02}, n);
            netz.quad({x1, 2.46, z - 0.02}, {x1, 2.46, z + 0.02}, {oben, 2.4, z + 0.02}, {oben, 2.4, z - 0.02}, n);
        }
        for (int j = 0; j <= 4; j++) {
            const double y = j * 2.4 / 4, x = hinten + (oben - hinten) * j / 4;
            netz.quad({x, y - 0.02, -3.66}, {x, y - 0.02, 3.66}, {x, y + 0.02, 3.66}, {x, y + 0.02, -3.66}, n);
            for (double z : {-3.72, 3.72}) netz.quad({x1, y - 0.02, z}, {x, y - 0.02, z}, {x, y + 0.02, z}, {x1, y + 0.02, z}, n);
        }
        modell_akteur(netz);
    }

    // Advertising boards along the touch lines, the barrier at |x| 60 behind
    // the goals, and the low wall in front of the stands.
    {
        Modellbau b("werbung");
        for (int i = 0; i < 5; i++) {
            const double x0 = -50 + i * 20;
            char n[16];
            std::snprintf(n, sizeof n, "WERBUNG%d", i + 1);
            b.quad({x0, 0, -38}, {x0 + 20, 0, -38}, {x0 + 20, 0.9, -38}, {x0, 0.9, -38}, mat(n), 4, 1);
            std::snprintf(n, sizeof n, "WERBUNG%d", i + 6);
            b.quad({-x0, 0, 38}, {-x0 - 20, 0, 38}, {-x0 - 20, 0.9, 38}, {-x0, 0.9, 38}, mat(n), 4, 1);
        }
        for (int i = 0; i < 2; i++) {
            const double z0 = -20 + i * 20;
            char n[16];
            std::snprintf(n, sizeof n, "WERBUNG%d", 11 + i);
            b.quad({60, 0, z0}, {60, 0, z0 + 20}, {60, 0.9, z0 + 20}, {60, 0.9, z0}, mat(n), 4, 1);
            std::snprintf(n, sizeof n, "WERBUNG%d", 13 + i);
            b.quad({-60, 0, -z0}, {-60, 0, -z0 - 20}, {-60, 0.9, -z0 - 20}, {-60, 0.9, -z0}, mat(n), 4, 1);
        }
        modell_akteur(b);
        Modellbau bande("bande");
        for (int s : {1, -1})
            for (double z : {-38.0, 20.0}) {
                const double za = s > 0 ? z : z + 18, zb = s > 0 ? z + 18 : z;
                bande.quad({60.0 * s, 0, za}, {60.0 * s, 0, zb}, {60.0 * s, 0.9, zb}, {60.0 * s, 0.9, za}, mat("BETON"), 1, 1);
            }
        modell_akteur(bande);
        Modellbau mauer("mauer");
        for (const Seite& s : SEITEN) Block_Flaeche(mauer, s, -s.s_halb, s.s_halb, s.d0, 0, s.d0, 1, mat("WAND1"), 16, 1);
        modell_akteur(mauer);
    }

    // Floodlight masts at the corners.
    {
        Modellbau b("masten");
        for (int sx : {-1, 1})
            for (int sz : {-1, 1}) {
                const double x = 85.0 * sx, z = 69.0 * sz;
                b.kiste({x - 0.5, 0, z - 0.5}, {x + 0.5, 30, z + 0.5}, mat("MAST"));
                b.kiste({x - 3, 30, z - 0.4}, {x + 3, 33, z + 0.4}, mat("FLUTLICHT"));
            }
        modell_akteur(b);
    }

    // The stand blocks: two to a side, each in seven parts the stadium look
    // attaches or leaves out.
    const char* const teile[7] = {"tribA%02d", "tribB%02d", "dachA%02d", "dachB%02d", "wand%02d", "wandA%02d", "reling%02d"};
    for (int j = 0; j < 8; j++) {
        const Seite& s = SEITEN[j / 2];
        const double s0 = j % 2 == 0 ? -s.s_halb : 0, s1 = j % 2 == 0 ? 0 : s.s_halb, d = s.d0;
        const double su = (s1 - s0) / 8;
        char n[16], mn[16];
        for (int t = 0; t < 7; t++) {
            std::snprintf(n, sizeof n, teile[t], j + 1);
            Modellbau b(n);
            switch (t) {
            case 0:
                std::snprintf(mn, sizeof mn, "TRIBA%02d", j + 1);
                Block_Flaeche(b, s, s0, s1, d, 1, d + 12, 10, mat(mn), su, 2);
                break;
            case 1:
                std::snprintf(mn, sizeof mn, "TRIBB%02d", j + 1);
                Block_Flaeche(b, s, s0, s1, d + 13, 13.5, d + 25, 24, mat(mn), su, 2);
                break;
            case 2: Block_Flaeche(b, s, s0, s1, d + 2, 28, d + 25, 28, mat("DACH1"), su / 2, 1, true); break;
            case 3: Block_Flaeche(b, s, s0, s1, d + 2, 27.5, d + 2, 29.5, mat("DACH2"), su, 1); break;
            case 4: Block_Flaeche(b, s, s0, s1, d + 25, 24, d + 25, 28, mat("WAND1"), su, 1); break;
            case 5: Block_Flaeche(b, s, s0, s1, d + 12.5, 10, d + 12.5, 13.5, mat("WAND2"), su, 1); break;
            default: Block_Flaeche(b, s, s0, s1, d + 12.3, 13.5, d + 12.3, 14.3, mat("WAND2"), su, 1); break;
            }
            modell_akteur(b);
        }
    }

    // The hall roof closes the ground above the floodlights.
    {
        Modellbau b("hallendach");
        b.quad({-100, 34, -80}, {100, 34, -80}, {100, 34, 80}, {-100, 34, 80}, mat("DACH3"), 10, 8);
        modell_akteur(b);
    }

    for (auto it = kinder.rbegin(); it != kinder.rend(); ++it) Actor_Add_Child(st.baum.get(), std::move(*it));
    return st;
}

bool Stadion_Dateien(const Gen_Kontext& k)
{
    auto mats = Materialien();
    std::vector<br_material*> mz;
    for (auto& m : mats) mz.push_back(m.get());
    if (!Schreiben(k, SATZ3D_MATERIALIEN, mz, Material_Save_Many)) return false;
    Stadion st = Stadion_Bauen(mats);
    std::vector<br_model*> modelle;
    for (auto& m : st.modelle) modelle.push_back(m.get());
    auto modelle_sichern = [](const char* n, br_model* const* m, int c, int form) { return Model_Save_Many(n, m, c, form); };
    if (!Schreiben(k, SATZ3D_MODELLE, modelle, modelle_sichern)) return false;
    const std::vector<br_actor*> baum = {st.baum.get()};
    return Schreiben(k, SATZ3D_AKTEURE, baum, Actor_Save_Many);
}

bool Gen_3D(const Gen_Kontext& k)
{
    return Palette(k) && Stadion_Dateien(k) && Animation(k) && Texturen(k);
}

// The build proves the set it has just written: every file loads with the
// game's reader, with every name, count and size the goal scenes rely on.
bool Pruefe_3D(const Gen_Kontext& k)
{
    const std::vector<std::string> fehler = Satz3D_Pruefen(k.spiel);
    for (const std::string& f : fehler) std::fprintf(stderr, "3-D set: %s\n", f.c_str());
    return fehler.empty();
}

}   // namespace

ELF_GENERATOR("3d set", 60, Gen_3D);
ELF_GENERATOR("3d set check", 61, Pruefe_3D);
