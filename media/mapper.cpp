/*
 * Draws a flat, textured card turned in space into a 16-bit picture. Mapper_Init copies the model
 * into blocks owned by the shared state M; angles and position then wait there until
 * Mappe_Polygone turns the vertices, moves and projects the first four, and walks the outline into
 * a table of left and right ends per row. The rows are filled by meeting eye rays with the card's
 * plane, which gives the texture point in perspective. Each drawing starts from the unturned
 * vertices, so rounding does not add up over repeated calls.
 */
#include "media/mapper.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "gfx/bild.h"
#include "system/bytes.h"
#include "system/fehler.h"
#include "system/protokoll.h"
#include "system/speicher.h"

namespace {

constexpr int32_t KARTE_PUNKTE[] = {
    -100, -100, 200,  100, -100, 200,  100, 100, 200,  -100, 100, 200,
    -100, -100, -100, 100, -100, -100, 100, 100, -100, -100, 100, -100,
};
// A polygon is its corner count n, n vertex numbers, the first number again to close the outline,
// and one more value: n + 3 entries, so 7 for a square. -1 ends the list.
constexpr int32_t KARTE_POLYGONE[] = {
    4, 0, 1, 2, 3, 0, 1,  4, 4, 7, 6, 5, 4, 2,  4, 1, 5, 6, 2, 1, 3,
    4, 4, 0, 3, 7, 4, 4,  4, 4, 5, 1, 0, 4, 5,  4, 3, 2, 6, 7, 3, 6,  -1,
};

// Degrees to radians, the program's own constant.
constexpr double GRAD = 0.01745293222;
constexpr int32_t AUGE = 200;  // distance of the screen from the eye
constexpr uint16_t SPANNE_LEER = 0xFFFF;

struct Spanne {
    uint16_t links, rechts;
};

struct Mapper_Zustand {
    int32_t winkel[3] = {};
    int32_t position[3] = {};
    Mapper_Modell modell{};
    int32_t listen_laenge = 0;
    Spanne* spannen = nullptr;
    int32_t* punkte = nullptr;     // the model's vertices
    int32_t* gedreht = nullptr;    // turned (and for the first four, moved) vertices
    int32_t* bildpunkte = nullptr; // projected x, y
    int32_t* polygone = nullptr;   // the model's polygon list
    int32_t* arbeit = nullptr;     // the polygons being drawn
    bool bereit = false;
};

Mapper_Zustand M;

template <typename T>
T* Block(size_t anzahl)
{
    void* p = Mem_Alloc(static_cast<uint32_t>(anzahl * sizeof(T)));
    if (p) std::memset(p, 0, anzahl * sizeof(T));
    return static_cast<T*>(p);
}

template <typename T>
void Weg(T*& p)
{
    if (p) Mem_Free(p);
    p = nullptr;
}

int32_t Gekappt(double v) { return static_cast<int32_t>(std::trunc(v)); }

// Turns about x, then y, then z, cutting each result towards zero before the next step uses it.
// With ax = 90 and the other angles 0, (0, 100, 0) becomes (0, 0, 99), because 99.99999995 loses
// its fraction.
void Mapper_Rotate()
{
    double ax = M.winkel[0] * GRAD, ay = M.winkel[1] * GRAD, az = M.winkel[2] * GRAD;
    double sx = std::sin(ax), cx = std::cos(ax), sy = std::sin(ay), cy = std::cos(ay), sz = std::sin(az),
           cz = std::cos(az);
    for (int i = 0; i < M.modell.Punkte_Anzahl; i++) {
        const int32_t* p = M.punkte + 3 * i;
        int32_t y1 = Gekappt(p[1] * cx - p[2] * sx);
        int32_t z1 = Gekappt(p[1] * sx + p[2] * cx);
        int32_t x2 = Gekappt(p[0] * cy + z1 * sy);
        int32_t z2 = Gekappt(-p[0] * sy + z1 * cy);
        int32_t x3 = Gekappt(x2 * cz - y1 * sz);
        int32_t y3 = Gekappt(x2 * sz + y1 * cz);
        int32_t* g = M.gedreht + 3 * i;
        g[0] = x3;
        g[1] = y3;
        g[2] = z2;
    }
}

// Moves the vertices in place, since Punkt later reads them for the card's plane; it must follow a
// fresh Mapper_Rotate, or the position would be added twice.
void Projizieren()
{
    int n = std::min(4, M.modell.Punkte_Anzahl);
    for (int i = 0; i < n; i++) {
        int32_t* g = M.gedreht + 3 * i;
        for (int k = 0; k < 3; k++) g[k] += M.position[k];
        // A vertex in the eye's plane keeps the point it had.
        if (g[2] != 0) {
            // Similar triangles: x = -100 at depth 400 lands at -100 * 200 / 400 = -50. The 64-bit
            // product keeps large coordinates from overflowing before the division.
            M.bildpunkte[2 * i] = static_cast<int32_t>(int64_t{g[0]} * AUGE / g[2]);
            M.bildpunkte[2 * i + 1] = static_cast<int32_t>(int64_t{g[1]} * AUGE / g[2]);
        }
    }
}

// The span table covers the destination's rows up to the table's size; x is
// kept inside the destination, so every span drawn lies in it.
struct Spannen_Ziel {
    int zeilen;
    int breite;
};

void Eintragen(const Spannen_Ziel& z, int64_t x, int64_t y)
{
    if (y < 0 || y >= z.zeilen) return;
    // A point beside the picture still counts, at the border column, so a row whose edge lies
    // outside is filled up to the border.
    auto xs = static_cast<uint16_t>(std::clamp<int64_t>(x, 0, z.breite - 1));
    Spanne& s = M.spannen[y];
    s.links = std::min(s.links, xs);
    s.rechts = std::max(s.rechts, xs);
}

void Kante(const Spannen_Ziel& z, int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int64_t dx = x2 - x1, dy = y2 - y1;
    if (dy == 0) {
        Eintragen(z, x1, y1);
        Eintragen(z, x2, y1);
        return;
    }
    if (dx == 0) {
        for (int64_t y = std::max<int64_t>(std::min(y1, y2), 0); y < std::max(y1, y2) && y < z.zeilen; y++)
            Eintragen(z, x1, y);
        return;
    }
    // Downwards the end row is left to the next edge; upwards every point counts.
    bool abwaerts = dy > 0;
    int64_t ady = dy < 0 ? -dy : dy;
    int64_t sy = dy < 0 ? -1 : 1;
    // One step per unit of the longer axis; the error term decides when the shorter one moves.
    // From (0, 0) to (4, 2) this enters (0, 0), (1, 1) and (2, 1), and leaves row 2 to the next
    // edge.
    int64_t schritte = std::max(dx, ady);
    int64_t x = x1, y = y1, fehler = 0;
    for (int64_t i = 0; i <= schritte; i++) {
        if (!(abwaerts && y == y2)) Eintragen(z, x, y);
        if (dx >= ady) {
            x++;
            fehler += ady;
            if (2 * fehler >= dx) {
                y += sy;
                fehler -= dx;
            }
        } else {
            y += sy;
            fehler += dx;
            if (2 * fehler >= ady) {
                x++;
                fehler -= ady;
            }
        }
    }
}

struct Vektor {
    int64_t x, y, z;
};
Vektor Kreuz(const Vektor& a, const Vektor& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vektor Punkt(int i) { return {M.gedreht[3 * i], M.gedreht[3 * i + 1], M.gedreht[3 * i + 2]}; }
Vektor Minus(const Vektor& a, const Vektor& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
int64_t Skalar(const Vektor& a, const Vektor& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

struct Textur {
    const uint8_t* pixel;
    int32_t breite;      // w: the texture counts as w x w
    int32_t grenze_u;    // w - 1
    int32_t grenze_v;    // the last row it really has
};

// The numerators a and b and the shared denominator c of a texture point. They change linearly
// along a row while their quotients do not, so the division waits until Probe, which needs c other
// than 0.
struct Span_Lauf {
    double c, a, b;       // at the current sample
    double dc, da, db;    // per pixel
    int32_t w;
};

void Probe(const Span_Lauf& s, double* u, double* v)
{
    *u = std::round(s.w * s.a / s.c);
    *v = std::round(s.w * s.b / s.c);
}

// n pixels between the samples (ua, va) and (ub, vb), the first at `ziel`.
void Stueck(uint8_t* ziel, int n, double ua, double va, double ub, double vb, const Textur& t)
{
    if (n <= 0) return;
    ua = std::clamp(ua, 0.0, double(t.grenze_u));
    ub = std::clamp(ub, 0.0, double(t.grenze_u));
    va = std::clamp(va, 0.0, double(t.grenze_v));
    vb = std::clamp(vb, 0.0, double(t.grenze_v));
    double su = (ub - ua) / n, sv = (vb - va) / n;
    // Starts at 1: with n = 2 and u going from 10 to 14 the pixels show 12 and 14, and the next
    // piece goes on from 14.
    for (int k = 1; k <= n; k++) {
        auto u = static_cast<int64_t>(std::lround(ua + su * k));
        auto v = static_cast<int64_t>(std::lround(va + sv * k));
        uint16_t texel = Lese_U16(t.pixel + 2 * (v * t.breite + u));
        // Texel 0 is transparent: the picture keeps its pixel.
        if (texel != 0) Schreibe_U16(ziel, texel);
        ziel += 2;
    }
}

}  // namespace

// Six faces are listed but the polygon count is 1, so just the square 0, 1, 2, 3 is drawn.
const Mapper_Modell Mapper_Karte = {8, 1, KARTE_PUNKTE, KARTE_POLYGONE};

void Mapper_Init(const Mapper_Modell& modell)
{
    Mapper_Free();
    M.winkel[0] = M.winkel[1] = M.winkel[2] = 0;
    M.position[0] = M.position[1] = M.position[2] = 0;
    M.modell = modell;
    int32_t laenge = 0;
    while (modell.Polygone && modell.Polygone[laenge] != -1) laenge++;
    M.listen_laenge = laenge;
    auto n = static_cast<size_t>(std::max(modell.Punkte_Anzahl, 0));
    M.spannen = Block<Spanne>(MAPPER_ZEILEN);
    if (!M.spannen) Programm_Fehler(1);
    M.punkte = Block<int32_t>(3 * n + 1);
    if (!M.punkte) Programm_Fehler(2);
    M.gedreht = Block<int32_t>(3 * n + 1);
    if (!M.gedreht) Programm_Fehler(3);
    M.bildpunkte = Block<int32_t>(2 * n + 1);
    if (!M.bildpunkte) Programm_Fehler(4);
    M.polygone = Block<int32_t>(static_cast<size_t>(laenge) + 1);
    M.arbeit = Block<int32_t>(static_cast<size_t>(laenge) + 1);
    // A single missing block leaves the mapper switched off; the blocks that were obtained stay
    // with M until Mapper_Free.
    M.bereit = M.spannen && M.punkte && M.gedreht && M.bildpunkte && M.polygone && M.arbeit;
    if (!M.bereit) return;
    if (n) std::memcpy(M.punkte, modell.Punkte, 3 * n * sizeof(int32_t));
    if (laenge) std::memcpy(M.polygone, modell.Polygone, static_cast<size_t>(laenge) * sizeof(int32_t));
}

void Mapper_Set_Winkel(int ax, int ay, int az)
{
    M.winkel[0] = ax;
    M.winkel[1] = ay;
    M.winkel[2] = az;
}

// Takes effect at the next Mappe_Polygone. With all angles 0, the front square of Mapper_Karte
// appears 200 pixels wide at tz = 0 and 100 wide at tz = 200.
void Mapper_Set_Position(int tx, int ty, int tz)
{
    M.position[0] = tx;
    M.position[1] = ty;
    M.position[2] = tz;
}

void Mapper_Set_Basis(int, int) {}

void Mapper_Free()
{
    Weg(M.spannen);
    Weg(M.punkte);
    Weg(M.gedreht);
    Weg(M.bildpunkte);
    Weg(M.polygone);
    Weg(M.arbeit);
    M.bereit = false;
}

// Gives the point relative to the picture's centre, as the last projection left it; 0, 0 for a
// vertex past the fourth or without a successful set-up.
void Mapper_Bildpunkt(int i, int* x, int* y)
{
    bool da = M.bereit && i >= 0 && i < std::min(4, M.modell.Punkte_Anzahl);
    *x = da ? M.bildpunkte[2 * i] : 0;
    *y = da ? M.bildpunkte[2 * i + 1] : 0;
}

void Mappe_Polygone(Bild* ziel, const Bild* textur)
{
    // Nothing to draw with after a failed set-up, and only two bytes a pixel.
    if (!M.bereit || !ziel || !textur || !ziel->Map || !textur->Map) return;
    const Bild_Map& zm = *ziel->Map;
    const Bild_Map& tm = *textur->Map;
    if (Bytes_Pro_Pixel(zm.Tiefe) != 2 || Bytes_Pro_Pixel(tm.Tiefe) != 2 || !zm.Pixel || !tm.Pixel) return;
    if (zm.Br <= 0 || zm.Ho <= 0 || tm.Br <= 0 || tm.Ho <= 0) return;
    // A texture 64 wide and 32 high gets the limits 63 and 31: v is scaled as if there were 64
    // rows, and whatever falls below row 31 repeats that row.
    Textur t{tm.Pixel, tm.Br, tm.Br - 1, std::min(tm.Br, tm.Ho) - 1};

    Mapper_Rotate();
    Projizieren();
    char zeile[64];
    std::snprintf(zeile, sizeof zeile, "Adresse: %x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(zm.Pixel)));
    Debug_Zeile(zeile, 1, 0xFFFF);

    // The working list: the first (polygon count) polygons.
    int32_t ende = 0;
    for (int p = 0; p < M.modell.Polygon_Anzahl && ende < M.listen_laenge; p++) {
        int32_t n = M.polygone[ende];
        if (n < 1 || ende + n + 3 > M.listen_laenge) break;
        ende += n + 3;
    }
    if (ende) std::memcpy(M.arbeit, M.polygone, static_cast<size_t>(ende) * sizeof(int32_t));
    std::snprintf(zeile, sizeof zeile, "Polygon: %x", static_cast<unsigned>(reinterpret_cast<uintptr_t>(M.spannen)));
    Debug_Zeile(zeile, 1, 0xFFFF);
    if (ende == 0) return;

    Spannen_Ziel z{std::min(zm.Ho, MAPPER_ZEILEN), std::min(zm.Br, 65535)};
    int32_t mx = zm.Br / 2, my = zm.Ho / 2;
    int32_t y_min = zm.Ho, y_max = 0;
    bool punkte_ok = true;
    for (int32_t pos = 0; pos < ende;) {
        int32_t n = M.arbeit[pos];
        for (int r = 0; r < z.zeilen; r++) M.spannen[r] = {SPANNE_LEER, 0};
        for (int k = 0; k < n; k++) {
            int32_t i1 = M.arbeit[pos + 1 + k], i2 = M.arbeit[pos + 2 + k];
            // Only the first four vertices are projected.
            if (i1 < 0 || i1 >= 4 || i2 < 0 || i2 >= 4 || i1 >= M.modell.Punkte_Anzahl ||
                i2 >= M.modell.Punkte_Anzahl) {
                punkte_ok = false;
                continue;
            }
            int64_t x1 = int64_t{M.bildpunkte[2 * i1]} + mx, y1 = int64_t{M.bildpunkte[2 * i1 + 1]} + my;
            int64_t x2 = int64_t{M.bildpunkte[2 * i2]} + mx, y2 = int64_t{M.bildpunkte[2 * i2 + 1]} + my;
            y_min = static_cast<int32_t>(std::clamp<int64_t>(std::min({int64_t{y_min}, y1, y2}), 0, zm.Ho));
            y_max = static_cast<int32_t>(std::clamp<int64_t>(std::max({int64_t{y_max}, y1, y2}), 0, zm.Ho));
            Kante(z, x1, y1, x2, y2);
        }
        pos += n + 3;
    }
    // One vertex number out of range cancels the whole drawing, even when good edges are already
    // in the table.
    if (!punkte_ok) return;

    // The texture frame of the first polygon: x along its first edge, y along its last.
    const int32_t* p = M.arbeit;
    if (p[0] < 4) return;
    Vektor p0 = Punkt(p[1]);
    Vektor u = Minus(Punkt(p[2]), p0);
    Vektor v = Minus(Punkt(p[4]), p0);
    // The ray d through a pixel meets the card at p0 + s * u + t * v. Solving gives s = (d . na) /
    // (d . nc) and t = (d . nb) / (d . nc), both 0 to 1 across the card, so three cross products
    // serve all pixels.
    Vektor nc = Kreuz(u, v), na = Kreuz(v, p0), nb = Kreuz(p0, u);

    Debug_Zeile("Mappe jetzt!", 1, 0xFFFF);
    int64_t summe = 0;
    // Stops one row before the table's end because the loop reads row r + 1.
    int32_t bis = std::min(y_max, z.zeilen - 1);
    for (int32_t r = y_min; r < bis; r++) {
        // Each row takes the span recorded one row further down.
        const Spanne& s = M.spannen[r + 1];
        if (s.links == SPANNE_LEER) continue;
        int32_t l = int32_t{s.rechts} - int32_t{s.links};
        if (l <= 0) continue;
        summe += l;
        if (l >= zm.Br) continue;
        Vektor d{int64_t{s.links} - mx, int64_t{r} - my, AUGE};
        // One pixel to the right adds 1 to d.x, so each dot product grows by the x of its normal:
        // that is the step per pixel.
        Span_Lauf lauf{double(Skalar(d, nc)), double(Skalar(d, na)), double(Skalar(d, nb)),
                       double(nc.x),         double(na.x),         double(nb.x),         t.breite};
        // A ray that runs along the card's plane has no texture point.
        if (lauf.c == 0 || lauf.c + lauf.dc * l == 0) continue;
        uint8_t* zeile_px = zm.Pixel + static_cast<size_t>(r) * static_cast<size_t>(zm.Zeilen_Bytes) + 2 * size_t{s.links};
        double ua, va, ub, vb;
        Probe(lauf, &ua, &va);
        int32_t fertig = 0;
        // Divides for the perspective at every second pixel and lets Stueck interpolate between. l
        // = 6 gives pieces of 2 and 2 and a rest of 1, so the row gets l - 1 pixels.
        while (fertig + 2 < l) {
            lauf.c += 2 * lauf.dc;
            lauf.a += 2 * lauf.da;
            lauf.b += 2 * lauf.db;
            // c can still reach 0 at an inner sample although both ends of the row were checked,
            // and Probe divides by it.
            if (lauf.c == 0) break;
            Probe(lauf, &ub, &vb);
            Stueck(zeile_px + 2 * fertig, 2, ua, va, ub, vb, t);
            ua = ub;
            va = vb;
            fertig += 2;
        }
        int32_t rest = l - fertig - 1;
        if (rest > 0) {
            lauf.c += rest * lauf.dc;
            lauf.a += rest * lauf.da;
            lauf.b += rest * lauf.db;
            if (lauf.c == 0) continue;
            Probe(lauf, &ub, &vb);
            Stueck(zeile_px + 2 * fertig, rest, ua, va, ub, vb, t);
        }
    }
    std::snprintf(zeile, sizeof zeile, "%lld", static_cast<long long>(summe));
    Debug_Zeile(zeile, 1, 0xFFFF);
}
