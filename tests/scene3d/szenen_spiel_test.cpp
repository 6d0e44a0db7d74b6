// The play loop of a 3-D scene on the in-memory host: the 3-D set of the
// built game, the side panel on its pictures, the scene clock on the sound
// kit's timer service driven by the virtual clock, scripted clicks.

#include "scene3d/szenen_spiel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "match/konferenz.h"
#include "match/spiel_anzeige.h"
#include "match/szene_aufnahme.h"
#include "match/szenen_namen.h"
#include "media/sound.h"
#include "platform/sound/kit.h"
#include "presentation/anzeige_tafel.h"
#include "scene3d/aufbau_3d.h"
#include "scene3d/kit/kit.h"
#include "scene3d/spieler_3d.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_tafel.h"
#include "scene3d/szenen_ton.h"
#include "scene3d/szenen_track.h"
#include "scene3d/uhr_3d.h"
#include "system/einstellungen.h"
#include "system/all_datei.h"
#include "system/eingabe.h"
#include "system/farben.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "support/druck_faelle.h"
#include "support/szene_fixture.h"
#include "support/ui_spiel.h"
#include "tests/support/welt_3d_laden.h"
#include "gfx/bild.h"

namespace fs = std::filesystem;

namespace {

// The live display a scene comes from, as its minutes ask it: open, and the
// press a minute reads goes to the interruption's buttons, which keep it here
// and open nothing.
struct Szenen_Live_Anzeige : Spiel_Anzeige {
    Konferenz_Druck_Satz druck;  // the press the last minute handed on
    Szenen_Live_Anzeige() { Set_Spiel_Anzeige(this); }
    ~Szenen_Live_Anzeige() override { Set_Spiel_Anzeige(nullptr); }
    bool Offen() const override { return true; }
    bool Unterbrochen() override
    {
        druck = Konferenz_Druck;
        return true;
    }
};

class Szenen_Spiel_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
        Kit3D_Filesystem_Set({Welt_3D_Laden, Kit3D_Host_Save});
        Label_Modus = 0;
        Szene_Tafel = Szene_Tafel_Zustand{};
        // the clock on the kit's timer service; no digital sound
        Sound_Status.digital_off = 1;
        AIL_startup();
        Init_3D(ELF_GAMEDIR);
        ASSERT_TRUE(Welt_3D.Gebaut);
        Menu_Bilder();
        Load_All_Into(Global_Rasen_Bild, Make_Path("hinter_1.all", DIR_GRAFIK));
    }
    void TearDown() override
    {
        DeInit_3D();
        Szenen_Tafel_Freigeben();
        Sound_Status = Sound_Status_Satz{};
        Helv13 = Free_Font(Helv13);
        Ui_Spiel::TearDown();
    }

    // A set-piece track of n frames: the players in a loose line across the
    // pitch, the ball rolling towards the goal.
    static void Track(int n, int tor, int standard)
    {
        Szenen_Zustand_Satz& s = Szenen_Zustand;
        s.Frame_Anzahl = static_cast<int16_t>(n);
        s.Frame_Ende = static_cast<int16_t>(n);
        s.Track.assign(static_cast<size_t>(n + 1) * SZENEN_ENTITAETEN, Szenen_Element{});
        for (int e = 0; e < SZENEN_ENTITAETEN; e++)
            for (int f = 0; f <= n; f++) {
                Szenen_Element* el = Track_Element(e, f);
                const double x = e == SZENEN_BALL ? 20.0 + 30.0 * f / n : 10.0 + (e % 11) * 3.0;
                const double y = e == SZENEN_BALL ? 0 : (e < 11 ? -6.0 : 6.0) + (e % 5);
                el->x = static_cast<int16_t>((x + 52.5) * 256);
                el->y = static_cast<int16_t>((y + 35) * 256);
                if (e != SZENEN_BALL) el->aktion = static_cast<uint8_t>((e < 11 ? 2 : 6) << 4);
            }
        s.Tempo = 2.0f;
        s.Aktuelles_Frame = 0;
        s.Zeitbasis = -1;
        s.Tor = tor;
        s.Standard_Art = static_cast<int16_t>(standard);
        std::fill(std::begin(s.Anwesend), std::end(s.Anwesend), 1);
    }
};

TEST_F(Szenen_Spiel_Test, TheSceneRunsOnAfterItsEndByHowItEnded)
{
    struct Fall { int tor, standard, bilder; };
    const Fall faelle[] = {{1, 0, 39}, {1, 3, 39}, {0, 2, 20}, {0, 0, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "goal " << f.tor << " kind " << f.standard);
        Track(30, f.tor, f.standard);
        ASSERT_TRUE(Play_Szene_3D_Loop());
        EXPECT_EQ(Szene_3D_Bilder_Nach_Ende, f.bilder);
        EXPECT_GT(Szene_3D_Bilder, f.bilder);
        EXPECT_TRUE(Szenen_Zustand.Track.empty()) << "the scene is freed";
        EXPECT_EQ(Nachlauf_Zaehler, 0);
    }
}

// An unattended run watches the scene to its end at the scenes' own frame
// rate: its clicks, wherever the pointer stood before (here on "Replay"),
// neither replay the scene nor cut it short.
TEST_F(Szenen_Spiel_Test, AnUnattendedRunWatchesTheSceneToItsEndAtTwentyFiveFramesASecond)
{
    Auto_Klick = 1;
    Auto_Klick_Weiter();
    Set_Maus_Pos(190, 447);
    Track(200, 1, 0);
    const uint64_t start = Host_Time_Us();
    const bool gezeigt = Play_Szene_3D();
    const uint64_t dauer = Host_Time_Us() - start;
    Maus_Zustand.Sim_Tasten = 0;
    Auto_Klick = 0;
    ASSERT_TRUE(gezeigt);
    EXPECT_EQ(Szene_3D_Bilder_Nach_Ende, 39) << "the scene ran out by itself";
    // a frame a 25th of a second: not more frames (a frame takes no time on
    // this clock by itself), nor fewer
    const uint64_t bilder = static_cast<uint64_t>(Szene_3D_Bilder);
    EXPECT_GT(bilder, 150u);
    EXPECT_LE(40000 * bilder, dauer);
    EXPECT_GE(40000 * (bilder + 8), dauer);
    EXPECT_TRUE(Szenen_Zustand.Track.empty()) << "the scene is freed";
}

