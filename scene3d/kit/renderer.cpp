/*
 * Draws a tree of actors in software into a 15-bit colour pixelmap with a 16-bit depth pixelmap.
 * Scene_Render sets up the camera and one direct light and walks the tree; each model's faces are
 * lit, clipped in camera space, projected, split into triangles and drawn row by row in short
 * segments. Camera, picture size and enabled lights are in the one static state `z`, which the
 * clipping and projection read directly, so only one picture can be drawn at a time. Renderer_Load
 * must have accepted the pixel types before Scene_Render draws, and Point_To_Screen answers for
 * the camera of the last picture.
 */
#include "scene3d/kit/renderer.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#include "scene3d/kit/mathe.h"

namespace {

// The guard band: polygons are clipped this many pixels outside the picture,
// so the rasteriser's numbers stay small and nothing is lost at the edges.
constexpr int GUARD = 64;
// Perspective is exact at every SEGMENT-th pixel of a span.
constexpr int SEGMENT = 16;
// The level at which colours stay as they are: Stil_Setzen scales each channel by level / 48, so
// lower levels darken and those up to 63 brighten by at most 63 / 48.
constexpr int PLAIN_LEVEL = 48;
// 1 / distance is kept as 2^40 / (distance in 16.16).
constexpr int64_t IZ_ONE = int64_t{1} << 40;
constexpr int64_t TEXEL_GRENZE = int64_t{1} << 33;   // 16.16 texels

// What lasts between calls. The light actors are not owned; the fields from welt_zu_kamera on are
// written by Kamera_Setzen and mean something only once it has succeeded.
struct Zustand {
    bool geladen = false;
    std::vector<br_actor*> lichter;
    bool hat_bild = false;
    br_matrix34 welt_zu_kamera;
    int64_t fx = 0, fy = 0;   // pixels per unit of x / distance, 16.16
    int breite = 0, hoehe = 0;
    br_scalar hither = 0, yon = 0;
};
Zustand z;

// A vertex in camera space with its texel co-ordinates (all 16.16).
struct Ecke {
    int64_t x, y, z, u, v;
};
// A vertex on the screen: 28.4 pixels, 1 / distance and the texel
// co-ordinates over the distance.
struct Punkt {
    int64_t sx, sy, iz, uz, vz;
};

// A positive divisor with its reciprocal, so that several divisions by it
// cost a multiplication each: the quotient is estimated from the reciprocal
// and corrected, and comes out exactly as the division's (truncated toward
// zero).
struct Teiler {
    // `d` has to be declared before `m`: members are initialised in this order, and `m` is
    // computed from `d`.
    uint64_t d = 1;
    uint64_t m = UINT64_MAX;   // floor((2^64 - 1) / d)
    explicit Teiler(int64_t wert = 1) : d(static_cast<uint64_t>(wert)), m(UINT64_MAX / d) {}
    int64_t Teile(int64_t n) const
    {
        const bool negativ = n < 0;
        // Negating as unsigned also works for INT64_MIN, whose positive value does not fit in
        // int64_t.
        const uint64_t a = negativ ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
        // The reciprocal is rounded down, so the estimate is never too large. For 9 / 3 it is 2
        // with remainder 3, and the loop below raises it to 3 with remainder 0.
        uint64_t q = static_cast<uint64_t>((static_cast<unsigned __int128>(a) * m) >> 64);
        uint64_t r = a - q * d;
        // the estimate is at most two short
        while (r >= d) {
            q++;
            r -= d;
        }
        return negativ ? static_cast<int64_t>(0 - q) : static_cast<int64_t>(q);
    }
};

// The picture the faces go to and what the current face draws with.
struct Ziel {
    uint16_t* farbe;
    uint16_t* tiefe;
    int farbe_zeile, tiefe_zeile;   // in pixels
    int breite, hoehe;
    br_scalar hither, yon;
    Teiler tiefe_teiler;   // yon - hither, at least 1
};

// How the current face is coloured, filled by Stil_Setzen for one material and light level. The
// pointers lead into the material's pixelmaps, which must stay unchanged while faces are drawn.
// `palette` is filled only for an 8-bit texture without a usable shade table.
struct Flaeche_Stil {
    const br_pixelmap* textur = nullptr;   // 8- or 15-bit, or null: plain colour
    const uint16_t* schatten_zeile = nullptr;   // the shade table's row for the face's level
    uint16_t palette[256];                 // an 8-bit texture without a shade table
    bool hat_palette = false;
    uint16_t farbe = 0;                    // plain colour, already shaded
    uint8_t kanal[32];                     // a 5-bit channel at the face's level
    bool schattieren = false;              // 15-bit texels go through `kanal`
};

// Integer square root, rounded down, found one binary digit at a time from the largest power of
// four not above n. For n = 10 that is 4: it is taken (rest 6, r = 4), then 1 is taken (rest 1, r
// = 3), and the result is 3. Zero gives 0.
int64_t Isqrt(uint64_t n)
{
    uint64_t r = 0, bit = uint64_t{1} << 62;
    while (bit > n) bit >>= 2;
    while (bit != 0) {
        if (n >= r + bit) {
            n -= r + bit;
            r = (r >> 1) + bit;
        } else {
            r >>= 1;
        }
        bit >>= 2;
    }
    return static_cast<int64_t>(r);
}

// Keeps the top five bits of each channel: 0xFF8000 becomes red 31, green 16, blue 0, which is
// 0x7E00.
uint16_t Farbe_15(br_colour c)
{
    return static_cast<uint16_t>(((c >> 19) & 0x1F) << 10 | ((c >> 11) & 0x1F) << 5 | ((c >> 3) & 0x1F));
}

uint16_t Schattiert(uint16_t c, const uint8_t* kanal)
{
    return static_cast<uint16_t>(kanal[(c >> 10) & 31] << 10 | kanal[(c >> 5) & 31] << 5 | kanal[c & 31]);
}

// The camera-space value of clip plane `e` at a vertex; inside when >= 0.
int64_t Ebene(int e, const Ecke& p)
{
    // The camera looks along its -z, so this is the distance in front of it. The four side planes
    // compare the pixel offset times the distance instead of dividing by it, so they also hold for
    // points beside or behind the camera. With a width of 640 the limit is 320 + 64 = 384 pixels
    // either way.
    const int64_t d = -p.z;
    switch (e) {
    case 0: return d - z.hither;
    case 1: return z.yon - d;
    case 2: return (p.x * z.fx >> 16) + (int64_t{z.breite} / 2 + GUARD) * d;
    case 3: return (int64_t{z.breite} / 2 + GUARD) * d - (p.x * z.fx >> 16);
    case 4: return (int64_t{z.hoehe} / 2 + GUARD) * d - (p.y * z.fy >> 16);
    default: return (int64_t{z.hoehe} / 2 + GUARD) * d + (p.y * z.fy >> 16);
    }
}

Ecke Zwischen(const Ecke& a, const Ecke& b, int64_t fa, int64_t fb)
{
    // The part of the way from a to b at which the plane is met, in 16.16: fa = 3 and fb = -1 give
    // 3 / 4 = 49152. The caller passes values on different sides of the plane, so the divisor is
    // never 0.
    const __int128 t = (static_cast<__int128>(fa) << 16) / (fa - fb);
    auto mix = [t](int64_t p, int64_t q) { return p + static_cast<int64_t>(((static_cast<__int128>(q - p)) * t) >> 16); };
    return {mix(a.x, b.x), mix(a.y, b.y), mix(a.z, b.z), mix(a.u, b.u), mix(a.v, b.v)};
}

// Sutherland-Hodgman against the six planes; the polygon may end up empty.
int Clippen(Ecke* poly, int n, Ecke* tmp)
{
    // Each plane adds at most one corner to a convex polygon, so a triangle ends with at most 3 +
    // 6 = 9 and fits the callers' arrays of 12. `tmp` needs the same room as `poly`.
    for (int e = 0; e < 6 && n > 0; e++) {
        int m = 0;
        for (int i = 0; i < n; i++) {
            const Ecke& a = poly[i];
            const Ecke& b = poly[(i + 1) % n];
            const int64_t fa = Ebene(e, a), fb = Ebene(e, b);
            if (fa >= 0) tmp[m++] = a;
            // The edge crosses the plane; the crossing point goes in after a, which keeps the
            // corners in their order around the polygon.
            if ((fa >= 0) != (fb >= 0)) tmp[m++] = Zwischen(a, b, fa, fb);
        }
        std::copy(tmp, tmp + m, poly);
        n = m;
    }
    return n;
}

Punkt Projizieren(const Ecke& p)
{
    const int64_t d = std::max<int64_t>(-p.z, 1);
    Punkt q;
    // Width x 8 is the middle of the picture in sixteenths of a pixel. With width 640, 320 pixels
    // per unit, x = 1.0 and distance 2.0 this is 5120 + 2560 = 7680, or pixel 480. The y line
    // subtracts, because camera y points up and rows count down.
    q.sx = int64_t{z.breite} * 8 + ((p.x * z.fx >> 16) * 16) / d;
    q.sy = int64_t{z.hoehe} * 8 - ((p.y * z.fy >> 16) * 16) / d;
    // 1 / distance and the texel co-ordinates times it change linearly across the screen, which
    // the texel co-ordinates themselves do not; so these are what Dreieck interpolates.
    q.iz = IZ_ONE / d;
    q.uz = static_cast<int64_t>((static_cast<__int128>(p.u) * q.iz) >> 16);
    q.vz = static_cast<int64_t>((static_cast<__int128>(p.v) * q.iz) >> 16);
    return q;
}

int64_t Ceil_Div(int64_t a, int64_t b)   // b > 0
{
    // C++ division truncates toward zero, which already rounds a negative quotient up: 17 / 16
    // gives 2, -17 / 16 gives -1.
    return a >= 0 ? (a + b - 1) / b : -((-a) / b);
}

// The depth value at the distance IZ_ONE / iz, the distance already divided
// out (iz >= 1).
uint16_t Tiefe_Aus_Abstand(int64_t d, const Ziel& ziel)
{
    // Depth grows linearly with distance, from 0 at hither to the far end at yon: with hither 1.0
    // and yon 101.0, distance 51.0 gives 32767. The upper limit 0xFFFE keeps every drawn pixel
    // below a depth buffer filled with 0xFFFF.
    const int64_t t = ziel.tiefe_teiler.Teile((d - ziel.hither) * 65535);
    return static_cast<uint16_t>(std::clamp<int64_t>(t, 0, 0xFFFE));
}

int Wickeln(int64_t t, int n)
{
    // The remainder takes the sign of t, so a negative one is moved up by n: -1 with n = 64 gives
    // 63.
    int64_t r = t % n;
    return static_cast<int>(r < 0 ? r + n : r);
}

// How a span's pixels get their colour, fixed for the whole span so that the
// pixel loop tests nothing else.
enum Spannen_Art { SPANNE_FARBE, SPANNE_ACHT_TABELLE, SPANNE_FUENFZEHN, SPANNE_FUENFZEHN_SCHATTIERT };

// The texel co-ordinate wrapped into 0 .. n - 1; for a power of two the mask
// gives the same as the remainder, without a division per pixel.
template <bool ZWEIER>
inline int Texel_Wickeln(int64_t t, int n)
{
    if constexpr (ZWEIER) return static_cast<int>(t & (n - 1));
    else return Wickeln(t, n);
}

// Draws n pixels in even steps of texel and depth; the perspective is already in the values at the
// segment's ends. All of u, v and t carry 16 fraction bits.
template <Spannen_Art ART, bool ZWEIER>
void Segment_Pixel(uint16_t* farbe, uint16_t* tiefe, const Flaeche_Stil& stil, const uint16_t* tabelle, int x, int n,
                   int64_t u, int64_t v, int64_t t, int64_t du, int64_t dv, int64_t dt)
{
    const br_pixelmap* tex = stil.textur;
    const int tw = tex ? tex->width : 1, th = tex ? tex->height : 1;
    const uint8_t* texel = tex ? tex->pixels.data() : nullptr;
    const size_t zeile = tex ? static_cast<size_t>(tex->row_bytes) : 0;
    for (int i = 0; i < n; i++, x++, u += du, v += dv, t += dt) {
        const uint16_t tz = static_cast<uint16_t>(t >> 16);
        // Only a nearer pixel is drawn. At equal depth the earlier one stays, so the drawing order
        // of actors and faces decides between surfaces in the same place.
        if (tz >= tiefe[x]) continue;
        uint16_t c;
        if constexpr (ART == SPANNE_FARBE) {
            c = stil.farbe;
        } else {
            const int tx = Texel_Wickeln<ZWEIER>(u >> 16, tw), ty = Texel_Wickeln<ZWEIER>(v >> 16, th);
            const uint8_t* p = texel + static_cast<size_t>(ty) * zeile;
            if constexpr (ART == SPANNE_ACHT_TABELLE) {
                const uint8_t idx = p[tx];
                // Index 0 leaves the depth alone as well, so what lies behind the hole can still
                // be drawn later.
                if (idx == 0) continue;
                c = tabelle[idx];
            } else {
                // the texel as one little-endian load
                std::memcpy(&c, p + 2 * static_cast<size_t>(tx), 2);
                if constexpr (std::endian::native == std::endian::big) c = static_cast<uint16_t>(c << 8 | c >> 8);
                if constexpr (ART == SPANNE_FUENFZEHN_SCHATTIERT) c = Schattiert(c, stil.kanal);
            }
        }
        farbe[x] = c;
        tiefe[x] = tz;
    }
}

// Divides only at segment ends and lets Segment_Pixel step evenly between them. A span of 40
// pixels is cut into 16, 16 and 8 and needs `werte` four times, because each end serves as the
// next start.
template <Spannen_Art ART, bool ZWEIER>
void Spanne_Zeichnen(uint16_t* farbe, uint16_t* tiefe, const Ziel& ziel, const Flaeche_Stil& stil,
                     const uint16_t* tabelle, int x0, int x1, int64_t iz, int64_t uz, int64_t vz, int64_t giz,
                     int64_t guz, int64_t gvz)
{
    // the texel co-ordinates and the depth at a segment's end: three
    // divisions by the same 1 / distance, through its reciprocal
    auto werte = [&ziel](int64_t iz16, int64_t uz16, int64_t vz16, int64_t& u, int64_t& v, int64_t& t) {
        // The last end lies one pixel past the span, where 1 / distance may have run down to 0 or
        // below; the divisor must stay positive.
        const int64_t izr = std::max<int64_t>(iz16 >> 16, 1);
        const Teiler teiler(izr);
        auto teile = [&](int64_t z16) {
            // uz is u x iz / 65536, so it is shifted back up before dividing by iz. When that
            // leaves 64 bits the plain 128-bit division takes over, with the same result.
            const __int128 n = static_cast<__int128>(z16 >> 16) << 16;
            if (n >= INT64_MIN && n <= INT64_MAX) return teiler.Teile(static_cast<int64_t>(n));
            return static_cast<int64_t>(n / izr);
        };
        u = teile(uz16);
        v = teile(vz16);
        t = Tiefe_Aus_Abstand(teiler.Teile(IZ_ONE), ziel);
    };
    int64_t u0, v0, t0;
    werte(iz, uz, vz, u0, v0, t0);
    for (int x = x0; x < x1;) {
        const int n = std::min(SEGMENT, x1 - x);
        iz += giz * n;
        uz += guz * n;
        vz += gvz * n;
        int64_t u1, v1, t1;
        werte(iz, uz, vz, u1, v1, t1);
        // a whole segment divides by a constant, which needs no division
        int64_t du, dv, dt;
        if (n == SEGMENT) {
            du = (u1 - u0) / SEGMENT;
            dv = (v1 - v0) / SEGMENT;
            dt = ((t1 - t0) << 16) / SEGMENT;
        } else {
            du = (u1 - u0) / n;
            dv = (v1 - v0) / n;
            dt = ((t1 - t0) << 16) / n;
        }
        Segment_Pixel<ART, ZWEIER>(farbe, tiefe, stil, tabelle, x, n, u0, v0, t0 << 16, du, dv, dt);
        x += n;
        u0 = u1;
        v0 = v1;
        t0 = t1;
    }
}

void Spanne(const Ziel& ziel, const Flaeche_Stil& stil, int y, int x0, int x1, int64_t iz, int64_t uz, int64_t vz,
            int64_t giz, int64_t guz, int64_t gvz)
{
    // iz, uz, vz and the gradients carry 16 extra fraction bits.
    uint16_t* farbe = ziel.farbe + static_cast<size_t>(y) * ziel.farbe_zeile;
    uint16_t* tiefe = ziel.tiefe + static_cast<size_t>(y) * ziel.tiefe_zeile;
    const br_pixelmap* tex = stil.textur;
    // The mask in Texel_Wickeln equals the remainder only for powers of two, so both sides of the
    // texture must be one.
    const bool zweier = tex && (tex->width & (tex->width - 1)) == 0 && (tex->height & (tex->height - 1)) == 0;
    const uint16_t* tabelle = stil.schatten_zeile ? stil.schatten_zeile : stil.palette;
    // `art` carries the kind of span in its type, so it can be a template argument; the choice is
    // made once per span and not per pixel.
    auto zeichnen = [&](auto art) {
        constexpr Spannen_Art A = decltype(art)::value;
        if (zweier) Spanne_Zeichnen<A, true>(farbe, tiefe, ziel, stil, tabelle, x0, x1, iz, uz, vz, giz, guz, gvz);
        else Spanne_Zeichnen<A, false>(farbe, tiefe, ziel, stil, tabelle, x0, x1, iz, uz, vz, giz, guz, gvz);
    };
    if (!tex) zeichnen(std::integral_constant<Spannen_Art, SPANNE_FARBE>{});
    else if (tex->type == BR_PMT_INDEX_8) zeichnen(std::integral_constant<Spannen_Art, SPANNE_ACHT_TABELLE>{});
    else if (stil.schattieren) zeichnen(std::integral_constant<Spannen_Art, SPANNE_FUENFZEHN_SCHATTIERT>{});
    else zeichnen(std::integral_constant<Spannen_Art, SPANNE_FUENFZEHN>{});
}

void Dreieck(const Ziel& ziel, const Flaeche_Stil& stil, const Punkt& a, const Punkt& b, const Punkt& c)
{
    // Twice the signed area in sixteenths of a pixel squared. Its sign follows the winding and
    // cancels out in the gradients, so both windings are drawn; zero would divide by zero there
    // and covers no pixels.
    const int64_t area = (b.sx - a.sx) * (c.sy - a.sy) - (c.sx - a.sx) * (b.sy - a.sy);
    if (area == 0) return;
    auto gradient = [&](int64_t pa, int64_t pb, int64_t pc, int64_t& gx, int64_t& gy) {
        const __int128 nx = static_cast<__int128>(pb - pa) * (c.sy - a.sy) - static_cast<__int128>(pc - pa) * (b.sy - a.sy);
        const __int128 ny = static_cast<__int128>(pc - pa) * (b.sx - a.sx) - static_cast<__int128>(pb - pa) * (c.sx - a.sx);
        // Per pixel (16 sub-pixel steps), with 16 extra fraction bits.
        gx = static_cast<int64_t>((nx << 20) / area);
        gy = static_cast<int64_t>((ny << 20) / area);
    };
    int64_t gix, giy, gux, guy, gvx, gvy;
    gradient(a.iz, b.iz, c.iz, gix, giy);
    gradient(a.uz, b.uz, c.uz, gux, guy);
    gradient(a.vz, b.vz, c.vz, gvx, gvy);

    const Punkt* p[3] = {&a, &b, &c};
    // From top to bottom: o, m, u. The long edge o-u bounds every row, the other side changes from
    // o-m to m-u at m. The gradients were taken from the unsorted corners and are not affected.
    std::sort(p, p + 3, [](const Punkt* l, const Punkt* r) { return l->sy < r->sy; });
    const Punkt &o = *p[0], &m = *p[1], &u = *p[2];
    if (u.sy == o.sy) return;
    // A row belongs to the triangle when its centre, 16 y + 8, is at or below the top corner and
    // above the bottom one. Corners at 20 and 60 give rows 1 to 3, with centres 24, 40 and 56.
    // Columns follow the same half-open rule, so triangles that share an edge do not draw its
    // pixels twice.
    const int y0 = static_cast<int>(std::max<int64_t>(Ceil_Div(o.sy - 8, 16), 0));
    const int y1 = static_cast<int>(std::min<int64_t>(Ceil_Div(u.sy - 8, 16), ziel.hoehe));
    auto kante = [](const Punkt& s, const Punkt& e, int64_t yc) { return s.sx + (e.sx - s.sx) * (yc - s.sy) / (e.sy - s.sy); };
    for (int y = y0; y < y1; y++) {
        const int64_t yc = int64_t{y} * 16 + 8;
        const int64_t xl = kante(o, u, yc);
        const int64_t xk = yc < m.sy ? kante(o, m, yc) : (u.sy != m.sy ? kante(m, u, yc) : m.sx);
        const int64_t lo = std::min(xl, xk), hi = std::max(xl, xk);
        const int x0 = static_cast<int>(std::max<int64_t>(Ceil_Div(lo - 8, 16), 0));
        const int x1 = static_cast<int>(std::min<int64_t>(Ceil_Div(hi - 8, 16), ziel.breite));
        if (x0 >= x1) continue;
        // The values hold at corner a and are carried to the centre of the first pixel. The offset
        // is in sixteenths and the gradients are per pixel, hence the division by 16.
        const int64_t dx = int64_t{x0} * 16 + 8 - a.sx, dy = yc - a.sy;
        auto start = [&](int64_t wert, int64_t gx, int64_t gy) {
            return static_cast<int64_t>((static_cast<__int128>(wert) << 16) + (static_cast<__int128>(gx) * dx + static_cast<__int128>(gy) * dy) / 16);
        };
        Spanne(ziel, stil, y, x0, x1, start(a.iz, gix, giy), start(a.uz, gux, guy), start(a.vz, gvx, gvy), gix, gux, gvx);
    }
}

// The light level (0-63) of a face with the camera-space normal n.
int Licht_Stufe(const br_material* mat, const int64_t n[3], const int64_t licht[3], bool hat_licht)
{
    if (!(mat->flags & BR_MATF_LIGHT)) return PLAIN_LEVEL;
    int64_t cosinus = 0;
    if (hat_licht) {
        const int64_t laenge = Isqrt(static_cast<uint64_t>(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]));
        // `licht` is the way the light travels, so a face looking against it gets a positive
        // cosine; one turned away is held at 0 below and keeps only ka.
        if (laenge > 0) cosinus = -(n[0] * licht[0] + n[1] * licht[1] + n[2] * licht[2]) / laenge;   // 16.16
    }
    const int64_t i = int64_t{mat->ka} + (int64_t{mat->kd} * std::max<int64_t>(cosinus, 0) >> 16);
    // ka 0.1 with kd 0.7 gives level 38 facing the light and 4 turned away. The sum of ka and kd
    // can pass 1.0, so the level is held at 63, the last row of a shade table.
    return static_cast<int>(std::clamp<int64_t>(i * PLAIN_LEVEL >> 16, 0, 63));
}

