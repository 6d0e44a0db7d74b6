#include "match/szene_feld.h"

#include "match/spieltag.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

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

}  // namespace

void Count_Spieler_Nahe_Zwei(int x, int y, int seite, int weit, int nah, bool tor_seitig, uint8_t* n_weit,
                             uint8_t* n_nah)
{
    int a = 0, b = 0;
    Nahe_Zaehlen<true>(x, y, seite, weit, nah, tor_seitig, a, b);
    *n_weit = uint8_t(a);
    *n_nah = uint8_t(b);
}

uint8_t Count_Spieler_Nahe(int x, int y, int seite, int reichweite, bool tor_seitig)
{
    int keiner = 0, n = 0;
    Nahe_Zaehlen<false>(x, y, seite, -1, reichweite, tor_seitig, keiner, n);
    return uint8_t(n);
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
    const int von = seite ? 30 : 0;
    int n = 0;
    for (int cx = von; cx <= von + 10; cx++)
        for (int cy = 4; cy <= 20; cy++)
            if (Get_Raster(seite, cx, cy)) n++;
    return n;
}

namespace {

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
    // mirrored for side 0's defenders, the one nearest his goal line has the highest key
    const int erster = Erster_Index(1 - angriff);
    int erste = -SZENE_BREITE, zweite = -SZENE_BREITE;
    for (int i = erster; i < erster + SZENE_SEITE; i++) {
        if (Szenen_Frame_X[i] == 0) continue;
        const int k = angriff == 0 ? Szenen_Zellen_X[i] : -int(Szenen_Zellen_X[i]);
        zweite = std::max(zweite, std::min(erste, k));
        erste = std::max(erste, k);
    }
    return angriff == 0 ? zweite : -zweite;
}

bool Jenseits_Linie(int x, int angriff, int linie) { return angriff == 0 ? x >= linie : x <= linie; }

}  // namespace

bool Check_Abseits(int x)
{
    const int angriff = Spielzustand.Angriff & 1;
    if (!Abseits_Moeglich(x, angriff, Spielzustand.Ball_Zelle[0])) return false;
    return Jenseits_Linie(x, angriff, Abseits_Linie(angriff));
}

bool Check_Tor()
{
    const int y = Spielzustand.Ball_Zelle[1];
    return Spielzustand.Ball_Zelle[0] == Spielzustand.Tor_X && y >= 11 && y <= 13;
}