// The camera selector's pictures a scene loads for its panel are given back
// when it ends: held on, they would still be held when the game ends.
TEST_F(Szenen_Spiel_Test, APlayedSceneGivesBackThePanelsPictures)
{
    for (int kamera : {0, 2}) {
        SCOPED_TRACE(kamera);
        Szene_Tafel.kamera = kamera;
        Track(30, 1, 0);
        ASSERT_TRUE(Play_Szene_3D_Loop());
        const int32_t danach = Mem_Log.Belegt;
        Szenen_Tafel_Freigeben();
        EXPECT_EQ(Mem_Log.Belegt, danach) << "nothing of the panel was left to free";
    }
}

TEST_F(Szenen_Spiel_Test, WithoutAScreenNoSceneIsShown)
{
    Screen_Close();
    Track(30, 1, 0);
    Szene_3D_Bilder = 0;
    EXPECT_FALSE(Play_Szene_3D());
    EXPECT_EQ(Szene_3D_Bilder, 0);
    EXPECT_TRUE(Szenen_Zustand.Track.empty()) << "the scene is freed";
    EXPECT_EQ(Szene_3D_Aufrufe().back().name, "Play_Szene_3D");
}

TEST_F(Szenen_Spiel_Test, TheClockDrivesTheTrackNotTheFrames)
{
    // Slow frames: each frame takes far more time than a track frame, so the
    // scene of 200 frames (ten seconds at tempo 2.0) is over in fewer frames.
    Host_Set_Auto_Advance_Us(60000);
    Track(200, 1, 0);
    const uint64_t start = Host_Time_Us();
    ASSERT_TRUE(Play_Szene_3D_Loop());
    const int vor_dem_ende = Szene_3D_Bilder - Szene_3D_Bilder_Nach_Ende;
    EXPECT_LT(vor_dem_ende, 200);
    EXPECT_GE(Host_Time_Us() - start, 1000000u * 199 / 20) << "the track took its own time";
}

// The scene clock runs through the whole match day: it wakes a poll that
// would wait for the player only while a scene plays, so the scene gets its
// frames and the pages between the scenes sleep.
TEST_F(Szenen_Spiel_Test, TheClockWakesAWaitingPollOnlyWhileAScenePlays)
{
    struct Zaehlung { int polls = 0, weckend = 0; } z;
    const int hook = Host_Poll_Hook_Add(
        [](void* u) {
            auto* zz = static_cast<Zaehlung*>(u);
            zz->polls++;
            zz->weckend += Timer_3D_Weckt() ? 1 : 0;
        },
        &z);
    EXPECT_FALSE(Timer_3D_Weckt()) << "the built set's clock leaves the pages asleep";
    Track(30, 1, 0);
    ASSERT_TRUE(Play_Szene_3D_Loop());
    Host_Poll_Hook_Remove(hook);
    EXPECT_GE(z.polls, Szene_3D_Bilder);
    EXPECT_EQ(z.weckend, z.polls) << "every poll of the scene is woken by the clock";
    EXPECT_FALSE(Timer_3D_Weckt()) << "after the scene the clock sleeps again";

    // a scene that is not shown leaves the clock as it was
    Track(30, 1, 0);
    Szenen_3D_Gesperrt = 1;
    EXPECT_FALSE(Play_Szene_3D_Loop());
    Szenen_3D_Gesperrt = 0;
    EXPECT_FALSE(Timer_3D_Weckt());
}

// A frame polls once (input, the window's events, the clock) and is shown
// once, as soon as it is drawn; the wait to its end is no poll. The frames
// keep their 25th of a second, and a click made while a frame waits for its
// end is taken by the next frame's poll: a quick click on a camera whole
// within one wait, and a press on "Zur\201ck" let go in a later wait.
TEST_F(Szenen_Spiel_Test, AFrameIsPolledAndShownOnceAndAClickInItsWaitIsTaken)
{
    struct Zaehlung {
        std::vector<uint64_t> polls;
        std::vector<uint64_t> bilder;
        bool kamera_3 = false;
    } z;
    Track(300, 1, 0);
    Maus_Bewegen(10, 10);
    const int hook = Host_Poll_Hook_Add(
        [](void* u) {
            auto* zz = static_cast<Zaehlung*>(u);
            zz->polls.push_back(Host_Time_Us());
            zz->bilder.push_back(Host_Present_Count());
            zz->kamera_3 |= Szene_Tafel.kamera == 2;
        },
        &z);
    // the frames start on whole 40 ms from here on: 20 ms into a frame's wait
    const uint64_t start = Host_Time_Us(), wait = start + 10 * 40000 + 20000;
    Host_Script_Event(wait, Maus_Knopf(1, TAFEL_KAMERA_X[2] + 10, TAFEL_KAMERA_Y + 10));
    Host_Script_Event(wait + 8000, Maus_Knopf(0, TAFEL_KAMERA_X[2] + 10, TAFEL_KAMERA_Y + 10));
    Host_Script_Event(wait + 20 * 40000, Maus_Knopf(1, 270, 447));
    Host_Script_Event(wait + 21 * 40000, Maus_Knopf(0, 270, 447));
    const uint64_t p0 = Host_Present_Count();
    ASSERT_TRUE(Play_Szene_3D_Loop());
    Host_Poll_Hook_Remove(hook);
    ASSERT_GT(Szene_3D_Bilder, 25);
    EXPECT_LT(Szene_3D_Bilder, 100) << "\"Zur\201ck\" ended the scene";
    EXPECT_EQ(Szene_Tafel.kamera, 0) << "and chose camera 1 for the next";
    // and the poll that found the press on "Zur\201ck" drew no frame
    ASSERT_EQ(z.polls.size(), static_cast<size_t>(Szene_3D_Bilder) + 1) << "one poll a frame";
    for (size_t i = 1; i < z.polls.size(); i++) {
        EXPECT_EQ(z.polls[i] - z.polls[i - 1], 40000u) << "frame " << i;
        EXPECT_EQ(z.bilder[i] - z.bilder[i - 1], 1u) << "frame " << i << " was shown once";
    }
    EXPECT_EQ(Host_Present_Count() - p0, static_cast<uint64_t>(Szene_3D_Bilder));
    EXPECT_TRUE(z.kamera_3) << "the quick click chose camera 3";
}

TEST_F(Szenen_Spiel_Test, NothingIsShownWithoutATrackOrWithScenesLocked)
{
    EXPECT_FALSE(Play_Szene_3D_Loop());
    Track(30, 1, 0);
    Szenen_3D_Gesperrt = 1;
    EXPECT_FALSE(Play_Szene_3D_Loop());
    Szenen_3D_Gesperrt = 0;
    EXPECT_TRUE(Szenen_Zustand.Track.empty()) << "the track that was not shown is freed";
    EXPECT_EQ(Szene_3D_Bilder, 0);
}

