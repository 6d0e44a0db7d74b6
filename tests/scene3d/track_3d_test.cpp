/*
 * Feeds hand-picked clock values to the scene update and checks where the track stands afterwards.
 * Track() lays an artificial track into the global Szenen_Zustand, the tests adjust single fields
 * after it, and Update_Szene_3D then moves the current frame on. Set_Track_Frame follows where
 * labels or snapshots are checked, as these depend on the frame reached. Sounds, comments and
 * snapshots are observed as text lines in Szenen_Ton_Log.
 */
#include "scene3d/track_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/zuruecksetzen.h"
#include "scene3d/spieler_3d.h"
#include "scene3d/szenen_ton.h"
#include "scene3d/szenen_track.h"

namespace {

class Track_3D_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Szenen_Ton_Log.clear();
        Label_Modus = 0;
    }
    void TearDown() override { Szenen_Zustand_Reset(); }

    // A set-piece track of n frames, everyone standing at the centre spot.
    static void Track(int n, float tempo)
    {
        // Call this before setting single fields, as it overwrites the frame, time base, tempo and
        // presence flags. Key frames, comments and snapshot fields keep their values.
        Szenen_Zustand_Satz& s = Szenen_Zustand;
        s.Frame_Anzahl = static_cast<int16_t>(n);
        s.Frame_Ende = static_cast<int16_t>(n);
        // Room for frames 0 to n inclusive, each with SZENEN_ENTITAETEN elements.
        s.Track.assign(static_cast<size_t>(n + 1) * SZENEN_ENTITAETEN, Szenen_Element{});
        // Positions are in 1/256 units counted from the pitch corner, so the centre spot is x
        // 13440, y 8960.
        for (auto& e : s.Track) e.x = static_cast<int16_t>(52.5 * 256), e.y = 35 * 256;
        s.Tempo = tempo;
        s.Aktuelles_Frame = 0;
        s.Zeitbasis = -1;
        std::fill(std::begin(s.Anwesend), std::end(s.Anwesend), 1);
    }
    static int Anzahl(const std::string& was)
    {
        return static_cast<int>(std::count(Szenen_Ton_Log.begin(), Szenen_Ton_Log.end(), was));
    }
};

TEST_F(Track_3D_Test, TheTempoGivesFiveTicksAFrameAtTwoAndFourAtOnePointEight)
{
    for (auto [tempo, ticks] : {std::pair{2.0f, 5}, std::pair{1.8f, 4}}) {
        SCOPED_TRACE(tempo);
        Track(400, tempo);
        Update_Szene_3D(0, false, 1);   // the first step synchronises
        EXPECT_EQ(Get_Track_Frame(), 1);
        // Polled every two frames' time, each poll takes two steps.
        for (int now = 2 * ticks; now <= 20 * ticks; now += 2 * ticks) Update_Szene_3D(now, false, 1);
        EXPECT_EQ(Get_Track_Frame(), 21);
        EXPECT_EQ(Szenen_Zustand.Zeitbasis, 20 * ticks);
    }
}

TEST_F(Track_3D_Test, ATimeBaseAheadOfTheClockTakesOneStepAndResynchronises)
{
    Track(400, 2.0f);
    Szenen_Zustand.Zeitbasis = 1000;
    Szenen_Zustand.Aktuelles_Frame = 10;
    Update_Szene_3D(30, false, 1);
    EXPECT_EQ(Get_Track_Frame(), 11);
    EXPECT_EQ(Szenen_Zustand.Zeitbasis, 30);
}

TEST_F(Track_3D_Test, FallingBehindRunsSeveralStepsWithOneCommentEachAndOneRoar)
{
    Track(400, 2.0f);
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    s.Kommentar_Anzahl = 3;
    s.Kommentar_Frames[0] = 3, s.Kommentar_Frames[1] = 3, s.Kommentar_Frames[2] = 6;
    s.Jubel_Frame = 2;
    Update_Szene_3D(0, false, 1);
    // 50 ticks at five per frame make ten steps, from frame 1 to 11, so the roar at 2 and the
    // comments at 3 and 6 all fall into this one call.
    Update_Szene_3D(50, false, 1);   // ten frames behind
    EXPECT_EQ(Get_Track_Frame(), 11);
    EXPECT_EQ(Anzahl("kommentar 0"), 1);
    EXPECT_EQ(Anzahl("kommentar 1"), 0) << "a second comment due in the same step waits for nothing";
    EXPECT_EQ(Anzahl("sound 2 100"), 1);
}

TEST_F(Track_3D_Test, TheEndIsReportedOnceAndTheNextStepStartsAgain)
{
    Track(10, 2.0f);
    // Frame 9 is the last of ten, so one step from 8 reaches the end.
    Szenen_Zustand.Aktuelles_Frame = 8;
    EXPECT_TRUE(Update_Szene_3D(0, false, 1));
    EXPECT_EQ(Get_Track_Frame(), 9);
    EXPECT_FALSE(Update_Szene_3D(5, false, 1));
    EXPECT_EQ(Get_Track_Frame(), 0);
}

