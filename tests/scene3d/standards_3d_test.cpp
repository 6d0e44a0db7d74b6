// The set pieces built on the game's generator: the free kick's wall and
// runners, the penalty's empty box and timing, the corner's header rule and
// everybody placed.

#include "scene3d/standards_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/zuruecksetzen.h"
#include "match/szenen_namen.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_track.h"
#include "support/szenen_abdruck.h"
#include "world/zufall.h"

namespace {

struct Pos {
    double x, y;
};

class Standards_3D_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        // shirts 1-11 a side; the scene's special players unknown
        for (int e = 0; e < 22; e++) Szenen_Namen[e].nummer = static_cast<int16_t>(e % 11 + 1);
        // No shirt is 99, so no special player is found until a test writes a number of its own.
        for (int16_t& n : Szenen_Namen_Nummern) n = 99;
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }

    // Track coordinates are 1/256 m counted from a corner of the pitch: x = 13440 is 52.5 m and
    // comes out as 0, the centre spot.
    static Pos At(int e, int f)
    {
        // EXPECT and not ASSERT, because a fatal assertion needs a function returning void; the
        // zero position lets the test run on after a null element.
        const Szenen_Element* el = Track_Element(e, f);
        EXPECT_NE(el, nullptr);
        if (!el) return {0, 0};
        return {el->x / 256.0 - 52.5, el->y / 256.0 - 35};
    }
    static double Abstand(Pos a, Pos b) { return std::hypot(a.x - b.x, a.y - b.y); }
};

// ---- Free kick --------------------------------------------------------------------

TEST_F(Standards_3D_Test, FreeKickWallStandsNineMetresOutOnTheLineToTheGoal)
{
    struct Fall {
        float distanz;
        int mauer;
    };
    for (const Fall f : {Fall{20, 5}, Fall{30, 3}})
        for (int angriff_a : {1, 0})
            for (int32_t saat : {1, 777, 123456}) {
                SCOPED_TRACE(testing::Message() << f.distanz << " m, attack A " << angriff_a << ", seed " << saat);
                // The scene is drawn from this generator state, so it must be set before the build
                // for a seed to repeat its scene.
                Zufall_Spiel_Zustand = saat;
                ASSERT_TRUE(Make_Freistoss_Szene(f.distanz, 10, angriff_a, 1, 4095, 4095));
                const int seite = angriff_a ? 1 : -1;
                const Pos ball = At(SZENEN_BALL, 0);
                EXPECT_NEAR(std::fabs(ball.x), 52.5 - f.distanz, 0.01);
                // The unit vector from the ball toward the goal's middle; seite picks the goal
                // attacked, +x for side A.
                const double vx = seite * 52 - ball.x, vy = -ball.y, vl = std::hypot(vx, vy);
                const double ux = vx / vl, uy = vy / vl;
                // the defenders within 10 m of the ball: the wall and nobody else
                std::vector<double> quer;
                // Entities 0 to 10 are side A and 11 to 21 side B, each starting with its keeper,
                // so the ten field players begin at 1 or 12.
                const int abwehr = angriff_a ? 12 : 1;
                for (int e = abwehr; e < abwehr + 10; e++) {
                    const Pos p = At(e, 0);
                    if (Abstand(p, ball) >= 10) continue;
                    // The dot product with the unit vector gives the distance along the line to
                    // the goal, 9 m for the wall; the cross product below gives the place beside
                    // that line.
                    const double laengs = (p.x - ball.x) * ux + (p.y - ball.y) * uy;
                    EXPECT_NEAR(laengs, 9, 0.02);
                    quer.push_back((p.x - ball.x) * uy - (p.y - ball.y) * ux);
                }
                ASSERT_EQ(int(quer.size()), f.mauer);
                // Entity numbers need not follow the order in the wall, so the offsets are sorted
                // before neighbours are compared. At 0.7 m apart a wall of five spans 2.8 m.
                std::sort(quer.begin(), quer.end());
                for (size_t i = 1; i < quer.size(); i++) EXPECT_NEAR(quer[i] - quer[i - 1], 0.7, 0.02);
                // of the attackers only the taker and one or two beside him start near the ball
                const int angriff = angriff_a ? 1 : 12;
                int nah = 0;
                for (int e = angriff; e < angriff + 10; e++)
                    if (e != Standard_Auftrag.Schuetze && Abstand(At(e, 0), ball) < 10) nah++;
                EXPECT_GE(nah, 1);
                EXPECT_LE(nah, 2);
            }
}

