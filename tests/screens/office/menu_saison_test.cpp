// The Saison menu: its pages reached from the bar, the rules of its option
// buttons, and the standings page as the office opens it.

#include "screens/office/menu_saison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gfx/bild.h"
#include "screens/office/liga_tabelle.h"
#include "screens/office/saison_tabellen.h"
#include "screens/office/tabelle_fusszeile.h"
#include "screens/office/tabelle_zustand.h"
#include "setup/neues_spiel.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "system/bytes.h"
#include "ui/requester.h"
#include "ui/s_buttons.h"
#include "world/liga_ergebnisse.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/tabelle.h"
#include "world/weltdaten.h"
#include "match/konferenz.h"
#include "ui/liga_auswahl.h"

namespace {

// ---- The option rules ----------------------------------------------------------------

struct Knopf_Fall {
    const char* was;
    // Button indexes pressed in this order, each case starting from a freshly reset bar.
    std::vector<int> klicks;
    std::vector<int> an;  // the indexes selected afterwards
};

// Walks the first n buttons in index order, so the result is sorted and the expected sets must be
// written in ascending order.
std::vector<int> Gewaehlte(const TextButton* k, int n)
{
    std::vector<int> an;
    for (int i = 0; i < n; i++)
        if (k[i].Gewaehlt) an.push_back(i);
    return an;
}

TEST(Saison_Knoepfe, StandingsButtonsKeepATableRankedBySomething)
{
    // The untouched selection is {0, 1, 4, 5, 7}, as the case that presses the selected button
    // shows. TK_TORE alone takes out 4; pressing all three criteria would leave none on, and the
    // expected set is the full one again. TK_HEIM and TK_AUSWAERTS put 3 or 6 in the place of 0
    // and leave the rest alone.
    const Knopf_Fall faelle[] = {
        {"three criteria off in turn", {TK_PUNKTE, TK_TORE, TK_GEGENTORE}, {0, 1, 4, 5, 7}},
        {"one criterion off", {TK_TORE}, {0, 1, 5, 7}},
        {"Heim takes the radio group", {TK_HEIM}, {1, 3, 4, 5, 7}},
        {"the selected one changes nothing", {TK_GESAMT}, {0, 1, 4, 5, 7}},
        {"Auswärts", {TK_AUSWAERTS}, {1, 4, 5, 6, 7}},
    };
    for (const Knopf_Fall& f : faelle) {
        // The button arrays are globals, so without this reset a case would start from the clicks
        // of the one before.
        Menu_Saison_Leiste_Reset();
        for (int b : f.klicks) Handle_Tabelle_Knopf(nullptr, b);
        EXPECT_EQ(Gewaehlte(Tabelle_Knoepfe, 9), f.an) << f.was;
    }
    Menu_Saison_Leiste_Reset();
    Liga_Tabelle_Reset();
}

TEST(Saison_Knoepfe, StrengthFiltersNeverLeaveAGroupEmpty)
{
    // The reset selection has ten entries: eight filters, O-Wert and one of the player pair.
    // Switching one attribute off removes two indexes, 2 and 6, because O-Wert goes out with it.
    // Switching off the last filter of a group lights that group again, and O-Wert with it. Age
    // order only adds index 5.
    const Knopf_Fall faelle[] = {
        {"all attributes off in turn", {SK_KONDITION, SK_TECHNIK, SK_FORM, SK_MORAL}, {0, 1, 2, 3, 4, 6, 7, 9, 10, 11}},
        {"one attribute off", {SK_FORM}, {0, 1, 3, 4, 7, 9, 10, 11}},
        {"all positions off in turn", {SK_TORWART, SK_ABWEHR, SK_MITTELFELD, SK_STURM}, {0, 1, 2, 3, 4, 6, 7, 9, 10, 11}},
        {"O-Wert lights all eight again", {SK_FORM, SK_STURM, SK_O_WERT}, {0, 1, 2, 3, 4, 6, 7, 9, 10, 11}},
        {"the player pair swaps", {SK_EINGESETZTE}, {0, 1, 2, 3, 4, 6, 7, 8, 9, 10}},
        {"and swaps back", {SK_ALLE_SPIELER, SK_ALLE_SPIELER}, {0, 1, 2, 3, 4, 6, 7, 9, 10, 11}},
        {"by age", {SK_NACH_ALTER}, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11}},
    };
    for (const Knopf_Fall& f : faelle) {
        Menu_Saison_Leiste_Reset();
        for (int b : f.klicks) Handle_Staerken_Knopf(b);
        EXPECT_EQ(Gewaehlte(Staerken_Knoepfe, 12), f.an) << f.was;
        // Ties the button to the rule behind it: O-Wert is lit exactly when the filter check
        // reports that all are on.
        EXPECT_EQ(Staerken_Knoepfe[SK_O_WERT].Gewaehlt, Check_Staerken_Filter_Alle()) << f.was;
    }
    Menu_Saison_Leiste_Reset();
}

