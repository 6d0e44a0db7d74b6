#include "scene3d/szenen_hilfen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/zuruecksetzen.h"
#include "match/szenen_namen.h"
#include "scene3d/szenen_track.h"
#include "world/zufall.h"

namespace {

class Szenen_Hilfen_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
    }
    void TearDown() override { Szenen_Zustand_Reset(); }

    static void Track(int n)
    {
        Szenen_Zustand.Frame_Anzahl = static_cast<int16_t>(n);
        Szenen_Zustand.Track.assign(static_cast<size_t>(n + 1) * SZENEN_ENTITAETEN, Szenen_Element{});
    }
};

TEST_F(Szenen_Hilfen_Test, SectorsOfMovements)
{
    struct Fall {
        float dx, dy;
        int sektor;
    };
    for (const Fall& f : {Fall{0, 0, 0}, Fall{1, 0, 2}, Fall{0, 1, 4}, Fall{-1, 0, 6}, Fall{1, -1, 1}, Fall{0, -1, 0},
                          Fall{-1, -1, 7}, Fall{-1, 1, 5}, Fall{1, 1, 3}, Fall{-0.1f, -10, 0}}) {
        SCOPED_TRACE(testing::Message() << f.dx << "," << f.dy);
        EXPECT_EQ(Calc_Richtung_Sektor(f.dx, f.dy), f.sektor);
    }
}

TEST_F(Szenen_Hilfen_Test, APlacedPositionBlocksItsMirrorsAndItsNeighbourhood)
{
    Add_Belegte_Position(0, 10, 5);
    struct Fall {
        float x, y;
        bool frei;
    };
    for (const Fall& f : {Fall{-10, 5, false}, Fall{10, -5, false}, Fall{9.5f, 5, false}, Fall{11, 5, true},
                          Fall{10, 6.5f, true}}) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        EXPECT_EQ(Check_Position_Frei(1, f.x, f.y), f.frei);
    }
    // Only the first n entries count.
    EXPECT_TRUE(Check_Position_Frei(0, 10, 5));
    // An entry beyond the table is not written.
    Add_Belegte_Position(BELEGTE_POSITIONEN, 99, 99);
}

TEST_F(Szenen_Hilfen_Test, TrackWritesStayInsideTheTrack)
{
    Track(10);
    EXPECT_TRUE(Set_Track_Element(3, 0, 0, 2, 0x41));
    const Szenen_Element& e = Szenen_Zustand.Track[3];
    EXPECT_EQ(e.x, static_cast<int16_t>(52.5 * 256));
    EXPECT_EQ(e.y, 35 * 256);
    EXPECT_EQ(Element_Sektor(e), 4);
    EXPECT_EQ(Element_Aktion(e), 1);
    EXPECT_EQ(e.phase, 2);
    // x exactly -1 keeps the stored x.
    EXPECT_TRUE(Set_Track_Element(3, -1, 1, 0, 0));
    EXPECT_EQ(e.x, static_cast<int16_t>(52.5 * 256));
    EXPECT_EQ(e.y, 36 * 256);
    const size_t n = Szenen_Zustand.Track.size();
    EXPECT_FALSE(Set_Track_Element(static_cast<int>(n), 0, 0, 0, 0));
    EXPECT_FALSE(Set_Track_Element(-1, 0, 0, 0, 0));
    // A fill past an entity's frames stops at its last frame, never in the next entity.
    Fill_Track_Position(4, 0, 1000, 1, 1, 0, 0);
    EXPECT_EQ(Track_Element(4, 9)->x, static_cast<int16_t>(53.5 * 256));
    EXPECT_EQ(Track_Element(5, 0)->x, 0);
    EXPECT_EQ(Szenen_Zustand.Track.size(), n);
}

TEST_F(Szenen_Hilfen_Test, TheSceneEntityOfASpecialPlayerGoesByShirtNumber)
{
    for (int e = 0; e < 22; e++) Szenen_Namen[e].nummer = static_cast<int16_t>(e % 11 + 1);
    Szenen_Namen_Nummern[0] = 9;    // shooter
    Szenen_Namen_Nummern[2] = 40;   // nobody wears it
    EXPECT_EQ(Find_Szenen_Spieler(0, 0), 8);
    EXPECT_EQ(Find_Szenen_Spieler(1, 0), 19);
    EXPECT_EQ(Find_Szenen_Spieler(0, 2), 1);
    EXPECT_EQ(Find_Szenen_Spieler(1, 2), 12);
}

