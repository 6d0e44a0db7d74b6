#include "screens/club/stadionbau.h"

#include "business/stadion.h"
#include "ui/requester.h"
#include "world/geld.h"
#include "world/manager.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class Stadionbau_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Manager_Reset();
        Geld_Reset();
        Stadion_Reset();
        Requester_Reset();
        Spielstufe = 4;
        Manager_Anzahl = 1;
        Manager_Aktuell = 0;
        Manager[0].Verein = 5;
        Manager[0].Kontostand = 1000000;
    }
};

TEST_F(Stadionbau_Test, BlockCosts)
{
    uint8_t s[STADION_GROESSE] = {};
    s[ST_KAPAZITAET + 0] = 3;
    s[ST_KAPAZITAET + 1] = 3;
    const struct {
        const char* name;
        int block;
        uint8_t flags;
        int32_t neue;
        int sitze, dach;
        int32_t kosten;
    } faelle[] = {
        {"places only", 0, 0, 5000, 0, 0, 600000},
        {"a dearer block", 1, 0, 5000, 0, 0, 700000},
        {"seats and roof on all new places", 0, 0, 5000, 1, 1, 600000 + 675000 + 450000},
        {"a roof already there: only the added places", 0, BLOCK_DACH, 5000, 0, 1, 600000 + 270000},
        {"fewer places than now count as now", 0, 0, 1000, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        s[ST_BLOCK_FLAGS + f.block] = f.flags;
        EXPECT_EQ(Calc_Tribuene_Kosten(s, f.block, f.neue, f.sitze, f.dach), f.kosten) << f.name;
    }
}

TEST_F(Stadionbau_Test, TheBuildingSponsorTakesHisShareOnce)
{
    Manager[0].Ereignis[1] = 2 << 5 | 1 << 2;  // 50 % below 351,000 DM
    ASSERT_TRUE(Pay_Bau(300000, 1));
    EXPECT_EQ(Manager[0].Kontostand, 850000);
    EXPECT_EQ(Manager[0].Ereignis[1], 0);
    ASSERT_TRUE(Pay_Bau(300000, 1));
    EXPECT_EQ(Manager[0].Kontostand, 550000) << "the sponsor is gone";

    Manager[0].Ereignis[1] = 2 << 5 | 1 << 2;
    ASSERT_TRUE(Pay_Bau(400000, 1));
    const int32_t gezahlt = 550000 - Manager[0].Kontostand;
    EXPECT_TRUE(gezahlt == 360000 || gezahlt == 340000 || gezahlt == 320000) << "10, 15 or 20 % above the limit";
    EXPECT_EQ(Manager[0].Ereignis[1], 0);

    Manager[0].Ereignis[1] = 2 << 5 | 1 << 2;
    EXPECT_TRUE(Pay_Bau(100000, 0));
    EXPECT_EQ(Manager[0].Ereignis[1], 2 << 5 | 1 << 2) << "without the sponsor flag he waits";
    Manager[0].Kreditlinie = 0;
    EXPECT_FALSE(Pay_Bau(5000000, 0)) << "beyond balance and credit line";
}

TEST_F(Stadionbau_Test, SeasonTicketHoldersWithoutPlacesArePaid)
{
    uint8_t* s = Vereinsstadion[5];
    for (int b = 0; b < STADION_BLOECKE; b++) s[ST_KAPAZITAET + b] = 2;
    s[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL] = 4;  // block 0 is being built
    Dauerkarten[5] = 15000;
    Dauerkarten_Preis[5] = 300;
    Pay_Dauerkarten_Entschaedigung(5, s);
    EXPECT_EQ(s[ST_GESAMT], 14);
    EXPECT_EQ(Manager[0].Kontostand, 1000000 - 1000 * 300);
    EXPECT_EQ(Dauerkarten[5], 14000);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    Pay_Dauerkarten_Entschaedigung(5, s);
    EXPECT_EQ(Requester_Aufrufe().size(), 1u) << "paid once";
}

}  // namespace
