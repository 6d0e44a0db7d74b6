#include "match/szene_ansicht.h"

#include "match/szene_feld.h"

#include <algorithm>
#include <array>
#include <cstdlib>

uint8_t Ansicht_Seite = 0;
void* Ansicht_Ziel = nullptr;
uint16_t Ansicht_Farbe = 0;

namespace {

Ansicht_Objekt Objekte[ANSICHT_OBJEKTE];

// The strip narrows toward the far touch line: the screen row of each grid
// row and the half width of the pitch there.
constexpr int ZEILE_Y[SZENE_HOEHE] = {2,  3,  5,  7,  9,  11, 13, 15, 17, 19, 22, 25, 28,
                                      31, 35, 37, 40, 43, 45, 47, 50, 53, 56, 59, 63};
constexpr int HALBE_BREITE[SZENE_HOEHE] = {114, 115, 116, 118, 119, 120, 121, 123, 124, 125, 127, 129, 131,
                                           133, 135, 137, 139, 140, 142, 143, 145, 147, 149, 151, 153};
constexpr int MITTE_X = 153;

// The sprite row of each direction; the sides' sprite sheets are drawn
// facing opposite ways.
constexpr uint8_t RICHTUNG_SPRITE[2][8] = {{3, 2, 0, 1, 4, 6, 7, 5}, {4, 1, 0, 2, 3, 5, 7, 6}};
constexpr int PHASEN = 4;
// The players' legs move in the first nine frames of a step.
constexpr int PHASEN_BILDER = 9;
static_assert(ANSICHT_SCHRITTE < ANSICHT_BILDER && PHASEN_BILDER <= ANSICHT_BILDER);

constexpr int Richtung_Von(int dx, int dy)
{
    int ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
    // a move of one cell sideways or a true diagonal leans toward its larger part
    if (ax < 2 || ay < 2 || ax == ay) {
        if (ax > ay) ay *= 2;
        else ax *= 2;
    }
    int r = dy != 0 && ay != 0 ? ax / ay : 3;
    if (r > 2) r = 3;
    if (r > 1) r--;
    if (dy > 0 && r == 0) r = 4;
    if (dx < 0 && (r == 1 || r == 2)) r += 4;
    if (dy > 0 && (r == 1 || r == 5)) r += 2;
    return r;
}

// A tick moves a player a cell or two: the sprites of the short moves are
// looked up, every player at every tick, one table per side.
constexpr int RICHTUNG_TABELLE_WEITE = 8;
constexpr int RICHTUNG_TABELLE_SEITE = 2 * RICHTUNG_TABELLE_WEITE + 1;
constexpr auto RICHTUNG_TABELLE = [] {
    std::array<std::array<uint8_t, RICHTUNG_TABELLE_SEITE>, RICHTUNG_TABELLE_SEITE> t{};
    for (int dx = -RICHTUNG_TABELLE_WEITE; dx <= RICHTUNG_TABELLE_WEITE; dx++)
        for (int dy = -RICHTUNG_TABELLE_WEITE; dy <= RICHTUNG_TABELLE_WEITE; dy++)
            t[dx + RICHTUNG_TABELLE_WEITE][dy + RICHTUNG_TABELLE_WEITE] = uint8_t(Richtung_Von(dx, dy));
    return t;
}();
constexpr auto SPRITE_TABELLE = [] {
    std::array<std::array<std::array<uint8_t, RICHTUNG_TABELLE_SEITE>, RICHTUNG_TABELLE_SEITE>, 2> t{};
    for (int seite = 0; seite < 2; seite++)
        for (int i = 0; i < RICHTUNG_TABELLE_SEITE; i++)
            for (int j = 0; j < RICHTUNG_TABELLE_SEITE; j++) t[seite][i][j] = RICHTUNG_SPRITE[seite][RICHTUNG_TABELLE[i][j]];
    return t;
}();

uint8_t Sprite_Von(int seite, int dx, int dy)
{
    if (std::abs(dx) <= RICHTUNG_TABELLE_WEITE && std::abs(dy) <= RICHTUNG_TABELLE_WEITE)
        return SPRITE_TABELLE[seite][dx + RICHTUNG_TABELLE_WEITE][dy + RICHTUNG_TABELLE_WEITE];
    return RICHTUNG_SPRITE[seite][Richtung_Von(dx, dy)];
}

// Every object is projected twice at every tick: the screen position of each
// cell is looked up, and so is the increment of each distance on the strip.
struct Feld_Punkt {
    int32_t x, y;
};
constexpr auto FELD_PUNKTE = [] {
    std::array<std::array<Feld_Punkt, SZENE_HOEHE>, SZENE_BREITE> t{};
    for (int spalte = 0; spalte < SZENE_BREITE; spalte++)
        for (int zeile = 0; zeile < SZENE_HOEHE; zeile++) {
            const int d = (spalte < 21 ? 21 - spalte : spalte - 21) * (HALBE_BREITE[zeile] - 2) / 21;
            t[spalte][zeile] = {spalte <= 21 ? MITTE_X - d : MITTE_X + d, ZEILE_Y[zeile]};
        }
    return t;
}();

const Feld_Punkt& Feld_Punkt_Von(int spalte, int zeile)
{
    return FELD_PUNKTE[std::clamp(spalte, 0, SZENE_LETZTE_SPALTE)][std::clamp(zeile, 0, SZENE_LETZTE_ZEILE)];
}

// The strip is at most 2 * MITTE_X pixels wide and less high.
constexpr int STRECKE_MAX = 2 * MITTE_X;
constexpr auto SCHRITT_WEITE = [] {
    std::array<int32_t, 2 * STRECKE_MAX + 1> t{};
    for (int d = -STRECKE_MAX; d <= STRECKE_MAX; d++) t[d + STRECKE_MAX] = d * ANSICHT_TEILUNG / ANSICHT_SCHRITTE;
    return t;
}();

// A move of an object from its previous cell to its current one.
struct Zug {
    int16_t vx, vy;
    uint8_t nx, ny;
};
// The last move of each object in a step without a picture. Nobody sees
// those frames, so where they leave the object (position, increment,
// facing) is worked out only when someone asks for it.
Zug Offener_Zug[SZENE_OBJEKTE];
bool Zug_Offen[SZENE_OBJEKTE];

// Sets up an object's step for a move, gone through `schritte` increments at once.
void Zug_Ansetzen(Ansicht_Objekt& a, int o, const Zug& z, int schritte)
{
    const Feld_Punkt& start = Feld_Punkt_Von(z.vx, z.vy);
    const Feld_Punkt& ende = FELD_PUNKTE[std::min<int>(z.nx, SZENE_LETZTE_SPALTE)][std::min<int>(z.ny, SZENE_LETZTE_ZEILE)];
    a.dx = SCHRITT_WEITE[ende.x - start.x + STRECKE_MAX];
    a.dy = SCHRITT_WEITE[ende.y - start.y + STRECKE_MAX];
    a.x = start.x * ANSICHT_TEILUNG + schritte * a.dx;
    a.y = start.y * ANSICHT_TEILUNG + schritte * a.dy;
    if (o < SZENEN_SPIELER) a.richtung = Sprite_Von(Szenen_Seite(o), z.nx - z.vx, z.ny - z.vy);
}

void Offene_Zuege_Ansetzen()
{
    for (int o = 0; o < SZENE_OBJEKTE; o++) {
        if (!Zug_Offen[o]) continue;
        Zug_Ansetzen(Objekte[o], o, Offener_Zug[o], ANSICHT_SCHRITTE);
        Zug_Offen[o] = false;
    }
}

}  // namespace

