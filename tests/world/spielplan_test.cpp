/*
 * Checks how a match day number is turned into pairings through the schedule texts. Get_Spielplan
 * picks the set for a league size, Get_Paarungen writes home and away clubs alternately into the
 * caller's array and returns 1 when the half swaps the grounds. The first tests pin down the
 * swapping and the refused inputs, the last one plays through the sets in full.
 */
#include "world/spielplan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>

namespace {

TEST(Get_Paarungen, SecondHalfSwapsHomeAndAwayAndAThirdPassSwapsBack)
{
    uint16_t runde1[18], tag18[18], tag35[18];
    const char* const* plan = Get_Spielplan(18);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(Get_Paarungen(runde1, 1, 17, plan, 36), 0);
    // With 17 rounds to a half, days 1, 18 and 35 share round 1, as (n - 1) % 17 is 0 for each;
    // the half (n - 1) / 17 is 0, 1 and 2, and only the odd one swaps.
    EXPECT_EQ(Get_Paarungen(tag18, 18, 17, plan, 36), 1);
    EXPECT_EQ(Get_Paarungen(tag35, 35, 17, plan, 36), 0);
    EXPECT_EQ(runde1[0], 36) << "'a' is the league's first club";
    EXPECT_EQ(runde1[1], 37);
    for (int k = 0; k < 9; k++) {
        EXPECT_EQ(tag18[2 * k], runde1[2 * k + 1]);
        EXPECT_EQ(tag18[2 * k + 1], runde1[2 * k]);
        EXPECT_EQ(tag35[2 * k], runde1[2 * k]);
        EXPECT_EQ(tag35[2 * k + 1], runde1[2 * k + 1]);
    }
}

TEST(Get_Paarungen, GroupOfFourRepeatsRoundOneSwappedOnMatchDayFour)
{
    uint16_t r1[4], r4[4];
    const char* const* plan = Get_Spielplan(4);
    EXPECT_EQ(Get_Paarungen(r1, 1, 3, plan, 0), 0);
    EXPECT_EQ(Get_Paarungen(r4, 4, 3, plan, 0), 1);
    EXPECT_EQ(r4[0], r1[1]);
    EXPECT_EQ(r4[1], r1[0]);
    EXPECT_EQ(r4[2], r1[3]);
    EXPECT_EQ(r4[3], r1[2]);
}

TEST(Get_Paarungen, MissingScheduleOrRoundWritesNothing)
{
    // No club number in these calls can be 7 by chance: the group of four starts at 0.
    uint16_t p[4] = {7, 7, 7, 7};
    EXPECT_EQ(Get_Paarungen(p, 1, 3, nullptr, 0), 0);
    EXPECT_EQ(Get_Paarungen(p, 0, 3, Get_Spielplan(4), 0), 0);
    // a half longer than the set holds asks for a round it does not have
    Get_Paarungen(p, 5, 5, Get_Spielplan(4), 0);
    for (uint16_t v : p) EXPECT_EQ(v, 7);
    EXPECT_EQ(Get_Spielplan(7), nullptr);
}

// Every schedule: each pair of clubs meets exactly once in a half, each club
// plays once on each match day, and over both halves each pair meets once at
// each ground.
TEST(Spielplan_Texte, EverySetIsAValidRoundRobin)
{
    for (int s = 0; s < SPIELPLAN_SAETZE; s++) {
        const int teams = Spielplan_Teams[s];
        const int h = teams - 1;
        const char* const* plan = Spielplan_Texte[s];
        SCOPED_TRACE(teams);
        EXPECT_STREQ(plan[0], "");
        std::map<std::pair<int, int>, int> heimspiele;
        for (int n = 1; n <= 2 * h; n++) {
            // Rounds count from 1, so with four teams day 4 reads plan[1] again.
            EXPECT_EQ(std::strlen(plan[(n - 1) % h + 1]), size_t(teams));
            uint16_t p[20];
            Get_Paarungen(p, n, h, plan, 0);
            std::set<int> heute;
            for (int k = 0; k < teams / 2; k++) {
                EXPECT_TRUE(heute.insert(p[2 * k]).second) << "club twice on day " << n;
                EXPECT_TRUE(heute.insert(p[2 * k + 1]).second) << "club twice on day " << n;
                heimspiele[{p[2 * k], p[2 * k + 1]}]++;
            }
            EXPECT_EQ(int(heute.size()), teams);
            // Distinct unsigned numbers, as many as there are teams and all below that count, must
            // be exactly 0 to teams - 1.
            EXPECT_LT(*heute.rbegin(), teams);
        }
        for (int a = 0; a < teams; a++)
            for (int b = 0; b < teams; b++)
                if (a != b) {
                    // A pairing that never came up is created here with 0 and fails too. The extra
                    // parentheses keep the macro from splitting at the comma.
                    EXPECT_EQ((heimspiele[{a, b}]), 1) << a << " at home to " << b;
                }
    }
}

}  // namespace
