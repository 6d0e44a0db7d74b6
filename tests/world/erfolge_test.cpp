/*
 * Checks the texts and bars made from a manager's stored season records. The fixture builds a
 * world at season 5 with a manager at club 40 and wipes his records to 0xFF; each test then writes
 * single season bytes and reads back the league line, the three-line entry or the list of bars.
 * Byte 0 of a season holds the league result, bytes 1 and 2 the two cup results.
 */
#include "world/erfolge.h"

#include "support/saisonwechsel_welt.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/texte.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class Erfolge_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        std::memset(Manager[0].Saisonbilanz, 0xFF, sizeof Manager[0].Saisonbilanz);
        Manager_Aktuell = 0;
        Manager[0].Verein = 40;
        Saison_Nummer = 5;
        Liga_Status.Runden_Gespielt[0] = 3;
        Get_Erfolge_Saisons();
        // texts of their own numbers, so that every line shows which it took
        for (int t : {8, 9, 10, 11, 12, 13, 19, 406, 407, 408, 409, 410, 424, 425, 426, 1031, 1032, 1035, 1036}) {
            namen[t] = "<" + std::to_string(t) + ">";
            // Texte takes a bare pointer into the string, so namen must outlive its use; TearDown
            // resets the table before the fixture's strings are destroyed.
            Texte[t + TEXT_BASIS] = namen[t].c_str();
        }
    }
    void TearDown() override
    {
        Reset_Texte();
        Free_Weltdaten();
    }
    std::string namen[TEXTE_ANZAHL];
};

TEST_F(Erfolge_Test, League_Line_By_Tier)
{
    struct Fall {
        int wert;
        std::string text;
        int farbe;
    } faelle[] = {
        {37, "%1.<1031><408>", 0x69},
        {18, "18.<1031><406>", 0x69},
        {64, "10.<1031><410>", 0x69},  // the Oberliga
        {0, "<1032>", 0xFFE0},
        {0xFE, "", 0x69},
    };
    // The value counts places through tiers of 18 from the top: 37 - 36 is place 1 of the third
    // tier, 64 - 54 is place 10 of the fourth.
    for (const Fall& f : faelle) {
        Manager[0].Saisonbilanz[1][0] = uint8_t(f.wert);
        std::string t;
        EXPECT_EQ(Get_Saisonbilanz_Text(1, t), f.farbe) << f.wert;
        EXPECT_EQ(t, f.text) << f.wert;
    }
}

TEST_F(Erfolge_Test, Seasons_Before_He_Joined_And_The_Running_Season)
{
    Manager[0].Saisonbilanz[3][0] = 20;
    Manager[0].Saisonbilanz[3][1] = 7;
    // The upper three bits and the lower five are separate parts: the same byte with 2 above and 2
    // below gives a quite different line further down.
    Manager[0].Saisonbilanz[3][2] = (1 << 5) | 3;
    Manager[0].Saisons_Entfallen = 2;
    std::string z[3];
    Make_Erfolge_Eintrag(2, z);
    EXPECT_EQ(z[1], "@TZ00272000@TL0064@C1<1035>");
    Make_Erfolge_Eintrag(3, z);
    EXPECT_EQ(z[1], "@TZ00272001@TL0064@C1<8>: <10>");
    EXPECT_EQ(z[2], "@TZ00272001@TL0064@C2<9>: <19>");
    Manager[0].Saisonbilanz[3][2] = (2 << 5) | 2;
    Make_Erfolge_Eintrag(3, z);
    EXPECT_EQ(z[2], "@TZ00272001@TL0064@C2<9>: <13><1036><426>");
    EXPECT_EQ(z[0], "@TZ00272001@TL0064@C0%2.<1031><407>");
    Make_Erfolge_Eintrag(6, z);
    EXPECT_EQ(z[0], "") << "beyond the shown seasons";

    // right after the season change: the middle of his league
    Liga_Status.Runden_Gespielt[0] = 0;
    Manager[0].Saisonbilanz[5][0] = 0xFE;
    EXPECT_EQ(Get_Liga_Wert(5), Liga_Status.Erster_Verein[2] + 9);
}

TEST_F(Erfolge_Test, Champion_Bar_Fills_Three_Tiers_And_Most_Of_The_Top)
{
    Manager[0].Saisonbilanz[0][0] = 1;
    Manager[0].Saisonbilanz[0][1] = 2;
    Manager[0].Saisonbilanz[0][2] = (2 << 5) | 7;
    Erfolge_Balken b[ERFOLGE_BALKEN_MAX];
    ASSERT_EQ(Get_Erfolge_Balken(0, b), 6);
    // First place fills 71 of the 72 league pieces, 18 + 18 + 18 + 17; the title value 0 is a case
    // of its own.
    const int stuecke[4] = {18, 18, 18, 17};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(b[i].stuecke, stuecke[i]);
        EXPECT_EQ(b[i].farbe, i);
    }
    EXPECT_EQ(b[4].stuecke, 6);
    EXPECT_EQ(b[4].farbe, 2);
    // The cup bars grow by three pieces a step: 2 * 3 = 6 above, and the low bits 7 * 3 = 21 here.
    EXPECT_EQ(b[5].stuecke, 21);
    EXPECT_EQ(b[5].farbe, 4) << "a won cup";
    // a title season draws every tier in the title colour
    Manager[0].Saisonbilanz[1][0] = 0;
    Manager[0].Saisonbilanz[1][1] = 0;
    Manager[0].Saisonbilanz[1][2] = 0;
    ASSERT_EQ(Get_Erfolge_Balken(1, b), 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(b[i].farbe, 4);
}

}  // namespace
