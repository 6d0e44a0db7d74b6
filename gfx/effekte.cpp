/*
 * Builds the interface's visual effects from blits and per-pixel loops on pictures. Most drawing
 * effects compose in temporary pictures, copy the result out in one blit and free the temporaries
 * before returning. A pixel value of 0 means transparent throughout, so strips need their
 * background keyed to 0 before a masked blit. Alpha plates go from a type through the size table
 * and the loader to the mixer, which works in the screen's 15- or 16-bit layout. The animation
 * functions fill table slots that the timer plays, and the bounce keeps its position between
 * calls.
 */
#include "gfx/effekte.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/blit.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "system/bytes.h"
#include "system/cache.h"
#include "system/fehler.h"
#include "system/pfade.h"
#include "gfx/primitive.h"

namespace {

bool Slot_Gueltig(int slot) { return slot >= 0 && slot < ANIM_SLOTS; }

// The plate types: file number, width, height.
constexpr Alpha_Platte_Art PLATTEN[ALPHA_TYPEN] = {
    {2, 80, 96},    {3, 80, 96},    {5, 80, 80},    {4, 64, 80},    {6, 56, 72},    {7, 56, 72},
    {9, 56, 72},    {8, 56, 72},    {10, 96, 18},   {11, 320, 32},  {12, 64, 32},   {0, 0, 0},
    {0, 0, 0},      {13, 218, 286}, {14, 218, 286}, {15, 34, 34},   {16, 34, 34},   {17, 34, 34},
    {18, 34, 34},   {19, 34, 34},   {20, 34, 34},   {21, 34, 34},   {22, 34, 34},   {23, 64, 60},
    {24, 64, 60},   {25, 64, 64},   {26, 64, 64},   {28, 200, 144}, {29, 640, 480}, {0, 0, 0},
    {30, 64, 48},   {31, 436, 311}, {32, 32, 64},   {33, 256, 100}, {34, 259, 119}, {35, 260, 100},
    {36, 118, 248}, {37, 320, 32},  {38, 272, 34},  {39, 336, 32},  {40, 218, 132}, {41, 640, 480},
    {42, 640, 480},
};

// Loads the mask and the pixel section that fits the screen depth, mixes them and frees both
// again. The result is 0 when one of the four pictures is null, which includes a failed
// allocation.
int Platte_Mischen(const Alpha_Platte_Art& art, Bild* hintergrund, Bild* ziel, int menge)
{
    Bild* maske = Alpha_Bild_Laden(art.datei, 0, art.breite, art.hoehe);
    int st = Screen_Farbtiefe();
    Bild* pixel = st == 16 ? Alpha_Bild_Laden(art.datei, 2, art.breite, art.hoehe)
                  : st == 15 || st == 8 ? Alpha_Bild_Laden(art.datei, 1, art.breite, art.hoehe)
                                        : nullptr;
    int ergebnis = 0;
    if (maske && pixel && hintergrund && ziel) {
        if (menge) {
            uint8_t* m = maske->Map->Pixel;
            size_t n = static_cast<size_t>(art.breite) * static_cast<size_t>(art.hoehe);
            for (size_t i = 0; i < n; i++) {
                // The subtraction wraps in a byte and is read back as signed, so a level below
                // zero can be seen and held at 0. With menge 4, level 10 becomes 6, and level 3
                // gives -1 and becomes 0. The file is read anew for each call, so dimming does not
                // add up.
                auto v = static_cast<int8_t>(static_cast<uint8_t>(m[i] - menge));
                m[i] = v <= 0 ? 0 : static_cast<uint8_t>(v);
            }
        }
        Alpha_Mischen(maske, pixel, hintergrund, ziel);
        ergebnis = 1;
    }
    Free_Bild(maske);
    Free_Bild(pixel);
    return ergebnis;
}

// State of the one bounce arc: the next height's index, the steps left and the height the arc
// started from. There is a single record, so two bounces cannot run interleaved.
struct Huepf_Zustand {
    int index = 0, rest = 0, basis = 0;
} huepf;

}  // namespace

