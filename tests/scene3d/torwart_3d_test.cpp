/*
 * Drives Make_Torwart_Track with hand-built shots and checks the film it writes for keeper, ball
 * and shooter. The fixture lays out a blank track in the shared Szenen_Zustand, a test adjusts the
 * order from Schuss and sets the outcome in the state, and the call fills the track. Results come
 * back three ways: as the returned end frame, as fields written into the order such as
 * Ankunft_Frame, and as track elements and state fields. The outcome and the generator state must
 * therefore be set after SetUp and before the call.
 */
#include "scene3d/torwart_3d.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/zuruecksetzen.h"
#include "scene3d/szenen_track.h"
#include "world/zufall.h"

namespace {

constexpr int FRAMES = 400;

class Torwart_3D_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Szenen_Zustand.Frame_Anzahl = FRAMES;
        // Track_Element points into this vector, so it needs its full size before a frame is read
        // or written. One row beyond FRAMES is allocated; the last frame the tests read is 399.
        Szenen_Zustand.Track.assign(static_cast<size_t>(FRAMES + 1) * SZENEN_ENTITAETEN, Szenen_Element{});
    }
    void TearDown() override { Szenen_Zustand_Reset(); }

    // A shot from 25 m straight out toward +x, the keeper on his line.
    static Torwart_Auftrag Schuss(float ziel_y)
    {
        // The goal line is at x = 52.5, so a ball at 27.5 has 25 m to go. The standing phase from
        // frame 60 leaves 40 frames before the shot at 100.
        Torwart_Auftrag a;
        a.Schuss_Frame = 100;
        a.Ball_X = 27.5f;
        a.Ball_Y = 0;
        a.Ball_Tempo = 65;
        a.Tor_X = 51.5f;
        a.Ziel_Y = ziel_y;
        a.Schuetze = 9;
        a.Seite = 1;
        a.Frame_Anzahl = FRAMES;
        a.Torwart_Auf_Linie = 1;
        a.Steh_Start = 60;
        return a;
    }
    // A generator state whose first draw does not make a miss a save-from-anywhere dive.
    static void Zustand_Ohne_Hecht()
    {
        for (int32_t z = 100;; z += 7919) {
            Zufall_Spiel_Zustand = z;
            const bool hecht = Get_Zufall_Spiel(0, 500) * 5 / 501 > 4;
            // The trial draw has moved the generator on, so the state is put back and the
            // builder's first draw repeats the one just tested.
            Zufall_Spiel_Zustand = z;
            if (!hecht) return;
        }
    }
    // The reference points into the track and goes stale when SetUp assigns it anew.
    static const Szenen_Element& El(int e, int f) { return *Track_Element(e, f); }
    // Positions are stored in 1/256 m from a corner of the pitch; this gives metres from its
    // centre. A stored x of 13440 is 52.5 m, hence 0.
    static float MX(const Szenen_Element& e) { return e.x / 256.0f - 52.5f; }
    static float MY(const Szenen_Element& e) { return e.y / 256.0f - 35.0f; }
    static void Keeper_Steht(float x, float y)
    {
        // A failed ASSERT leaves only this helper at the first bad frame; the calling test carries
        // on with its next check.
        for (int f = 0; f < FRAMES; f++) {
            const Szenen_Element& k = El(11, f);
            ASSERT_EQ(Element_Aktion(k), 0) << f;
            ASSERT_NEAR(MX(k), x, 0.01) << f;
            ASSERT_NEAR(MY(k), y, 0.01) << f;
            ASSERT_EQ(Element_Sektor(k), 6) << f;   // facing the field
        }
    }
};

TEST_F(Torwart_3D_Test, AMissFiveMetresWideLeavesTheKeeperStanding)
{
    Zustand_Ohne_Hecht();
    Torwart_Auftrag a = Schuss(5);
    const int ende = Make_Torwart_Track(a);
    Keeper_Steht(52, 0);
    EXPECT_EQ(Szenen_Zustand.Abwehr_Kommentar, 1);
    EXPECT_GT(a.Ankunft_Frame, a.Schuss_Frame);
    EXPECT_GE(ende, a.Ankunft_Frame);
    EXPECT_LE(ende, FRAMES);
    // No goal: no roar.
    EXPECT_EQ(Szenen_Zustand.Jubel_Frame, SZENEN_KEIN_FRAME);
}

TEST_F(Torwart_3D_Test, AShotAtTheKeeperEndsInHisArms)
{
    Zustand_Ohne_Hecht();
    Torwart_Auftrag a = Schuss(0.5f);
    Make_Torwart_Track(a);
    const Szenen_Element& ball = El(SZENEN_BALL, FRAMES - 1);
    // The expected height is cut to a whole number: 1.1 m is 281.6 units, stored as 281.
    EXPECT_EQ(Element_Hoehe(ball), static_cast<int>(1.1f * 256));
    EXPECT_NEAR(MX(ball), 51.6f, 0.01);
    const Szenen_Element& keeper = El(11, FRAMES - 1);
    EXPECT_EQ(Element_Aktion(keeper), 9);
    EXPECT_EQ(keeper.phase, 3);
    // He catches it at the arrival: phases 2, 2, 3, 3 with the ball 1.6 m high first.
    EXPECT_EQ(Element_Aktion(El(11, a.Ankunft_Frame)), 9);
    EXPECT_EQ(El(11, a.Ankunft_Frame).phase, 2);
    EXPECT_EQ(Element_Hoehe(El(SZENEN_BALL, a.Ankunft_Frame)), static_cast<int>(1.6f * 256));
    // The snapshot candidate lies around the arrival.
    EXPECT_GE(Szenen_Zustand.Snapshot_Frame, a.Ankunft_Frame - 9);
    EXPECT_LE(Szenen_Zustand.Snapshot_Frame, a.Ankunft_Frame + 10);
    EXPECT_EQ(Szenen_Zustand.Snapshot_Wert, 2);
}

