// The generated sounds, CD tracks and driver files of the game directory, read
// back through the game's own routines.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "media/cd_audio.h"
#include "media/sound.h"
#include "platform/dos/dos.h"
#include "platform/host/host.h"

namespace {

class Sound_Daten_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Host_Open(HOST_MEMORY);
        ASSERT_TRUE(Dos_Open(ELF_GAMEDIR));
        // A BLASTER variable set on the host would be taken instead of the driver files, and the
        // card test below would then check the host's settings.
        unsetenv("BLASTER");
    }
    void TearDown() override
    {
        Host_Close();
        Alles_Zuruecksetzen();
    }
};

}  // namespace

TEST_F(Sound_Daten_Test, EveryNamedSoundIsACanonicalWavTheKitPlays)
{
    const char* dateien[] = {
        "sound\\fx08.wav",     "sound\\fx10.wav",  "sound\\fx14.wav",    "sound\\fx15.wav",
        "sound\\fx18.wav",     "sound\\fx19.wav",  "sound\\fx20.wav",    "sounds\\poebel.wav",
        "sounds\\BALL.WAV",    "sounds\\DANEBEN.WAV", "sounds\\TORPH2.WAV",
    };
    Sound_Status.midi_off = 1;
    ASSERT_EQ(Init_Sound(1, 1, 1), 1);
    for (const char* d : dateien) {
        SCOPED_TRACE(d);
        int32_t k = 0, r = 0, b = 0;
        // 44 is the offset of the sound data behind a plain header: 12 bytes RIFF, 24 bytes format
        // chunk, 8 bytes data chunk head.
        EXPECT_EQ(Check_Wave_Header(d, &k, &r, &b), 44);
        if (std::string(d).find("poebel") != std::string::npos) continue;  // streamed, not loaded
        int slot = Play_Sample_File(d, 255, 0, -1, -1);
        EXPECT_GE(slot, 0);
        // Ten of the files are played but they share eight play slots, so each is stopped before
        // the next one starts.
        Stop_Sample(slot);
    }
}

TEST_F(Sound_Daten_Test, CrowdStreamReachesBeyondTheFurthestStartOffset)
{
    // the 3-D scenes start it up to 28,000 x 500 bytes into its data, on a
    // 4-byte frame
    std::string host;
    ASSERT_TRUE(Dos_Host_Pfad("sounds\\poebel.wav", host));
    std::ifstream f(host, std::ios::binary | std::ios::ate);
    ASSERT_TRUE(f);
    // The file was opened at its end, so the position is its size, which has to exceed 44 +
    // 14,000,000 + 88,200 = 14,088,244 bytes.
    EXPECT_GT(static_cast<long>(f.tellg()), 44 + 28000L * 500 + 88200);
    int32_t k = 0, r = 0, b = 0;
    ASSERT_EQ(Check_Wave_Header("sounds\\poebel.wav", &k, &r, &b), 44);
    // Channels times bits over 8 is the frame size, as in 2 * 16 / 8 = 4. Since 500 divides by 4,
    // a start offset in steps of 500 lands on a frame.
    EXPECT_EQ(k * b / 8, 4);
}

TEST_F(Sound_Daten_Test, DiscHasMusicFromTrackTwoOn)
{
    ASSERT_EQ(CD_Init(), 1);
    int tracks = CD_Track_Count();
    EXPECT_GE(tracks, 3);
    EXPECT_LT(tracks, CD_NICHT_VERFUEGBAR);  // a count, not a result code
    for (int t = 2; t <= tracks; t++) EXPECT_EQ(CD_Play_Track(t), CD_OK) << t;
    // Track 1 is refused, which is why the loop above starts at 2.
    EXPECT_EQ(CD_Play_Track(1), CD_ABGELEHNT);
}

TEST_F(Sound_Daten_Test, DriverFilesNameTheCardForTheMoviePlayer)
{
    EXPECT_EQ(Soundkarte_Erkennen(), 0);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_PORT], 0x220);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_IRQ], 5);
    EXPECT_EQ(Soundkarte_Werte[SK_DIGI_DMA8], 1);
}
