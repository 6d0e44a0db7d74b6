#include "scene3d/torszene_3d.h"
#include "scene3d/szenen_ton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_track.h"
#include "support/spieltag_treiber.h"
#include "support/szenen_abdruck.h"
#include "world/zufall.h"

namespace {

constexpr int FRAME = 245;

// A recording in the match engine's layout: header, frames, end mark.
struct Aufnahme {
    std::vector<uint8_t> d;
    Aufnahme()
    {
        d.assign(708, 0);
        d[0] = 544 & 255, d[1] = 544 >> 8;
        d[2] = 708 & 255, d[3] = 708 >> 8;
    }
    // A frame with both teams in their halves: keeper A on column 0 (byte 1),
    // keeper B on column 42 (byte 43), the ball in the middle.
    uint8_t* Frame()
    {
        d.resize(d.size() + FRAME, 0);
        uint8_t* f = &d[d.size() - FRAME];
        f[0] = 1, f[23] = 12;
        f[11] = 43, f[23 + 11] = 12;
        for (int i = 1; i <= 10; i++) {
            f[i] = static_cast<uint8_t>(6 + (i % 3) * 4), f[23 + i] = static_cast<uint8_t>(2 * i + 2);
            f[11 + i] = static_cast<uint8_t>(38 - (i % 3) * 4), f[23 + 11 + i] = static_cast<uint8_t>(2 * i + 1);
        }
        f[22] = 22, f[23 + 22] = 12;
        f[47] = 3;   // no action
        return f;
    }
    void Ende(uint8_t ausgang)
    {
        for (uint8_t b : {uint8_t(0xFF), uint8_t(0xFE), uint8_t(0xFF), ausgang}) d.push_back(b);
    }
    uint8_t* F(int i) { return &d[708 + static_cast<size_t>(i) * FRAME]; }
    bool Bauen() { return Make_Torszene(d.data(), static_cast<int32_t>(d.size())); }
};

// n frames of an attack of team A: the ball goes from player to player toward +x.
Aufnahme Angriff(int n, uint8_t ausgang)
{
    Aufnahme a;
    for (int i = 0; i < n; i++) {
        uint8_t* f = a.Frame();
        for (int e = 1; e < 22; e++)
            if (e != 11) f[e] = static_cast<uint8_t>(std::min(f[e] + i * 2, 42));
        const int halter = 1 + i % 10;
        f[22] = f[halter], f[23 + 22] = f[23 + halter];
        f[46] = static_cast<uint8_t>(halter + 1);
        f[47] = 1;
        f[50] = static_cast<uint8_t>(i % 2);
        std::snprintf(reinterpret_cast<char*>(f + 85), 80, "Zeile %d", i);
    }
    if (ausgang == 1) {
        uint8_t* l = a.F(n - 1);
        l[47] = 0, l[53] = 1;
    }
    a.Ende(ausgang);
    return a;
}

class Torszene_3D_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
    }
    void TearDown() override { Szenen_Zustand_Reset(); }

    static int Keyframes()
    {
        int n = 0;
        for (const Track_Keyframe* k = Szenen_Zustand.Keyframes.get(); k; k = k->Naechster.get()) n++;
        return n;
    }
    static const Track_Keyframe& KF(int i)
    {
        const Track_Keyframe* k = Szenen_Zustand.Keyframes.get();
        while (i-- > 0) k = k->Naechster.get();
        return *k;
    }
};

