#include "match/szene_feld.h"

#include "match/spieltag.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
// ELF_OHNE_SSE2 takes the plain lane code on x86 too: a test compiles the
// file so, to hold the two ways to the same cells.
#if defined(__SSE2__) && !defined(ELF_OHNE_SSE2)
#include <emmintrin.h>
#endif

uint8_t Spielfeld_Raster[2][RASTER_SPALTEN * RASTER_SPALTE];
uint8_t Szenen_Zellen_X[SZENE_OBJEKTE];
int16_t Szenen_Frame_X[SZENE_OBJEKTE];
uint8_t Szenen_Frame_Y[SZENE_OBJEKTE];
int16_t Szenen_Kaderplatz[SZENEN_SPIELER];
uint8_t Szenen_Nummern[SZENEN_SPIELER];
int16_t Szenen_Zonen[4][SZENEN_SPIELER];
int16_t Szenen_Start_X[SZENE_OBJEKTE];
int16_t Szenen_Start_Y[SZENE_OBJEKTE];
uint8_t Szenen_Taktik[2][7];
uint8_t Szenen_Sperre[SZENEN_SPIELER];
Weg Ballweg;

namespace {

int Vorzeichen(int v) { return (v > 0) - (v < 0); }

// The human manager of a club, -1 for a computer club.
int Feld_Mensch_Von(int verein)
{
    int m = 255;
    if (verein < 0 || verein >= VEREINE_ANZAHL || !Get_Manager_Von_Verein(verein, &m)) return -1;
    return m < MANAGER_SLOTS ? m : -1;
}

// The Kaderplatz record of a scene player of a human club, null otherwise.
Kaderplatz* Kaderplatz_Von(int index, int m)
{
    if (m < 0 || index < 0 || index >= SZENEN_SPIELER) return nullptr;
    const int platz = index - Erster_Index(Szenen_Seite(index));
    return platz < KADERPLATZ_PLAETZE ? &Kaderplatz_Tabelle[m][platz] : nullptr;
}

// A uniform draw in lo..hi that lies in a..b: drawn again while it falls
// outside, as long as the two ranges meet at all.
int Ziehe_In(int lo, int hi, int a, int b)
{
    if (hi < a || lo > b) return std::clamp(lo, a, b);
    for (int i = 0; i < 1000; i++) {
        const int v = Get_Zufall(lo, hi);
        if (v >= a && v <= b) return v;
    }
    return std::clamp(lo, a, b);
}

// Places a player on (x, y) or, while the cell is taken, on a neighbour
// drawn by the jitter; once the jitter has gone on too long the nearest free
// cell takes him (a side has eleven players, the pitch 1,075 cells).
void Platziere(int index, int x, int y, bool spiel_zufall)
{
    const int layer = Szenen_Seite(index);
    x = std::clamp(x, -1, SZENE_BREITE);
    y = std::clamp(y, -1, SZENE_HOEHE);
    for (int versuch = 0; versuch < 4000; versuch++) {
        if (Set_Spieler_Feld(index, x, y, layer)) return;
        const int dx = spiel_zufall ? Get_Zufall_Spiel(0, 2) - 1 : Get_Zufall(-1, 1);
        const int dy = spiel_zufall ? Get_Zufall_Spiel(0, 2) - 1 : Get_Zufall(-1, 1);
        x = std::clamp(x + dx, 0, SZENE_LETZTE_SPALTE);
        y = std::clamp(y + dy, 0, SZENE_LETZTE_ZEILE);
    }
    for (int r = 0; r <= SZENE_BREITE; r++)
        for (int cx = x - r; cx <= x + r; cx++)
            for (int cy = y - r; cy <= y + r; cy++)
                if (Set_Spieler_Feld(index, cx, cy, layer)) return;
}

}  // namespace

void Szene_Reset()
{
    std::memset(Spielfeld_Raster, 0, sizeof Spielfeld_Raster);
    std::memset(Szenen_Zellen_X, 0, sizeof Szenen_Zellen_X);
    std::memset(Spielzustand.Szenen_Zellen_Y, 0, sizeof Spielzustand.Szenen_Zellen_Y);
    std::memset(Szenen_Frame_X, 0, sizeof Szenen_Frame_X);
    std::memset(Szenen_Frame_Y, 0, sizeof Szenen_Frame_Y);
    std::memset(Szenen_Spieler, 0, sizeof Szenen_Spieler);
    std::fill(std::begin(Szenen_Kaderplatz), std::end(Szenen_Kaderplatz), int16_t(-1));
    std::memset(Szenen_Nummern, 0, sizeof Szenen_Nummern);
    std::memset(Szenen_Zonen, 0, sizeof Szenen_Zonen);
    std::memset(Szenen_Start_X, 0, sizeof Szenen_Start_X);
    std::memset(Szenen_Start_Y, 0, sizeof Szenen_Start_Y);
    std::memset(Szenen_Sperre, 0, sizeof Szenen_Sperre);
    Ballweg = Weg{};
    Spielzustand.Ball_Zelle[0] = Spielzustand.Ball_Zelle[1] = 0;
    Spielzustand.Ball_Vorher[0] = Spielzustand.Ball_Vorher[1] = 0;
    Spielzustand.Abfang[0] = Spielzustand.Abfang[1] = 0;
}

namespace {

// The straight path, cut off after `schritte` steps, drawn by its
// accumulators: the entries a short path has are the same as the full
// path's first ones. Paths longer than the pitch take this way.
void Weg_Gerechnet(Weg& weg, int x0, int y0, int x1, int y1, int schritte)
{
    const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
    const int m = std::max(dx, dy);
    const int fx = m ? dx * 100 / m : 0;
    const int fy = m ? dy * 100 / m : 0;
    const int sx = Vorzeichen(x1 - x0), sy = Vorzeichen(y1 - y0);
    int x = x0, y = y0, ax = 0, ay = 0, n = 0;
    while (!(x == x1 && y == y1) && n < schritte) {
        weg.x[n] = uint8_t(x);
        weg.y[n] = uint8_t(y);
        // the last entry is kept for the cell the path stops on
        if (++n >= WEG_MAX - 1) break;
        // The truncated fraction of a shallow slope would leave the slower
        // axis behind, and the path would crawl on along the goal line past
        // its length; an axis with as far to go as the other steps at once.
        const int rest = std::max(std::abs(x1 - x), std::abs(y1 - y));
        const bool x_muss = std::abs(x1 - x) >= rest, y_muss = std::abs(y1 - y) >= rest;
        if (x != x1) {
            ax += fx;
            if (ax >= 100 - fx || x_muss) {
                x += sx;
                ax -= 100;
            }
        }
        if (y != y1) {
            ay += fy;
            if (ay >= 100 - fy || y_muss) {
                y += sy;
                ay -= 100;
            }
        }
    }
    weg.x[n] = uint8_t(x);
    weg.y[n] = uint8_t(y);
    weg.laenge = uint8_t(n + 1);
}

// Every tick draws a path for each mover and for the ball, always over the
// same few lengths: a path depends only on how far it goes along each axis
// and in which direction. The accumulators step the longer axis at every
// step and the two axes alike, so a path is its longer length and, for
// the shorter one, the steps on which that axis moves (bit n: step n + 1),
// worked out once for every pair of lengths on the pitch.
constexpr int WEG_TAFEL_LAENGE = SZENE_BREITE;  // lengths 0..42
struct Weg_Tafel {
    uint64_t kurz[WEG_TAFEL_LAENGE][WEG_TAFEL_LAENGE] = {};
    bool stimmt = true;  // every path stepped its longer axis at every step
    constexpr Weg_Tafel()
    {
        for (int lang = 0; lang < WEG_TAFEL_LAENGE; lang++)
            for (int k = 0; k <= lang; k++) {
                // the accumulators as Weg_Gerechnet runs them, from (0, 0) to (lang, k)
                const int fk = lang ? k * 100 / lang : 0;
                int l = 0, y = 0, ay = 0, n = 0;
                uint64_t bits = 0;
                while (!(l == lang && y == k)) {
                    const int rest = std::max(lang - l, k - y);
                    if (lang - l < rest || n >= lang) {
                        stimmt = false;
                        break;
                    }
                    if (y != k) {
                        ay += fk;
                        if (ay >= 100 - fk || k - y >= rest) {
                            y++;
                            ay -= 100;
                            bits |= uint64_t(1) << n;
                        }
                    }
                    l++;
                    n++;
                }
                kurz[lang][k] = bits;
            }
    }
};
constexpr Weg_Tafel WEGE;
static_assert(WEGE.stimmt);

constexpr Weg_Schritt_Tafel Kurz_Schritte_Von(const Weg_Tafel& t)
{
    Weg_Schritt_Tafel k{};
    for (int l = 0; l < WEG_TAFEL_LAENGE; l++)
        for (int j = 0; j < WEG_TAFEL_LAENGE; j++) k.kurz[l][j] = t.kurz[l][j];
    return k;
}

}  // namespace