TEST_F(Szenen_Spiel_Test, TheRightButtonLeavesAtOnceWithCameraOneForTheNextScene)
{
    Track(30, 1, 0);
    Szene_Tafel.kamera = 2;
    Host_Push_Event(Maus_Knopf(2, 300, 200));
    Host_Poll();
    ASSERT_TRUE(Play_Szene_3D_Loop());
    EXPECT_EQ(Szene_3D_Bilder, 0);
    EXPECT_EQ(Szene_Tafel.kamera, 0);
    Host_Push_Event(Maus_Knopf(0, 300, 200));
    Host_Poll();
}

// A quick click on "Zurück", the pointer arriving with the press, ends the
// scene and nothing else: once the button is let go no reader is shown the
// click (the scorers page has "Nur Managervereine" under "Zurück").
TEST_F(Szenen_Spiel_Test, TheClickThatEndsTheSceneIsSpent)
{
    Track(300, 1, 0);
    Maus_Klicks leser;  // a page's reader, there before the press
    leser.Start();
    const uint64_t t = Host_Time_Us() + 200000;
    Host_Script_Event(t, Maus_Bewegung(270, 447));
    Host_Script_Event(t, Maus_Knopf(1, 270, 447));
    Host_Script_Event(t + 10000, Maus_Knopf(0, 270, 447));
    ASSERT_TRUE(Play_Szene_3D_Loop());
    EXPECT_LT(Szene_3D_Bilder, 100) << "the click ended the scene";
    for (int i = 0; i < 10; i++) {
        Host_Advance_Us(MAUS_MIN_DRUCK_US);
        Host_Poll();
    }
    EXPECT_FALSE(leser.Naechster(nullptr));
    EXPECT_EQ(Get_Maus_Buttons(), 0);
}

// Until the scene's first frame is drawn the screen shows the live display: a
// press that reaches the game with the loop's first poll was made on the
// display and opens its page after the scene, even where the panel's
// "Zurück" lies over the display's "Optionen". A press once the frame stands
// is the scene's: on "Zurück" it ends the scene and nothing else.
TEST_F(Szenen_Spiel_Test, APressBeforeTheFirstFrameIsTheDisplaysAndOneAfterItTheScenes)
{
    const TextButton &aufstellung = Spiel_Menu_Buttons[2], &optionen = Spiel_Menu_Buttons[3];
    struct Fall {
        const char* name;
        int taste, x, y;
        uint64_t nach_us;  // when the press arrives, from the loop's start
        bool szene_endet;
        int fuer_anzeige;  // the button the display's next minute reads
    } const faelle[] = {
        {"Aufstellung with the first poll", 1, aufstellung.X + 20, aufstellung.Y + 12, 0, false, 1},
        {"Optionen under Zur\201ck with the first poll", 1, optionen.X + 30, optionen.Y + 2, 0, false, 1},
        {"the right button with the first poll", 2, 400, 300, 0, false, 2},
        {"Zur\201ck over Optionen after the first frame", 1, optionen.X + 30, optionen.Y + 2, 200000, true, 0},
        {"the right button after the first frame", 2, 400, 300, 200000, true, 0},
    };
    // the display's minute has looked at every press so far
    Szenen_Live_Anzeige anzeige;
    Konferenz_Eingabe(50, 1);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Track(300, 1, 0);
        Szene_Tafel = Szene_Tafel_Zustand{};
        Maus_Bewegen(600, 300);
        {
            Maus_Druck_Aufschub vorher;
            vorher.Nachholen();
            // moved there and clicked in one motion
            const uint64_t t = Host_Time_Us() + f.nach_us;
            Host_Script_Event(t, Maus_Bewegung(f.x, f.y));
            Host_Script_Event(t, Maus_Knopf(f.taste, f.x, f.y));
            Host_Script_Event(t + 10000, Maus_Knopf(0, f.x, f.y));
            ASSERT_TRUE(Play_Szene_3D_Loop(false, &vorher));
            EXPECT_EQ(Szene_3D_Bilder < 100, f.szene_endet) << Szene_3D_Bilder << " frames";
            // the scene's closing wait
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
        anzeige.druck = {};
        Konferenz_Eingabe(51, 1);
        EXPECT_EQ(anzeige.druck.taste, f.fuer_anzeige);
        if (f.fuer_anzeige) {
            EXPECT_EQ(anzeige.druck.x, f.x);
            EXPECT_EQ(anzeige.druck.y, f.y);
        }
        while (Host_Events_Pending()) Host_Advance_Us(10000);
    }
}