TEST_F(Torszene_3D_Test, AFrameMapsOntoAKeyFrame)
{
    struct Fall {
        const char* was;
        uint8_t halter, aktion, ende, luft, tackler, verloren, tor, naechster_halter;
        uint8_t k_aktion, k_aus, k_zweiter, k_schuss, k_ziel;
    };
    const Fall faelle[] = {
        {"lofted pass to a team-mate", 4, 1, 0, 1, 0, 0, 0, 6, 1, 0, 0, 0, 6},
        {"ground pass to a team-mate", 4, 1, 0, 0, 0, 0, 0, 6, 0, 0, 0, 0, 6},
        {"pass to an opponent", 4, 1, 0, 1, 0, 0, 0, 15, 1, 0, 0, 0, 0},
        {"pass of team B", 15, 1, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0, 20},
        {"shot on the ground", 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0},
        {"shot in the air", 9, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 1, 0},
        {"goal flag", 9, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},
        {"duel lost", 3, 2, 0, 0, 14, 1, 0, 0, 9, 0, 14, 0, 0},
        {"duel won", 3, 2, 0, 0, 14, 0, 0, 0, 10, 0, 14, 0, 0},
        {"no holder", 0, 3, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0, 0, 0},
        {"over the end line", 5, 2, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
        {"over the touch line", 5, 2, 2, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0},
        {"stopped", 5, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        uint8_t frame[FRAME] = {}, naechster[FRAME] = {};
        frame[0] = 10, frame[23] = 5;   // column 9 and row 5
        frame[46] = f.halter, frame[47] = f.aktion, frame[48] = f.ende, frame[50] = f.luft;
        frame[51] = f.tackler, frame[52] = f.verloren, frame[53] = f.tor;
        naechster[46] = f.naechster_halter;
        Track_Keyframe k;
        Keyframe_Aus_Frame(frame, naechster, k);
        EXPECT_FLOAT_EQ(k.x[0], 10 * 2.44186f);
        EXPECT_FLOAT_EQ(k.y[0], 5 * 2.8f);
        EXPECT_EQ(k.x[1], 0);
        EXPECT_EQ(k.Partner[0], 0xFF);
        EXPECT_EQ(k.Ball_Halter, f.halter);
        EXPECT_EQ(k.Aktion, f.k_aktion);
        EXPECT_EQ(k.Aus, f.k_aus);
        EXPECT_EQ(k.Zweiter_Spieler, f.k_zweiter);
        EXPECT_EQ(k.Schuss, f.k_schuss);
        EXPECT_EQ(k.Ziel_Spieler, f.k_ziel);
        EXPECT_EQ(k.Kommentar, reinterpret_cast<const char*>(frame + 85));
        // The last frame has no receiver.
        Keyframe_Aus_Frame(frame, nullptr, k);
        EXPECT_EQ(k.Ziel_Spieler, 0);
    }
}

TEST_F(Torszene_3D_Test, KeyFramesAndTrackLength)
{
    struct Fall {
        int n;
        uint8_t ausgang;
        int frames;
        int tor;
    };
    for (const Fall& f : {Fall{2, 0, 40, 0}, Fall{6, 0, 200, 0}, Fall{6, 1, 400, 1}, Fall{9, 4, 320, 0}}) {
        SCOPED_TRACE(testing::Message() << f.n << " frames, outcome " << int(f.ausgang));
        SetUp();
        Aufnahme a = Angriff(f.n, f.ausgang);
        ASSERT_TRUE(a.Bauen());
        const Szenen_Zustand_Satz& s = Szenen_Zustand;
        EXPECT_EQ(Keyframes(), f.n);
        EXPECT_EQ(s.Aufnahme_Frames, 40 * (f.n - 1));
        EXPECT_EQ(s.Frame_Anzahl, f.frames);
        EXPECT_LE(s.Frame_Ende, s.Frame_Anzahl);
        EXPECT_EQ(s.Track.size(), static_cast<size_t>(f.frames + 1) * SZENEN_ENTITAETEN);
        EXPECT_EQ(s.Tor, f.tor);
        EXPECT_EQ(s.Aktuelles_Frame, -1);
        EXPECT_FLOAT_EQ(s.Tempo, 1.8f);
        EXPECT_EQ(s.Standard_Art, 0);
        EXPECT_EQ(s.Label_Spieler[0], 1);   // the first holder
        for (int e = 0; e < SZENEN_ENTITAETEN; e++) EXPECT_EQ(s.Anwesend[e], 1) << e;
        if (f.tor) {
            // The shot ends in the goal that team A attacks.
            const Szenen_Element& ball = *Track_Element(SZENEN_BALL, s.Frame_Anzahl - 1);
            EXPECT_GT(ball.x / 256.0 - 52.5, 52.5);
            EXPECT_NE(s.Jubel_Frame, SZENEN_KEIN_FRAME);
        }
    }
    // The call is noted for the match tests.
    ASSERT_FALSE(Szene_3D_Aufrufe().empty());
    EXPECT_EQ(Szene_3D_Aufrufe().back().name, "Make_Torszene");
}

TEST_F(Torszene_3D_Test, AnAttackerAndADefenderInOneCellStandApart)
{
    Aufnahme a;
    for (int i = 0; i < 3; i++) {
        uint8_t* f = a.Frame();
        f[5] = 20, f[23 + 5] = 10;   // team A's 5
        f[16] = 20, f[23 + 16] = 10; // team B's 5 in the same cell
        f[46] = 6, f[47] = 2;
    }
    a.Ende(0);
    ASSERT_TRUE(a.Bauen());
    const Track_Keyframe& k = KF(0);
    // Team A keeps the goal at small x: each steps 0.4 m toward his own goal.
    EXPECT_NEAR(k.x[5], 20 * 2.44186f - 0.4f, 1e-4);
    EXPECT_NEAR(k.x[16], 20 * 2.44186f + 0.4f, 1e-4);
    EXPECT_EQ(k.Partner[5], 16);
    EXPECT_EQ(k.Partner[16], 5);
    EXPECT_EQ(k.Angepasst[16], 1);
    // The holder takes the ball with him.
    EXPECT_FLOAT_EQ(k.x[SZENEN_BALL], k.x[5]);
    const Szenen_Element& a5 = *Track_Element(5, 0);
    const Szenen_Element& b5 = *Track_Element(16, 0);
    EXPECT_NEAR((b5.x - a5.x) / 256.0, 0.8, 0.01);
    EXPECT_EQ(a5.y, b5.y);
}

TEST_F(Torszene_3D_Test, AKeeperOnHisLineComesOutWhenTheBallIsFar)
{
    struct Fall {
        uint8_t ball_spalte;
        bool heraus;
    };
    for (const Fall& f : {Fall{31, true}, Fall{33, false}}) {
        SCOPED_TRACE(int(f.ball_spalte));
        SetUp();
        Aufnahme a;
        for (int i = 0; i < 5; i++) {
            uint8_t* fr = a.Frame();
            fr[22] = f.ball_spalte, fr[23 + 22] = 12;
        }
        a.Ende(0);
        ASSERT_TRUE(a.Bauen());
        const float bx = f.ball_spalte * 2.44186f, by = 12 * 2.8f;
        const float d = std::floor(std::hypot(bx - 105, by - 35));
        for (int k = 0; k < 5; k++) {
            SCOPED_TRACE(k);
            const Track_Keyframe& kf = KF(k);
            if (f.heraus && k < 2) {
                EXPECT_NEAR(kf.x[11], 105 + 6 * (bx - 105) / d, 1e-4);
                EXPECT_NEAR(kf.y[11], 35 + 6 * (by - 35) / d, 1e-4);
            } else {
                // Far enough: he stays; the last three key frames are left alone.
                EXPECT_FLOAT_EQ(kf.x[11], 43 * 2.44186f);
            }
        }
        if (f.heraus) {
            EXPECT_NEAR(Track_Element(11, 0)->x / 256.0, 105 + 6 * (bx - 105) / d, 0.01);
        }
    }
}

TEST_F(Torszene_3D_Test, TheSameStateGivesTheSameFilm)
{
    Aufnahme a = Angriff(8, 1);
    auto film = [&](int32_t zustand) {
        Szenen_Zustand_Reset();
        Zufall_Spiel_Zustand = zustand;
        EXPECT_TRUE(a.Bauen());
        std::vector<uint8_t> bytes(Szenen_Zustand.Track.size() * sizeof(Szenen_Element));
        std::memcpy(bytes.data(), Szenen_Zustand.Track.data(), bytes.size());
        bytes.push_back(static_cast<uint8_t>(Szenen_Zustand.Frame_Ende));
        return bytes;
    };
    const std::vector<uint8_t> eins = film(4711), zwei = film(4711), drei = film(815);
    EXPECT_EQ(eins, zwei);
    EXPECT_NE(eins, drei);
}

TEST_F(Torszene_3D_Test, DamagedRecordingsBuildNothing)
{
    EXPECT_FALSE(Make_Torszene(nullptr, 0));
    Aufnahme leer;
    leer.Ende(1);
    EXPECT_FALSE(leer.Bauen());   // no frame
    Aufnahme eins = Angriff(1, 0);
    EXPECT_FALSE(eins.Bauen());   // one frame is no film
    // A cut recording without its end mark plays the frames it has.
    Aufnahme kurz = Angriff(4, 0);
    kurz.d.resize(kurz.d.size() - 4 - 100);
    ASSERT_TRUE(kurz.Bauen());
    EXPECT_EQ(Keyframes(), 3);
    // A frame list offset beyond the recording.
    Aufnahme falsch = Angriff(4, 0);
    falsch.d[2] = 0xFF, falsch.d[3] = 0x7F;
    EXPECT_FALSE(falsch.Bauen());
}

// A damaged stored scene whose last key frame's line has no end: its film
// takes the line up to its field's end, and nothing after the scene's bytes.
TEST_F(Torszene_3D_Test, ADamagedScenesLineWithoutItsEndIsTakenWithinItsField)
{
    std::ifstream datei(std::string(ELF_FIXTURES) + "/torszene-text-ohne-ende.bin", std::ios::binary);
    const std::vector<uint8_t> inhalt{std::istreambuf_iterator<char>(datei), {}};
    ASSERT_GT(inhalt.size(), 8u);
    // the scene's bytes alone, as the archive hands them over: a block of the
    // length in the file's head
    const size_t laenge = inhalt[4] | inhalt[5] << 8;
    ASSERT_LE(8 + laenge, inhalt.size());
    const std::vector<uint8_t> szene(inhalt.begin() + 8, inhalt.begin() + 8 + static_cast<std::ptrdiff_t>(laenge));
    const int letzter = (szene[2] | szene[3] << 8) + FRAME;   // the second and last whole frame
    ASSERT_LE(letzter + FRAME, static_cast<int>(laenge));
    const std::string feld(reinterpret_cast<const char*>(&szene[static_cast<size_t>(letzter) + 85]), 80);
    ASSERT_EQ(feld.find('\0'), std::string::npos) << "the line has no end";
    Welt_3D.Szenen_Sound = 1;
    ASSERT_TRUE(Make_Torszene(szene.data(), static_cast<int32_t>(laenge)));
    std::vector<std::string> zeilen;
    for (int i = 0; i < Szenen_Zustand.Kommentar_Anzahl; i++) zeilen.push_back(Szenen_Kommentare[i].text);
    EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), feld), zeilen.end());
}