void Calc_Feld_Position(int spalte, int zeile, int* x, int* y)
{
    const Feld_Punkt& p = Feld_Punkt_Von(spalte, zeile);
    *x = p.x;
    *y = p.y;
}

int Get_Sprite_Richtung(int dx, int dy)
{
    if (std::abs(dx) <= RICHTUNG_TABELLE_WEITE && std::abs(dy) <= RICHTUNG_TABELLE_WEITE)
        return RICHTUNG_TABELLE[dx + RICHTUNG_TABELLE_WEITE][dy + RICHTUNG_TABELLE_WEITE];
    return Richtung_Von(dx, dy);
}

const Ansicht_Objekt& Get_Ansicht_Objekt(int objekt)
{
    static const Ansicht_Objekt keins;
    if (objekt < 0 || objekt >= ANSICHT_OBJEKTE) return keins;
    Offene_Zuege_Ansetzen();
    return Objekte[objekt];
}

int Get_Zeichen_Reihenfolge(int reihenfolge[ANSICHT_OBJEKTE])
{
    Offene_Zuege_Ansetzen();
    int n = 0;
    for (int o = 0; o < ANSICHT_OBJEKTE; o++)
        if (Objekte[o].sichtbar) reihenfolge[n++] = o;
    std::stable_sort(reihenfolge, reihenfolge + n, [](int a, int b) { return Objekte[a].y < Objekte[b].y; });
    return n;
}

