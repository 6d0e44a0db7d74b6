#include "screens/club/sparbuch.h"

#include "business/sparbuch_buchung.h"
#include "support/finanz_spiel.h"
#include "ui/requester.h"
#include "world/saison.h"

#include <string>

namespace {

class Sparbuch_Test : public Finanz_Spiel {
protected:
    void SetUp() override
    {
        Finanz_Spiel::SetUp();
        Tag_Absolut = 10;
    }
};

// Without money the notice comes and no calculator: the keys that follow
// would otherwise book 5 DM.
TEST_F(Sparbuch_Test, NothingToDepositGivesTheNoticeAndNoCalculator)
{
    for (int32_t konto : {0, -5000}) {
        Requester_Reset();
        Manager[0].Kontostand = konto;
        const uint64_t t = Ui_Spiel_Klick(320, 240);
        Ui_Spiel_Taste(0x06, '5', t);
        Ui_Spiel_Taste(0x1C, 13, t + 60000);
        EXPECT_EQ(Book_Sparbuch(SPARBUCH_EINZAHLEN, 0), 0) << konto;
        ASSERT_EQ(Requester_Aufrufe().size(), 1u) << konto;
        EXPECT_EQ(Requester_Aufrufe()[0].art, Requester_Art::HINWEIS);
        EXPECT_NE(Requester_Aufrufe()[0].text.find("mittellos"), std::string::npos);
        EXPECT_EQ(Manager[0].Sparbuch, 0);
        EXPECT_EQ(Manager[0].Sparbuch_Anzahl, 0);
        EXPECT_EQ(Manager[0].Kontostand, konto);
    }
}

TEST_F(Sparbuch_Test, WithdrawingFromAnEmptyBookDoesNothing)
{
    Manager[0].Kontostand = 100000;
    EXPECT_EQ(Book_Sparbuch(SPARBUCH_ABHEBEN, 0), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    EXPECT_EQ(Manager[0].Kontostand, 100000);
}

TEST_F(Sparbuch_Test, TheThirteenthMovementDropsTheOldestAndTheBalancesStillAddUp)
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

TEST_F(Sparbuch_Test, WithdrawingEverythingThroughTheCalculatorLeavesZero)
{
    Manager[0].Kontostand = 0;
    Manager[0].Sparbuch = 50000;
    Ui_Spiel_Zahl(50000);
    ASSERT_EQ(Book_Sparbuch(SPARBUCH_ABHEBEN, 0), 1);
    EXPECT_EQ(Manager[0].Sparbuch, 0);
    EXPECT_EQ(Manager[0].Kontostand, 50000);
    ASSERT_EQ(Manager[0].Sparbuch_Anzahl, 1);
    EXPECT_EQ(Manager[0].Sparbuch_Betrag[0], -50000);
    // the amount in the withdrawal column, without sign; the balance 0
    char zeile[200];
    Format_Sparbuch_Zeile(zeile, 0, 0);
    const std::string z = zeile;
    EXPECT_NE(z.find("@TR0197@TR030850.000  DM@TR04080  DM"), std::string::npos) << z;
}

TEST_F(Sparbuch_Test, ACountOutOfADamagedGameStaysWithinTheRing)
{
    Manager[0].Kontostand = 100000;
    Manager[0].Sparbuch_Anzahl = 4000;
    ASSERT_EQ(Book_Sparbuch(SPARBUCH_EINZAHLEN, 500), 1);
    EXPECT_EQ(Manager[0].Sparbuch_Anzahl, 12);
    EXPECT_EQ(Manager[0].Sparbuch_Betrag[11], 500);
}

}  // namespace
