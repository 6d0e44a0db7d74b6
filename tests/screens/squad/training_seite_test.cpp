// The training page of the Setup menu driven by scripted clicks: the group
// loads and emphases with their automatics, the warning form of the lit
// buttons, and the player list with its programmes and loads.

#include "screens/squad/training_seite.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "business/training.h"
#include "gfx/primitive.h"
#include "screens/squad/aufstellung.h"
#include "screens/squad/menu_setup.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/test_kader.h"
#include "support/ui_spiel.h"
#include "system/all_datei.h"
#include "gfx/bild.h"
#include "ui/warnlampen.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

constexpr int TRAINING_VEREIN = 5;
constexpr int TRAINING_MENU_X = 576 + 24, TRAINING_MENU_Y = 416 + 24;
constexpr int GRUPPE_Y[4] = {20, 50, 30, 70};

// The middle of a text button of the page.
int Knopf_X(int k) { return Training_Buttons[k].X + 36; }
int Knopf_Y(int k) { return Training_Buttons[k].Y + 8; }

class Training_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Knopf_Masken();
        ASSERT_TRUE(Alloc_Weltdaten());
        Ein_Mensch(TRAINING_VEREIN);
        Test_Kader(TRAINING_VEREIN, 100, 50, 50);
        for (uint8_t& b : Manager[0].Trainingsplan) b = 2;
        // set up, master switch on, no automatics
        Auto() = TRAINING_AUTO_BEREIT | TRAINING_AUTO_AN;
        Setup_Seite = 5;
        schirm.Auf(Arbeits_Bild);
    }
    void TearDown() override
    {
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild)) << "the menu ended only by the guard";
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    static uint8_t& Auto() { return Formation_Wahl[0][FORMATION_WAHL_TRAINING]; }
    // The menu runs the script and is left by its main-menu icon.
    void Lauf(uint64_t t)
    {
        Ui_Spiel_Klick(TRAINING_MENU_X, TRAINING_MENU_Y, 1, t + 300000);
        Menu_Setup(Arbeits_Bild, 0, Setup_FButtons, 0);
    }
    // Only the first n places of the club's squad hold players.
    static void Kader_Kuerzen(int n)
    {
        for (int i = n; i < 16; i++) Test_Kader_Eintrag(TRAINING_VEREIN, i) = KADER_LEER;
    }
    static uint64_t Lastknopf(int gruppe, int stufe, uint64_t t = 0)
    {
        return Ui_Spiel_Klick(108 + 110 * gruppe + 30 * stufe + 16, 170 + GRUPPE_Y[gruppe] + 16, 1, t);
    }
    static uint64_t Programm(int zeile, int j, uint64_t t)
    {
        return Ui_Spiel_Klick(396 + 48 * (j / 3) + 6, 82 + 19 * (j % 3) + 60 * zeile + 6, 1, t);
    }
    static uint64_t Spieler_Panel(uint64_t t = 0) { return Ui_Spiel_Klick(Knopf_X(TK_SPIELER), Knopf_Y(TK_SPIELER), 1, t); }
    Menu_Schirm schirm;
};

TEST(Training_Summe, CountsOnlyLoadsAboveNormal)
{
    struct Fall {
        uint8_t werte[4];
        int summe;
    } faelle[] = {
        {{2, 2, 2, 2}, 0}, {{3, 3, 3, 3}, 4}, {{1, 1, 1, 3}, 0}, {{1, 3, 3, 2}, 1}, {{3, 1, 3, 2}, 1},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Calc_Trainingssumme(f.werte, 4), f.summe);
}

TEST_F(Training_Test, StoringTheTogglesKeepsTheHighBitsAndClearsBitsFourAndFive)
{
    struct Fall {
        uint8_t vorher;
        bool an[4];
        uint8_t nachher;
    } faelle[] = {
        {0xFF, {false, false, false, false}, 0xC0},
        {0x30, {true, false, true, false}, 0x05},
        {0x4F, {false, true, false, true}, 0x4A},
    };
    for (const Fall& f : faelle) {
        Auto() = f.vorher;
        for (int i = 0; i < 4; i++) Training_Buttons[TK_AUTO_TYP + i].Gewaehlt = f.an[i];
        Store_Training_Optionen(Training_Buttons);
        EXPECT_EQ(Auto(), f.nachher) << int(f.vorher);
    }
}