// A quick pair on the live display (Tabelle, then Aufstellung a moment
// later, each held briefly and let go on its button) made while the display
// still stood before a scene, however close to its start: after the scene
// and the click that ends its wait, the display's next minute reads the first
// press, at Tabelle, let go there.
TEST_F(Szenen_Spiel_Test, AQuickPairBeforeTheSceneLeavesItsFirstPressToTheDisplay)
{
    const TextButton &tabelle = Spiel_Menu_Buttons[1], &aufstellung = Spiel_Menu_Buttons[2];
    const int x1 = tabelle.X + 20, y1 = tabelle.Y + 8, x2 = aufstellung.X + 20, y2 = aufstellung.Y + 8;
    // the display's minute has looked at every press so far
    Szenen_Live_Anzeige anzeige;
    Konferenz_Eingabe(50, 1);
    // from the first press to the scene's start
    for (uint64_t vorlauf = 400000; vorlauf >= 20000; vorlauf -= 20000) {
        SCOPED_TRACE(std::to_string(vorlauf / 1000) + " ms before the scene");
        Track(30, 1, 0);
        Szene_Tafel = Szene_Tafel_Zustand{};
        Maus_Bewegen(600, 300);
        const uint64_t t = Host_Time_Us() + 10000;
        Host_Script_Event(t, Maus_Bewegung(x1, y1));
        Host_Script_Event(t, Maus_Knopf(1, x1, y1));
        Host_Script_Event(t + 40000, Maus_Knopf(0, x1, y1));
        Host_Script_Event(t + 125000, Maus_Bewegung(x2, y2));
        Host_Script_Event(t + 125000, Maus_Knopf(1, x2, y2));
        Host_Script_Event(t + 165000, Maus_Knopf(0, x2, y2));
        // the ticker's wait before the scene
        Host_Delay_Ms(uint32_t((vorlauf + 10000) / 1000));
        {
            Maus_Druck_Aufschub vorher;
            vorher.Nachholen();
            ASSERT_TRUE(Play_Szene_3D_Loop(false, &vorher));
            // the scene's last picture stands until a click of its own
            Ui_Spiel_Klick(300, 200, 1, Host_Time_Us() + 300000);
            Klick_Warten();
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
        anzeige.druck = {};
        Konferenz_Eingabe(51, 1);
        EXPECT_EQ(anzeige.druck.taste, 1);
        EXPECT_EQ(anzeige.druck.x, x1);
        EXPECT_EQ(anzeige.druck.y, y1);
        const Maus_Klick k{anzeige.druck.taste, anzeige.druck.x, anzeige.druck.y, anzeige.druck.nummer};
        int lx = -1, ly = -1;
        EXPECT_TRUE(Maus_Klick_Los(k, &lx, &ly));
        EXPECT_TRUE(Punkt_In_Rect(lx, ly, tabelle.X, tabelle.Y, TEXTBUTTON_BR, TEXTBUTTON_HO))
            << "let go at " << lx << ", " << ly;
        while (Host_Events_Pending()) Host_Advance_Us(10000);
        Konferenz_Eingabe(52, 1);
    }
}

TEST_F(Szenen_Spiel_Test, ReplayInTheAfterEndStartsTheSceneAgain)
{
    // A first run measures how long a frame takes on this clock.
    Track(30, 1, 0);
    uint64_t start = Host_Time_Us();
    ASSERT_TRUE(Play_Szene_3D_Loop());
    const int bilder = Szene_3D_Bilder;
    const uint64_t pro_bild = (Host_Time_Us() - start) / static_cast<uint64_t>(bilder);
    ASSERT_GT(pro_bild, 0u);

    // The second presses "Replay" ten frames into the after-end phase.
    Track(30, 1, 0);
    Szene_Tafel.kamera_gezeigt = -1;
    start = Host_Time_Us();
    const int bis_zum_ende = bilder - Szene_3D_Bilder_Nach_Ende;
    const uint64_t druck = start + pro_bild * static_cast<uint64_t>(bis_zum_ende + 10);
    Host_Script_Event(druck - 2 * pro_bild, Maus_Bewegung(190, 447));
    Host_Script_Event(druck, Maus_Knopf(1, 190, 447));
    Host_Script_Event(druck + MAUS_MIN_DRUCK_US + pro_bild, Maus_Knopf(0, 190, 447));
    Host_Script_Event(druck + MAUS_MIN_DRUCK_US + 2 * pro_bild, Maus_Bewegung(100, 100));
    ASSERT_TRUE(Play_Szene_3D_Loop());
    EXPECT_GT(Szene_3D_Bilder, bilder + 9) << "the scene ran a second time";
    EXPECT_GT(Szene_3D_Bilder_Nach_Ende, 39) << "both ends were counted";
}

// A replay stands at its end until the viewer leaves, however long after the
// end that is: a camera chosen and "Replay" pressed while it stands work as
// in a match, and "Zurück" or the right button leaves it.
TEST_F(Szenen_Spiel_Test, AReplayStandsAtItsEndUntilTheViewerLeaves)
{
    struct Beobachtet {
        uint64_t replay_ab = 0;
        int kamera = -1;
        int frame_nach_replay = 1 << 30;
    };
    static Beobachtet b;
    const int hook = Host_Poll_Hook_Add(
        [](void*) {
            if (!b.replay_ab || Host_Time_Us() < b.replay_ab) return;
            b.kamera = std::max(b.kamera, static_cast<int>(Szene_Tafel.kamera));
            if (!Szenen_Zustand.Track.empty()) b.frame_nach_replay = std::min<int>(b.frame_nach_replay, Szenen_Zustand.Aktuelles_Frame);
        },
        nullptr);
    struct Fall {
        const char* wie;
        int knopf, x, y;
    };
    const Fall faelle[] = {{"Zurück", 1, 270, 447}, {"right button", 2, 300, 200}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        b = Beobachtet{};
        Szene_Tafel.kamera = 0;
        // a scene of a second and a half, left 40 seconds after its start
        Track(30, 1, 0);
        const uint64_t start = Host_Time_Us();
        const uint64_t kamera = Ui_Spiel_Klick(TAFEL_KAMERA_X[2] + 20, TAFEL_KAMERA_Y + 20, 1, start + 8000000);
        b.replay_ab = Ui_Spiel_Klick(190, 447, 1, start + 12000000);
        Host_Script_Event(b.replay_ab + 100000, Maus_Bewegung(100, 100));
        const uint64_t gehen = Ui_Spiel_Klick(f.x, f.y, f.knopf, start + 40000000);
        ASSERT_GT(b.replay_ab, kamera);
        ASSERT_TRUE(Play_Szene_3D_Loop(true));
        EXPECT_GE(Host_Time_Us(), gehen - MAUS_MIN_DRUCK_US - 5000) << "the replay stood until it was left";
        EXPECT_GT(Szene_3D_Bilder_Nach_Ende, 25 * 30) << "it stood at its end";
        EXPECT_EQ(b.kamera, 2) << "the camera chosen while it stood";
        EXPECT_LT(b.frame_nach_replay, 5) << "\"Replay\" played the scene again";
        EXPECT_TRUE(Szenen_Zustand.Track.empty()) << "the scene is freed";
        for (int i = 0; i < 10; i++) {
            Host_Advance_Us(MAUS_MIN_DRUCK_US);
            Host_Poll();
        }
    }
    Host_Poll_Hook_Remove(hook);

    // nobody at the mouse: an unattended run's replay ends by itself
    Auto_Klick = 1;
    Auto_Klick_Weiter();
    Track(30, 1, 0);
    const uint64_t start = Host_Time_Us();
    ASSERT_TRUE(Play_Szene_3D_Loop(true));
    Maus_Zustand.Sim_Tasten = 0;
    Auto_Klick = 0;
    EXPECT_EQ(Szene_3D_Bilder_Nach_Ende, 39);
    EXPECT_LT(Host_Time_Us() - start, 10000000u);
}

TEST_F(Szenen_Spiel_Test, AManagersSnapshotIsWrittenOnceADayAndOnlyReplacedByAHigherRank)
{
    const std::string datei = dir.datei("tmp/snap2.all");
    Szenen_3D_Spieltag_Start();
    Snapshot_Slot = 2;
    Track(60, 0, 0);
    ASSERT_TRUE(Play_Szene_3D_Loop());
    ASSERT_TRUE(fs::exists(datei));
    EXPECT_EQ(Szenen_Zustand.Snapshot_Gemacht[2], 1);
    Bild* foto = Load_All(Make_Path("snap2.all", DIR_TMP), nullptr, 16, 1);
    ASSERT_TRUE(foto && foto->Map);
    EXPECT_EQ(foto->Map->Br, 200);
    EXPECT_EQ(foto->Map->Ho, 180);
    Free_Bild(foto);
    EXPECT_EQ(Welt_3D.Render_Breite, Fenster_Groessen[Welt_3D.Fenster].breite) << "the view is given back";

    // An ordinary moment again takes none; a goal of higher rank does.
    fs::remove(datei);
    Track(60, 0, 0);
    ASSERT_TRUE(Play_Szene_3D_Loop());
    EXPECT_FALSE(fs::exists(datei));
    Track(60, 1, 0);
    Szenen_Zustand.Snapshot_Frame = 40;
    Szenen_Zustand.Snapshot_Wert = 5;
    ASSERT_TRUE(Play_Szene_3D_Loop());
    EXPECT_TRUE(fs::exists(datei));
    EXPECT_EQ(Szenen_Zustand.Snapshot_Gemacht[2], 5);

    // A club without a human manager takes none; a new match day starts afresh.
    fs::remove(datei);
    Snapshot_Slot = -1;
    Track(60, 1, 0);
    ASSERT_TRUE(Play_Szene_3D_Loop());
    EXPECT_FALSE(fs::exists(datei));
    Szenen_3D_Spieltag_Start();
    EXPECT_EQ(Szenen_Zustand.Snapshot_Gemacht[2], 0);
    EXPECT_EQ(Snapshot_Slot, 0);
}

TEST_F(Szenen_Spiel_Test, ThePanelAndTheRenderedViewReachTheScreen)
{
    Szenen_Welt welt;   // the two clubs and their crests
    Draw_Szene_Tafel(Szenen_Welt::HEIM, Szenen_Welt::GAST, 2, 1, 67);
    Label_Modus = 2;
    Track(30, 1, 0);
    const uint16_t vorher = Screen(30 + 204, 34 + 146);
    ASSERT_TRUE(Play_Szene_3D_Loop());
    EXPECT_NE(Screen(30 + 204, 34 + 146), vorher) << "the view's middle was rendered";
    EXPECT_EQ(Screen(470, 205), 0xFD40) << "the panel's line";
    // ELF_SZENE_BILD=<file.ppm> keeps the last frame for a look.
    if (const char* bild = std::getenv("ELF_SZENE_BILD")) {
        std::ofstream f(bild, std::ios::binary);
        f << "P6\n640 480\n255\n";
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++) {
                const uint16_t c = Screen(x, y);
                const char rgb[3] = {static_cast<char>((c >> 11) << 3), static_cast<char>(((c >> 5) & 63) << 2),
                                     static_cast<char>((c & 31) << 3)};
                f.write(rgb, 3);
            }
    }
}

