/*
 * Checks how a club's stored places become the bars of its curve, first as numbers and then as
 * pixels. The tests write places and a count of rounds played into the global world data, then
 * compare what Get_Platzkurve returns or what Draw_Platzkurve leaves on the screen. The fixture
 * allocates that data before each test and frees it afterwards, so places can be entered only once
 * its SetUp has run. The picture fixture builds on it with a graphics mode and a painted
 * background.
 */
#include "world/platzkurve.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/blit.h"
#include "setup/neues_spiel.h"
#include "support/grafik_test.h"
#include "support/knopf_test.h"
#include "support/verzeichnis.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

class Platzkurve_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Free_Weltdaten();
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Ligen();
        Liga_Status.Runden_Gespielt[0] = 0;
    }
    void TearDown() override
    {
        Liga_Status = Liga_Status_Block{};
        Free_Weltdaten();
    }
    // Enters the place (0 = first) of the club after round r.
    static void Platz(int verein, int r, int e)
    {
        // Three places share a 16-bit word, five bits each: round 4 lies in word 1, bits 5 to 9.
        // The old bits are cleared first because a test may enter the same round again, and an OR
        // alone would mix both places.
        uint16_t& w = Platz_Historie[verein * PLATZ_HISTORIE_WORTE + r / 3];
        w = static_cast<uint16_t>((w & ~(0x1F << (5 * (r % 3)))) | (e << (5 * (r % 3))));
    }
    // The club's places after rounds 0, 1, ... and the rounds its league played.
    static void Saison(int verein, const std::vector<int>& plaetze, int gespielt)
    {
        for (size_t r = 0; r < plaetze.size(); r++) Platz(verein, static_cast<int>(r), plaetze[r]);
        // The count is kept per league, not per club, and may be smaller than the number of places
        // entered.
        Liga_Status.Runden_Gespielt[Get_Liga_Von_Verein(verein)] = static_cast<uint8_t>(gespielt);
    }
};

TEST_F(Platzkurve_Test, TheBarOfEachPlace)
{
    const int O = PLATZKURVE_FARBE_OBEN, M = PLATZKURVE_FARBE_MITTE, U = PLATZKURVE_FARBE_UNTEN;
    // Places count from 0 and n is (teams - platz) * 79 / teams in integers: platz 4 of 18 gives
    // 14 * 79 / 18 = 61, platz 11 of 12 gives 79 / 12 = 6.
    struct Fall {
        const char* name;
        int verein, platz;
        int n, farbe;
    } faelle[] = {
        {"the first of the 1. Kernliga", 3, 0, 79, O},
        {"the last UEFA place", 3, 4, 61, O},
        {"the first place of the middle", 3, 5, 57, M},
        {"the last place above the relegation", 3, 14, 17, M},
        {"the first relegation place", 3, 15, 13, U},
        {"the last of the 1. Kernliga", 3, 17, 4, U},
        {"2. Kernliga: third goes up", 20, 2, 70, O},
        {"2. Kernliga: fourth does not", 20, 3, 65, M},
        {"2. Kernliga: four go down", 20, 14, 17, U},
        {"Regionalliga: the third reaches the promotion round", 40, 2, 70, O},
        {"Regionalliga: two go down", 40, 15, 13, M},
        {"Regionalliga: the seventeenth goes down", 40, 16, 8, U},
        {"Oberliga: four go up", 80, 3, 65, O},
        {"Oberliga: three go down", 80, 15, 13, U},
        {"a foreign league of twelve: the last is no relegation", 95, 11, 6, M},
        {"a foreign league: its champion", 95, 0, 79, O},
    };
    for (const Fall& f : faelle) {
        Saison(f.verein, {f.platz}, 1);
        Platzkurve_Balken b[PLATZKURVE_RUNDEN];
        // Stops the test on a wrong count, since b is uninitialised and b[0] means something only
        // once a bar was written.
        ASSERT_EQ(Get_Platzkurve(f.verein, 100, b), 1) << f.name;
        EXPECT_EQ(b[0].x, 92) << f.name;
        EXPECT_EQ(b[0].n, f.n) << f.name;
        EXPECT_EQ(b[0].farbe, f.farbe) << f.name;
    }
}