TEST_F(Training_Test, LitLoadButtonsTakeTheWarningFormWhenTheLoadsAddUpAboveNormal)
{
    Bild* knoepfe = Load_All_Cut(Make_Path("training.all", DIR_GRAFIK), Paletten_Puffer, 16, 0, 142, 64, 64);
    ASSERT_NE(knoepfe, nullptr);
    const uint16_t normal = uint16_t(Read_Pixel(knoepfe, 16, 16));
    const uint16_t warnung = uint16_t(Read_Pixel(knoepfe, 16, 48));
    Free_Bild(knoepfe);
    ASSERT_NE(normal, warnung);
    struct Fall {
        uint8_t last;
        uint16_t farbe;
    } faelle[] = {{3, warnung}, {2, normal}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.last));
        for (int g = 0; g < 4; g++) Manager[0].Trainingsplan[g] = f.last;
        Ui_Spiel_Klick(320, 240, 2);
        Menu_Setup(Arbeits_Bild, 0, Setup_FButtons, 0);
        for (int g = 0; g < 4; g++)
            EXPECT_EQ(Screen(108 + 110 * g + 16, 170 + GRUPPE_Y[g] + 16), f.farbe) << "group " << g;
    }
}

TEST_F(Training_Test, AHandSetLoadSwitchesAutoTypOffAndStays)
{
    Auto() |= TRAINING_AUTO_GRUPPEN;
    uint64_t t = Lastknopf(1, 0);
    t = Lastknopf(3, 2, t + 200000);
    Lauf(t);
    EXPECT_EQ(Manager[0].Trainingsplan[1], 1);
    EXPECT_EQ(Manager[0].Trainingsplan[3], 3);
    EXPECT_EQ(Auto() & TRAINING_AUTO_GRUPPEN, 0);
    EXPECT_EQ(Training_Buttons[TK_AUTO_TYP].Gewaehlt, 0) << "the toggle shows it";
    EXPECT_EQ(Training_Werte.gruppe[1], 1);
    // the club business leaves the hand-set plan alone from now on
    Set_Trainingsplan_Automatik(0);
    EXPECT_EQ(Manager[0].Trainingsplan[1], 1);
    EXPECT_EQ(Manager[0].Trainingsplan[3], 3);
}

