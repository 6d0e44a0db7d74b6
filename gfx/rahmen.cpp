#include "gfx/rahmen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/bild.h"
#include "gfx/bild_vorrat.h"
#include "system/bytes.h"
#include "system/all_datei.h"
#include "system/pfade.h"
#include "system/farben.h"
#include "gfx/primitive.h"

Bild* Rahmen_Ecken[4] = {};

namespace {

// The three channel fields of a 15- or 16-bit pixel.
struct Felder {
    uint32_t maske[3];
};
constexpr Felder FELDER_565{{0xF800, 0x07E0, 0x001F}};
constexpr Felder FELDER_555{{0x7C00, 0x03E0, 0x001F}};

// Every channel of the pixel through fn(field value where it stands, mask),
// the result kept inside 0..mask and masked to its field.
template <typename Fn>
uint16_t Kanalweise(uint16_t p, const Felder& f, Fn fn)
{
    uint32_t aus = 0;
    for (uint32_t m : f.maske) {
        int64_t v = fn(static_cast<int64_t>(p & m), static_cast<int64_t>(m));
        aus |= static_cast<uint32_t>(std::clamp<int64_t>(v, 0, m)) & m;
    }
    return static_cast<uint16_t>(aus);
}

// The common frame of the tints: the rectangle cut to the picture, changed in
// place, or for the screen in a copy.
template <typename Fn>
void Bereich_Aendern(Bild* bild, int x, int y, int w, int h, Fn fn)
{
    if (!bild || !bild->Map) return;
    const Bild_Map& m = *bild->Map;
    if (x < 0 || y < 0) return;
    if (static_cast<uint32_t>(x) + static_cast<uint32_t>(w) > static_cast<uint32_t>(m.Br)) w = m.Br - x;
    if (static_cast<uint32_t>(y) + static_cast<uint32_t>(h) > static_cast<uint32_t>(m.Ho)) h = m.Ho - y;
    if (w <= 0 || h <= 0) return;
    Bild* arbeit = nullptr;
    Bild* ziel = bild;
    int zx = x, zy = y;
    if (Ist_Screen_Bild(bild)) {
        arbeit = Alloc_Bild(w, h, Screen_Farbtiefe());
        if (!arbeit) return;
        Blit_Bild(bild, x, y, w, h, arbeit, 0, 0);
        ziel = arbeit;
        zx = zy = 0;
    }
    Bild_Map& z = *ziel->Map;
    if ((z.Tiefe == 15 || z.Tiefe == 16) && !z.Gepackt && z.Pixel &&
        static_cast<int64_t>(zx + w) * 2 <= z.Zeilen_Bytes) {
        const Felder& f = z.Tiefe == 16 ? FELDER_565 : FELDER_555;
        for (int j = zy; j < zy + h; j++) {
            uint8_t* p = z.Pixel + static_cast<size_t>(j) * static_cast<size_t>(z.Zeilen_Bytes) + 2 * static_cast<size_t>(zx);
            for (int i = 0; i < w; i++) Schreibe_U16(p + 2 * i, Kanalweise(Lese_U16(p + 2 * i), f, fn));
        }
        if (arbeit) Blit_Bild(arbeit, 0, 0, w, h, bild, x, y);
    }
    Free_Bild(arbeit);
}

// A mask of the picture's size, filled with 16, whose five outer rings fade out.
Bild* Feder_Maske(int w, int h)
{
    static const uint8_t RINGE[5] = {2, 5, 8, 11, 14};
    Bild* maske = Alloc_Bild(w, h, 8);
    if (!maske) return nullptr;
    uint8_t* m = maske->Map->Pixel;
    std::memset(m, ALPHA_STUFEN, static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int i = 0; i < 5; i++) {
        for (int x = i; x < w - i; x++) {
            m[static_cast<size_t>(i) * w + x] = RINGE[i];
            m[static_cast<size_t>(h - 1 - i) * w + x] = RINGE[i];
        }
        for (int y = i; y <= h - 1 - i; y++) {
            m[static_cast<size_t>(y) * w + i] = RINGE[i];
            m[static_cast<size_t>(y) * w + (w - 1 - i)] = RINGE[i];
        }
    }
    return maske;
}

// The corner mask, a picture-store entry: the desk draws a dozen frames each
// time it opens. Free_Rahmen_Ecken forgets it, as the whole reset does before
// the game's blocks are released.
Bild_Vorrat alpha51_vorrat;

// The corner mask for one frame, null when no picture could be had. With
// `frei` set the caller frees it after drawing (nothing of the file may be
// kept: a mask read without a file is cleared).
Bild* Alpha51_Holen(bool& frei)
{
    char name[32];
    std::snprintf(name, sizeof name, ALPHA_NAME, ALPHA51_NUMMER);
    const auto blick = alpha51_vorrat.Pruefen(Make_Path(name, DIR_GRAFIK), 8);
    frei = false;
    if (blick == Bild_Vorrat::GLEICH && alpha51_vorrat.Holen(0)) return alpha51_vorrat.Holen(0);
    Bild* b = Load_Alpha51();
    if (b && blick != Bild_Vorrat::FLUECHTIG) alpha51_vorrat.Halten(0, b);
    else frei = true;
    return b;
}

}  // namespace

