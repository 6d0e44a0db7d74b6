/*
 * Checks the rating that Calc_Spieler_Staerke gives a player for a skill mask, a factor (100
 * throughout), a club and a pitch cell. The function takes its other input from global tables and
 * match state, so a test first writes the player's packed words, the club's flags, the weather and
 * the finance level, then compares the result. Fixed cases pin down the single influences one by
 * one. The last test draws random players and demands that the direct rating equal the one taken
 * from a prepared basis.
 */
#include "match/spieler_staerke.h"

#include <gtest/gtest.h>

#include <random>

#include "app/zuruecksetzen.h"
#include "match/spielzustand.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

class Spieler_Staerke_Test : public ::testing::Test {
protected:
    // If the allocation fails, the fatal assertion makes GoogleTest skip the test body, but
    // TearDown still runs. Finance level 3 keeps the position terms out of the rating unless a
    // test raises it.
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        Spielstufe = 3;
    }
    void TearDown() override { Free_Weltdaten(); }
};

TEST_F(Spieler_Staerke_Test, SkillsAreWeightedByCapsFormMoodWeatherAndFitness)
{
    constexpr int SPIELER = 5, VEREIN = 10;
    // Mask bit 1 picks skill_a and bit 0 skill_b: mask 2 rates 60, mask 3 the mean of 60 and 40.
    // Results are cut to whole numbers, so 50 raised by a quarter for 50 caps gives 62, not 62.5.
    struct Fall {
        const char* name;
        int skill_a, skill_b;  // word A bits 7-13 and 14-20
        int form, caps, laune, wetter, grad, status, maske, erwartet;
    } faelle[] = {
        {"plain", 60, 40, 48, 0, 24, 0, 10, 0, 3, 50},
        {"50 caps", 60, 40, 48, 50, 24, 0, 10, 0, 3, 62},
        {"caps count to 50", 60, 40, 48, 90, 24, 0, 10, 0, 3, 62},
        {"injured", 60, 40, 48, 0, 24, 0, 10, 1, 3, 47},
        {"form only with bit 2", 60, 40, 64, 0, 24, 0, 10, 0, 3, 50},
        {"form bonus", 60, 40, 64, 0, 24, 0, 10, 0, 7, 51},
        {"bad mood", 60, 40, 48, 0, 0, 0, 10, 0, 3, 47},
        {"rain hurts the first skill", 60, 40, 48, 0, 24, 4, 10, 0, 3, 44},
        {"frost with no weather", 60, 40, 48, 0, 24, 0, -5, 0, 3, 50},
        {"heat hurts the second skill", 40, 60, 48, 0, 24, 0, 30, 0, 3, 47},
        {"one skill", 60, 40, 48, 0, 24, 0, 10, 0, 2, 60},
        {"factor fixed", 60, 40, 48, 50, 24, 0, 10, 0, 0x4003, 52},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The form takes bits 0-6, so a value above 127 would spill into the first skill. The
        // whole word is assigned, which leaves nothing of the previous case behind.
        Spieler_Wort_A[SPIELER] = uint32_t(f.form) | uint32_t(f.skill_a) << 7 | uint32_t(f.skill_b) << 14 |
                                  uint32_t(f.status) << 27;
        Spieler_Laenderspiele[SPIELER] = uint8_t(f.caps);
        Vereins_Flags[VEREIN] = uint8_t(f.laune);
        Spielzustand.Wetter = uint8_t(f.wetter);
        // The temperature is signed; the frost case needs its -5 to survive the cast.
        Spielzustand.Temperatur = int8_t(f.grad);
        EXPECT_EQ(Calc_Spieler_Staerke(SPIELER, f.maske, 100, VEREIN, SS_KEINE_SPALTE, SS_KEINE_SPALTE), f.erwartet);
    }
}

// Mask bits 5-11 each add the special skill of their own two bits of word C
// (bit 5 the lowest pair), worth 5 points of 15.
TEST_F(Spieler_Staerke_Test, EachSpecialSkillBitCountsItsOwnSkill)
{
    constexpr int SPIELER = 5, VEREIN = 10;
    // the seven special skills 1, 2, 3, 0, 1, 2, 3
    const int spezial[7] = {1, 2, 3, 0, 1, 2, 3};
    // The loop below only ORs bits in, so the word has to start at zero. It ends as 0x3939.
    Spieler_Wort_C[SPIELER] = 0;
    for (int k = 0; k < 7; k++) Spieler_Wort_C[SPIELER] |= uint32_t(spezial[k]) << (2 * k);
    // The integer division gives 33, 66 and 100 for skills of 1, 2 and 3. Bit 8 meets the skill of
    // 0 and must rate 0 although its mask is not empty.
    for (int k = 0; k < 7; k++)
        EXPECT_EQ(Calc_Spieler_Staerke(SPIELER, 1 << (5 + k), 100, VEREIN, SS_KEINE_SPALTE, SS_KEINE_SPALTE),
                  5 * spezial[k] * 100 / 15)
            << "bit " << 5 + k;
    // bits 5, 9 and 11 together: 5 x (1 + 1 + 3) of 45
    EXPECT_EQ(Calc_Spieler_Staerke(SPIELER, 0x0A20, 100, VEREIN, SS_KEINE_SPALTE, SS_KEINE_SPALTE), 25 * 100 / 45);
}