constexpr Weg_Schritt_Tafel Weg_Kurz_Schritte = Kurz_Schritte_Von(WEGE);

namespace {

void Weg_Schritte(Weg& weg, int x0, int y0, int x1, int y1, int schritte)
{
    const int dx = x1 - x0, dy = y1 - y0;
    const unsigned ax = unsigned(std::abs(dx)), ay = unsigned(std::abs(dy));
    if (ax >= unsigned(WEG_TAFEL_LAENGE) || ay >= unsigned(WEG_TAFEL_LAENGE)) {
        Weg_Gerechnet(weg, x0, y0, x1, y1, schritte);
        return;
    }
    // the longer axis (x when both are as long) steps at every step
    const bool x_lang = ax >= ay;
    const int lang_schritt = x_lang ? Vorzeichen(dx) : Vorzeichen(dy);
    const int kurz_schritt = x_lang ? Vorzeichen(dy) : Vorzeichen(dx);
    uint8_t* lang = x_lang ? weg.x : weg.y;
    uint8_t* kurz = x_lang ? weg.y : weg.x;
    const int laenge = int(x_lang ? ax : ay);
    const int n = std::clamp(schritte, 0, laenge);
    uint64_t bits = Weg_Kurz_Schritte.kurz[laenge][x_lang ? ay : ax];
    int l = x_lang ? x0 : y0, k = x_lang ? y0 : x0;
    for (int j = 0; j <= n; j++) {
        lang[j] = uint8_t(l);
        kurz[j] = uint8_t(k);
        l += lang_schritt;
        k += kurz_schritt & -int(bits & 1);
        bits >>= 1;
    }
    weg.laenge = uint8_t(n + 1);
}

}  // namespace

void Calc_Ballweg(Weg& weg, int x0, int y0, int x1, int y1)
{
    if (&weg == &Ballweg) {
        y1 = y0 < 8 ? 11 : (y0 > 16 ? 13 : SZENE_MITTE);
        Spielzustand.Tor_Zeile = uint8_t(y1);
    }
    Weg_Schritte(weg, x0, y0, x1, y1, WEG_MAX);
}

void Calc_Weg_Anfang(Weg& weg, int x0, int y0, int x1, int y1, int schritte)
{
    Weg_Schritte(weg, x0, y0, x1, y1, std::clamp(schritte, 0, WEG_MAX));
}

void Calc_Weg_Zelle_Weit(int x0, int y0, int x1, int y1, int schritte, int* x, int* y)
{
    Weg weg;
    Weg_Schritte(weg, x0, y0, x1, y1, std::clamp(schritte, 0, WEG_MAX));
    *x = weg.x[weg.laenge - 1];
    *y = weg.y[weg.laenge - 1];
}

void Calc_Ballweg_Zum_Tor()
{
    Calc_Ballweg(Ballweg, Spielzustand.Ball_Zelle[0], Spielzustand.Ball_Zelle[1], Spielzustand.Tor_X,
                 Spielzustand.Tor_Zeile);
}

namespace {

// Vectors of the SSE2 every x86-64 has (plain vectors elsewhere): eight
// 16-bit lanes, sixteen bytes, and the mask a byte compare gives.
typedef int16_t Feld_Acht __attribute__((vector_size(16)));
typedef uint8_t Feld_Sechzehn __attribute__((vector_size(16)));
typedef int8_t Feld_Sechzehn_Z __attribute__((vector_size(16)));
typedef uint16_t Feld_Acht_U __attribute__((vector_size(16)));

// Lane moves go through SSE2 or a plain loop: a compiler's own shuffle
// builtin would tie the file to that compiler.

// Sixteen bytes of a side's block of the cell tables, widened to two
// vectors of eight 16-bit lanes (the first eight bytes in the first).
[[gnu::always_inline]] inline void Lanes_Breit(const uint8_t* p, Feld_Acht lanes[2])
{
#if defined(__SSE2__) && !defined(ELF_OHNE_SSE2)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i null = _mm_setzero_si128();
    lanes[0] = Feld_Acht(_mm_unpacklo_epi8(bytes, null));
    lanes[1] = Feld_Acht(_mm_unpackhi_epi8(bytes, null));
#else
    for (int j = 0; j < 8; j++) {
        lanes[0][j] = p[j];
        lanes[1][j] = p[8 + j];
    }
#endif
}

// Sixteen mask lanes (all ones or 0) as sixteen mask bytes, a's first.
Feld_Sechzehn_Z Bytes_Von_Lanes(Feld_Acht a, Feld_Acht b)
{
#if defined(__SSE2__) && !defined(ELF_OHNE_SSE2)
    return Feld_Sechzehn_Z(_mm_packs_epi16(__m128i(a), __m128i(b)));
#else
    Feld_Sechzehn_Z bytes;
    for (int j = 0; j < 8; j++) {
        bytes[j] = int8_t(a[j]);
        bytes[8 + j] = int8_t(b[j]);
    }
    return bytes;
#endif
}

// The lanes with their partner N lanes away swapped (lane j takes lane j ^ N;
// N is 4, 2 or 1): three such steps bring every lane's best to each lane.
template <int N>
Feld_Acht Feld_Tausch(Feld_Acht a)
{
    static_assert(N == 4 || N == 2 || N == 1);
#if defined(__SSE2__) && !defined(ELF_OHNE_SSE2)
    const __m128i v = __m128i(a);
    if constexpr (N == 4) return Feld_Acht(_mm_shuffle_epi32(v, 0x4E));
    else if constexpr (N == 2) return Feld_Acht(_mm_shuffle_epi32(v, 0xB1));
    else return Feld_Acht(_mm_shufflehi_epi16(_mm_shufflelo_epi16(v, 0xB1), 0xB1));
#else
    Feld_Acht t;
    for (int j = 0; j < 8; j++) t[j] = a[j ^ N];
    return t;
#endif
}

// The players of a side on the pitch within `nah` columns and rows of (x, y)
// (goal side only with tor_seitig) and, with ZWEI, all within `weit` too.
template <bool ZWEI>
void Nahe_Zaehlen(int x, int y, int seite, int weit, int nah, bool tor_seitig, int& n_weit, int& n_nah)
{
    const int erster = Erster_Index(seite & 1);
    const int reichweite = ZWEI ? std::max(weit, nah) : nah;
    if (reichweite < 0) return;
    // goal side: between the cell and the side's own goal line
    const int richtung = seite ? 1 : -1;
    // most players stand out of reach: one test of the column sends them on
    const unsigned breite = 2u * unsigned(reichweite);
    for (int i = erster; i < erster + SZENE_SEITE; i++) {
        const int px = Szenen_Zellen_X[i];
        if (unsigned(px - x + reichweite) > breite) continue;
        const int py = Spielzustand.Szenen_Zellen_Y[i];
        if (!ZWEI && unsigned(py - y + reichweite) > breite) continue;
        if (Szenen_Frame_X[i] == 0) continue;
        const bool seitig = !tor_seitig | ((px - x) * richtung >= 0);
        if (ZWEI) {
            const int d = std::max(std::abs(px - x), std::abs(py - y));
            n_weit += int(d <= weit);
            n_nah += int((d <= nah) & seitig);
        } else {
            n_nah += int(seitig);
        }
    }
}

// The same counts over the side's eleven in 16-bit lanes, two vectors of
// eight (the sixteen table entries from here hold them): the holder asks
// them for every receiver, the tick around the ball. Cells and reaches that
// 16 bits do not hold go the plain way.

bool Nahe_In_Lanes(int x, int y, int reichweite)
{
    return std::abs(x) <= 1000 && std::abs(y) <= 1000 && reichweite <= 1000;
}

// Per lane: on the pitch and of the side (all bits), and the distance
// (larger of columns and rows) and the signed column offset from (x, y).
struct Nahe_Vektoren {
    Feld_Acht dabei[2], abstand[2], dx[2];
};

// The lanes of each side: 0..10 for side 0, 4..14 for side 1.
constexpr Feld_Acht NAHE_SEITE[2][2] = {{{-1, -1, -1, -1, -1, -1, -1, -1}, {-1, -1, -1, 0, 0, 0, 0, 0}},
                                        {{0, 0, 0, 0, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1, -1, 0}}};

[[gnu::always_inline]] inline Nahe_Vektoren Nahe_Laden(int x, int y, int seite)
{
    const int basis = seite ? SZENE_OBJEKTE - 16 : 0;
    Feld_Acht px[2], py[2];
    Lanes_Breit(Szenen_Zellen_X + basis, px);
    Lanes_Breit(Spielzustand.Szenen_Zellen_Y + basis, py);
    Nahe_Vektoren v;
    for (int h = 0; h < 2; h++) {
        Feld_Acht feld;
        std::memcpy(&feld, Szenen_Frame_X + basis + 8 * h, sizeof feld);
        v.dabei[h] = Feld_Acht(feld != 0) & NAHE_SEITE[seite][h];
        v.dx[h] = px[h] - int16_t(x);
        const Feld_Acht dy = py[h] - int16_t(y);
        const Feld_Acht ax = v.dx[h] < 0 ? -v.dx[h] : v.dx[h], ay = dy < 0 ? -dy : dy;
        v.abstand[h] = ax > ay ? ax : ay;
    }
    return v;
}

// The lanes whose mask is set, summed (each lane's mask all bits or none).
int Nahe_Summe(Feld_Acht a, Feld_Acht b)
{
    const Feld_Acht eins = (a & 1) + (b & 1);
    uint64_t w[2];
    std::memcpy(w, &eins, sizeof w);
    return int(((w[0] + w[1]) * 0x0001000100010001ull) >> 48);
}

// Goal side, per lane: between the cell and the side's own goal line.
Feld_Acht Nahe_Seitig(const Feld_Acht& dx, int seite, bool tor_seitig)
{
    if (!tor_seitig) return Feld_Acht{} - 1;
    return Feld_Acht(seite ? dx >= 0 : dx <= 0);
}

}  // namespace

