/*
 * Mixes, scales, turns, recolours and draws on pictures, writing straight into the pixels of those
 * held in memory and reaching the screen through blits and fills. The two cases are told apart by
 * Ist_Screen_Bild, and Bild_Haelt lets the bulk loops run over raw pixels only when the picture is
 * in memory, unpacked and large enough. The depth of Screen_Bild decides how the mixing code
 * splits a 16-bit word into channels, so the screen must be set up before mixing. Screen_Palette
 * is shared by the palette functions at the end. Scale_Bild and Remap_Palette keep static tables,
 * so neither may run twice at once.
 */
#include "gfx/primitive.h"

#include <algorithm>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "system/bytes.h"
#include "system/fehler.h"

namespace {

// Counts whole rows, padding included, and gives 0 for a picture without pixels or with no
// positive size. The picture and its Map must exist.
size_t Platz(const Bild* b)
{
    const Bild_Map& m = *b->Map;
    if (!m.Pixel || m.Zeilen_Bytes <= 0 || m.Ho <= 0) return 0;
    return static_cast<size_t>(m.Zeilen_Bytes) * static_cast<size_t>(m.Ho);
}

// Checks no bounds: x and y must already lie inside the picture, as a negative value would turn
// into a huge offset in the cast.
uint8_t* Pixel_Adresse(const Bild_Map& m, int x, int y)
{
    return m.Pixel + static_cast<size_t>(y) * static_cast<size_t>(m.Zeilen_Bytes) +
           static_cast<size_t>(x) * static_cast<size_t>(Bytes_Pro_Pixel(m.Tiefe));
}

// The three channels of a 16-bit pixel: shift and width of red and green
// (blue is always the low five bits).
struct Kanaele {
    int rot_schieben, gruen_bits;
};
// In RGB565 red fills bits 11 to 15 and green bits 5 to 10; in RGB555 red fills bits 10 to 14 and
// green bits 5 to 9. Green starts at bit 5 in both, so only its width is kept.
constexpr Kanaele RGB565{11, 6};
constexpr Kanaele RGB555{10, 5};

uint32_t Feld(uint16_t c, int schieben, int bits) { return (c >> schieben) & ((1u << bits) - 1); }

// Mode-0 mix: b x level / 16 + a x (16 - level) / 16. Red and green are
// summed before the division, blue is divided per picture. With `regeln` a red
// or blue value shared by both stays as it is (blue would lose one otherwise).
uint16_t Mischen(uint16_t a, uint16_t b, int l, Kanaele k, bool regeln)
{
    // The level must be 0 to 16, else 16 - l wraps around as an unsigned number. Red 31 in b over
    // 0 in a at level 8 gives 31 x 8 / 16 = 15.
    auto summe = [&](int schieben, int bits) {
        uint32_t fa = Feld(a, schieben, bits), fb = Feld(b, schieben, bits);
        return (fb * static_cast<uint32_t>(l) + fa * static_cast<uint32_t>(16 - l)) / 16;
    };
    uint32_t rot = summe(k.rot_schieben, 5), gruen = summe(5, k.gruen_bits);
    uint32_t ba = a & 0x1F, bb = b & 0x1F;
    // Each half loses its own fraction here: blue 31 in both pictures at level 8 gives 15 + 15 =
    // 30.
    uint32_t blau = bb * static_cast<uint32_t>(l) / 16 + ba * static_cast<uint32_t>(16 - l) / 16;
    // Only blue needs the rule. Equal red or green values add up to v x 16 before the division and
    // come out unchanged.
    if (regeln && ba == bb) blau = ba;
    return static_cast<uint16_t>((rot << k.rot_schieben) | (gruen << 5) | blau);
}

// Mode-1 step s: (first x 2^s + second x 2^(6 - s)) / 64 per channel.
uint16_t Stufe_Mischen(uint16_t a, uint16_t b, int s, Kanaele k)
{
    // With s from 0 to 6, step 0 gives exactly the second colour and step 6 exactly the first,
    // since the other one adds less than a whole unit. In between the weights add up to less than
    // 64, so the mix darkens: at step 3 two values of 31 give (248 + 248) / 64 = 7.
    auto kanal = [&](int schieben, int bits) {
        return ((Feld(a, schieben, bits) << s) + (Feld(b, schieben, bits) << (6 - s))) / 64;
    };
    return static_cast<uint16_t>((kanal(k.rot_schieben, 5) << k.rot_schieben) | (kanal(5, k.gruen_bits) << 5) |
                                 kanal(0, 5));
}

// Every depth other than 15 counts as RGB565, also 8 or a screen without a Map.
Kanaele Screen_Kanaele() { return Screen_Farbtiefe() == 15 ? RGB555 : RGB565; }

// A rectangle cut to the picture (coordinates compared as they come).
bool Schneiden(const Bild_Map& m, int& x, int& y, int& w, int& h)
{
    // The far edges are taken before x and y are moved to 0, so what is cut off on the left or top
    // also shortens the rectangle: x = -5 with w = 20 gives x = 0 and w = 15. The 64-bit sum keeps
    // a large x + w from overflowing.
    int64_t x2 = std::min<int64_t>(static_cast<int64_t>(x) + w, m.Br);
    int64_t y2 = std::min<int64_t>(static_cast<int64_t>(y) + h, m.Ho);
    x = std::max(x, 0);
    y = std::max(y, 0);
    // An empty rest, or a negative width or height, ends here; x and y may have been changed by
    // then, w and h not.
    if (x2 <= x || y2 <= y) return false;
    w = static_cast<int>(x2 - x);
    h = static_cast<int>(y2 - y);
    return true;
}

// The rectangle must already be cut to the picture. The old colour is compared in full width, so a
// value above 255 matches nothing in a byte picture, while the new one is cut to the pixel's size.
void Ersetzen(Bild_Map& m, int x, int y, int w, int h, uint32_t alt, uint32_t neu)
{
    for (int j = y; j < y + h; j++) {
        uint8_t* p = Pixel_Adresse(m, x, j);
        for (int i = 0; i < w; i++) {
            if (m.Tiefe == 8 || m.Tiefe == 1) {
                if (p[i] == alt) p[i] = static_cast<uint8_t>(neu);
            } else if (Lese_U16(p + 2 * i) == alt) {
                Schreibe_U16(p + 2 * i, static_cast<uint16_t>(neu));
            }
        }
    }
}

}  // namespace