TEST_F(Standards_3D_Test, TheTakerIsTheScenesShooterOrTheFirstFieldPlayer)
{
    struct Fall {
        int16_t nummer;   // the shooter's shirt
        int angriff_a;
        int nehmer;
    };
    // Shirt 99 matches nobody, so the first field player shoots, 1 or 12. Shirt 7 is entity 6 for
    // side A and 11 + 6 = 17 for side B.
    for (const Fall f : {Fall{99, 1, 1}, Fall{99, 0, 12}, Fall{7, 1, 6}, Fall{7, 0, 17}}) {
        SCOPED_TRACE(f.nehmer);
        Szenen_Namen_Nummern[0] = f.nummer;
        ASSERT_TRUE(Make_Freistoss_Szene(25, 9, f.angriff_a, 0, 4095, 4095));
        EXPECT_EQ(Standard_Auftrag.Schuetze, f.nehmer);
        EXPECT_EQ(Szenen_Zustand.Label_Spieler[0], f.nehmer);
    }
    // back() on an empty record would be undefined, hence the fatal check. The entry compared is
    // the loop's last call, with the distance kept as the integer 25.
    ASSERT_FALSE(Szene_3D_Aufrufe().empty());
    EXPECT_EQ(Szene_3D_Aufrufe().back().name, "Make_Freistoss_Szene");
    EXPECT_EQ(Szene_3D_Aufrufe().back().werte, (std::vector<int32_t>{25, 9, 0, 0, 4095, 4095}));
}

// ---- Penalty ----------------------------------------------------------------------

TEST_F(Standards_3D_Test, PenaltyBoxAndArcHoldOnlyTakerAndKeeperAndTheKickIsOnTime)
{
    for (int angriff_a : {1, 0})
        for (int32_t saat : {3, 4242, 999999, 3141592}) {
            SCOPED_TRACE(testing::Message() << "attack A " << angriff_a << ", seed " << saat);
            Zufall_Spiel_Zustand = saat;
            ASSERT_TRUE(Make_Elfmeter_Szene(angriff_a, saat % 2, 4095, 4095));
            const int seite = angriff_a ? 1 : -1;
            const int torwart = angriff_a ? 11 : 0;
            const int nehmer = Standard_Auftrag.Schuetze;
            for (int e = 0; e < 22; e++) {
                if (e == nehmer || e == torwart) continue;
                const Pos p = At(e, 0);
                // Multiplying by seite folds both goals into one. The area begins at 52.5 - 16.5 =
                // 36 m, and the arc is tested with 9.09 m, a little under its 9.15 m, which leaves
                // room for rounding.
                const bool strafraum = seite * p.x > 36 && std::fabs(p.y) < 20.16;
                const bool bogen = std::hypot(p.x - seite * 41.5, p.y) < 9.09;
                EXPECT_FALSE(strafraum || bogen) << "entity " << e << " at " << p.x << ", " << p.y;
            }
            const int sf = Standard_Auftrag.Schuss_Frame;
            EXPECT_TRUE(sf == 40 || sf == 41);
            const Pos punkt{seite * 41.5, 0};
            // The frame before the kick must still show the ball at rest and the one after must
            // not; an sf of 40 or 41 also keeps sf - 40 from going below frame 0.
            EXPECT_LT(Abstand(At(SZENEN_BALL, sf - 1), punkt), 0.01);
            EXPECT_GT(Abstand(At(SZENEN_BALL, sf + 1), punkt), 0.1) << "the ball has left the spot";
            // the run-up starts 40 frames before, 5 to 7 m behind (give or take the 1 m of a stride)
            const Pos start = At(nehmer, sf - 40);
            EXPECT_GE(seite * (punkt.x - start.x), 4.0);
            EXPECT_LE(seite * (punkt.x - start.x), 8.0);
        }
}

// ---- Corner -----------------------------------------------------------------------

