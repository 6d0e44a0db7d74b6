// The camp page's rules without a screen: the day programme's sliders and
// the price of a camp.

#include "screens/squad/trainingslager_seite.h"

#include <gtest/gtest.h>

#include "app/zuruecksetzen.h"
#include "support/test_kader.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

class Trainingslager_Seite_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        Manager_Aktuell = 0;
        Manager[0].Verein = 5;
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }
    static uint8_t* W() { return Manager[0].Trainingsstufen; }
    static int Summe() { return W()[0] + W()[1] + W()[2]; }
};

TEST_F(Trainingslager_Seite_Test, TheFirstThreeSlidersLeaveErholungAThirdOfTheirSum)
{
    Set_Tagesprogramm(0, 90);
    Set_Tagesprogramm(1, 60);
    Set_Tagesprogramm(2, 30);
    EXPECT_EQ(W()[3], 40);
    Set_Tagesprogramm(2, 100);
    EXPECT_EQ(W()[3], 17) << "100 - 250 / 3";
}

TEST_F(Trainingslager_Seite_Test, ErholungMovesTheOthersUntilTheirSumFits)
{
    struct Fall {
        const char* name;
        uint8_t vorher[3];
        int erholung;
        int summe;  // of the three afterwards
    } faelle[] = {
        {"all rest: down to nothing, then one step up", {90, 60, 30}, 100, 1},
        {"no rest: all up to the top", {90, 60, 30}, 0, 300},
        {"half: down to the sum that leaves it, then one step up", {90, 60, 30}, 50, 151},
        {"already fitting: one step up", {50, 50, 50}, 50, 151},
        {"values of a damaged save are cut first", {200, 250, 255}, 0, 300},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i < 3; i++) W()[i] = f.vorher[i];
        Set_Tagesprogramm(3, f.erholung);
        EXPECT_EQ(W()[3], f.erholung);
        EXPECT_EQ(Summe(), f.summe);
        for (int i = 0; i < 3; i++) EXPECT_LE(W()[i], 100) << i;
    }
}

TEST_F(Trainingslager_Seite_Test, APriceIsPerDayAndPlayerAndAbroadWithoutTheTravelDays)
{
    Test_Kader(5, 100, 50, 50);  // sixteen players
    struct Fall {
        int lager, tage, ausland;
        int32_t preis;
    } faelle[] = {
        {0, 5, 0, 5 * 80000},
        {7, 1, 0, 200000 + 80000},
        {8, 5, 1, 3 * 80000 + 1000},
        {15, 4, 1, 2 * (250000 + 80000) + 3800},
        {9, 1, 1, 1300},  // shorter than the travel: the flight only
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Calc_Lager_Preis(5, f.lager, f.tage, f.ausland), f.preis) << f.lager << " " << f.tage;
}

}  // namespace

#include "support/druck_runden.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"

namespace {

// The camp page of manager 0 (club 5) on the in-memory screen.
class Trainingslager_Druck : public Ui_Spiel, public testing::WithParamInterface<Druck_Fall> {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Ein_Mensch(5);
        schirm.Auf(Arbeits_Bild);
    }
    void TearDown() override
    {
        Free_Trainingslager_Seite();
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild));
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    Menu_Schirm schirm;
};

// A press on a camp's place on the map takes that camp once a press, though
// the hand went on to the place beside it; a right press takes none.
TEST_P(Trainingslager_Druck, APressTakesTheCampItWasMadeOn)
{
    const Druck_Fall& f = GetParam();
    Get_Tabelle_TrainingsLager(Arbeits_Bild, Global_Rasen_Bild);
    const auto mitte = [](int ort) {
        int x = 0, y = 0;
        Lager_Ort_Position(Lager_Ausland, ort, &x, &y);
        return std::pair{x + 15, y + 17};
    };
    for (const auto& [ort, nachbar] : {std::pair{0, 1}, std::pair{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "camp " << ort << ", the hand on to " << nachbar);
        const auto [x, y] = mitte(ort);
        const auto [nx, ny] = mitte(nachbar);
        const Druck_Zaehlung z = Druck_Runden(f, x, y, nx, ny, ort, nachbar, [] {
            Eingabe_Abfragen();
            int gedrueckt = -1;
            Hit_Lager_Ort(&gedrueckt);
            return gedrueckt;
        });
        EXPECT_EQ(z.gedrueckt, Druck_Erwartet(f, false));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Trainingslager_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