TEST_F(Track_3D_Test, TheKeyFrameCursorRunsOneAheadAfterTheFirstForty)
{
    Track(200, 2.0f);
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    // Points at the empty link to fill next. The chain owns the nodes; knoten only keeps plain
    // pointers for comparing.
    std::unique_ptr<Track_Keyframe>* ende = &s.Keyframes;
    Track_Keyframe* knoten[6];
    for (auto& k : knoten) {
        *ende = std::make_unique<Track_Keyframe>();
        k = ende->get();
        ende = &(*ende)->Naechster;
    }
    // The first step then lands on frame 0, and each poll five ticks later adds one frame.
    s.Aktuelles_Frame = -1;
    for (int f = 0; f < 160; f++) {
        Update_Szene_3D(f * 5, false, 1);
        const int frame = Get_Track_Frame();
        // Node 1 is never current: frames 0 to 39 expect node 0, 40 to 79 node 2, and 120 to 159
        // node 4.
        const int erwartet = frame < 40 ? 0 : frame / 40 + 1;
        ASSERT_EQ(s.Keyframe_Cursor, knoten[erwartet]) << "frame " << frame;
    }
}

TEST_F(Track_3D_Test, TheAfterEndCounterStartsByTheSceneKind)
{
    struct Fall { int tor, standard, laeuft, wert; };
    // A running comment gives 20 even after a goal; otherwise a goal gives 1 whatever the set
    // piece.
    const Fall faelle[] = {{1, 0, 0, 1}, {0, 0, 0, 38}, {0, 3, 0, 20}, {1, 3, 0, 1}, {1, 0, 1, 20}};
    for (const Fall& f : faelle) {
        Szenen_Zustand.Tor = f.tor;
        Szenen_Zustand.Standard_Art = static_cast<int16_t>(f.standard);
        Szenen_Zustand.Kommentar_Laeuft = f.laeuft;
        EXPECT_EQ(Get_Szenen_Nachlauf(), f.wert);
    }
}

TEST_F(Track_3D_Test, TheSecondLabelIsTheNearestOpponentUnlessTheKeyFrameNamesOne)
{
    Track(100, 2.0f);
    Szenen_Zustand_Satz& s = Szenen_Zustand;
    s.Keyframes = std::make_unique<Track_Keyframe>();
    s.Keyframe_Cursor = s.Keyframes.get();
    // Key frames count players from 1 and labels from 0, so 14 here becomes label 13, and 3 below
    // becomes 2.
    s.Keyframes->Ball_Halter = 14;   // player 13 of side B
    auto setzen = [](int e, double x, double y) {
        Szenen_Element* el = Track_Element(e, 0);
        el->x = static_cast<int16_t>((x + 52.5) * 256);
        el->y = static_cast<int16_t>((y + 35) * 256);
    };
    for (int e = 0; e < 22; e++) setzen(e, -40 + e, 20);
    setzen(13, 0, 0);
    // Distance 5 from the ball holder; the other opponents stay in the row at y 20, far further
    // off.
    setzen(6, 3, 4);
    setzen(12, 1, 1);   // nearer, but a team-mate
    Label_Modus = 1;
    Set_Track_Frame();
    EXPECT_EQ(s.Label_Spieler[0], 13);
    EXPECT_EQ(s.Label_Spieler[1], 6);
    s.Keyframes->Zweiter_Spieler = 3;
    Set_Track_Frame();
    EXPECT_EQ(s.Label_Spieler[1], 2);
    Label_Modus = 2;
    Set_Track_Frame();
    EXPECT_EQ(s.Label_Spieler[0], 0xFF);
}

TEST_F(Track_3D_Test, ASnapshotIsTakenOnlyForAHumanClubAndOnlyByAHigherRank)
{
    struct Fall { int slot, gemacht, wert_vorher; bool bild; };
    // The last two rows show that the rank must be strictly higher: 5 beats 1, but 5 does not beat
    // 5.
    const Fall faelle[] = {{-1, 0, -1, false}, {2, 0, -1, true}, {2, 1, -1, false}, {2, 1, 5, true}, {2, 5, 5, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.slot << " " << f.gemacht << " " << f.wert_vorher);
        Szenen_Zustand_Reset();
        Szenen_Ton_Log.clear();
        Track(100, 2.0f);
        Szenen_Zustand_Satz& s = Szenen_Zustand;
        s.Snapshot_Slot = f.slot;
        if (f.slot >= 0) s.Snapshot_Gemacht[f.slot] = f.gemacht;
        if (f.wert_vorher > 0) s.Snapshot_Frame = 50, s.Snapshot_Wert = f.wert_vorher;
        // 120 polls run past the end of the 100 frames and start again, yet pass frame 50 only
        // once.
        for (int now = 0; now < 600; now += 5) {
            Update_Szene_3D(now, false, 1);
            Set_Track_Frame();
        }
        EXPECT_EQ(Anzahl("snapshot snap2.all"), f.bild ? 1 : 0);
    }
}

}  // namespace
