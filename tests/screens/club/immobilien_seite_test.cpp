/*
 * Plays property trades without a screen: a test puts one object on offer, queues the answers and
 * clicks its dialogs will need, and calls Trade_Immobilie. The trade works on global state, namely
 * the selected category and object, the Immobilien tables and Manager[0], so the checks read the
 * result from there and from the texts shown. Buying and selling both have to keep three money
 * fields in step: the balance, the season's reference balance and Kapitalzufuhr. Immobilien_Info
 * is checked directly through the string it returns.
 */
#include "screens/club/immobilien_seite.h"

#include "business/immobilien.h"
#include "support/finanz_spiel.h"
#include "ui/requester.h"
#include "world/zufall.h"

#include <string>

namespace {

// Balance and season reference start equal, so after a trade each one's distance from 1,000,000
// shows what was booked on it.
class Immobilien_Test : public Finanz_Spiel {
protected:
    void SetUp() override
    {
        Finanz_Spiel::SetUp();
        Manager_Satz& m = Manager[0];
        m.Kontostand = m.Kontostand_Saisonstart = 1000000;
    }
    // Object o of category c on offer for the price.
    static void Angebot(int c, int o, int32_t preis)
    {
        // Trade_Immobilie is passed only the mode, so this selection decides which object is
        // traded. Price and value start equal; a test that must tell them apart changes the value
        // afterwards.
        Immobilien_Kategorie = c;
        Immobilien_Objekt = o;
        Immobilien_Preis[c][o] = preis;
        Immobilien_Wert[c][o] = preis;
    }
};

// A flat for 200,000: the reference falls by 210,000, the allowance grows by
// 10,000 + 22,222; no extra charges.
TEST_F(Immobilien_Test, AFlatBoughtKeepsTheTaxBookkeeping)
{
    Angebot(0, 3, 200000);
    Requester_Antworten({1});
    Klicks(1);
    EXPECT_EQ(Trade_Immobilie(IMMOBILIE_KAUFEN), 1);
    const Manager_Satz& m = Manager[0];
    EXPECT_EQ(m.Kontostand, 800000);
    EXPECT_EQ(m.Kontostand_Saisonstart, 1000000 - 210000);
    EXPECT_EQ(m.Kapitalzufuhr, 32222);
    EXPECT_EQ(Immobilien_Tabelle[0][3], 1);
    EXPECT_EQ(Immobilien_Kaufpreis[0][3], 200000);
    // The waiting time for the land register is drawn at random, hence a range and not one number.
    EXPECT_GE(Immobilien_Grundbuch[0][3], 2);
    EXPECT_LE(Immobilien_Grundbuch[0][3], 4);
    EXPECT_TRUE(Text_Gezeigt("gekauft"));
    // With 0 as second argument the result is a number of objects, with 1 an amount of money: one
    // flat, 200,000.
    EXPECT_EQ(Count_Immobilien(0, 0, 0, 5), 1);
    EXPECT_EQ(Count_Immobilien(0, 1, 0, 5), 200000);
    EXPECT_EQ(Count_Immobilien(0, 1, 1, 5), 0);
}

TEST_F(Immobilien_Test, AVillaCostsExtraChargesInHundreds)
{
    for (int32_t zustand : {0, 12345, 999999, 3999999}) {
        // The round before left the object owned and the money changed, so tables, dialogs and all
        // three money fields are set back before the next random state.
        Immobilien_Reset();
        Requester_Reset();
        Manager_Satz& m = Manager[0];
        m.Kontostand = m.Kontostand_Saisonstart = 1000000;
        m.Kapitalzufuhr = 0;
        Zufall_Spiel_Zustand = zustand;
        Angebot(3, 0, 200000);
        Requester_Antworten({1});
        Klicks(1);
        ASSERT_EQ(Trade_Immobilie(IMMOBILIE_KAUFEN), 1) << zustand;
        // What left the account beyond the price: a balance of 792,500 would mean charges of
        // 7,500.
        const int32_t kosten = 1000000 - 200000 - m.Kontostand;
        EXPECT_GE(kosten, 5000) << zustand;
        EXPECT_LE(kosten, 20000) << zustand;
        EXPECT_EQ(kosten % 100, 0) << zustand;
        // The charges raise the allowance in full but leave the reference alone: 7,500 would give
        // 39,722, with the reference still at 790,000.
        EXPECT_EQ(m.Kapitalzufuhr, 32222 + kosten) << zustand;
        EXPECT_EQ(m.Kontostand_Saisonstart, 1000000 - 210000) << zustand;
        EXPECT_TRUE(Text_Gezeigt("Makler")) << zustand;
    }
}

TEST_F(Immobilien_Test, ASaleWaitsForTheLandRegister)
{
    Angebot(1, 0, 300000);
    Immobilien_Tabelle[1][0] = 1;
    Immobilien_Grundbuch[1][0] = 2;
    Immobilien_Wert[1][0] = 360000;
    // One click and no answer: with the register count at 2 the sale ends at the notice, before
    // any question.
    Klicks(1);
    EXPECT_EQ(Trade_Immobilie(IMMOBILIE_VERKAUFEN), 0);
    EXPECT_TRUE(Text_Gezeigt("gedulden"));
    EXPECT_EQ(Immobilien_Tabelle[1][0], 1);
    EXPECT_EQ(Manager[0].Kontostand, 1000000);
    // entered: sold for its value
    Immobilien_Grundbuch[1][0] = 0;
    Requester_Antworten({1});
    Klicks(1);
    EXPECT_EQ(Trade_Immobilie(IMMOBILIE_VERKAUFEN), 1);
    const Manager_Satz& m = Manager[0];
    EXPECT_EQ(Immobilien_Tabelle[1][0], 0);
    // The sale pays the value of 360,000, not the price of 300,000. The reference rises by the
    // same sum, while the allowance falls by 40,000.
    EXPECT_EQ(m.Kontostand, 1360000);
    EXPECT_EQ(m.Kontostand_Saisonstart, 1360000);
    EXPECT_EQ(m.Kapitalzufuhr, -40000);
}

TEST_F(Immobilien_Test, OwnersOtherThanTheBuyerOrSellerGetNotices)
{
    struct Fall {
        int besitzer, modus;
        const char* hinweis;
    } faelle[] = {
        {1, IMMOBILIE_KAUFEN, "selbst abkaufen"},
        {2, IMMOBILIE_KAUFEN, "nicht zum Verkauf"},
        {0, IMMOBILIE_VERKAUFEN, "Schlingel"},
        {3, IMMOBILIE_VERKAUFEN, "Schlingel"},
    };
    for (const Fall& f : faelle) {
        // Two cases expect the same word, so a text kept from the round before could pass for the
        // new one.
        Requester_Reset();
        Angebot(2, 7, 250000);
        // An owner is stored as the manager's index plus one: 1 is Manager[0] himself, 0 means
        // still on offer.
        Immobilien_Tabelle[2][7] = uint8_t(f.besitzer);
        Klicks(1);
        EXPECT_EQ(Trade_Immobilie(f.modus), 0) << f.hinweis;
        EXPECT_TRUE(Text_Gezeigt(f.hinweis)) << f.hinweis;
        EXPECT_EQ(Immobilien_Tabelle[2][7], f.besitzer);
        EXPECT_EQ(Manager[0].Kontostand, 1000000);
    }
}

TEST_F(Immobilien_Test, ARefusedPaymentLeavesTheObjectOnOffer)
{
    // The question is answered with yes, but 3,200,000 against a balance of 1,000,000 makes the
    // payment fail, and nothing may be booked by then.
    Angebot(5, 1, 3200000);
    Requester_Antworten({1});
    Klicks(1);
    EXPECT_EQ(Trade_Immobilie(IMMOBILIE_KAUFEN), 0);
    EXPECT_EQ(Immobilien_Tabelle[5][1], 0);
    EXPECT_EQ(Manager[0].Kapitalzufuhr, 0);
    EXPECT_EQ(Manager[0].Kontostand_Saisonstart, 1000000);
}

TEST_F(Immobilien_Test, TheInfoBandNamesPriceOrValue)
{
    Angebot(1, 4, 210000);
    // Price and value differ so that the band shows which of them it took: the price while the
    // object is free, the value once it has an owner.
    Immobilien_Wert[1][4] = 205000;
    EXPECT_NE(Immobilien_Info(4).find("Einfamilienhaus@TL0273Preis:@TR0436210.000  DM"), std::string::npos)
        << Immobilien_Info(4);
    Immobilien_Tabelle[1][4] = 2;
    EXPECT_NE(Immobilien_Info(4).find("Wert:@TR0436205.000  DM"), std::string::npos) << Immobilien_Info(4);
    EXPECT_EQ(Immobilien_Info(-1), "");
}

}  // namespace