void Bild_Transparent(Bild* bild)
{
    if (!bild || !bild->Map || Ist_Screen_Bild(bild)) return;
    const Bild_Map& m = *bild->Map;
    if (m.Br <= 0 || m.Ho <= 0) return;
    size_t n = static_cast<size_t>(m.Br) * static_cast<size_t>(m.Ho);
    // The pixels are handed over as one run of n without regard to row length, so the buffer must
    // hold all of them.
    if (!Bild_Haelt(bild, n * static_cast<size_t>(Bytes_Pro_Pixel(m.Tiefe)))) return;
    Key_To_Transparent(m.Pixel, m.Tiefe, n);
}

// ---- Screen animations ------------------------------------------------------------

void Anim_Slot_Setzen(Bild* bild, int x, int y, int breite, int hoehe, int frames, int schritt, int abstand, int slot)
{
    if (!Slot_Gueltig(slot)) return;
    Anim_Slot_Record& s = Anim_Slot[slot];
    // Clearing the flag first keeps the timer off the slot while its fields change. The slot
    // stores the picture's pointer and clearing the slot does not free it, so the picture must
    // outlive the animation.
    s.Laeuft = 0;
    s.Breite = breite;
    s.Hoehe = hoehe;
    s.Frames = frames;
    s.Streifen = bild;
    s.Abstand = abstand;
    s.X = x;
    s.Y = y;
    s.Schritt = schritt;
    s.Frame = 0;
    s.Periode = 1;
    // last, so that the timer finds the slot complete
    s.Laeuft = 1;
}

void Anim_Slot_Start(int slot)
{
    if (Slot_Gueltig(slot)) Anim_Slot[slot].Laeuft = 1;
}

void Anim_Slot_Stop(int slot)
{
    if (!Slot_Gueltig(slot)) return;
    Anim_Slot[slot].Laeuft = 0;
    // The wait comes after the flag is cleared and also runs for a slot that was already idle, so
    // a stop takes noticeable time.
    for (int i = 0; i < 50; i++) Wait_Retrace(1);
}

// Remembers whether the slot was running, so an idle slot costs no wait here and is not started by
// the destructor.
Anim_Slot_Pause::Anim_Slot_Pause(int slot) : slot_(slot), lief_(Slot_Gueltig(slot) && Anim_Slot[slot].Laeuft)
{
    if (lief_) Anim_Slot_Stop(slot_);
}

Anim_Slot_Pause::~Anim_Slot_Pause()
{
    // Sets just the running flag; frame number, position and strip stay as they were, so playback
    // continues instead of starting over.
    if (lief_) Anim_Slot_Start(slot_);
}

void Anim_Slot_Loeschen(int slot)
{
    if (!Slot_Gueltig(slot)) return;
    // The stop must come before the record is wiped, because the timer reads the same fields.
    Anim_Slot_Stop(slot);
    Anim_Slot[slot] = Anim_Slot_Record{};
    Anim_Slot[slot].Schritt = 0;
    Anim_Slot[slot].Periode = 0;
}

// ---- Frame strip, outline, stamped line ---------------------------------------

void Wappen_Einblenden(Bild* ziel, Bild* frames, int x, int y, int w, int h, int n)
{
    if (!frames || !ziel || w <= 0 || h <= 0) return;
    // This changes the caller's strip for good, not a copy of it.
    Bild_Transparent(frames);
    Bild* hintergrund = Alloc_Bild(w, h, Screen_Farbtiefe());
    Bild* arbeit = Alloc_Bild(w, h, Screen_Farbtiefe());
    if (hintergrund && arbeit) {
        // The background is saved once, before the first frame covers it. The last frame stays on
        // the destination at the end.
        Blit_Bild(ziel, x, y, w, h, hintergrund, 0, 0);
        for (int k = 0; k < n; k++) {
            // Each frame starts from the clean background; otherwise pixels of frame k - 1 would
            // show through the holes of frame k. Frame k begins at x = k * w, so with w = 40 frame
            // 2 is taken from x = 80.
            Blit_Bild(hintergrund, 0, 0, w, h, arbeit, 0, 0);
            Blit_Masked(frames, k * w, 0, w, h, arbeit, 0, 0, 0);
            Blit_Bild(arbeit, 0, 0, w, h, ziel, x, y);
        }
    }
    Free_Bild(hintergrund);
    Free_Bild(arbeit);
}

