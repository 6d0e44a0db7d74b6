// The bids of the offers screen without its panel: what buys at once at each
// level, what an offer needs, the contract offers against an older one, and
// the seller's own choice on the market page.

#include "business/angebot.h"

#include "business/praemien.h"
#include "business/vertraege.h"
#include "world/news.h"
#include "support/angebot_welt.h"

#include <gtest/gtest.h>

namespace {

using namespace angebot_welt;

constexpr int ANGEBOT_VERKAEUFER = 10;  // a German computer club
constexpr int ANGEBOT_ERSTE = 1000;     // its first player

// The bids of the offers screen without the panel.
class Angebot_Test : public Angebot_Welt {
protected:
    static constexpr int SPIELER = ANGEBOT_ERSTE + 2;
    void SetUp() override
    {
        Angebot_Welt::SetUp();
        Kader_Aus(ANGEBOT_VERKAEUFER, 2, 7, 8, 6, ANGEBOT_ERSTE);
        Kader_Aus(EIGEN, 2, 5, 5, 4, 1200);
        satz = Platz(0, SPIELER, ANGEBOT_VERKAEUFER, 100000, 10000);
    }
    // The manager bids salary and fee for a contract of a year on place i.
    int Bieten(int i, int32_t gehalt, int32_t abloese)
    {
        EXPECT_TRUE(Angebot_Vorbereiten(i, 0));
        Set_Angebot_Jahre(1);
        Set_Angebot_Gehalt(gehalt);
        Set_Angebot_Abloese(abloese);
        return Make_Angebot();
    }
    // Contract offers at the easiest level, with a second manager at club 7
    // whose offer the player may already hold.
    static void Vertragsangebote_Einrichten()
    {
        Schwierigkeit = 1;
        Angebot_Art = 2;
        Manager_Anzahl = 2;
        Manager[1].Verein = 7;
        Vereins_Flags[7] |= F_MENSCH;
    }
    uint8_t* satz = nullptr;
};

TEST_F(Angebot_Test, At_The_Easiest_Level_A_Full_Salary_Buys_At_Once)
{
    Schwierigkeit = 1;
    EXPECT_EQ(Bieten(0, 10000, 100000), 0);
    EXPECT_GE(Im_Kader(EIGEN, SPIELER), 0) << "the player moved";
    EXPECT_LT(Im_Kader(ANGEBOT_VERKAEUFER, SPIELER), 0);
    EXPECT_EQ(Manager[0].Kontostand, 5000000 - 100000);
    EXPECT_TRUE(Gemeldet("T1189"));
}

TEST_F(Angebot_Test, At_The_Hardest_Level_A_Public_Bid_Below_Its_Threshold_Stands_For_The_Auction)
{
    Schwierigkeit = 1;
    EXPECT_EQ(Bieten(0, 9900, 100000), 0);
    EXPECT_LT(Im_Kader(EIGEN, SPIELER), 0) << "99 % is not enough at the easiest level";
    Platz(0, SPIELER, ANGEBOT_VERKAEUFER, 100000, 10000);
    Requester_Reset();

    Schwierigkeit = 3;
    EXPECT_EQ(Bieten(0, 11900, 100000), 0);
    EXPECT_TRUE(Gemeldet("T1194")) << "refused with the player's name";
    EXPECT_LT(Im_Kader(EIGEN, SPIELER), 0);
    const Transfer_Gebot g = Get_Transfer_Gebot(satz, 0);
    EXPECT_EQ(g.verein, EIGEN) << "the bid stands in the place";
    EXPECT_EQ(g.gehalt, 11900);
    EXPECT_EQ(g.abloese, 100000);
    EXPECT_EQ(g.monate, 12);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ], SPIELER);

    // raising the fee needs no further offer: the figure is in the bid at once
    Requester_Reset();
    ASSERT_TRUE(Angebot_Vorbereiten(0, 0));
    EXPECT_EQ(Angebot_Aktuell.slot, 0) << "the own bid is found again";
    Set_Angebot_Abloese(150000);
    EXPECT_EQ(Get_Transfer_Gebot(satz, 0).abloese, 150000);
    EXPECT_EQ(Make_Angebot(), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    EXPECT_EQ(Get_Transfer_Gebot(satz, 1).verein, -1) << "no second bid";

    // a fee beyond balance and credit line is taken back
    Manager[0].Kontostand = 100000;
    Manager[0].Kreditlinie = 0;
    Set_Angebot_Abloese(150000);
    Make_Angebot();
    EXPECT_TRUE(Gemeldet("T1184"));
    EXPECT_EQ(Get_Transfer_Gebot(satz, 0).abloese, 0);
}