TEST_F(Torszene_3D_Test, CommentsAreScheduledOnTheBallsLegs)
{
    static std::vector<std::string> geladen;
    geladen.clear();
    Szenen_Kommentar_Laden = [](int n, const char* text, const char*) {
        geladen.push_back(text ? text : "");
        return n == 0 ? 30 : 0;
    };
    Aufnahme a = Angriff(8, 0);
    ASSERT_TRUE(a.Bauen());
    Szenen_Kommentar_Laden = Load_Kommentar;
    const Szenen_Zustand_Satz& s = Szenen_Zustand;
    ASSERT_GE(s.Kommentar_Anzahl, 2);
    EXPECT_EQ(static_cast<int>(geladen.size()), s.Kommentar_Anzahl);
    for (int i = 1; i < s.Kommentar_Anzahl; i++) EXPECT_GT(s.Kommentar_Frames[i], s.Kommentar_Frames[i - 1]);
    // The first comment speaks 10 frames and pauses 20 to 49 more.
    EXPECT_GE(s.Kommentar_Frames[1] - s.Kommentar_Frames[0], 30);
}

TEST_F(Torszene_3D_Test, AFastRunBorrowsFramesFromTheNextInterval)
{
    // Team A's 5 runs 8 columns (19.5 m) in the first interval and stands in the second.
    Aufnahme a;
    for (int i = 0; i < 3; i++) {
        uint8_t* f = a.Frame();
        f[5] = static_cast<uint8_t>(i == 0 ? 12 : 20);
        f[23 + 5] = 6;
    }
    a.Ende(0);
    ASSERT_TRUE(a.Bauen());
    const float start = 12 * 2.44186f - 52.5f, ziel = 20 * 2.44186f - 52.5f;
    auto x = [](int f) { return Track_Element(5, f)->x / 256.0f - 52.5f; };
    EXPECT_NEAR(x(0), start, 0.01);
    // At 24 m in 40 frames he needs 65 frames: still running after the first 40.
    EXPECT_LT(x(40), ziel - 5);
    EXPECT_EQ(Element_Aktion(*Track_Element(5, 40)), 1);
    for (int f = 1; f < 66; f++) ASSERT_LE(x(f) - x(f - 1), 24.0f / 40 + 0.01f) << f;
    EXPECT_NEAR(x(70), ziel, 0.4);
    EXPECT_EQ(Element_Aktion(*Track_Element(5, 75)), 0);
}

