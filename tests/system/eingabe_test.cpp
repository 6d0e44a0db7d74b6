#include "system/eingabe.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/maus_test.h"
#include "system/zahlen.h"

namespace {

class Eingabe_Test : public ::testing::Test {
protected:
    void SetUp() override { Maus_Test_Start(); }
    void TearDown() override { Maus_Test_Ende(); }
    static void Taste(uint8_t scancode, uint8_t ascii)
    {
        Host_Event ev;
        ev.art = HOST_EV_KEY_DOWN;
        ev.scancode = scancode;
        ev.ascii = ascii;
        Host_Push_Event(ev);
    }
    static Host_Event Knopf(int bits) { return Maus_Knopf(bits, 320, 240); }
};

}  // namespace

TEST_F(Eingabe_Test, KeysLandInTheBufferWordsAndStayUntilTheNext)
{
    EXPECT_EQ(Taste_Lesen(), 0);
    EXPECT_EQ(Tasten_Puffer.Taste, -1);
    EXPECT_EQ(Tastatur_Abfragen(), 0xFF);
    Taste(0x3B, 0);  // F1
    Taste(0x1E, 'a');
    EXPECT_EQ(Taste_Lesen(), 1);
    EXPECT_EQ(Tasten_Puffer.Taste, 0);
    EXPECT_EQ(Tasten_Puffer.Erweitert, 59);
    EXPECT_EQ(Tastatur_Abfragen(), 0x61);
    EXPECT_EQ(Tasten_Puffer.Erweitert, -1);
    EXPECT_EQ(Taste_Lesen(), 0);
    EXPECT_EQ(Tasten_Puffer.Taste, 0x61) << "kept while no key comes";
}

TEST_F(Eingabe_Test, DrainingDropsEveryWaitingKey)
{
    Taste(0x1E, 'a');
    Taste(0x30, 'b');
    Tasten_Leeren();
    EXPECT_EQ(Tasten_Puffer.Taste, -1);
    EXPECT_EQ(Tasten_Puffer.Erweitert, -1);
    EXPECT_EQ(Taste_Lesen(), 0);
}

TEST_F(Eingabe_Test, TheScreenshotKeyIsTakenByEveryMousePoll)
{
    Taste(0x05, '$');
    Get_Maus_Buttons();
    EXPECT_EQ(Tasten_Puffer.Taste, -1);
    Taste(0x05, '#');
    Get_Maus_Buttons();
    EXPECT_EQ(Tasten_Puffer.Taste, '#');
}

TEST_F(Eingabe_Test, AutoClickAlternatesLeftAndNone)
{
    Auto_Klick = 1;
    int gesehen[4];
    for (int& g : gesehen) {
        Eingabe_Abfragen();
        g = Get_Maus_Buttons();
    }
    EXPECT_EQ(gesehen[0], 1);
    EXPECT_EQ(gesehen[1], 0);
    EXPECT_EQ(gesehen[2], 1);
    EXPECT_EQ(gesehen[3], 0);
    Klick_Warten();  // returns at once
    Eingabe_Abfragen();
    ASSERT_EQ(Get_Maus_Buttons(), 1);
    Maus_Loslassen_Warten(Maus_Druck_Nummer());  // the simulated button left down: returns all the same
    Klick_Warten();
    EXPECT_EQ(Hilfs_Zaehler[0], 0);
}

// Unattended, a loop that polls once a pass and reads the button several
// times in it sees the button down and up at each of its reads, pass by
// pass, however many reads come before (a read-only wait lets the button go
// after a few reads: those changes must not cancel the polls').
TEST_F(Eingabe_Test, AutoClickPressesAtEveryReadOfALoopThatReadsOftenBetweenItsPolls)
{
    Auto_Klick = 1;
    for (int lesungen : {1, 2, 8, 9, 12, 17, 18, 26, 27, 40}) {
        std::vector<int> unten(size_t(lesungen), 0), oben(size_t(lesungen), 0);
        for (int runde = 0; runde < 4; runde++) {
            Eingabe_Abfragen();
            for (int r = 0; r < lesungen; r++) (Get_Maus_Buttons() == 1 ? unten : oben)[size_t(r)]++;
        }
        for (int r = 0; r < lesungen; r++) {
            EXPECT_EQ(unten[size_t(r)], 2) << lesungen << " reads a pass, read " << r + 1;
            EXPECT_EQ(oben[size_t(r)], 2) << lesungen << " reads a pass, read " << r + 1;
        }
    }
}