void Frames_Ueber_Grund(Bild* frames, Bild* grund, int x, int y, int br, int ho, int n)
{
    if (!frames || !grund) return;
    // The strip must already be keyed, as no key conversion happens here. Its holes are filled
    // with the background, so the strip afterwards fits just this place on this background.
    Bild* arbeit = Alloc_Bild(br, ho, frames->Map->Tiefe);
    if (arbeit) {
        for (int k = 0; k < n; k++) {
            Blit_Bild(grund, x, y, br, ho, arbeit, 0, 0);
            Blit_Masked(frames, k * br, 0, br, ho, arbeit, 0, 0, 0);
            Blit_Bild(arbeit, 0, 0, br, ho, frames, k * br, 0);
        }
    }
    Free_Bild(arbeit);
}

void Leuchtrand(Bild* bild, uint16_t farbe, int br, int ho)
{
    if (!bild || !bild->Map || Ist_Screen_Bild(bild)) return;
    const Bild_Map& m = *bild->Map;
    if (m.Tiefe != 15 && m.Tiefe != 16) return;
    br = br < 0 ? m.Br : std::min(br, m.Br);
    ho = ho < 0 ? m.Ho : std::min(ho, m.Ho);
    if (br <= 0 || ho <= 0 || m.Zeilen_Bytes < 2 * m.Br) return;
    // The last row needs its visible pixels but not a full row length: 4 rows of 20 bytes with br
    // = 6 need 3 * 20 + 12 = 72 bytes.
    if (!Bild_Haelt(bild, static_cast<size_t>(ho - 1) * static_cast<size_t>(m.Zeilen_Bytes) + 2 * static_cast<size_t>(br)))
        return;
    uint16_t f = m.Tiefe == 15 ? Color_565_To_555(farbe) : farbe;
    // umriss becomes the shape as a flat silhouette in the rim colour. Pixels outside the shape
    // are not written, so this relies on a new picture starting at 0.
    Bild* umriss = Alloc_Bild(br, ho, m.Tiefe);
    Bild* kopie = Alloc_Bild(br, ho, m.Tiefe);
    if (umriss && kopie) {
        const Bild_Map& u = *umriss->Map;
        for (int y = 0; y < ho; y++) {
            const uint8_t* quelle = m.Pixel + static_cast<size_t>(y) * static_cast<size_t>(m.Zeilen_Bytes);
            uint8_t* ziel = u.Pixel + static_cast<size_t>(y) * static_cast<size_t>(u.Zeilen_Bytes);
            for (int x = 0; x < br; x++)
                if (Lese_U16(quelle + 2 * x)) Schreibe_U16(ziel + 2 * x, f);
        }
        // The copy must be taken before the silhouettes are drawn, since they also cover the
        // inside of the shape; laying it back last leaves just the rim visible. A lone pixel at
        // (5, 5) gets rim pixels at x = 4 and x = 6 for y = 4 to 6, while (5, 4) and (5, 6) keep
        // their values.
        Blit_Bild(bild, 0, 0, br, ho, kopie, 0, 0);
        static const int versatz[6][2] = {{-1, -1}, {-1, 1}, {-1, 0}, {1, 1}, {1, -1}, {1, 0}};
        for (const auto& v : versatz) Blit_Masked(umriss, 0, 0, br, ho, bild, v[0], v[1], 0);
        Blit_Masked(kopie, 0, 0, br, ho, bild, 0, 0, 0);
    }
    Free_Bild(umriss);
    Free_Bild(kopie);
}