TEST(Saison_Knoepfe, ResultsButtons)
{
    // The sets fit a start with only 5 selected: pressing 2 gives {2, 5}, and pressing 6 replaces
    // 5 and gives {6}. In {0, 3} the second click takes the selection from 0, while a second click
    // on 0 leaves it on.
    const Knopf_Fall faelle[] = {
        {"a radio button", {0, 3}, {3, 5}},
        {"the selected radio button changes nothing", {0, 0}, {0, 5}},
        {"forecast toggles", {2}, {2, 5}},
        {"data B takes the pair", {6}, {6}},
    };
    for (const Knopf_Fall& f : faelle) {
        Menu_Saison_Leiste_Reset();
        for (int b : f.klicks) Handle_Ergebnis_Knopf(b);
        EXPECT_EQ(Gewaehlte(Ergebnis_Knoepfe, 7), f.an) << f.was;
    }
    Menu_Saison_Leiste_Reset();
}

TEST(Saison_Knoepfe, TheGroupsAndTheSelectorGoIntoTheButtonStore)
{
    S_Buttons_Reset();
    Menu_Saison_Leiste_Reset();
    Liga_Auswahl = {};
    Liga_Auswahl.Ausland = 1;
    Liga_Auswahl.Ausland_Liga = 3;
    Tabelle_Knoepfe[TK_HEIM].Gewaehlt = 1;
    Set_S_Buttons(2);
    // The live buttons and the selector are wiped after storing, so the checks below can pass only
    // if Get_S_Buttons brings the values back from slot 2.
    Menu_Saison_Leiste_Reset();
    Liga_Auswahl = {};
    Get_S_Buttons(2);
    EXPECT_EQ(Tabelle_Knoepfe[TK_HEIM].Gewaehlt, 1);
    EXPECT_EQ(Get_Auswahl_Liga(Liga_Auswahl), 8) << "Spanien";
    // Looks into the raw store at byte 600, where the 3 set in Ausland_Liga must lie. This pins
    // the layout as well as the round trip.
    EXPECT_EQ(S_Buttons_Speicher[2][592 + 8], 3) << "the foreign league, 24 bytes from offset 592";
    S_Buttons_Reset();
    Menu_Saison_Leiste_Reset();
    Tabelle_Zustand_Reset();
}

TEST(Saison_Tabellen, BlockPositions)
{
    // In each case the result is (290 - height) / 2, which centres the block. Eighteen rows of 14
    // plus 34 make 286 and start at 2; twelve rows make 202 and start at 44; eight pairings of 27
    // make 250 and start at 20.
    EXPECT_EQ(Calc_Tabelle_Zeile_Y(14 * 18 + 34), 2);
    EXPECT_EQ(Calc_Tabelle_Zeile_Y(14 * 12 + 34), 44);
    EXPECT_EQ(Calc_Tabelle_Zeile_Y(27 * 8 + 34), 20);
}

// ---- The menu in play ------------------------------------------------------------------

constexpr int HAUPT_X = 600, HAUPT_Y = 440;
// the middle of a bar button
constexpr int Knopf_X(int slot) { return (slot == 7 ? 73 : slot == 6 ? 41 : slot == 2 ? 16 : 0) + 24; }

