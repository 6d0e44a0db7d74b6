#include "screens/club/festgeld_seite.h"

#include "business/festgeld.h"
#include "gfx/bild.h"
#include "screens/club/finanz_seite.h"
#include "support/finanz_spiel.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/saison_stand.h"

#include <string>

namespace {

class Festgeld_Test : public Finanz_Spiel {
protected:
    void SetUp() override
    {
        Finanz_Spiel::SetUp();
        Tag_Absolut = 1000;
        // offer 2: 100,000 DM for 3 years at 7.2 %
        Set_Festgeld(Festgeld_Angebote[2], Festgeld{100000, 0, 72, 3, 4});
    }
};

TEST_F(Festgeld_Test, TheEleventhIsRefusedBeforeAnyMoneyMoves)
{
    Manager_Satz& m = Manager[0];
    m.Kontostand = 1000000;
    for (auto& platz : m.Festgeld) Set_Festgeld(platz, Festgeld{50000, 5000, 70, 1, 0});
    Requester_Antworten({1});
    Klicks(1);
    EXPECT_EQ(Buy_Festgeld(2), 0);
    ASSERT_EQ(Requester_Aufrufe().size(), 2u);
    EXPECT_EQ(Requester_Aufrufe()[1].art, Requester_Art::HINWEIS);
    EXPECT_NE(Requester_Aufrufe()[1].text.find("Depot"), std::string::npos);
    EXPECT_EQ(m.Kontostand, 1000000);
    EXPECT_EQ(m.Finanzzeilen[FINANZZEILE_ZINSEN_RATEN], 0);
}

// Exactly enough: balance and credit line pay the amount, the surcharge is
// forced 5,000 further into the red.
TEST_F(Festgeld_Test, ExactlyEnoughBuysAndTheSurchargeGoesFurther)
{
    Manager_Satz& m = Manager[0];
    m.Kontostand = 60000;
    m.Kreditlinie = 40000;
    Requester_Antworten({1});
    Klicks(1);
    EXPECT_EQ(Buy_Festgeld(2), 1);
    EXPECT_EQ(m.Kontostand, -45000);
    EXPECT_EQ(m.Finanzzeilen[FINANZZEILE_ZINSEN_RATEN], 105000);
    const Festgeld f = Get_Festgeld(m.Festgeld[0]);
    EXPECT_EQ(f.Betrag, 100000);
    EXPECT_EQ(f.Zinssatz, 72);
    EXPECT_EQ(f.Laufzeit, 3);
    EXPECT_EQ(f.Ausgeber, 4);
    EXPECT_EQ(f.Faellig, 1000 + 3 * 365);
    // the offer stays on offer
    EXPECT_EQ(Get_Festgeld(Festgeld_Angebote[2]).Betrag, 100000);
}

TEST_F(Festgeld_Test, OneMarkShortOrANoBuysNothing)
{
    Manager_Satz& m = Manager[0];
    for (int antwort : {1, 0}) {
        Requester_Reset();
        m.Kontostand = antwort ? 99999 : 1000000;
        Requester_Antworten({antwort});
        if (antwort) Klicks(1);
        EXPECT_EQ(Buy_Festgeld(2), 0) << antwort;
        EXPECT_EQ(m.Kontostand, antwort ? 99999 : 1000000);
        EXPECT_EQ(Get_Festgeld(m.Festgeld[0]).Betrag, 0);
        EXPECT_EQ(m.Finanzzeilen[FINANZZEILE_ZINSEN_RATEN], 0);
    }
}

TEST_F(Festgeld_Test, AnEarlySaleCreditsTheAmountAndFreesTheSlot)
{
    Manager_Satz& m = Manager[0];
    m.Kontostand = 0;
    Set_Festgeld(m.Festgeld[1], Festgeld{200000, 3000, 70, 2, 1});
    Set_Festgeld(m.Festgeld[4], Festgeld{300000, 4000, 75, 5, 2});
    Requester_Antworten({1});
    // row 1 of the owned view is slot 4
    EXPECT_EQ(Sell_Festgeld(1), 1);
    EXPECT_EQ(m.Kontostand, 300000);
    EXPECT_EQ(m.Finanzzeilen[FINANZZEILE_ZINSEN_MIETEN], 300000);
    EXPECT_EQ(Get_Festgeld(m.Festgeld[4]).Betrag, 0);
    EXPECT_EQ(Get_Festgeld(m.Festgeld[1]).Betrag, 200000);
    // a row beyond the deposits held sells nothing
    EXPECT_EQ(Sell_Festgeld(1), 0);
    // the freed slot takes the next purchase after the first free one
    m.Kontostand = 1000000;
    Set_Festgeld(m.Festgeld[0], Festgeld{1, 1, 1, 1, 1});
    for (int i : {2, 3}) Set_Festgeld(m.Festgeld[i], Festgeld{1, 1, 1, 1, 1});
    Requester_Antworten({1});
    Klicks(1);
    EXPECT_EQ(Buy_Festgeld(2), 1);
    EXPECT_EQ(Get_Festgeld(m.Festgeld[4]).Betrag, 100000);
}

// The depot's heads "Zinssatz" and "Auszahlung" and the maturity date stay
// apart: no ink on the border of the rate's and the maturity's plates, none
// at the maturity plate's ends.
TEST_F(Festgeld_Test, TheDepotsRateAndMaturityHeadsAndTheDateStayApart)
{
    Set_Festgeld(Manager[0].Festgeld[0], Festgeld{1000000, 0, 72, 1, 0});
    Bild* arbeit = Alloc_Bild(640, 480, 16);
    Bild* grund = Alloc_Bild(640, 480, 16);
    ASSERT_TRUE(arbeit && grund);
    Fill_Rect(grund, 0, 0, 640, 480, 0);
    Get_Tabelle_Festgeld_Depot(arbeit, grund);
    const int top = 180 - (14 + 60) / 2;
    const auto tinte = [&](int x, int y0) {
        int n = 0;
        for (int y = y0; y < y0 + 12; y++) n += Screen(FINANZ_PANEL_X + x, FINANZ_PANEL_Y + y) == FINANZ_TEXTFARBE;
        return n;
    };
    for (int x : {376, 377, 378, 379, 380, 438, 439})
        for (int y : {top + 24, top + 40}) EXPECT_EQ(tinte(x, y), 0) << "x " << x << ", y " << y;
    // the date is there, in its plate
    int datum = 0;
    for (int x = 381; x < 438; x++) datum += tinte(x, top + 40);
    EXPECT_GT(datum, 20);
    Free_Bild(arbeit);
    Free_Bild(grund);
}

}  // namespace
