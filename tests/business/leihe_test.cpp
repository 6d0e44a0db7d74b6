#include "business/leihe.h"
#include "world/leihliste.h"

#include "business/tageslauf.h"
#include "support/angebot_welt.h"
#include "support/ereignis_welt.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

constexpr int EIGNER = 5;    // manager 0's club
constexpr int LEIHER = 20;   // a computer club
constexpr int SPIELER = 700;

class Leihe_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(EIGNER);
        Vereins_Flags[EIGNER] |= F_MENSCH;
    }
    void TearDown() override { Ereignis_Welt_Ende(); }
    static int Kader_Index(int verein, int spieler) { return angebot_welt::Im_Kader(verein, spieler); }
};

// The loan list finds a loan by its player and takes the first free entry; a
// full list takes no further loan and reports it.
TEST_F(Leihe_Test, TheListFindsItsLoansAndRefusesTheTwoHundredAndFirst)
{
    EXPECT_EQ(Find_Leihspieler(SPIELER, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(Find_Leihspieler(SPIELER), -1);
    for (int i = 0; i < LEIHEN_ANZAHL; i++) ASSERT_EQ(Add_Leihspieler(100 + i, 7, 300 + i, 12), 1);
    int o = -1, b = -1, monate = -1;
    EXPECT_EQ(Find_Leihspieler(150, &o, &b, &monate), 51);
    EXPECT_EQ(o, 7);
    EXPECT_EQ(b, 350);
    EXPECT_EQ(monate, 12);
    EXPECT_EQ(Add_Leihspieler(SPIELER, 7, 8, 12), 0);
    EXPECT_EQ(Find_Leihspieler(SPIELER), -1);
    Leihliste[3] = 0;
    EXPECT_EQ(Add_Leihspieler(SPIELER, 7, 8, 6), 1);
    EXPECT_EQ(Find_Leihspieler(SPIELER), 3) << "the first free entry";
    Leihliste[LEIHEN_ANZAHL - 1] = 0;
    EXPECT_EQ(Add_Leihspieler(0, 7, 9, 6), 1);
    EXPECT_EQ(Find_Leihspieler(0), LEIHEN_ANZAHL - 1) << "the last entry, for player 0";
    // a free entry is all zeros, player 0's number among them: it lends nobody
    std::fill(std::begin(Leihliste), std::end(Leihliste), 0u);
    EXPECT_EQ(Find_Leihspieler(0), -1);
}

// When the loan's last month runs out the player goes home to the human club
// that lent him, onto the squad place record he left, and the borrower's
// squad closes up behind him.
TEST_F(Leihe_Test, AnEndingLoanReturnsThePlayerToHisOwnersKeptPlace)
{
    int e = 0, n = 0;
    Get_Kader_Bereich(LEIHER, &e, &n);
    Setze_Spieler(e, 800, 60);
    Setze_Spieler(e + 1, SPIELER, 60);
    Setze_Spieler(e + 2, 801, 60);
    Kaderplatz behalten{};
    behalten.Gehalt = 12345;
    behalten.Vertrag = 30;
    Set_Leihgabe(4, SPIELER, 0, behalten);
    Spieler_Wort_D[SPIELER] = Put_Feld(Spieler_Wort_D[SPIELER], D_VERTRAG, 30);
    ASSERT_EQ(Add_Leihspieler(SPIELER, EIGNER, LEIHER, 2), 1);

    EXPECT_FALSE(Calc_Leihe_Monat(e + 1)) << "one month is left";
    EXPECT_EQ(Kader_Index(LEIHER, SPIELER), 1);
    EXPECT_TRUE(Calc_Leihe_Monat(e + 1));
    const int i = Kader_Index(EIGNER, SPIELER);
    ASSERT_GE(i, 0);
    EXPECT_EQ(Kaderplatz_Tabelle[0][i].Gehalt, 12345);
    EXPECT_EQ(Kader_Index(LEIHER, SPIELER), -1);
    EXPECT_EQ(Kader_Index(LEIHER, 801), 1) << "the squad closes up";
    EXPECT_EQ(Find_Leihspieler(SPIELER), -1);
    EXPECT_EQ(Find_Leihgabe(SPIELER), -1);
    EXPECT_TRUE(Hat_News(0, "Nach Leihen gekauft!"));
}

// The manager who lent the player out has left the owning club: the record
// kept for him goes when the loan ends.
TEST_F(Leihe_Test, AKeptPlaceOfAManagerWhoLeftTheClubGoesWithTheLoan)
{
    int e = 0, n = 0;
    Get_Kader_Bereich(LEIHER, &e, &n);
    Setze_Spieler(e, SPIELER, 60);
    Set_Leihgabe(2, SPIELER, 0, Kaderplatz{});
    ASSERT_EQ(Add_Leihspieler(SPIELER, EIGNER, LEIHER, 1), 1);
    Vereins_Flags[EIGNER] &= uint8_t(~F_MENSCH);
    Manager[0].Verein = 200;
    EXPECT_TRUE(Calc_Leihe_Monat(e));
    EXPECT_GE(Kader_Index(EIGNER, SPIELER), 0);
    EXPECT_EQ(Find_Leihspieler(SPIELER), -1);
    EXPECT_EQ(Find_Leihgabe(SPIELER), -1);
}

// A player lent to a human club carries the loan's endless contract; back
// home he has a contract that runs out again.
TEST_F(Leihe_Test, AReturningPlayerDoesNotKeepTheLoansEndlessContract)
{
    Vereins_Flags[EIGNER] &= uint8_t(~F_MENSCH);
    Vereins_Flags[LEIHER] |= F_MENSCH;
    Manager[0].Verein = LEIHER;
    Requester_Antworten({0});  // the borrower does not buy him
    int e = 0, n = 0;
    Get_Kader_Bereich(LEIHER, &e, &n);
    Setze_Spieler(e, SPIELER, 60);
    Spieler_Wort_D[SPIELER] = Put_Feld(Spieler_Wort_D[SPIELER], D_VERTRAG, 63);
    ASSERT_EQ(Add_Leihspieler(SPIELER, EIGNER, LEIHER, 1), 1);
    EXPECT_TRUE(Calc_Leihe_Monat(e));
    EXPECT_GE(Kader_Index(EIGNER, SPIELER), 0);
    const int monate = int(Get_Feld(Spieler_Wort_D[SPIELER], D_VERTRAG));
    EXPECT_GT(monate, 0);
    EXPECT_LT(monate, 63);
    EXPECT_TRUE(Hat_News(0, "Nach Leihen gekauft!")) << "the borrower hears of it";
}

// With no free place at the owner's club the loan ends, the player stays.
TEST_F(Leihe_Test, AFullOwnerKeepsThePlayerWhereHeIs)
{
    int e = 0, n = 0;
    Get_Kader_Bereich(EIGNER, &e, &n);
    for (int i = 0; i < n; i++) Setze_Spieler(e + i, 1000 + i, 50);
    Get_Kader_Bereich(LEIHER, &e, &n);
    Setze_Spieler(e, SPIELER, 60);
    ASSERT_EQ(Add_Leihspieler(SPIELER, EIGNER, LEIHER, 1), 1);
    EXPECT_FALSE(Calc_Leihe_Monat(e));
    EXPECT_EQ(Kader_Index(LEIHER, SPIELER), 0);
    EXPECT_EQ(Find_Leihspieler(SPIELER), -1);
}

// The history keeps 30 entries, newest first, and counts up to 25.
TEST_F(Leihe_Test, TheTransferHistoryKeepsTheNewestFirst)
{
    Vereinsname_Offset[LEIHER] = 4321;
    Spielername_Offset[SPIELER] = 1234;
    for (int i = 0; i < 31; i++) {
        Tag_Absolut = uint32_t(100 + i);
        Add_Transfer_Historie(0, i & 1, i == 30 ? LEIHER : KEIN_VEREIN, SPIELER, 10000 * i, i == 30);
    }
    Add_Transfer_Historie(4, 1, LEIHER, SPIELER, 10000, 0);  // not a human manager: ignored
    EXPECT_EQ(Manager[0].Transfer_Anzahl, 25);
    const Transfer_Eintrag neu = Get_Transfer_Historie(0, 0);
    EXPECT_FALSE(neu.gekauft);
    EXPECT_TRUE(neu.leihe);
    EXPECT_EQ(neu.tag, 130);
    EXPECT_EQ(neu.abloese, 30);
    EXPECT_EQ(neu.spieler_name, 1234);
    EXPECT_EQ(neu.verein_name, 4321);
    const Transfer_Eintrag alt = Get_Transfer_Historie(0, 29);
    EXPECT_TRUE(alt.gekauft);
    EXPECT_EQ(alt.tag, 101) << "the oldest was dropped";
    EXPECT_EQ(alt.verein_name, 0xFFFF);
    // a fee beyond the field's range stays at its largest value
    Add_Transfer_Historie(0, 1, LEIHER, SPIELER, 2000000000, 0);
    EXPECT_EQ(Get_Transfer_Historie(0, 0).abloese, 0x1FFF);
}

}  // namespace
