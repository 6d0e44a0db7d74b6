// The camp page's rules without a screen: the day programme's sliders and
// the price of a camp.

#include "screens/squad/trainingslager_seite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// The middle of the switch of map a (0 home, 1 abroad).
std::pair<int, int> Schalter(int a) { return {(a == 0 ? 236 : 336) + 32, 390 + 40}; }

// One pass of the Termine page's loop over the camps: a switch pressed
// builds the page again for the other map; the map switched to, or -1.
int Termine_Runde()
{
    Eingabe_Abfragen();
    if (!Handle_Trainingslager_Seite(Arbeits_Bild)) return -1;
    Free_Trainingslager_Seite();
    Draw_Trainingslager_Buttons(Arbeits_Bild);
    Get_Tabelle_TrainingsLager(Arbeits_Bild, Global_Rasen_Bild);
    return Lager_Ausland;
}

// A press on the switch of the other map switches to it, though the hand
// went on to the lit switch of the map shown; a press on that one, a quick
// second press included, switches nothing; a right press neither.
TEST_P(Trainingslager_Druck, APressOnTheSwitchShowsItsMap)
{
    const Druck_Fall& f = GetParam();
    for (const int von : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "the map shown " << von);
        Lager_Ausland = von;
        Get_Tabelle_TrainingsLager(Arbeits_Bild, Global_Rasen_Bild);
        const auto [x, y] = Schalter(1 - von);
        const auto [nx, ny] = Schalter(von);
        const Druck_Zaehlung z = Druck_Runden(f, x, y, nx, ny, 1 - von, von, Termine_Runde);
        EXPECT_EQ(z.gedrueckt, std::min(Druck_Erwartet(f, false), 1));
        EXPECT_EQ(z.nachbar, 0);
        EXPECT_EQ(z.andere, 0);
        Free_Trainingslager_Seite();
    }
    Lager_Ausland = 0;
}

// Two quick presses, the first on the switch, the second at once on the
// switch beside it (the hand going on as it lets go): the page is built
// anew for the first, and the second, made meanwhile, is its next click.
TEST_F(Trainingslager_Druck, AQuickSecondPressOnTheOtherSwitchSwitchesBack)
{
    Lager_Ausland = 0;
    Get_Tabelle_TrainingsLager(Arbeits_Bild, Global_Rasen_Bild);
    const auto [ax, ay] = Schalter(1);
    const auto [hx, hy] = Schalter(0);
    const uint64_t t = Host_Time_Us() + 200000;
    Host_Script_Event(t - 100000, Maus_Bewegung(ax, ay));
    Host_Script_Event(t, Maus_Knopf(1, ax, ay));
    Host_Script_Event(t + 10000, Maus_Knopf(0, ax, ay));
    Host_Script_Event(t + 10000, Maus_Bewegung(hx, hy));
    Host_Script_Event(t + 20000, Maus_Knopf(1, hx, hy));
    Host_Script_Event(t + 30000, Maus_Knopf(0, hx, hy));
    Host_Script_Event(t + 30000, Maus_Bewegung(hx + 100, hy));
    std::vector<int> karten;
    while (Host_Time_Us() < t + 1000000 || Host_Events_Pending()) {
        Host_Advance_Us(5000);
        if (const int a = Termine_Runde(); a >= 0) karten.push_back(a);
    }
    EXPECT_EQ(karten, (std::vector<int>{1, 0})) << "abroad, then home again";
}


// The camps fade in as the page opens; a press made meanwhile cuts the fade
// short, and it is the fade's: the page waits for its release and takes it
// for no camp, though it was made on one.
TEST_F(Trainingslager_Druck, APressDuringTheFadeCutsItShortAndChoosesNoCamp)
{
    Lager_Ausland = 0;
    uint64_t t = Host_Time_Us();
    Get_Tabelle_TrainingsLager(Arbeits_Bild, Global_Rasen_Bild);
    const uint64_t ganz = Host_Time_Us() - t;
    ASSERT_GT(ganz, 0u) << "the panel fades in";

    int x = 0, y = 0;
    Lager_Ort_Position(0, 2, &x, &y);
    t = Host_Time_Us();
    const uint64_t druck = t + ganz / 4;  // a quarter into the fade
    Host_Script_Event(druck, Maus_Bewegung(x + 15, y + 17));
    Host_Script_Event(druck, Maus_Knopf(1, x + 15, y + 17));
    Host_Script_Event(druck + MAUS_MIN_DRUCK_US + 5000, Maus_Knopf(0, x + 15, y + 17));
    Get_Tabelle_TrainingsLager(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_LT(Host_Time_Us() - t, ganz / 2 + MAUS_MIN_DRUCK_US + 5000) << "the fade was cut short";
    int genommen = 0;
    while (Host_Events_Pending() || Host_Time_Us() < druck + 300000) {
        Host_Advance_Us(5000);
        Eingabe_Abfragen();
        int gedrueckt = -1;
        Hit_Lager_Ort(&gedrueckt);
        genommen += gedrueckt >= 0;
    }
    EXPECT_EQ(genommen, 0);
}

}  // namespace