// A press on a load button sets the load pressed, wherever the hand went
// after it (onto the next button of the group): never the neighbour's, and a
// second quick press on it changes nothing more. A right press sets none.
class Training_Druck_Test : public Training_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Training_Druck_Test, APressSetsTheLoadPressed)
{
    const Druck_Fall& f = GetParam();
    auto x = [](int gruppe, int stufe) { return 108 + 110 * gruppe + 30 * stufe + 16; };
    auto y = [](int gruppe) { return 170 + GRUPPE_Y[gruppe] + 16; };
    // group 1's first level, the hand on to its second; group 3's third, on to its second
    uint64_t t = f.skript(Host_Time_Us() + 300000, x(1, 0), y(1), x(1, 1), y(1));
    t = f.skript(t, x(3, 2), y(3), x(3, 1), y(3));
    Lauf(t);
    while (Host_Events_Pending()) Host_Advance_Us(10000);
    EXPECT_EQ(Manager[0].Trainingsplan[1], f.knopf == 1 ? 1 : 2);
    EXPECT_EQ(Manager[0].Trainingsplan[3], f.knopf == 1 ? 3 : 2);
    EXPECT_EQ(Manager[0].Trainingsplan[0], 2) << "the groups not pressed";
    EXPECT_EQ(Manager[0].Trainingsplan[2], 2);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Training_Druck_Test, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

TEST_F(Training_Test, AClickOnAnEmphasisSetsItAndSwitchesAutoArtOff)
{
    Auto() |= TRAINING_AUTO_SCHWERPUNKTE;
    // "Schnelligkeit" (attribute 7: column 1, row 2), its third marker
    const uint64_t t = Ui_Spiel_Klick(250 + 230 + 40 + 6, 296 + 36 + 6);
    Lauf(t);
    EXPECT_EQ(Manager[0].Trainingsplan[PLAN_SCHWERPUNKT + TA_SCHNELLIGKEIT], 3);
    EXPECT_EQ(Auto() & TRAINING_AUTO_SCHWERPUNKTE, 0);
    EXPECT_EQ(Training_Buttons[TK_AUTO_ART].Gewaehlt, 0);
}

TEST_F(Training_Test, SwitchingAutoArtOnReplacesTheEmphasesAtOnce)
{
    for (int a = 0; a < TRAINING_ATTRIBUTE; a++) Manager[0].Trainingsplan[PLAN_SCHWERPUNKT + a] = 3;
    Lauf(Ui_Spiel_Klick(Knopf_X(TK_AUTO_ART), Knopf_Y(TK_AUTO_ART)));
    EXPECT_EQ(Auto() & TRAINING_AUTO_SCHWERPUNKTE, TRAINING_AUTO_SCHWERPUNKTE);
    EXPECT_EQ(Training_Buttons[TK_AUTO_ART].Gewaehlt, 1);
    // the squad's traits are all 0: the automatic plan is no longer all high
    const uint8_t* plan = Manager[0].Trainingsplan + PLAN_SCHWERPUNKT;
    EXPECT_FALSE(std::all_of(plan, plan + TRAINING_ATTRIBUTE, [](uint8_t v) { return v == 3; }));
    for (int a = 0; a < TRAINING_ATTRIBUTE; a++) EXPECT_EQ(Training_Werte.schwerpunkt[a], plan[a]) << a;
}

TEST_F(Training_Test, TheListShowsFiveRowsAndScrollsByWhatIsLeft)
{
    struct Fall {
        int spieler, zeilen, bereich;
    } faelle[] = {{7, 5, 2}, {5, 5, 0}, {3, 3, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spieler);
        Test_Kader(TRAINING_VEREIN, 100, 50, 50);
        Kader_Kuerzen(f.spieler);
        Get_Tabelle_Training_Spieler(Arbeits_Bild, Global_Rasen_Bild);
        EXPECT_EQ(Training_Zeilen(), f.zeilen);
        EXPECT_EQ(Training_Regler.Max_Y, f.bereich);
        Regler_Wert = f.bereich + 3;
        Callback_Training_Scroll();
        Regler_Wert = -1;
        EXPECT_EQ(Training_Oben, f.bereich) << "never beyond the last rows";
        Training_DeInit();
    }
}

TEST_F(Training_Test, ASecondClickOnAProgrammeRemovesItAlsoAfterReopening)
{
    Kader_Kuerzen(7);
    Kaderplatz_Tabelle[0][1].Training = 2;  // load 2, no programme
    uint64_t t = Spieler_Panel();
    t = Programm(1, 4, t + 300000);
    Lauf(t);
    EXPECT_EQ(Kaderplatz_Tabelle[0][1].Training, (5 << 2) | 2) << "Zweikampf, the load kept";
    t = Programm(1, 4, Ui_Spiel_Klick(320, 240, 0) + 800000);
    Lauf(t);
    EXPECT_EQ(Kaderplatz_Tabelle[0][1].Training, 2);
    EXPECT_EQ(Training_Buttons[TK_SPIELER].Gewaehlt, 1) << "the panel stays chosen";
    Lauf(Ui_Spiel_Klick(320, 240, 0));
    EXPECT_EQ(Training_Werte.programm[1], 0);
    EXPECT_EQ(Training_Werte.last[1], 2);
}

TEST_F(Training_Test, AHandChosenProgrammeSwitchesAutoSonderOffButNotAutoInten)
{
    Kader_Kuerzen(7);
    Auto() |= TRAINING_AUTO_PROGRAMM | TRAINING_AUTO_SPIELER;
    uint64_t t = Spieler_Panel();
    t = Programm(0, 0, t + 300000);
    Lauf(t);
    EXPECT_EQ(Auto() & TRAINING_AUTO_PROGRAMM, 0);
    EXPECT_EQ(Auto() & TRAINING_AUTO_SPIELER, TRAINING_AUTO_SPIELER);
    EXPECT_EQ(Training_Buttons[TK_AUTO_SONDER].Gewaehlt, 0);
    EXPECT_EQ(Training_Buttons[TK_AUTO_INTEN].Gewaehlt, 1);
    EXPECT_EQ(Kaderplatz_Tabelle[0][0].Training >> 2, 1) << "Kondition";
}

TEST_F(Training_Test, AClickOnALoadMarkerSetsThePlayersLoad)
{
    Kader_Kuerzen(7);
    Kaderplatz_Tabelle[0][2].Training = (3 << 2) | 1;
    Auto() |= TRAINING_AUTO_SPIELER;
    uint64_t t = Spieler_Panel();
    t = Ui_Spiel_Klick(286 + 40 + 6, 101 + 120 + 6, 1, t + 300000);
    Lauf(t);
    EXPECT_EQ(Kaderplatz_Tabelle[0][2].Training, (3 << 2) | 3) << "the programme kept";
    EXPECT_EQ(Auto() & TRAINING_AUTO_SPIELER, 0);
}

}  // namespace

namespace {

// The page is built anew on each switch between its panels: it takes the
// player icons once while it is open and gives them back when it closes, so
// nothing it loaded stays held to the end of the game.
TEST_F(Training_Test, ThePageHoldsThePlayerIconsOnceWhileOpen)
{
    const uint8_t vorher = Symbole.zaehler[4];
    Get_Tabelle_Training_Team(Arbeits_Bild, Global_Rasen_Bild);
    Get_Tabelle_Training_Spieler(Arbeits_Bild, Global_Rasen_Bild);
    Get_Tabelle_Training_Team(Arbeits_Bild, Global_Rasen_Bild);
    EXPECT_EQ(Symbole.zaehler[4], vorher + 1);
    EXPECT_NE(Symbole.status, nullptr) << "the status pictures are there while the page is open";
    Training_DeInit();
    EXPECT_EQ(Symbole.zaehler[4], vorher);
    if (vorher == 0) {
        EXPECT_EQ(Symbole.status, nullptr);
    }
}

}  // namespace