TEST_F(Spieler_Staerke_Test, NobodyAndAnEmptyMaskRateNothing)
{
    // With these skills mask 3 would give a rating above zero, so the 0 for player 5 comes from
    // the empty mask alone.
    Spieler_Wort_A[5] = 60u << 7 | 40u << 14;
    EXPECT_EQ(Calc_Spieler_Staerke(KADER_LEER, 3, 100, 10, 255, 255), 0);
    EXPECT_EQ(Calc_Spieler_Staerke(5, 0, 100, 10, 255, 255), 0);
}

TEST_F(Spieler_Staerke_Test, AboveFinanceLevelThreeAHumanPlayerOffHisPlaceLosesFactor)
{
    constexpr int SPIELER = 5;
    Manager_Anzahl = 1;
    const int verein = Manager[0].Verein;
    // Mood 24 is the value of the plain case above, so a change in the rating comes from the
    // position and not from the mood.
    Vereins_Flags[verein] = 24 | F_MENSCH;
    // a defender (column 4 + 1 - 3 = 2, row band 1 * 8 / 7 = 1), aged 26
    Spieler_Wort_A[SPIELER] = 48u | 60u << 7 | 40u << 14 | 1u << 21 | 1u << 24;
    Spieler_Wort_B[SPIELER] = Put_Feld(Put_Feld(0, B_POSITION, POS_ABWEHR), B_ALTER, 10);
    Spielstufe = 3;
    EXPECT_EQ(Calc_Spieler_Staerke(SPIELER, 3, 100, verein, 12, 1), 50) << "finance level 3 has no position terms";
    // From here only the cell changes. The far cell gives 50 * 93 / 100 = 46.5, cut to 46.
    Spielstufe = 4;
    EXPECT_EQ(Calc_Spieler_Staerke(SPIELER, 3, 100, verein, 2, 1), 50) << "on his place";
    // five columns and four rows off: 100 - 5 - 2 = 93
    EXPECT_EQ(Calc_Spieler_Staerke(SPIELER, 3, 100, verein, 12, 5), 46);
    EXPECT_EQ(Calc_Spieler_Staerke(SPIELER, 3, 100, verein, SS_KEINE_SPALTE, 0), 50) << "no column given";
}

// One rating reads only what its mask and cell weigh; it is the rating of the
// whole basis for every mask, cell, finance level, club and weather.
TEST_F(Spieler_Staerke_Test, ARatingIsTheRatingOfTheWholeBasis)
{
    Manager_Anzahl = 1;
    // The second club must differ from the manager's, or the two flag writes below would hit the
    // same entry and the human case would be lost.
    const int mensch = Manager[0].Verein, rechner = mensch == 10 ? 11 : 10;
    // The fixed seed repeats the same players on each run, so a mismatch can be reproduced.
    std::mt19937 zufall(3);
    auto wurf = [&](uint32_t bis) { return uint32_t(std::uniform_int_distribution<uint32_t>(0, bis)(zufall)); };
    for (int spieler = 0; spieler < 40; spieler++) {
        Spieler_Wort_A[spieler] = wurf(0xFFFFFFFFu);
        Spieler_Wort_B[spieler] = wurf(0xFFFFFFFFu);
        Spieler_Wort_C[spieler] = wurf(0xFFFFFFFFu);
        // Draws up to 90 go past the 50 caps that count, so both calculations must apply the same
        // limit.
        Spieler_Laenderspiele[spieler] = uint8_t(wurf(90));
    }
    Vereins_Flags[mensch] = uint8_t(wurf(255) | F_MENSCH);
    Vereins_Flags[rechner] = uint8_t(wurf(255) & ~F_MENSCH);
    const int masken[] = {0x20, 0x80, 0x100, 0x20E, 6, 3, 7, 0x4003, 0x4000, 0x4020, 0x1FFF, 0x1000, 0x5FFF, 1, 0x18};
    const int zellen[][2] = {{SS_KEINE_SPALTE, SS_KEINE_SPALTE}, {2, 4}, {11, 1}, {30, 8}, {31, 30}, {72, 54}, {45, 42}};
    // Together the loops make 226,800 comparisons; club -1 stands for no club.
    for (int stufe : {3, 4, 9})
        for (int wetter : {0, 4})
            for (int grad : {-5, 10, 31})
                for (int spieler = 0; spieler < 40; spieler++)
                    for (int verein : {mensch, rechner, -1})
                        for (int maske : masken)
                            for (const auto& z : zellen) {
                                // The globals are set before both calls, so the basis and the
                                // direct rating see the same state.
                                Spielstufe = uint8_t(stufe);
                                Spielzustand.Wetter = uint8_t(wetter);
                                Spielzustand.Temperatur = int8_t(grad);
                                const int ganz = Calc_Spieler_Staerke(Get_Spieler_Staerke_Basis(spieler, verein), maske,
                                                                      100, z[0], z[1]);
                                // A fatal assertion stops at the first mismatch, whose message
                                // names the combination, instead of printing thousands.
                                ASSERT_EQ(Calc_Spieler_Staerke(spieler, maske, 100, verein, z[0], z[1]), ganz)
                                    << stufe << " " << wetter << " " << grad << " " << spieler << " " << verein << " "
                                    << std::hex << maske << std::dec << " " << z[0] << "," << z[1];
                            }
}

}  // namespace