// ---- Frames -------------------------------------------------------------------

void Load_Rahmen_Ecken()
{
    // where the four pieces lie in the button sheet
    static const int STELLE[4][2] = {{216, 112}, {228, 100}, {216, 152}, {228, 140}};
    char pfad[PFAD_LAENGE];
    std::snprintf(pfad, sizeof pfad, "%s", Make_Path("buttons.all", DIR_GRAFIK));
    Free_Rahmen_Ecken();
    // a sheet that is missing leaves the pieces null: frames keep their plain bands
    for (int i = 0; i < 4; i++)
        Rahmen_Ecken[i] = Load_All_Cut(pfad, nullptr, Screen_Farbtiefe(), STELLE[i][0], STELLE[i][1], RAHMEN_ECKE,
                                       RAHMEN_ECKE);
}

void Free_Rahmen_Ecken()
{
    for (Bild*& e : Rahmen_Ecken) e = Free_Bild(e);
    alpha51_vorrat.Vergessen();
}

void Alpha51_Vergessen()
{
    alpha51_vorrat.Vergessen();
}

Bild* Load_Alpha51() { return Alpha_Bild_Laden(ALPHA51_NUMMER, 0, ALPHA51_SEITE, ALPHA51_SEITE); }

void Rahmen_Zeichnen(Bild* bild, int x, int y, int w, int h, int art)
{
    constexpr int BAND = RAHMEN_ECKE, RAND = ALPHA51_SEITE / 2;
    if (!bild || w < ALPHA51_SEITE || h < ALPHA51_SEITE) return;
    Bild* unten = Rahmen_Ecken[art == 0 ? ECKE_TIEF_UNTEN : ECKE_HOCH_UNTEN];
    Bild* oben = Rahmen_Ecken[art == 0 ? ECKE_TIEF_OBEN : ECKE_HOCH_OBEN];
    // the pieces' 0 pixels become 1, so the zero-key copies keep them whole
    for (Bild* e : {unten, oben})
        if (e) Replace_Color(e, 0, 0, e->Map->Br, e->Map->Ho, 0, 1);
    uint16_t erste = art == 0 ? 0x0001 : 0xFFFF, zweite = art == 0 ? 0xFFFF : 0x0001;
    int st = Screen_Farbtiefe();
    Bild* rahmen = Alloc_Bild(w, h, st);
    Bild* maske = Alloc_Bild(w, h, 8);
    bool ecke_frei = false;
    Bild* ecke = Alpha51_Holen(ecke_frei);
    const uint8_t* e = ecke ? ecke->Map->Pixel : nullptr;
    Bild* arbeit = Alloc_Bild(w, h, st);
    if (rahmen && maske && e && arbeit) {
        Fill_Rect(rahmen, 0, 0, w, BAND, erste);
        Fill_Rect(rahmen, 0, 0, BAND, h, erste);
        Fill_Rect(rahmen, w - BAND, BAND, BAND, h - BAND, zweite);
        Fill_Rect(rahmen, BAND, h - BAND, w - BAND, BAND, zweite);
        if (unten) Blit_Bild(unten, 0, 0, BAND, BAND, rahmen, 0, h - BAND);
        if (oben) Blit_Bild(oben, 0, 0, BAND, BAND, rahmen, w - BAND, 0);
        // the corner mask's quarters to the corners, its middle column and row
        // stretched along the edges; the inside stays 0
        uint8_t* m = maske->Map->Pixel;
        auto setze = [&](int mx, int my, int ex, int ey) {
            m[static_cast<size_t>(my) * w + mx] = e[ey * ALPHA51_SEITE + ex];
        };
        for (int j = 0; j < RAND; j++)
            for (int i = 0; i < RAND; i++) {
                setze(i, j, i, j);
                setze(w - RAND + i, j, RAND + i, j);
                setze(i, h - RAND + j, i, RAND + j);
                setze(w - RAND + i, h - RAND + j, RAND + i, RAND + j);
            }
        for (int xx = RAND; xx <= w - RAND - 1; xx++)
            for (int j = 0; j < RAND; j++) {
                setze(xx, j, RAND, j);
                setze(xx, h - RAND + j, RAND, RAND + j);
            }
        for (int yy = RAND; yy <= h - RAND - 1; yy++)
            for (int i = 0; i < RAND; i++) {
                setze(i, yy, i, RAND);
                setze(w - RAND + i, yy, RAND + i, RAND);
            }
        Blit_Bild(bild, x, y, w, h, arbeit, 0, 0);
        Alpha_Mischen(maske, rahmen, arbeit, arbeit);
        Blit_Bild(arbeit, 0, 0, w, h, bild, x, y);
    }
    Free_Bild(rahmen);
    Free_Bild(maske);
    Free_Bild(arbeit);
    if (ecke_frei) Free_Bild(ecke);
}