void Count_Spieler_Nahe_Zwei(int x, int y, int seite, int weit, int nah, bool tor_seitig, uint8_t* n_weit,
                             uint8_t* n_nah)
{
    int a = 0, b = 0;
    seite &= 1;
    if (std::max(weit, nah) >= 0 && Nahe_In_Lanes(x, y, std::max(weit, nah))) {
        const Nahe_Vektoren v = Nahe_Laden(x, y, seite);
        Feld_Acht w[2], n[2];
        for (int h = 0; h < 2; h++) {
            w[h] = v.dabei[h] & Feld_Acht(v.abstand[h] <= int16_t(weit));
            n[h] = v.dabei[h] & Feld_Acht(v.abstand[h] <= int16_t(nah)) & Nahe_Seitig(v.dx[h], seite, tor_seitig);
        }
        a = Nahe_Summe(w[0], w[1]);
        b = Nahe_Summe(n[0], n[1]);
    } else {
        Nahe_Zaehlen<true>(x, y, seite, weit, nah, tor_seitig, a, b);
    }
    *n_weit = uint8_t(a);
    *n_nah = uint8_t(b);
}

uint8_t Count_Spieler_Nahe(int x, int y, int seite, int reichweite, bool tor_seitig)
{
    seite &= 1;
    if (reichweite >= 0 && Nahe_In_Lanes(x, y, reichweite)) {
        const Nahe_Vektoren v = Nahe_Laden(x, y, seite);
        Feld_Acht n[2];
        for (int h = 0; h < 2; h++)
            n[h] = v.dabei[h] & Feld_Acht(v.abstand[h] <= int16_t(reichweite)) &
                   Nahe_Seitig(v.dx[h], seite, tor_seitig);
        return uint8_t(Nahe_Summe(n[0], n[1]));
    }
    int keiner = 0, n = 0;
    Nahe_Zaehlen<false>(x, y, seite, -1, reichweite, tor_seitig, keiner, n);
    return uint8_t(n);
}

uint8_t Count_Spieler_Vorn(int seite)
{
    // Every attacker's move asks it: the side's eleven are looked at in
    // sixteen byte lanes (the sixteen table entries from here hold them).
    const int basis = (seite & 1) ? SZENE_OBJEKTE - 16 : 0;
    Feld_Sechzehn xs, ys;
    Feld_Acht lo, hi;
    std::memcpy(&xs, Szenen_Zellen_X + basis, sizeof xs);
    std::memcpy(&ys, Spielzustand.Szenen_Zellen_Y + basis, sizeof ys);
    // on the pitch: the frame's x not 0
    std::memcpy(&lo, Szenen_Frame_X + basis, sizeof lo);
    std::memcpy(&hi, Szenen_Frame_X + basis + 8, sizeof hi);
    const Feld_Sechzehn dabei = Feld_Sechzehn(Bytes_Von_Lanes(lo != 0, hi != 0));
    const Feld_Sechzehn vorn = dabei & Feld_Sechzehn(xs > 8) & Feld_Sechzehn(ys < 16);
    uint64_t w[2];
    std::memcpy(w, &vorn, sizeof w);
    // the side's lanes: 0..10 for side 0, 4..14 for side 1 (bit 0 of a byte);
    // the two halves added bytewise, then the bytes summed in the top one
    constexpr uint64_t EINS = 0x0101010101010101ull;
    const uint64_t m0 = (seite & 1) ? EINS << 32 : EINS, m1 = (seite & 1) ? EINS >> 8 : 0x010101ull;
    return uint8_t((((w[0] & m0) + (w[1] & m1)) * EINS) >> 56);
}

namespace {

// One cell of a path as Count_Gegner_Auf_Weg counts it: a player of the
// side there counts, and with a pick may become the interceptor.
inline void Gegner_Auf_Zelle(const uint8_t* raster, int x, int y, int seite, bool waehlen, int& n)
{
    // a path's cells are bytes: only those past the pitch's last column or row lie off it
    if (x > SZENE_LETZTE_SPALTE || y > SZENE_LETZTE_ZEILE) return;
    const uint8_t wer = raster[x * RASTER_SPALTE + y];
    if (!wer) return;
    n++;
    if (waehlen && (Spielzustand.Abfang[seite] == 0 || Get_Zufall(0, 1) == 1)) Spielzustand.Abfang[seite] = wer;
}

}  // namespace

uint8_t Count_Gegner_Auf_Weg(const Weg& weg, int seite, bool waehlen)
{
    seite &= 1;
    if (waehlen) Spielzustand.Abfang[seite] = 0;
    const uint8_t* raster = Spielfeld_Raster[seite];
    int n = 0;
    const int ende = std::min(int(weg.laenge) - 1, WEG_MAX);
    for (int k = 0; k < ende; k++) Gegner_Auf_Zelle(raster, weg.x[k], weg.y[k], seite, waehlen, n);
    return uint8_t(n);
}