// The panel lies over the live display, whose background keeps the match
// bar's buttons and the frame lines: only "Replay" and "Zurück" show, the
// bar's four buttons, the three small ones and the lines are covered by the
// clean background.
TEST_F(Szenen_Spiel_Test, ThePanelLeavesTheMatchBarBehind)
{
    Szenen_Welt welt;
    Anzeige_Hintergrund_Nr = 1;
    Draw_TextButtons(Global_Rasen_Bild, Spiel_Menu_Buttons, SPIEL_MENU_BUTTONS);
    Fill_Rect(Global_Rasen_Bild, ANZEIGE_KNOPF_X, ANZEIGE_KNOPF_Y, 3 * ANZEIGE_KNOPF_BR, ANZEIGE_KNOPF_HO, 0xFFFF);
    // the display's frame lines through the panel's crests, score and minute
    Fill_Rect(Global_Rasen_Bild, 483, 28, 2, 152, 0xFD40);
    Fill_Rect(Global_Rasen_Bild, 487, 182, 130, 2, 0xFD40);
    Bild* grund = Load_All(Make_Path("hinter_1.all", DIR_GRAFIK), nullptr, 16, 1);
    ASSERT_TRUE(grund);
    Draw_Szene_Tafel(Szenen_Welt::HEIM, Szenen_Welt::GAST, 1, 0, 30);
    int anders = 0;
    // the bar's rows above and below the panel's buttons (y 440-455, their
    // shadow two rows more)
    for (const int y : {426, 433, 439, 459, 462, 466})
        for (int x = 160; x < 332; x++) anders += Screen(x, y) != Read_Pixel(grund, x, y);
    for (int y = ANZEIGE_KNOPF_Y; y < ANZEIGE_KNOPF_Y + ANZEIGE_KNOPF_HO; y++)
        for (int x = 0; x < 30; x++) anders += Screen(x, y) != Read_Pixel(grund, x, y);
    // the lines beside the crests, the score and the minute
    for (int y = 28; y < 38; y++) anders += Screen(483, y) != Read_Pixel(grund, 483, y);
    for (int y = 160; y < 175; y++) anders += Screen(483, y) != Read_Pixel(grund, 483, y);
    for (int x = 590; x < 617; x++) anders += Screen(x, 182) != Read_Pixel(grund, x, 182);
    EXPECT_EQ(anders, 0);
    Free_Bild(grund);
}

// The labels are the recorded players': their names in the label mode of
// all names, none for a place without a player.
TEST_F(Szenen_Spiel_Test, TheLabelsNameTheRecordedPlayers)
{
    Szenen_Welt welt;
    Draw_Szene_Tafel(Szenen_Welt::HEIM, Szenen_Welt::GAST, 1, 0, 30);
    // the pixels of the labels' yellow (15-bit 28512 on the 16-bit screen) in the view
    const auto Gelb = [](int modus) {
        Label_Modus = modus;
        Track(30, 1, 0);
        EXPECT_TRUE(Play_Szene_3D_Loop());
        int n = 0;
        for (int y = 34; y < 326; y++)
            for (int x = 30; x < 438; x++) {
                const uint16_t c = Screen(x, y);
                n += (c >> 11) == 27 && ((c >> 5) & 63) >> 1 == 27 && (c & 31) == 0;
            }
        return n;
    };
    for (int i = 0; i < 22; i++) {
        std::snprintf(Szenen_Namen[i].name, sizeof Szenen_Namen[i].name, "Spieler %d", i);
        Szenen_Namen[i].nummer = int16_t(i % 11);
    }
    const int ohne = Gelb(0);
    EXPECT_GT(Gelb(2), ohne + 50) << "every player named";
    for (Szenen_Name& n : Szenen_Namen) n.nummer = -1;
    EXPECT_EQ(Gelb(2), ohne) << "no player, no label";
    Szenen_Aufnahme_Reset();
    Label_Modus = 0;
}