// ---- Tints --------------------------------------------------------------------

void Bereich_Toenen(Bild* bild, int x, int y, int w, int h, uint16_t farbe, int prozent)
{
    int64_t p = prozent;
    Bereich_Aendern(bild, x, y, w, h, [&](int64_t v, int64_t maske) {
        return (v * (100 - p) + static_cast<int64_t>(farbe & maske) * p) / 100;
    });
}

void Bereich_Abdunkeln(Bild* bild, int x, int y, int w, int h, int prozent)
{
    int64_t p = prozent;
    Bereich_Aendern(bild, x, y, w, h, [&](int64_t v, int64_t) { return v * p / 100; });
}

void Bereich_Aufhellen(Bild* bild, int x, int y, int w, int h, int prozent)
{
    int64_t p = prozent;
    // a channel above its largest value stays at that value
    Bereich_Aendern(bild, x, y, w, h, [&](int64_t v, int64_t maske) { return std::min(v * (100 + p) / 100, maske); });
}

// ---- Feathered edges, soft border, shadow ---------------------------------------

void Weich_Einblenden(Bild* ziel, Bild* bild, int x, int y)
{
    constexpr int MIN_SEITE = 12;
    if (!ziel || !bild) return;
    int w = bild->Map->Br, h = bild->Map->Ho;
    if (w < MIN_SEITE || h < MIN_SEITE) return;
    Bild* maske = Feder_Maske(w, h);
    Bild* arbeit = Alloc_Bild(w, h, bild->Map->Tiefe);
    if (maske && arbeit) {
        Blit_Bild(ziel, x, y, w, h, arbeit, 0, 0);
        Alpha_Mischen(maske, bild, arbeit, arbeit);
        Blit_Bild(arbeit, 0, 0, w, h, ziel, x, y);
    }
    Free_Bild(maske);
    Free_Bild(arbeit);
}