// Fixture for the tests that run the real menu loop. Menu_Saison returns only when something
// leaves the menu, so each test scripts its clicks or timers before the call and looks at the
// globals afterwards.
class Saison_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        // The world data must exist before the leagues, the manager and the results are written.
        // The assertion stops the setup if the allocation fails.
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Ligen();
        Ein_Mensch(20, Mensch_Flagge::Lassen);
        // the Kernliga after two rounds: the home sides win 2:0, then all draw
        for (int k = 0; k < 9; k++) {
            // Nine pairings cover the league's eighteen clubs, so each club has exactly one result
            // per round.
            Liga_Ergebnisse[0][0][k] = Make_Liga_Ergebnis(2, 0);
            Liga_Ergebnisse[0][1][k] = Make_Liga_Ergebnis(1, 1);
        }
        // Marks both rounds as played; the range test below expects this 2 as its last match day.
        Liga_Status.Runden_Gespielt[0] = 2;
        schirm.Auf(arbeit);
        Knopf_Masken();
    }
    void TearDown() override
    {
        // Checked after each test of the fixture: a script that fails to leave the menu is
        // reported here even if the test's own expectations hold.
        EXPECT_FALSE(schirm.Zu(arbeit)) << "the menu ended only by the guard";
        Ui_Spiel::TearDown();
    }
    Bild* arbeit = nullptr;
    Menu_Schirm schirm;
};

// Every page the menu showed, with the rows of its panel, in order.
std::vector<std::pair<int, int>> Seiten;
// Timer callback that samples the page while the menu loop holds control. An entry is added only
// on a change of page or row count, so one page can stand twice in a row with different counts.
void Seiten_Mitschreiben(void*)
{
    const std::pair<int, int> jetzt{Saison_Seite, Tabelle_Zustand.zeilen};
    if (Seiten.empty() || Seiten.back() != jetzt) Seiten.push_back(jetzt);
}

TEST_F(Saison_Test, ANewGameShowsTheStandingsAndTheBarReachesEveryPage)
{
    Seiten.clear();
    const int mitschrift = Host_Timer_Add(20000, Seiten_Mitschreiben, nullptr);
    // the office opens the menu with no jump pending: page 7
    uint64_t t = Ui_Spiel_Klick(Knopf_X(6), 393 + 24, 1, Host_Time_Us() + 200000);  // Stärken
    // Each click is timed from the value returned by the one before, which keeps the script in
    // order and gives the menu time to show the page in between.
    t = Ui_Spiel_Klick(Knopf_X(4), 303 + 24, 1, t + 400000);                          // Hallenturnier
    t = Ui_Spiel_Klick(Knopf_X(2), 82 + 24, 1, t + 400000);                           // Freundschaftsspiele
    Ui_Spiel_Klick(HAUPT_X, HAUPT_Y, 1, t + 400000);
    Menu_Saison(arbeit, 0, Saison_FButtons);
    Host_Timer_Remove(mitschrift);
    // Guards the call to front() below, which is undefined on an empty vector.
    ASSERT_FALSE(Seiten.empty());
    EXPECT_EQ(Seiten.front(), (std::pair<int, int>{7, 18})) << "the Kernliga's standings";
    // Reduces the record to the page numbers alone, so a page whose row count changed while it was
    // shown counts once.
    std::vector<int> folge;
    for (const auto& s : Seiten)
        if (folge.empty() || folge.back() != s.first) folge.push_back(s.first);
    EXPECT_EQ(folge, (std::vector<int>{7, 6, 4, 2}));
    for (const auto& s : Seiten) {
        if (s.first == 6 || s.first == 2) {
            EXPECT_EQ(s.second, 18) << "page " << s.first;
        }
    }
    EXPECT_EQ(Saison_Seite, 2) << "the page shown last stays";
    EXPECT_EQ(Menu_Zustand.navigation, -1) << "back to the main menu";
    EXPECT_EQ(Tabelle_Zustand.text_panel, nullptr) << "the menu's pictures are freed";
    EXPECT_EQ(Tabelle_Zustand.auswahl_grund, nullptr);
}

TEST_F(Saison_Test, TheStandingsRowsNameTheClubsInPlaceOrder)
{
    Ui_Spiel_Klick(HAUPT_X, HAUPT_Y, 1, Host_Time_Us() + 200000);
    Menu_Saison(arbeit, 0, Saison_FButtons);
    ASSERT_EQ(Zeilen_Ids.anzahl, 18);
    for (int p = 0; p < 18; p++) {
        // The row's club number is used as an index into the counters below, so its range is
        // asserted first.
        const int c = Get_Zeilen_Id(p);
        ASSERT_GE(c, 0);
        ASSERT_LT(c, 18);
        EXPECT_EQ(Tabelle_Platz(Tabelle_Zaehler.Spiele[c]), p) << "row " << p;
    }
    // the first round's winners lead
    EXPECT_EQ(Tabelle_Zaehler.Punkte[Get_Zeilen_Id(0)], 4);
    // A first-round winner has 3 + 1 = 4 points and a loser 0 + 1 = 1. Nine clubs won, so rows 0
    // to 8 hold 4 points and rows 9 to 17 hold 1.
    EXPECT_EQ(Tabelle_Zaehler.Punkte[Get_Zeilen_Id(8)], 4);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[Get_Zeilen_Id(9)], 1);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[Get_Zeilen_Id(17)], 1);
}

