/*
 * Checks the CD calls against a drive made of WAV files in a temporary directory, with time and
 * sound supplied by the in-memory host. The fixture starts without a drive; a test creates the
 * "cdaudio" directory, with or without tracks, before CD_Init, which decides whether a drive is
 * found. Sample values encode track and position, so the captured sound shows what was played and
 * from where. Time passes for playback through Host_Advance_Us, so a test clears the capture,
 * advances, then reads.
 */
#include "media/cd_audio.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/zuruecksetzen.h"
#include "media/sound.h"
#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "support/verzeichnis.h"
#include "support/wav_bild.h"

namespace fs = std::filesystem;

namespace {

class Cd_Test : public ::testing::Test {
protected:
    std::unique_ptr<Temp_Verzeichnis> tmp;
    fs::path dir;

    // The reset on both sides of a test matters because the CD state is global: the first test
    // leaves CD_Nicht_Verfuegbar at 1, while the next expects "not open" answers. A failed ASSERT
    // here skips the test body, but TearDown still runs.
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Host_Open(HOST_MEMORY);
        tmp = std::make_unique<Temp_Verzeichnis>();
        dir = tmp->pfad();
        ASSERT_TRUE(Dos_Open(dir.string().c_str()));
    }
    void TearDown() override
    {
        Host_Close();
        tmp.reset();
        Alles_Zuruecksetzen();
    }

    // Audio tracks 2..n+1 of 200 ms each; track t counts up from t * 1000.
    void Disc(int n)
    {
        fs::create_directories(dir / "cdaudio");
        for (int t = 2; t < n + 2; t++) {
            std::vector<int16_t> werte;
            // 8820 samples at 44100 Hz are 200 ms. Dividing a sample by 1000 gives the track, the
            // remainder the position modulo 500: sample 507 of track 3 is 3007. Track 32 is the
            // highest whose values fit int16_t.
            for (int i = 0; i < 8820; i++) werte.push_back(static_cast<int16_t>(t * 1000 + i % 500));
            char name[24];
            std::snprintf(name, sizeof name, "track%02d.wav", t);
            Datei_Schreiben((dir / "cdaudio" / name).string(), Wav_Bild({1, 44100, 16, "", 0}, werte));
        }
    }
    // The capture interleaves left and right, so frame i has its left sample at 2 * i.
    static int16_t L(size_t i) { return Host_Audio_Captured().at(2 * i); }
};

}  // namespace

TEST_F(Cd_Test, WithoutADriveEverythingAnswersUnavailable)
{
    EXPECT_EQ(CD_Track_Count(), CD_NICHT_OFFEN);  // before any CD_Init
    EXPECT_EQ(CD_Init(), CD_KEIN_LAUFWERK);
    EXPECT_EQ(CD_Nicht_Verfuegbar, 1);
    Disc(2);  // a drive appearing later changes nothing
    int (*ops[])() = {CD_Init, CD_Track_Count, CD_Stop, CD_Close, CD_Disc_Id, CD_Eject, CD_Retract};
    for (auto op : ops) EXPECT_EQ(op(), CD_NICHT_VERFUEGBAR);
    EXPECT_EQ(CD_Play_Track(2), CD_NICHT_VERFUEGBAR);
    EXPECT_EQ(CD_Select_Drive(0), CD_NICHT_VERFUEGBAR);
}

TEST_F(Cd_Test, WithoutAnOpenDriveEverythingAnswersNotOpen)
{
    // CD_Init is left out of this list, since calling it would change the state under test.
    int (*ops[])() = {CD_Track_Count, CD_Stop, CD_Close, CD_Disc_Id, CD_Eject, CD_Retract};
    for (auto op : ops) EXPECT_EQ(op(), CD_NICHT_OFFEN);
    EXPECT_EQ(CD_Play_Track(2), CD_NICHT_OFFEN);
    EXPECT_EQ(CD_Select_Drive(0), CD_NICHT_OFFEN);
}

TEST_F(Cd_Test, EmptyDriveHasNoTracks)
{
    fs::create_directories(dir / "cdaudio");
    EXPECT_EQ(CD_Init(), 1);
    EXPECT_EQ(CD_Track_Count(), CD_KEINE_TRACKS);
    EXPECT_EQ(CD_Play_Track(2), CD_KEINE_TRACKS);
}

