#include "match/szene_ansicht.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

    EXPECT_EQ(Szenen_Ansicht[5].richtung, 2) << "up and right is sprite 2 for side 0";
    EXPECT_EQ(Szenen_Ansicht[16].richtung, 7) << "left is sprite 7 for side 1";
    int sx, sy, ex, ey;
    Calc_Feld_Position(20, 12, &sx, &sy);
    Calc_Feld_Position(25, 12, &ex, &ey);
    EXPECT_EQ(Szenen_Ansicht[SZENE_BALL].dx, (ex - sx) * 128 / 10);
    EXPECT_EQ(Szenen_Ansicht[SZENE_BALL].x, sx * 128 + 10 * Szenen_Ansicht[SZENE_BALL].dx);
    EXPECT_EQ(Szenen_Ansicht[SZENE_BALL].y, sy * 128);
    EXPECT_EQ(Ansicht_Seite, seite ^ 1) << "eleven pages turned";
    EXPECT_EQ(Szenen_Ansicht[5].phase, 9 % 4);
    EXPECT_FALSE(Szenen_Ansicht[4].sichtbar) << "nobody at index 4";
    EXPECT_FALSE(Szenen_Ansicht[23].sichtbar);
    // the current cells are the next step's previous ones
    EXPECT_EQ(Szenen_Start_X[5], 21);
    EXPECT_EQ(Szenen_Start_Y[5], 11);
    EXPECT_EQ(Szenen_Start_X[SZENE_BALL], 25);

    // standing still: no increment
    Draw_Szene_2D();
    EXPECT_EQ(Szenen_Ansicht[5].dx, 0);
    EXPECT_EQ(Szenen_Ansicht[5].dy, 0);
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
            for (const Ansicht_Objekt& a : Szenen_Ansicht)
                s.werte.insert(s.werte.end(), {a.x, a.y, a.dx, a.dy, a.richtung, a.phase, a.sichtbar});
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

}  // namespace
