// The Verein menu's pages as the menu opens and leaves them: the forecast's
// values travel between the page and the manager record when the menu is
// left, and each page sets its footer for the manager in turn.

#include "screens/club/menu_verein.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "business/finanz_prognose.h"
#include "screens/club/prognose_seite.h"
#include "screens/club/umfeld.h"
#include "world/prognose.h"
#include "screens/club/seiten_druck.h"
#include "support/druck_runden.h"
#include "support/ui_spiel.h"
#include "screens/office/tabelle_fusszeile.h"
#include "support/verein_seiten.h"
#include "system/schirm_bilder.h"
#include "ui/fbutton.h"
#include "world/lookup.h"

namespace {

class Verein_Menu_Seiten_Test : public Verein_Seiten {
protected:
    void SetUp() override
    {
        Verein_Seiten::SetUp();
        Knopf_Masken();
        Load_FButtons();
        Menu_Bilder();
    }
    void TearDown() override
    {
        Free_FButtons();
        Verein_Seiten::TearDown();
    }
};

TEST_F(Verein_Menu_Seiten_Test, LeavingTheForecastAnyWayWritesItsValuesBack)
{
    struct Fall {
        const char* name;
        int x, y, knopf;
    } faelle[] = {{"right click", 320, 200, 2}, {"main-menu icon", 600, 440, 1}, {"youth icon", 20, 150, 1}};
    for (const Fall& f : faelle) {
        for (int i = 0; i < PROGNOSE_GESPEICHERT; i++) mg().Finanzplan[i] = 1000 + i;
        mg().Prognose_Modus = PROGNOSE_REAL;
        Menu_Zustand.navigation = 17;
        uint64_t t = Ui_Spiel_Klick(f.x, f.y, f.knopf, Host_Time_Us() + 2000000);
        if (f.knopf == 1 && f.x < 100) Ui_Spiel_Klick(320, 200, 2, t + 2000000);
        Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
        EXPECT_EQ(Prognose_Offen, 0) << f.name;
        EXPECT_EQ(mg().Finanzplan[0], 1000) << f.name;
        EXPECT_EQ(mg().Finanzplan[PW_WEITERE], 1000 + PW_WEITERE) << f.name;
        EXPECT_EQ(mg().Finanzplan[PW_HEIMSPIELE], 1000 + PW_HEIMSPIELE) << f.name;
    }
}

TEST_F(Verein_Menu_Seiten_Test, AnotherPageLeavesTheStoredForecastAlone)
{
    Prognose_Werte.Wert[0] = 777;  // left over from another manager's visit
    mg().Finanzplan[0] = 5000;
    Menu_Zustand.navigation = 14;
    Ui_Spiel_Klick(320, 200, 2, Host_Time_Us() + 2000000);
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    EXPECT_EQ(Verein_Seite, 4);
    EXPECT_EQ(mg().Finanzplan[0], 5000);
}

// Each page's panel footer is the manager's own, whatever the page shown
// before (another manager's, or one before a load) left in it; the
// stadium's repeats its headline, the club and its ground.
TEST_F(Verein_Menu_Seiten_Test, EveryPageSetsItsFooterForTheManagerInTurn)
{
    const std::string club = "FC Eigener";
    const std::string block = std::string(1, '\0') + club + '\0';
    Vereinsname_Offset[Manager[0].Verein] = 1;
    ASSERT_TRUE(Alloc_Namenpool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, int32_t(block.size())));
    std::memcpy(Vereinsname_Pool, block.data(), block.size());
    for (int seite = 3; seite <= 7; seite++) {
        SCOPED_TRACE(seite);
        Copy_String("27.07.1996", "FC Anderer");
        Menu_Zustand.navigation = 10 + seite;
        Ui_Spiel_Klick(320, 200, 2, Host_Time_Us() + 2000000);
        Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
        ASSERT_EQ(Verein_Seite, seite);
        if (seite == 5) {
            EXPECT_EQ(std::string(Fusszeile_Links), club);
            EXPECT_STREQ(Fusszeile_Rechts, Untertitel_Text);
        } else {
            EXPECT_STREQ(Fusszeile_Links, "");
            EXPECT_EQ(std::string(Fusszeile_Rechts), club);
        }
    }
}