// The unattended run's timer clicks where the pointer stands when it falls
// due. A page's script that moves the pointer before the next poll keeps it
// where it put it: the click does not take it back to click there again (a
// goal scene's resting place lies on a row of the league page that follows).
TEST_F(Eingabe_Test, TheAutoClicksTimerClickLeavesThePointerWhereTheScriptPutsIt)
{
    Auto_Klick = 1;
    Maus_Bewegen(234, 180);
    // the reported position moves with the drawn pointer
    Maus_Zustand.Gemeldet_X = 234;
    Maus_Zustand.Gemeldet_Y = 180;
    Auto_Klick_Takt(nullptr);
    Auto_Klick_Ziel(600, 440);
    for (int i = 0; i < 10; i++) Host_Advance_Us(10000);
    int x = 0, y = 0;
    Maus_Hot_Spot(&x, &y);
    EXPECT_EQ(x, 600);
    EXPECT_EQ(y, 440);
    EXPECT_EQ(Maus_Zustand.Neu_X, 600);
    EXPECT_EQ(Maus_Zustand.Neu_Y, 440);
    Maus_Los_Stelle(&x, &y);
    EXPECT_EQ(x, 234) << "let go where it was pressed: the release the driver held back keeps its place";
    EXPECT_EQ(y, 180);
    EXPECT_EQ(Host_Events_Pending(), 0u);
}

TEST_F(Eingabe_Test, ClickWaitFirstWaitsForTheHeldButtonsRelease)
{
    Host_Push_Event(Knopf(2));
    Host_Poll();
    Host_Script_Event(100000, Knopf(0));
    Host_Script_Event(200000, Knopf(1));
    Host_Set_Auto_Advance_Us(1000);
    Hilfs_Zaehler[0] = 7;
    Maus_Klicks seite;  // a reader of the page that waits
    seite.Start();
    Klick_Warten();
    EXPECT_GE(Host_Time_Us(), 200000u);
    EXPECT_EQ(Get_Maus_Gehalten(), 1) << "the press it ended on is still down";
    EXPECT_FALSE(seite.Naechster(nullptr)) << "both presses were the wait's";
    EXPECT_EQ(Hilfs_Zaehler[0], 0);
}

// A screen that waits for its player gives up once the window is closed: the
// poll that brings the request says so, and its input is taken all the same.
TEST_F(Eingabe_Test, AWaitsPollReportsTheCloseRequest)
{
    EXPECT_FALSE(Modal_Abfragen());
    Host_Push_Event(Knopf(1));
    Host_Event ende;
    ende.art = HOST_EV_QUIT;
    Host_Push_Event(ende);
    EXPECT_TRUE(Modal_Abfragen());
    EXPECT_EQ(Get_Maus_Buttons(), 1) << "the press of that poll is seen";
    EXPECT_TRUE(Modal_Abfragen()) << "the request stands";
}


TEST_F(Eingabe_Test, AreaTestHoldsBothCornersAndWithTheClickFlagOnlyTheLeftButton)
{
    Maus_Bewegen(100, 60);
    struct Fall {
        int x1, y1, x2, y2, drin;
    } faelle[] = {
        {100, 60, 100, 60, 1}, {50, 10, 100, 60, 1},  // the far corner is the pointer's place
        {50, 10, 99, 60, 0},   {50, 10, 100, 59, 0},  {101, 60, 120, 80, 0}, {100, 61, 120, 80, 0},
        {-20, -20, 100, 60, 1},                       // a corner left of the screen
        {50, 10, 65536 + 100, 60, 1},                 // the corners are 16-bit values
        {50, 10, 65535, 60, 0},                       // ... so this one is -1
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Maus_In_Bereich(f.x1, f.y1, f.x2, f.y2, -1, 0), f.drin) << f.x1 << "," << f.y1 << " " << f.x2 << ","
                                                                         << f.y2;
    EXPECT_EQ(Maus_In_Bereich(100, 60, 120, 80, -1, 1), 0) << "no button";
    Maus_Zustand.Sim_Tasten = 3;  // the right button
    EXPECT_EQ(Maus_In_Bereich(100, 60, 120, 80, -1, 1), 0);
    Maus_Zustand.Sim_Tasten = 2;  // the left button
    EXPECT_EQ(Maus_In_Bereich(100, 60, 120, 80, -1, 1), 1);
    EXPECT_EQ(Maus_In_Bereich(101, 60, 120, 80, -1, 1), 0) << "left down beside the area";
}
