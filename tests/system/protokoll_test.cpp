/*
 * Checks the log in protokol.txt, the stack of program positions, the tick wait and the debug
 * column on the 800x600 screen. Protokoll_Anlegen empties the log, then Protokoll and Debug_Zeile
 * append to it, all of them only while Start_Flags.PROTOKOLL is set. Debug_Zeile also shows a
 * line, depending on its level: in the column if mode and font allow it, or on the text screen if
 * the font is not loaded. Flags, stack and column position are global, so the tests reset them
 * around their work.
 */
#include "system/protokoll.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/zuruecksetzen.h"
#include "gfx/font.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "system/fonts.h"
#include "system/start.h"
#include "support/grafik_test.h"
#include "support/verzeichnis.h"

namespace {

class Protokoll_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Host_Open(HOST_MEMORY);
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        // Comes after the reset, which leaves the switch off.
        Start_Flags.PROTOKOLL = 1;
    }
    void TearDown() override
    {
        Host_Close();
        Alles_Zuruecksetzen();
    }
    Temp_Verzeichnis dir;
};

}  // namespace

TEST_F(Protokoll_Test, LinesEndInCrCrLf)
{
    dir.schreibe("protokol.txt", "vom letzten Lauf");
    Protokoll_Anlegen();
    EXPECT_EQ(dir.lese("protokol.txt"), "");
    Protokoll("DataLoad");
    Debug_Zeile("Start Up 1\n", 1, 0xFEE0);
    Protokoll("");
    // A line feed inside the text becomes CR LF, and the line end of CR CR LF still follows it.
    // The empty text gives a line end alone.
    EXPECT_EQ(dir.lese("protokol.txt"), "DataLoad\r\r\nStart Up 1\r\n\r\r\n\r\r\n");
}

TEST_F(Protokoll_Test, StaysInTheGameDirectoryWhenTheCurrentOneChanges)
{
    dir.schreibe("drivers/dig.ini", "");
    Protokoll_Anlegen();
    ASSERT_EQ(Dos_Chdir("DRIVERS"), 0);
    Protokoll("Sound");
    EXPECT_EQ(dir.lese("protokol.txt"), "Sound\r\r\n");
    EXPECT_FALSE(dir.gibt_es("drivers/protokol.txt"));
}

TEST_F(Protokoll_Test, FollowsTheGameDirectoryToAnotherFolder)
{
    Protokoll_Anlegen();
    Protokoll("eins");
    Temp_Verzeichnis anderer;
    ASSERT_TRUE(Dos_Open(anderer.pfad().c_str()));
    // No new Protokoll_Anlegen is needed: the first line after the change creates the file in the
    // new folder.
    Protokoll("zwei");
    EXPECT_EQ(dir.lese("protokol.txt"), "eins\r\r\n");
    EXPECT_EQ(anderer.lese("protokol.txt"), "zwei\r\r\n");
}

TEST_F(Protokoll_Test, EveryLevelReachesTheFileButNothingWithoutTheSwitch)
{
    Protokoll_Anlegen();
    for (int stufe : {-1, 0, 1, 2, 3, 7}) Debug_Zeile(std::to_string(stufe).c_str(), stufe, 0xFFFF);
    // The level decides only what is shown, not what is written.
    EXPECT_EQ(dir.lese("protokol.txt"), "-1\r\r\n0\r\r\n1\r\r\n2\r\r\n3\r\r\n7\r\r\n");

    Start_Flags.PROTOKOLL = 0;
    Protokoll("weg");
    Debug_Zeile("weg", -1, 0xFFFF);
    // With the switch off even this call leaves the old contents in place instead of emptying the
    // file.
    Protokoll_Anlegen();
    EXPECT_EQ(dir.lese("protokol.txt"), "-1\r\r\n0\r\r\n1\r\r\n2\r\r\n3\r\r\n7\r\r\n");
}

TEST_F(Protokoll_Test, AFileThatCannotBeOpenedIsSkipped)
{
    // a directory where the file should be: nothing to open, nothing breaks
    ASSERT_EQ(Dos_Mkdir("protokol.txt"), 0);
    Protokoll_Anlegen();
    Protokoll("x");
    Debug_Zeile("y", -1, 0xFFFF);
    SUCCEED();
}

TEST(Protokoll_Stapel, NameStackLimits)
{
    // The stack is global and this test has no fixture, so it resets the stack itself, before and
    // after.
    Protokoll_Reset();
    EXPECT_STREQ(PrgPos_Stack[PrgPos_Tiefe], "main");
    // At depth 0 a pop does nothing, so "main" stays at the bottom.
    Pop_PrgPos();
    EXPECT_EQ(PrgPos_Tiefe, 0);
    EXPECT_STREQ(PrgPos_Stack[0], "main");

    Push_PrgPos("Verzweiger12");  // 12 characters: the first 10 are kept
    EXPECT_STREQ(PrgPos_Stack[1], "Verzweiger");
    Push_PrgPos("Go");
    EXPECT_STREQ(PrgPos_Stack[PrgPos_Tiefe], "Go");

    // Starts at 3 because two names are already on the stack; that way "n100" lands at depth 100.
    for (int i = 3; i <= 100; i++) Push_PrgPos(("n" + std::to_string(i)).c_str());
    EXPECT_EQ(PrgPos_Tiefe, 100);
    Push_PrgPos("zuviel");  // the 101st is ignored
    EXPECT_EQ(PrgPos_Tiefe, 100);
    EXPECT_STREQ(PrgPos_Stack[100], "n100");
    Pop_PrgPos();  // and the matching pop removes the 100th
    EXPECT_STREQ(PrgPos_Stack[PrgPos_Tiefe], "n99");
    // More pops than names left: the depth stops at 0 and does not go negative.
    for (int i = 0; i < 200; i++) Pop_PrgPos();
    EXPECT_EQ(PrgPos_Tiefe, 0);
    EXPECT_STREQ(PrgPos_Stack[0], "main");
    Protokoll_Reset();
}