// ---- The side panel's input ----------------------------------------------------------

class Szenen_Tafel_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Knopf_Masken();
        Szene_Tafel = Szene_Tafel_Zustand{};
    }
    void TearDown() override
    {
        Szenen_Tafel_Freigeben();
        Ui_Spiel::TearDown();
    }
    // The buttons' new state, held long enough for the mouse driver to see it.
    static void Knopf(int bits, int x, int y)
    {
        Host_Push_Event(Maus_Knopf(bits, x, y));
        Host_Poll();
        Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
    }
};

TEST_F(Szenen_Tafel_Test, TheFirstPollAppliesTheLastCameraAndAPressOnTheChosenEntryDoesNothing)
{
    Szene_Tafel.kamera = 2;
    Maus_Bewegen(10, 10);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), 2);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1);
    Knopf(1, TAFEL_KAMERA_X[2] + 10, TAFEL_KAMERA_Y + 10);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1);
    Knopf(0, TAFEL_KAMERA_X[2] + 10, TAFEL_KAMERA_Y + 10);
    Knopf(1, TAFEL_KAMERA_X[0] + 10, TAFEL_KAMERA_Y + 10);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), 0);
    EXPECT_EQ(Szene_Tafel.kamera, 0);
    Knopf(0, TAFEL_KAMERA_X[0] + 10, TAFEL_KAMERA_Y + 10);
    // the label entries: "OHNE" is chosen at first
    Knopf(1, TAFEL_LABEL_X + 5, TAFEL_LABEL_Y + 3 * TAFEL_LABEL_SCHRITT + 3);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1);
    Knopf(0, TAFEL_LABEL_X + 5, TAFEL_LABEL_Y + 3 * TAFEL_LABEL_SCHRITT + 3);
    Knopf(1, TAFEL_LABEL_X + 5, TAFEL_LABEL_Y + TAFEL_LABEL_SCHRITT + 3);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), 5);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1);
    Knopf(0, TAFEL_LABEL_X + 5, TAFEL_LABEL_Y + TAFEL_LABEL_SCHRITT + 3);
}

// The label selector's words stand inside its frame, each in its entry's row,
// the chosen one lit: none reaches the frame's rim ("1  -  11", "NAME" and
// "OHNE" stood over it).
TEST_F(Szenen_Tafel_Test, TheLabelWordsStandInsideTheirFrame)
{
    Helv13 = Load_Font(Make_Path("helv13.fnt", DIR_FONT), 0, 16);
    ASSERT_TRUE(Helv13);
    Farb_Tabelle[43] = 0xFE60;
    Bild* grund = Load_All_Cut(Make_Path("hinter_1.all", DIR_GRAFIK), nullptr, 16, TAFEL_LABEL_X, TAFEL_LABEL_Y, 58, 62);
    ASSERT_NE(grund, nullptr);
    // the frame's light inside (582, 416) 56 x 60, a pixel off its rim
    constexpr int INNEN_X0 = 583, INNEN_X1 = 636, INNEN_Y1 = 474;
    for (int gewaehlt = 0; gewaehlt < 4; gewaehlt++) {
        SCOPED_TRACE(gewaehlt);
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);
        Refresh_Text_Symbole(&Screen_Bild, gewaehlt);
        int tinte[4] = {}, gelb = 0;
        for (int y = TAFEL_LABEL_Y; y < 480; y++)
            for (int x = TAFEL_LABEL_X; x < 640; x++) {
                const uint32_t p = Read_Pixel(&Screen_Bild, x, y);
                if (p == Read_Pixel(grund, x - TAFEL_LABEL_X, y - TAFEL_LABEL_Y)) continue;
                EXPECT_TRUE(x >= INNEN_X0 && x <= INNEN_X1 && y <= INNEN_Y1) << "ink on the rim at " << x << "," << y;
                const int zeile = std::min(3, (y - TAFEL_LABEL_Y) / TAFEL_LABEL_SCHRITT);
                tinte[zeile]++;
                gelb += p == Farbe_565(43);
            }
        for (int i = 0; i < 4; i++) EXPECT_GT(tinte[i], 10) << "entry " << i << " in its row";
        EXPECT_GT(gelb, 10) << "the chosen entry lit";
    }
    Free_Bild(grund);
    Helv13 = Free_Font(Helv13);
}

// A button answers once to a press, held or let go; pressed again while the
// pointer stays on the buttons it answers nothing, and only after the pointer
// has left both does a press count again. The other button answers at once.
TEST_F(Szenen_Tafel_Test, AButtonPressedAgainAnswersOnlyAfterThePointerLeftTheButtons)
{
    Maus_Bewegen(10, 10);
    Handle_Anzeige_Eingabe();   // the first poll draws the panel
    Maus_Bewegen(190, 447);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1) << "hovering reports nothing";
    Knopf(1, 190, 447);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), 8);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1) << "held";
    Knopf(0, 190, 447);
    Handle_Anzeige_Eingabe();
    Knopf(1, 190, 447);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1) << "pressed again without leaving it";
    Knopf(0, 190, 447);
    // a quick second click, press and release between two frames
    Host_Push_Event(Maus_Knopf(1, 190, 447));
    Host_Push_Event(Maus_Knopf(0, 190, 447));
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1) << "a quick click, still without leaving it";
    Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
    Host_Poll();
    Handle_Anzeige_Eingabe();
    // the pointer leaves both buttons, comes back, and the press counts again
    Maus_Bewegen(10, 10);
    Handle_Anzeige_Eingabe();
    Maus_Bewegen(190, 447);
    Knopf(1, 190, 447);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), 8) << "after leaving the buttons";
    Knopf(0, 190, 447);
    Knopf(1, 290, 447);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), 9) << "\"Zur\201ck\" answers after \"Replay\"";
    Knopf(0, 290, 447);
    Knopf(2, 290, 447);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), 9) << "the right button leaves";
    Knopf(0, 290, 447);
}

