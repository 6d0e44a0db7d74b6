#include "system/protokoll.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "system/start.h"
#include "support/verzeichnis.h"

namespace {

class Protokoll_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Host_Open(HOST_MEMORY);
        Host_Reset();
        Start_Reset();
        Protokoll_Reset();
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Start_Flags.PROTOKOLL = 1;
    }
    void TearDown() override
    {
        Dos_Reset();
        Start_Reset();
        Protokoll_Reset();
        Host_Close();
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

TEST_F(Protokoll_Test, EveryLevelReachesTheFileButNothingWithoutTheSwitch)
{
    Protokoll_Anlegen();
    for (int stufe : {-1, 0, 1, 2, 3, 7}) Debug_Zeile(std::to_string(stufe).c_str(), stufe, 0xFFFF);
    EXPECT_EQ(dir.lese("protokol.txt"), "-1\r\r\n0\r\r\n1\r\r\n2\r\r\n3\r\r\n7\r\r\n");

    Start_Flags.PROTOKOLL = 0;
    Protokoll("weg");
    Debug_Zeile("weg", -1, 0xFFFF);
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
    Protokoll_Reset();
    EXPECT_STREQ(PrgPos_Stack[PrgPos_Tiefe], "main");
    Pop_PrgPos();
    EXPECT_EQ(PrgPos_Tiefe, 0);
    EXPECT_STREQ(PrgPos_Stack[0], "main");

    Push_PrgPos("Verzweiger12");  // 12 characters: the first 10 are kept
    EXPECT_STREQ(PrgPos_Stack[1], "Verzweiger");
    Push_PrgPos("Go");
    EXPECT_STREQ(PrgPos_Stack[PrgPos_Tiefe], "Go");

    for (int i = 3; i <= 100; i++) Push_PrgPos(("n" + std::to_string(i)).c_str());
    EXPECT_EQ(PrgPos_Tiefe, 100);
    Push_PrgPos("zuviel");  // the 101st is ignored
    EXPECT_EQ(PrgPos_Tiefe, 100);
    EXPECT_STREQ(PrgPos_Stack[100], "n100");
    Pop_PrgPos();  // and the matching pop removes the 100th
    EXPECT_STREQ(PrgPos_Stack[PrgPos_Tiefe], "n99");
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
    EXPECT_EQ(Host_Time_Us(), 800000u);
    Wait_Ticks(0);
    Wait_Ticks(-3);
    EXPECT_EQ(Host_Time_Us(), 800000u);
    Host_Close();
}
