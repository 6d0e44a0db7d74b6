#include "presentation/spieltag_optionen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "support/druck_ausklingen.h"
#include "support/ui_spiel.h"
#include "system/einstellungen.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/saison_stand.h"

namespace {

// An empty grid under the rules that open the most.
void Offenes_Raster()
{
    std::memset(Optionen_Matrix, 0, sizeof Optionen_Matrix);
    Spielmodus = 3;
    Schwierigkeit = 3;
    Kalender_Cursor = 0;
}

class Spieltag_Optionen_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Offenes_Raster();
    }
    void TearDown() override { Alles_Zuruecksetzen(); }
    static bool Gesperrt(int r, int c) { return Optionen_Matrix[r][c] & RASTER_GESPERRT; }
    // The unavailable switches as "r/c" texts.
    static std::vector<std::string> Alle_Gesperrten()
    {
        std::vector<std::string> v;
        for (int r = 0; r < OPTIONEN_ZEILEN; r++)
            for (int c = 0; c < 7; c++)
                if (Gesperrt(r, c)) v.push_back(std::to_string(r) + "/" + std::to_string(c));
        return v;
    }
    // A click in the middle of the cell's left part (links) or its right part.
    static int Klick(int r, int c, bool links)
    {
        return Klick_Spieltag_Optionen(nullptr, 67 + 24 * c + (links ? 5 : 16), 25 + 10 * r + 5);
    }
};

TEST_F(Spieltag_Optionen_Test, TheTvRoundUpSwitchLocksItsDependentsAndReleasesThem)
{
    Set_Optionen_Raster(nullptr, 0);
    EXPECT_TRUE(Alle_Gesperrten().empty());
    // 1/6 on: the TV round-up is off
    ASSERT_EQ(Klick(1, 6, true), 1);
    for (int r = 0; r < OPTIONEN_ZEILEN; r++) EXPECT_TRUE(Gesperrt(r, 3)) << "row " << r;
    for (int r = 2; r <= 7; r++) EXPECT_TRUE(Gesperrt(r, 6)) << "row " << r;
    EXPECT_EQ(Alle_Gesperrten().size(), 26u);
    ASSERT_EQ(Klick(1, 6, false), 1);
    EXPECT_TRUE(Alle_Gesperrten().empty());
}

TEST_F(Spieltag_Optionen_Test, GameModeAndLevelDecideWhatIsOpen)
{
    // national coach only: only rows 9-12 and 15 of columns 0-3 stay open, and 6/6 closes
    Spielmodus = 2;
    Set_Optionen_Raster(nullptr, 0);
    for (int r = 0; r < OPTIONEN_ZEILEN; r++)
        for (int c = 0; c <= 3; c++) {
            const bool national = (r >= 9 && r <= 12) || r == 15;
            EXPECT_EQ(Gesperrt(r, c), !national) << r << "/" << c;
        }
    EXPECT_TRUE(Gesperrt(6, 6));
    // club only: rows 9-12 of columns 0-3 close
    Spielmodus = 1;
    Set_Optionen_Raster(nullptr, 0);
    EXPECT_EQ(Alle_Gesperrten(), (std::vector<std::string>{"9/0", "9/1", "9/2", "9/3", "10/0", "10/1", "10/2", "10/3",
                                                           "11/0", "11/1", "11/2", "11/3", "12/0", "12/1", "12/2",
                                                           "12/3"}));
    // both, at the lower levels
    Spielmodus = 3;
    Schwierigkeit = 2;
    Set_Optionen_Raster(nullptr, 0);
    EXPECT_EQ(Alle_Gesperrten(), (std::vector<std::string>{"1/4", "16/4", "17/4"}));
    Schwierigkeit = 1;
    Set_Optionen_Raster(nullptr, 0);
    EXPECT_EQ(Alle_Gesperrten(), (std::vector<std::string>{"1/4", "15/4", "16/4", "17/4"}));
}

TEST_F(Spieltag_Optionen_Test, OnlyATriggerOfExactlyOneLocks)
{
    Spielmodus = 3;
    struct Fall {
        int r, c;
        std::vector<std::string> gesperrt;
    } faelle[] = {
        {2, 5, {"3/5"}},
        {16, 4, {"16/1", "16/2", "16/3"}},
        {5, 6, {"3/6", "4/6"}},
        {1, 4, {"2/4", "6/4"}},
    };
    for (const Fall& f : faelle) {
        std::memset(Optionen_Matrix, 0, sizeof Optionen_Matrix);
        Optionen_Matrix[f.r][f.c] = 2;  // fixed: locks nothing
        Set_Optionen_Raster(nullptr, 0);
        EXPECT_TRUE(Alle_Gesperrten().empty()) << f.r << "/" << f.c;
        Optionen_Matrix[f.r][f.c] = 1;
        Set_Optionen_Raster(nullptr, 0);
        EXPECT_EQ(Alle_Gesperrten(), f.gesperrt) << f.r << "/" << f.c;
    }
    // all of 3/6 to 7/6 set close 2/6
    std::memset(Optionen_Matrix, 0, sizeof Optionen_Matrix);
    for (int r = 3; r <= 7; r++) Optionen_Matrix[r][6] = 2;
    Set_Optionen_Raster(nullptr, 0);
    EXPECT_EQ(Alle_Gesperrten(), (std::vector<std::string>{"2/6"}));
}

