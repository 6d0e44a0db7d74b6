#include "business/angebot.h"

#include <gtest/gtest.h>

#include "screens/squad/angebot_seite.h"
#include "support/angebot_welt.h"
#include "support/druck_ausklingen.h"
#include "support/wahl_schirm.h"
#include "ui/requester.h"

namespace {

constexpr int DRUCK_VERKAEUFER = 10;
constexpr int DRUCK_SPIELER = DRUCK_VERKAEUFER * 20 + 3;

// The offer screen on a place of the market: "Abbruch" pressed, the hand
// gone on to "Spielerinfo" beside it. Let go on "Abbruch" the screen ends at
// once; let go off it, nothing happens (the player's card would stand over
// the screen and take the later click on "Abbruch").
class Angebot_Druck_Test : public Wahl_Schirm, public testing::WithParamInterface<Druck_Fall> {
protected:
    void SetUp() override
    {
        Wahl_Schirm::SetUp();
        Knopf_Masken();
        Arbeits_Bild = arbeit;
        Global_Rasen_Bild = grund;
        angebot_welt::Platz(0, DRUCK_SPIELER, DRUCK_VERKAEUFER, 100000, 10000);
    }
    void TearDown() override
    {
        Arbeits_Bild = nullptr;
        Global_Rasen_Bild = nullptr;
        Wahl_Schirm::TearDown();
    }
    static int Mitte_X(int k) { return Angebot_Knoepfe[k].X + 36; }
    static int Mitte_Y(int k) { return Angebot_Knoepfe[k].Y + 8; }
};

TEST_P(Angebot_Druck_Test, AbbruchLeavesWhenLetGoOnItAndTheNeighbourNeverActs)
{
    const Druck_Fall& f = GetParam();
    constexpr int ABBRUCH = 0, SPIELERINFO = 1;
    const uint64_t ende = f.skript(Host_Time_Us() + 1500000, Mitte_X(ABBRUCH), Mitte_Y(ABBRUCH),
                                   Mitte_X(SPIELERINFO), Mitte_Y(SPIELERINFO));
    // the way out for the cases that click nothing
    const uint64_t spaeter = ende + 1000000;
    Klick_Bei(spaeter, Mitte_X(ABBRUCH), Mitte_Y(ABBRUCH));
    Waechter(spaeter + 5000000);
    EXPECT_EQ(Get_Tabelle_Angebot(0, 0, -1, 0), 0);
    const bool sofort = Host_Time_Us() < spaeter;
    Druck_Fall_Ausklingen();
    EXPECT_EQ(Auto_Klick, 0) << "the player's card took the later click";
    EXPECT_EQ(sofort, Druck_Fall_Klicks(f) > 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Angebot_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
