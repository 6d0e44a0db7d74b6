// The savings book's bookings: nothing to withdraw books nothing, the ring
// keeps the last twelve movements with balances that add up, and a count out
// of a damaged game stays within the ring.

#include "business/sparbuch_buchung.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "app/zuruecksetzen.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/saison_stand.h"

namespace {

// Manager 0 alone at level 4, on the season's tenth day.
class Sparbuch_Buchung_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Spielstufe = 4;
        Manager_Anzahl = 1;
        Manager_Aktuell = 0;
        Tag_Absolut = 10;
    }
    void TearDown() override { Alles_Zuruecksetzen(); }
};

TEST_F(Sparbuch_Buchung_Test, WithdrawingFromAnEmptyBookDoesNothing)
{
    Manager[0].Kontostand = 100000;
    EXPECT_EQ(Book_Sparbuch(SPARBUCH_ABHEBEN, 0), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    EXPECT_EQ(Manager[0].Kontostand, 100000);
}

TEST_F(Sparbuch_Buchung_Test, TheThirteenthMovementDropsTheOldestAndTheBalancesStillAddUp)
{
    Manager[0].Kontostand = 1000000;
    Manager[0].Kontostand_Saisonstart = 1000000;
    for (int i = 1; i <= 13; i++) {
        Tag_Absolut = uint32_t(i);
        ASSERT_EQ(Book_Sparbuch(i == 7 ? SPARBUCH_ABHEBEN : SPARBUCH_EINZAHLEN, 1000 * i), 1);
    }
    const Manager_Satz& m = Manager[0];
    // deposits 1..13 x 1,000 except the seventh, withdrawn
    const int32_t saldo = 91000 - 2 * 7000;
    EXPECT_EQ(m.Sparbuch, saldo);
    EXPECT_EQ(m.Kontostand, 1000000 - saldo);
    EXPECT_EQ(m.Kontostand_Saisonstart, 1000000 - saldo);
    ASSERT_EQ(m.Sparbuch_Anzahl, 12);
    EXPECT_EQ(m.Sparbuch_Betrag[0], 2000);
    EXPECT_EQ(m.Sparbuch_Datum[0], 2);
    EXPECT_EQ(m.Sparbuch_Betrag[5], -7000);
    EXPECT_EQ(m.Sparbuch_Betrag[11], 13000);
    EXPECT_EQ(m.Sparbuch_Datum[11], 13);
    for (uint8_t s : m.Sparbuch_Stempel) EXPECT_LE(s, 3);
    int32_t salden[SPARBUCH_EINTRAEGE] = {};
    Calc_Sparbuch_Salden(salden);
    EXPECT_EQ(salden[11], saldo);
    EXPECT_EQ(salden[0], 1000 + 2000);
    for (int i = 1; i < 12; i++) EXPECT_EQ(salden[i] - salden[i - 1], m.Sparbuch_Betrag[i]) << i;
}

TEST_F(Sparbuch_Buchung_Test, ACountOutOfADamagedGameStaysWithinTheRing)
{
    Manager[0].Kontostand = 100000;
    Manager[0].Sparbuch_Anzahl = 4000;
    ASSERT_EQ(Book_Sparbuch(SPARBUCH_EINZAHLEN, 500), 1);
    EXPECT_EQ(Manager[0].Sparbuch_Anzahl, 12);
    EXPECT_EQ(Manager[0].Sparbuch_Betrag[11], 500);
}

}  // namespace