TEST_F(Angebot_Test, An_Offer_Needs_Salary_And_Fee_And_Room_In_The_Squad)
{
    EXPECT_EQ(Bieten(0, 10000, 0), 0);
    EXPECT_TRUE(Gemeldet("T1183"));
    EXPECT_EQ(Get_Transfer_Gebot(satz, 0).verein, -1);
    Requester_Reset();
    Kader_Aus(EIGEN, 2, 7, 8, 6, 1200);  // 23 registered players
    EXPECT_EQ(Bieten(0, 10000, 100000), 0);
    EXPECT_TRUE(Gemeldet("T1185"));
    EXPECT_EQ(Get_Transfer_Gebot(satz, 0).verein, -1);
}

// A player whose contract runs out comes without a fee; the best offer waits
// for him in the offer table.
TEST_F(Angebot_Test, A_Contract_Offer_Replaces_Only_A_Lower_One)
{
    Vertragsangebote_Einrichten();
    ASSERT_EQ(Set_Vertragsangebot(-1, SPIELER, ANGEBOT_VERKAEUFER, 7, 30000, nullptr, 24, 0), 0);
    // the private place asks at least the salary offered elsewhere
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(ANGEBOT_VERKAEUFER, &erster, &anzahl);
    ASSERT_EQ(Set_Transfermarkt_Platz(erster + 2, 0, 100, 90, 1, 0), 1);
    EXPECT_GE(Lies_U32(Transfermarkt_Plaetze[40] + TM_GEHALT), 30000u);
    Schreib_U32(Transfermarkt_Plaetze[40] + TM_GEHALT, 10000);

    EXPECT_EQ(Bieten(40, 20000, 0), 1) << "a private place closes the screen";
    EXPECT_TRUE(Gemeldet("Leider liegen dem Spieler schon bessere Angebote vor."));
    EXPECT_EQ(Find_Vertragsangebot(SPIELER), 0);
    EXPECT_EQ(Vertragsangebote[0].Gehalt, 30000) << "nothing changed";
    EXPECT_EQ(Vertragsangebote[1].Gehalt, 0);

    Requester_Reset();
    Platz(40, SPIELER, ANGEBOT_VERKAEUFER, 100000, 10000);
    EXPECT_EQ(Bieten(40, 40000, 0), 1);
    EXPECT_TRUE(Gemeldet("Ihr Gebot ist zur Zeit das h\x94" "chste Angebot."));
    const int neu = Find_Vertragsangebot(SPIELER);
    ASSERT_GE(neu, 0);
    EXPECT_EQ(Vertragsangebote[neu].Bieter, EIGEN);
    EXPECT_EQ(Vertragsangebote[neu].Gehalt, 40000);
    EXPECT_EQ(Vertragsangebote[neu].Monate, 12);
    EXPECT_GE(Im_Kader(ANGEBOT_VERKAEUFER, SPIELER), 0) << "he stays until he decides";
    EXPECT_EQ(News_Tabelle[0].Empfaenger, 2u) << "the other manager hears he was turned down";
}