TEST_F(Platzkurve_Test, OneBarPerRoundPlayedOfTheClubsLeague)
{
    Saison(20, {0, 5, 17, 9}, 3);
    Platzkurve_Balken b[PLATZKURVE_RUNDEN];
    ASSERT_EQ(Get_Platzkurve(20, 50, b), 3) << "the fourth place is not played yet";
    // A bar stands at the given x - 8 + 4 * round, so x 50 yields 42, 46 and 50.
    EXPECT_EQ(b[0].x, 42);
    EXPECT_EQ(b[1].x, 46);
    EXPECT_EQ(b[2].x, 50);
    EXPECT_EQ(b[2].n, 4);
    Liga_Status.Runden_Gespielt[1] = 0;
    EXPECT_EQ(Get_Platzkurve(20, 50, b), 0) << "before the first round";
    // a whole season of 34 rounds fills the history's words 0-11
    std::vector<int> plaetze(34);
    for (int r = 0; r < 34; r++) plaetze[static_cast<size_t>(r)] = r % 18;
    Saison(5, plaetze, 34);
    ASSERT_EQ(Get_Platzkurve(5, 0, b), 34);
    EXPECT_EQ(b[33].x, -8 + 4 * 33);
    EXPECT_EQ(b[33].n, (18 - 15) * 79 / 18);
    EXPECT_EQ(b[17].n, 4);
    // more rounds than a history holds stop at its end
    Liga_Status.Runden_Gespielt[0] = 200;
    EXPECT_EQ(Get_Platzkurve(5, 0, b), PLATZKURVE_RUNDEN);
}

TEST_F(Platzkurve_Test, NoCurveWithoutALeagueOrAPlace)
{
    Platzkurve_Balken b[PLATZKURVE_RUNDEN];
    // With rounds played in league 0, a club wrongly counted to that league would get bars instead
    // of passing by an empty season.
    Liga_Status.Runden_Gespielt[0] = 5;
    EXPECT_EQ(Get_Platzkurve(138, 0, b), 0) << "an amateur club";
    EXPECT_EQ(Get_Platzkurve(357, 0, b), 0) << "a national team";
    EXPECT_EQ(Get_Platzkurve(-1, 0, b), 0);
    // a place the league does not have (a damaged history) gives no bar
    Saison(95, {12, 31, 3}, 3);
    // A league of twelve has places 0 to 11, so only the 3 of round 2 counts. Its bar moves up to
    // b[0], with x = 0 - 8 + 4 * 2 = 0.
    ASSERT_EQ(Get_Platzkurve(95, 0, b), 1);
    EXPECT_EQ(b[0].x, 0) << "the bar keeps the x of its round";
}

class Platzkurve_Bild_Test : public Platzkurve_Test {
protected:
    void SetUp() override
    {
        Platzkurve_Test::SetUp();
        Grafik_Test_Modus(0x111);
        Spiel_Kopie(dir, {"grafik/rechner.all"});
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, GRUND);
    }
    void TearDown() override
    {
        Pfade_Reset();
        Grafik_Test_Ende();
        Platzkurve_Test::TearDown();
    }
    static uint16_t Punkt(int x, int y) { return Vram16(static_cast<size_t>(y * 640 + x) * 2); }
    static constexpr uint16_t GRUND = 0x0010;
    Temp_Verzeichnis dir;
};

TEST_F(Platzkurve_Bild_Test, TheCurveStandsOnItsBaseLine)
{
    Saison(3, {17, 8, 0}, 3);
    // Bars are 8 wide but only 4 apart, so neighbours overlap; the columns probed below are chosen
    // so that the bar meant is the tallest there.
    Draw_Platzkurve(&Screen_Bild, 116, 300, 3);
    // the bars stand at 108, 112 and 116, the last one whole (8 wide)
    EXPECT_NE(Punkt(109, 300 - 3), GRUND) << "last place: 4 units";
    EXPECT_EQ(Punkt(109, 300 - 8), GRUND);
    EXPECT_NE(Punkt(113, 300 - 40), GRUND) << "ninth: 43 units";
    EXPECT_EQ(Punkt(113, 300 - 47), GRUND);
    EXPECT_NE(Punkt(121, 300 - 77), GRUND) << "first: 79 units";
    EXPECT_EQ(Punkt(121, 300 - 84), GRUND);
    // A fourth bar would start at 120 and cover this column, while the third ends at 123.
    EXPECT_EQ(Punkt(125, 300), GRUND) << "no fourth round";
    EXPECT_NE(Punkt(113, 300 - 20), Punkt(121, 300 - 20)) << "the middle and the top zone differ";
    EXPECT_EQ(Screen_Hash(100, 200, 30, 110), 3640654449u) << "picture hash";
}

}  // namespace