// Whether a text of the standings lies outside its row's band, seen while
// the menu runs.
int Text_Ausserhalb = -1;
// Timer callback that counts the non-zero pixels in the gaps below the rows of the live panel,
// which is freed once the menu returns.
void Zeilen_Ansehen(void*)
{
    const Bild* t = Tabelle_Zustand.text_panel;
    if (!t || Tabelle_Zustand.zeilen <= 0) return;
    // The count starts anew at each tick, so the test sees the state of the last sample and not a
    // sum over all of them.
    Text_Ausserhalb = 0;
    for (int i = 0; i < Tabelle_Zustand.zeilen; i++) {
        // the two rows between band i (12 high) and band i + 1
        const int luecke = Tabelle_Zustand.y0 + 18 + 14 * i + 12;
        for (int y = luecke; y < luecke + 2; y++)
            for (int x = 0; x < 440; x++)
                if (Lese_U16(t->Map->Pixel + y * t->Map->Zeilen_Bytes + 2 * x)) Text_Ausserhalb++;
    }
}

TEST_F(Saison_Test, EachStandingsRowStaysInItsBand)
{
    // The start value of -1 makes the test fail if no tick ever found a panel with rows.
    Text_Ausserhalb = -1;
    const int uhr = Host_Timer_Add(20000, Zeilen_Ansehen, nullptr);
    Ui_Spiel_Klick(HAUPT_X, HAUPT_Y, 1, Host_Time_Us() + 200000);
    Menu_Saison(arbeit, 0, Saison_FButtons);
    Host_Timer_Remove(uhr);
    EXPECT_EQ(Text_Ausserhalb, 0) << "pixels of the texts in the gaps between the bands";
}

// The footer texts while the menu runs.
std::string Fuss_Links, Fuss_Rechts;
// Takes copies while the menu runs, because on leaving the footer goes back to what it held
// before.
void Fuss_Ansehen(void*)
{
    Fuss_Links = Fusszeile_Links;
    Fuss_Rechts = Fusszeile_Rechts;
}

TEST_F(Saison_Test, TheStandingsFooterCarriesTheirHeadlineAlsoAfterALoad)
{
    // a loaded game starts with empty footer texts
    Tabelle_Fusszeile_Reset();
    // Stands for the footer of the page that was open before: left empty, right "Bilanz". The last
    // two checks expect exactly this pair again.
    Copy_String("", "Bilanz");
    Fuss_Links.clear();
    const int uhr = Host_Timer_Add(20000, Fuss_Ansehen, nullptr);
    Ui_Spiel_Klick(HAUPT_X, HAUPT_Y, 1, Host_Time_Us() + 200000);
    Menu_Saison(arbeit, 0, Saison_FButtons);
    Host_Timer_Remove(uhr);
    EXPECT_NE(Fuss_Links.find(Get_Text(406)), std::string::npos) << Fuss_Links;
    EXPECT_EQ(Fuss_Rechts, Untertitel_Text);
    // the page the manager goes to next keeps its own footer
    EXPECT_STREQ(Fusszeile_Links, "");
    EXPECT_STREQ(Fusszeile_Rechts, "Bilanz");
}

int Spruenge = 0;
// Timer callback: the first tick asks for 57, which is the standings page 7, and every later tick
// for 46.
void Springen(void*)
{
    // first a jump to the page shown, then one into another menu
    Menu_Zustand.navigation = ++Spruenge == 1 ? 57 : 46;
}

TEST_F(Saison_Test, AJumpToThisPageStaysAndAnyOtherLeaves)
{
    Spruenge = 0;
    // Opens the menu with a jump already pending. No click is scripted, so the jump to 46 is the
    // only planned way out.
    Menu_Zustand.navigation = 57;
    const int sprung = Host_Timer_Add(300000, Springen, nullptr);
    Menu_Saison(arbeit, 0, Saison_FButtons);
    Host_Timer_Remove(sprung);
    EXPECT_EQ(Saison_Seite, 7);
    EXPECT_GE(Spruenge, 2) << "the jump to page 7 kept the menu open";
    EXPECT_EQ(Menu_Zustand.navigation, 46) << "another menu's page: left with the jump pending";
}