void Draw_Szene_2D()
{
    // One pass over the objects takes their cells as the next step's
    // previous ones (nothing below reads those). Without a picture to draw
    // into nobody sees the frames: the step only keeps each move and turns
    // the phases and the page as its frames would.
    const bool zeichnen = Ansicht_Ziel != nullptr;
    for (int o = 0; o < SZENE_OBJEKTE; o++) {
        Ansicht_Objekt& a = Objekte[o];
        const bool spieler = o < SZENEN_SPIELER;
        a.sichtbar = !spieler || Szenen_Frame_X[o] != 0;
        if (!a.sichtbar) continue;
        const Zug z{Szenen_Start_X[o], Szenen_Start_Y[o], Szenen_Zellen_X[o], Spielzustand.Szenen_Zellen_Y[o]};
        Szenen_Start_X[o] = z.nx;
        Szenen_Start_Y[o] = z.ny;
        if (zeichnen) {
            Zug_Ansetzen(a, o, z, 0);
            Zug_Offen[o] = false;
        } else {
            Offener_Zug[o] = z;
            Zug_Offen[o] = true;
            if (spieler) a.phase = uint8_t((a.phase + PHASEN_BILDER) % PHASEN);
        }
    }
    for (int o = SZENE_OBJEKTE; o < ANSICHT_OBJEKTE; o++) Objekte[o].sichtbar = false;
    if (!zeichnen) {
        if (ANSICHT_BILDER % 2) Flip_Szene_Seite();
        return;
    }
    // The order of the first frame is sorted afresh; the later frames move
    // every object one small step, so the order of the frame before is sorted
    // on by insertion: by height, equal heights in object order, which is
    // the order the stable sort of Get_Zeichen_Reihenfolge gives.
    int reihenfolge[ANSICHT_OBJEKTE];
    const int n = Get_Zeichen_Reihenfolge(reihenfolge);
    for (int bild = 0; bild < ANSICHT_BILDER; bild++) {
        for (int k = 1; bild > 0 && k < n; k++) {
            const int o = reihenfolge[k];
            const int y = Objekte[o].y;
            int j = k;
            for (; j > 0; j--) {
                const int v = reihenfolge[j - 1];
                if (Objekte[v].y < y || (Objekte[v].y == y && v < o)) break;
                reihenfolge[j] = v;
            }
            reihenfolge[j] = o;
        }
        for (int k = 0; k < n; k++) {
            const int o = reihenfolge[k];
            const Ansicht_Objekt& a = Objekte[o];
            Draw_Stub_Leer(a.x / ANSICHT_TEILUNG, a.y / ANSICHT_TEILUNG, Ansicht_Ziel, o, a.richtung, a.phase, 0);
        }
        for (int o = 0; o < ANSICHT_OBJEKTE; o++) {
            Ansicht_Objekt& a = Objekte[o];
            if (!a.sichtbar) continue;
            if (o < SZENEN_SPIELER && bild < PHASEN_BILDER) a.phase = uint8_t((a.phase + 1) % PHASEN);
            // the eleventh frame shows the objects where they arrived
            if (bild < ANSICHT_SCHRITTE) {
                a.x += a.dx;
                a.y += a.dy;
            }
        }
        Flip_Szene_Seite();
    }
}

void Flip_Szene_Seite()
{
    Ansicht_Seite ^= 1;
}

void Set_Grafik_Ziel(void* ziel, uint16_t farbe)
{
    Ansicht_Ziel = ziel;
    Ansicht_Farbe = farbe;
}

void Draw_Stub_Leer(int, int, const void*, int, int, int, int) {}

void Szenen_Ansicht_Reset()
{
    for (Ansicht_Objekt& a : Objekte) a = Ansicht_Objekt{};
    for (bool& offen : Zug_Offen) offen = false;
    Ansicht_Seite = 0;
    Ansicht_Ziel = nullptr;
    Ansicht_Farbe = 0;
}
