/*
 * Runs savings book bookings with scripted input: clicks, keys and amounts are queued first, then
 * Book_Sparbuch takes them while it runs. Its result, 0 for nothing booked and 1 for a booking, is
 * checked together with the manager's account, savings and list of entries. The last step formats
 * a booked entry as a line of text.
 */
#include "screens/club/sparbuch.h"

#include "business/sparbuch_buchung.h"
#include "support/finanz_spiel.h"
#include "ui/requester.h"
#include "world/saison_stand.h"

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
        // Clears the recorded notices, so that the count of one below holds for each balance.
        Requester_Reset();
        Manager[0].Kontostand = konto;
        const uint64_t t = Ui_Spiel_Klick(320, 240, 1, Ui_Spiel_Box_Steht());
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

TEST_F(Sparbuch_Test, WithdrawingEverythingThroughTheCalculatorLeavesZero)
{
    Manager[0].Kontostand = 0;
    Manager[0].Sparbuch = 50000;
    Ui_Spiel_Zahl(50000);
    ASSERT_EQ(Book_Sparbuch(SPARBUCH_ABHEBEN, 0), 1);
    EXPECT_EQ(Manager[0].Sparbuch, 0);
    EXPECT_EQ(Manager[0].Kontostand, 50000);
    ASSERT_EQ(Manager[0].Sparbuch_Anzahl, 1);
    // An entry carries its sign: a withdrawal of 50000 is stored as -50000.
    EXPECT_EQ(Manager[0].Sparbuch_Betrag[0], -50000);
    // the amount in the withdrawal column, without sign; the balance 0
    char zeile[200];
    Format_Sparbuch_Zeile(zeile, 0, 0);
    const std::string z = zeile;
    // The field before the amount stays empty, as nothing follows its "@TR0197".
    EXPECT_NE(z.find("@TR0197@TR030850.000  DM@TR04080  DM"), std::string::npos) << z;
}

}  // namespace