void Stil_Setzen(Flaeche_Stil& s, const br_material* mat, int stufe)
{
    s.textur = nullptr;
    s.schatten_zeile = nullptr;
    s.hat_palette = false;
    s.schattieren = stufe != PLAIN_LEVEL;
    // Must be filled before the palette and the plain colour, which both go through it. At level
    // 24 channel value 31 becomes 15; at level 63 it would be 40 and is held at 31.
    for (int c = 0; c < 32; c++) s.kanal[c] = static_cast<uint8_t>(std::min(31, c * stufe / PLAIN_LEVEL));
    const br_pixelmap* tex = mat->colour_map;
    // The pixel loop reads texels without checking, so a texture whose memory does not cover its
    // stated size is left out here and the face gets the plain colour.
    if (tex && (tex->type == BR_PMT_INDEX_8 || tex->type == BR_PMT_RGB_555) && tex->width > 0 && tex->height > 0 &&
        tex->pixels.size() >= static_cast<size_t>(tex->row_bytes) * tex->height &&
        tex->row_bytes >= tex->width * (tex->type == BR_PMT_INDEX_8 ? 1 : 2)) {
        s.textur = tex;
        if (tex->type == BR_PMT_INDEX_8) {
            const br_pixelmap* st = mat->index_shade;
            if (st && st->type == BR_PMT_RGB_555 && st->width >= 256 && st->height >= 64 &&
                st->pixels.size() >= static_cast<size_t>(st->row_bytes) * 64) {
                // One row per light level: its colours are already shaded, so `kanal` is not
                // applied to them.
                s.schatten_zeile = reinterpret_cast<const uint16_t*>(st->pixels.data() + static_cast<size_t>(stufe) * st->row_bytes);
            } else {
                const br_pixelmap* pal = tex->map.get();
                for (int i = 0; i < 256; i++) {
                    // Indices that the palette does not cover, or all of them without a palette,
                    // become greys: 128 gives 0x808080.
                    br_colour c = static_cast<br_colour>(i * 0x010101);
                    if (pal && pal->width > i && pal->height > 0) c = Pixelmap_Pixel(pal, i, 0) & 0xFFFFFF;
                    s.palette[i] = Schattiert(Farbe_15(c), s.kanal);
                }
                s.hat_palette = true;
            }
        }
    }
    s.farbe = Schattiert(Farbe_15(mat->colour), s.kanal);
}

