#include "gfx/blit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "system/fehler.h"
#include "system/packer.h"
#include "system/protokoll.h"

namespace {

// Sums and differences of the game's 32-bit coordinates wrap as they did.
int32_t Plus(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t Minus(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

bool Ist_Screen(const Bild* b) { return Screen_Adresse && b->Map->Pixel == Screen_Adresse; }
int Screen_Tiefe() { return Screen_Bild.Map->Tiefe; }
// 1 or 2 bytes a pixel on the screen.
int Screen_Bpp() { return Screen_Tiefe() == 8 ? 1 : 2; }

uint8_t* Adresse(const Bild_Map& m, int x, int y, int bpp)
{
    return m.Pixel + static_cast<ptrdiff_t>(y) * m.Zeilen_Bytes + static_cast<ptrdiff_t>(x) * bpp;
}

// A picture's rows hold w pixels of bpp bytes from x on. Pictures of another
// depth than the pixels copied into them are written with their own row size.
bool Passt(const Bild_Map& m, int x, int w, int bpp)
{
    return static_cast<int64_t>(x + w) * bpp <= m.Zeilen_Bytes;
}

struct Rechteck {
    int32_t sx, sy, w, h, zx, zy;
};

// A negative corner moves the other picture's corner on by as much and
// shortens the side.
void Ecke_Schieben(int32_t& ecke, int32_t& andere, int32_t& seite)
{
    if (ecke >= 0) return;
    andere = Minus(andere, ecke);
    seite = Plus(seite, ecke);
    ecke = 0;
}

// Clipping of Blit_Bild, Blit_Masked and Blit_Effect. False when nothing is to
// be copied; a rectangle that is still not inside both pictures is reported.
bool Clippen(const Bild_Map& q, const Bild_Map& z, Rechteck& r)
{
    if (z.Gepackt) return false;
    // A rectangle that lies wholly left of or above the source holds nothing;
    // the unsigned sums below would stretch it over the whole row.
    if (r.sx < 0 && r.w >= 0 && static_cast<int64_t>(r.sx) + r.w <= 0) return false;
    if (r.sy < 0 && r.h >= 0 && static_cast<int64_t>(r.sy) + r.h <= 0) return false;
    if (static_cast<uint32_t>(Plus(r.sx, r.w)) > static_cast<uint32_t>(q.Br)) r.w = Minus(q.Br, r.sx);
    if (static_cast<uint32_t>(Plus(r.sy, r.h)) > static_cast<uint32_t>(q.Ho)) r.h = Minus(q.Ho, r.sy);
    if (r.w >= 0 && Plus(r.zx, r.w) > z.Br) r.w = Minus(z.Br, r.zx);
    if (r.h >= 0 && Plus(r.zy, r.h) > z.Ho) r.h = Minus(z.Ho, r.zy);
    if (r.w < 1 || r.h < 1) return false;
    Ecke_Schieben(r.sx, r.zx, r.w);
    Ecke_Schieben(r.sy, r.zy, r.h);
    Ecke_Schieben(r.zx, r.sx, r.w);
    Ecke_Schieben(r.zy, r.sy, r.h);
    if (r.w < 1 || r.h < 1) return false;
    auto innen = [](int32_t v, int32_t max) { return v >= 0 && v < max; };
    auto bis = [](int32_t v, int32_t max) { return v >= 0 && v <= max; };
    if (innen(r.sx, q.Br) && innen(r.sy, q.Ho) && innen(r.zx, z.Br) && innen(r.zy, z.Ho) && bis(Plus(r.sx, r.w), q.Br) &&
        bis(Plus(r.sy, r.h), q.Ho) && bis(Plus(r.zx, r.w), z.Br) && bis(Plus(r.zy, r.h), z.Ho))
        return true;
    char zeile[160];
    std::snprintf(zeile, sizeof zeile, "2:sx:%d sy:%d zx:%d zy:%d br:%d ho:%d bm->Br:%d bm->Ho:%d", r.sx, r.sy, r.zx, r.zy,
                  r.h, r.w, q.Br, q.Ho);
    Protokoll(zeile);
    Programm_Fehler(7120);
    return false;
}

// The screen's rows of a rectangle: fn(screen bytes, row, offset in the row,
// bytes) for each piece. With the linear frame buffer a row is one piece; in
// the bank window a row that crosses a 64 KB boundary comes in two, with the
// next bank switched in between. Everything runs on the main thread, so the
// bank-switch busy flag is never found set here.
template <typename Fn>
void Screen_Zeilen(int x_bytes, int y, int n, int h, bool lesen, Fn fn)
{
    const Screen_Treiber_Zustand& t = Screen_Treiber;
    size_t offset = static_cast<size_t>(y) * static_cast<size_t>(t.Zeilen_Bytes) + static_cast<size_t>(x_bytes);
    if (!Screen_Banked) {
        uint8_t* p = Screen_Adresse + offset;
        for (int j = 0; j < h; j++, p += t.Zeilen_Bytes) fn(p, j, 0, n);
        return;
    }
    Bank_Funktion bank = lesen ? t.Bank_Lesen : t.Bank_Schreiben;
    size_t index = offset >> 16;
    if (index >= BANK_EINTRAEGE) return;
    bank(Bank_Tabelle[index++]);
    uint8_t* start = Screen_Adresse;
    uint8_t* ende = start + 0x10000;
    uint8_t* p = start + (offset & 0xFFFF);
    for (int j = 0; j < h; j++) {
        if (p + n <= ende) {
            fn(p, j, 0, n);
            p += n;
        } else {
            int teil = static_cast<int>(ende - p);
            fn(p, j, 0, teil);
            if (index >= BANK_EINTRAEGE) return;
            bank(Bank_Tabelle[index++]);
            fn(start, j, teil, n - teil);
            p = start + (n - teil);
        }
        p += t.Zeilen_Bytes - n;
        if (p >= ende) {
            if (index >= BANK_EINTRAEGE) return;
            bank(Bank_Tabelle[index++]);
            p -= 0x10000;
        }
    }
}

// Hides the pointer over the rectangle for the length of a main-code drawing
// on the screen, and, for the wrappers that do, marks the drawing for the
// timer callback.
class Screen_Zeichnen {
public:
    Screen_Zeichnen(int x, int y, int w, int h, bool markieren) : markieren_(markieren)
    {
        if (markieren_) Maus_Zustand.Haupt_Zeichnet = 1;
        Pointer_Hide_If_Overlap(x, y, x + w, y + h);
    }
    ~Screen_Zeichnen()
    {
        Show_Pointer();
        if (markieren_) Maus_Zustand.Haupt_Zeichnet = 0;
    }
    Screen_Zeichnen(const Screen_Zeichnen&) = delete;
    Screen_Zeichnen& operator=(const Screen_Zeichnen&) = delete;

private:
    bool markieren_;
};

// ---- The row loops ----------------------------------------------------------

// Picture rows onto the screen as they are (8-bit writer, 16-bit writers).
void Schreiben(const uint8_t* quelle, int stride, int zx, int zy, int bytes, int h, int bpp)
{
    Screen_Zeilen(zx * bpp, zy, bytes, h, false, [&](uint8_t* p, int j, int ab, int n) {
        std::memcpy(p, quelle + static_cast<ptrdiff_t>(j) * stride + ab, static_cast<size_t>(n));
    });
}

// Screen rows into a picture (8-bit and 16-bit readers).
void Lesen(uint8_t* ziel, int stride, int sx, int sy, int bytes, int h, int bpp)
{
    Screen_Zeilen(sx * bpp, sy, bytes, h, true, [&](uint8_t* p, int j, int ab, int n) {
        std::memcpy(ziel + static_cast<ptrdiff_t>(j) * stride + ab, p, static_cast<size_t>(n));
    });
}

uint16_t Blit_Farbe_555_To_565(uint16_t c) { return static_cast<uint16_t>(((c << 1) & 0xFFE0) | (c & 0x001F)); }

// A 15-bit picture onto the 16-bit screen.
void Schreiben_Wandeln(const uint8_t* quelle, int stride, int zx, int zy, int w, int h)
{
    Screen_Zeilen(zx * 2, zy, w * 2, h, false, [&](uint8_t* p, int j, int ab, int n) {
        const uint8_t* q = quelle + static_cast<ptrdiff_t>(j) * stride + ab;
        for (int k = 0; k < n; k += 2) {
            uint16_t c;
            std::memcpy(&c, q + k, 2);
            c = Blit_Farbe_555_To_565(c);
            std::memcpy(p + k, &c, 2);
        }
    });
}

// Masked writers: pixels equal to the key are left out.
void Schreiben_Maskiert(const uint8_t* quelle, int stride, int zx, int zy, int w, int h, int bpp, uint32_t key)
{
    Screen_Zeilen(zx * bpp, zy, w * bpp, h, false, [&](uint8_t* p, int j, int ab, int n) {
        const uint8_t* q = quelle + static_cast<ptrdiff_t>(j) * stride + ab;
        if (bpp == 1) {
            uint8_t k8 = static_cast<uint8_t>(key);
            for (int k = 0; k < n; k++)
                if (q[k] != k8) p[k] = q[k];
        } else {
            uint16_t k16 = static_cast<uint16_t>(key);
            for (int k = 0; k < n; k += 2) {
                uint16_t c;
                std::memcpy(&c, q + k, 2);
                if (c != k16) std::memcpy(p + k, &c, 2);
            }
        }
    });
}

void Fuellen(int x, int y, int w, int h, int bpp, uint32_t farbe)
{
    Screen_Zeilen(x * bpp, y, w * bpp, h, false, [&](uint8_t* p, int, int, int n) {
        if (bpp == 1) {
            std::memset(p, static_cast<int>(farbe & 0xFF), static_cast<size_t>(n));
        } else {
            uint16_t c = static_cast<uint16_t>(farbe);
            for (int k = 0; k < n; k += 2) std::memcpy(p + k, &c, 2);
        }
    });
}

// Picture to picture: rows of the source's pixel size, masked or not.
void Bild_Kopieren(const Bild_Map& q, const Rechteck& r, Bild_Map& z, int bpp, bool maskiert, uint32_t key)
{
    size_t n = static_cast<size_t>(r.w) * static_cast<size_t>(bpp);
    for (int j = 0; j < r.h; j++) {
        const uint8_t* s = Adresse(q, r.sx, r.sy + j, bpp);
        uint8_t* d = Adresse(z, r.zx, r.zy + j, bpp);
        if (!maskiert) {
            std::memmove(d, s, n);
        } else if (bpp == 1) {
            for (size_t k = 0; k < n; k++)
                if (s[k] != static_cast<uint8_t>(key)) d[k] = s[k];
        } else {
            for (size_t k = 0; k < n; k += 2) {
                uint16_t c;
                std::memcpy(&c, s + k, 2);
                if (c != static_cast<uint16_t>(key)) std::memcpy(d + k, &c, 2);
            }
        }
    }
}

// A packed source for the length of one call: the unpacked picture (to be
// freed by the caller) or null when unpacking fails.
Bild* Entpackt(Bild* quelle) { return Bild_Entpacken(quelle, nullptr); }

// ---- Blit_Effect's tables -----------------------------------------------------
int32_t grau[92];
int32_t rampe[3][32];

void Grau_Bauen()
{
    if (grau[44] == 14) return;
    for (int i = 0; i < 92; i++) grau[i] = i / 3;
}

uint16_t Effekt_Pixel(uint16_t c, int typ, bool ungerade, bool rgb565, int helligkeit)
{
    uint32_t v = c;
    uint32_t r4, g4, b4, r3, g3, b3;
    if (rgb565) {
        r4 = v >> 12, g4 = (v >> 7) & 15, b4 = (v >> 1) & 15;
        r3 = v >> 13, g3 = (v >> 8) & 7, b3 = (v >> 2) & 7;
    } else {
        r4 = (v >> 11) & 15, g4 = (v >> 6) & 15, b4 = (v >> 1) & 15;
        r3 = (v >> 12) & 7, g3 = (v >> 7) & 7, b3 = (v >> 2) & 7;
    }
    uint32_t g = static_cast<uint32_t>(grau[r4 + g4 + b4]);
    uint32_t grau_mal = rgb565 ? 0x0841 : 0x0421;
    uint32_t aus = 0;
    switch (typ) {
    case EFFEKT_GRAU: return static_cast<uint16_t>(g * grau_mal);
    case EFFEKT_GRAU_RASTER:
        return static_cast<uint16_t>((ungerade ? g : static_cast<uint32_t>(grau[r3 + g3 + b3])) * grau_mal);
    case EFFEKT_GETOENT: {
        int t = std::clamp(static_cast<int>(g) + helligkeit, 0, 31);
        aus = rgb565 ? (static_cast<uint32_t>(rampe[0][t]) << 11) + (static_cast<uint32_t>(rampe[1][t]) << 6) +
                           static_cast<uint32_t>(rampe[2][t])
                     : (static_cast<uint32_t>(rampe[0][t]) << 10) + (static_cast<uint32_t>(rampe[1][t]) << 5) +
                           static_cast<uint32_t>(rampe[2][t]);
        break;
    }
    default:  // EFFEKT_SCHATTEN
        if (!ungerade) return c;
        aus = rgb565 ? ((v >> 12) << 11) | (((v >> 6) << 5) & 0x03FF) | ((v >> 1) & 0x000F)
                     : (((v >> 11) << 10) & 0x3FFF) | (((v >> 6) << 5) & 0x01FF) | ((v >> 1) & 0x000F);
        break;
    }
    aus &= 0xFFFF;
    // a shaded pixel must not turn into the transparent 0
    if (aus == 0 && c != 0) aus = 1;
    return static_cast<uint16_t>(aus);
}

int behind_pointer_laeuft = 0;
int clock_cell_laeuft = 0;

// The screen side of the interrupt-time copies, clipped against the screen's
// edges (a pointer drawn with its hot spot at the hand reaches past the top and
// left ones: its picture's corner moves on by as much); the picture side must
// lie inside its picture. A picture kept packed holds its stream, not rows, and
// nothing may be unpacked at interrupt time: it is left alone.
bool Irq_Clippen(int& x, int& y, int& w, int& h, const Bild_Map& bild, int& bx, int& by)
{
    Ecke_Schieben(x, bx, w);
    Ecke_Schieben(y, by, h);
    w = std::min(w, Screen_Breite - x);
    h = std::min(h, Screen_Hoehe - y);
    if (w <= 0 || h <= 0 || x > Screen_Breite || y > Screen_Hoehe) return false;
    return bx >= 0 && by >= 0 && bx + w <= bild.Br && by + h <= bild.Ho && Passt(bild, bx, w, Screen_Bpp()) &&
           bild.Pixel != nullptr && !bild.Gepackt;
}

void Blit_3D(int x, int y, int w, int h, const uint16_t* puffer, bool doppelt, bool wandeln)
{
    int pw = w / 2;
    if (doppelt) h -= h % 2;
    // The 3-D scenes always pass a view inside the screen; anything else would
    // write outside the frame buffer, so it is not drawn.
    if (!puffer || !Screen_Adresse || Screen_Bpp() != 2 || x < 0 || y < 0 || pw < 1 || h < 1 ||
        x + 2 * pw > Screen_Breite || y + h > Screen_Hoehe)
        return;
    Screen_Zeichnen z(x, y, w, h, true);
    Screen_Zeilen(x * 2, y, pw * 4, h, false, [&](uint8_t* p, int j, int ab, int n) {
        const uint16_t* zeile = puffer + static_cast<ptrdiff_t>(doppelt ? j / 2 : j) * pw;
        int erstes = ab / 2;
        for (int k = 0; k < n / 2; k++) {
            uint16_t c = zeile[(erstes + k) / 2];
            if (wandeln) c = Blit_Farbe_555_To_565(c);
            std::memcpy(p + 2 * k, &c, 2);
        }
    });
}

}  // namespace

void Blit_Reset()
{
    behind_pointer_laeuft = 0;
    clock_cell_laeuft = 0;
    std::memset(grau, 0, sizeof grau);
    std::memset(rampe, 0, sizeof rampe);
}

void Pointer_Hide_If_Overlap(int x1, int y1, int x2, int y2)
{
    const Maus_Zustand_Record& m = Maus_Zustand;
    if (m.Zeichen_Schutz) return;
    // the picture, which stands with its hot spot at the hand
    int px1 = m.Gezeichnet_X, py1 = m.Gezeichnet_Y;
    int px2 = px1 + m.Pointer_Br, py2 = py1 + m.Pointer_Ho;
    if (x1 <= px2 && px1 <= x2 && y1 <= py2 && py1 <= y2) Hide_Pointer();
}

Bild* Bild_Kopie(Bild* bild)
{
    if (!bild || !bild->Map) return nullptr;
    Bild* k = Alloc_Bild(bild->Map->Br, bild->Map->Ho, bild->Map->Tiefe);
    if (k) Blit_Bild(bild, 0, 0, bild->Map->Br, bild->Map->Ho, k, 0, 0);
    return k;
}

void Bild_Zurueck(Bild*& kopie, Bild* ziel)
{
    if (kopie && ziel && ziel->Map && ziel->Map->Br == kopie->Map->Br && ziel->Map->Ho == kopie->Map->Ho &&
        ziel->Map->Tiefe == kopie->Map->Tiefe)
        Blit_Bild(kopie, 0, 0, kopie->Map->Br, kopie->Map->Ho, ziel, 0, 0);
    kopie = Free_Bild(kopie);
}

void Blit_Bild(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy)
{
    if (!quelle || !ziel || !quelle->Map->Pixel || !ziel->Map->Pixel) return;
    Rechteck r{sx, sy, w, h, zx, zy};
    if (!Clippen(*quelle->Map, *ziel->Map, r)) return;
    Bild* temp = nullptr;
    if (quelle->Map->Gepackt) {
        const Bild_Map& q = *quelle->Map;
        Bild_Map& z = *ziel->Map;
        // the whole destination covered: unpack straight into it
        if (!Ist_Screen(ziel) && z.Br == q.Br && z.Ho == q.Ho && z.Tiefe == q.Tiefe && r.sx == 0 && r.sy == 0 &&
            r.zx == 0 && r.zy == 0 && r.w == q.Br && r.h == q.Ho) {
            Bild_Entpacken(quelle, ziel);
            return;
        }
        temp = Entpackt(quelle);
        if (!temp) return;
        quelle = temp;
    }
    const Bild_Map& q = *quelle->Map;
    Bild_Map& z = *ziel->Map;
    int qbpp = Bytes_Pro_Pixel(q.Tiefe);
    bool q_screen = Ist_Screen(quelle), z_screen = Ist_Screen(ziel);
    int st = Screen_Tiefe();
    int sbpp = Screen_Bpp();
    if (q_screen && z_screen) {
        // through a temporary picture, so overlapping rectangles come out right
        Bild* zwischen = Alloc_Bild(r.w, r.h, st | BILD_UNGELOESCHT);
        if (zwischen) {
            const Bild_Map& m = *zwischen->Map;
            {
                Screen_Zeichnen g(r.sx, r.sy, r.w, r.h, sbpp == 2);
                Lesen(m.Pixel, m.Zeilen_Bytes, r.sx, r.sy, r.w * sbpp, r.h, sbpp);
            }
            Screen_Zeichnen g(r.zx, r.zy, r.w, r.h, true);
            Schreiben(m.Pixel, m.Zeilen_Bytes, r.zx, r.zy, r.w * sbpp, r.h, sbpp);
            Free_Bild(zwischen);
        }
    } else if (q_screen) {
        if (Passt(z, r.zx, r.w, sbpp)) {
            Screen_Zeichnen g(r.sx, r.sy, r.w, r.h, sbpp == 2);
            Lesen(Adresse(z, r.zx, r.zy, sbpp), z.Zeilen_Bytes, r.sx, r.sy, r.w * sbpp, r.h, sbpp);
        }
    } else if (z_screen) {
        const uint8_t* s = Adresse(q, r.sx, r.sy, qbpp);
        if (st == 8) {
            Screen_Zeichnen g(r.zx, r.zy, r.w, r.h, true);
            Schreiben(s, q.Zeilen_Bytes, r.zx, r.zy, r.w, r.h, 1);
        } else if (q.Tiefe == st) {
            Screen_Zeichnen g(r.zx, r.zy, r.w, r.h, true);
            Schreiben(s, q.Zeilen_Bytes, r.zx, r.zy, r.w * 2, r.h, 2);
        } else if (st == 16 && q.Tiefe == 15) {
            Screen_Zeichnen g(r.zx, r.zy, r.w, r.h, true);
            Schreiben_Wandeln(s, q.Zeilen_Bytes, r.zx, r.zy, r.w, r.h);
        }
    } else {
        int t = q.Tiefe;
        if ((t == 1 || t == 8 || t == 15 || t == 16 || t == 24) && Passt(z, r.zx, r.w, qbpp))
            Bild_Kopieren(q, r, z, qbpp, false, 0);
    }
    Free_Bild(temp);
}

void Blit_Masked(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy, uint32_t key)
{
    if (!quelle || !ziel) {
        Programm_Fehler(quelle ? 7005 : 7004);
        char zeile[160];
        std::snprintf(zeile, sizeof zeile, "7004:%d sy:%d zx:%d zy:%d br:%d ho:%d bm->Br:%d bm->Ho:%d", sx, sy, zx, zy, h,
                      w, quelle ? quelle->Map->Br : 0, quelle ? quelle->Map->Ho : 0);
        Protokoll(zeile);
        return;
    }
    if (!quelle->Map->Pixel || !ziel->Map->Pixel) return;
    Rechteck r{sx, sy, w, h, zx, zy};
    if (!Clippen(*quelle->Map, *ziel->Map, r)) return;
    // The screen is Screen_Bild here; a picture that shares its frame buffer
    // counts as the screen as well, since the window holds only 64 KB of it.
    bool z_screen = ziel == &Screen_Bild || Ist_Screen(ziel);
    bool q_screen = quelle == &Screen_Bild || Ist_Screen(quelle);
    if (q_screen) return;
    Bild* temp = nullptr;
    if (quelle->Map->Gepackt) {
        temp = Entpackt(quelle);
        if (!temp) return;
        quelle = temp;
    }
    const Bild_Map& q = *quelle->Map;
    Bild_Map& z = *ziel->Map;
    if (z_screen) {
        // The rows are read in the screen's pixel size: a source with smaller
        // pixels must still hold them, or the copy would run past its rows.
        int sbpp = Screen_Bpp(), qbpp = Bytes_Pro_Pixel(q.Tiefe);
        if (static_cast<int64_t>(r.sx) * qbpp + static_cast<int64_t>(r.w) * sbpp <= q.Zeilen_Bytes) {
            Screen_Zeichnen g(r.zx, r.zy, r.w, r.h, sbpp == 2);
            Schreiben_Maskiert(Adresse(q, r.sx, r.sy, qbpp), q.Zeilen_Bytes, r.zx, r.zy, r.w, r.h, sbpp, key);
        }
    } else if (q.Tiefe == 8 && Passt(z, r.zx, r.w, 1)) {
        Bild_Kopieren(q, r, z, 1, true, key);
    } else if ((q.Tiefe == 15 || q.Tiefe == 16) && Passt(z, r.zx, r.w, 2)) {
        Bild_Kopieren(q, r, z, 2, true, key);
    }
    Free_Bild(temp);
}

namespace {

bool Zwei_Byte_Offen(const Bild* b)
{
    return b && b->Map && b->Map->Pixel && !b->Map->Gepackt && (b->Map->Tiefe == 15 || b->Map->Tiefe == 16);
}

uint16_t Pixel_Lesen(const Bild_Map& m, int x, int y)
{
    uint16_t c;
    std::memcpy(&c, m.Pixel + size_t(y) * size_t(m.Zeilen_Bytes) + size_t(x) * 2, 2);
    return c;
}

}  // namespace

// A bar's middle is its piece laid again one row higher for every unit: a tall
// bar laid that way copies its piece's whole height for each row it grows (the
// office's season curves cost more than the rest of its desk). Each row of the
// stack shows, column by column, the last copy's pixel there that is not the
// key, so the stack is laid row by row from the piece's rows.
void Draw_Stapel_Maskiert(Bild* stueck, Bild* ziel, int x, int y, int n)
{
    if (!stueck || !stueck->Map || n <= 0) return;
    const int w = stueck->Map->Br, h = stueck->Map->Ho;
    const bool ganz_drin = Zwei_Byte_Offen(stueck) && Zwei_Byte_Offen(ziel) && !Ist_Screen_Bild(ziel) && w > 0 &&
                           h > 0 && x >= 0 && y - n + 1 >= 0 && x + w <= ziel->Map->Br && y + h <= ziel->Map->Ho &&
                           int64_t(x + w) * 2 <= ziel->Map->Zeilen_Bytes;
    if (!ganz_drin) {
        // off the picture's edge, on the screen or in other pixels: as laid
        for (int i = 0; i < n; i++) Blit_Masked(stueck, 0, 0, w, h, ziel, x, y - i, 0);
        return;
    }
    const Bild_Map& q = *stueck->Map;
    // per row and column of the piece: the lowest row up to it whose pixel
    // there is not the key (-1: none)
    std::vector<int> letzte(size_t(w) * size_t(h));
    for (int r = 0; r < h; r++)
        for (int k = 0; k < w; k++)
            letzte[size_t(r) * w + k] = Pixel_Lesen(q, k, r) != 0 ? r : r > 0 ? letzte[size_t(r - 1) * w + k] : -1;
    Bild_Map& z = *ziel->Map;
    for (int t = y - n + 1; t < y + h; t++) {
        // copy i lays its row t - y + i here; the later copies are the higher
        const int r_tief = std::max(t - y, 0), r_hoch = std::min(t - y + n - 1, h - 1);
        uint8_t* zeile = z.Pixel + size_t(t) * size_t(z.Zeilen_Bytes) + size_t(x) * 2;
        for (int k = 0; k < w; k++) {
            const int r = letzte[size_t(r_hoch) * w + k];
            if (r < r_tief) continue;
            const uint16_t c = Pixel_Lesen(q, k, r);
            std::memcpy(zeile + 2 * k, &c, 2);
        }
    }
}

void Blit_Effect(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy, int typ, int rot,
                 int gruen, int blau, int helligkeit)
{
    if (!quelle || !ziel || !quelle->Map->Pixel || !ziel->Map->Pixel) return;
    if (Ist_Screen(quelle) || Ist_Screen(ziel)) return;
    if (quelle->Map->Tiefe != 15 && quelle->Map->Tiefe != 16) return;
    Rechteck r{sx, sy, w, h, zx, zy};
    if (!Clippen(*quelle->Map, *ziel->Map, r)) return;
    if (typ < EFFEKT_GRAU || typ > EFFEKT_SCHATTEN || !Passt(*ziel->Map, r.zx, r.w, 2)) return;
    // A packed source always goes through a temporary picture: unpacked
    // straight into the destination it would lose its effect.
    Bild* temp = nullptr;
    if (quelle->Map->Gepackt) {
        temp = Entpackt(quelle);
        if (!temp) return;
        quelle = temp;
    }
    Grau_Bauen();
    if (typ == EFFEKT_GETOENT) {
        const int prozent[3] = {rot, gruen, blau};
        for (int f = 0; f < 3; f++)
            for (int i = 0; i < 32; i++) rampe[f][i] = std::clamp(prozent[f] * i / 100, 0, 31);
    }
    bool rgb565 = Farbtiefe != 15;
    const Bild_Map& q = *quelle->Map;
    Bild_Map& z = *ziel->Map;
    for (int j = 0; j < r.h; j++) {
        const uint8_t* s = Adresse(q, r.sx, r.sy + j, 2);
        uint8_t* d = Adresse(z, r.zx, r.zy + j, 2);
        for (int i = 0; i < r.w; i++) {
            uint16_t c;
            std::memcpy(&c, s + 2 * i, 2);
            c = Effekt_Pixel(c, typ, ((i + j) & 1) != 0, rgb565, helligkeit);
            std::memcpy(d + 2 * i, &c, 2);
        }
    }
    Free_Bild(temp);
}

void Fill_Rect(Bild* bild, int x, int y, int w, int h, uint16_t farbe)
{
    if (!bild || x < 0 || y < 0 || static_cast<uint32_t>(Plus(x, w)) > static_cast<uint32_t>(bild->Map->Br) ||
        static_cast<uint32_t>(Plus(y, h)) > static_cast<uint32_t>(bild->Map->Ho)) {
        Programm_Fehler(7002);
        return;
    }
    Bild_Map& m = *bild->Map;
    uint32_t c = Farbe_Fuer_Tiefe(farbe, m.Tiefe);
    // Cut to the screen's size, off-screen pictures as well.
    if (x > Screen_Breite || y > Screen_Hoehe) return;
    if (x + w > Screen_Breite) w = Screen_Breite - x;
    if (y + h > Screen_Hoehe) h = Screen_Hoehe - y;
    if (w < 1 || h < 1 || !m.Pixel) return;
    if (Ist_Screen(bild)) {
        int sbpp = Screen_Bpp();
        Screen_Zeichnen g(x, y, w, h, sbpp == 2);
        Fuellen(x, y, w, h, sbpp, c);
    } else if (m.Tiefe == 8) {
        for (int j = 0; j < h; j++) std::memset(Adresse(m, x, y + j, 1), static_cast<int>(c & 0xFF), static_cast<size_t>(w));
    } else if ((m.Tiefe == 15 || m.Tiefe == 16) && Passt(m, x, w, 2)) {
        uint16_t c16 = static_cast<uint16_t>(c);
        for (int j = 0; j < h; j++) {
            uint8_t* p = Adresse(m, x, y + j, 2);
            for (int i = 0; i < w; i++) std::memcpy(p + 2 * i, &c16, 2);
        }
    }
}

void Blit_Behind_Pointer(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy)
{
    if (behind_pointer_laeuft || !quelle || !ziel) return;
    behind_pointer_laeuft = 1;
    bool q_screen = Ist_Screen(quelle), z_screen = Ist_Screen(ziel);
    int bpp = Screen_Bpp();
    if (q_screen && !z_screen) {
        const Bild_Map& z = *ziel->Map;
        if (Irq_Clippen(sx, sy, w, h, z, zx, zy)) {
            if (bpp == 1 && Screen_Banked) {
                // the 8-bit reader puts back both banks it found, read bank first
                uint16_t lese = Bank_Zustand.Lese_Bank, schreib = Bank_Zustand.Schreib_Bank;
                Lesen(Adresse(z, zx, zy, 1), z.Zeilen_Bytes, sx, sy, w, h, 1);
                Screen_Treiber.Bank_Lesen(lese);
                Screen_Treiber.Bank_Schreiben(schreib);
            } else {
                Lesen(Adresse(z, zx, zy, bpp), z.Zeilen_Bytes, sx, sy, w * bpp, h, bpp);
            }
        }
    } else if (!q_screen && z_screen) {
        const Bild_Map& q = *quelle->Map;
        if (Irq_Clippen(zx, zy, w, h, q, sx, sy))
            Schreiben(Adresse(q, sx, sy, bpp), q.Zeilen_Bytes, zx, zy, w * bpp, h, bpp);
    }
    behind_pointer_laeuft = 0;
}

void Blit_Clock_Cell(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int zx, int zy, uint32_t key)
{
    if (clock_cell_laeuft || !quelle || !ziel) return;
    clock_cell_laeuft = 1;
    if (!Ist_Screen(quelle) && Ist_Screen(ziel)) {
        const Bild_Map& q = *quelle->Map;
        int bpp = Screen_Bpp();
        if (Irq_Clippen(zx, zy, w, h, q, sx, sy))
            Schreiben_Maskiert(Adresse(q, sx, sy, bpp), q.Zeilen_Bytes, zx, zy, w, h, bpp, key);
    }
    clock_cell_laeuft = 0;
}

void Blit_3D_Wide(int x, int y, int w, int h, const uint16_t* puffer) { Blit_3D(x, y, w, h, puffer, false, false); }
void Blit_3D_Double(int x, int y, int w, int h, const uint16_t* puffer) { Blit_3D(x, y, w, h, puffer, true, false); }
void Blit_3D_Wide_555(int x, int y, int w, int h, const uint16_t* puffer) { Blit_3D(x, y, w, h, puffer, false, true); }
void Blit_3D_Double_555(int x, int y, int w, int h, const uint16_t* puffer) { Blit_3D(x, y, w, h, puffer, true, true); }

void Blit_Stencil(int sx, int sy, int w, int h, int quelle_br, const uint16_t* quelle, int zx, int zy, int ziel_br,
                  uint16_t* ziel, uint16_t farbe)
{
    if (!quelle || !ziel) return;
    for (int j = 0; j < h; j++) {
        const uint16_t* s = quelle + static_cast<ptrdiff_t>(sy + j) * quelle_br + sx;
        uint16_t* d = ziel + static_cast<ptrdiff_t>(zy + j) * ziel_br + zx;
        for (int i = 0; i < w; i++)
            if (s[i] != 0) d[i] = farbe;
    }
}

void Copy_Mem(void* ziel, const void* quelle, size_t n)
{
    if (n) std::memmove(ziel, quelle, n);
}

void Fill_Mem(void* ziel, uint8_t wert, size_t n)
{
    if (n) std::memset(ziel, wert, n);
}

void Convert_565_To_555(uint16_t* ziel, const uint16_t* quelle, size_t n)
{
    for (size_t i = 0; i < n; i++) ziel[i] = static_cast<uint16_t>(((quelle[i] >> 1) & 0x7FE0) | (quelle[i] & 0x001F));
}