bool Ist_Screen_Bild(const Bild* b)
{
    // A second picture whose pixels are the screen memory counts as the screen too. The test of
    // Screen_Adresse keeps a picture with a null Pixel from matching when the screen has no
    // address.
    return b == &Screen_Bild || (b && b->Map && Screen_Adresse && b->Map->Pixel == Screen_Adresse);
}

// Gives 0 while the screen has no Map, which makes Blend_Bild return without drawing.
int Screen_Farbtiefe() { return Screen_Bild.Map ? Screen_Bild.Map->Tiefe : 0; }

bool Bild_Haelt(const Bild* b, size_t n)
{
    // The order matters, as Platz reads through the Map. The screen is refused whatever its size,
    // because its memory may be visible only through a window.
    return b && b->Map && !Ist_Screen_Bild(b) && !b->Map->Gepackt && Platz(b) >= n;
}

// ---- Mixing -------------------------------------------------------------------

void Blend_Bild(Bild* erstes, Bild* zweites, Bild* ziel, int x, int y, int modus, int stufe)
{
    if (!erstes || !zweites || !ziel) {
        // The number tells what is missing: 7011 for the second picture, 7012 for the destination,
        // 7013 for both, and 7010 when only the first is null.
        Programm_Fehler(static_cast<uint16_t>(7010 + (zweites ? 0 : 1) + (ziel ? 0 : 2)));
        return;
    }
    // The channel layout comes from the screen, not from the pictures, so all three must be in the
    // screen's format.
    int st = Screen_Farbtiefe();
    if (st != 15 && st != 16) return;
    Kanaele k = st == 15 ? RGB555 : RGB565;
    const Bild_Map& z = *ziel->Map;
    if (z.Br <= 0 || z.Ho <= 0) return;
    size_t n = static_cast<size_t>(z.Br) * static_cast<size_t>(z.Ho);
    // The pixel areas are taken as n pixels each: all three must hold them.
    if (!Bild_Haelt(erstes, 2 * n) || !Bild_Haelt(zweites, 2 * n) || !Bild_Haelt(ziel, 2 * n)) return;
    // Mischen needs 0 to 16. At 0 the first picture shows alone, at 16 the second.
    stufe = std::clamp(stufe, 0, 16);
    const uint8_t* a = erstes->Map->Pixel;
    const uint8_t* b = zweites->Map->Pixel;
    uint8_t* d = z.Pixel;
    switch (modus) {
    case BLEND_MISCHEN:
        // The width, not the pixel count, chooses the way. An even width makes n even, so the pair
        // loop below never reaches past the end.
        if (z.Br % 2) {
            for (size_t i = 0; i < n; i++) Schreibe_U16(d + 2 * i, Mischen(Lese_U16(a + 2 * i), Lese_U16(b + 2 * i), stufe, k, true));
        } else {
            // in pairs: a pair the same in both sources is copied as it is
            for (size_t i = 0; i < n; i += 2) {
                if (std::memcmp(a + 2 * i, b + 2 * i, 4) == 0) {
                    // A move rather than a copy, because the destination may be one of the
                    // sources.
                    std::memmove(d + 2 * i, a + 2 * i, 4);
                    continue;
                }
                for (size_t j = i; j < i + 2; j++)
                    Schreibe_U16(d + 2 * j, Mischen(Lese_U16(a + 2 * j), Lese_U16(b + 2 * j), stufe, k, false));
            }
        }
        break;
    case BLEND_STUFEN:
        // Fades from the second picture to the first and shows each of the seven steps on the
        // screen at (x, y); stufe plays no part. Each step starts again from both sources, so
        // neither may share its pixels with the destination, which would feed one step's result
        // into the next.
        for (int s = 0; s <= 6; s++) {
            for (size_t i = 0; i < n; i++) Schreibe_U16(d + 2 * i, Stufe_Mischen(Lese_U16(a + 2 * i), Lese_U16(b + 2 * i), s, k));
            Blit_Bild(ziel, 0, 0, z.Br, z.Ho, &Screen_Bild, x, y);
        }
        break;
    case BLEND_MASKE:
        for (size_t i = 0; i < n; i++) {
            uint16_t pa = Lese_U16(a + 2 * i), pb = Lese_U16(b + 2 * i);
            // A 0 in the second picture is transparent and lets the first one through unmixed, at
            // any level.
            Schreibe_U16(d + 2 * i, pb == 0 ? pa : Mischen(pa, pb, stufe, k, false));
        }
        break;
    default: break;
    }
}

