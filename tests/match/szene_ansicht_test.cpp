#include "match/szene_ansicht.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "match/szene_feld.h"
#include "support/szene_fixture.h"
#include "world/zufall.h"

namespace {

TEST(Szenen_Ansicht, CellsProjectOntoTheNarrowingStrip)
{
    struct Fall {
        int spalte, zeile, x, y;
    } faelle[] = {
        {21, 12, 153, 28}, {0, 0, 41, 2}, {42, 24, 304, 63}, {42, 0, 265, 2}, {0, 24, 2, 63}, {22, 12, 159, 28},
        {-3, 30, 2, 63},  // held to the pitch
    };
    for (const Fall& f : faelle) {
        int x = -1, y = -1;
        Calc_Feld_Position(f.spalte, f.zeile, &x, &y);
        EXPECT_EQ(x, f.x) << f.spalte << "," << f.zeile;
        EXPECT_EQ(y, f.y) << f.spalte << "," << f.zeile;
    }
}

TEST(Szenen_Ansicht, MovesTurnIntoEightDirections)
{
    struct Fall {
        int dx, dy, richtung;
    } faelle[] = {
        {0, -1, 0}, {1, -1, 1}, {1, 0, 2}, {1, 1, 3}, {0, 1, 4}, {-1, -1, 5}, {-1, 0, 6}, {-1, 1, 7},
        // longer moves by the same rule: a short side is doubled first
        {3, -1, 1}, {6, -1, 2}, {1, -3, 0}, {2, -2, 1}, {-5, 4, 7}, {-2, -5, 0}, {4, 2, 3}, {0, 0, 2},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Get_Sprite_Richtung(f.dx, f.dy), f.richtung) << f.dx << "," << f.dy;
}

// The direction rule worked out for each move.
int Richtung_Gerechnet(int dx, int dy)
{
    int ax = std::abs(dx), ay = std::abs(dy);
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

// Short moves are looked up, long ones worked out: on both sides of the
// edge the two agree with the rule.
TEST(Szenen_Ansicht, EveryMoveOnThePitchTurnsAsTheRuleSays)
{
    for (int dx = -42; dx <= 42; dx++)
        for (int dy = -24; dy <= 24; dy++)
            ASSERT_EQ(Get_Sprite_Richtung(dx, dy), Richtung_Gerechnet(dx, dy)) << dx << "," << dy;
}

TEST(Szenen_Ansicht, AStepMovesEveryoneInTenIncrementsAndTurnsThePlayers)
{
    Szenen_Welt welt;
    welt.Szene(0, {{5, 20, 12}, {16, 30, 5}}, 20, 12);
    // the tick moved them: one up and right, the other one left
    Clear_Spieler_Feld(5);
    Set_Spieler_Feld(5, 21, 11, 0);
    Clear_Spieler_Feld(16);
    Set_Spieler_Feld(16, 29, 5, 1);
    Set_Spieler_Feld(SZENE_BALL, 25, 12, SZENE_LAYER_BALL);
    const uint8_t seite = Ansicht_Seite;
    Draw_Szene_2D();

    EXPECT_EQ(Get_Ansicht_Objekt(5).richtung, 2) << "up and right is sprite 2 for side 0";
    EXPECT_EQ(Get_Ansicht_Objekt(16).richtung, 7) << "left is sprite 7 for side 1";
    int sx, sy, ex, ey;
    Calc_Feld_Position(20, 12, &sx, &sy);
    Calc_Feld_Position(25, 12, &ex, &ey);
    EXPECT_EQ(Get_Ansicht_Objekt(SZENE_BALL).dx, (ex - sx) * 128 / 10);
    EXPECT_EQ(Get_Ansicht_Objekt(SZENE_BALL).x, sx * 128 + 10 * Get_Ansicht_Objekt(SZENE_BALL).dx);
    EXPECT_EQ(Get_Ansicht_Objekt(SZENE_BALL).y, sy * 128);
    EXPECT_EQ(Ansicht_Seite, seite ^ 1) << "eleven pages turned";
    EXPECT_EQ(Get_Ansicht_Objekt(5).phase, 9 % 4);
    EXPECT_FALSE(Get_Ansicht_Objekt(4).sichtbar) << "nobody at index 4";
    EXPECT_FALSE(Get_Ansicht_Objekt(23).sichtbar);
    // the current cells are the next step's previous ones
    EXPECT_EQ(Szenen_Start_X[5], 21);
    EXPECT_EQ(Szenen_Start_Y[5], 11);
    EXPECT_EQ(Szenen_Start_X[SZENE_BALL], 25);

    // standing still: no increment
    Draw_Szene_2D();
    EXPECT_EQ(Get_Ansicht_Objekt(5).dx, 0);
    EXPECT_EQ(Get_Ansicht_Objekt(5).dy, 0);
}

TEST(Szenen_Ansicht, ObjectsAreDrawnFromTheFarTouchLineForward)
{
    Szenen_Welt welt;
    welt.Szene(0, {{1, 10, 20}, {2, 10, 3}, {13, 30, 12}, {14, 5, 3}}, 20, 8);
    Draw_Szene_2D();
    int reihenfolge[ANSICHT_OBJEKTE];
    const int n = Get_Zeichen_Reihenfolge(reihenfolge);
    ASSERT_EQ(n, 5);
    EXPECT_EQ(std::vector<int>(reihenfolge, reihenfolge + n), (std::vector<int>{2, 14, SZENE_BALL, 13, 1}));
}

// Nobody sees the frames of a step without a picture to draw into, so they
// are skipped; a later step must not tell: every position, phase, facing and
// page is where the drawn frames leave it, step after step.
TEST(Szenen_Ansicht, AStepWithoutAPictureEndsWhereTheDrawnFramesEnd)
{
    struct Stand {
        std::vector<int32_t> werte;
        bool operator==(const Stand&) const = default;
    };
    auto schritte = [](void* ziel) {
        Szenen_Welt welt;
        welt.Szene(0, {{0, 1, 12}, {3, 10, 3}, {5, 20, 12}, {9, 33, 20}, {11, 41, 12}, {16, 30, 5}, {20, 8, 22}}, 20,
                   12);
        Set_Grafik_Ziel(ziel, 7);
        Init_Zufall(99);
        std::vector<Stand> staende;
        for (int schritt = 0; schritt < 12; schritt++) {
            for (int i : {0, 3, 5, 9, 11, 16, 20}) {
                Clear_Spieler_Feld(i);
                Set_Spieler_Feld(i, std::clamp(Szenen_Zellen_X[i] + Get_Zufall(-2, 2), 0, 42),
                                 std::clamp(Spielzustand.Szenen_Zellen_Y[i] + Get_Zufall(-2, 2), 0, 24),
                                 Szenen_Seite(i));
            }
            Set_Spieler_Feld(SZENE_BALL, Get_Zufall(0, 42), Get_Zufall(0, 24), SZENE_LAYER_BALL);
            Draw_Szene_2D();
            Stand s;
            for (int o = 0; o < ANSICHT_OBJEKTE; o++) {
                const Ansicht_Objekt& a = Get_Ansicht_Objekt(o);
                s.werte.insert(s.werte.end(), {a.x, a.y, a.dx, a.dy, a.richtung, a.phase, a.sichtbar});
            }
            for (int o = 0; o < SZENE_OBJEKTE; o++) s.werte.insert(s.werte.end(), {Szenen_Start_X[o], Szenen_Start_Y[o]});
            s.werte.push_back(Ansicht_Seite);
            staende.push_back(s);
        }
        return staende;
    };
    int bild = 0;
    const std::vector<Stand> gezeichnet = schritte(&bild);
    const std::vector<Stand> ohne = schritte(nullptr);
    ASSERT_EQ(ohne.size(), gezeichnet.size());
    for (size_t k = 0; k < ohne.size(); k++) EXPECT_EQ(ohne[k].werte, gezeichnet[k].werte) << "step " << k;
}

// The step as first written, on its own copy of the view: both cells of
// every object projected by the strip's formula, the direction worked out by
// the rule, the frames left out (they end where this ends, see above).
struct Ansicht_Kopie {
    Ansicht_Objekt objekte[ANSICHT_OBJEKTE];
    int16_t start_x[SZENE_OBJEKTE], start_y[SZENE_OBJEKTE];
    uint8_t seite = 0;
};

void Feld_Position_Gerechnet(int spalte, int zeile, int* x, int* y)
{
    static const int zeile_y[25] = {2, 3, 5, 7, 9, 11, 13, 15, 17, 19, 22, 25, 28, 31, 35, 37, 40, 43, 45, 47, 50, 53, 56, 59, 63};
    static const int halb[25] = {114, 115, 116, 118, 119, 120, 121, 123, 124, 125, 127, 129, 131,
                                 133, 135, 137, 139, 140, 142, 143, 145, 147, 149, 151, 153};
    spalte = std::clamp(spalte, 0, 42);
    zeile = std::clamp(zeile, 0, 24);
    const int d = std::abs(21 - spalte) * (halb[zeile] - 2) / 21;
    *x = spalte <= 21 ? 153 - d : 153 + d;
    *y = zeile_y[zeile];
}

void Schritt_Gerechnet(Ansicht_Kopie& v)
{
    static const uint8_t sprite[2][8] = {{3, 2, 0, 1, 4, 6, 7, 5}, {4, 1, 0, 2, 3, 5, 7, 6}};
    for (int o = 0; o < ANSICHT_OBJEKTE; o++) {
        Ansicht_Objekt& a = v.objekte[o];
        a.sichtbar = o == SZENE_BALL || (o < SZENEN_SPIELER && Szenen_Frame_X[o] != 0);
        if (!a.sichtbar) continue;
        const int vx = v.start_x[o], vy = v.start_y[o];
        const int nx = Szenen_Zellen_X[o], ny = Spielzustand.Szenen_Zellen_Y[o];
        int sx, sy, ex, ey;
        Feld_Position_Gerechnet(vx, vy, &sx, &sy);
        Feld_Position_Gerechnet(nx, ny, &ex, &ey);
        a.dx = (ex - sx) * 128 / 10;
        a.dy = (ey - sy) * 128 / 10;
        a.x = sx * 128 + 10 * a.dx;
        a.y = sy * 128 + 10 * a.dy;
        if (o < SZENEN_SPIELER) {
            a.richtung = sprite[o < 11 ? 0 : 1][Richtung_Gerechnet(nx - vx, ny - vy)];
            a.phase = uint8_t((a.phase + 9) % 4);
        }
        v.start_x[o] = int16_t(nx);
        v.start_y[o] = int16_t(ny);
    }
    v.seite ^= 1;
}

// The looked-up positions and sprites give what the formulas give, on and
// off the pitch, for players walking, jumping, leaving and coming back, in
// steps with and without a picture in any order, whether the view is looked
// at after every step or only now and then.
TEST(Szenen_Ansicht, TheStepGivesWhatTheFormulasGive)
{
    for (int spalte = -5; spalte <= 50; spalte++)
        for (int zeile = -5; zeile <= 35; zeile++) {
            int x, y, gx, gy;
            Calc_Feld_Position(spalte, zeile, &x, &y);
            Feld_Position_Gerechnet(spalte, zeile, &gx, &gy);
            ASSERT_EQ(x, gx) << spalte << "," << zeile;
            ASSERT_EQ(y, gy) << spalte << "," << zeile;
        }
    int bild = 0;
    Szene_Reset();
    Szenen_Ansicht_Reset();
    std::mt19937 zufall(4);
    auto wurf = [&](int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall); };
    Ansicht_Kopie v;
    for (int o = 0; o < SZENE_OBJEKTE; o++) {
        // start cells as a set-up may leave them, also off the grid
        Szenen_Start_X[o] = v.start_x[o] = int16_t(wurf(-20, 60));
        Szenen_Start_Y[o] = v.start_y[o] = int16_t(wurf(-20, 40));
    }
    for (int schritt = 0; schritt < 6000; schritt++) {
        for (int o = 0; o < SZENE_OBJEKTE; o++) {
            if (o < SZENEN_SPIELER && wurf(0, 20) == 0) Szenen_Frame_X[o] = int16_t(Szenen_Frame_X[o] ? 0 : 1);
            int x = Szenen_Zellen_X[o], y = Spielzustand.Szenen_Zellen_Y[o];
            if (wurf(0, 30) == 0) {
                x = wurf(0, 255);  // a long ball, or a cell beyond the grid
                y = wurf(0, 255);
            } else {
                x = std::clamp(x + wurf(-2, 2), 0, 42);
                y = std::clamp(y + wurf(-2, 2), 0, 24);
            }
            Szenen_Zellen_X[o] = uint8_t(x);
            Spielzustand.Szenen_Zellen_Y[o] = uint8_t(y);
        }
        Set_Grafik_Ziel(wurf(0, 3) == 0 ? &bild : nullptr, 7);
        Draw_Szene_2D();
        Schritt_Gerechnet(v);
        for (int o = 0; o < SZENE_OBJEKTE; o++) {
            ASSERT_EQ(Szenen_Start_X[o], v.start_x[o]) << schritt << " " << o;
            ASSERT_EQ(Szenen_Start_Y[o], v.start_y[o]) << schritt << " " << o;
        }
        ASSERT_EQ(Ansicht_Seite, v.seite) << schritt;
        if (wurf(0, 4) != 0) continue;
        for (int o = 0; o < ANSICHT_OBJEKTE; o++) {
            const Ansicht_Objekt &a = Get_Ansicht_Objekt(o), &g = v.objekte[o];
            ASSERT_EQ(a.sichtbar, g.sichtbar) << schritt << " " << o;
            ASSERT_EQ((std::vector<int>{a.x, a.y, a.dx, a.dy, a.richtung, a.phase}),
                      (std::vector<int>{g.x, g.y, g.dx, g.dy, g.richtung, g.phase}))
                << schritt << " " << o;
        }
    }
    Set_Grafik_Ziel(nullptr, 0);
}

// A view put back to its start forgets the moves of the steps before, seen
// or not.
TEST(Szenen_Ansicht, AResetViewHasNothingOfTheStepsBefore)
{
    Szenen_Welt welt;
    welt.Szene(0, {{5, 20, 12}, {16, 30, 5}}, 20, 12);
    Clear_Spieler_Feld(5);
    Set_Spieler_Feld(5, 22, 10, 0);
    Draw_Szene_2D();
    Szenen_Ansicht_Reset();
    for (int o = 0; o < ANSICHT_OBJEKTE; o++) {
        const Ansicht_Objekt& a = Get_Ansicht_Objekt(o);
        EXPECT_EQ((std::vector<int>{a.x, a.y, a.dx, a.dy, a.richtung, a.phase, a.sichtbar}),
                  (std::vector<int>(7, 0)))
            << o;
    }
}

}  // namespace