uint8_t Count_Gegner_Auf_Strecke(int x0, int y0, int x1, int y1, int seite, bool waehlen, int* laenge)
{
    const int dx = x1 - x0, dy = y1 - y0;
    const unsigned ax = unsigned(std::abs(dx)), ay = unsigned(std::abs(dy));
    if (ax >= unsigned(WEG_TAFEL_LAENGE) || ay >= unsigned(WEG_TAFEL_LAENGE)) {
        Weg weg;
        Calc_Ballweg(weg, x0, y0, x1, y1);
        *laenge = weg.laenge;
        return Count_Gegner_Auf_Weg(weg, seite, waehlen);
    }
    seite &= 1;
    if (waehlen) Spielzustand.Abfang[seite] = 0;
    const uint8_t* raster = Spielfeld_Raster[seite];
    // the cells as Weg_Schritte draws them, the last one left out
    const bool x_lang = ax >= ay;
    const int lang_schritt = x_lang ? Vorzeichen(dx) : Vorzeichen(dy);
    const int kurz_schritt = x_lang ? Vorzeichen(dy) : Vorzeichen(dx);
    const int schritte = int(x_lang ? ax : ay);
    uint64_t bits = Weg_Kurz_Schritte.kurz[schritte][x_lang ? ay : ax];
    int l = x_lang ? x0 : y0, k = x_lang ? y0 : x0, n = 0;
    for (int j = 0; j < schritte; j++) {
        const int x = uint8_t(x_lang ? l : k), y = uint8_t(x_lang ? k : l);
        Gegner_Auf_Zelle(raster, x, y, seite, waehlen, n);
        l += lang_schritt;
        k += kurz_schritt & -int(bits & 1);
        bits >>= 1;
    }
    *laenge = schritte + 1;
    return uint8_t(n);
}

int Check_Weg_Feld(const Weg& weg, int x, int y)
{
    for (int k = 0; k < weg.laenge && k < WEG_MAX; k++)
        if (weg.x[k] == x && weg.y[k] == y) return 1;
    return 0;
}

int Check_Strafraum(int seite, int x, int y)
{
    if (x != STRAFRAUM_ZAEHLEN) return (x >= 0) & (x <= 10) & (y >= 4) & (y <= 20);
    // Asked at every step of a scene: the 17 rows of a column are read as two
    // words and a byte, and a word's taken cells are counted at once (the top
    // bit of each byte that is not 0, those bits summed in the top byte).
    constexpr uint64_t UNTEN = 0x7F7F7F7F7F7F7F7Full, OBEN = 0x8080808080808080ull;
    const auto zaehle = [](uint64_t acht) {
        return int(((((acht | ((acht & UNTEN) + UNTEN)) & OBEN) >> 7) * 0x0101010101010101ull) >> 56);
    };
    const int von = seite ? 30 : 0;
    int n = 0;
    for (int cx = von; cx <= von + 10; cx++) {
        const uint8_t* spalte = &Spielfeld_Raster[seite & 1][cx * RASTER_SPALTE + 4];
        uint64_t a, b;
        std::memcpy(&a, spalte, sizeof a);
        std::memcpy(&b, spalte + 8, sizeof b);
        n += zaehle(a) + zaehle(b) + (spalte[16] != 0);
    }
    return n;
}