void Blend_Pixel(const uint16_t* farbe, uint16_t* pixel, int stufe)
{
    // The level weights the pixel already there: 16 leaves it as it is and 0 replaces it with the
    // colour.
    if (!farbe || !pixel) return;
    *pixel = Mischen(*farbe, *pixel, std::clamp(stufe, 0, 16), Screen_Kanaele(), true);
}

uint16_t Mix_Color_565(int stufe, uint16_t a, uint16_t b)
{
    // Here the level weights a, the first colour, the other way round from Mischen: 16 gives a and
    // 0 gives b.
    uint32_t l = static_cast<uint32_t>(std::clamp(stufe, 0, 16)), r = 16 - l;
    // The channels are mixed in their places in the word, and the mask after the division removes
    // the fraction that slid into the channel below. Both parts are summed first, so equal colours
    // stay equal in blue too.
    auto feld = [&](uint32_t maske) { return ((a & maske) * l + (b & maske) * r) / 16 & maske; };
    return static_cast<uint16_t>(feld(0xF800) | feld(0x07E0) | feld(0x001F));
}

uint16_t Mix_Color_555(int stufe, uint16_t a, uint16_t b)
{
    // The same weighting as in Mix_Color_565, with five bits of green; bit 15 of both colours is
    // ignored and comes out 0.
    uint32_t l = static_cast<uint32_t>(std::clamp(stufe, 0, 16)), r = 16 - l;
    auto feld = [&](uint32_t maske) { return ((a & maske) * l + (b & maske) * r) / 16 & maske; };
    return static_cast<uint16_t>(feld(0x7C00) | feld(0x03E0) | feld(0x001F));
}

uint16_t Scale_Color(uint16_t farbe, int prozent)
{
    int64_t p = prozent;
    auto feld = [&](uint32_t maske) {
        int64_t v = static_cast<int64_t>(farbe & maske) * p;
        // Half a unit is added away from zero, but to the whole word, so only blue is really
        // rounded. At 50 percent blue 31 becomes 16, while red 31 becomes 0x7C00, which the mask
        // cuts to 15. From 0 to 100 percent each channel stays within its own bits.
        v = v >= 0 ? (v + 50) / 100 : -((-v + 50) / 100);
        return static_cast<uint32_t>(v) & maske;
    };
    return static_cast<uint16_t>(feld(0xF800) | feld(0x07E0) | feld(0x001F));
}

uint16_t Mix_Color_128(uint16_t a, uint16_t b, int gewicht)
{
    // The same mix as Mix_Color_565 in finer steps: 128 gives a, 0 gives b, and values beyond are
    // clamped so that r cannot wrap.
    uint32_t l = static_cast<uint32_t>(std::clamp(gewicht, 0, 128)), r = 128 - l;
    auto feld = [&](uint32_t maske) { return ((a & maske) * l + (b & maske) * r) / 128 & maske; };
    return static_cast<uint16_t>(feld(0xF800) | feld(0x07E0) | feld(0x001F));
}