TEST_F(Saison_Test, CancellingTheRangeKeepsItWhileTheRangeButtonStaysSelected)
{
    // The script presses the range button, cancels the calculator it opens with a right click,
    // then goes back to the main menu. The button must stay selected although no range was
    // entered, and the range must stay at 0 to 2.
    const uint64_t t = Ui_Spiel_Klick(296 + 36, 432 + 8, 1, Host_Time_Us() + 200000);  // "Nur 01-10"
    const uint64_t abbruch = Ui_Spiel_Klick(320, 240, 2, t + 400000);  // the calculator: right button
    Ui_Spiel_Klick(HAUPT_X, HAUPT_Y, 1, abbruch + 400000);
    Menu_Saison(arbeit, 0, Saison_FButtons);
    EXPECT_EQ(Tabelle_Knoepfe[TK_BEREICH].Gewaehlt, 1);
    EXPECT_EQ(Tabelle_Knoepfe[TK_ALLE_SPIELE].Gewaehlt, 0);
    EXPECT_EQ(Tabelle_Optionen.erster, 0);
    EXPECT_EQ(Tabelle_Optionen.letzter, 2) << "all match days played, as before";
}

TEST_F(Saison_Test, MissingSelectorPicturesLeaveWithANotice)
{
    // the picture folder is taken away: the selector cannot be cut
    Pfade_Reset();
    Menu_Zustand.navigation = 57;
    // The click is timed from the moment the notice stands, since a click before that would not
    // dismiss it.
    Ui_Spiel_Klick(320, 240, 1, Ui_Spiel_Box_Steht() + 200000);  // the notice goes
    Menu_Saison(arbeit, 0, Saison_FButtons);
    // Exactly one notice may have appeared; the assertion also protects the access to element 0.
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, "Nicht genug Speicher");
    EXPECT_EQ(Menu_Zustand.navigation, -1);
    // The paths are global, so they are set up again for the tests that follow.
    ASSERT_EQ(Init_Pfade(-1), 1);
}

}  // namespace

namespace {

TEST(Saison_Tabellen, ByAgeTheYoungestSquadComesFirst)
{
    Init_Ligen();
    Staerken_Zustand = {};
    Staerken_Zustand.liga = 5;
    Staerken_Zustand.nach_alter = 1;
    // One value per club in league order. The smallest, 7, is at index 4 and the largest, 90, at
    // index 7, so the sorted list must begin with the league's first club + 4 and end with the
    // first club + 7.
    const uint8_t alter[12] = {50, 12, 80, 33, 7, 61, 45, 90, 20, 71, 38, 55};
    std::copy(std::begin(alter), std::end(alter), Staerken_Zustand.alter);
    Calc_Staerken_Werte();
    ASSERT_EQ(Get_Staerken_Liga_Groesse(), 12);
    const int erster = Liga_Status.Erster_Verein[5];
    EXPECT_EQ(Staerken_Zustand.vereine[0], erster + 4) << "7: the youngest";
    EXPECT_EQ(Staerken_Zustand.vereine[11], erster + 7) << "90: the oldest";
    // Neighbours may be equal but never fall, which covers the ten places between the two ends.
    for (int i = 1; i < 12; i++) EXPECT_LE(Staerken_Zustand.werte[i - 1], Staerken_Zustand.werte[i]);
    Staerken_Zustand = {};
}

TEST(Tabelle_Fusszeile, TextsAreCopiedAndTheFrameLeavesThePanelAlone)
{
    const std::string lang(120, 'x');
    Copy_String("links", lang.c_str());
    EXPECT_STREQ(Fusszeile_Links, "links");
    // One byte of the buffer is kept for the terminator, so one character less than its length
    // survives of the 120.
    EXPECT_EQ(std::string(Fusszeile_Rechts), lang.substr(0, FUSSZEILE_LAENGE - 1)) << "cut to its 80 bytes";
    // Null for either text is allowed and gives an empty footer.
    Copy_String(nullptr, nullptr);
    EXPECT_STREQ(Fusszeile_Links, "");
    Bild* quelle = Knopf_Flaeche(640, 480, 16, 0x1111);
    Bild* ziel = Knopf_Flaeche(640, 480, 16, 0x2222);
    Copy_Tabelle_Rahmen(ziel, quelle);
    auto pixel = [&](int x, int y) { return Lese_U16(ziel->Map->Pixel + size_t(y) * ziel->Map->Zeilen_Bytes + 2 * x); };
    // The points lie on both sides of the panel's edges. The target keeps its own 0x2222 from x
    // 100 to 539 and y 60 to 379, an area of 440 by 320; at 99, 540, 59 and 380 the frame's 0x1111
    // has been copied in.
    const struct {
        int x, y;
        uint16_t soll;
    } punkte[] = {{0, 0, 0x1111},     {99, 300, 0x1111}, {100, 60, 0x2222}, {539, 379, 0x2222},
                  {540, 200, 0x1111}, {320, 59, 0x1111}, {320, 380, 0x1111}};
    for (const auto& p : punkte) EXPECT_EQ(pixel(p.x, p.y), p.soll) << p.x << "," << p.y;
    Free_Bild(quelle);
    Free_Bild(ziel);
}

}  // namespace

