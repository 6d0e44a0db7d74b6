// The building tabs of the stadium page: the buildings they start and the
// page driven through the Verein menu with scripted input.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/zuruecksetzen.h"
#include "business/stadionbau.h"
#include "screens/club/menu_verein.h"
#include "screens/club/stadion_ausbau.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "world/stadion_alterung.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "system/schirm_bilder.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

constexpr int VEREIN = 5;

class Stadion_Ausbau_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Spielstufe = 4;
        Ein_Mensch(VEREIN, Mensch_Flagge::Lassen);
        Manager[0].Kontostand = 5000000;
        Manager[0].Kreditlinie = 0;
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }
    static uint8_t* S() { return Vereinsstadion[VEREIN]; }
    static std::string Frage() { return Requester_Aufrufe().empty() ? "" : Requester_Aufrufe().front().text; }
};

TEST_F(Stadion_Ausbau_Test, APeripheryItemBuiltAgainAddsHalfItsWeeksLeftAndPlansOneLevelMore)
{
    // item 6 (a stand of 6 weeks): level 1, level 2 planned, 10 weeks left
    S()[ST_STUFE + 6] = 0x21;
    S()[ST_BAUWOCHEN + 6] = 10;
    Requester_Antworten({1});
    ASSERT_EQ(Peripherie_Bauen(6, 4), 1);
    EXPECT_NE(Frage().find("11 Wochen"), std::string::npos) << Frage();
    EXPECT_EQ(S()[ST_STUFE + 6], 0x31);
    EXPECT_EQ(S()[ST_BAUWOCHEN + 6], 5 + 6);
    EXPECT_EQ(Manager[0].Kontostand, 5000000 - 280000 * 96 / 100);
}