void Stempel_Linie(Bild* ziel, Bild* stempel, int x1, int y1, int x2, int y2)
{
    if (!ziel || !stempel) return;
    int w = stempel->Map->Br, h = stempel->Map->Ho;
    auto stempeln = [&](int x, int y) { Blit_Bild(stempel, 0, 0, w, h, ziel, x, y); };
    // For straight lines the end left out is the larger coordinate, whichever way the line was
    // given: x from 14 to 10 stamps at 10, 11, 12 and 13. When both points are equal, nothing is
    // stamped.
    if (x1 == x2) {
        for (int y = std::min(y1, y2); y < std::max(y1, y2); y++) stempeln(x1, y);
    } else if (y1 == y2) {
        for (int x = std::min(x1, x2); x < std::max(x1, x2); x++) stempeln(x, y1);
    } else {
        Bresenham_Linie(x1, y1, x2, y2, stempeln);
    }
}

// ---- Alpha plates -------------------------------------------------------------

Alpha_Platte_Art Alpha_Platte_Von_Typ(int typ)
{
    if (typ < 0 || typ >= ALPHA_TYPEN) return {0, 0, 0};
    return PLATTEN[typ];
}

void Alpha_Mischen(const Bild* maske, const Bild* platte, const Bild* hintergrund, Bild* ziel)
{
    if (!maske || !platte || !hintergrund || !ziel) {
        Programm_Fehler(4040);
        return;
    }
    const Bild_Map& mm = *maske->Map;
    const Bild_Map &pm = *platte->Map, &hm = *hintergrund->Map, &zm = *ziel->Map;
    if (mm.Br < pm.Br || mm.Br < hm.Br || mm.Br < zm.Br) {
        Programm_Fehler(4041);
        return;
    }
    if (mm.Ho < pm.Ho || mm.Ho < hm.Ho || mm.Ho < zm.Ho) {
        Programm_Fehler(4042);
        return;
    }
    int st = Screen_Farbtiefe();
    if (st != 15 && st != 16) return;
    if (pm.Br <= 0 || hm.Ho <= 0) return;
    // plate width x background height pixels, in storage order
    size_t n = static_cast<size_t>(pm.Br) * static_cast<size_t>(hm.Ho);
    // The mask has one byte per pixel, the other three pictures two.
    if (!Bild_Haelt(maske, n) || !Bild_Haelt(platte, 2 * n) || !Bild_Haelt(hintergrund, 2 * n) || !Bild_Haelt(ziel, 2 * n)) return;
    auto mix = st == 16 ? Mix_Color_565 : Mix_Color_555;
    const uint8_t* m = mm.Pixel;
    const uint8_t* p = pm.Pixel;
    const uint8_t* h = hm.Pixel;
    uint8_t* z = zm.Pixel;
    for (size_t i = 0; i < n; i++) {
        // Mask bytes above 16 count as 16. Levels 1 to 14 go through the mixer, while 0, 15 and 16
        // copy a pixel unchanged. Each background pixel is read before the same position is
        // written, so the destination may be the background itself.
        int stufe = std::min<int>(m[i], ALPHA_STUFEN);
        uint16_t v = stufe == 0    ? Lese_U16(h + 2 * i)
                     : stufe >= 15 ? Lese_U16(p + 2 * i)
                                   : mix(stufe, Lese_U16(p + 2 * i), Lese_U16(h + 2 * i));
        Schreibe_U16(z + 2 * i, v);
    }
}

Bild* Alpha_Bild_Laden(int n, int teil, int w, int h)
{
    static const int TIEFE[3] = {8, 15, 16};
    if (teil < 0 || teil > 2 || w <= 0 || h <= 0) return nullptr;
    Bild* b = Alloc_Bild(w, h, TIEFE[teil]);
    if (!b) return nullptr;
    char name[32];
    std::snprintf(name, sizeof name, ALPHA_NAME, n);
    int32_t flaeche = w * h;
    // Section starts and lengths in units of w * h. For an 80 x 96 plate the area is 7680: the
    // mask starts at byte 0, RGB555 at 7680 and RGB565 at 23040, the last two 15360 bytes long. A
    // size other than the plate's own would therefore read from the wrong place.
    static const int32_t OFFSET[3] = {0, 1, 3}, BYTES[3] = {1, 2, 2};
    // a missing file leaves the picture cleared: it mixes nothing in
    Read_Imag_Part(name, DIR_GRAFIK, b->Map->Pixel, OFFSET[teil] * flaeche, BYTES[teil] * flaeche);
    return b;
}

