/*
 * Pushes values into a manager's rating histories and checks the score derived from them, then
 * checks the bounded change of a club's tactic field. Histories and ratings are global state, so
 * the fixture resets everything before each test, and each table case resets the histories again
 * before its own pushes.
 */
#include "business/bewertung.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/zuruecksetzen.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

class Bewertung_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Schwierigkeit = 2;
    }
};

TEST_F(Bewertung_Test, TheRatingWeighsNewerValuesMore)
{
    // The expected scores fit weights of 10/10 for the newest value, then 9/10 down to 1/10. Ten
    // neutral 100s give 550, and a newest 200 adds 100 to make 650. Each term is truncated on its
    // own, so ten ones give 1 and not 5.
    struct Fall {
        const char* name;
        std::vector<int> werte;  // pushed in this order into a neutral history
        int bewertung;
    } faelle[] = {
        {"one push of 200", {200}, 650},
        {"ten pushes of 200", std::vector<int>(10, 200), 1100},
        {"ten pushes of 0", std::vector<int>(10, 0), 0},
        {"only the newest of ten ones survives truncation", std::vector<int>(10, 1), 1},
        {"the oldest value drops out", {0, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, 550},
        {"an older value weighs less", {0, 100}, 550 - 90},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bewertung_Reset();
        for (int v : f.werte) Add_Bewertung_Verlauf(2, v, 4);
        EXPECT_EQ(Manager[2].Bewertung[4], f.bewertung);
        EXPECT_EQ(Bewertung_Verlauf[2][4][0], f.werte.back());
        EXPECT_EQ(Manager[2].Bewertung[3], 0) << "other kinds are not recomputed";
    }
    EXPECT_EQ(Bewertung_Verlauf[1][4][0], 100) << "other managers keep their history";
}

TEST_F(Bewertung_Test, AtTheEasiestLevelEveryRatingStaysNeutral)
{
    Schwierigkeit = 1;
    for (int v : {200, 0, 17, 255}) Add_Bewertung_Verlauf(0, v, 0);
    EXPECT_EQ(Manager[0].Bewertung[0], BEWERTUNG_NEUTRAL);
    for (uint8_t v : Bewertung_Verlauf[0][0]) EXPECT_EQ(v, 100);
}

TEST_F(Bewertung_Test, TheTacticKindStaysWithinItsThreeBits)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    struct Fall {
        int art, delta, neu;
    } faelle[] = {{7, 1, 7}, {0, -1, 0}, {3, 1, 4}, {3, -1, 2}};
    for (const Fall& f : faelle) {
        // 0xF1FF leaves just bits 9 to 11 clear, so a carry or borrow out of the field would show:
        // 7 plus 1 must stay 7 and leave 0xFFFF.
        Vereins_Taktikwort[12] = uint16_t(0xF1FF | f.art << 9);
        Change_Vereins_Taktikwert(12, f.delta);
        EXPECT_EQ(Vereins_Taktikwort[12], uint16_t(0xF1FF | f.neu << 9)) << f.art << " " << f.delta;
    }
    Free_Weltdaten();
}

}  // namespace