// The bonuses a contract offer promises count for it: an offer whose salary
// is a little lower than the one the player holds, but whose bonuses more
// than make up for it, takes the older offer's place; one whose salary and
// bonuses together stay below it does not. (Counting the new bonuses on the
// older offer's side instead would turn down the better offer.)
TEST_F(Angebot_Test, A_Contract_Offers_Bonuses_Count_For_It_Against_The_Older_Offer)
{
    Vertragsangebote_Einrichten();
    constexpr int32_t ALT = 30000;
    uint8_t boni[7] = {5, 5, 5, 50, 50, 50, 50};  // per match; season bonuses of 250 DM
    // the monthly worth of the bonuses with the salary offered
    auto wert = [&](int32_t gehalt) {
        Praemien_Vertrag v;
        v.Gehalt = gehalt;
        v.Monate = 12;
        std::memcpy(v.Boni, boni, sizeof boni);
        return Calc_Praemien_Monat(0, -1, 0, SPIELER, 1, &v);
    };
    const struct {
        int32_t gehalt;
        bool vorgelegt;
    } faelle[] = {
        {28000, true},   // less salary, more in all
        {20000, false},  // less in all
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gehalt);
        ASSERT_EQ(f.gehalt + wert(f.gehalt) > ALT, f.vorgelegt) << "the case is what it says";
        Vertragsangebote_Reset();
        Requester_Reset();
        ASSERT_EQ(Set_Vertragsangebot(-1, SPIELER, ANGEBOT_VERKAEUFER, 7, ALT, nullptr, 12, 0), 0);
        Platz(40, SPIELER, ANGEBOT_VERKAEUFER, 100000, 10000);
        ASSERT_TRUE(Angebot_Vorbereiten(40, 0));
        Set_Angebot_Jahre(1);
        Set_Angebot_Gehalt(f.gehalt);
        std::memcpy(Transfermarkt_Plaetze[40] + TM_GEBOT_BONI + 7 * Angebot_Aktuell.slot, boni, sizeof boni);
        EXPECT_EQ(Make_Angebot(), 1);
        const int a = Find_Vertragsangebot(SPIELER);
        ASSERT_GE(a, 0);
        EXPECT_EQ(Vertragsangebote[a].Bieter, f.vorgelegt ? EIGEN : 7);
        EXPECT_EQ(Vertragsangebote[a].Gehalt, f.vorgelegt ? f.gehalt : ALT);
        EXPECT_EQ(Gemeldet("Leider liegen dem Spieler schon bessere Angebote vor."), !f.vorgelegt);
        if (f.vorgelegt) {
            EXPECT_EQ(Vertragsangebote[a].Boni[3], 50) << "the bonuses go with the offer";
        }
    }
}

class Angebot_Verkaeufer_Test : public Angebot_Welt {};

// From the market page the manager may be the seller: he takes his player off
// the market, or has the auction decided at once.
TEST_F(Angebot_Verkaeufer_Test, The_Seller_Withdraws_His_Player_Or_Has_Him_Auctioned_At_Once)
{
    Kader_Aus(EIGEN, 2, 6, 7, 5, 1200);
    Platz(0, 1203, EIGEN | 0x8000, 100000, 10000);
    Requester_Antworten({1});
    EXPECT_EQ(Get_Tabelle_Angebot(0, 0, -2, 0), 0);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ], KADER_LEER);
    EXPECT_GE(Im_Kader(EIGEN, 1203), 0) << "he stays in the squad";

    Platz(0, 1203, EIGEN | 0x8000, 100000, 10000);
    Requester_Antworten({0});
    EXPECT_EQ(Get_Tabelle_Angebot(0, 0, -2, 0), 0);
    EXPECT_EQ(Sofort_Zuschlag, 0) << "the auction was decided";
    EXPECT_GE(Im_Kader(EIGEN, 1203), 0) << "nobody bid for him";

    // a manager who is not the seller only bids; a seller who lost the player is an error
    Platz(0, 1299, EIGEN | 0x8000, 100000, 10000);
    EXPECT_EQ(Get_Tabelle_Angebot(0, 0, -2, 0), 0);
    EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ], 1299);
}

}  // namespace
