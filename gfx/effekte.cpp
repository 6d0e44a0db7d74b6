#include "gfx/effekte.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "system/fehler.h"

namespace {

uint16_t Lies16(const uint8_t* p)
{
    uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

void Schreib16(uint8_t* p, uint16_t v) { std::memcpy(p, &v, 2); }

bool Ist_Screen(const Bild* b) { return b == &Screen_Bild || (b && Screen_Bild.Map && b->Map->Pixel == Screen_Bild.Map->Pixel); }

}  // namespace

void Leuchtrand(Bild* bild, uint16_t farbe)
{
    if (!bild || !bild->Map) return;
    const Bild_Map& m = *bild->Map;
    if (m.Tiefe != 15 && m.Tiefe != 16) return;
    uint16_t f = m.Tiefe == 15 ? Color_565_To_555(farbe) : farbe;
    Bild* umriss = Alloc_Bild(m.Br, m.Ho, m.Tiefe);
    Bild* kopie = Alloc_Bild(m.Br, m.Ho, m.Tiefe);
    if (umriss && kopie) {
        size_t n = static_cast<size_t>(m.Br) * static_cast<size_t>(m.Ho);
        for (size_t i = 0; i < n; i++)
            if (Lies16(m.Pixel + 2 * i)) Schreib16(umriss->Map->Pixel + 2 * i, f);
        Blit_Bild(bild, 0, 0, m.Br, m.Ho, kopie, 0, 0);
        static const int versatz[6][2] = {{-1, -1}, {-1, 1}, {-1, 0}, {1, 1}, {1, -1}, {1, 0}};
        for (const auto& v : versatz) Blit_Masked(umriss, 0, 0, m.Br, m.Ho, bild, v[0], v[1], 0);
        Blit_Masked(kopie, 0, 0, m.Br, m.Ho, bild, 0, 0, 0);
    }
    Free_Bild(umriss);
    Free_Bild(kopie);
}

void Replace_Color(Bild* bild, int x, int y, int w, int h, uint32_t alt, uint32_t neu)
{
    if (!bild || !bild->Map || Ist_Screen(bild)) return;
    Bild_Map& m = *bild->Map;
    int x2 = std::min(x + w, m.Br), y2 = std::min(y + h, m.Ho);
    for (int yy = std::max(y, 0); yy < y2; yy++) {
        uint8_t* zeile = m.Pixel + static_cast<size_t>(yy) * static_cast<size_t>(m.Zeilen_Bytes);
        for (int xx = std::max(x, 0); xx < x2; xx++) {
            if (m.Tiefe == 8 || m.Tiefe == 1) {
                if (zeile[xx] == alt) zeile[xx] = static_cast<uint8_t>(neu);
            } else if (m.Tiefe == 15 || m.Tiefe == 16) {
                if (Lies16(zeile + 2 * xx) == alt) Schreib16(zeile + 2 * xx, static_cast<uint16_t>(neu));
            }
        }
    }
}

void Remap_Palette(const Bild* quelle, Bild* ziel, const uint8_t* quell_palette, const uint8_t* ziel_palette,
                   int erstes, int ende)
{
    if (!quelle || !ziel || !quell_palette || !ziel_palette) return;
    static uint8_t tabelle[256];
    for (int i = std::max(erstes, 0); i < std::min(ende, 256); i++) {
        const uint8_t* e = quell_palette + 3 * i;
        int beste = 1 << 30;
        for (int k = 1; k <= 254; k++) {
            const uint8_t* z = ziel_palette + 3 * k;
            int d = std::abs(e[0] - z[0]) + std::abs(e[1] - z[1]) + std::abs(e[2] - z[2]);
            if (d < beste) {
                beste = d;
                tabelle[i] = static_cast<uint8_t>(k);
            }
        }
    }
    const Bild_Map& q = *quelle->Map;
    Bild_Map& z = *ziel->Map;
    size_t n = std::min(static_cast<size_t>(q.Zeilen_Bytes) * static_cast<size_t>(q.Ho),
                        static_cast<size_t>(z.Zeilen_Bytes) * static_cast<size_t>(z.Ho));
    for (size_t i = 0; i < n; i++)
        if (q.Pixel[i]) z.Pixel[i] = tabelle[q.Pixel[i]];
}

uint32_t Read_Pixel(const Bild* bild, int x, int y)
{
    if (!bild || !bild->Map) return 0;
    const Bild_Map& m = *bild->Map;
    if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(m.Br) || static_cast<uint32_t>(y) >= static_cast<uint32_t>(m.Ho))
        return 0;
    Bild* punkt = nullptr;
    const uint8_t* p;
    if (Ist_Screen(bild)) {
        // through the screen loops, which know the bank window
        punkt = Alloc_Bild(1, 1, m.Tiefe);
        if (!punkt) return 0;
        Blit_Bild(const_cast<Bild*>(bild), x, y, 1, 1, punkt, 0, 0);
        p = punkt->Map->Pixel;
    } else {
        p = m.Pixel + static_cast<size_t>(y) * static_cast<size_t>(m.Zeilen_Bytes) +
            static_cast<size_t>(x) * static_cast<size_t>(Bytes_Pro_Pixel(m.Tiefe));
    }
    uint32_t v = m.Tiefe == 8 ? *p : (m.Tiefe == 15 || m.Tiefe == 16) ? Lies16(p) : 0;
    Free_Bild(punkt);
    return v;
}

