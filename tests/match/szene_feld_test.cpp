#include "match/szene_feld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "support/szene_fixture.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

using Zelle = std::pair<int, int>;

Zelle Zelle_Von(int index) { return {Szenen_Zellen_X[index], Spielzustand.Szenen_Zellen_Y[index]}; }

std::vector<Zelle> Zellen(const Weg& w)
{
    std::vector<Zelle> z;
    for (int k = 0; k < w.laenge; k++) z.push_back({w.x[k], w.y[k]});
    return z;
}

// ---- paths ---------------------------------------------------------------------

TEST(Szenen_Weg, StraightDiagonalAndSteepPathsFollowTheAccumulator)
{
    struct Fall {
        const char* name;
        int x0, y0, x1, y1;
        std::vector<Zelle> zellen;
    } faelle[] = {
        {"to itself", 7, 9, 7, 9, {{7, 9}}},
        {"diagonal", 3, 3, 7, 7, {{3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}},
        {"diagonal back", 7, 3, 4, 0, {{7, 3}, {6, 2}, {5, 1}, {4, 0}}},
        // fx = 37: x steps when its accumulator reaches 63 or more
        {"steep", 10, 2, 13, 10, {{10, 2}, {10, 3}, {11, 4}, {11, 5}, {11, 6}, {12, 7}, {12, 8}, {12, 9}, {13, 10}}},
        // fy = 50: y steps on the first, third ... add
        {"half", 0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Weg w;
        Calc_Ballweg(w, f.x0, f.y0, f.x1, f.y1);
        EXPECT_EQ(Zellen(w), f.zellen);
    }
    Weg w;
    Calc_Ballweg(w, 0, 12, 42, 12);
    ASSERT_EQ(w.laenge, 43);
    for (int k = 0; k < 43; k++) EXPECT_EQ(Zellen(w)[k], Zelle(k, 12));
}

// A shallow slope must not leave its slow axis behind: every path on the
// pitch reaches its target in one cell per column or row of the longer way.
TEST(Szenen_Weg, EveryPathOnThePitchEndsOnItsTargetWithinFortyThreeCells)
{
    Weg w;
    int laengste = 0;
    for (int x0 = 0; x0 <= 42; x0 += 3)
        for (int y0 = 0; y0 <= 24; y0 += 2)
            for (int x1 = 0; x1 <= 42; x1++)
                for (int y1 = 0; y1 <= 24; y1++) {
                    Calc_Ballweg(w, x0, y0, x1, y1);
                    const int soll = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
                    ASSERT_EQ(w.laenge, soll) << x0 << "," << y0 << " -> " << x1 << "," << y1;
                    ASSERT_EQ(w.x[w.laenge - 1], x1);
                    ASSERT_EQ(w.y[w.laenge - 1], y1);
                    for (int k = 1; k < w.laenge; k++) {
                        ASSERT_LE(std::abs(w.x[k] - w.x[k - 1]), 1);
                        ASSERT_LE(std::abs(w.y[k] - w.y[k - 1]), 1);
                    }
                    laengste = std::max(laengste, int(w.laenge));
                }
    EXPECT_EQ(laengste, 43);
}

TEST(Szenen_Weg, TheBallPathAimsAtTheGoalMouthRowOfItsSide)
{
    struct Fall {
        int y0, zeile;
    } faelle[] = {{0, 11}, {7, 11}, {8, 12}, {12, 12}, {16, 12}, {17, 13}, {24, 13}};
    for (const Fall& f : faelle) {
        Calc_Ballweg(Ballweg, 30, f.y0, 42, 0);
        EXPECT_EQ(Spielzustand.Tor_Zeile, f.zeile) << f.y0;
        EXPECT_EQ(Ballweg.x[Ballweg.laenge - 1], 42);
        EXPECT_EQ(Ballweg.y[Ballweg.laenge - 1], f.zeile);
    }
    // any other path keeps its own target and leaves the goal row alone
    Weg w;
    Calc_Ballweg(w, 30, 0, 42, 0);
    EXPECT_EQ(w.y[w.laenge - 1], 0);
    EXPECT_EQ(Spielzustand.Tor_Zeile, 13);
}

// ---- the grid ------------------------------------------------------------------

class Szenen_Feld_Test : public ::testing::Test {
protected:
    Szenen_Welt welt;
};

TEST_F(Szenen_Feld_Test, PlacingRefusesCellsOffThePitchAndTakenCellsOfTheSameSide)
{
    welt.Szene(0, {}, 10, 12);
    const struct {
        int x, y;
    } aussen[] = {{-1, 0}, {43, 0}, {0, -1}, {0, 25}, {-5, 30}};
    for (auto a : aussen) EXPECT_FALSE(Set_Spieler_Feld(3, a.x, a.y, 0)) << a.x << "," << a.y;
    EXPECT_EQ(Szenen_Frame_X[3], 0);

    ASSERT_TRUE(Set_Spieler_Feld(3, 42, 24, 0));
    EXPECT_EQ(Zelle_Von(3), Zelle(42, 24));
    EXPECT_EQ(Szenen_Frame_X[3], 43);
    EXPECT_EQ(Szenen_Frame_Y[3], 24);
    EXPECT_EQ(Spielfeld_Raster[0][42 * 26 + 24], 4);
    EXPECT_FALSE(Set_Spieler_Feld(4, 42, 24, 0)) << "two of one side never share a cell";
    EXPECT_TRUE(Set_Spieler_Feld(15, 42, 24, 1)) << "one of each side may";

    // the old cell stays until the caller clears it
    ASSERT_TRUE(Set_Spieler_Feld(3, 40, 20, 0));
    EXPECT_EQ(Get_Raster(0, 42, 24), 4);
    Clear_Spieler_Feld(3);
    EXPECT_EQ(Get_Raster(0, 40, 20), 0);

    // the ball is not in the grid; its previous cell follows it
    ASSERT_TRUE(Set_Spieler_Feld(SZENE_BALL, 20, 5, SZENE_LAYER_BALL));
    EXPECT_EQ(Spielzustand.Ball_Vorher[0], 10);
    EXPECT_EQ(Spielzustand.Ball_Vorher[1], 12);
    EXPECT_EQ(Spielzustand.Ball_Zelle[0], 20);
    EXPECT_EQ(Spielzustand.Ball_Zelle[1], 5);
    EXPECT_EQ(Zelle_Von(SZENE_BALL), Zelle(20, 5));
    EXPECT_EQ(Get_Raster(0, 20, 5) + Get_Raster(1, 20, 5), 0);
}

TEST_F(Szenen_Feld_Test, NearPlayersCountWithinReachAndGoalSide)
{
    welt.Szene(0, {{1, 20, 12}, {2, 22, 14}, {3, 17, 12}, {12, 20, 12}, {13, 25, 12}, {14, 19, 10}}, 20, 12);
    struct Fall {
        int seite, reichweite;
        bool tor_seitig;
        int anzahl;
    } faelle[] = {
        {0, 0, false, 1}, {0, 2, false, 2}, {0, 3, false, 3}, {0, 3, true, 2},  // side 0: x <= 20
        {1, 2, false, 2}, {1, 5, false, 3}, {1, 5, true, 2},                    // side 1: x >= 20
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Count_Spieler_Nahe(20, 12, f.seite, f.reichweite, f.tor_seitig), f.anzahl)
            << f.seite << " " << f.reichweite << " " << f.tor_seitig;
}

TEST_F(Szenen_Feld_Test, PlayersOnAPathCountWithoutItsLastCellAndOneBecomesTheInterceptor)
{
    welt.Szene(0, {{12, 25, 12}, {13, 30, 12}, {14, 42, 12}, {15, 30, 13}}, 20, 12);
    Weg w;
    Calc_Ballweg(w, 20, 12, 42, 12);
    std::set<int> gewaehlt;
    for (int i = 0; i < 40; i++) {
        EXPECT_EQ(Count_Gegner_Auf_Weg(w, 1, true), 2);
        gewaehlt.insert(Spielzustand.Abfang[1]);
    }
    EXPECT_EQ(gewaehlt, (std::set<int>{13, 14})) << "either of the two, never the one on the last cell";
    EXPECT_EQ(Count_Gegner_Auf_Weg(w, 0, true), 0);
    EXPECT_EQ(Spielzustand.Abfang[0], 0);
    Spielzustand.Abfang[1] = 7;
    EXPECT_EQ(Count_Gegner_Auf_Weg(w, 1, false), 2);
    EXPECT_EQ(Spielzustand.Abfang[1], 7) << "counting alone picks nobody";
    EXPECT_EQ(Check_Weg_Feld(w, 30, 12), 1);
    EXPECT_EQ(Check_Weg_Feld(w, 30, 13), 0);
}

TEST_F(Szenen_Feld_Test, PenaltyAreaCellTestAndCount)
{
    welt.Szene(0, {{1, 0, 4}, {2, 10, 20}, {3, 11, 12}, {4, 5, 3}, {12, 30, 4}, {13, 40, 20}, {14, 41, 12}, {15, 35, 12}},
               20, 12);
    for (int seite = 0; seite < 2; seite++) {
        EXPECT_EQ(Check_Strafraum(seite, 0, 4), 1);
        EXPECT_EQ(Check_Strafraum(seite, 10, 20), 1);
        EXPECT_EQ(Check_Strafraum(seite, 11, 12), 0);
        EXPECT_EQ(Check_Strafraum(seite, 5, 21), 0);
        EXPECT_EQ(Check_Strafraum(seite, 35, 12), 0) << "the cell test knows one block only";
    }
    EXPECT_EQ(Check_Strafraum(0, STRAFRAUM_ZAEHLEN, 0), 2);
    EXPECT_EQ(Check_Strafraum(1, STRAFRAUM_ZAEHLEN, 0), 3) << "columns 30..40: column 41 is outside";
}

// Crowds on and around both blocks (their edge rows and columns and the
// cells just outside), counted cell by cell.
TEST_F(Szenen_Feld_Test, PenaltyAreaCountIsTheCellByCellCountOnCrowdedScenes)
{
    const int spalten[] = {0, 1, 9, 10, 11, 29, 30, 31, 39, 40, 41, 42};
    Init_Zufall(77);
    for (int szene = 0; szene < 300; szene++) {
        std::vector<Feld_Spieler> spieler;
        for (int i = 0; i < SZENEN_SPIELER; i++)
            spieler.push_back({i, spalten[Get_Zufall(0, 11)], Get_Zufall(0, 2) ? Get_Zufall(2, 6) : Get_Zufall(18, 22)});
        welt.Szene(Get_Zufall(0, 1), spieler, 20, 12);
        for (int seite = 0; seite < 2; seite++) {
            int soll = 0;
            for (int cx = seite ? 30 : 0; cx <= (seite ? 40 : 10); cx++)
                for (int cy = 4; cy <= 20; cy++) soll += Get_Raster(seite, cx, cy) != 0;
            ASSERT_EQ(Check_Strafraum(seite, STRAFRAUM_ZAEHLEN, 0), soll) << "scene " << szene << " side " << seite;
        }
    }
}

TEST_F(Szenen_Feld_Test, TheGoalIsTheAttackedGoalMouth)
{
    struct Fall {
        int angriff, bx, by;
        bool tor;
    } faelle[] = {{0, 42, 11, true}, {0, 42, 13, true}, {0, 42, 10, false}, {0, 42, 14, false},
                  {0, 0, 12, false}, {1, 0, 12, true},  {1, 42, 12, false}, {0, 41, 12, false}};
    for (const Fall& f : faelle) {
        welt.Szene(f.angriff, {}, f.bx, f.by);
        EXPECT_EQ(Check_Tor(), f.tor) << f.angriff << " " << f.bx << "," << f.by;
    }
}

// ---- offside -------------------------------------------------------------------

TEST_F(Szenen_Feld_Test, OffsideNeedsTwoDefendersStrictlyNearerTheirGoalLine)
{
    struct Fall {
        const char* name;
        int angriff, ball_x, x;
        std::vector<Feld_Spieler> verteidiger;
        bool abseits;
    } faelle[] = {
        {"side 0, column 19", 0, 10, 19, {}, false},
        {"side 0, column 20 runs the count", 0, 10, 20, {}, true},
        {"side 0, two beyond", 0, 10, 30, {{11, 42, 12}, {12, 31, 5}}, false},
        {"side 0, one beyond", 0, 10, 30, {{11, 42, 12}, {12, 29, 5}}, true},
        {"side 0, level is not beyond", 0, 10, 30, {{11, 42, 12}, {12, 30, 5}}, true},
        {"side 0, behind the ball", 0, 31, 30, {}, false},
        {"side 0, level with the ball", 0, 30, 30, {}, true},
        {"side 1, column 21", 1, 30, 21, {}, false},
        {"side 1, column 20 runs the count", 1, 30, 20, {}, true},
        {"side 1, two beyond", 1, 30, 10, {{0, 0, 12}, {1, 9, 5}}, false},
        {"side 1, one beyond", 1, 30, 10, {{0, 0, 12}, {1, 11, 5}}, true},
        {"side 1, behind the ball", 1, 9, 10, {}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        welt.Szene(f.angriff, f.verteidiger, f.ball_x, 12);
        EXPECT_EQ(Check_Abseits(f.x), f.abseits);
    }
}

// ---- best cell, opponent, marking, back to the zone ----------------------------

TEST_F(Szenen_Feld_Test, BestCellWeighsTheFlags)
{
    struct Fall {
        const char* name;
        int angriff;
        std::vector<Feld_Spieler> andere;
        int ball_x, flags, strafraum;
        int px, py;  // the player (index 5, side 0)
        Zelle beste;
    } faelle[] = {
        {"plain: forward on his row", 0, {}, 10, 0x01, 0, 20, 12, {22, 12}},
        {"an opponent's cell is skipped, his neighbours lose", 0, {{13, 22, 12}}, 10, 0x01, 0, 20, 12, {21, 12}},
        {"on the ball path opponents do not matter", 0, {{13, 22, 12}}, 10, 0x21, 0, 20, 12, {22, 12}},
        {"wide play", 0, {}, 10, 0x03, 0, 20, 12, {22, 10}},
        {"no offside cells", 0, {}, 18, 0x09, 0, 20, 12, {19, 12}},
        {"onside behind two defenders", 0, {{12, 30, 5}, {13, 35, 20}}, 18, 0x09, 0, 20, 12, {22, 12}},
        {"toward goal: path and box", 0, {}, 5, 0x11, 0, 9, 12, {10, 12}},
        {"toward goal: a full box gives no bonus", 0, {}, 5, 0x11, 4, 9, 12, {11, 12}},
        {"toward goal looks forward only", 1, {}, 10, 0x10, 4, 20, 12, {20, 10}},
        {"toward goal without offside looks back too", 1, {}, 10, 0x18, 4, 20, 12, {18, 12}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<Feld_Spieler> spieler = f.andere;
        spieler.push_back({5, f.px, f.py});
        welt.Szene(f.angriff, spieler, f.ball_x, 12);
        EXPECT_TRUE(Find_Bestes_Feld(5, 0, f.flags, f.strafraum));
        EXPECT_EQ(Zelle_Von(5), f.beste);
        EXPECT_EQ(Get_Raster(0, f.beste.first, f.beste.second) == 6, f.beste == Zelle(f.px, f.py))
            << "the grid is not touched";
    }
}

TEST_F(Szenen_Feld_Test, BestCellLeavesTheCellWhenNothingIsFree)
{
    welt.Szene(0, {{5, 42, 0}, {6, 42, 1}, {7, 42, 2}}, 10, 12);
    EXPECT_FALSE(Find_Bestes_Feld(5, 0, FELD_ZUM_TOR, 0));
    EXPECT_EQ(Zelle_Von(5), Zelle(42, 0));
}

TEST_F(Szenen_Feld_Test, OpponentToGoForIsTheFirstOfTheHighestValue)
{
    struct Fall {
        const char* name;
        std::vector<Feld_Spieler> spieler;
        int bx, by, wert;
        bool deckung;
        int wer, aus;
    } faelle[] = {
        // c = 32 + 10 beyond column 25: 2 * 42 + 40 - 2 * 2 = 120; (33, 14) the same, later
        {"first of equals", {{8, 32, 12}, {9, 33, 14}}, 10, 12, 0, false, 9, 120},
        {"the ball's cell", {{8, 32, 12}, {9, 33, 14}}, 33, 14, 0, false, 10, 152},
        {"a covered man is skipped", {{8, 32, 12}, {9, 33, 14}, {16, 32, 12}}, 10, 12, 0, false, 10, 120},
        {"nobody above the value", {{8, 32, 12}}, 10, 12, 120, false, 0, 120},
        // marking: c + 40 below 39, c + 120 from 39 on (c = 24 stays, 34 becomes 44)
        {"marking", {{8, 24, 12}, {9, 34, 12}}, 10, 12, 0, true, 10, 156},
        {"outside the window", {{8, 35, 12}}, 10, 12, 0, false, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        welt.Szene(0, f.spieler, f.bx, f.by);
        int aus = -1;
        EXPECT_EQ(Find_Gegenspieler(30, 12, 0, f.wert, f.deckung, &aus), f.wer);
        EXPECT_EQ(aus, f.aus);
    }
}

TEST_F(Szenen_Feld_Test, MarkedManComesFromTheOwnOrTheOpposingManager)
{
    welt.Szene(0, {{9, 30, 8}, {10, 33, 15}, {14, 28, 10}}, 20, 12);
    int x = -1, y = -1;
    EXPECT_FALSE(Get_Manndeckung_Feld(14, &x, &y)) << "two computer clubs mark nobody";

    // his own manager names the man
    welt.Mensch(1);
    welt.Platz(1, 3).Gedeckt[0] = uint16_t(Szenen_Welt::Spieler(0, 10));
    ASSERT_TRUE(Get_Manndeckung_Feld(14, &x, &y));
    EXPECT_EQ(Zelle(x, y), Zelle(33, 15));
    welt.Platz(1, 3).Gedeckt[0] = uint16_t(Szenen_Welt::Spieler(0, 7));
    EXPECT_FALSE(Get_Manndeckung_Feld(14, &x, &y)) << "his man is not on the pitch";
    welt.Platz(1, 3).Gedeckt[0] = KADER_LEER;
    EXPECT_FALSE(Get_Manndeckung_Feld(14, &x, &y));

    // else the opposing manager's places say who marks them
    Manager[1].Verein = KEIN_VEREIN;
    welt.Mensch(0);
    welt.Platz(0, 9).Gedeckt[1] = uint16_t(Szenen_Welt::Spieler(1, 3));
    ASSERT_TRUE(Get_Manndeckung_Feld(14, &x, &y));
    EXPECT_EQ(Zelle(x, y), Zelle(30, 8));

    EXPECT_FALSE(Get_Manndeckung_Feld(SZENE_BALL, &x, &y));
    EXPECT_FALSE(Get_Manndeckung_Feld(-1, &x, &y));
}

TEST_F(Szenen_Feld_Test, BackToTheZoneGoesAlongThePathAndAroundATakenCell)
{
    welt.Szene(0, {{5, 20, 12}, {6, 24, 12}}, 10, 12);
    Szenen_Zonen[ZONE_X_MIN][5] = 26;
    Szenen_Zonen[ZONE_X_MAX][5] = 34;
    Szenen_Zonen[ZONE_Y_MIN][5] = 10;
    Szenen_Zonen[ZONE_Y_MAX][5] = 14;
    Clear_Spieler_Feld(5);
    Move_Spieler_Weg(5, 2, 0);
    EXPECT_EQ(Zelle_Von(5), Zelle(22, 12));
    EXPECT_EQ(Get_Raster(0, 22, 12), 6);

    Clear_Spieler_Feld(5);
    Move_Spieler_Weg(5, 40, 0);
    EXPECT_EQ(Zelle_Von(5), Zelle(30, 12)) << "at most to the zone's centre";

    // the centre is taken: a free neighbour instead
    Clear_Spieler_Feld(5);
    Set_Spieler_Feld(6, 30, 12, 0);
    Move_Spieler_Weg(5, 0, 0);
    const Zelle z = Zelle_Von(5);
    EXPECT_NE(z, Zelle(30, 12));
    EXPECT_TRUE(Ist_Im_Feld(z.first, z.second));
    EXPECT_EQ(Get_Raster(0, z.first, z.second), 6);

    // a zone beyond the touch line leads to the line, never around the pitch
    Clear_Spieler_Feld(5);
    Szenen_Zonen[ZONE_Y_MIN][5] = -12;
    Szenen_Zonen[ZONE_Y_MAX][5] = -4;
    Set_Spieler_Feld(5, 30, 1, 0);
    Clear_Spieler_Feld(5);
    Move_Spieler_Weg(5, 3, 0);
    EXPECT_EQ(Zelle_Von(5), Zelle(30, 0));
}

// ---- set-up --------------------------------------------------------------------

// The player's zone, and his start cell drawn inside it.
void Erwarte_Zone(int i, int x_min, int x_max, int y_min, int y_max)
{
    SCOPED_TRACE(i);
    EXPECT_EQ(Szenen_Zonen[ZONE_X_MIN][i], x_min);
    EXPECT_EQ(Szenen_Zonen[ZONE_X_MAX][i], x_max);
    EXPECT_EQ(Szenen_Zonen[ZONE_Y_MIN][i], y_min);
    EXPECT_EQ(Szenen_Zonen[ZONE_Y_MAX][i], y_max);
    const Zelle z = Zelle_Von(i);
    EXPECT_GE(z.first, x_min);
    EXPECT_LE(z.first, x_max);
    EXPECT_GE(z.second, y_min);
    EXPECT_LE(z.second, y_max);
}

TEST_F(Szenen_Feld_Test, SetUpOverManySeedsKeepsItsPromises)
{
    for (int saat = 1; saat <= 300; saat++) {
        SCOPED_TRACE(saat);
        Init_Zufall(uint32_t(saat));
        const int angriff = saat & 1;
        Szenen_Taktik[0][0] = uint8_t(saat % 4);
        Szenen_Taktik[1][0] = uint8_t(saat / 4 % 4);
        ASSERT_TRUE(welt.Init(angriff));
        for (int seite = 0; seite < 2; seite++) {
            std::set<Zelle> belegt;
            for (int i = Erster_Index(seite); i < Erster_Index(seite) + 11; i++) {
                ASSERT_TRUE(Ist_Auf_Feld(i));
                const Zelle z = Zelle_Von(i);
                ASSERT_TRUE(Ist_Im_Feld(z.first, z.second));
                EXPECT_TRUE(belegt.insert(z).second) << "two of side " << seite << " on one cell";
                EXPECT_EQ(Get_Raster(seite, z.first, z.second), i + 1);
                EXPECT_EQ(Szenen_Start_X[i], z.first);
                EXPECT_EQ(Szenen_Start_Y[i], z.second);
            }
        }
        // the keepers on their model cells: (0, 88) is column 0, row 11
        EXPECT_EQ(Zelle_Von(0), Zelle(0, 11));
        EXPECT_EQ(Zelle_Von(11), Zelle(42, 13));
        const Zelle ball(Spielzustand.Ball_Zelle[0], Spielzustand.Ball_Zelle[1]);
        EXPECT_GE(ball.first, 11);
        EXPECT_LE(ball.first, 29);
        bool auf_angreifer = false;
        for (int i = Erster_Index(angriff); i < Erster_Index(angriff) + 11; i++) auf_angreifer |= Zelle_Von(i) == ball;
        EXPECT_TRUE(auf_angreifer);
        EXPECT_EQ(Spielzustand.Tor_X, angriff ? 0 : 42);
    }
}

TEST_F(Szenen_Feld_Test, SetUpFailsWithoutAnAttackerInTheMiddle)
{
    // everybody on the own goal line stays in columns 2..4
    for (int platz = 1; platz < 11; platz++) welt.Modell(0, platz, 0, 16 * platz);
    EXPECT_FALSE(welt.Init(0));
    EXPECT_TRUE(welt.Init(1)) << "the other side has its midfield";

    for (int platz = 1; platz < 11; platz++) welt.Ohne(1, platz);
    EXPECT_FALSE(welt.Init(1)) << "a keeper alone";
    EXPECT_FALSE(Ist_Auf_Feld(12));
}

TEST_F(Szenen_Feld_Test, SetUpShiftsMirrorsAndZonesTheModelPositions)
{
    welt.Modell(0, 5, 170, 40);  // column 12, row 5
    welt.Modell(1, 5, 170, 40);
    Szenen_Taktik[0][0] = 1;     // the attackers move up 2 * 1 + 4
    Szenen_Taktik[1][0] = 0;     // the defenders drop back 2
    ASSERT_TRUE(welt.Init(0));
    Erwarte_Zone(5, 14, 22, 3, 7);
    Erwarte_Zone(16, 28, 36, 17, 21);  // column 10, mirrored 32; row 19
    // the shift is held inside 1..27 before the mirror
    welt.Modell(1, 5, 8, 40);  // column 0: no shift, no clamp
    welt.Modell(1, 6, 20, 40); // column 1, dropped back to 1
    Szenen_Taktik[1][0] = 0;
    ASSERT_TRUE(welt.Init(0));
    EXPECT_EQ(Szenen_Zonen[ZONE_X_MIN][16], 42 - 4);
    EXPECT_EQ(Szenen_Zonen[ZONE_X_MIN][17], 41 - 4);
}

TEST_F(Szenen_Feld_Test, HumanZonesComeFromTheSlidersAndTheSetUpTires)
{
    welt.Mensch(0);
    welt.Mensch(1);
    for (int seite = 0; seite < 2; seite++) {
        Kaderplatz& k = welt.Platz(seite, 5);
        k.Regler[0] = 0;   // zone shift fully back
        k.Regler[1] = 0;
        k.Regler[2] = 39;
        welt.Platz(seite, 0).Erschoepfung = 5;
        welt.Platz(seite, 1).Erschoepfung = 99;
    }
    welt.Modell(0, 5, 170, 88);  // column 12 -> 16 attacking, row 11
    welt.Modell(1, 5, 170, 88);  // column 12 -> 10 -> 32 mirrored, row 13
    Szenen_Taktik[0][6] = 1;
    ASSERT_TRUE(welt.Init(0));
    // side 0: back by (0 + 19 + 38) * 42 / 235 = 10, forward by 19 * 42 / 235 = 3;
    // half height (39 * 2 / 3 + 5) * 25 / 117 = 6
    Erwarte_Zone(5, 6, 19, 5, 17);
    Erwarte_Zone(16, 29, 42, 7, 19);  // side 1 faces the other way
    // the attackers press: every starter of both sides tires by one, at most to 99
    EXPECT_EQ(welt.Platz(0, 0).Erschoepfung, 6) << "the keeper starts on his cell";
    EXPECT_EQ(welt.Platz(1, 0).Erschoepfung, 6);
    EXPECT_EQ(welt.Platz(0, 1).Erschoepfung, 99);
}

TEST_F(Szenen_Feld_Test, SetUpFillsPlayersNumbersAndGapsAndDefendersStartOnTheirMan)
{
    welt.Ohne(0, 4);
    welt.Mensch(1);
    welt.Platz(1, 3).Gedeckt[0] = uint16_t(Szenen_Welt::Spieler(0, 9));
    ASSERT_TRUE(welt.Init(0));
    EXPECT_FALSE(Ist_Auf_Feld(4));
    EXPECT_EQ(Szenen_Spieler[4], 0);
    EXPECT_EQ(Szenen_Kaderplatz[4], -1);
    for (int i : {0, 5, 14, 21}) {
        const int seite = Szenen_Seite(i), platz = i - Erster_Index(seite);
        EXPECT_EQ(Szenen_Spieler[i], Szenen_Welt::Spieler(seite, platz));
        EXPECT_EQ(Szenen_Nummern[i], platz + 1);
        EXPECT_EQ(&Kader_Tabelle[Szenen_Kaderplatz[i]], &welt.Eintrag(seite, platz));
    }
    EXPECT_EQ(Zelle_Von(14), Zelle_Von(9)) << "the marker starts on his man's cell";
}


// ---- the quick answers against the rules cell by cell --------------------------

// The best cell as the rules weigh it, each cell asked on its own with the
// grid's own questions and the whole path to goal.
bool Bestes_Feld_Zellweise(int index, int seite, int flags, int strafraum, Zelle* beste)
{
    const int gegner = 1 - seite, a = Spielzustand.Angriff & 1;
    const int px = Szenen_Zellen_X[index], py = Spielzustand.Szenen_Zellen_Y[index];
    int x_von = px - 2, x_bis = px + 2;
    Weg zum_tor;
    if (flags & FELD_ZUM_TOR) {
        Calc_Ballweg(zum_tor, px, py, Tor_X_Von(seite), Spielzustand.Tor_Zeile);
        if (!(flags & FELD_KEIN_ABSEITS)) (seite == 0 ? x_von : x_bis) = px;
    }
    int best = -100;
    bool gefunden = false;
    for (int cx = x_von; cx <= x_bis; cx++)
        for (int cy = py - 2; cy <= py + 2; cy++) {
            if (!Ist_Im_Feld(cx, cy) || Get_Raster(seite, cx, cy)) continue;
            int wert = 2 * std::abs(42 * a - cx) + (cy >= 5 && cy <= 19) + (cy == py ? 2 : 0);
            if (flags) {
                if ((flags & FELD_KEIN_ABSEITS) && Check_Abseits(cx)) continue;
                if (!(flags & FELD_BALLWEG)) {
                    if (Get_Raster(gegner, cx, cy)) continue;
                    wert += 10 - 3 * Count_Spieler_Nahe(cx, cy, gegner, 2, false);
                }
                wert += 20 - 4 * Count_Spieler_Nahe(cx, cy, seite, 3, false);
                if ((flags & FELD_ZUM_TOR) && cx != px && strafraum < 4) {
                    if (Check_Weg_Feld(zum_tor, cx, cy)) wert += 10;
                    if (Check_Strafraum(seite, cx, cy)) wert += 15;
                }
            }
            if (flags & FELD_BREITE) wert += (Szenen_Taktik[seite][1] + 4) * std::abs(SZENE_MITTE - cy);
            if ((flags & FELD_BALLWEG) && Check_Weg_Feld(Ballweg, cx, cy)) wert += 20;
            if (wert > best) {
                best = wert;
                *beste = {cx, cy};
                gefunden = true;
            }
        }
    return gefunden;
}

// The opponent to go for, every cell of the window asked, off the pitch too.
uint8_t Gegenspieler_Zellweise(int x, int y, int seite, int wert, bool manndeckung, int* aus)
{
    uint8_t wer = 0;
    for (int cx = x - 4; cx <= x + 4; cx++)
        for (int cy = y - 4; cy <= y + 4; cy++) {
            const uint8_t angreifer = Get_Raster(seite, cx, cy);
            if (!angreifer || Get_Raster(1 - seite, cx, cy)) continue;
            int c = std::abs(42 * seite - cx);
            if (c > 25) c += 10;
            int v = !manndeckung ? 2 * c + 40 : (c < 39 ? c + 40 : c + 120);
            v -= 2 * std::max(std::abs(x - cx), std::abs(y - cy));
            if (cx == Spielzustand.Ball_Zelle[0] && cy == Spielzustand.Ball_Zelle[1]) v += 32;
            if (v > wert) {
                wert = v;
                wer = angreifer;
            }
        }
    *aus = wert;
    return wer;
}

// Crowds of up to 22 players on random cells (crowded corners and goal
// lines included), every side, flag set and attacking side.
TEST_F(Szenen_Feld_Test, BestCellAndOpponentAgreeWithTheCellByCellRulesOnManyScenes)
{
    const int flag_saetze[] = {0,
                               FELD_SCHLICHT,
                               FELD_BREITE,
                               FELD_BALLWEG,
                               FELD_ZUM_TOR,
                               FELD_SCHLICHT | FELD_ZUM_TOR,
                               FELD_SCHLICHT | FELD_KEIN_ABSEITS | FELD_ZUM_TOR,
                               FELD_BREITE | FELD_KEIN_ABSEITS,
                               FELD_BALLWEG | FELD_ZUM_TOR | FELD_BREITE};
    Init_Zufall(4711);
    int verglichen = 0, gewechselt = 0;
    for (int szene = 0; szene < 600; szene++) {
        const int angriff = Get_Zufall(0, 1);
        // a third of the scenes crowd one corner of the pitch
        const bool eng = szene % 3 == 0;
        const int ex = Get_Zufall(0, 1) ? 0 : 34, ey = Get_Zufall(0, 1) ? 0 : 16;
        std::vector<Feld_Spieler> spieler;
        for (int i = 0; i < SZENEN_SPIELER; i++) {
            if (Get_Zufall(0, 4) == 0) continue;
            const int x = eng ? ex + Get_Zufall(0, 8) : Get_Zufall(0, 42);
            const int y = eng ? ey + Get_Zufall(0, 8) : Get_Zufall(0, 24);
            spieler.push_back({i, x, y});
        }
        welt.Szene(angriff, spieler, Get_Zufall(0, 42), Get_Zufall(0, 24));
        for (auto& t : Szenen_Taktik) t[1] = uint8_t(Get_Zufall(0, 3));
        for (int i = 0; i < SZENEN_SPIELER; i++) {
            if (!Ist_Auf_Feld(i)) continue;
            const int seite = Szenen_Seite(i);
            const Zelle eigen = Zelle_Von(i);
            for (int flags : flag_saetze) {
                const int strafraum = Get_Zufall(2, 5);
                Zelle soll = eigen;
                const bool soll_ok = Bestes_Feld_Zellweise(i, seite, flags, strafraum, &soll);
                const bool ok = Find_Bestes_Feld(i, seite, flags, strafraum);
                ASSERT_EQ(ok, soll_ok) << "scene " << szene << " player " << i << " flags " << flags;
                ASSERT_EQ(Zelle_Von(i), soll) << "scene " << szene << " player " << i << " flags " << flags;
                verglichen++;
                if (soll != eigen) gewechselt++;
                Szenen_Zellen_X[i] = uint8_t(eigen.first);
                Spielzustand.Szenen_Zellen_Y[i] = uint8_t(eigen.second);
            }
            for (bool deckung : {false, true}) {
                const int wert = Get_Zufall(-20, 150);
                int aus = 0, soll_aus = 0;
                const uint8_t soll = Gegenspieler_Zellweise(eigen.first, eigen.second, 1 - seite, wert, deckung, &soll_aus);
                ASSERT_EQ(Find_Gegenspieler(eigen.first, eigen.second, 1 - seite, wert, deckung, &aus), soll)
                    << "scene " << szene << " player " << i;
                ASSERT_EQ(aus, soll_aus);
            }
        }
    }
    // the scenes must have tried the rules, not just the empty cases
    EXPECT_GT(verglichen, 50000);
    EXPECT_GT(gewechselt, verglichen / 2);
}

// The corners of the weighing: every set of the flags for both sides and
// attacking directions, defences of none to three men (the offside line on
// or beyond the goal line), the ball near halfway, players on the lines and
// in the corners, the ball's way crossing the cells weighed, absent players
// whose old cells lie among them, and wide play up to the largest tactic value.
TEST_F(Szenen_Feld_Test, BestCellAgreesWithTheCellByCellRulesAtTheEdgesOfItsRules)
{
    const int kante_x[] = {0, 1, 2, 40, 41, 42}, kante_y[] = {0, 1, 2, 22, 23, 24};
    const uint8_t breite[] = {0, 3, 60, 255};
    const int flaggen[] = {FELD_SCHLICHT, FELD_BREITE, FELD_KEIN_ABSEITS, FELD_ZUM_TOR, FELD_BALLWEG};
    Init_Zufall(1313);
    int verglichen = 0, gewechselt = 0, abseits_im_fenster = 0, keins = 0;
    for (int szene = 0; szene < 200; szene++) {
        const int angriff = Get_Zufall(0, 1);
        const int verteidiger = Get_Zufall(0, 3);
        std::vector<Feld_Spieler> spieler;
        for (int i = 0; i < SZENEN_SPIELER; i++) {
            const int seite = Szenen_Seite(i);
            if (seite != angriff ? i - Erster_Index(seite) >= verteidiger : Get_Zufall(0, 3) == 0) continue;
            switch (Get_Zufall(0, 2)) {
            case 0: spieler.push_back({i, kante_x[Get_Zufall(0, 5)], Get_Zufall(0, 24)}); break;
            case 1: spieler.push_back({i, Get_Zufall(0, 42), kante_y[Get_Zufall(0, 5)]}); break;
            default: spieler.push_back({i, Get_Zufall(16, 24), Get_Zufall(0, 24)}); break;
            }
        }
        welt.Szene(angriff, spieler, Get_Zufall(14, 26), Get_Zufall(0, 24));
        for (int i = 0; i < SZENEN_SPIELER; i++)
            if (!Ist_Auf_Feld(i)) {
                Szenen_Zellen_X[i] = uint8_t(Get_Zufall(0, 42));
                Spielzustand.Szenen_Zellen_Y[i] = uint8_t(Get_Zufall(0, 24));
            }
        for (auto& t : Szenen_Taktik) t[1] = breite[Get_Zufall(0, 3)];
        for (int i = 0; i < SZENEN_SPIELER; i++) {
            if (!Ist_Auf_Feld(i)) continue;
            const Zelle eigen = Zelle_Von(i);
            for (int x = eigen.first - 2; x <= eigen.first + 2; x++) abseits_im_fenster += Check_Abseits(x);
            for (int seite : {0, 1})
                for (int satz = 0; satz < 32; satz++) {
                    int flags = 0;
                    for (int b = 0; b < 5; b++)
                        if (satz & (1 << b)) flags |= flaggen[b];
                    const int strafraum = Get_Zufall(0, 5);
                    Zelle soll = eigen;
                    const bool soll_ok = Bestes_Feld_Zellweise(i, seite, flags, strafraum, &soll);
                    const bool ok = Find_Bestes_Feld(i, seite, flags, strafraum);
                    ASSERT_EQ(ok, soll_ok) << "scene " << szene << " player " << i << " side " << seite << " flags " << flags;
                    ASSERT_EQ(Zelle_Von(i), soll)
                        << "scene " << szene << " player " << i << " side " << seite << " flags " << flags;
                    verglichen++;
                    gewechselt += soll != eigen;
                    keins += !ok;
                    Szenen_Zellen_X[i] = uint8_t(eigen.first);
                    Spielzustand.Szenen_Zellen_Y[i] = uint8_t(eigen.second);
                }
        }
    }
    // the scenes must have reached the rules, not just the empty cases
    EXPECT_GT(verglichen, 100000);
    EXPECT_GT(gewechselt, verglichen / 2);
    EXPECT_GT(abseits_im_fenster, 1000);
    EXPECT_GT(keins, 100);
}

// A defender's cell on the ball's way to goal, as his move asked for it:
// the whole search for the best cell, then whether it lies on the way.
bool Feld_Auf_Ballweg_Gesucht(int index, int seite, Zelle* zelle)
{
    const Zelle eigen = Zelle_Von(index);
    const bool ok = Find_Bestes_Feld(index, seite, FELD_BALLWEG, 0);
    const Zelle beste = Zelle_Von(index);
    Szenen_Zellen_X[index] = uint8_t(eigen.first);
    Spielzustand.Szenen_Zellen_Y[index] = uint8_t(eigen.second);
    if (!ok || !Check_Weg_Feld(Ballweg, beste.first, beste.second)) return false;
    *zelle = beste;
    return true;
}

// Random crowds and ball cells: the answer that skips the search where the
// way passes none of the cells weighed is the searched one, and the
// player's cell stays.
TEST_F(Szenen_Feld_Test, TheCellOnTheBallsWayIsTheSearchedOneOnManyScenes)
{
    Init_Zufall(815);
    int auf_weg = 0, uebersprungen = 0;
    for (int szene = 0; szene < 1500; szene++) {
        const int angriff = Get_Zufall(0, 1);
        const bool eng = szene % 3 == 0;
        const int ex = Get_Zufall(0, 34), ey = Get_Zufall(0, 16);
        std::vector<Feld_Spieler> spieler;
        for (int i = 0; i < SZENEN_SPIELER; i++) {
            if (Get_Zufall(0, 5) == 0) continue;
            spieler.push_back({i, eng ? ex + Get_Zufall(0, 8) : Get_Zufall(0, 42),
                               eng ? ey + Get_Zufall(0, 8) : Get_Zufall(0, 24)});
        }
        welt.Szene(angriff, spieler, Get_Zufall(0, 42), Get_Zufall(0, 24));
        Calc_Ballweg_Zum_Tor();
        for (int i = 0; i < SZENEN_SPIELER; i++) {
            if (!Ist_Auf_Feld(i)) continue;
            const int seite = Szenen_Seite(i);
            const Zelle eigen = Zelle_Von(i);
            Zelle soll{-1, -1}, ist{-1, -1};
            const bool soll_ok = Feld_Auf_Ballweg_Gesucht(i, seite, &soll);
            int x = -1, y = -1;
            const bool ok = Find_Feld_Auf_Ballweg(i, seite, &x, &y);
            if (ok) ist = {x, y};
            ASSERT_EQ(ok, soll_ok) << "scene " << szene << " player " << i;
            ASSERT_EQ(ist, soll) << "scene " << szene << " player " << i;
            ASSERT_EQ(Zelle_Von(i), eigen);
            auf_weg += ok;
            uebersprungen += !ok;
        }
    }
    EXPECT_GT(auf_weg, 1000);
    EXPECT_GT(uebersprungen, 1000);
}

// Offside counted as the rule says: fewer than two defenders (keeper
// included) strictly nearer their goal line, beyond halfway, not behind the ball.
bool Abseits_Gezaehlt(int x)
{
    const int angriff = Spielzustand.Angriff & 1, ball_x = Spielzustand.Ball_Zelle[0];
    if (angriff == 0 && (x < 20 || ball_x > x)) return false;
    if (angriff == 1 && (x > 20 || ball_x < x)) return false;
    int naeher = 0;
    for (int i = Erster_Index(1 - angriff); i < Erster_Index(1 - angriff) + SZENE_SEITE; i++)
        if (Ist_Auf_Feld(i) && (angriff == 0 ? x < Szenen_Zellen_X[i] : x > Szenen_Zellen_X[i])) naeher++;
    return naeher < 2;
}

// Random defences (down to none or one man on the pitch, several on one
// column) and ball columns, every column asked.
TEST_F(Szenen_Feld_Test, OffsideByTheSecondLastDefenderIsTheCountedOneOnManyScenes)
{
    Init_Zufall(2024);
    int abseits = 0, gefragt = 0;
    for (int szene = 0; szene < 3000; szene++) {
        const int angriff = Get_Zufall(0, 1);
        const int fehlen = Get_Zufall(0, 3) == 0 ? Get_Zufall(9, 12) : Get_Zufall(0, 4);
        std::vector<Feld_Spieler> spieler;
        for (int i = 0; i < SZENEN_SPIELER; i++) {
            if (Get_Zufall(0, 10) < fehlen) continue;
            // a few columns only, so that defenders share them
            spieler.push_back({i, Get_Zufall(0, 1) ? Get_Zufall(0, 42) : 18 + 2 * Get_Zufall(0, 4), Get_Zufall(0, 24)});
        }
        welt.Szene(angriff, spieler, Get_Zufall(0, 42), Get_Zufall(0, 24));
        for (int x = 0; x <= SZENE_LETZTE_SPALTE; x++) {
            ASSERT_EQ(Check_Abseits(x), Abseits_Gezaehlt(x)) << "scene " << szene << " column " << x;
            abseits += Check_Abseits(x);
            gefragt++;
        }
    }
    EXPECT_GT(abseits, gefragt / 20);
}

// A mover's short path is the start of the full one, also where the target
// is nearer than the steps asked for.
TEST(Szenen_Weg, TheFirstStepsOfAPathAreTheFullPathsFirstEntries)
{
    for (int x0 = 0; x0 <= 42; x0 += 2)
        for (int y0 = 0; y0 <= 24; y0 += 3)
            for (int x1 = 0; x1 <= 42; x1++)
                for (int y1 = 0; y1 <= 24; y1++) {
                    Weg voll;
                    Calc_Ballweg(voll, x0, y0, x1, y1);
                    for (int schritte : {0, 1, 2, 3, 60}) {
                        Weg anfang;
                        Calc_Weg_Anfang(anfang, x0, y0, x1, y1, schritte);
                        const int n = std::min<int>(voll.laenge, schritte + 1);
                        ASSERT_EQ(anfang.laenge, n) << x0 << "," << y0 << " -> " << x1 << "," << y1 << " " << schritte;
                        for (int k = 0; k < n; k++) {
                            ASSERT_EQ(anfang.x[k], voll.x[k]);
                            ASSERT_EQ(anfang.y[k], voll.y[k]);
                        }
                    }
                }
}

// ---- the lanes at their edges --------------------------------------------------
//
// These tests run twice: in test_match and in a program built with the plain
// lane code a processor without SSE2 takes (tests/CMakeLists.txt), so both
// ways answer as the cell-by-cell rules do, and so as each other.

// Players of a side on the pitch within reach of (x, y), goal side only with
// tor_seitig, and those beyond column 8 in rows 0..15, counted one by one.
int Nahe_Gezaehlt(int x, int y, int seite, int reichweite, bool tor_seitig)
{
    int n = 0;
    for (int i = Erster_Index(seite); i < Erster_Index(seite) + SZENE_SEITE; i++) {
        const int px = Szenen_Zellen_X[i], py = Spielzustand.Szenen_Zellen_Y[i];
        const bool seitig = !tor_seitig || (seite ? px >= x : px <= x);
        n += Ist_Auf_Feld(i) && std::max(std::abs(px - x), std::abs(py - y)) <= reichweite && seitig;
    }
    return n;
}

int Vorn_Gezaehlt(int seite)
{
    int n = 0;
    for (int i = Erster_Index(seite); i < Erster_Index(seite) + SZENE_SEITE; i++)
        n += Ist_Auf_Feld(i) && Szenen_Zellen_X[i] > 8 && Spielzustand.Szenen_Zellen_Y[i] < 16;
    return n;
}

// Every answer of the lane code on the scene as it stands, against the rules:
// each player's best cell for both sides, every set of the flags and a free
// and a full penalty area, his cell on the ball's way, the counts around
// every cell (and the cells just off the pitch) for a few reaches, the men
// up front and offside in every column.
void Pruefe_Lanes(const char* szene, int& verglichen, int& keins)
{
    const int flaggen[] = {FELD_SCHLICHT, FELD_BREITE, FELD_KEIN_ABSEITS, FELD_ZUM_TOR, FELD_BALLWEG};
    for (int i = 0; i < SZENEN_SPIELER; i++) {
        if (!Ist_Auf_Feld(i)) continue;
        const Zelle eigen = Zelle_Von(i);
        for (int seite : {0, 1})
            for (int satz = 0; satz < 32; satz++)
                for (int strafraum : {0, 4}) {
                    int flags = 0;
                    for (int b = 0; b < 5; b++)
                        if (satz & (1 << b)) flags |= flaggen[b];
                    Zelle soll = eigen;
                    const bool soll_ok = Bestes_Feld_Zellweise(i, seite, flags, strafraum, &soll);
                    const bool ok = Find_Bestes_Feld(i, seite, flags, strafraum);
                    const Zelle ist = Zelle_Von(i);
                    Szenen_Zellen_X[i] = uint8_t(eigen.first);
                    Spielzustand.Szenen_Zellen_Y[i] = uint8_t(eigen.second);
                    ASSERT_EQ(ok, soll_ok) << szene << ": player " << i << " side " << seite << " flags " << flags;
                    ASSERT_EQ(ist, soll) << szene << ": player " << i << " side " << seite << " flags " << flags
                                         << " penalty area " << strafraum;
                    verglichen++;
                    keins += !ok;
                }
        Zelle soll{-1, -1}, ist{-1, -1};
        const bool soll_ok = Feld_Auf_Ballweg_Gesucht(i, Szenen_Seite(i), &soll);
        const bool ok = Find_Feld_Auf_Ballweg(i, Szenen_Seite(i), &ist.first, &ist.second);
        ASSERT_EQ(ok, soll_ok) << szene << ": ball's way, player " << i;
        if (ok) {
            ASSERT_EQ(ist, soll) << szene << ": ball's way, player " << i;
        }
    }
    for (int seite : {0, 1}) {
        ASSERT_EQ(Count_Spieler_Vorn(seite), Vorn_Gezaehlt(seite)) << szene << ": side " << seite;
        for (int x = -1; x <= SZENE_BREITE; x++)
            for (int y = -1; y <= SZENE_HOEHE; y++)
                for (int reich : {0, 1, 2, 4})
                    for (bool tor_seitig : {false, true}) {
                        const int nah = Nahe_Gezaehlt(x, y, seite, reich, tor_seitig);
                        ASSERT_EQ(Count_Spieler_Nahe(x, y, seite, reich, tor_seitig), nah)
                            << szene << ": near " << x << "," << y << " side " << seite << " reach " << reich;
                        uint8_t n_weit = 0, n_nah = 0;
                        Count_Spieler_Nahe_Zwei(x, y, seite, reich + 2, reich, tor_seitig, &n_weit, &n_nah);
                        ASSERT_EQ(n_weit, Nahe_Gezaehlt(x, y, seite, reich + 2, false));
                        ASSERT_EQ(n_nah, nah);
                    }
    }
    for (int x = 0; x <= SZENE_LETZTE_SPALTE; x++)
        ASSERT_EQ(Check_Abseits(x), Abseits_Gezaehlt(x)) << szene << ": offside in column " << x;
}

// Ties the first lane must win, sides with nobody (or one man) on the pitch,
// every lane of a side within reach and every cell of a window taken,
// windows cut by the lines and corners, and the widest play there is.
TEST_F(Szenen_Feld_Test, TheLanesAnswerAsTheRulesAtTheirEdges)
{
    struct Fall {
        const char* name;
        int angriff;
        std::vector<Feld_Spieler> spieler;
        int bx, by;
        uint8_t breite;
    };
    std::vector<Fall> faelle = {
        {"one man alone, rows tied for wide play", 0, {{5, 20, 12}}, 20, 12, 3},
        {"one man of side 1 alone", 1, {{16, 20, 12}}, 20, 12, 0},
        {"nobody of the defence on the pitch", 0, {{1, 25, 12}, {2, 30, 5}, {3, 35, 20}}, 24, 12, 0},
        {"one defender only", 1, {{11, 40, 12}, {14, 10, 12}, {15, 18, 3}}, 19, 12, 1},
        {"corners", 0, {{0, 0, 0}, {1, 42, 24}, {11, 42, 0}, {12, 0, 24}}, 0, 0, 2},
        {"widest play", 1, {{4, 21, 0}, {5, 21, 24}, {17, 21, 12}}, 30, 12, 255},
    };
    // both elevens in one 5 x 5: every lane within reach, three cells free
    Fall voll{"every lane within reach", 0, {}, 21, 12, 0};
    for (int k = 0; k < SZENEN_SPIELER; k++) voll.spieler.push_back({k, 19 + k / 5, 10 + k % 5});
    faelle.push_back(voll);
    // each side's first nine on a corner's nine cells, the other two beside them
    Fall ecke{"a corner taken by both sides", 1, {}, 2, 2, 0};
    for (int k = 0; k < SZENEN_SPIELER; k++) {
        const int j = k % SZENE_SEITE;
        ecke.spieler.push_back({k, j < 9 ? j / 3 : 3 * (j == 9), j < 9 ? j % 3 : 3 * (j == 10)});
    }
    faelle.push_back(ecke);

    int verglichen = 0, keins = 0;
    for (const Fall& f : faelle) {
        welt.Szene(f.angriff, f.spieler, f.bx, f.by);
        for (auto& t : Szenen_Taktik) t[1] = f.breite;
        Pruefe_Lanes(f.name, verglichen, keins);
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(keins, 0) << "the corner leaves some players no cell";
    EXPECT_GT(verglichen, 5000);
}

}  // namespace