// The panel reads the mouse once a frame, and the buttons are hit-tested again
// only when the pointer moved: a quick click (press and release between two
// polls) on a button the pointer rests on is still taken.
TEST_F(Szenen_Tafel_Test, AQuickClickOnARestingPointerIsTakenWithOnePollAFrame)
{
    Maus_Bewegen(10, 10);
    Handle_Anzeige_Eingabe();   // the first poll draws the panel
    Maus_Bewegen(190, 447);
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1) << "hovering reports nothing";
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1);

    int polls = 0;
    const int hook = Host_Poll_Hook_Add([](void* u) { ++*static_cast<int*>(u); }, &polls);
    Handle_Anzeige_Eingabe();
    Host_Poll_Hook_Remove(hook);
    EXPECT_EQ(polls, 1) << "resting over \"Replay\": one poll a frame";

    // pressed and let go between two polls, the pointer never moving
    Host_Push_Event(Maus_Knopf(1, 190, 447));
    Host_Push_Event(Maus_Knopf(0, 190, 447));
    EXPECT_EQ(Handle_Anzeige_Eingabe(), 8) << "the quick click on \"Replay\" is taken";
    EXPECT_EQ(Handle_Anzeige_Eingabe(), -1) << "once";
    // the driver holds a short press down for its least time: let it go
    Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
    Host_Poll();

    // the same on "Zur\201ck", the pointer having come to rest there first
    Maus_Bewegen(10, 10);
    Handle_Anzeige_Eingabe();
    Maus_Bewegen(290, 447);
    Handle_Anzeige_Eingabe();
    Handle_Anzeige_Eingabe();
    Host_Push_Event(Maus_Knopf(1, 290, 447));
    Host_Push_Event(Maus_Knopf(0, 290, 447));
    EXPECT_EQ(Handle_Anzeige_Eingabe(), 9);
}

// Moved onto an entry and pressed in one motion: the move and the press come
// with the frame's one poll, let go at once or held. The press counts where it
// was made, not where the pointer rested before.
TEST_F(Szenen_Tafel_Test, APressArrivingWithThePointerCountsWhereItWasMade)
{
    struct Fall {
        const char* name;
        int von_x, von_y, x, y, erwartet;
    } const faelle[] = {
        {"Zur\201ck from Replay", 190, 447, 290, 447, 9},
        {"Replay from Zur\201ck", 290, 447, 190, 447, 8},
        {"a camera from the view", 10, 10, TAFEL_KAMERA_X[1] + 10, TAFEL_KAMERA_Y + 10, 1},
        {"a label entry from Replay", 190, 447, TAFEL_LABEL_X + 5, TAFEL_LABEL_Y + TAFEL_LABEL_SCHRITT + 3, 5},
    };
    for (const Fall& f : faelle)
        for (const bool kurz : {true, false}) {
            SCOPED_TRACE(std::string(f.name) + (kurz ? ", let go at once" : ", held"));
            Szene_Tafel = Szene_Tafel_Zustand{};
            Maus_Bewegen(f.von_x, f.von_y);
            Handle_Anzeige_Eingabe();  // the first poll draws the panel
            EXPECT_EQ(Handle_Anzeige_Eingabe(), -1) << "resting reports nothing";
            Host_Push_Event(Maus_Bewegung(f.x, f.y));
            Host_Push_Event(Maus_Knopf(1, f.x, f.y));
            if (kurz) Host_Push_Event(Maus_Knopf(0, f.x, f.y));
            EXPECT_EQ(Handle_Anzeige_Eingabe(), f.erwartet);
            EXPECT_EQ(Handle_Anzeige_Eingabe(), -1) << "once";
            Host_Advance_Us(MAUS_MIN_DRUCK_US + 5000);
            Knopf(0, f.x, f.y);
            Maus_Loslassen_Warten(Maus_Druck_Nummer());
        }
}

// Each press on an entry or a button of the panel counts where it was made,
// once, the hand gone on at once to the entry beside it or not: a camera or
// a label entry is chosen (pressed again, it is chosen already), "Replay"
// answers the first press (a second on the buttons is no new one),
// "Zur\201ck" leaves the scene. A right press leaves, wherever it is.
class Szenen_Tafel_Druck_Test : public Szenen_Tafel_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Szenen_Tafel_Druck_Test, EachPressCountsOnTheEntryPressed)
{
    const Druck_Fall& f = GetParam();
    constexpr int LABEL_X = TAFEL_LABEL_X + 5, LABEL_Y = TAFEL_LABEL_Y + 3;
    struct Fall {
        const char* name;
        int x, y, nx, ny, erwartet;
    } const faelle[] = {
        {"camera 2 beside camera 3", TAFEL_KAMERA_X[1] + 10, TAFEL_KAMERA_Y + 10, TAFEL_KAMERA_X[2] + 10,
         TAFEL_KAMERA_Y + 10, 1},
        {"label entry 2 above entry 3", LABEL_X, LABEL_Y + TAFEL_LABEL_SCHRITT, LABEL_X,
         LABEL_Y + 2 * TAFEL_LABEL_SCHRITT, 5},
        {"Replay beside Zur\201ck", 190, 447, 290, 447, 8},
        {"Zur\201ck beside Replay", 290, 447, 190, 447, 9},
    };
    for (const Fall& k : faelle) {
        SCOPED_TRACE(k.name);
        Szene_Tafel = Szene_Tafel_Zustand{};
        Maus_Bewegen(10, 10);
        Handle_Anzeige_Eingabe();  // the first poll draws the panel
        const uint64_t ende = f.skript(Host_Time_Us() + 1000, k.x, k.y, k.nx, k.ny) + 50000;
        std::vector<int> gemeldet;
        // a frame a fiftieth of a second, until the scene is left
        while (Host_Time_Us() < ende && (gemeldet.empty() || gemeldet.back() != 9)) {
            Host_Advance_Us(20000);
            const int w = Handle_Anzeige_Eingabe();
            if (w >= 0) gemeldet.push_back(w);
        }
        EXPECT_EQ(gemeldet, std::vector<int>{f.knopf == 2 ? 9 : k.erwartet});
        Maus_Loslassen_Warten(Maus_Druck_Nummer());
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Szenen_Tafel_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// ---- Ticker, comments and sounds -----------------------------------------------------

class Szenen_Ton_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Welt_3D.Ticker = Pixelmap_Allocate(BR_PMT_RGB_555, TICKER_BR, TICKER_HO);
    }
    void TearDown() override
    {
        std::fill(std::begin(Sound_Einstellungen), std::end(Sound_Einstellungen), 0);
        Einstellungen_Bloecke = Einstellungen_Bloecke_Satz{};
        Alles_Zuruecksetzen();
    }
};

TEST_F(Szenen_Ton_Test, ALongCommentIsCutAfterTheUmlautsAreWrittenOut)
{
    std::string text(76, 'x');
    text += "\204\204\204";   // pieces go on only while the line holds at most 77
    const std::string zeile = Ticker_Umschreiben(text.c_str());
    EXPECT_EQ(zeile.size(), 78u);
    EXPECT_EQ(zeile.substr(76), "ae");
    const std::string lang = Ticker_Umschreiben((std::string(77, 'y') + "\341\341").c_str());
    EXPECT_EQ(lang, std::string(77, 'y') + "ss");
    EXPECT_EQ(Ticker_Umschreiben("M\201ller \231zil Gro\341"), "Mueller Oezil Gross");
}