TEST_F(Torszene_3D_Test, AGroundBallStaysDownAndALoftedBallComesDown)
{
    struct Fall {
        const char* was;
        uint8_t aktion, luft;
        bool steigt;
    };
    for (const Fall& f : {Fall{"dribbling", 2, 0, false}, Fall{"lofted ball to an opponent", 1, 1, true}}) {
        SCOPED_TRACE(f.was);
        SetUp();
        Aufnahme a;
        for (int i = 0; i < 3; i++) {
            uint8_t* fr = a.Frame();
            // The holder is team A's 3 in the first two frames, team B's 4 in the last.
            const int halter = i < 2 ? 3 : 15;
            fr[3] = 15, fr[23 + 3] = 4;
            fr[15] = 30, fr[23 + 15] = 16;
            fr[22] = fr[i < 2 ? 3 : 15], fr[23 + 22] = fr[23 + (i < 2 ? 3 : 15)];
            fr[46] = static_cast<uint8_t>(halter + 1);
            fr[47] = f.aktion, fr[50] = f.luft;
        }
        a.Ende(0);
        ASSERT_TRUE(a.Bauen());
        int hoechste = 0;
        for (int fr = 0; fr < Szenen_Zustand.Aufnahme_Frames; fr++)
            hoechste = std::max(hoechste, Element_Hoehe(*Track_Element(SZENEN_BALL, fr)));
        EXPECT_EQ(hoechste > 0, f.steigt);
        EXPECT_EQ(Element_Hoehe(*Track_Element(SZENEN_BALL, Szenen_Zustand.Aufnahme_Frames - 1)), 0);
    }
}