const br_material& Standard_Material()
{
    // Made at the first use and kept to the end of the program, so it counts among the living
    // materials from then on.
    static const std::unique_ptr<br_material> m = Material_Allocate("default");
    return *m;
}

void Modell_Zeichnen(const Ziel& ziel, const br_model& model, const br_material* actor_mat, const br_matrix34& mv,
                     const int64_t licht[3], bool hat_licht, std::vector<Ecke>& ecken)
{
    // Every vertex is transformed once, however many faces share it. The caller's vector is reused
    // from model to model, which saves allocations.
    ecken.resize(model.vertices.size());
    for (size_t i = 0; i < model.vertices.size(); i++) {
        const br_vector3 p = Matrix34_Apply_P(&mv, model.vertices[i].p);
        ecken[i] = {p.v[0], p.v[1], p.v[2], model.vertices[i].map.v[0], model.vertices[i].map.v[1]};
    }
    Flaeche_Stil stil;
    const br_material* letztes = nullptr;
    int letzte_stufe = -1;
    for (const br_face& f : model.faces) {
        // A face that names a vertex the model does not have is left out.
        if (f.vertices[0] >= ecken.size() || f.vertices[1] >= ecken.size() || f.vertices[2] >= ecken.size()) continue;
        const br_material* mat = f.material ? f.material : (actor_mat ? actor_mat : &Standard_Material());
        const Ecke &a = ecken[f.vertices[0]], &b = ecken[f.vertices[1]], &c = ecken[f.vertices[2]];
        // The normal at 1/256 m, so its products stay within 64 bits.
        const int64_t e1[3] = {(b.x - a.x) >> 8, (b.y - a.y) >> 8, (b.z - a.z) >> 8};
        const int64_t e2[3] = {(c.x - a.x) >> 8, (c.y - a.y) >> 8, (c.z - a.z) >> 8};
        int64_t n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0]};
        // Only its direction counts: a normal of a face hundreds of metres
        // across is shortened below 2^30, so that the facing test and the
        // lighting multiply it within 64 bits.
        while (std::max({std::abs(n[0]), std::abs(n[1]), std::abs(n[2])}) >= int64_t{1} << 30)
            for (int64_t& k : n) k /= 2;
        // The camera is at the origin, so the corner is also the vector from the camera to the
        // face; a normal against it shows the front. Corner (0, 0, -5) with normal (0, 0, 1) gives
        // -5, a front face.
        const bool vorne = n[0] * (a.x >> 8) + n[1] * (a.y >> 8) + n[2] * (a.z >> 8) < 0;
        if (!vorne && !(mat->flags & BR_MATF_TWO_SIDED)) continue;
        const int stufe = Licht_Stufe(mat, n, licht, hat_licht);
        // Neighbouring faces often share material and level, so the tables are rebuilt only on a
        // change. Materials are compared by address and must not be altered during the drawing.
        if (mat != letztes || stufe != letzte_stufe) {
            Stil_Setzen(stil, mat, stufe);
            letztes = mat;
            letzte_stufe = stufe;
        }
        // Texel co-ordinates through the map transform.
        Ecke poly[12], tmp[12];
        const Ecke* q[3] = {&a, &b, &c};
        // Needs the style of this face to be set already; without a texture the size 1 merely
        // keeps the numbers small.
        const int tw = stil.textur ? stil.textur->width : 1, th = stil.textur ? stil.textur->height : 1;
        const br_matrix23& mt = mat->map_transform;
        for (int k = 0; k < 3; k++) {
            poly[k] = *q[k];
            const br_scalar u = static_cast<br_scalar>(q[k]->u), v = static_cast<br_scalar>(q[k]->v);
            const int64_t us = int64_t{Fixed_Mul(u, mt.m[0][0])} + Fixed_Mul(v, mt.m[1][0]) + mt.m[2][0];
            const int64_t vs = int64_t{Fixed_Mul(u, mt.m[0][1])} + Fixed_Mul(v, mt.m[1][1]) + mt.m[2][1];
            // At most 2^17 texels either way: the rasteriser's sums then stay
            // within 64 bits whatever a model file holds.
            poly[k].u = std::clamp<int64_t>(us * tw, -TEXEL_GRENZE, TEXEL_GRENZE);
            poly[k].v = std::clamp<int64_t>(vs * th, -TEXEL_GRENZE, TEXEL_GRENZE);
        }
        const int n_ecken = Clippen(poly, 3, tmp);
        if (n_ecken < 3) continue;
        Punkt pt[12];
        for (int k = 0; k < n_ecken; k++) pt[k] = Projizieren(poly[k]);
        // The clipped polygon is convex, so a fan from its first corner covers it: five corners
        // give three triangles.
        for (int k = 1; k + 1 < n_ecken; k++) Dreieck(ziel, stil, pt[0], pt[k], pt[k + 1]);
    }
}