void Rahmen_Weich(Bild* quelle, int x, int y, int w, int h, Bild* ziel, int dx, int dy)
{
    constexpr int RAND = 4;
    if (!quelle || !ziel) return;
    int gw = w + 2 * RAND, gh = h + 2 * RAND;
    if (gw <= 0 || gh <= 0) return;
    int st = Screen_Farbtiefe();
    Bild* unten = Alloc_Bild(gw, gh, st);
    Bild* oben = Alloc_Bild(gw, gh, st);
    if (unten && oben) {
        Blit_Bild(quelle, x - RAND, y - RAND, gw, gh, unten, 0, 0);
        Blit_Bild(quelle, x - RAND, y - RAND, gw, gh, oben, 0, 0);
        uint16_t farbe = static_cast<uint16_t>(Farb_Tabelle[FARBE_START_SCHRITT]);
        Fill_Rect(oben, 0, 0, gw, RAND, farbe);
        Fill_Rect(oben, 0, gh - RAND, gw, RAND, farbe);
        Fill_Rect(oben, 0, 0, RAND, gh, farbe);
        Fill_Rect(oben, gw - RAND, 0, RAND, gh, farbe);
        Weich_Einblenden(unten, oben, 0, 0);
        Blit_Bild(unten, 0, 0, gw, gh, ziel, dx - RAND, dy - RAND);
    }
    Free_Bild(unten);
    Free_Bild(oben);
}

void Blit_Bild_Rand4(Bild* quelle, int sx, int sy, int w, int h, Bild* ziel, int dx, int dy)
{
    Blit_Bild(quelle, sx - 4, sy - 4, w + 8, h + 8, ziel, dx - 4, dy - 4);
}

void Schatten_Zeichnen(Bild* form, Bild* ziel, int x, int y, int prozent)
{
    if (!form || !ziel) return;
    const Bild_Map& f = *form->Map;
    int w = f.Br, h = f.Ho, fbpp = Bytes_Pro_Pixel(f.Tiefe);
    if (w <= 0 || h <= 0 || fbpp > 2 || !f.Pixel || f.Gepackt || static_cast<int64_t>(w) * fbpp > f.Zeilen_Bytes) return;
    int st = Ist_Screen_Bild(ziel) ? Screen_Farbtiefe() : ziel->Map->Tiefe;
    if (st != 15 && st != 16) return;
    Bild* arbeit = Alloc_Bild(w, h, st);
    if (arbeit) {
        Blit_Bild(ziel, x, y, w, h, arbeit, 0, 0);
        uint8_t* a = arbeit->Map->Pixel;
        for (int j = 0; j < h; j++)
            for (int i = 0; i < w; i++) {
                const uint8_t* q = f.Pixel + static_cast<size_t>(j) * f.Zeilen_Bytes + static_cast<size_t>(i) * fbpp;
                if (fbpp == 1 ? *q == 0 : Lese_U16(q) == 0) continue;
                uint8_t* p = a + 2 * (static_cast<size_t>(j) * w + i);
                uint16_t c = Lese_U16(p);
                // a 15-bit picture's channels are scaled in its own layout
                c = st == 16 ? Scale_Color(c, prozent) : Color_565_To_555(Scale_Color(Color_555_To_565(c), prozent));
                Schreibe_U16(p, c);
            }
        Blit_Bild(arbeit, 0, 0, w, h, ziel, x, y);
    }
    Free_Bild(arbeit);
}

void Bit_Tauschen(uint32_t* a, uint32_t* b, int n)
{
    if (!a || !b) return;
    uint32_t bit = 1u << (static_cast<unsigned>(n) & 31u);
    uint32_t alt_a = *a & bit, alt_b = *b & bit;
    *a = (*a & ~bit) | alt_b;
    *b = (*b & ~bit) | alt_a;
}