uint16_t Color_555_To_565(uint16_t c)
{
    // Green moves to the upper five of its six bits and the lowest becomes 0, so 31 turns into 62
    // and white 0x7FFF into 0xFFDF. A set bit 15 is lost in the cast.
    return static_cast<uint16_t>(((c >> 10) << 11) | (((c >> 5) & 0x1F) << 6) | (c & 0x1F));
}

void Key_To_Transparent(uint8_t* pixel, int tiefe, size_t anzahl)
{
    if (!pixel || anzahl == 0) return;
    if (tiefe == 15 || tiefe == 16) {
        // The first pixel names the background colour. It is read before the loop because the loop
        // turns that very pixel into 0.
        uint16_t key = Lese_U16(pixel);
        if (key == 0) return;
        for (size_t i = 0; i < anzahl; i++) {
            uint16_t v = Lese_U16(pixel + 2 * i);
            // Real black moves to 1 before the key becomes 0, so that it does not turn transparent
            // along with the background. With key 0xF81F, 0 becomes 1 and 0xF81F becomes 0.
            if (v == 0) v = 1;
            if (v == key) v = 0;
            Schreibe_U16(pixel + 2 * i, v);
        }
    } else if (tiefe == 8) {
        uint8_t key = pixel[0];
        for (size_t i = 0; i + 1 < anzahl; i += 2)
            for (size_t j = i; j < i + 2; j++) {
                uint8_t v = pixel[j] ? pixel[j] : 1;
                pixel[j] = v == key ? 0 : v;
            }
    }
}

// ---- Sliding in and out -------------------------------------------------------

void Wipe_Bild(Bild* bild, Bild* hintergrund, int richtung, int art, int x, int y, int maskiert, int nur_schritt)
{
    if (!bild || !hintergrund) return;
    int w = bild->Map->Br, h = bild->Map->Ho;
    int gw = hintergrund->Map->Br, gh = hintergrund->Map->Ho;
    // Frame k: an arriving picture is 2^(10-k) - 2 pixels away (1022 .. 0), a
    // leaving one 2^k - 1 (0 .. 511).
    auto kommt = [](int k) { return (1 << (10 - k)) - 2; };
    auto geht = [](int k) { return (1 << k) - 1; };
    int rx, ry, rw, rh;
    int (*weg)(int) = nullptr;
    bool senkrecht, vom_rand;  // vom_rand: measured from the region's start, else from (x, y)
    // By the motion that results, richtung is 0 down, 1 up, 2 left and 3 right, and art names the
    // edge the strip reaches to: 0 bottom, 1 top, 2 left, 3 right. The strip rx, ry, rw, rh spans
    // from that edge to the picture's far side. Moving towards the edge is leaving, moving away
    // from it arriving; other pairs do nothing.
    switch (richtung * 4 + art) {
    case 0 * 4 + 0: rx = x, ry = y, rw = w, rh = gh - y, weg = geht, senkrecht = true, vom_rand = true; break;
    case 0 * 4 + 1: rx = x, ry = 0, rw = w, rh = y + h, weg = kommt, senkrecht = true, vom_rand = false; break;
    case 1 * 4 + 0: rx = x, ry = y, rw = w, rh = gh - y, weg = kommt, senkrecht = true, vom_rand = true; break;
    case 1 * 4 + 1: rx = x, ry = 0, rw = w, rh = y + h, weg = geht, senkrecht = true, vom_rand = false; break;
    case 2 * 4 + 2: rx = 0, ry = y, rw = x + w, rh = h, weg = geht, senkrecht = false, vom_rand = false; break;
    case 2 * 4 + 3: rx = x, ry = y, rw = gw - x, rh = h, weg = kommt, senkrecht = false, vom_rand = true; break;
    case 3 * 4 + 2: rx = 0, ry = y, rw = x + w, rh = h, weg = kommt, senkrecht = false, vom_rand = false; break;
    case 3 * 4 + 3: rx = x, ry = y, rw = gw - x, rh = h, weg = geht, senkrecht = false, vom_rand = true; break;
    default: return;
    }
    // Without a strip or without memory for it there is no motion, and the picture is put at (x,
    // y) at once.
    Bild* arbeit = rw > 0 && rh > 0 ? Alloc_Bild(rw, rh, Screen_Farbtiefe()) : nullptr;
    if (!arbeit) {
        if (maskiert)
            Blit_Masked(bild, 0, 0, w, h, &Screen_Bild, x, y, 0);
        else
            Blit_Bild(bild, 0, 0, w, h, &Screen_Bild, x, y);
        return;
    }
    for (int k = 0; k < 10; k++) {
        // With -1 all ten frames run; 0 to 9 shows just that one, so that a caller can pace the
        // motion itself; any other number shows none.
        if (nur_schritt != -1 && k != nur_schritt) continue;
        int d = weg(k);
        // position in the region: from its start, or back from where the
        // picture stands at (x, y) (moved off towards the region's start)
        int start = senkrecht ? y : x;
        // A picture arriving from the top at y = 100 has d = 30 in frame 5 and stands at 70; in
        // frame 9 d is 0 and it rests at 100.
        int pos = vom_rand ? d : start - d;
        int px = senkrecht ? 0 : pos, py = senkrecht ? pos : 0;
        // The background is laid anew for each frame, else the picture's earlier positions would
        // stay visible. The frame is put together off the screen and shown in one copy, after the
        // wait.
        Blit_Bild(hintergrund, rx, ry, rw, rh, arbeit, 0, 0);
        // a negative position starts inside the picture: the clipping does that
        if (maskiert)
            Blit_Masked(bild, 0, 0, w, h, arbeit, px, py, 0);
        else
            Blit_Bild(bild, 0, 0, w, h, arbeit, px, py);
        Wait_Retrace(1);
        Blit_Bild(arbeit, 0, 0, rw, rh, &Screen_Bild, rx, ry);
    }
    Free_Bild(arbeit);
}