namespace {


Feld_Acht Feld_Lade(const int16_t* p)
{
    Feld_Acht v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

Feld_Acht Feld_Alle(int wert) { return Feld_Acht{} + int16_t(wert); }

Feld_Acht Feld_Max(Feld_Acht a, Feld_Acht b) { return a > b ? a : b; }

Feld_Acht Feld_Min(Feld_Acht a, Feld_Acht b) { return a < b ? a : b; }

// a + b per lane, held within -32768..32767
Feld_Acht Feld_Plus_Satt(Feld_Acht a, Feld_Acht b)
{
#if defined(__SSE2__) && !defined(ELF_OHNE_SSE2)
    return Feld_Acht(_mm_adds_epi16(__m128i(a), __m128i(b)));
#else
    Feld_Acht s;
    for (int j = 0; j < 8; j++) s[j] = int16_t(std::clamp(int(a[j]) + int(b[j]), INT16_MIN, INT16_MAX));
    return s;
#endif
}

// One bit per byte of sixteen mask bytes (all ones or 0), the first byte lowest.
unsigned Bits_Von_Bytes(Feld_Sechzehn_Z m)
{
#if defined(__SSE2__) && !defined(ELF_OHNE_SSE2)
    return unsigned(_mm_movemask_epi8(__m128i(m)));
#else
    unsigned bits = 0;
    for (int j = 0; j < 16; j++) bits |= unsigned(m[j] & 1) << j;
    return bits;
#endif
}

// Offside needs a receiver beyond the halfway column and not behind the ball.
bool Abseits_Moeglich(int x, int angriff, int ball_x)
{
    return angriff == 0 ? x >= 20 && ball_x <= x : x <= 20 && ball_x >= x;
}

// The column of the defender second nearest his goal line (the keeper
// counts like any defender), in one pass: a receiver is offside when fewer
// than two defenders stand strictly nearer their goal line than he, that
// is when he is level with this column or beyond it. With fewer than two
// defenders on the pitch every column is beyond it.
int Abseits_Linie(int angriff)
{
    // Every attacker's weighing asks for it: the eleven defenders are looked
    // at in sixteen lanes (sixteen cells from here hold the side's eleven
    // within the 23 of the table). Mirrored for side 0's defenders, the one
    // nearest his goal line has the highest key; a lane without a defender
    // on the pitch holds the start value, and there are more than two such.
    const int seite = 1 - angriff;
    const int basis = seite ? SZENE_OBJEKTE - 16 : 0;
    const int erste_lane = Erster_Index(seite) - basis;
    Feld_Acht k[2];
    Lanes_Breit(Szenen_Zellen_X + basis, k);
    const Feld_Acht lane0{0, 1, 2, 3, 4, 5, 6, 7};
    for (int h = 0; h < 2; h++) {
        Feld_Acht feld;
        std::memcpy(&feld, Szenen_Frame_X + basis + 8 * h, sizeof feld);
        const Feld_Acht lane = lane0 + int16_t(8 * h);
        const Feld_Acht dabei = (feld != 0) & (lane >= int16_t(erste_lane)) & (lane < int16_t(erste_lane + SZENE_SEITE));
        if (angriff) k[h] = -k[h];
        k[h] = (k[h] & dabei) | (Feld_Alle(-SZENE_BREITE) & ~dabei);
    }
    // the two highest of each pair of lanes, then of each half, quarter and eighth
    Feld_Acht erste = Feld_Max(k[0], k[1]), zweite = Feld_Min(k[0], k[1]);
    const auto halbiere = [&](Feld_Acht e, Feld_Acht z) {
        zweite = Feld_Max(Feld_Min(erste, e), Feld_Max(zweite, z));
        erste = Feld_Max(erste, e);
    };
    halbiere(Feld_Tausch<4>(erste), Feld_Tausch<4>(zweite));
    halbiere(Feld_Tausch<2>(erste), Feld_Tausch<2>(zweite));
    halbiere(Feld_Tausch<1>(erste), Feld_Tausch<1>(zweite));
    return angriff == 0 ? zweite[0] : -zweite[0];
}

bool Jenseits_Linie(int x, int angriff, int linie) { return angriff == 0 ? x >= linie : x <= linie; }

}  // namespace

bool Check_Abseits(int x)
{
    const int angriff = Spielzustand.Angriff & 1;
    if (!Abseits_Moeglich(x, angriff, Spielzustand.Ball_Zelle[0])) return false;
    return Jenseits_Linie(x, angriff, Abseits_Linie(angriff));
}

Abseits_Lage Get_Abseits_Lage() { return {Spielzustand.Angriff & 1, Spielzustand.Ball_Zelle[0]}; }

bool Check_Abseits(Abseits_Lage& lage, int x)
{
    if (!Abseits_Moeglich(x, lage.angriff, lage.ball_x)) return false;
    // the line is drawn when a receiver first stands where it matters
    if (lage.linie == Abseits_Lage::OFFEN) lage.linie = Abseits_Linie(lage.angriff);
    return Jenseits_Linie(x, lage.angriff, lage.linie);
}

bool Check_Tor()
{
    const int y = Spielzustand.Ball_Zelle[1];
    return Spielzustand.Ball_Zelle[0] == Spielzustand.Tor_X && y >= 11 && y <= 13;
}

namespace {

// The 25 cells a player weighs are weighed at once: cell (dx, dy) of the
// window (0..4 from its first cell) is lane 5 dx + dy of 32 16-bit lanes,
// held in four vectors of eight. The lanes run in the order in which the
// cells are scanned (column by column, each from its first row), so the
// first of the best cells is the lowest lane that holds the best value.
// The seven lanes beyond the window stand far off the pitch.
constexpr int FELD_LANES = 32;
constexpr int FELD_ACHTER = FELD_LANES / 8;
constexpr int FELD_ZELLEN = 25;

// Per lane: its column in the window (and twice it), its bit in a half of
// a mark (lanes 0..15 the low half, 16..31 the high half).
struct Feld_Lage {
    alignas(16) int16_t dx[FELD_LANES];
    alignas(16) int16_t dx2[FELD_LANES];
    alignas(16) int16_t bit[FELD_LANES];
    alignas(16) uint16_t hoch[FELD_LANES];  // what moves its bit to the lane's top bit
    constexpr Feld_Lage() : dx{}, dx2{}, bit{}, hoch{}
    {
        for (int l = 0; l < FELD_LANES; l++) {
            dx[l] = int16_t(l < FELD_ZELLEN ? l / 5 : 99);
            dx2[l] = int16_t(2 * dx[l]);
            bit[l] = int16_t(uint16_t(1u << (l & 15)));
            hoch[l] = uint16_t(1u << (15 - (l & 15)));
        }
    }
};
constexpr Feld_Lage FELD_LAGE;

// What the rows of the window add, per lane, for a player in row py (up to
// 26: beyond it no row of the window is on the pitch): rows 5..19 one, his
// own row two more; for wide play the distance from the centre row; toward
// goal the 15 of a penalty-area row (4..20) outside his own column.
struct Feld_Zeilen {
    static constexpr int ZEILEN = SZENE_HOEHE + 2;
    alignas(16) int16_t wert[ZEILEN][FELD_LANES];
    alignas(16) int16_t breite[ZEILEN][FELD_LANES];
    alignas(16) int16_t strafraum[ZEILEN][FELD_LANES];
    constexpr Feld_Zeilen() : wert{}, breite{}, strafraum{}
    {
        for (int py = 0; py < ZEILEN; py++)
            for (int l = 0; l < FELD_ZELLEN; l++) {
                const int cy = py - 2 + l % 5;
                wert[py][l] = int16_t((cy >= 5 && cy <= 19 ? 1 : 0) + (cy == py ? 2 : 0));
                breite[py][l] = int16_t(cy < SZENE_MITTE ? SZENE_MITTE - cy : cy - SZENE_MITTE);
                strafraum[py][l] = int16_t(l / 5 != 2 && cy >= 4 && cy <= 20 ? 15 : 0);
            }
    }
};
constexpr Feld_Zeilen FELD_ZEILEN;

// What one player standing at (sx - reach, sy - reach) from the window's
// first cell adds to the value of each cell within his reach, at entry
// 16 sx + sy (the two distances are a byte's two halves).
template <int REICHWEITE, int GEWICHT>
struct Nahe_Lanes {
    static constexpr int SEITE = 5 + 2 * REICHWEITE;
    static_assert(SEITE <= 16);
    alignas(16) int16_t beitrag[16 * SEITE][FELD_LANES];
    constexpr Nahe_Lanes() : beitrag{}
    {
        for (int sx = 0; sx < SEITE; sx++)
            for (int sy = 0; sy < SEITE; sy++)
                for (int l = 0; l < FELD_ZELLEN; l++) {
                    const int ax = l / 5 - (sx - REICHWEITE), ay = l % 5 - (sy - REICHWEITE);
                    if (ax <= REICHWEITE && -ax <= REICHWEITE && ay <= REICHWEITE && -ay <= REICHWEITE)
                        beitrag[16 * sx + sy][l] = int16_t(-GEWICHT);
                }
    }
};
constexpr Nahe_Lanes<3, 4> NAHE_EIGENE;  // own players within three cells: -4 each
constexpr Nahe_Lanes<2, 3> NAHE_ANDERE;  // opponents within two cells: -3 each

// The lanes whose bit is set (bit l for lane l), all ones; the others 0.
void Lanes_Von_Bits(uint32_t bits, Feld_Acht aus[FELD_ACHTER])
{
    const Feld_Acht lo = Feld_Alle(int16_t(bits & 0xFFFF)), hi = Feld_Alle(int16_t(bits >> 16));
    for (int k = 0; k < FELD_ACHTER; k++) {
        const Feld_Acht bit = Feld_Lade(FELD_LAGE.bit + 8 * k);
        aus[k] = ((k < 2 ? lo : hi) & bit) == bit;
    }
}

// Adds to the cells of the window from (x0, y0) what the side's players
// on the pitch within reach of each take from it. All eleven are looked at
// in sixteen bytes (sixteen cells from here hold the side's eleven within
// the 23 of the table): a player's distance from the reach's first column
// and row is below its side when he reaches the window (a distance that
// wraps below 0 is far too), and only those add the entry for where they
// stand.
template <int REICHWEITE, int GEWICHT>
void Addiere_Nahe(Feld_Acht wert[FELD_ACHTER], const Nahe_Lanes<REICHWEITE, GEWICHT>& tafel, int seite, int x0, int y0)
{
    constexpr int SEITE = Nahe_Lanes<REICHWEITE, GEWICHT>::SEITE;
    const int basis = seite ? SZENE_OBJEKTE - 16 : 0;
    Feld_Sechzehn xs, ys;
    std::memcpy(&xs, Szenen_Zellen_X + basis, sizeof xs);
    std::memcpy(&ys, Spielzustand.Szenen_Zellen_Y + basis, sizeof ys);
    const Feld_Sechzehn dx = xs - uint8_t(x0 - REICHWEITE), dy = ys - uint8_t(y0 - REICHWEITE);
    Feld_Acht feld[2];
    std::memcpy(feld, Szenen_Frame_X + basis, sizeof feld);
    const Feld_Sechzehn_Z nahe = (dx < uint8_t(SEITE)) & (dy < uint8_t(SEITE)) & ~Bytes_Von_Lanes(feld[0] == 0, feld[1] == 0);
    const unsigned erste_lane = unsigned(Erster_Index(seite) - basis);
    unsigned bits = Bits_Von_Bytes(nahe) & (((1u << SZENE_SEITE) - 1) << erste_lane);
    if (!bits) return;
    // the entry's two halves: the shift of the 16-bit lanes moves each
    // byte's low half up, and what it carries into the next byte is masked
    const Feld_Sechzehn stelle = (Feld_Sechzehn(Feld_Acht(dx) << 4) & uint8_t(0xF0)) | dy;
    alignas(16) uint8_t eintrag[16];
    std::memcpy(eintrag, &stelle, sizeof eintrag);
    for (; bits; bits &= bits - 1) {
        const int16_t* b = tafel.beitrag[eintrag[std::countr_zero(bits)]];
        for (int k = 0; k < FELD_ACHTER; k++) wert[k] += Feld_Lade(b + 8 * k);
    }
}

// The cells of the window that lie on a path, one bit each (column * 5 +
// row), as Check_Weg_Feld would answer for each cell.
uint32_t Markiere_Weg(const Weg& weg, int x_von, int y_von)
{
    const int n = std::min<int>(weg.laenge, WEG_MAX);
    uint32_t auf = 0;
    const auto markiere = [&](int k) {
        const int dx = weg.x[k] - x_von, dy = weg.y[k] - y_von;
        if (dx >= 0 && dx < 5 && dy >= 0 && dy < 5) auf |= 1u << (5 * dx + dy);
    };
    if (n <= 16) {
        for (int k = 0; k < n; k++) markiere(k);
        return auf;
    }
    // The ball's way crosses the pitch and passes the window in a few of its
    // cells: sixteen of them are looked at at once (the differences wrap as
    // bytes, so each found is looked at again).
    const Feld_Sechzehn x0 = Feld_Sechzehn{} + uint8_t(x_von), y0 = Feld_Sechzehn{} + uint8_t(y_von);
    for (int k0 = 0; k0 < n; k0 += 16) {
        const int s = std::min(k0, WEG_MAX - 16);  // the last block ends with the table
        Feld_Sechzehn xs, ys;
        std::memcpy(&xs, weg.x + s, sizeof xs);
        std::memcpy(&ys, weg.y + s, sizeof ys);
        unsigned bits = Bits_Von_Bytes(((xs - x0) <= 4) & ((ys - y0) <= 4));
        const int bis = std::min(n - s, 16);
        bits &= (bis == 16 ? 0xFFFFu : (1u << bis) - 1) & ~((1u << (k0 - s)) - 1);
        for (; bits; bits &= bits - 1) markiere(s + std::countr_zero(bits));
    }
    return auf;
}

// The best cell of the window for the player, as its lane (5 dx + dy from
// the window's first cell, two columns and rows before his own), -1 when
// no cell qualifies. auf_ballweg marks the cells on the ball's way (the
// caller that weighs it has marked them already).
int Bestes_Feld_Lane(int index, int seite, int flags, int strafraum_anzahl, uint32_t auf_ballweg)
{
    seite &= 1;
    const int gegner = 1 - seite;
    const int a = Spielzustand.Angriff & 1;
    const int px = Szenen_Zellen_X[index], py = Spielzustand.Szenen_Zellen_Y[index];
    const int fx0 = px - 2, fy0 = py - 2;
    int x_von = std::max(px - 2, 0), x_bis = std::min(px + 2, SZENE_LETZTE_SPALTE);
    if ((flags & FELD_ZUM_TOR) && !(flags & FELD_KEIN_ABSEITS)) {
        if (seite == 0) x_von = std::max(x_von, px);
        else x_bis = std::min(x_bis, px);
    }
    // Offside columns lie beyond halfway, not behind the ball, and level with
    // or beyond the second last defender: they close the window on the side
    // he attacks, and the defenders are only looked at when a column there
    // is in it.
    if (flags & FELD_KEIN_ABSEITS) {
        const int ball_x = Spielzustand.Ball_Zelle[0];
        if (a == 0 && x_bis >= std::max(20, ball_x))
            x_bis = std::min(x_bis, std::max({20, ball_x, Abseits_Linie(a)}) - 1);
        else if (a == 1 && x_von <= std::min(20, ball_x))
            x_von = std::max(x_von, std::min({20, ball_x, Abseits_Linie(a)}) + 1);
    }
    const int y_von = std::max(py - 2, 0), y_bis = std::min(py + 2, SZENE_LETZTE_ZEILE);
    if (x_von > x_bis || y_von > y_bis) return -1;

    const bool gegner_zaehlen = flags && !(flags & FELD_BALLWEG);
    const bool zum_tor = (flags & FELD_ZUM_TOR) && strafraum_anzahl < 4;
    const int grund = flags ? 20 + (gegner_zaehlen ? 10 : 0) : 0;
    const int breite = (flags & FELD_BREITE) ? Szenen_Taktik[seite][1] + 4 : 0;

    // The cells that may be chosen, a bit each (bit l for lane l): in the
    // window's columns and rows and free in his own side's layer (and in the
    // other's, when its cells are not allowed). Sixteen rows of a column from
    // the window's first are read at once (the layers keep a spare column, so
    // the last column's read stays in them), and each free row gives a bit.
    static_assert(SZENE_LETZTE_SPALTE * RASTER_SPALTE + SZENE_LETZTE_ZEILE + 16 <= RASTER_SPALTEN * RASTER_SPALTE);
    const unsigned zeilen = (1u << (y_bis - y_von + 1)) - 1;
    uint32_t waehlbar = 0;
    for (int dx = x_von - fx0; dx <= x_bis - fx0; dx++) {
        const int zelle = (fx0 + dx) * RASTER_SPALTE + y_von;
        Feld_Sechzehn spalte;
        std::memcpy(&spalte, &Spielfeld_Raster[seite][zelle], sizeof spalte);
        if (gegner_zaehlen) {
            Feld_Sechzehn andere;
            std::memcpy(&andere, &Spielfeld_Raster[gegner][zelle], sizeof andere);
            spalte |= andere;
        }
        waehlbar |= (Bits_Von_Bytes(spalte == 0) & zeilen) << (5 * dx + (y_von - fy0));
    }
    if (!waehlbar) return -1;

    // Each step of a path goes one column or row further from its start, so
    // only the first two steps of his way to goal can lie among the cells
    // weighed; it counts in the other columns only.
    uint32_t auf_zum_tor = 0;
    if (zum_tor) {
        Weg weg;
        Calc_Weg_Anfang(weg, px, py, Tor_X_Von(seite), Spielzustand.Tor_Zeile, 2);
        auf_zum_tor = Markiere_Weg(weg, fx0, fy0) & ~(0x1Fu << 10);
    }
    // A column's worth, 2 |42 a - column|, is on the pitch 2 column for side
    // 0's attack and 84 - 2 column for side 1's.
    const Feld_Acht grundwert = Feld_Alle(grund + (a ? 84 - 2 * fx0 : 2 * fx0));
    Feld_Acht wert[FELD_ACHTER];
    for (int k = 0; k < FELD_ACHTER; k++) {
        const Feld_Acht dx2 = Feld_Lade(FELD_LAGE.dx2 + 8 * k);
        Feld_Acht w = grundwert + (a ? -dx2 : dx2) + Feld_Lade(FELD_ZEILEN.wert[py] + 8 * k);
        if (breite) w += int16_t(breite) * Feld_Lade(FELD_ZEILEN.breite[py] + 8 * k);
        // the penalty area toward which he weighs his way
        if (zum_tor)
            w += (Feld_Lade(FELD_LAGE.dx + 8 * k) <= int16_t(10 - fx0)) & Feld_Lade(FELD_ZEILEN.strafraum[py] + 8 * k);
        wert[k] = w;
    }
    if (flags) Addiere_Nahe(wert, NAHE_EIGENE, seite, fx0, fy0);
    if (gegner_zaehlen) Addiere_Nahe(wert, NAHE_ANDERE, gegner, fx0, fy0);
    Feld_Acht auf[FELD_ACHTER];
    if (auf_zum_tor) {
        Lanes_Von_Bits(auf_zum_tor, auf);
        for (int k = 0; k < FELD_ACHTER; k++) wert[k] += auf[k] & 10;
    }
    if (auf_ballweg) {
        Lanes_Von_Bits(auf_ballweg, auf);
        for (int k = 0; k < FELD_ACHTER; k++) wert[k] += auf[k] & 20;
    }

    // A cell that may not be chosen has -32768 added, held at the lowest
    // value there is: a cell's worth lies between -77 (eleven players of
    // each side near it) and a few thousand (the widest play), so the best
    // value is a chosen cell's (some cell may be chosen).
    const Feld_Acht_U w_lo = Feld_Acht_U{} + uint16_t(waehlbar), w_hi = Feld_Acht_U{} + uint16_t(waehlbar >> 16);
    for (int k = 0; k < FELD_ACHTER; k++) {
        Feld_Acht_U hoch;
        std::memcpy(&hoch, FELD_LAGE.hoch + 8 * k, sizeof hoch);
        // the lane's bit moved to its top bit, set when it may be chosen
        const Feld_Acht_U oben = (k < 2 ? w_lo : w_hi) * hoch;
        wert[k] = Feld_Plus_Satt(wert[k], Feld_Acht(~oben & uint16_t(0x8000)));
    }
    Feld_Acht best = Feld_Max(Feld_Max(wert[0], wert[1]), Feld_Max(wert[2], wert[3]));
    best = Feld_Max(best, Feld_Tausch<4>(best));
    best = Feld_Max(best, Feld_Tausch<2>(best));
    best = Feld_Max(best, Feld_Tausch<1>(best));
    uint32_t beste = 0;
    for (int h = 0; h < 2; h++)
        beste |= Bits_Von_Bytes(Bytes_Von_Lanes(wert[2 * h] == best, wert[2 * h + 1] == best)) << (16 * h);
    return std::countr_zero(beste);
}

}  // namespace

bool Find_Bestes_Feld(int index, int seite, int flags, int strafraum_anzahl)
{
    if (index < 0 || index >= SZENEN_SPIELER) return false;
    const int px = Szenen_Zellen_X[index], py = Spielzustand.Szenen_Zellen_Y[index];
    const uint32_t auf_ballweg = (flags & FELD_BALLWEG) ? Markiere_Weg(Ballweg, px - 2, py - 2) : 0;
    const int lane = Bestes_Feld_Lane(index, seite, flags, strafraum_anzahl, auf_ballweg);
    if (lane < 0) return false;
    Szenen_Zellen_X[index] = uint8_t(px - 2 + lane / 5);
    Spielzustand.Szenen_Zellen_Y[index] = uint8_t(py - 2 + lane % 5);
    return true;
}

bool Find_Feld_Auf_Ballweg(int index, int seite, int* x, int* y)
{
    if (index < 0 || index >= SZENEN_SPIELER) return false;
    // The cells weighed are those within two columns and rows of the player:
    // most defenders stand where the ball's way to goal passes none of
    // them, and then no cell they could pick lies on it.
    const int px = Szenen_Zellen_X[index], py = Spielzustand.Szenen_Zellen_Y[index];
    const int n = std::min<int>(Ballweg.laenge, WEG_MAX);
    if (n == 0) return false;
    // a path goes one way along each axis, so its ends bound it
    const int wx0 = Ballweg.x[0], wx1 = Ballweg.x[n - 1], wy0 = Ballweg.y[0], wy1 = Ballweg.y[n - 1];
    if (px + 2 < std::min(wx0, wx1) || px - 2 > std::max(wx0, wx1) || py + 2 < std::min(wy0, wy1) ||
        py - 2 > std::max(wy0, wy1))
        return false;
    const uint32_t auf = Markiere_Weg(Ballweg, px - 2, py - 2);
    if (!auf) return false;
    // the cell chosen is on the way when its lane is marked
    const int lane = Bestes_Feld_Lane(index, seite, FELD_BALLWEG, 0, auf);
    if (lane < 0 || !((auf >> lane) & 1)) return false;
    *x = px - 2 + lane / 5;
    *y = py - 2 + lane % 5;
    return true;
}

namespace {

// What an attacker's cell is worth to a defender before its distance from
// him: far up the pitch, marking or not, and the ball's cell.
int Gegenspieler_Grundwert(int cx, int cy, int seite, bool manndeckung)
{
    int c = std::abs(42 * seite - cx);
    if (c > 25) c += 10;
    int v = !manndeckung ? 2 * c + 40 : (c < 39 ? c + 40 : c + 120);
    if (cx == Spielzustand.Ball_Zelle[0] && cy == Spielzustand.Ball_Zelle[1]) v += 32;
    return v;
}

}  // namespace

uint8_t Find_Gegenspieler(int x, int y, int seite, int wert, bool manndeckung, int* aus_wert)
{
    seite &= 1;
    uint8_t wer = 0;
    // cells off the pitch hold nobody: the window is cut to the pitch
    const uint8_t* angreifer_raster = Spielfeld_Raster[seite];
    const uint8_t* verteidiger_raster = Spielfeld_Raster[1 - seite];
    const int y_von = std::max(y - 4, 0), y_bis = std::min(y + 4, SZENE_LETZTE_ZEILE);
    if (y_von > y_bis) {
        if (aus_wert) *aus_wert = wert;
        return 0;
    }
    // Most columns of the window hold no attacker: eight of its cells are
    // looked at in one word (its low bytes the first rows), the ninth on its own.
    static_assert(std::endian::native == std::endian::little);
    const int zeilen = y_bis - y_von + 1;
    const uint64_t maske = zeilen >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * zeilen)) - 1;
    const auto wiege = [&](int cx, int cy) {
        const int zelle = cx * RASTER_SPALTE + cy;
        if (verteidiger_raster[zelle]) return;
        const int v =
            Gegenspieler_Grundwert(cx, cy, seite, manndeckung) - 2 * std::max(std::abs(x - cx), std::abs(y - cy));
        if (v > wert) {
            wert = v;
            wer = angreifer_raster[zelle];
        }
    };
    for (int cx = std::max(x - 4, 0); cx <= std::min(x + 4, SZENE_LETZTE_SPALTE); cx++) {
        const uint8_t* spalte = angreifer_raster + cx * RASTER_SPALTE + y_von;
        uint64_t acht;
        std::memcpy(&acht, spalte, sizeof acht);
        // only the rows that hold an attacker are weighed, first rows first
        for (uint64_t belegt = acht & maske; belegt;) {
            const int k = std::countr_zero(belegt) / 8;
            belegt &= ~(uint64_t(0xFF) << (8 * k));
            wiege(cx, y_von + k);
        }
        if (zeilen >= 9 && spalte[8]) wiege(cx, y_von + 8);
    }
    if (aus_wert) *aus_wert = wert;
    return wer;
}