namespace {

// The 5 x 5 cells a player weighs, as four-bit counters (a side has eleven
// players): cell (dx, dy) in counter 5 dx + dy, columns 0..2 in the first
// word, columns 3..4 in the second.
struct Fenster_Zahl {
    uint64_t wort[2] = {};
    // The five counters of a column, row 0 lowest.
    uint64_t Spalte(int dx) const { return dx < 3 ? wort[0] >> (20 * dx) : wort[1] >> (20 * (dx - 3)); }
};
// What one player standing at (sx, sy) from the window's first cell adds
// to the counters, for every place from which he reaches into the window
// (sx and sy from -reach to 4 + reach); one more, empty, entry answers for
// a player out of reach or off the pitch.
template <int REICHWEITE>
struct Nahe_Tafel {
    static constexpr int SEITE = 5 + 2 * REICHWEITE;
    static constexpr int LEER = SEITE * SEITE;
    Fenster_Zahl beitrag[LEER + 1];
    constexpr Nahe_Tafel() : beitrag{}
    {
        for (int sx = -REICHWEITE; sx <= 4 + REICHWEITE; sx++)
            for (int sy = -REICHWEITE; sy <= 4 + REICHWEITE; sy++) {
                Fenster_Zahl& n = beitrag[(sx + REICHWEITE) * SEITE + sy + REICHWEITE];
                for (int dx = 0; dx < 5; dx++)
                    for (int dy = 0; dy < 5; dy++) {
                        if (dx - sx > REICHWEITE || sx - dx > REICHWEITE) continue;
                        if (dy - sy > REICHWEITE || sy - dy > REICHWEITE) continue;
                        const int zaehler = 5 * (dx % 3) + dy;
                        n.wort[dx / 3] += uint64_t(1) << (4 * zaehler);
                    }
            }
    }
};
constexpr Nahe_Tafel<2> NAHE_2;
constexpr Nahe_Tafel<3> NAHE_3;

// For each cell of the window (from x0, y0), the players of a side on the
// pitch within the reach (as Count_Spieler_Nahe without the goal side
// counts them), counted in one pass over the side's players: each adds
// what the table holds for where he stands, without a branch (where the
// players stand is new at every call).
template <int REICHWEITE>
void Zaehle_Nahe(Fenster_Zahl& n, const Nahe_Tafel<REICHWEITE>& tafel, int seite, int x0, int y0)
{
    constexpr unsigned SEITE = Nahe_Tafel<REICHWEITE>::SEITE;
    const int erster = Erster_Index(seite & 1);
    for (int i = erster; i < erster + SZENE_SEITE; i++) {
        const unsigned sx = unsigned(Szenen_Zellen_X[i] - x0 + REICHWEITE);
        const unsigned sy = unsigned(Spielzustand.Szenen_Zellen_Y[i] - y0 + REICHWEITE);
        const bool zaehlt = (sx < SEITE) & (sy < SEITE) & (Szenen_Frame_X[i] != 0);
        const Fenster_Zahl& b = tafel.beitrag[zaehlt ? sx * SEITE + sy : Nahe_Tafel<REICHWEITE>::LEER];
        n.wort[0] += b.wort[0];
        n.wort[1] += b.wort[1];
    }
}

// The cells of the window that lie on a path, one bit each (column * 5 +
// row), marked in one pass over the path (as Check_Weg_Feld asked for each cell).
uint32_t Markiere_Weg(const Weg& weg, int x_von, int y_von)
{
    uint32_t auf = 0;
    for (int k = 0; k < weg.laenge && k < WEG_MAX; k++) {
        const int dx = weg.x[k] - x_von, dy = weg.y[k] - y_von;
        if (dx >= 0 && dx < 5 && dy >= 0 && dy < 5) auf |= 1u << (5 * dx + dy);
    }
    return auf;
}

}  // namespace

