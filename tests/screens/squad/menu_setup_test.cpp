#include "screens/squad/menu_setup.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "gfx/bild.h"
#include "gfx/screen.h"
#include "screens/squad/aufstellung_team.h"
#include "support/druck_runden.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/test_kader.h"
#include "support/ui_spiel.h"
#include "ui/fbutton.h"
#include "ui/menu_zustand.h"
#include "ui/requester.h"
#include "world/texte.h"
#include "world/weltdaten.h"

namespace {

constexpr int TOTO_X = 24, TOTO_Y = 303 + 24;
constexpr int AUFSTELLUNG_X = 73 + 24, AUFSTELLUNG_Y = 431 + 24;
constexpr int HAUPTMENU_X = 576 + 24, HAUPTMENU_Y = 416 + 24;

// The Setup menu driven by scripted clicks: manager 0 with club 5 and a full
// squad, a day without pool fixtures.
class Menu_Setup_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        Ein_Mensch(5);
        Test_Kader(5, 100, 50, 50);
        schirm.Auf(Arbeits_Bild);
    }
    void TearDown() override
    {
        EXPECT_FALSE(schirm.Zu(Arbeits_Bild)) << "the menu ended only by the guard";
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    void Lauf() { Menu_Setup(Arbeits_Bild, 0, Setup_FButtons, 0); }
    Menu_Schirm schirm;
};

TEST_F(Menu_Setup_Test, WithoutPoolFixturesThePoolsPageGivesWayToTraining)
{
    Setup_Seite = 4;
    uint64_t t = Ui_Spiel_Klick(TOTO_X, TOTO_Y);
    t = Ui_Spiel_Klick(320, 240, 1, t + 300000);  // the notice goes
    Ui_Spiel_Klick(HAUPTMENU_X, HAUPTMENU_Y, 1, t + 300000);
    Lauf();
    EXPECT_EQ(Setup_Seite, 5) << "the training page, also after the press on TOTO";
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, Get_Text(1139));
}

TEST_F(Menu_Setup_Test, AfterTheNoticeTheTotoIconIsNoLongerLit)
{
    // the pointer leaves the icon to take the notice away; no page is built
    // after it, so nothing else redraws the bar
    Setup_Seite = 5;
    uint64_t t = Ui_Spiel_Klick(TOTO_X, TOTO_Y);
    t = Ui_Spiel_Klick(320, 240, 1, t + 300000);
    Ui_Spiel_Klick(320, 240, 2, t + 300000);
    Lauf();
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    const Bild_Map &s = *Screen_Bild.Map, &a = *Arbeits_Bild->Map;
    int anders = 0;
    for (int y = TOTO_Y - 32; y < TOTO_Y + 32; y++)
        for (int x = TOTO_X - 32; x < TOTO_X + 32; x++)
            anders += std::memcmp(s.Pixel + y * s.Zeilen_Bytes + 2 * x, a.Pixel + y * a.Zeilen_Bytes + 2 * x, 2) != 0;
    EXPECT_EQ(anders, 0) << "the icon's glow stayed on the screen";
    EXPECT_EQ(Menu_Zustand.icon_hover, -1);
}

TEST_F(Menu_Setup_Test, TheLineUpPageOpensAndARightClickLeavesReleasingIt)
{
    const uint64_t t = Ui_Spiel_Klick(AUFSTELLUNG_X, AUFSTELLUNG_Y);
    Ui_Spiel_Klick(320, 240, 2, t + 500000);
    Lauf();
    EXPECT_EQ(Setup_Seite, 7);
    EXPECT_EQ(Aufstellung_Verein[0], 5) << "the view was built for the manager's club";
    EXPECT_EQ(Aufstellung_Gebaut, 0) << "and released on the way out";
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

TEST_F(Menu_Setup_Test, ANavigationCodeOnEntryNamesThePage)
{
    Menu_Zustand.navigation = 77;
    Ui_Spiel_Klick(320, 240, 2);
    Lauf();
    EXPECT_EQ(Setup_Seite, 7);
    EXPECT_EQ(Menu_Zustand.navigation, -1);
}

// The press cases on the bar's "Taktik" icon, the hand going on to the
// line-up's: a left press opens the tactics page, never the line-up; a right
// press, wherever it is made, leaves the menu from the page it was on. A
// right click then leaves the page opened.
class Menu_Setup_Druck : public Menu_Setup_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Menu_Setup_Druck, APressOnAnIconOpensItsPageAndARightPressLeaves)
{
    const Druck_Fall& f = GetParam();
    Setup_Seite = 5;
    constexpr int TAKTIK = 6, AUFSTELLUNG = 7;
    const uint64_t t = f.skript(Host_Time_Us() + 500000, FBUTTON_PLATZ[TAKTIK][0] + 24, FBUTTON_PLATZ[TAKTIK][1] + 24,
                                FBUTTON_PLATZ[AUFSTELLUNG][0] + 24, FBUTTON_PLATZ[AUFSTELLUNG][1] + 24);
    if (f.knopf == 1) Ui_Spiel_Klick(320, 20, 2, t + 500000);
    Lauf();
    EXPECT_EQ(Setup_Seite, f.knopf == 1 ? TAKTIK : 5);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, Menu_Setup_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
