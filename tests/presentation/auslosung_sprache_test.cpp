// The cup draw heard: with sound on the memory back end, the spoken
// introduction and the pairings of the game directory's samples reach the
// mixer, also when the season's own draw calls it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/zuruecksetzen.h"
#include "media/sound.h"
#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "presentation/auslosung_seite.h"
#include "presentation/sprachsamples.h"
#include "support/saison_welt.h"
#include "system/pfade.h"
#include "world/auslosung.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

namespace {

std::vector<std::string>& Gesprochen()
{
    static std::vector<std::string> v;
    return v;
}

class Auslosung_Sprache_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        if (!std::filesystem::exists(std::filesystem::path(ELF_GAMEDIR) / "komment" / "g39z1.wav"))
            GTEST_SKIP() << "no speech in the game directory (espeak-ng missing at build time)";
        Host_Open(HOST_MEMORY);
        ASSERT_TRUE(Dos_Open(ELF_GAMEDIR));
        ASSERT_EQ(Init_Pfade(-1), 1);
        unsetenv("BLASTER");
        ASSERT_TRUE(Alloc_Weltdaten());
        for (int v = 0; v < VEREINE_ANZAHL; v++) Vereins_Sprachnummer[v] = uint16_t(v + 1);
        Sound_Status.midi_off = 1;
        ASSERT_EQ(Init_Sound(1, 1, 1), 1);
        Host_Audio_Clear_Captured();
        Gesprochen().clear();
        Sprachskript_Beobachter = [](const char* s) { Gesprochen().push_back(s); };
    }
    void TearDown() override
    {
        Sprachskript_Beobachter = nullptr;
        Host_Close();
        Alles_Zuruecksetzen();
    }
    // Captured frames louder than a whisper, from frame `ab` on.
    static size_t Laut(size_t ab = 0)
    {
        const auto& a = Host_Audio_Captured();
        size_t n = 0;
        for (size_t i = ab; i < a.size(); i++) n += std::abs(int(a[i])) > 200;
        return n;
    }
};

TEST_F(Auslosung_Sprache_Test, TheGermanCupDrawSpeaksItsIntroductionAndItsClubs)
{
    Wettbewerb_Runde runde{};
    runde.Wettbewerb = 0;
    runde.Flags = RUNDE_KO;
    uint16_t vereine[4] = {3, 4, 20, 21};
    const uint64_t t0 = Host_Time_Us();
    Show_Auslosung(&runde, "DFB-Pokal", 0, AUSLOSUNG_PAARUNGEN, 1, vereine, 4);
    // the introduction alone lasts a few seconds, each club name a fraction
    EXPECT_GT(Host_Time_Us() - t0, 3000000u);
    EXPECT_GE(Gesprochen().size(), 4u);  // each club, perhaps a comment on a pairing
    EXPECT_GT(Laut(), 44100u);
}

// The season's German cup draw as the new season makes it: first the
// introduction chain (greeting, competition, round from "komment"), heard
// before any club is named, then the clubs of the pairings by their speech
// numbers, heard as well.
TEST_F(Auslosung_Sprache_Test, TheSeasonsGermanCupDrawPlaysItsIntroductionAndItsPairings)
{
    static size_t vor_den_paarungen;
    vor_den_paarungen = 0;
    Sprachskript_Beobachter = [](const char* s) {
        if (Gesprochen().empty()) vor_den_paarungen = Laut();
        Gesprochen().push_back(s);
    };
    Saison_Welt_Start();
    Make_Saison_Auslosung(AUSLOSUNG_DFB_POKAL);
    ASSERT_GE(Gesprochen().size(), 32u);
    EXPECT_GT(vor_den_paarungen, 2u * 44100u) << "the introduction lasts a few seconds";
    // the German cup has 64 clubs: every one of them is named
    size_t vereine = 0;
    for (const std::string& g : Gesprochen())
        for (size_t p = g.find(" E"); p != std::string::npos; p = g.find(" E", p + 1)) vereine++;
    EXPECT_GE(vereine, 64u);
    EXPECT_GT(Laut() - vor_den_paarungen, 20u * 44100u);
}

}  // namespace