TEST(Protokoll_Warten, WaitTicksIsTwentyMillisecondsEach)
{
    Host_Open(HOST_MEMORY);
    Host_Reset();
    Wait_Ticks(40);
    // 40 ticks of 20,000 microseconds are 800,000. Zero and negative counts below add nothing.
    EXPECT_EQ(Host_Time_Us(), 800000u);
    Wait_Ticks(0);
    Wait_Ticks(-3);
    EXPECT_EQ(Host_Time_Us(), 800000u);
    Host_Close();
}

// ---- The debug column of the 800x600 test mode ------------------------------------

namespace {

class Debug_Spalte_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        // Read as binary, so that the bytes of the font arrive unchanged in the test directory.
        std::ifstream f(std::string(ELF_GAMEDIR) + "/font/helv08.fnt", std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        dir.schreibe("helv08.fnt", s.str());
    }
    void TearDown() override
    {
        Helv08 = Free_Font(Helv08);
        Free_Text_Scratch();
        Grafik_Test_Ende();
        Alles_Zuruecksetzen();
    }
    // A machine in the given mode with the 8-point font and the protocol on.
    void Maschine(uint32_t modus, bool mit_font = true)
    {
        Grafik_Test_Modus(modus);
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        ASSERT_EQ(Init_Text_Scratch(), 1);
        if (mit_font) {
            Helv08 = Load_Font("helv08.fnt", 0, 16);
            ASSERT_NE(Helv08, nullptr);
        }
        // Switched on last, so that loading the font cannot add lines to the log the tests
        // compare.
        Start_Flags.PROTOKOLL = 1;
    }
    // Two bytes per pixel; the row length comes from the driver, not from the visible width.
    uint16_t Pixel(int x, int y) { return Vram16(size_t(y) * Screen_Treiber.Zeilen_Bytes + size_t(x) * 2); }
    // Pixels of the line's band (x 645.., y zeile*10..) in the given colour.
    int Tinte(int zeile, uint16_t farbe)
    {
        int n = 0;
        for (int y = zeile * 10; y < zeile * 10 + 10; y++)
            for (int x = 645; x < 800; x++) n += Pixel(x, y) == farbe;
        return n;
    }
    Temp_Verzeichnis dir;
};

}  // namespace

TEST_F(Debug_Spalte_Test, ShownLinesScrollThroughFiftyEightRows)
{
    Maschine(0x114);
    Debug_Zeile("Start Up 1", 1, 0xFEE0);
    EXPECT_EQ(Protokoll_Status.Zeile, 1);
    EXPECT_EQ(Pixel(642, 12), 0xD000);  // the marker of the newest line
    EXPECT_EQ(Pixel(790, 12), 0x0821);  // the band behind the text
    EXPECT_GT(Tinte(1, 0xFEE0), 0);     // the text in its colour

    // Level -1 marks an error: the text appears in 0xD000 and the colour passed in is not used.
    Debug_Zeile("fehlt.dat rb !F!", -1, 0xAEFF);  // errors are red whatever the colour
    EXPECT_EQ(Pixel(642, 12), 0x0821);  // the old marker is painted over
    EXPECT_EQ(Pixel(642, 22), 0xD000);
    EXPECT_GT(Tinte(2, 0xD000), 0);
    EXPECT_EQ(Tinte(2, 0xAEFF), 0);

    Debug_Zeile("fi_fclose!", 2, 0xFFFF);  // level 2 reaches only the file
    EXPECT_EQ(Protokoll_Status.Zeile, 2);
    for (int i = 3; i <= 58; i++) Debug_Zeile("x", 1, 0xFFFF);
    EXPECT_EQ(Protokoll_Status.Zeile, 58);
    Debug_Zeile("neunundfuenfzig", 1, 0xFFFF);
    EXPECT_EQ(Protokoll_Status.Zeile, 1);  // the 59th goes to line 1 again
    EXPECT_EQ(Pixel(642, 582), 0x0821);
    EXPECT_EQ(Pixel(642, 12), 0xD000);
    EXPECT_NE(dir.lese("protokol.txt").find("fi_fclose!\r\r\n"), std::string::npos);
}

TEST_F(Debug_Spalte_Test, NoColumnOnTheGameScreen)
{
    Maschine(0x111);
    Debug_Zeile("Start Up 1", 1, 0xFEE0);
    // In the 640x480 mode the line counter does not move and the right edge stays black, but the
    // log still gets the line.
    EXPECT_EQ(Protokoll_Status.Zeile, 0);
    for (int x = 600; x < 640; x++) EXPECT_EQ(Pixel(x, 12), 0) << x;
    EXPECT_EQ(dir.lese("protokol.txt"), "Start Up 1\r\r\n");
}

TEST_F(Debug_Spalte_Test, WithoutTheFontLinesGoToTheTextScreen)
{
    Maschine(0x114, false);
    Text_Mitschnitt(true);
    Debug_Zeile("Start Up 3", 1, 0xFEE0);
    Debug_Zeile("fi_fclose!", 2, 0xFFFF);
    // The level filter holds here too: level 1 is printed, level 2 is not.
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "Start Up 3\n");
    EXPECT_EQ(Protokoll_Status.Zeile, 0);
}