TEST_F(Torwart_3D_Test, AGoalNearThePostIsAimedInsideAndDropsFromTheNet)
{
    struct Fall {
        float ziel, gezielt;
    };
    // The aim moves by +0.05 on both sides, so the two results are not mirror images: 3.25 becomes
    // 3.3, but -3.25 becomes -3.2.
    for (const Fall& f : {Fall{3.25f, 3.3f}, Fall{-3.25f, -3.2f}}) {
        SCOPED_TRACE(f.ziel);
        SetUp();
        Szenen_Zustand.Tor = 1;
        Torwart_Auftrag a = Schuss(f.ziel);
        Make_Torwart_Track(a);
        EXPECT_EQ(a.Tor, 1);
        EXPECT_NEAR(a.Weg_Y, f.gezielt, 1e-5);
        EXPECT_EQ(Szenen_Zustand.Jubel_Frame, a.Ankunft_Frame);
        EXPECT_EQ(Szenen_Zustand.Snapshot_Wert, 5);
        // The ball ends on the ground inside the goal.
        const Szenen_Element& ball = El(SZENEN_BALL, FRAMES - 1);
        EXPECT_EQ(Element_Hoehe(ball), 0);
        EXPECT_GT(MX(ball), 52.5f);
        EXPECT_LT(MX(ball), 55.0f);
        EXPECT_LT(std::fabs(MY(ball)), 3.7f);
        // It never went through the back of the net.
        for (int fr = 0; fr < FRAMES; fr++) ASSERT_LT(MX(El(SZENEN_BALL, fr)), 55.1f) << fr;
    }
}

TEST_F(Torwart_3D_Test, AHighBallWithoutAGoalLeavesTheKeeperStill)
{
    Szenen_Zustand.Ball_Aus = 1;   // a save-from-anywhere case aimed high
    Torwart_Auftrag a = Schuss(2);
    Make_Torwart_Track(a);
    EXPECT_GT(Element_Hoehe(El(SZENEN_BALL, a.Ankunft_Frame)), static_cast<int>(2.4f * 256));
    Keeper_Steht(52, 0);
}

TEST_F(Torwart_3D_Test, TheRunUpEndsInAKickAtTheShotFrame)
{
    Torwart_Auftrag a = Schuss(5);
    a.Schuetze_Anlauf = 1;
    a.Steh_Start = 40;
    Make_Torwart_Track(a);
    const Szenen_Element& kick = El(9, a.Schuss_Frame);
    EXPECT_EQ(Element_Aktion(kick), 2);
    EXPECT_EQ(kick.phase, 1);
    EXPECT_EQ(Element_Aktion(El(9, a.Schuss_Frame - 2)), 2);
    EXPECT_EQ(El(9, a.Schuss_Frame - 2).phase, 0);
    // He waits 5 to 7 m behind the ball, running from 40 frames before the shot.
    const Szenen_Element& warte = El(9, a.Steh_Start);
    EXPECT_EQ(Element_Aktion(warte), 0);
    // Ball_Y is 0, so MY alone is the sideways distance. The bounds of 4 and 9 m leave slack
    // around the expected range.
    const float d = std::hypot(MX(warte) - 27.5f, MY(warte));
    EXPECT_GT(d, 4.0f);
    EXPECT_LT(d, 9.0f);
    EXPECT_EQ(Element_Aktion(El(9, a.Schuss_Frame - 30)), 8);
    EXPECT_EQ(Element_Aktion(El(9, a.Schuss_Frame + 20)), 0);
}

TEST_F(Torwart_3D_Test, AHeaderSendsTheBallOnAtGoal)
{
    Szenen_Zustand.Tor = 1;
    Torwart_Auftrag a = Schuss(0);
    a.Ziel_Spieler = 8;
    a.Kopfball = 1;
    a.Ziel_Punkt_X = 45;
    a.Ziel_Punkt_Y = 5;
    const int ende = Make_Torwart_Track(a);
    int kopf = -1;
    // Finds the first frame in which player 8 heads the ball. Without one, kopf stays -1 and the
    // ASSERT below stops the test before it is used as a frame index.
    for (int f = 0; f < FRAMES && kopf < 0; f++)
        if (Element_Aktion(El(8, f)) == 4) kopf = f;
    ASSERT_GE(kopf, a.Schuss_Frame);
    EXPECT_NEAR(MX(El(8, kopf)), 45, 0.01);
    // The ball then goes into the goal.
    const Szenen_Element& ball = El(SZENEN_BALL, FRAMES - 1);
    EXPECT_GT(MX(ball), 52.5f);
    EXPECT_LT(std::fabs(MY(ball)), 3.7f);
    // With a header in between, the arrival belongs to the ball's second leg, from the header to
    // the goal.
    EXPECT_GT(a.Ankunft_Frame, kopf);
    EXPECT_LE(ende, FRAMES);
}

}  // namespace