int Alpha_Platte(int typ, Bild* hintergrund, Bild* ziel)
{
    Alpha_Platte_Art art = Alpha_Platte_Von_Typ(typ);
    // Types 11, 12 and 29 have file number 0 in the table and end here, as do types out of range.
    if (!art.datei) return 0;
    return Platte_Mischen(art, hintergrund, ziel, 0);
}

int Alpha_Platte_Gedimmt(int typ, Bild* hintergrund, Bild* ziel, int menge)
{
    if (typ != 0 && typ != 1) return 0;
    return Platte_Mischen(Alpha_Platte_Von_Typ(typ), hintergrund, ziel, menge);
}

void Farbschluessel_Stempel(Bild* ziel, Bild* maske, int x, int y, int w, int h, uint16_t farbe)
{
    // the panel pictures the mask comes from stand at (100, 60) on the screen
    constexpr int PANEL_X = 100, PANEL_Y = 60;
    if (!ziel || !maske || w <= 0 || h <= 0) return;
    int t = ziel->Map->Tiefe;
    if (t != 15 && t != 16) return;
    uint16_t f = t == 15 ? Color_565_To_555(farbe) : farbe;
    int mt = maske->Map->Tiefe;
    Bild* arbeit = Alloc_Bild(w, h, t);
    Bild* loch = Alloc_Bild(w, h, mt);
    if (arbeit && loch && Bytes_Pro_Pixel(mt) <= 2) {
        // arbeit starts as the destination's present pixels, so places where the mask is not 0 go
        // back unchanged.
        Blit_Bild(ziel, x, y, w, h, arbeit, 0, 0);
        // Screen coordinates become panel coordinates: a rectangle at (150, 80) is tested against
        // the mask from (50, 20).
        Blit_Bild(maske, x - PANEL_X, y - PANEL_Y, w, h, loch, 0, 0);
        int mbpp = Bytes_Pro_Pixel(mt);
        size_t n = static_cast<size_t>(w) * static_cast<size_t>(h);
        const uint8_t* l = loch->Map->Pixel;
        uint8_t* a = arbeit->Map->Pixel;
        for (size_t i = 0; i < n; i++) {
            bool leer = mbpp == 1 ? l[i] == 0 : Lese_U16(l + 2 * i) == 0;
            if (leer) Schreibe_U16(a + 2 * i, f);
        }
        Blit_Bild(arbeit, 0, 0, w, h, ziel, x, y);
    }
    Free_Bild(arbeit);
    Free_Bild(loch);
}

// ---- Bounce -------------------------------------------------------------------

int Get_Huepf_Versatz(int y, int start, int neu)
{
    static const int HOEHEN[17] = {0, 11, 21, 32, 42, 53, 61, 67, 70, 67, 61, 53, 42, 32, 21, 11, 0};
    // starts above 8 would give no steps at all; callers use 0..8
    start = std::clamp(start, 0, 8);
    // A new arc begins when the old one has run out or when the low 16 bits of neu are not 0. In
    // the middle of an arc, start is ignored.
    if (huepf.rest <= 0 || static_cast<int16_t>(neu) != 0) {
        huepf.index = start;
        huepf.basis = HOEHEN[start];
        // Start 3 gives 11 steps over indexes 3 to 13. With basis 32 the offsets run 0, 10, 21,
        // 29, 35, 38 and back to 0, so y = 200 rises to 162 and returns to 200. Start 8 gives a
        // single step with offset 0.
        huepf.rest = 17 - 2 * start;
    }
    int v = HOEHEN[huepf.index];
    huepf.rest--;
    huepf.index++;
    return y - (v - huepf.basis);
}

// With rest at 0, the next call begins a new arc whatever neu is.
void Huepf_Reset() { huepf = Huepf_Zustand{}; }

void Stub_Check_Punkt() {}
void Stub_Check_Nr(int) {}