TEST_F(Spieltag_Optionen_Test, NumbersAndDelaysKeepToTheirRanges)
{
    struct Fall {
        const char* name;
        int r, c, vorher;
        bool links;
        int nachher;
    } faelle[] = {
        {"a delay grows by 2 on the left", 3, 8, 10, true, 12},
        {"a delay shrinks by 2 on the right", 3, 8, 10, false, 8},
        {"a delay of 198 does not grow", 3, 8, 198, true, 198},
        {"a delay of 1 does not shrink", 3, 8, 1, false, 1},
        {"a delay of 0 does not shrink", 3, 8, 0, false, 0},
        {"a delay of 200 cannot be adjusted", 3, 8, 200, true, 200},
        {"row 6 stops at 3", 6, 7, 3, true, 3},
        {"row 6 grows to 3", 6, 7, 2, true, 3},
        {"row 1 stops at 4", 1, 7, 4, true, 4},
        {"row 12 grows to 9", 12, 7, 8, true, 9},
        {"a number shrinks on the right", 12, 7, 8, false, 7},
        {"a number of 0 does not shrink", 12, 7, 0, false, 0},
        {"a number of 200 cannot be adjusted", 14, 7, 200, true, 200},
        {"a fixed switch stays", 4, 2, 2, true, 2},
        {"an unavailable switch stays", 4, 2, 0x81, true, 0x81},
        {"a switch turns on", 4, 2, 0, false, 1},
    };
    for (const Fall& f : faelle) {
        Optionen_Matrix[f.r][f.c] = uint8_t(f.vorher);
        Klick(f.r, f.c, f.links);
        EXPECT_EQ(Optionen_Matrix[f.r][f.c], f.nachher) << f.name;
    }
    // the left part is the cell's first 11 pixels
    Optionen_Matrix[12][7] = 5;
    Klick_Spieltag_Optionen(nullptr, 67 + 24 * 7 + 10, 25 + 10 * 12 + 1);
    EXPECT_EQ(Optionen_Matrix[12][7], 6);
    Klick_Spieltag_Optionen(nullptr, 67 + 24 * 7 + 11, 25 + 10 * 12 + 1);
    EXPECT_EQ(Optionen_Matrix[12][7], 5);
    // the corner below the last delay is not part of the grid
    Optionen_Matrix[19][8] = 10;
    EXPECT_EQ(Klick_Spieltag_Optionen(nullptr, 270, 220), 0);
    EXPECT_EQ(Optionen_Matrix[19][8], 10);
}

TEST_F(Spieltag_Optionen_Test, LeavingClearsTheDelegatedManMarkingWithoutTacticsDetails)
{
    for (int m = 0; m < 4; m++) Formation_Wahl[m][3] = 1;
    Taktik_Details = 1;
    Leave_Spieltag_Optionen();
    for (int m = 0; m < 4; m++) EXPECT_EQ(Formation_Wahl[m][3], 1);
    Taktik_Details = 0;
    Leave_Spieltag_Optionen();
    for (int m = 0; m < 4; m++) EXPECT_EQ(Formation_Wahl[m][3], 0);
}

// The grid on the screen: a press on a field's left half steps it up where
// it was made, once a press, however soon the hand goes on to the field
// below; a right press anywhere closes the grid and changes nothing.
class Spieltag_Optionen_Druck_Test : public Ui_Spiel, public testing::WithParamInterface<Druck_Fall> {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Offenes_Raster();
        Auto_Klick = 0;
    }
    // the middle of a delay field's left half
    static int Feld_X() { return RASTER_X + RASTER_SCHRITT_X * 8 + 5; }
    static int Feld_Y(int r) { return RASTER_Y + RASTER_SCHRITT_Y * r + 6; }
};

TEST_P(Spieltag_Optionen_Druck_Test, AFieldStepsOncePerPressWhereItWasMade)
{
    const Druck_Fall& f = GetParam();
    Optionen_Matrix[3][8] = 10;
    Optionen_Matrix[4][8] = 10;
    const uint64_t t = f.skript(Host_Time_Us() + 1000, Feld_X(), Feld_Y(3), Feld_X(), Feld_Y(4));
    Ui_Spiel_Klick(5, 5, 2, t);
    Menu_Spieltag_Optionen();
    Druck_Fall_Ausklingen();
    EXPECT_EQ(Optionen_Matrix[3][8], f.knopf == 1 ? 10 + 2 * f.druecke : 10);
    EXPECT_EQ(Optionen_Matrix[4][8], 10) << "the field below is the neighbour the hand went on to";
}

INSTANTIATE_TEST_SUITE_P(Faelle, Spieltag_Optionen_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