bool Kamera_Setzen(br_actor* camera, int breite, int hoehe)
{
    if (!camera || !camera->camera) return false;
    const br_camera& cam = *camera->camera;
    br_matrix34 w;
    Actor_To_World(&w, camera);
    br_matrix34 inv;
    // The inverse of a rotation is its transpose, which holds only while the camera and its
    // parents carry no scale. The translation becomes minus its dot product with each row.
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) inv.m[i][j] = w.m[j][i];
    for (int j = 0; j < 3; j++) {
        int64_t s = 0;
        for (int i = 0; i < 3; i++) s += int64_t{w.m[3][i]} * w.m[j][i];
        inv.m[3][j] = static_cast<br_scalar>(-(s >> 16));
    }
    z.welt_zu_kamera = inv;
    // The half angle's cotangent scales the picture's half height.
    const br_angle halb = static_cast<br_angle>(std::max<int>(cam.field_of_view, 2) / 2);
    const int64_t sinus = std::max<int64_t>(Fixed_Sin(halb), 1), kosinus = Fixed_Cos(halb);
    // Half the height times the cotangent, in 16.16: with height 480 and a field of view of 16384
    // the half angle is 45 degrees and this is 240 pixels.
    z.fy = int64_t{hoehe} * 32768 * kosinus / sinus;
    const int64_t aspect = cam.aspect > 0 ? cam.aspect : BR_ONE;
    // The field of view is the vertical one; the width follows from the aspect. At 640 x 480 an
    // aspect of 4:3 makes fx practically equal to fy, an aspect of 1.0 makes it 320 where fy is
    // 240.
    z.fx = z.fy * breite * 65536 / (int64_t{hoehe} * aspect);
    z.breite = breite;
    z.hoehe = hoehe;
    // Clipping at a hither above 0 keeps the distances that Projizieren divides by positive, and
    // yon beyond hither keeps the depth range at 1 or more.
    z.hither = std::max<br_scalar>(cam.hither_z, BR_ONE / 256);
    z.yon = std::max<br_scalar>(cam.yon_z, z.hither + 1);
    return true;
}

}   // namespace