// ---- Scaling and turning ------------------------------------------------------

void Scale_Bild(Bild* quelle, Bild* ziel, int w, int h)
{
    constexpr int MAX_BREITE = 1024, MAX_HOEHE = 768;
    if (!quelle || !ziel || w < 1 || w > MAX_BREITE || h < 1 || h > MAX_HOEHE) return;
    const Bild_Map& q = *quelle->Map;
    int t = q.Tiefe;
    if (t != 8 && t != 15 && t != 16) return;
    int bpp = Bytes_Pro_Pixel(t);
    // The source must hold all its rows, and a row must hold all its pixels, since the copy below
    // checks nothing more.
    if (q.Br <= 0 || q.Ho <= 0 || !Bild_Haelt(quelle, static_cast<size_t>(q.Zeilen_Bytes) * q.Ho)) return;
    if (static_cast<int64_t>(q.Br) * bpp > q.Zeilen_Bytes) return;
    Bild_Map& z = *ziel->Map;
    // destination rows are its width apart, in the source's depth
    size_t abstand = static_cast<size_t>(std::max(z.Br, 0)) * static_cast<size_t>(bpp);
    // The last row needs only w pixels, not a full row distance, so a destination that ends right
    // behind them is still accepted.
    if (z.Br < w || !Bild_Haelt(ziel, abstand * static_cast<size_t>(h - 1) + static_cast<size_t>(w) * bpp)) return;
    // The tables are as long as the limits on w and h, so raising a limit must go with the table.
    static int32_t spalten[MAX_BREITE], zeilen[MAX_HOEHE];
    // Steps have 7 fraction bits and are rounded down, so an index stays below the source size.
    // From 320 to 640 columns the step is 64, and column 3 reads 192 >> 7 = 1, each source column
    // serving twice.
    int64_t x_schritt = static_cast<int64_t>(q.Br) * 128 / w, y_schritt = static_cast<int64_t>(q.Ho) * 128 / h;
    for (int j = 0; j < w; j++) spalten[j] = static_cast<int32_t>((x_schritt * j) >> 7);
    for (int j = 0; j < h; j++) zeilen[j] = static_cast<int32_t>((y_schritt * j) >> 7);
    for (int j = 0; j < h; j++) {
        uint8_t* d = z.Pixel + abstand * static_cast<size_t>(j);
        // When enlarging, neighbouring rows often come from the same source row; the finished row
        // above is then copied instead of being picked together again.
        if (j > 0 && zeilen[j] == zeilen[j - 1]) {
            std::memmove(d, d - abstand, static_cast<size_t>(w) * bpp);
            continue;
        }
        const uint8_t* s = q.Pixel + static_cast<size_t>(zeilen[j]) * static_cast<size_t>(q.Zeilen_Bytes);
        for (int i = 0; i < w; i++) std::memcpy(d + i * bpp, s + spalten[i] * bpp, static_cast<size_t>(bpp));
    }
}