TEST_F(Torszene_3D_Test, TheBallOverTheEndLineNearAGoalIsAShot)
{
    struct Fall {
        uint8_t ende, ausgang, ball_spalte;
        bool schuss;
    };
    for (const Fall& f : {Fall{1, 2, 42, true}, Fall{1, 2, 30, false}, Fall{3, 4, 42, false}}) {
        SCOPED_TRACE(testing::Message() << int(f.ausgang) << " " << int(f.ball_spalte));
        SetUp();
        Aufnahme a = Angriff(4, 0);
        a.d.resize(a.d.size() - 4);
        uint8_t* l = a.F(3);
        l[48] = f.ende, l[22] = f.ball_spalte;
        a.Ende(f.ausgang);
        ASSERT_TRUE(a.Bauen());
        EXPECT_EQ(Szenen_Zustand.Frame_Anzahl, f.schuss ? 320 : 120);
        EXPECT_EQ(Szenen_Zustand.Ball_Aus, f.ausgang == 2 ? 1 : 0);
    }
}

// Chances the match engine recorded in a played season: a goal after duels
// won and lost, a foul, the ball over the end line, a chance without an end
// and the ball over the touch line. Their films, the comments prepared on
// the way and the draws they take stay exactly as they were built when these
// fingerprints were taken: a faster builder must build the same film.
TEST_F(Torszene_3D_Test, RecordedChancesBuildTheirKnownFilms)
{
    struct Fall {
        const char* datei;
        int32_t zufall;
        uint64_t abdruck;
    };
    static std::string kommentare;
    Szenen_Kommentar_Laden = [](int n, const char* text, const char*) {
        kommentare += std::to_string(n) + ":" + (text ? std::string(text, strnlen(text, 80)) : "-") + "\n";
        // a comment refused and one without speech among them
        return n == 2 ? 10000 : n == 3 ? 0 : 25 + 11 * n;
    };
    for (const Fall& f : {Fall{"torszene-tor.bin", 86000, 0x1a8cb501c251352full},
                          Fall{"torszene-foul.bin", 729879, 0x2acd39722d4cc34full},
                          Fall{"torszene-toraus.bin", 3364375, 0x7a215508d82573eeull},
                          Fall{"torszene-ohne-ausgang.bin", 149783, 0xbc5d0c5eeafde020ull},
                          Fall{"torszene-seitenaus.bin", 1769239, 0x6b3196d037174c49ull}}) {
        SCOPED_TRACE(f.datei);
        SetUp();
        kommentare.clear();
        const std::vector<uint8_t> aufnahme = Fixture_Lesen(f.datei);
        ASSERT_GT(aufnahme.size(), 708u);
        Zufall_Spiel_Zustand = f.zufall;
        ASSERT_TRUE(Make_Torszene(aufnahme.data(), static_cast<int32_t>(aufnahme.size())));
        EXPECT_FALSE(kommentare.empty());
        const uint64_t abdruck = Szenen_Abdruck(aufnahme.data()) ^ Text_Digest(kommentare);
        EXPECT_EQ(abdruck, f.abdruck) << std::hex << "0x" << abdruck;
    }
    Szenen_Kommentar_Laden = Load_Kommentar;
}

}  // namespace