void Get_Angreifer_Zellen(int seite, Angreifer_Zellen& liste)
{
    seite &= 1;
    liste.anzahl = 0;
    const uint8_t* raster = Spielfeld_Raster[seite];
    const int erster = Erster_Index(seite);
    for (int j = erster; j < erster + SZENE_SEITE; j++) {
        const int cx = Szenen_Zellen_X[j], cy = Spielzustand.Szenen_Zellen_Y[j];
        // a man taken off his cell (a holder who found no cell) is not in the layer
        if (!Ist_Im_Feld(cx, cy) || raster[cx * RASTER_SPALTE + cy] != j + 1) continue;
        // kept in the window's order, column by column and row by row
        const uint32_t eintrag = uint32_t(cx) << 16 | uint32_t(cy) << 8 | uint32_t(j + 1);
        int n = liste.anzahl++;
        for (; n > 0 && liste.zelle[n - 1] > eintrag; n--) liste.zelle[n] = liste.zelle[n - 1];
        liste.zelle[n] = eintrag;
    }
}

uint8_t Find_Gegenspieler(const Angreifer_Zellen& liste, int x, int y, int seite, int wert, bool manndeckung,
                          int* aus_wert)
{
    seite &= 1;
    const uint8_t* verteidiger_raster = Spielfeld_Raster[1 - seite];
    uint8_t wer = 0;
    // the cells in the window's order: the first of the highest value wins
    for (int n = 0; n < liste.anzahl; n++) {
        const uint32_t eintrag = liste.zelle[n];
        const int cx = int(eintrag >> 16), cy = int(eintrag >> 8 & 0xFF);
        if (cx < x - 4) continue;
        if (cx > x + 4) break;
        const int ay = std::abs(cy - y);
        if (ay > 4 || verteidiger_raster[cx * RASTER_SPALTE + cy]) continue;
        const int v = Gegenspieler_Grundwert(cx, cy, seite, manndeckung) - 2 * std::max(std::abs(cx - x), ay);
        if (v > wert) {
            wert = v;
            wer = uint8_t(eintrag);
        }
    }
    if (aus_wert) *aus_wert = wert;
    return wer;
}