TEST_F(Stadion_Ausbau_Test, BuildingItemZeroLosesItsLevelUntilItIsDone)
{
    S()[ST_STUFE + 0] = 0x02;
    Requester_Antworten({1});
    ASSERT_EQ(Peripherie_Bauen(0, 0), 1);
    EXPECT_NE(Frage().find("45 Wochen"), std::string::npos) << Frage();
    EXPECT_EQ(S()[ST_STUFE + 0], 0x30);
    EXPECT_EQ(S()[ST_BAUWOCHEN + 0], 45);

    // at its highest level nothing is asked; a no changes nothing
    Requester_Reset();
    EXPECT_EQ(Peripherie_Bauen(0, 0), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    S()[ST_STUFE + 4] = 0x01;
    Requester_Antworten({0});
    EXPECT_EQ(Peripherie_Bauen(4, 0), 0);
    EXPECT_EQ(S()[ST_STUFE + 4], 0x01);
    EXPECT_EQ(S()[ST_BAUWOCHEN + 4], 0);
}

TEST_F(Stadion_Ausbau_Test, AFacilityIsRaisedByTheLevelsChosen)
{
    S()[ST_HALLEN_STUFE + 0] = 1;
    Requester_Antworten({0});  // no hurry
    ASSERT_EQ(Innenanlage_Bauen(0, 1, 95), 1);
    EXPECT_EQ(S()[ST_HALLEN_STUFE + 0], 0x31);
    EXPECT_EQ(S()[ST_BAUWOCHEN + ERSTER_HALLEN_TEIL], 15);
    EXPECT_EQ(Manager[0].Kontostand, 5000000 - 2 * 900000 * 95 / 100);
    EXPECT_EQ(Innenanlage_Bauen(0, 0, 95), 0) << "being built";
    EXPECT_EQ(Innenanlage_Bauen(2, 1, 95), 0) << "above the highest level";
}

TEST_F(Stadion_Ausbau_Test, AStandBuildingPlansTheBlockAndTakesItOutOfTheCapacity)
{
    for (int b = 0; b < 8; b++) S()[ST_KAPAZITAET + b] = 5;
    Dauerkarten[VEREIN] = 38000;
    Requester_Antworten({0});
    ASSERT_EQ(Tribuene_Bauen(0, 8000, 1, 0, 100), 1);
    EXPECT_EQ(S()[ST_KAPAZITAET_NEU], 8);
    EXPECT_EQ(S()[ST_BLOCK_FLAGS] >> 4, BLOCK_DACH);
    EXPECT_EQ(S()[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL], 30);
    EXPECT_EQ(S()[ST_GESAMT], 35);
    EXPECT_EQ(Dauerkarten[VEREIN], 35000);
    EXPECT_LT(Manager[0].Kontostand, 5000000 - 1620000) << "the building and the ticket holders are paid";

    // nothing to build starts nothing; a refused payment leaves the block
    Requester_Reset();
    EXPECT_EQ(Tribuene_Bauen(1, 5000, 0, 0, 100), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    Manager[0].Kontostand = 0;
    Requester_Antworten({0});
    EXPECT_EQ(Tribuene_Bauen(1, 12000, 1, 1, 100), 0);
    EXPECT_EQ(S()[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + 1], 0);
    EXPECT_EQ(S()[ST_KAPAZITAET_NEU + 1], 0);
}

// ---- the page in the Verein menu --------------------------------------------------

class Stadion_Seite_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Ein_Mensch(VEREIN, Mensch_Flagge::Lassen);
        Manager[0].Kontostand = 5000000;
        Manager[0].Kreditlinie = 0;
        Knopf_Masken();
        zeiger = new Unsichtbarer_Zeiger;
        Menu_Bilder();
        for (int b = 0; b < 8; b++) Vereinsstadion[VEREIN][ST_KAPAZITAET + b] = 5;
        Vereinsstadion[VEREIN][ST_HALLEN_STUFE + 1] = 1;
        Angebots_Startwert = 31337;
    }
    void TearDown() override
    {
        Free_Weltdaten();
        Ui_Spiel::TearDown();
        delete zeiger;
    }
    Unsichtbarer_Zeiger* zeiger = nullptr;
    static uint8_t* S() { return Vereinsstadion[VEREIN]; }
    // The stadium page with the clicks given (from a moment after it stands),
    // then a right click that leaves.
    static void Seite(std::initializer_list<std::pair<int, int>> klicks)
    {
        Menu_Zustand.navigation = 15;
        uint64_t t = Host_Time_Us() + 3000000;
        for (auto [x, y] : klicks) t = Ui_Spiel_Klick(x, y, 1, t + 600000);
        Ui_Spiel_Klick(320, 470, 2, t + 800000);
        Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    }
};

TEST_F(Stadion_Seite_Test, AFacilityIsBuiltFromItsIconAndTheGeneratorGoesOnUndisturbed)
{
    Zufall_Spiel_Zustand = 4711;
    Requester_Antworten({0});  // no hurry
    // the icon of facility 1, then "ausbauen" under its first option
    Seite({{500, 80 + 25 + 10}, {136, 381}});
    EXPECT_EQ(Verein_Seite, 5);
    EXPECT_EQ(S()[ST_HALLEN_STUFE + 1], 0x21);
    EXPECT_EQ(S()[ST_BAUWOCHEN + ERSTER_HALLEN_TEIL + 1], 12);
    const int d = Get_Bau_Rabatt(0);
    EXPECT_EQ(Manager[0].Kontostand, 5000000 - 750000 * (100 - d) / 100);
    EXPECT_EQ(Zufall_Spiel_Zustand, 4711) << "the discount puts the game generator back";
}

TEST_F(Stadion_Seite_Test, AStandGetsARoofFromItsDialog)
{
    Requester_Antworten({0});
    // tab "Tribünen", block B's icon, the roof picture, "ausbauen"
    Seite({{268, 440}, {500, 80 + 25 + 10}, {238, 328}, {146, 381}});
    EXPECT_EQ(S()[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + 1], 37);
    EXPECT_EQ(S()[ST_BLOCK_FLAGS + 1] >> 4, BLOCK_DACH);
    EXPECT_EQ(S()[ST_KAPAZITAET_NEU + 1], 5);
    const int d = Get_Bau_Rabatt(0);
    EXPECT_EQ(Manager[0].Kontostand, 5000000 - 5 * 350000 * 30 / 100 * (100 - d) / 100);
}

