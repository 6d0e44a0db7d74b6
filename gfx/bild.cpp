/*
 * Creates and frees pictures and turns colours and whole pictures from one depth into another.
 * Alloc_Bild lays out the single block, and Free_Bild finds its start again from the handle.
 * Convert_Bild picks a path by the two depths and hands the pixels to a helper or a loop. These
 * treat the pixel area as one unbroken run, not as rows, and stop at the end of the smaller one,
 * so a destination of another width gets its rows shifted.
 */
#include "gfx/bild.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "gfx/screen.h"
#include "system/cache.h"
#include "system/fehler.h"
#include "system/speicher.h"

namespace {

// The block starts with eight bytes, the tag 'R' 'P' in the last two of them,
// so that the Bild behind it is aligned for its pointers.
constexpr size_t KOPF = 8;

// Negative sizes count as zero, since the cast to size_t would otherwise make them huge and send
// the loops far past the pixels.
size_t Pixel_Anzahl(const Bild_Map& m)
{
    if (m.Br <= 0 || m.Ho <= 0) return 0;
    return static_cast<size_t>(m.Br) * static_cast<size_t>(m.Ho);
}

// How many pixels of the given size the picture's pixel area holds.
size_t Platz(const Bild_Map& m, int bytes)
{
    if (m.Zeilen_Bytes <= 0 || m.Ho <= 0 || bytes <= 0) return 0;
    return static_cast<size_t>(m.Zeilen_Bytes) * static_cast<size_t>(m.Ho) / static_cast<size_t>(bytes);
}

uint16_t Lies16(const uint8_t* p, size_t i)
{
    uint16_t v;
    std::memcpy(&v, p + 2 * i, 2);
    return v;
}
void Schreib16(uint8_t* p, size_t i, uint16_t v) { std::memcpy(p + 2 * i, &v, 2); }

uint16_t Farbe_555_To_565(uint16_t c) { return static_cast<uint16_t>(((c << 1) & 0xFFE0) | (c & 0x001F)); }

// Palette index to a 16-bit colour: RGB565 or RGB555.
void Palette_Wandeln(const Bild_Map& q, Bild_Map& z, bool rgb565)
{
    if (!q.Palette) return;
    size_t n = std::min(Pixel_Anzahl(q), Platz(z, 2));
    for (size_t i = 0; i < n; i++) {
        const uint8_t* e = q.Palette + 3 * q.Pixel[i];
        uint32_t r = e[0], g = e[1], b = e[2];
        // Palette parts have six bits, so red and blue are halved to five and green keeps all six
        // in RGB565: (63, 63, 63) gives 0xFFFF, or 0x7FFF as RGB555. A green above 63 would spill
        // into the red bits.
        uint32_t c = rgb565 ? ((r / 2) << 11) | (g << 5) | (b >> 1) : ((r / 2) << 10) | ((g / 2) << 5) | (b >> 1);
        Schreib16(z.Pixel, i, static_cast<uint16_t>(c));
    }
}

void Bytes_Wandeln(const Bild_Map& q, Bild_Map& z, bool bgr, bool rgb565)
{
    size_t n = std::min(Pixel_Anzahl(q), Platz(z, 2));
    for (size_t i = 0; i < n; i++) {
        const uint8_t* p = q.Pixel + 3 * i;
        uint32_t r = bgr ? p[2] : p[0], g = p[1], b = bgr ? p[0] : p[2];
        uint32_t c = rgb565 ? ((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3) : ((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3);
        Schreib16(z.Pixel, i, static_cast<uint16_t>(c));
    }
}

}  // namespace

Bild* Alloc_Bild(int br, int ho, int tiefe)
{
    int t = tiefe & ~BILD_UNGELOESCHT;
    if (br < 0 || ho < 0) return nullptr;
    uint64_t bpp = static_cast<uint64_t>(Bytes_Pro_Pixel(t));
    uint64_t zeile = static_cast<uint64_t>(br) * bpp;
    uint64_t pixel = zeile * static_cast<uint64_t>(ho);
    uint64_t palette = bpp == 1 ? 768 : 0;
    uint64_t gesamt = KOPF + sizeof(Bild) + sizeof(Bild_Map) + pixel + palette;
    // The sizes are summed in 64 bits so that a picture too large is refused here, before the
    // total is cut to the allocator's 32 bits; a row must also fit the signed Zeilen_Bytes.
    if (zeile > INT32_MAX || gesamt > UINT32_MAX) return nullptr;
    auto* block = static_cast<uint8_t*>(Mem_Alloc(static_cast<uint32_t>(gesamt)));
    if (!block) return nullptr;
    Mem_Log_Bild(block);
    block[KOPF - 2] = 'R';
    block[KOPF - 1] = 'P';
    Bild* b = new (block + KOPF) Bild{};
    Bild_Map* m = new (b + 1) Bild_Map{};
    b->Map = m;
    m->Zeilen_Bytes = static_cast<int32_t>(zeile);
    m->Ho = ho;
    m->Br = br;
    m->Tiefe = static_cast<uint8_t>(t);
    m->Pixel = reinterpret_cast<uint8_t*>(m + 1);
    m->Palette = palette ? m->Pixel + pixel : nullptr;
    // Clears the pixels alone; palette bytes stay as Mem_Alloc returned them.
    if (!(tiefe & BILD_UNGELOESCHT)) std::memset(m->Pixel, 0, pixel);
    return b;
}

Bild* Free_Bild(Bild* b)
{
    // The screen's picture is no block of its own; cached pictures belong to the cache.
    if (!b || b == &Screen_Bild || Mem_Liste_Has(b)) return nullptr;
    // Steps back over the tag to the address Mem_Alloc gave, so b must come from Alloc_Bild.
    Mem_Free(reinterpret_cast<uint8_t*>(b) - KOPF);
    return nullptr;
}

uint16_t Color_565_To_555(uint16_t c)
{
    return static_cast<uint16_t>(((c >> 11) << 10) | (((c >> 6) & 0x1F) << 5) | (c & 0x1F));
}

uint8_t Find_Palette_Color(const uint8_t* palette, uint8_t r, uint8_t g, uint8_t b)
{
    // Above the largest possible distance, 3 x 255 = 765, so entry 1 is taken at first and the
    // result is never 0; an exact match ends the loop.
    int beste = 1000;
    int ergebnis = 0;
    for (int i = 1; i <= 254 && beste != 0; i++) {
        const uint8_t* e = palette + 3 * i;
        int d = std::abs(e[0] - r) + std::abs(e[1] - g) + std::abs(e[2] - b);
        if (d < beste) {
            beste = d;
            ergebnis = i;
        }
    }
    return static_cast<uint8_t>(ergebnis);
}

uint32_t Farbe_Fuer_Tiefe(uint16_t farbe, int tiefe)
{
    if (tiefe == 15) return Color_565_To_555(farbe);
    // Five-bit red and blue are doubled to the palette's six-bit scale: white, 0xFFFF, is looked
    // up as (62, 63, 62).
    if (tiefe == 8)
        return Find_Palette_Color(Screen_Palette, static_cast<uint8_t>(((farbe >> 11) & 0x1F) * 2),
                                  static_cast<uint8_t>((farbe >> 5) & 0x3F), static_cast<uint8_t>((farbe & 0x1F) * 2));
    return farbe;
}

int Convert_Bild(const Bild* quelle, Bild* ziel, int reihenfolge)
{
    if (!quelle) {
        Programm_Fehler(7002);
        return 0;
    }
    if (!ziel) {
        Programm_Fehler(7003);
        return 0;
    }
    const Bild_Map& q = *quelle->Map;
    Bild_Map& z = *ziel->Map;
    // Depth 1 also stores a byte per pixel, so such a source goes the 8-bit ways. The
    // destination's depth is taken as it is: nothing converts into depth 1.
    int qt = q.Tiefe == 1 ? 8 : q.Tiefe;
    int zt = z.Tiefe;
    if (qt == zt && (zt == 8 || zt == 15 || zt == 16 || zt == 24)) {
        // as much of the destination's pixel area as the source has
        size_t n = z.Zeilen_Bytes > 0 && z.Ho > 0 ? static_cast<size_t>(z.Zeilen_Bytes) * static_cast<size_t>(z.Ho) : 0;
        size_t m = q.Zeilen_Bytes > 0 && q.Ho > 0 ? static_cast<size_t>(q.Zeilen_Bytes) * static_cast<size_t>(q.Ho) : 0;
        // Only pixels move, the destination keeps its own palette; memmove allows overlapping
        // areas.
        if (q.Pixel != z.Pixel) std::memmove(z.Pixel, q.Pixel, std::min(n, m));
        return 1;
    }
    if (qt == 8 && (zt == 15 || zt == 16)) {
        Palette_Wandeln(q, z, zt == 16);
        return 1;
    }
    if (qt == 15 && zt == 16) {
        Copy_Bild_555_To_565(ziel, quelle);
        return 1;
    }
    if (qt == 16 && zt == 15) {
        size_t n = std::min(Pixel_Anzahl(q), Platz(z, 2));
        for (size_t i = 0; i < n; i++) Schreib16(z.Pixel, i, Color_565_To_555(Lies16(q.Pixel, i)));
        return 1;
    }
    if (qt == 24 && (zt == 15 || zt == 16)) {
        Bytes_Wandeln(q, z, reihenfolge == 1, zt == 16);
        return 1;
    }
    return 0;
}

void Copy_Bild_555_To_565(Bild* ziel, const Bild* quelle)
{
    if (!ziel || !quelle) return;
    const Bild_Map& q = *quelle->Map;
    Bild_Map& z = *ziel->Map;
    size_t n = std::min(Pixel_Anzahl(q), Platz(z, 2));
    // Each pixel is read before its own two bytes are written, which is what lets source and
    // destination be the same picture. Tiefe is left alone.
    for (size_t i = 0; i < n; i++) Schreib16(z.Pixel, i, Farbe_555_To_565(Lies16(q.Pixel, i)));
}