bool Renderer_Load(uint8_t colour_type, uint8_t depth_type)
{
    // A refused pair of types also ends an earlier successful load.
    z.geladen = colour_type == BR_PMT_RGB_555 && depth_type == BR_PMT_DEPTH_16;
    return z.geladen;
}

void Renderer_Unload()
{
    // Drops the enabled lights and the last camera too, so lights must be enabled again after the
    // next load.
    z = Zustand{};
}

bool Renderer_Loaded() { return z.geladen; }

void Light_Enable(br_actor* light)
{
    // The list keeps the bare pointer, so a light must be disabled before its actor is freed. A
    // light that is already enabled keeps its place, which matters because the first direct one
    // lights the scene.
    if (light && std::find(z.lichter.begin(), z.lichter.end(), light) == z.lichter.end()) z.lichter.push_back(light);
}

void Light_Disable(br_actor* light)
{
    z.lichter.erase(std::remove(z.lichter.begin(), z.lichter.end(), light), z.lichter.end());
}

void Actor_To_World(br_matrix34* m, const br_actor* a)
{
    Matrix34_Identity(m);
    // Goes from the actor up to its root, each parent's matrix multiplied on the right, so the
    // actor's own transform acts first. A null actor gives the identity.
    for (; a; a = a->parent) {
        br_matrix34 t, r;
        Matrix34_From_Transform(&t, &a->t);
        Matrix34_Mul(&r, m, &t);
        *m = r;
    }
}

