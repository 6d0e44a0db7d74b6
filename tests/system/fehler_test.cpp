/*
 * Checks how a numbered program error reaches the player. Without an open graphics screen the code
 * becomes a line on the text screen; with one, a band is drawn over the picture until the left
 * button alone is pressed, and the picture is then restored. Bericht_Test drives that wait with
 * scripted mouse events on the host's clock and looks at the screen from a poll hook, since
 * Programm_Fehler returns only when the report is over.
 */
#include "system/fehler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "app/grafik_start.h"
#include "platform/dos/dos.h"
#include "support/bild_test.h"
#include "support/maus_test.h"
#include "support/verzeichnis.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/fonts.h"
#include "system/start.h"
#include "world/texte.h"

namespace {

// A game directory with what the report needs: the configuration, the texts
// and the fonts of the default data set.
void Spiel_Verzeichnis(const Temp_Verzeichnis& dir)
{
    namespace fs = std::filesystem;
    dir.schreibe("elfm.cfg", "1");
    fs::copy(fs::path(ELF_GAMEDIR) / "font", dir.datei("font"), fs::copy_options::recursive);
    fs::copy(fs::path(ELF_GAMEDIR) / "text", dir.datei("text"), fs::copy_options::recursive);
    fs::create_directories(dir.datei("tmp"));
}

}  // namespace

TEST(Programm_Fehler_Ohne_Screen, CodesBelow100ReportNothingOthersGoToTheTextScreen)
{
    Speicher_Reset();
    Grafik_Test_Start();
    Programm_Fehler(99);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "");
    Programm_Fehler(7002);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "PROGFEHLERNR: 7002\n");
    Grafik_Test_Ende();
}

// The number gets five places because a 16-bit code has at most five digits: 401 becomes "  401",
// and 65535 fills them all.
TEST(Programm_Fehler_Zeile, TheCodeStandsRightAlignedInCharacters14To18)
{
    Temp_Verzeichnis dir;
    Spiel_Verzeichnis(dir);
    ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
    Start_Reset();
    Get_Dir(Start_Verzeichnis);
    ASSERT_EQ(Init_Pfade(-1), 1);
    ASSERT_EQ(Load_Texte(), Texte_Status::OK);
    // Kept to show that the 14 characters before the number come from text 605 and that the
    // table's copy stays as loaded.
    std::string vorher = Get_Text(605);
    struct Fall {
        uint16_t code;
        const char* stellen;
    } faelle[] = {{401, "  401"}, {7002, " 7002"}, {65535, "65535"}, {100, "  100"}};
    for (const Fall& f : faelle) {
        char zeile[64];
        Programm_Fehler_Zeile(f.code, zeile, sizeof zeile);
        EXPECT_EQ(std::string(zeile).substr(14, 5), f.stellen);
        EXPECT_EQ(std::string(zeile).substr(0, 14), vorher.substr(0, 14));
    }
    EXPECT_EQ(Get_Text(605), vorher) << "the text table is never written";
    char kurz[8];
    Programm_Fehler_Zeile(401, kurz, sizeof kurz);
    EXPECT_EQ(std::strlen(kurz), 7u) << "a short buffer holds the text's start only";
    Reset_Texte();
    Pfade_Reset();
    Start_Reset();
    Dos_Reset();
}

namespace {

class Bericht_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Spiel_Verzeichnis(dir);
        Maus_Test_Start();
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
        ASSERT_EQ(Load_Texte(), Texte_Status::OK);
        Load_Fonts();
        ASSERT_NE(Helv08, nullptr);
        stichproben.clear();
        // The hook gets this fixture as its argument, so TearDown has to remove it before the
        // object goes.
        haken = Host_Poll_Hook_Add(Stichprobe, this);
    }
    void TearDown() override
    {
        Host_Poll_Hook_Remove(haken);
        Free_Fonts();
        Maus_Test_Ende();
        Alles_Zuruecksetzen();
    }

    // What the screen shows at half a second into the report: the frame of the
    // band and the background below the texts.
    static void Stichprobe(void* user)
    {
        auto* t = static_cast<Bericht_Test*>(user);
        if (t->stichproben.empty() && Host_Time_Us() >= t->start + 500000) {
            // Filled before the second error is raised: the list is then no longer empty, so a
            // poll inside that call cannot enter this branch again.
            t->stichproben = {Screen_Px(2, 30), Screen_Px(320, 400)};
            Programm_Fehler(7002);  // raised while the report is shown: dropped
        }
    }
    static void Muster_Malen()
    {
        // Neighbouring pixels differ, (0,0) holding 3, (1,0) 8 and (0,1) 80, so a remnant of the
        // band or a shifted restore shows up. A row is 1280 bytes, two per pixel.
        for (int y = 0; y < 480; y++)
            for (int x = 0; x < 640; x++)
                Schreibe_U16(Vram(static_cast<size_t>(y) * 1280 + 2 * x), static_cast<uint16_t>(x * 5 + y * 77 + 3));
    }
    static std::vector<uint8_t> Screen_Inhalt() { return std::vector<uint8_t>(Vram(), Vram() + 640 * 480 * 2); }

    Temp_Verzeichnis dir;
    int haken = -1;
    uint64_t start = 0;
    std::vector<uint16_t> stichproben;
};

}  // namespace

TEST_F(Bericht_Test, ShowsTheBandUntilTheLeftButtonAloneAndPutsTheScreenBack)
{
    struct Fall {
        uint16_t code, farbe;
    } faelle[] = {{100, 0x1E0F}, {150, 0xD000}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        Muster_Malen();
        std::vector<uint8_t> vorher = Screen_Inhalt();
        // The hook samples only while this is empty, so each round needs it cleared and a start
        // time of its own.
        stichproben.clear();
        start = Host_Time_Us();
        // Both buttons at 1.0 s must leave the report up; the left one alone at 2.0 s ends it. Its
        // release follows at 2.1 s, so returning before then shows that the press counts.
        Host_Script_Event(start + 1000000, Maus_Knopf(1 | 2, 600, 450));
        Host_Script_Event(start + 1500000, Maus_Knopf(0, 600, 450));
        Host_Script_Event(start + 2000000, Maus_Knopf(1, 600, 450));
        Host_Script_Event(start + 2100000, Maus_Knopf(0, 600, 450));
        Programm_Fehler(f.code);
        EXPECT_GE(Host_Time_Us(), start + 2000000) << "left and right together do not end the report";
        EXPECT_LT(Host_Time_Us(), start + 2100000);
        ASSERT_EQ(stichproben.size(), 2u);
        EXPECT_EQ(stichproben[0], f.farbe) << "the band's frame in the text colour";
        EXPECT_EQ(stichproben[1], 0x0821);
        EXPECT_TRUE(Screen_Inhalt() == vorher) << "the screen afterwards equals the screen before";
        // Carries the clock past the release at 2.1 s, so the next round begins with no button
        // held.
        Host_Advance_Us(200000);
    }
    // Covers the 7002 raised by the hook as well: it must not turn up on the text screen either.
    EXPECT_EQ(Text_Mitschnitt_Inhalt().find("PROGFEHLERNR"), std::string::npos);
}

TEST_F(Bericht_Test, AfterTheScreenClosedTheCodeGoesToTheTextScreen)
{
    Screen_Close();
    Programm_Fehler(401);
    EXPECT_NE(Text_Mitschnitt_Inhalt().find("PROGFEHLERNR: 401\n"), std::string::npos);
}