namespace {

// ---- A press on a table row, the hand going on to the next ----------------------

class Tabellen_Zeile_Druck_Faelle : public Ui_Spiel, public testing::WithParamInterface<Druck_Fall> {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        arbeit = Alloc_Bild(640, 480, 16);
        ASSERT_NE(arbeit, nullptr);
        Clear_Text_Panel();
        // No menu page is opened here, so the layout the row handlers work with is set by hand:
        // eighteen rows with no vertical offset.
        Tabelle_Zustand.y0 = 0;
        Tabelle_Zustand.zeilen = 18;
    }
    void TearDown() override
    {
        Free_Bild(arbeit);
        Ui_Spiel::TearDown();
    }
    // The page's rounds until the script is over: the rows each returned.
    template <typename Fn>
    static std::vector<int> Runden(uint64_t bis, Fn abfragen)
    {
        std::vector<int> v;
        while (Host_Time_Us() < bis) {
            // The clock moves before the page is asked, so that input falling due in this step is
            // there for the query. A negative answer means no row was taken.
            Host_Advance_Us(5000);
            const int r = abfragen();
            if (r >= 0) v.push_back(r);
        }
        return v;
    }
    Bild* arbeit = nullptr;
};

// The league table's rows and the pairings' sides, each pressed with the hand
// going on to the next: the page takes the row (the side) pressed, once for
// each press, never the neighbour; a right press takes none.
TEST_P(Tabellen_Zeile_Druck_Faelle, ARowPressedCountsOnceForThatRowThoughTheHandWentOn)
{
    const Druck_Fall& f = GetParam();
    const int oben = SAISON_PANEL_Y + 18;
    // One 4 for each left press; a right press expects an empty list. A second report of the same
    // press or a 5 from the neighbour would both break the comparison.
    const std::vector<int> soll(f.knopf == 1 ? size_t(f.druecke) : 0, 4);
    Reset_Tabelle_Hover();
    uint64_t ende = f.skript(Host_Time_Us() + 1000, SAISON_PANEL_X + 100, oben + 14 * 4 + 6, SAISON_PANEL_X + 100,
                             oben + 14 * 5 + 6);
    // The rounds go on for 50000 microseconds after the script, so a late or repeated report would
    // still be caught.
    EXPECT_EQ(Runden(ende + 50000, [&] { return Handle_Tabelle_Zeile(arbeit); }), soll) << "a row of the table";
    // the pairings: row 2's away side, the hand on to row 2's home side
    const std::vector<int> soll_paarung(f.knopf == 1 ? size_t(f.druecke) : 0, 2 * 2 + 1);
    // Clears the hover left by the table rows before the same panel is read as pairings.
    Reset_Tabelle_Hover();
    ende = f.skript(Host_Time_Us() + 1000, SAISON_PANEL_X + 300, oben + 27 * 2 + 12, SAISON_PANEL_X + 100,
                    oben + 27 * 2 + 12);
    EXPECT_EQ(Runden(ende + 50000, [&] { return Handle_Tabelle_Paarung(arbeit); }), soll_paarung) << "a pairing";
}

INSTANTIATE_TEST_SUITE_P(Faelle, Tabellen_Zeile_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