// Each option's price stays in its own column of the facility box: between
// the end of one and the start of the next a gap without ink.
TEST_F(Stadion_Seite_Test, TheFacilityOptionsPricesDoNotRunTogether)
{
    for (int k : {0, 1, 7}) {
        SCOPED_TRACE(k);
        S()[ST_HALLEN_STUFE + k] = 0;
        const int n = Draw_Innenanlage_Info(k, S());
        ASSERT_GE(n, 2);
        for (int j = 1; j < n; j++)
            for (int y = 288 + 64; y < 288 + 80; y++)
                for (int x = 100 + 70 * j - 3; x < 100 + 70 * j; x++)
                    EXPECT_NE(Screen(x, y), 0x0821) << "column " << j << " at " << x << "," << y;
    }
}

// The discount line is the cost box's last: its caption keeps its baseline
// inside the box, with a blank row under it before the band below begins.
TEST_F(Stadion_Seite_Test, TheCostBoxKeepsItsDiscountLineWhole)
{
    constexpr int X = 380, Y = 288, HO = 80;
    Draw_Ausbau_Kosten(1, 0x40 | 1, "750.000 DM", 97);
    auto tinte = [](int y) {
        int n = 0;
        for (int x = X + 4; x < X + 44; x++) n += Screen(x, y) == 0x0821;
        return n;
    };
    EXPECT_EQ(tinte(Y + HO - 1), 0) << "\"Rabatt:\" reaches the box's last row";
    int zeilen = 0;
    for (int y = Y + HO - 12; y < Y + HO; y++) zeilen += tinte(y) > 0;
    EXPECT_GE(zeilen, 8) << "the caption is drawn at all";
}

TEST_F(Stadion_Seite_Test, NothingIsBuiltInTheFutureView)
{
    // "Zukunft", then the icon of facility 1
    Seite({{420, 381}, {500, 80 + 25 + 10}, {136, 381}});
    EXPECT_EQ(S()[ST_HALLEN_STUFE + 1], 1);
    EXPECT_EQ(Manager[0].Kontostand, 5000000);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

// ---- A press on a facility's icon, the hand going on to the next one ----------

class Stadion_Icon_Druck_Faelle : public Stadion_Seite_Test, public testing::WithParamInterface<Druck_Fall> {};

// The facilities' icons act at the press: a press on facility 1's icon opens
// its dialog, though the hand went on to facility 2's before the page looked
// (one more press while the dialog stands opens nothing), and "ausbauen"
// then builds facility 1, never 2; a right press leaves the page and builds
// nothing.
TEST_P(Stadion_Icon_Druck_Faelle, TheFacilityPressedIsBuiltNotTheOneTheHandWentOnTo)
{
    const Druck_Fall& f = GetParam();
    Requester_Antworten({0});  // no hurry
    const uint8_t zweite = S()[ST_HALLEN_STUFE + 2];
    Menu_Zustand.navigation = 15;
    uint64_t t = f.skript(Host_Time_Us() + 3000000, 500, 80 + 25 + 10, 500, 80 + 2 * 25 + 10);
    if (f.knopf == 1) {
        t = Ui_Spiel_Klick(136, 381, 1, t + 600000);
        Ui_Spiel_Klick(320, 470, 2, t + 800000);
    }
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    EXPECT_EQ(Verein_Seite, 5);
    EXPECT_EQ(S()[ST_HALLEN_STUFE + 1], f.knopf == 1 ? 0x21 : 1);
    EXPECT_EQ(S()[ST_HALLEN_STUFE + 2], zweite);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Stadion_Icon_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