TEST_F(Szenen_Ton_Test, TheTickerTransitionTakesFourteenFramesAtFourteenFramesASecondOrMore)
{
    struct Fall { float rate; int frames; };
    for (const Fall f : {Fall{25, 14}, Fall{14, 14}, Fall{7, 7}, Fall{2, 2}}) {
        SCOPED_TRACE(f.rate);
        Szenen_Bildrate = f.rate;
        Set_Ticker_Text("Tor!");
        int n = 0;
        while (Ticker_Zustand.position != -1 && n < 100) Draw_Ticker(), n++;
        EXPECT_EQ(n, f.frames);
        EXPECT_EQ(Ticker_Zustand.zeile, "Tor!");
    }
    // a line stands for 31 frames, then fades out
    for (int i = 0; i < 30; i++) Draw_Ticker();
    EXPECT_EQ(Ticker_Zustand.position, -1);
    Draw_Ticker();
    EXPECT_EQ(Ticker_Zustand.zeile, "");
    EXPECT_EQ(Ticker_Zustand.vorher, "Tor!");
}

TEST_F(Szenen_Ton_Test, AtTheSceneEndALineScrollingInStandsAtRest)
{
    Szenen_Bildrate = 25;
    Set_Ticker_Text("Tor: Bartels trifft.");
    for (int i = 0; i < 5; i++) Draw_Ticker();
    ASSERT_NE(Ticker_Zustand.position, -1) << "half scrolled in";
    Ticker_Beruhigen();
    EXPECT_EQ(Ticker_Zustand.position, -1);
    EXPECT_EQ(Ticker_Zustand.zeile, "Tor: Bartels trifft.");
    const br_pixelmap* pm = Welt_3D.Ticker.get();
    ASSERT_NE(pm, nullptr);
    const std::vector<uint8_t> ruhig = pm->pixels;
    Draw_Ticker();  // the next frame draws the line at rest
    EXPECT_EQ(pm->pixels, ruhig);
}

TEST_F(Szenen_Ton_Test, ACommentBeyondTheNineteenthOrWithoutSoundIsNotPrepared)
{
    EXPECT_EQ(Load_Kommentar(KOMMENTAR_SLOTS, "Tor!", "K63Z01Z1"), KOMMENTAR_NICHT);
    EXPECT_EQ(Load_Kommentar(-1, "Tor!", "K63Z01Z1"), KOMMENTAR_NICHT);
    EXPECT_EQ(Load_Kommentar(0, "", "K63Z01Z1"), 0);
    Welt_3D.Szenen_Sound = 0;
    EXPECT_EQ(Load_Kommentar(0, "1Tor!", "K63Z01Z1"), 0);
    EXPECT_EQ(Szenen_Kommentare[0].text[0], 0) << "no ticker line without sound";
    Play_Kommentar(0);
    EXPECT_EQ(Ticker_Zustand.position, -1);
}

// A stored scene's line and script are fields of 80 bytes, which a damaged
// scene leaves without their ends: each is read up to its field's end and no
// further, also where the scene's bytes end with the script.
TEST_F(Szenen_Ton_Test, AStoredScenesLineAndScriptAreReadWithinTheirFields)
{
    struct Fall {
        const char* was;
        std::string text, skript;  // the fields' bytes; shorter than 80 they end in NUL
        std::string zeile;         // the ticker line kept
    };
    const Fall faelle[] = {
        {"a line and a script without their ends", std::string(80, 'x'), std::string(80, 'a'), std::string(80, 'x')},
        // the line's number is not shown: the next letter would be the script's
        {"a numbered line without its end", "1" + std::string(79, 'x'), "K", std::string(79, 'x')},
        {"a script without its end where the scene ends", "Tor!", "K" + std::string(79, 'a'), "Tor!"},
    };
    Welt_3D.Szenen_Sound = 1;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // the two fields and nothing after them, as in the last frame of a cut scene
        std::vector<char> felder(2 * KOMMENTAR_ZEICHEN, 0);
        std::copy(f.text.begin(), f.text.end(), felder.begin());
        std::copy(f.skript.begin(), f.skript.end(), felder.begin() + KOMMENTAR_ZEICHEN);
        EXPECT_EQ(Load_Kommentar(0, felder.data(), felder.data() + KOMMENTAR_ZEICHEN), 0);
        EXPECT_EQ(std::string(Szenen_Kommentare[0].text), f.zeile);
    }
}

TEST_F(Szenen_Ton_Test, TheKickIsLouderForALongerShotUpToFullVolume)
{
    Einstellungen_Bloecke.test_pegel[1] = 90;
    Einstellungen_Bloecke.test_pegel[2] = 70;
    Play_Szenen_Sound(SAMPLE_BALL, 30);
    Play_Szenen_Sound(SAMPLE_BALL, 40);
    Play_Szenen_Sound(SAMPLE_JUBEL, 100);
    Sound_Einstellungen[15] = 1;   // no extra effects
    Sound_Einstellungen[14] = 1;   // no crowd reactions
    Play_Szenen_Sound(SAMPLE_BALL, 30);
    Play_Szenen_Sound(SAMPLE_DANEBEN, 100);
    const std::vector<std::string> pegel = [] {
        std::vector<std::string> p;
        for (const std::string& z : Szenen_Ton_Log)
            if (z.rfind("pegel", 0) == 0) p.push_back(z);
        return p;
    }();
    EXPECT_EQ(pegel, (std::vector<std::string>{"pegel 0 90", "pegel 0 100", "pegel 2 70"}));
}

// Every built scene notes its entry point; over a long game with the scenes
// on the record keeps only the newest calls.
TEST(Szene_3D_Aufrufe, TheRecordKeepsOnlyTheNewestCalls)
{
    Szene_3D_Aufrufe_Reset();
    const int n = int(MITSCHRIFT_MAX) + 10;
    for (int i = 0; i < n; i++) Szene_3D_Notieren("Make_Torszene", {i});
    const auto& a = Szene_3D_Aufrufe();
    ASSERT_EQ(a.size(), MITSCHRIFT_MAX);
    EXPECT_EQ(a.front().werte, (std::vector<int32_t>{n - int(MITSCHRIFT_MAX)}));
    EXPECT_EQ(a.back().werte, (std::vector<int32_t>{n - 1}));
    Szene_3D_Aufrufe_Reset();
}

}  // namespace