// ---- A press on a category of the staff page, the hand going on to the next ----

class Umfeld_Druck_Faelle : public Verein_Menu_Seiten_Test, public testing::WithParamInterface<Druck_Fall> {};

// The staff page's categories: a press on one shows that category, though the
// hand went on to its neighbour before the page looked; a right press leaves
// the menu and shows none.
TEST_P(Umfeld_Druck_Faelle, TheCategoryPressedIsShownNotTheOneTheHandWentOnTo)
{
    const Druck_Fall& f = GetParam();
    // the category pictures' centres, the panel's origin at (100, 60)
    const int y = 60 + 18 + 44, mitte[3] = {114 + 65, 114 + 140 + 65, 114 + 280 + 65};
    const struct {
        int gedrueckt, nachbar;
    } paare[] = {{1, 2}, {2, 1}};
    for (const auto& p : paare) {
        SCOPED_TRACE(testing::Message() << "category " << p.gedrueckt << ", the hand on to " << p.nachbar);
        Umfeld_Kategorie = 0;
        Menu_Zustand.navigation = 14;
        const uint64_t ende = f.skript(Host_Time_Us() + 1000000, mitte[p.gedrueckt], y, mitte[p.nachbar], y);
        if (f.knopf == 1) Ui_Spiel_Klick(20, 300, 2, ende + 100000);
        Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
        EXPECT_EQ(Verein_Seite, 4);
        EXPECT_EQ(Umfeld_Kategorie, f.knopf == 1 ? p.gedrueckt : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Umfeld_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// Presses on two categories of the staff page, run through the menu's loop
// and the wait after a category: the category pressed last shows, the second
// of a quick pair acting too, and a resting press after a burst on the
// neighbour is served.
class Umfeld_Zwei_Stellen : public Verein_Menu_Seiten_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Umfeld_Zwei_Stellen, TheCategoryPressedLastIsShown)
{
    const Druck_Fall& f = GetParam();
    const int y = 60 + 18 + 44, mitte[3] = {114 + 65, 114 + 140 + 65, 114 + 280 + 65};
    Umfeld_Kategorie = 0;
    Menu_Zustand.navigation = 14;
    const Druck_Takt takt(f);
    const uint64_t ende = f.skript(Host_Time_Us() + 1000000, mitte[1], y, mitte[2], y);
    Ui_Spiel_Klick(20, 300, 2, ende + Druck_Fall_Danach(f));
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    EXPECT_EQ(Verein_Seite, 4);
    EXPECT_EQ(Umfeld_Kategorie, f.zuletzt_nachbar ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Umfeld_Zwei_Stellen, testing::ValuesIn(Druck_Faelle_Zwei_Stellen()),
                         Druck_Fall_Name);

// ---- A press on a forecast row, the hand going on to the next -------------------

class Prognose_Zeilen_Druck_Faelle : public Verein_Menu_Seiten_Test, public testing::WithParamInterface<Druck_Fall> {};

// The forecast's rows act at the press: a press on a row of "Real" opens the
// calculator for that row, though the hand went on to the next row before
// the page looked, and the value typed there goes into it, never into the
// next; a right press leaves the menu and edits none.
TEST_P(Prognose_Zeilen_Druck_Faelle, TheRowPressedIsEditedNotTheOneTheHandWentOnTo)
{
    const Druck_Fall& f = GetParam();
    constexpr int32_t NEU = 4321;
    std::memset(Prognose_Korrektur, 0, sizeof Prognose_Korrektur);
    mg().Prognose_Modus = PROGNOSE_REAL;
    Menu_Zustand.navigation = 17;
    // right column, rows 1 and 2: lines 8 and 9
    const int x = 400, y = 96 + 14 + 5;
    uint64_t t = f.skript(Host_Time_Us() + 2000000, x, y, x, y + 14);
    if (f.knopf == 1) {
        t = Ui_Spiel_Zahl(NEU, t + 300000);
        Ui_Spiel_Klick(320, 470, 2, t + 300000);
    }
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    EXPECT_EQ(Verein_Seite, 7);
    // an edit in "Real" is kept as the manager's correction of the line
    EXPECT_EQ(Prognose_Korrektur[0][8] != 0, f.knopf == 1);
    if (f.knopf == 1) {
        EXPECT_EQ(Prognose_Werte.Wert[8], NEU);
    }
    EXPECT_EQ(Prognose_Korrektur[0][9], 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Prognose_Zeilen_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// ---- A text button of a page's group, the hand going on to its neighbour ----

// A page's button group: its code, the buttons and where they stand, the one
// pressed and the neighbour the hand goes on to; a radio button is chosen by
// its click, a switch turns over at each.
struct Verein_Gruppe {
    const char* name;  // as a test's name
    int code;          // the page's navigation code
    TextButton* knoepfe;
    int gedrueckt, nachbar;
    bool schalter = false;
};

const Verein_Gruppe VEREIN_GRUPPEN[] = {
    {"Nachwuchs", 13, Nachwuchs_Knoepfe, 1, 2},
    {"Stadion", 15, Stadion_Knoepfe, 1, 2},
    {"Marketing", 16, Marketing_Knoepfe, 1, 2},
    // the page's second group: "Folgevertraege", the hand on to "annehmen"
    {"MarketingFolgevertraege", 16, Marketing_Aktionen, 2, 0, true},
    {"Bilanz", 17, Prognose_Knoepfe, 1, 2},
};

class Verein_Gruppen_Druck_Faelle : public Verein_Menu_Seiten_Test,
                                    public testing::WithParamInterface<Seiten_Druck> {};

// The pages' tab, mode and switch buttons: a press clicks its button when it
// is let go on it, never when it slid off or went on to the neighbour with
// the button down, and the neighbour is never clicked; a right press leaves
// the menu and clicks none.
TEST_P(Verein_Gruppen_Druck_Faelle, TheButtonIsChosenOnlyWhenLetGoOnIt)
{
    const Verein_Gruppe& g = VEREIN_GRUPPEN[std::get<0>(GetParam())];
    const Druck_Fall& f = Seiten_Druck_Fall(GetParam());
    Menu_Verein_Reset();
    mg().Prognose_Modus = PROGNOSE_BISHER;
    const TextButton& b = g.knoepfe[g.gedrueckt];
    const TextButton& n = g.knoepfe[g.nachbar];
    ASSERT_EQ(b.Gewaehlt, 0);
    Menu_Zustand.navigation = g.code;
    const uint64_t ende = f.skript(Host_Time_Us() + 1000000, b.X + TEXTBUTTON_BR / 2, b.Y + TEXTBUTTON_HO / 2,
                                   n.X + TEXTBUTTON_BR / 2, n.Y + TEXTBUTTON_HO / 2);
    if (f.knopf == 1) Ui_Spiel_Klick(20, 300, 2, ende + 100000);
    Menu_Verein(Arbeits_Bild, 0, Verein_FButtons);
    EXPECT_EQ(Verein_Seite, g.code % 10);
    const int klicks = f.knopf == 1 ? Druck_Fall_Klicks(f) : 0;
    EXPECT_EQ(b.Gewaehlt, g.schalter ? klicks % 2 : klicks > 0);
    EXPECT_EQ(n.Gewaehlt, 0);
    Menu_Verein_Reset();
}

INSTANTIATE_TEST_SUITE_P(Faelle, Verein_Gruppen_Druck_Faelle, Seiten_Druck_Werte(VEREIN_GRUPPEN),
                         Seiten_Druck_Namen(VEREIN_GRUPPEN));

}  // namespace