void Rotate_Bild(Bild* bild, int richtung)
{
    if (!bild) return;
    Bild_Map& m = *bild->Map;
    if (m.Tiefe != 15 && m.Tiefe != 16) return;
    int br = m.Br, ho = m.Ho;
    if (br <= 0 || ho <= 0) return;
    size_t n = static_cast<size_t>(br) * static_cast<size_t>(ho);
    // Rows must follow each other without a gap, because the turned picture goes back into the
    // same memory with rows of 2 x ho bytes.
    if (!Bild_Haelt(bild, 2 * n) || m.Zeilen_Bytes != 2 * br) return;
    // Turning in place would overwrite pixels not yet read, hence the second picture. Each of its
    // pixels is written below, so its first contents do not matter.
    Bild* arbeit = Alloc_Bild(ho, br, m.Tiefe | BILD_UNGELOESCHT);
    if (!arbeit) return;
    uint8_t* d = arbeit->Map->Pixel;
    for (int i = 0; i < ho; i++)
        for (int j = 0; j < br; j++) {
            // new picture: ho wide, br high
            int nx = richtung == 3 ? ho - 1 - i : i;
            int ny = richtung == 3 ? j : br - 1 - j;
            std::memcpy(d + 2 * (static_cast<size_t>(ny) * ho + nx), m.Pixel + 2 * (static_cast<size_t>(i) * br + j), 2);
        }
    std::memcpy(m.Pixel, d, 2 * n);
    // Pixel keeps its address and only the measures change places, so they may be set only after
    // all pixels were read with the old ones.
    m.Br = ho;
    m.Ho = br;
    m.Zeilen_Bytes = 2 * ho;
    Free_Bild(arbeit);
}

// ---- Colours and pixels -------------------------------------------------------

void Replace_Color(Bild* bild, int x, int y, int w, int h, uint32_t alt, uint32_t neu)
{
    if (!bild || !bild->Map || !bild->Map->Pixel) return;
    Bild_Map& m = *bild->Map;
    int t = m.Tiefe;
    // A 15-bit picture is taken only while the screen has 15 bits too.
    bool wort = t == 16 || (t == 15 && Screen_Farbtiefe() == 15);
    if (t != 8 && t != 1 && !wort) return;
    if (!Schneiden(m, x, y, w, h)) return;
    if (!Ist_Screen_Bild(bild)) {
        if (m.Gepackt || static_cast<int64_t>(x + w) * Bytes_Pro_Pixel(t) > m.Zeilen_Bytes) return;
        // For a picture in memory both colours are compared and stored as given, so they must
        // already be in its own format; only the screen path converts them from RGB565.
        Ersetzen(m, x, y, w, h, alt, neu);
        return;
    }
    // On the screen the colours are RGB565 words, and the rectangle is changed
    // in a copy, since the screen may be reachable only through its window.
    if (t == 8) {
        alt = Farbe_Fuer_Tiefe(static_cast<uint16_t>(alt), 8);
        neu = Farbe_Fuer_Tiefe(static_cast<uint16_t>(neu), 8);
    } else if (Screen_Farbtiefe() == 15) {
        alt = Color_565_To_555(static_cast<uint16_t>(alt));
        neu = Color_565_To_555(static_cast<uint16_t>(neu));
    }
    Bild* arbeit = Alloc_Bild(w, h, Screen_Farbtiefe());
    if (!arbeit) return;
    Blit_Bild(bild, x, y, w, h, arbeit, 0, 0);
    Ersetzen(*arbeit->Map, 0, 0, w, h, alt, neu);
    Blit_Bild(arbeit, 0, 0, w, h, bild, x, y);
    Free_Bild(arbeit);
}

uint32_t Read_Pixel(const Bild* bild, int x, int y)
{
    if (!bild || !bild->Map || !bild->Map->Pixel) return 0;
    const Bild_Map& m = *bild->Map;
    // The unsigned comparison also catches negative coordinates, as -1 becomes 4294967295. The 0
    // returned here looks the same as a pixel of colour 0.
    if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(m.Br) || static_cast<uint32_t>(y) >= static_cast<uint32_t>(m.Ho))
        return 0;
    if (m.Tiefe != 8 && m.Tiefe != 15 && m.Tiefe != 16) return 0;
    if (Ist_Screen_Bild(bild)) {
        // through the screen loops, which know the bank window
        Bild* punkt = Alloc_Bild(1, 1, m.Tiefe);
        if (!punkt) return 0;
        // The cast only satisfies the parameter type; the picture is the source of this blit.
        Blit_Bild(const_cast<Bild*>(bild), x, y, 1, 1, punkt, 0, 0);
        uint32_t v = m.Tiefe == 8 ? punkt->Map->Pixel[0] : Lese_U16(punkt->Map->Pixel);
        Free_Bild(punkt);
        return v;
    }
    int bpp = Bytes_Pro_Pixel(m.Tiefe);
    if (m.Gepackt || static_cast<int64_t>(x + 1) * bpp > m.Zeilen_Bytes) return 0;
    const uint8_t* p = Pixel_Adresse(m, x, y);
    return bpp == 1 ? *p : Lese_U16(p);
}