TEST_F(Standards_3D_Test, CornerTargetFarOutHeadsNearInVolleysAndEverybodyIsPlaced)
{
    int weit = 0, nah = 0;
    for (int32_t saat = 1; saat <= 60; saat++) {
        SCOPED_TRACE(saat);
        Zufall_Spiel_Zustand = saat * 65537 % 4000000;
        // Four seeds in a row go through both sides and both corners; every third scene gets -1
        // below and so has no taker.
        const int angriff_a = saat % 2, ecke = saat / 2 % 2;
        ASSERT_TRUE(Make_Eckball_Szene(angriff_a, ecke, 1, 4095, saat % 3 ? 4095 : -1, 4095));
        const Torwart_Auftrag& a = Standard_Auftrag;
        const double x = std::fabs(a.Ziel_Punkt_X);
        // Between 42.5 and 48.5 m either kind of kick is accepted. The counters tell which branch
        // ran: far targets must not occur, near ones must.
        if (x > 48.5) {
            EXPECT_EQ(a.Kopfball, 1);
            weit++;
        }
        if (x < 42.5) {
            EXPECT_EQ(a.Kopfball, 0);
            nah++;
        }
        // nobody left on the grid round the centre spot
        for (int e = 0; e < 22; e++) {
            const Pos p = At(e, 0);
            // These are the grid's spots: entity 7 would stand at (2.5 - 1, 2.5 - 2) = (1.5, 0.5),
            // with whole-number division for x.
            EXPECT_FALSE(std::fabs(p.x - (2.5 - e / 5)) < 0.01 && std::fabs(p.y - (2.5 - e % 5)) < 0.01)
                << "entity " << e << " was not placed";
        }
        const int seite = angriff_a ? 1 : -1;
        const Pos ball = At(SZENEN_BALL, 0);
        EXPECT_NEAR(ball.x, seite * 52.2, 0.01);
        EXPECT_NEAR(ball.y, ecke ? 34.8 : -34.8, 0.01);
    }
    // the target stands 35.5 to 45.5 m out, so he never heads for certain
    EXPECT_EQ(weit, 0);
    EXPECT_GT(nah, 0);
}

TEST_F(Standards_3D_Test, ACornerWithoutTakerHasNoCommentsAndUsesEntitiesOneAndTwo)
{
    // With -1 for the taker the first field players step in, 1 to shoot and 2 as the target, and
    // the comment count becomes -1 rather than 0.
    ASSERT_TRUE(Make_Eckball_Szene(1, 0, 1, 12, -1, 0));
    EXPECT_EQ(Standard_Auftrag.Schuetze, 1);
    EXPECT_EQ(Standard_Auftrag.Ziel_Spieler, 2);
    EXPECT_EQ(Szenen_Zustand.Kommentar_Anzahl, -1);
    EXPECT_EQ(Szenen_Zustand.Standard_Art, 3);
    EXPECT_EQ(Szenen_Zustand.Frame_Anzahl, STANDARD_FRAMES);
    EXPECT_GT(Szenen_Zustand.Frame_Ende, Standard_Auftrag.Schuss_Frame);
}

// Each kind of set piece, with and without a goal, from both sides: the film
// and the draws it takes stay exactly as they were built when these
// fingerprints were taken.
TEST_F(Standards_3D_Test, SetPiecesBuildTheirKnownFilms)
{
    struct Fall {
        const char* was;
        int32_t saat;
        bool (*bauen)();
        uint64_t abdruck;
    };
    const Fall faelle[] = {
        {"free kick, goal", 4711, [] { return Make_Freistoss_Szene(22, 8, 1, 1, 4095, 4095); }, 0x935aacbaa0543c40ull},
        {"free kick, no goal", 815, [] { return Make_Freistoss_Szene(31, 17, 0, 0, 4095, 4095); }, 0xc1ea076fb42c1023ull},
        {"penalty, goal", 2024, [] { return Make_Elfmeter_Szene(1, 1, 4095, 4095); }, 0x119db7ad62d65cfeull},
        {"penalty, no goal", 99, [] { return Make_Elfmeter_Szene(0, 0, 4095, 4095); }, 0xe3d90cbd4f7cd5f7ull},
        {"corner, goal", 31337, [] { return Make_Eckball_Szene(1, 0, 1, 4095, 4095, 4095); }, 0x4b8bf6a226f39e49ull},
        {"corner without taker", 1234567, [] { return Make_Eckball_Szene(0, 1, 0, 12, -1, 0); }, 0x4f32b8a4254d8b71ull},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // All rows share one test body, so the reset is repeated by hand. The seed follows it and
        // the build comes last, or state left by the row before could alter the fingerprint.
        SetUp();
        Zufall_Spiel_Zustand = f.saat;
        ASSERT_TRUE(f.bauen());
        const uint64_t abdruck = Szenen_Abdruck(nullptr);
        EXPECT_EQ(abdruck, f.abdruck) << std::hex << "0x" << abdruck;
    }
}

}  // namespace
