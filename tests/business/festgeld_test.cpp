/*
 * Checks fixed deposits from the compound value through payout and free slots to the monthly
 * market rate, the offers drawn from it and their place in the saved game. Deposits are kept as
 * packed bytes and go through Set_Festgeld and Get_Festgeld. The market rate and the offers are
 * globals shared by all tests here, so the tests that change them put them back at their end.
 */
#include "business/festgeld.h"

#include "business/immobilien.h"
#include "setup/spielstand_bloecke.h"
#include "support/ereignis_welt.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Festgeld, TheCompoundValueIsTruncatedEveryYear)
{
    // The rate is in tenths of a percent. At 72, 100000 becomes 107200, then 114918.4 cut to
    // 114918, then 123192.096 cut to 123192. The last case would pass the range of int32_t and is
    // held at its maximum.
    struct Fall {
        int32_t betrag;
        int jahre, zins;
        int32_t wert;
    } faelle[] = {
        {100000, 0, 72, 100000}, {100000, 1, 72, 107200}, {100000, 2, 72, 114918}, {100000, 3, 72, 123192},
        {999, 2, 1, 999},  // 999.999 truncates to 999 each year
        {2000000000, 10, 255, 2147483647},  // no wrap past what a balance holds
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Calc_Zinseszins(f.betrag, f.jahre, f.zins), f.wert) << f.betrag << " for " << f.jahre;
}

class Festgeld_Welt : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(5);
        for (auto& f : Manager[0].Festgeld) std::fill(std::begin(f), std::end(f), uint8_t(0));
        // The tests compare absolute balances, so the account and its finance lines start at 0.
        Manager[0].Kontostand = 0;
        for (int32_t& z : Manager[0].Finanzzeilen) z = 0;
    }
    void TearDown() override { Ereignis_Welt_Ende(); }
};

// On its maturity day a deposit pays its compound value once, tells the
// manager and frees its slot; a deposit not yet due stays.
TEST_F(Festgeld_Welt, ADepositPaysOutOnItsMaturityDayOnly)
{
    Tag_Absolut = 1200;
    // A three-year deposit due today at 7.2 percent pays 123192; the one in slot 5 falls due a day
    // later and must remain.
    Set_Festgeld(Manager[0].Festgeld[3], Festgeld{100000, 1200, 72, 3, 4});
    Set_Festgeld(Manager[0].Festgeld[5], Festgeld{50000, 1201, 72, 1, 0});
    Pay_Festgeld_Faellig();
    EXPECT_EQ(Manager[0].Kontostand, 123192);
    EXPECT_EQ(Get_Festgeld(Manager[0].Festgeld[3]).Betrag, 0);
    EXPECT_EQ(Get_Festgeld(Manager[0].Festgeld[5]).Betrag, 50000);
    EXPECT_TRUE(Hat_News(0, "Wertpapier f\x84llig!"));
    for (int32_t z : Manager[0].Finanzzeilen) EXPECT_EQ(z, 0) << "the payout counts in no line";
    // The search returns the lowest free slot, which is 0 here although slot 3 was freed last.
    EXPECT_EQ(Find_Festgeld_Platz(0), 0);
    Pay_Festgeld_Faellig();
    EXPECT_EQ(Manager[0].Kontostand, 123192) << "paid once";
}

TEST_F(Festgeld_Welt, AllTenSlotsTakenLeaveNoPlace)
{
    for (int i = 0; i < FESTGELD_SLOTS; i++) Set_Festgeld(Manager[0].Festgeld[i], Festgeld{1000, 5, 70, 1, 0});
    // 255 stands for no free slot, so a caller must test for it before using the result as an
    // index.
    EXPECT_EQ(Find_Festgeld_Platz(0), 255);
    Set_Festgeld(Manager[0].Festgeld[7], Festgeld{});
    EXPECT_EQ(Find_Festgeld_Platz(0), 7);
}

// The market rate walks at random but always ends a month within 40..90,
// also when it starts outside.
TEST(Festgeld, TheMarketRateIsPulledBackIntoItsBand)
{
    for (int32_t start : {92, 200, 30, -50, 70}) {
        for (int32_t s = 0; s < 200; s++) {
            // Both random states are set from s, so each of the 200 walks per start value differs
            // but can be repeated.
            Zufall_Spiel_Zustand = s * 17;
            Init_Zufall(uint32_t(s));
            Marktzins = start;
            Calc_Marktzins();
            EXPECT_GE(Marktzins, 40) << start;
            EXPECT_LE(Marktzins, 90) << start;
        }
    }
    Marktzins = MARKTZINS_START;
}