void Write_Pixel(Bild* bild, int x, int y, uint16_t farbe)
{
    if (!bild || !bild->Map) return;
    Bild_Map& m = *bild->Map;
    if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(m.Br) || static_cast<uint32_t>(y) >= static_cast<uint32_t>(m.Ho)) {
        // A write outside the picture is reported, while Read_Pixel just answers 0.
        Programm_Fehler(7103);
        return;
    }
    if (!m.Pixel) return;
    if (Ist_Screen_Bild(bild)) {
        // Fill_Rect gets the colour as it came in, whereas the path below converts it to the
        // picture's depth itself.
        Fill_Rect(bild, x, y, 1, 1, farbe);
        return;
    }
    int bpp = Bytes_Pro_Pixel(m.Tiefe);
    if (m.Gepackt || (bpp != 1 && bpp != 2) || static_cast<int64_t>(x + 1) * bpp > m.Zeilen_Bytes) return;
    uint32_t c = Farbe_Fuer_Tiefe(farbe, m.Tiefe);
    uint8_t* p = Pixel_Adresse(m, x, y);
    if (bpp == 1)
        *p = static_cast<uint8_t>(c);
    else
        Schreibe_U16(p, static_cast<uint16_t>(c));
}

void Draw_Line(Bild* bild, int x1, int y1, int x2, int y2, uint16_t farbe)
{
    if (!bild || !bild->Map) return;
    Bild_Map& m = *bild->Map;
    // This must come before the clamping, which would otherwise pull a line lying wholly outside,
    // such as y = -3, onto the edge row.
    if (y1 == y2 && (y1 < 0 || y1 >= m.Ho)) return;
    if (x1 == x2 && (x1 < 0 || x1 >= m.Br)) return;
    // The end points are moved to the border one by one, so a slanted line that leaves the picture
    // changes its slope. The inner max keeps the clamp's bounds in order for a picture of size 0.
    auto klemmen = [](int& v, int max) { v = std::clamp(v, 0, std::max(max - 1, 0)); };
    klemmen(x1, m.Br);
    klemmen(x2, m.Br);
    klemmen(y1, m.Ho);
    klemmen(y2, m.Ho);
    // After the clamping this holds only for a picture without width or height.
    if (x1 >= m.Br || y1 >= m.Ho) {
        Programm_Fehler(7102);
        return;
    }
    if (!m.Pixel) return;
    bool screen = Ist_Screen_Bild(bild);
    // Pictures in memory are drawn on only with 15 or 16 bits; the screen goes through Fill_Rect
    // at any depth.
    bool direkt = !screen && (m.Tiefe == 15 || m.Tiefe == 16) && !m.Gepackt && m.Zeilen_Bytes >= 2 * m.Br;
    if (!screen && !direkt) return;
    uint16_t c = static_cast<uint16_t>(Farbe_Fuer_Tiefe(farbe, m.Tiefe));
    if (x1 == x2 || y1 == y2) {
        // the far end point is left out
        int x = std::min(x1, x2), y = std::min(y1, y2);
        // From x = 10 to 14 this gives w = 4, columns 10 to 13, whichever end was named first. Two
        // equal end points give a height of 0 and draw nothing.
        int w = x1 == x2 ? 1 : std::abs(x2 - x1), h = x1 == x2 ? std::abs(y2 - y1) : 1;
        if (screen) {
            if (w > 0 && h > 0) Fill_Rect(bild, x, y, w, h, farbe);
            return;
        }
        for (int j = y; j < y + h; j++)
            for (int i = x; i < x + w; i++) Schreibe_U16(Pixel_Adresse(m, i, j), c);
        return;
    }
    Bresenham_Linie(x1, y1, x2, y2, [&](int x, int y) {
        if (screen)
            Fill_Rect(bild, x, y, 1, 1, farbe);
        else
            Schreibe_U16(Pixel_Adresse(m, x, y), c);
    });
}