void Blend_Pixel(const uint16_t* farbe, uint16_t* pixel, int stufe)
{
    if (!farbe || !pixel) return;
    bool rgb555 = Screen_Bild.Map && Screen_Bild.Map->Tiefe == 15;
    const int gruen_bits = rgb555 ? 5 : 6, rot_schieben = rgb555 ? 10 : 11;
    auto mix = [&](int schieben, int bits) {
        uint32_t maske = (1u << bits) - 1;
        uint32_t p = (*pixel >> schieben) & maske, f = (*farbe >> schieben) & maske;
        return ((p * static_cast<uint32_t>(stufe) + f * static_cast<uint32_t>(16 - stufe)) / 16) << schieben;
    };
    *pixel = static_cast<uint16_t>(mix(rot_schieben, 5) | mix(5, gruen_bits) | mix(0, 5));
}

void Bild_Transparent(Bild* bild)
{
    if (!bild || !bild->Map || Ist_Screen(bild)) return;
    Bild_Map& m = *bild->Map;
    size_t n = static_cast<size_t>(m.Br) * static_cast<size_t>(m.Ho);
    if (n == 0) return;
    if (m.Tiefe == 15 || m.Tiefe == 16) {
        uint16_t key = Lies16(m.Pixel);
        if (key == 0) return;
        for (size_t i = 0; i < n; i++) {
            uint16_t v = Lies16(m.Pixel + 2 * i);
            if (v == 0) v = 1;
            if (v == key) v = 0;
            Schreib16(m.Pixel + 2 * i, v);
        }
    } else if (m.Tiefe == 8) {
        uint8_t key = m.Pixel[0];
        for (size_t i = 0; i < n; i++) {
            uint8_t v = m.Pixel[i] ? m.Pixel[i] : 1;
            m.Pixel[i] = v == key ? 0 : v;
        }
    }
}

void Blend_Bild(Bild* erstes, Bild* zweites, Bild* ziel, int, int, int modus, int stufe)
{
    if (!erstes || !zweites || !ziel || (modus != 0 && modus != 2)) return;
    int st = Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 0;
    if (st != 15 && st != 16) return;
    const Bild_Map& z = *ziel->Map;
    size_t n = static_cast<size_t>(z.Br) * static_cast<size_t>(z.Ho);
    auto platz = [](const Bild_Map& m) { return static_cast<size_t>(m.Zeilen_Bytes) * static_cast<size_t>(m.Ho) / 2; };
    if (platz(*erstes->Map) < n || platz(*zweites->Map) < n || platz(z) < n) return;
    stufe = std::clamp(stufe, 0, 16);
    for (size_t i = 0; i < n; i++) {
        uint16_t a = Lies16(erstes->Map->Pixel + 2 * i), b = Lies16(zweites->Map->Pixel + 2 * i);
        if (modus == 2 && b == 0) {
            Schreib16(z.Pixel + 2 * i, a);
            continue;
        }
        Blend_Pixel(&a, &b, stufe);
        Schreib16(z.Pixel + 2 * i, b);
    }
}

int Get_Huepf_Versatz(int y, int start, int neu)
{
    static const int TABELLE[17] = {0, 11, 21, 32, 42, 53, 61, 67, 70, 67, 61, 53, 42, 32, 21, 11, 0};
    static int index = 0, rest = 0, basis = 0;
    start = std::clamp(start, 0, 8);
    if (rest <= 0 || static_cast<int16_t>(neu) != 0) {
        index = start;
        basis = TABELLE[start];
        rest = 17 - 2 * start;
    }
    int v = TABELLE[index];
    rest--;
    index++;
    return y - (v - basis);
}

void Screenshot_TGA() {}

void Rahmen_Zeichnen(Bild*, int, int, int, int, int) {}

void Alpha_Mischen(const Bild* maske, const Bild* platte, const Bild* hintergrund, Bild* ziel)
{
    if (!maske || !platte || !hintergrund || !ziel || !maske->Map || !platte->Map || !hintergrund->Map || !ziel->Map) {
        Programm_Fehler(4040);
        return;
    }
    const Bild_Map &m = *maske->Map, &p = *platte->Map, &h = *hintergrund->Map, &z = *ziel->Map;
    if (m.Br < p.Br || m.Br < h.Br || m.Br < z.Br) {
        Programm_Fehler(4041);
        return;
    }
    if (m.Ho < p.Ho || m.Ho < h.Ho || m.Ho < z.Ho) {
        Programm_Fehler(4042);
        return;
    }
    int st = Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 0;
    if (st != 15 && st != 16) return;
    if (m.Tiefe != 8 || Bytes_Pro_Pixel(p.Tiefe) != 2 || Bytes_Pro_Pixel(h.Tiefe) != 2 || Bytes_Pro_Pixel(z.Tiefe) != 2)
        return;
    // every picture is walked in its own rows, so none is read or written past its end
    int br = std::min({p.Br, h.Br, z.Br}), ho = std::min({p.Ho, h.Ho, z.Ho});
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++) {
            int stufe = std::min<int>(m.Pixel[static_cast<size_t>(y) * m.Zeilen_Bytes + x], 16);
            uint16_t a = Lies16(p.Pixel + static_cast<size_t>(y) * p.Zeilen_Bytes + 2 * x);
            uint16_t b = Lies16(h.Pixel + static_cast<size_t>(y) * h.Zeilen_Bytes + 2 * x);
            uint16_t r = stufe == 0 ? b : a;
            if (stufe > 0 && stufe < 15) Blend_Pixel(&b, &r, stufe);
            Schreib16(z.Pixel + static_cast<size_t>(y) * z.Zeilen_Bytes + 2 * x, r);
        }
}