TEST(Festgeld, TheOffersFollowTheMarketRate)
{
    struct Fall {
        // The one-year offer lies 1 to 2 above the market rate. The ten-year offer follows just a
        // tenth of the distance from 70: at 40 it is 70 - 3 plus 1 to 2, so 68 to 69.
        int32_t marktzins, kurz_min, kurz_max, lang_min, lang_max;
    } faelle[] = {{70, 71, 72, 71, 72}, {40, 41, 42, 68, 69}, {90, 91, 92, 73, 74}};
    for (const Fall& f : faelle) {
        Marktzins = f.marktzins;
        Init_Festgeld_Angebote();
        for (int i = 0; i < FESTGELD_SLOTS; i++) {
            const Festgeld a = Get_Festgeld(Festgeld_Angebote[i]);
            // Slot i holds the term of i + 1 years, so the first and last slots read below are the
            // shortest and longest offers.
            EXPECT_EQ(a.Laufzeit, i + 1);
            EXPECT_EQ(a.Betrag % 100000, 0);
            EXPECT_GE(a.Betrag, 100000);
            EXPECT_LE(a.Betrag, 1000000);
            EXPECT_LE(a.Ausgeber, 9);
        }
        const Festgeld kurz = Get_Festgeld(Festgeld_Angebote[0]), lang = Get_Festgeld(Festgeld_Angebote[9]);
        EXPECT_GE(kurz.Zinssatz, f.kurz_min) << f.marktzins;
        EXPECT_LE(kurz.Zinssatz, f.kurz_max) << f.marktzins;
        EXPECT_GE(lang.Zinssatz, f.lang_min) << f.marktzins;
        EXPECT_LE(lang.Zinssatz, f.lang_max) << f.marktzins;
    }
    Festgeld_Reset();
}

// The saved game keeps the offers, the property and the market rate, so a
// loaded game goes on at its rate; a rate the walk cannot reach is damage and
// the load is refused without a change.
TEST_F(Festgeld_Welt, TheSaveKeepsTheOffersThePropertyAndTheMarketRate)
{
    Marktzins = 55;
    Init_Festgeld_Angebote();
    const Festgeld angebot = Get_Festgeld(Festgeld_Angebote[4]);
    Immobilien_Tabelle[3][3] = 1;
    Immobilien_Wert[3][3] = 777000;
    Byte_Schreiber w;
    Spielstand_Daten_Schreiben(w);

    // Clearing the live tables first means that the values checked after the load can only have
    // come from the saved bytes.
    Festgeld_Reset();
    Immobilien_Reset();
    ASSERT_TRUE(Spielstand_Uebernehmen(w.data()));
    EXPECT_EQ(Marktzins, 55);
    EXPECT_EQ(Get_Festgeld(Festgeld_Angebote[4]).Betrag, angebot.Betrag);
    EXPECT_EQ(Get_Festgeld(Festgeld_Angebote[4]).Zinssatz, angebot.Zinssatz);
    EXPECT_EQ(Immobilien_Tabelle[3][3], 1);
    EXPECT_EQ(Immobilien_Wert[3][3], 777000);

    std::vector<uint8_t> schaden = w.data();
    std::vector<Block_Stueck> bloecke;
    ASSERT_TRUE(Spielstand_Zerlegen(schaden, bloecke));
    // The cut blocks stand in the same order as the block table, so one index gives both name and
    // position. 91 is one above the highest rate the walk ends on.
    for (size_t i = 0; i < bloecke.size(); i++)
        if (std::string(Spielstand_Bloecke[i].name) == "Marktzins") Schreibe_U32(schaden.data() + bloecke[i].anfang, 91);
    // 60 differs from the saved 55 and the damaged 91, so either one leaking in from the refused
    // load would show.
    Marktzins = 60;
    EXPECT_FALSE(Spielstand_Uebernehmen(schaden));
    EXPECT_EQ(Marktzins, 60);
    Festgeld_Reset();
}

}  // namespace