void Draw_Frame(Bild* bild, int x1, int y1, int x2, int y2, uint16_t farbe)
{
    if (!bild) {
        Programm_Fehler(7016);
        return;
    }
    // x2 and y2 lie just outside the frame: (10, 10, 20, 15) covers columns 10 to 19 and rows 10
    // to 14. The - 1 on the right and bottom sides matches the far end that Draw_Line leaves out.
    Draw_Line(bild, x1, y1, x2, y1, farbe);
    Draw_Line(bild, x2 - 1, y1, x2 - 1, y2, farbe);
    Draw_Line(bild, x1, y2 - 1, x2, y2 - 1, farbe);
    Draw_Line(bild, x1, y1, x1, y2, farbe);
}

void Remap_Palette(const Bild* quelle, Bild* ziel, const uint8_t* quell_palette, const uint8_t* ziel_palette,
                   int erstes, int ende)
{
    if (!quelle) {
        Programm_Fehler(7008);
        return;
    }
    if (!ziel) {
        Programm_Fehler(7009);
        return;
    }
    if (!quell_palette || !ziel_palette) return;
    // The table outlives the call: indices outside erstes to ende - 1 keep what an earlier call
    // gave them, or 0 if none did.
    static uint8_t tabelle[256];
    for (int i = std::max(erstes, 0); i < std::min(ende, 256); i++) {
        const uint8_t* e = quell_palette + 3 * i;
        int beste = 1 << 30;
        // Entries 0 and 255 are never chosen; 0 stands for transparent in the copy below. The
        // nearest entry is the one with the smallest sum of channel differences, and on a tie the
        // lowest index wins.
        for (int k = 1; k <= 254; k++) {
            const uint8_t* z = ziel_palette + 3 * k;
            int d = std::abs(e[0] - z[0]) + std::abs(e[1] - z[1]) + std::abs(e[2] - z[2]);
            if (d < beste) {
                beste = d;
                tabelle[i] = static_cast<uint8_t>(k);
            }
        }
    }
    if (Ist_Screen_Bild(quelle) || Ist_Screen_Bild(ziel) || quelle->Map->Gepackt || ziel->Map->Gepackt) return;
    // the source's bytes, as far as the destination holds them
    size_t n = std::min(Platz(quelle), Platz(ziel));
    const uint8_t* q = quelle->Map->Pixel;
    uint8_t* z = ziel->Map->Pixel;
    // The areas are walked byte by byte without regard to rows, so both pictures need the same row
    // length for the images to line up. A source 0 leaves the destination as it was.
    for (size_t i = 0; i < n; i++)
        if (q[i]) z[i] = tabelle[q[i]];
}

// ---- The palette of an 8-bit screen -------------------------------------------

void Set_Screen_Palette(const uint8_t* palette)
{
    if (!palette) return;
    // The caller may pass Screen_Palette itself after changing it; then only the mouse pointer is
    // adapted.
    if (palette != Screen_Palette) std::memmove(Screen_Palette, palette, sizeof Screen_Palette);
    Pointer* p = Maus_Zustand.Aktuell;
    // The pointer's screen picture is made anew from its own 8-bit picture each time, so colour
    // errors do not add up over several palette changes.
    if (Screen_Farbtiefe() == 8 && p && p->Bild8 && p->Bild_Screen && p->Bild8->Map->Palette)
        Remap_Palette(p->Bild8, p->Bild_Screen, p->Bild8->Map->Palette, Screen_Palette, 0, POINTER_FARBEN);
}

void Get_Screen_Palette_Eintrag(int i, uint8_t* r, uint8_t* g, uint8_t* b)
{
    // An index outside the palette leaves the three outputs untouched; each of them may be null.
    if (i < 0 || i > 255) return;
    if (r) *r = Screen_Palette[3 * i];
    if (g) *g = Screen_Palette[3 * i + 1];
    if (b) *b = Screen_Palette[3 * i + 2];
}

void Fade_Screen_Palette(int start, int ende)
{
    start = std::max(start, 0);
    ende = std::min(ende, 256);
    // Every component loses 1 per step until it is 0, so dark ones arrive first: after 10 steps 63
    // is 53 and 10 is 0. With 6-bit values 64 steps are enough for black. Screen_Palette itself is
    // used up, so a caller who wants the colours back must keep a copy.
    for (int schritt = 0; schritt < 64; schritt++) {
        for (int i = 3 * start; i < 3 * ende; i++)
            if (Screen_Palette[i]) Screen_Palette[i]--;
        Wait_Retrace(1);
    }
}