TEST_F(Cd_Test, PlaysTracksByNumber)
{
    Disc(3);
    ASSERT_EQ(CD_Init(), 1);
    // Three files give a count of 4, because track 1 is counted though it has no file.
    ASSERT_EQ(CD_Track_Count(), 4);
    struct Fall {
        int track, ergebnis;
    } faelle[] = {{5, CD_FALSCHER_TRACK}, {-1, CD_FALSCHER_TRACK}, {1, CD_ABGELEHNT}, {0, CD_ABGELEHNT}};
    for (const Fall& f : faelle) EXPECT_EQ(CD_Play_Track(f.track), f.ergebnis) << f.track;
    EXPECT_EQ(Sound_Status.cd_track, 0);  // failures leave it

    // the count itself is the last track
    ASSERT_EQ(CD_Play_Track(4), CD_OK);
    EXPECT_EQ(Sound_Status.cd_track, 4);
    Host_Audio_Clear_Captured();
    Host_Advance_Us(50000);
    EXPECT_EQ(L(0), 4000);
    EXPECT_EQ(L(1000), 4000 + 1000 % 500);

    // playing while a track plays replaces it
    ASSERT_EQ(CD_Play_Track(2), CD_OK);
    EXPECT_EQ(AIL_redbook_track(CD_Laufwerk), 2u);
    Host_Audio_Clear_Captured();
    Host_Advance_Us(50000);
    // 50 ms are 2205 frames; a remnant of track 4 among them would give 4 here.
    for (size_t i = 0; i < 2205; i += 11) ASSERT_EQ(L(i) / 1000, 2) << i;

    // the film player's stop and restart: the track starts again from its beginning
    EXPECT_EQ(CD_Stop(), CD_OK);
    EXPECT_EQ(AIL_redbook_status(CD_Laufwerk), REDBOOK_STOPPED);
    // Stopping keeps the track number, which the restart below relies on.
    EXPECT_EQ(Sound_Status.cd_track, 2);
    ASSERT_EQ(CD_Play_Track(Sound_Status.cd_track), CD_OK);
    Host_Audio_Clear_Captured();
    Host_Advance_Us(10000);
    EXPECT_EQ(L(0), 2000);
    EXPECT_EQ(L(7), 2007);

    // a track plays to its end and no further
    Host_Advance_Us(200000);
    EXPECT_EQ(AIL_redbook_status(CD_Laufwerk), REDBOOK_STOPPED);

    EXPECT_NE(CD_Disc_Id(), 0);
    EXPECT_EQ(CD_Close(), CD_OK);
    EXPECT_EQ(CD_Laufwerk, 0u);
    EXPECT_EQ(CD_Play_Track(2), CD_NICHT_OFFEN);
}

TEST_F(Cd_Test, SelectDrive)
{
    Disc(1);
    ASSERT_EQ(CD_Init(), 1);
    EXPECT_EQ(CD_Select_Drive(-1), CD_FALSCHES_LAUFWERK);
    EXPECT_EQ(CD_Select_Drive(2), CD_FALSCHES_LAUFWERK);
    EXPECT_EQ(CD_Select_Drive(0), CD_OK);
    EXPECT_EQ(CD_Play_Track(2), CD_OK);
    // drive 1 is within the count but does not open: no drive is left open
    EXPECT_EQ(CD_Select_Drive(1), CD_FALSCHES_LAUFWERK);
    EXPECT_EQ(CD_Laufwerk, 0u);
    EXPECT_EQ(CD_Stop(), CD_NICHT_OFFEN);
}

TEST_F(Cd_Test, TrayOpenLeavesNoDisc)
{
    Disc(1);
    ASSERT_EQ(CD_Init(), 1);
    EXPECT_EQ(CD_Eject(), CD_OK);
    EXPECT_EQ(CD_Track_Count(), CD_KEINE_TRACKS);
    EXPECT_EQ(CD_Retract(), CD_OK);
    // The tracks are back without another CD_Init: one file plus track 1.
    EXPECT_EQ(CD_Track_Count(), 2);
}