Szenen_Menschen Get_Szenen_Menschen()
{
    return {{Feld_Mensch_Von(Spielzustand.Verein[0]), Feld_Mensch_Von(Spielzustand.Verein[1])}};
}

bool Get_Manndeckung_Feld(int index, int* x, int* y) { return Get_Manndeckung_Feld(index, Get_Szenen_Menschen(), x, y); }

bool Get_Manndeckung_Feld(int index, const Szenen_Menschen& menschen, int* x, int* y)
{
    if (index < 0 || index >= SZENEN_SPIELER) return false;
    const int seite = Szenen_Seite(index);
    const int andere = 1 - seite;
    const int erste_andere = Erster_Index(andere);
    int gedeckt = -1;
    if (const Kaderplatz* k = Kaderplatz_Von(index, menschen.m[seite])) {
        const uint16_t ziel = k->Gedeckt[0];
        if (ziel != KADER_LEER) {
            for (int j = erste_andere; j < erste_andere + SZENE_SEITE; j++)
                if (Ist_Auf_Feld(j) && Szenen_Spieler[j] == ziel) gedeckt = j;
        }
    } else if (const int mo = menschen.m[andere]; mo >= 0) {
        for (int platz = 0; platz < SZENE_SEITE && Szenen_Kaderplatz[index] >= 0; platz++)
            if (Kaderplatz_Tabelle[mo][platz].Gedeckt[1] == Szenen_Spieler[index]) {
                gedeckt = erste_andere + platz;
                break;
            }
    }
    if (gedeckt < 0 || gedeckt >= SZENEN_SPIELER || !Ist_Auf_Feld(gedeckt)) return false;
    *x = Szenen_Zellen_X[gedeckt];
    *y = Spielzustand.Szenen_Zellen_Y[gedeckt];
    return true;
}