bool Find_Bestes_Feld(int index, int seite, int flags, int strafraum_anzahl)
{
    if (index < 0 || index >= SZENEN_SPIELER) return false;
    seite &= 1;
    const int gegner = 1 - seite;
    const int a = Spielzustand.Angriff & 1;
    const int px = Szenen_Zellen_X[index], py = Spielzustand.Szenen_Zellen_Y[index];
    int x_von = px - 2, x_bis = px + 2;
    if ((flags & FELD_ZUM_TOR) && !(flags & FELD_KEIN_ABSEITS)) {
        if (seite == 0) x_von = px;
        else x_bis = px;
    }
    // Up to 25 cells are weighed against the same players and paths: the
    // players near each cell are counted in one pass over the players, each
    // path is walked once, the offside of a column is the same in all its
    // rows, and what a row adds is the same in every column. Only what the
    // flags weigh is counted.
    const int fx0 = px - 2, fy0 = py - 2;
    const bool gegner_zaehlen = flags && !(flags & FELD_BALLWEG);
    const bool zum_tor = (flags & FELD_ZUM_TOR) && strafraum_anzahl < 4;
    Fenster_Zahl eigene, andere;
    if (flags) Zaehle_Nahe(eigene, NAHE_3, seite, fx0, fy0);
    if (gegner_zaehlen) Zaehle_Nahe(andere, NAHE_2, gegner, fx0, fy0);
    uint32_t auf_zum_tor = 0, auf_ballweg = 0;
    if (zum_tor) {
        // each step of a path goes one column or row further from its start,
        // so only its first two steps can lie among the cells weighed
        Weg weg;
        Calc_Weg_Anfang(weg, px, py, Tor_X_Von(seite), Spielzustand.Tor_Zeile, 2);
        auf_zum_tor = Markiere_Weg(weg, fx0, fy0);
    }
    if (flags & FELD_BALLWEG) auf_ballweg = Markiere_Weg(Ballweg, fx0, fy0);
    // the defenders stand still while he weighs: their line is found once
    const int abseits_linie = (flags & FELD_KEIN_ABSEITS) ? Abseits_Linie(a) : 0;
    const int y_von = std::max(py - 2, 0), y_bis = std::min(py + 2, SZENE_LETZTE_ZEILE);
    // What a row adds is the same in every column; a column in the penalty
    // area toward which he weighs the way to goal adds its rows 4..20 too.
    int zeilen_wert[5] = {}, zeilen_wert_strafraum[5] = {};
    for (int cy = y_von; cy <= y_bis; cy++) {
        int& w = zeilen_wert[cy - fy0];
        w = (cy >= 5 && cy <= 19 ? 1 : 0) + (cy == py ? 2 : 0);
        if (flags & FELD_BREITE) w += (Szenen_Taktik[seite][1] + 4) * std::abs(SZENE_MITTE - cy);
        zeilen_wert_strafraum[cy - fy0] = w + (Check_Strafraum(seite, 0, cy) ? 15 : 0);
    }
    // the counters and marks of a column are taken row by row from its first row on
    const int erste_zeile = y_von - fy0;
    const int grund = flags ? 20 + (gegner_zaehlen ? 10 : 0) : 0;
    // which cell wins is a guess each time: the best so far is kept without a branch
    int best = -100, bx = -1, by = -1;
    for (int cx = std::max(x_von, 0); cx <= std::min(x_bis, SZENE_LETZTE_SPALTE); cx++) {
        if ((flags & FELD_KEIN_ABSEITS) && Abseits_Moeglich(cx, a, Spielzustand.Ball_Zelle[0]) &&
            Jenseits_Linie(cx, a, abseits_linie))
            continue;
        const int dx = cx - fx0;
        const uint8_t* eigene_zellen = &Spielfeld_Raster[seite][cx * RASTER_SPALTE];
        const uint8_t* andere_zellen = &Spielfeld_Raster[gegner][cx * RASTER_SPALTE];
        const int spalten_wert = 2 * std::abs(42 * a - cx) + grund;
        const bool tor_spalte = zum_tor && cx != px;
        // the area is a rectangle: a cell lies in it when its column and its row do
        const int* zw = tor_spalte && Check_Strafraum(seite, cx, SZENE_MITTE) ? zeilen_wert_strafraum : zeilen_wert;
        uint64_t eigene_nahe = flags ? eigene.Spalte(dx) >> (4 * erste_zeile) : 0;
        uint64_t andere_nahe = gegner_zaehlen ? andere.Spalte(dx) >> (4 * erste_zeile) : 0;
        uint32_t zum_tor_bits = tor_spalte ? auf_zum_tor >> (5 * dx + erste_zeile) : 0;
        uint32_t ballweg_bits = auf_ballweg >> (5 * dx + erste_zeile);
        for (int cy = y_von; cy <= y_bis; cy++) {
            const int wert = spalten_wert + zw[cy - fy0] - 4 * int(eigene_nahe & 15) - 3 * int(andere_nahe & 15) +
                             10 * int(zum_tor_bits & 1) + 20 * int(ballweg_bits & 1);
            eigene_nahe >>= 4;
            andere_nahe >>= 4;
            zum_tor_bits >>= 1;
            ballweg_bits >>= 1;
            const bool frei = (eigene_zellen[cy] | (gegner_zaehlen ? andere_zellen[cy] : 0)) == 0;
            const bool besser = frei & (wert > best);
            best = besser ? wert : best;
            bx = besser ? cx : bx;
            by = besser ? cy : by;
        }
    }
    if (bx < 0) return false;
    Szenen_Zellen_X[index] = uint8_t(bx);
    Spielzustand.Szenen_Zellen_Y[index] = uint8_t(by);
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
    if (!Markiere_Weg(Ballweg, px - 2, py - 2)) return false;
    const bool ok = Find_Bestes_Feld(index, seite, FELD_BALLWEG, 0);
    const int bx = Szenen_Zellen_X[index], by = Spielzustand.Szenen_Zellen_Y[index];
    Szenen_Zellen_X[index] = uint8_t(px);
    Spielzustand.Szenen_Zellen_Y[index] = uint8_t(py);
    if (!ok || !Check_Weg_Feld(Ballweg, bx, by)) return false;
    *x = bx;
    *y = by;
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