TEST_F(Szenen_Hilfen_Test, FreePositionsAreDrawnUntilOneIsFreeAndTheStateRepeatsThem)
{
    // Every try lands on the one placed point: no try is free, thirty pairs are drawn.
    Add_Belegte_Position(0, 5, 5);
    Zufall_Spiel_Zustand = 1234;
    float x = 0, y = 0;
    EXPECT_FALSE(Find_Freie_Position(1, 5, 0, 5, 0, x, y));
    int32_t nach_dreissig = Zufall_Spiel_Zustand;
    Zufall_Spiel_Zustand = 1234;
    for (int i = 0; i < 60; i++) Get_Zufall_Spiel(0, 500);
    EXPECT_EQ(Zufall_Spiel_Zustand, nach_dreissig);
    // A wide box: the same state gives the same free position.
    Zufall_Spiel_Zustand = 77;
    ASSERT_TRUE(Find_Freie_Position(1, 20, 10, 10, 20, x, y));
    float x2 = 0, y2 = 0;
    Zufall_Spiel_Zustand = 77;
    ASSERT_TRUE(Find_Freie_Position(1, 20, 10, 10, 20, x2, y2));
    EXPECT_EQ(x, x2);
    EXPECT_EQ(y, y2);
    EXPECT_LE(x, 20);
    EXPECT_GE(x, 10);
    EXPECT_LE(y, 10);
    EXPECT_GE(y, -10);
}

TEST_F(Szenen_Hilfen_Test, ThePenaltyAreaEdgeStaysOutsideTheArc)
{
    for (int seite : {1, -1}) {
        for (int i = 0; i < 40; i++) {
            float x = 0, y = 0;
            ASSERT_TRUE(Find_Position_Strafraumrand(0, seite, x, y));
            EXPECT_EQ(x > 0, seite > 0);
            EXPECT_LE(std::fabs(x), 35.45f);
            EXPECT_GE(std::fabs(x), 32.3f);
            EXPECT_LE(std::fabs(y), 16.0f);
            // Measured from the penalty spot at 41.5 m, the arc's radius stays clear.
            const float dx = 41.5f - std::fabs(x);
            EXPECT_GE(dx * dx + y * y, 82.8f - 0.01f);
        }
    }
}

TEST_F(Szenen_Hilfen_Test, TheLiftForAGivenArrivalHeight)
{
    // Tempo 40 along x: 59 frames cover 54.72 m, the 60th reaches 55 m.
    Torwart_Auftrag a;
    a.Weg_X = 55;
    a.Weg_Y = 0;
    a.Ball_Tempo = 40;
    const float vz = Calc_Flugzeit(a, 2, 2, 1, 0, 0);
    EXPECT_NEAR(vz, 2.0f * 40 / 61 + 0.5f * 60 * 0.4905f, 1e-4);
    // A lift that would arrive too low is raised to 0.9 g; at most 25.
    EXPECT_NEAR(Calc_Flugzeit(a, 0, 0, 1, 0, 10), 0.9f * 0.5f * 60 * 0.4905f, 1e-4);
    a.Weg_X = 200;
    a.Ball_Tempo = 60;
    EXPECT_EQ(Calc_Flugzeit(a, 10, 10, 1, 0, 0), 25.0f);
}

TEST_F(Szenen_Hilfen_Test, ARunTowardGoal)
{
    Track(100);
    // The ball lies at the centre spot throughout.
    Fill_Track_Position(SZENEN_BALL, 0, 100, 0, 0, 0, 0);
    // Already 49.5 m or more toward the goal: standing on every frame.
    Make_Spieler_Lauf(5, 0, 100, 50, 2, 1);
    for (int f = 0; f < 100; f++) {
        const Szenen_Element* e = Track_Element(5, f);
        ASSERT_EQ(e->aktion, 0) << f;
        ASSERT_EQ(e->phase, 0) << f;
        ASSERT_EQ(e->x, static_cast<int16_t>(102.5 * 256)) << f;
    }
    // From 30 m: running toward the goal at 0.2 to 0.3 m a frame, facing +x.
    Make_Spieler_Lauf(14, 10, 60, -30, 0, -1);
    EXPECT_EQ(Track_Element(14, 9)->x, 0);   // nothing before the first frame
    for (int f = 10; f < 60; f++) {
        const Szenen_Element* e = Track_Element(14, f);
        ASSERT_EQ(Element_Aktion(*e), 1) << f;
        ASSERT_EQ(Element_Sektor(*e), 6) << f;
    }
    const float weg = (Track_Element(14, 10)->x - Track_Element(14, 59)->x) / 256.0f;
    EXPECT_GE(weg, 49 * 0.2f - 0.1f);
    EXPECT_LE(weg, 49 * 0.3f + 0.1f);
}

}  // namespace