void Scene_Render(br_actor* root, br_actor* camera, br_pixelmap* colour, br_pixelmap* depth)
{
    // When a check fails nothing is drawn. Neither pixelmap is cleared here, so the caller has to
    // prepare both, the depth with its far value.
    if (!z.geladen || !root || !colour || !depth) return;
    if (colour->type != BR_PMT_RGB_555 || depth->type != BR_PMT_DEPTH_16) return;
    if (depth->width < colour->width || depth->height < colour->height || colour->width == 0 || colour->height == 0) return;
    if (colour->pixels.size() < static_cast<size_t>(colour->row_bytes) * colour->height ||
        depth->pixels.size() < static_cast<size_t>(depth->row_bytes) * depth->height)
        return;
    if (!Kamera_Setzen(camera, colour->width, colour->height)) return;
    z.hat_bild = true;

    Ziel ziel;
    ziel.farbe = reinterpret_cast<uint16_t*>(colour->pixels.data());
    ziel.tiefe = reinterpret_cast<uint16_t*>(depth->pixels.data());
    ziel.farbe_zeile = colour->row_bytes / 2;
    ziel.tiefe_zeile = depth->row_bytes / 2;
    ziel.breite = colour->width;
    ziel.hoehe = colour->height;
    ziel.hither = z.hither;
    ziel.yon = z.yon;
    ziel.tiefe_teiler = Teiler(std::max<int64_t>(int64_t{z.yon} - z.hither, 1));

    // The first enabled direct light, as a camera-space direction (16.16).
    int64_t licht[3] = {0, 0, 0};
    bool hat_licht = false;
    for (br_actor* l : z.lichter) {
        if (!l->light || l->light->type != BR_LIGHT_DIRECT) continue;
        br_matrix34 w;
        Actor_To_World(&w, l);
        int64_t d[3];
        for (int j = 0; j < 3; j++) {
            int64_t s = 0;
            // A light shines along its own -z, which is minus row 2 of its world matrix; the
            // product turns that into camera space, where the normals are.
            for (int i = 0; i < 3; i++) s += -int64_t{w.m[2][i]} * z.welt_zu_kamera.m[i][j];
            d[j] = s >> 16;
        }
        const int64_t laenge = Isqrt(static_cast<uint64_t>(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]));
        // A light scaled to nothing has no direction; the next enabled one is tried.
        if (laenge == 0) continue;
        for (int j = 0; j < 3; j++) licht[j] = d[j] * 65536 / laenge;
        hat_licht = true;
        break;
    }

    br_matrix34 basis;
    // The root may itself hang in a larger tree; starting from its parent's matrix draws the part
    // where it stands in the world.
    Actor_To_World(&basis, root->parent);
    struct Stufe {
        const br_actor* a;
        br_matrix34 eltern;
        const br_material* mat;
    };
    std::vector<Stufe> stapel{{root, basis, nullptr}};
    std::vector<Ecke> ecken;
    while (!stapel.empty()) {
        // Copied, because the pushes below may move the stack's memory. The stack replaces
        // recursion, so a deep tree does not use up the call stack.
        const Stufe s = stapel.back();
        stapel.pop_back();
        br_matrix34 lokal, welt;
        Matrix34_From_Transform(&lokal, &s.a->t);
        Matrix34_Mul(&welt, &lokal, &s.eltern);
        // An actor without a material takes the one of its nearest ancestor that has one, and
        // hands it on to its children.
        const br_material* mat = s.a->material ? s.a->material : s.mat;
        // BR_RSTYLE_NONE hides this model only; the children are still pushed and drawn.
        if (s.a->type == BR_ACTOR_MODEL && s.a->model && s.a->render_style != BR_RSTYLE_NONE) {
            br_matrix34 mv;
            Matrix34_Mul(&mv, &welt, &z.welt_zu_kamera);
            Modell_Zeichnen(ziel, *s.a->model, mat, mv, licht, hat_licht, ecken);
        }
        // Last child first on the stack: the first child is drawn first.
        for (auto it = s.a->children.rbegin(); it != s.a->children.rend(); ++it) stapel.push_back({it->get(), welt, mat});
    }
}

bool Point_To_Screen(const br_vector3& world, int* x, int* y)
{
    if (!z.hat_bild) return false;
    const br_vector3 p = Matrix34_Apply_P(&z.welt_zu_kamera, world);
    const int64_t d = -int64_t{p.v[2]};
    // Nearer than hither or behind the camera there is no screen position. Points beyond yon or
    // beside the picture do get one, so the result may lie outside the pixelmap.
    if (d < z.hither) return false;
    const Punkt q = Projizieren({p.v[0], p.v[1], p.v[2], 0, 0});
    // From sixteenths to whole pixels, rounded down: 7687 gives 480. The limits keep points far to
    // the side within int.
    if (x) *x = static_cast<int>(std::clamp<int64_t>(q.sx >> 4, -1000000, 1000000));
    if (y) *y = static_cast<int>(std::clamp<int64_t>(q.sy >> 4, -1000000, 1000000));
    return true;
}