void Move_Spieler_Weg(int index, int schritte, int seite)
{
    if (index < 0 || index >= SZENEN_SPIELER || Szenen_Seite(index) != (seite & 1)) return;
    // a zone reaching over a line has its centre on the pitch all the same
    const int zx = std::clamp((Szenen_Zonen[ZONE_X_MIN][index] + Szenen_Zonen[ZONE_X_MAX][index]) / 2, 0,
                              SZENE_LETZTE_SPALTE);
    const int zy = std::clamp((Szenen_Zonen[ZONE_Y_MIN][index] + Szenen_Zonen[ZONE_Y_MAX][index]) / 2, 0,
                              SZENE_LETZTE_ZEILE);
    int x, y;
    Calc_Weg_Zelle(Szenen_Zellen_X[index], Spielzustand.Szenen_Zellen_Y[index], zx, zy, schritte, &x, &y);
    Platziere(index, x, y, true);
}

void Set_Szenen_Spieler(int index, int kader_eintrag)
{
    if (index < 0 || index >= SZENEN_SPIELER) return;
    Szenen_Spieler[index] = 0;
    Szenen_Kaderplatz[index] = -1;
    Szenen_Nummern[index] = 0;
    Szenen_Frame_X[index] = 0;
    if (kader_eintrag < 0 || kader_eintrag >= KADER_TABELLE_GROESSE || !Kader_Tabelle) return;
    const int spieler = Kader_Tabelle[kader_eintrag] & KADER_SPIELER_MASKE;
    if (spieler >= SPIELER_ANZAHL) return;
    Szenen_Spieler[index] = uint16_t(spieler);
    Szenen_Kaderplatz[index] = int16_t(kader_eintrag);
    Szenen_Nummern[index] = Spieler_Trikot ? uint8_t(Get_Feld(Spieler_Trikot[spieler], T_NUMMER)) : 0;
}

namespace {

// One side of the set-up; returns the number of ball candidates found
// (kept only for the attacking side).
int Stelle_Seite_Auf(int seite, int angriff, int kandidaten[5])
{
    const int verein = Spielzustand.Verein[seite];
    const int m = Feld_Mensch_Von(verein);
    int erster = 0, anzahl = 0;
    if (verein >= 0 && verein < VEREINE_ANZAHL) Get_Kader_Bereich(verein, &erster, &anzahl);
    const int slot = std::clamp(2 * int(Spielzustand.Konferenz_Platz) + seite, 0, KOORDINATEN_SLOTS - 1);
    const int t0 = Szenen_Taktik[seite][0];
    int n_kandidaten = 0;

    for (int platz = 0; platz < SZENE_SEITE; platz++) {
        const int index = Erster_Index(seite) + platz;
        const bool starter = platz < anzahl && Kader_Tabelle &&
                             (Kader_Tabelle[erster + platz] & KADER_ELF) &&
                             (Kader_Tabelle[erster + platz] & KADER_SPIELER_MASKE) < SPIELER_ANZAHL;
        if (!starter) {
            Set_Szenen_Spieler(index, -1);
            continue;
        }
        // model pitch to cells; the forward shift leaves a man on the goal line alone
        const int mx = std::clamp(int(Aufstellung_Koordinaten[slot][platz][0]), 0, 350);
        const int my = std::clamp(int(Aufstellung_Koordinaten[slot][platz][1]), 0, 177);
        int cx = mx * 26 / 350, cy = my * 22 / 177 + 1;
        if (cx != 0) cx = std::clamp(cx + (seite == angriff ? 2 * t0 + 4 : t0 - 2), 1, 27);
        if (seite == 1) {
            cx = SZENE_LETZTE_SPALTE - cx;
            cy = SZENE_LETZTE_ZEILE - cy;
        }

        Kaderplatz* k = Kaderplatz_Von(index, m);
        int x_min = cx - 4, x_max = cx + 4, h = 2;
        if (k) {
            const int s = k->Regler[0], l = k->Regler[1], w = k->Regler[2];
            const int s1 = seite == 0 ? 38 - s : s;
            const int s2 = seite == 0 ? s : 38 - s;
            x_min = cx - (l + 19 + s1) * 42 / 235;
            x_max = cx + (l + 19 + s2) * 42 / 235;
            h = (w * 2 / 3 + 5) * 25 / 117;
        }
        Szenen_Zonen[ZONE_X_MIN][index] = int16_t(x_min);
        Szenen_Zonen[ZONE_X_MAX][index] = int16_t(x_max);
        Szenen_Zonen[ZONE_Y_MIN][index] = int16_t(cy - h);
        Szenen_Zonen[ZONE_Y_MAX][index] = int16_t(cy + h);

        int x = cx, y = cy;
        if (platz != 0) {
            for (int zug = 0; zug < 30; zug++) {
                x = Ziehe_In(x_min, x_max, 2, 40);
                y = Ziehe_In(cy - h, cy + h, 1, 23);
                if (!Get_Raster(seite, x, y)) break;
            }
        }

        if (k) {
            // a side that presses tires, and so does a man far from his place
            int er = k->Erschoepfung;
            if (Szenen_Taktik[angriff][6]) er++;
            const int weit = std::abs(x - cx) + std::abs(y - cy);
            if (weit > 6 && Get_Zufall(0, weit) > 6) er++;
            k->Erschoepfung = uint8_t(std::clamp(er, 0, 99));
        }

        Set_Szenen_Spieler(index, erster + platz);
        int dx = 0, dy = 0;
        if (seite != angriff && Get_Manndeckung_Feld(index, &dx, &dy)) x = dx, y = dy;
        Platziere(index, x, y, false);
        Szenen_Start_X[index] = Szenen_Zellen_X[index];
        Szenen_Start_Y[index] = Spielzustand.Szenen_Zellen_Y[index];
        if (seite == angriff && n_kandidaten < 5 && Szenen_Zellen_X[index] >= 11 && Szenen_Zellen_X[index] <= 29)
            kandidaten[n_kandidaten++] = index;
    }
    return n_kandidaten;
}

}  // namespace

bool Init_Szene(const uint16_t vereine[2], int angriff)
{
    angriff &= 1;
    Szene_Reset();
    Spielzustand.Verein[0] = vereine[0];
    Spielzustand.Verein[1] = vereine[1];
    Spielzustand.Angriff = uint8_t(angriff);
    Spielzustand.Tor_X = uint8_t(Tor_X_Von(angriff));
    // Get_Manndeckung_Feld of a defender looks for his man among the attackers
    // already placed, so the defenders start as absent too
    for (int i = 0; i < SZENEN_SPIELER; i++) Set_Szenen_Spieler(i, -1);

    int kandidaten[5];
    const int n = Stelle_Seite_Auf(angriff, angriff, kandidaten);
    if (n == 0) return false;
    const int ball = kandidaten[Get_Zufall(1, n) - 1];
    Set_Spieler_Feld(SZENE_BALL, Szenen_Zellen_X[ball], Spielzustand.Szenen_Zellen_Y[ball], SZENE_LAYER_BALL);
    // the ball comes from nowhere else: the last scene's cell is not its past
    Spielzustand.Ball_Vorher[0] = Spielzustand.Ball_Zelle[0];
    Spielzustand.Ball_Vorher[1] = Spielzustand.Ball_Zelle[1];
    Szenen_Start_X[SZENE_BALL] = Spielzustand.Ball_Zelle[0];
    Szenen_Start_Y[SZENE_BALL] = Spielzustand.Ball_Zelle[1];
    Stelle_Seite_Auf(1 - angriff, angriff, kandidaten);
    return true;
}
