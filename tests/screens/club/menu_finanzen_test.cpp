#include "screens/club/menu_finanzen.h"

#include <iterator>
#include <string>
#include <tuple>

#include "business/aktien.h"
#include "business/kredit.h"
#include "screens/club/festgeld_seite.h"
#include "screens/club/finanz_seite.h"
#include "screens/club/immobilien_seite.h"
#include "screens/club/kredit_seite.h"
#include "screens/club/seiten_druck.h"
#include "screens/club/uebersicht.h"
#include "screens/office/tabelle_fusszeile.h"
#include "support/ein_mensch.h"
#include "support/druck_runden.h"
#include "support/ui_spiel.h"
#include "system/bytes.h"
#include "ui/fbutton.h"
#include "ui/requester.h"
#include "ui/menu_zustand.h"
#include "ui/warnlampen.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

// The menu driven headless: the pages built on a work picture of its own,
// the mouse scripted.
class Menu_Finanzen_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Load_FButtons();
        Ein_Mensch(KEIN_VEREIN, Mensch_Flagge::Lassen);  // no world loaded: the "no club" name
        arbeit = Alloc_Bild(640, 480, 16);
        ASSERT_NE(arbeit, nullptr);
    }
    void TearDown() override
    {
        Free_Bild(arbeit);
        Free_FButtons();
        Ui_Spiel::TearDown();
    }
    void Lauf() { Menu_Finanzen(arbeit, 0, Finanzen_FButtons); }
    static uint64_t Lampe(int n, uint64_t ab = 0)
    {
        return Ui_Spiel_Klick(WARNLAMPEN_X + WARNLAMPE_SEITE * n + 16, 16, 1, ab);
    }
    Bild* arbeit = nullptr;
};

TEST_F(Menu_Finanzen_Test, ALampForThePageShownStaysAndARightClickLeaves)
{
    Warnlampen_Aktiv[0] = Warnlampen_Aktiv[1] = 1;  // 23 shares, 27 overview
    Menu_Zustand.navigation = 23;
    const uint64_t t = Lampe(0);
    Ui_Spiel_Klick(320, 240, 2, t + 100000);
    Lauf();
    EXPECT_EQ(Finanzen_Seite, 3);
    EXPECT_EQ(Menu_Zustand.navigation, -1);
    EXPECT_EQ(Finanzen_FButtons[3].Gewaehlt, 1);
}

TEST_F(Menu_Finanzen_Test, ALampForAnotherPageLeavesWithItsCode)
{
    Warnlampen_Aktiv[1] = 1;
    Menu_Zustand.navigation = 25;
    Lampe(1);
    Lauf();
    EXPECT_EQ(Menu_Zustand.navigation, 27);
    EXPECT_EQ(Finanzen_Seite, 5);
    // the credit page opened on the bank
    EXPECT_EQ(Kreditgeber_Zeile, 0);
    Menu_Zustand.navigation = -1;
}

TEST_F(Menu_Finanzen_Test, TheIconsChoosePagesAndThePageIsRemembered)
{
    // "Spar@buch" (41, 393), then "Haupt@Menu" (576, 416)
    const uint64_t t = Ui_Spiel_Klick(41 + 20, 393 + 20);
    Ui_Spiel_Klick(576 + 20, 416 + 20, 1, t + 100000);
    Lauf();
    EXPECT_EQ(Finanzen_Seite, 6);
    // back in: the savings book again, and a right click leaves at once
    Ui_Spiel_Klick(320, 240, 2);
    Lauf();
    EXPECT_EQ(Finanzen_Seite, 6);
}

// Every page names the club in its footer: the shares and the property page
// too, which kept the texts the page shown before left ("Jugend").
TEST_F(Menu_Finanzen_Test, EveryPageSetsItsFooterToTheClub)
{
    std::string club;
    Get_Vereinsname(club, KEIN_VEREIN | NAME_NEU);
    for (int seite = 2; seite <= 7; seite++) {
        SCOPED_TRACE(seite);
        Copy_String("Jugend", "FC Vorher");
        Show_Finanzen_Seite(arbeit, Finanzen_FButtons, seite);
        Leave_Finanzen_Seite();
        EXPECT_STREQ(Fusszeile_Links, "");
        EXPECT_EQ(std::string(Fusszeile_Rechts), club);
    }
}

// ---- A press on a lender, the hand going on to another ---------------------------

class Kredit_Druck_Faelle : public Menu_Finanzen_Test, public testing::WithParamInterface<Druck_Fall> {};

// The credit page with the bank and two managers' portraits: a press on one
// chooses that lender, though the hand went on to the next before the page
// looked; a right press leaves the menu and chooses none.
TEST_P(Kredit_Druck_Faelle, TheLenderPressedIsChosenNotTheOneTheHandWentOnTo)
{
    const Druck_Fall& f = GetParam();
    Manager_Anzahl = 3;
    // the portraits' centres: the bank, then the others side by side
    const int y = 60 + 194 + 50;
    const int mitte[3] = {100 + 42 + 39, 100 + 138 + 39, 100 + 138 + 96 + 39};
    const struct {
        int gedrueckt, nachbar;
    } paare[] = {{1, 2}, {2, 0}, {1, 0}};
    for (const auto& p : paare) {
        SCOPED_TRACE(testing::Message() << "lender " << p.gedrueckt << ", the hand on to " << p.nachbar);
        Menu_Zustand.navigation = 25;
        const uint64_t ende = f.skript(Host_Time_Us() + 1000, mitte[p.gedrueckt], y, mitte[p.nachbar], y);
        if (f.knopf == 1) Ui_Spiel_Klick(20, 300, 2, ende + 100000);
        Lauf();
        EXPECT_EQ(Finanzen_Seite, 5);
        EXPECT_EQ(Kreditgeber_Zeile, f.knopf == 1 ? p.gedrueckt : 0);
    }
    Manager_Anzahl = 1;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Kredit_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

class Kredit_Zeilen_Druck_Faelle : public Menu_Finanzen_Test, public testing::WithParamInterface<Druck_Fall> {};

// The credit's rows act at the press: a press on the sum opens the
// calculator for the sum, though the hand went on to the term before the page
// looked (with no sum the term takes no edit), and the value typed becomes
// the sum, with the longest term; a right press leaves the menu and edits
// nothing.
TEST_P(Kredit_Zeilen_Druck_Faelle, TheRowPressedIsEditedNotTheOneTheHandWentOnTo)
{
    const Druck_Fall& f = GetParam();
    constexpr int32_t SUMME = 100000;
    Spielstufe = 4;
    Manager_Anzahl = 1;
    Manager_Aktuell = 0;
    Kredit_Matrix[0][0] = Kredit{};
    Menu_Zustand.navigation = 25;
    const int x = FINANZ_PANEL_X + 90 + 100, y = FINANZ_PANEL_Y + 18 + 14 * KE_SUMME + 5;
    uint64_t t = f.skript(Host_Time_Us() + 1000, x, y, x, FINANZ_PANEL_Y + 18 + 14 * KE_LAUFZEIT + 5);
    if (f.knopf == 1) {
        t = Ui_Spiel_Zahl(SUMME, t + 300000);
        Ui_Spiel_Klick(20, 300, 2, t + 300000);
    }
    Lauf();
    EXPECT_EQ(Finanzen_Seite, 5);
    EXPECT_EQ(Kredit_Entwurf[KE_SUMME], f.knopf == 1 ? SUMME : 0);
    EXPECT_EQ(Kredit_Entwurf[KE_LAUFZEIT], f.knopf == 1 ? 48 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Kredit_Zeilen_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// ---- The pages' own clicks: a press on one row, the hand going on to another ----

// A Finanzen page whose rows act at the press: where to press, where the hand
// goes on to, and the row the page holds chosen.
struct Finanz_Zeilen {
    const char* name;  // as a test's name
    int code;  // the page's navigation code
    void (*vorher)();  // the state before: a third row chosen
    void (*orte)(int* x, int* y, int* nx, int* ny);
    int (*gewaehlt)();
    int gedrueckt;  // the row pressed
    int vorher_gewaehlt;
    int nachbar;  // the row the hand goes on to
};

constexpr int AKTIEN_ZEILE_Y = FINANZ_PANEL_Y + 44, AKTIEN_ZEILE = 14;

const Finanz_Zeilen FINANZ_ZEILEN[] = {
    {"Aktien", 23, [] { Aktien_Auswahl = 0; },
     [](int* x, int* y, int* nx, int* ny) {
         *x = *nx = FINANZ_PANEL_X + 150;
         *y = AKTIEN_ZEILE_Y + AKTIEN_ZEILE * 3 + 6;
         *ny = AKTIEN_ZEILE_Y + AKTIEN_ZEILE * 4 + 6;
     },
     [] { return int(Aktien_Auswahl); }, 3, 0, 4},
    {"Uebersicht", 27, [] {},
     [](int* x, int* y, int* nx, int* ny) {
         // the bands as the page stands with the first one open
         *x = *nx = FINANZ_PANEL_X + 200;
         *y = Uebersicht_Band_Y[2] + 5;
         *ny = Uebersicht_Band_Y[3] + 5;
     },
     [] { return int(Uebersicht_Offen); }, 2, 0, 3},
    {"Immobilien", 24, [] { Immobilien_Kategorie = 0; },
     [](int* x, int* y, int* nx, int* ny) {
         // the category tabs, 74 apart
         *y = *ny = FINANZ_PANEL_Y + 38 + 21;
         *x = FINANZ_PANEL_X + 74 * 2 + 36;
         *nx = FINANZ_PANEL_X + 74 * 3 + 36;
     },
     [] { return int(Immobilien_Kategorie); }, 2, 0, 3},
};

class Finanz_Zeilen_Test : public Menu_Finanzen_Test {
protected:
    // Plays a case's presses on a row and its neighbour through the menu's
    // loop, a right press after them leaving the menu (when `verlassen`).
    void Zeilen_Druck_Spielen(const Finanz_Zeilen& z, const Druck_Fall& f, bool verlassen);
};

void Finanz_Zeilen_Test::Zeilen_Druck_Spielen(const Finanz_Zeilen& z, const Druck_Fall& f, bool verlassen)
{
    z.vorher();
    Uebersicht_Seite_Start();
    // the page as it stands, for the places of its rows
    Show_Finanzen_Seite(arbeit, Finanzen_FButtons, z.code % 10);
    int x = 0, y = 0, nx = 0, ny = 0;
    z.orte(&x, &y, &nx, &ny);
    Leave_Finanzen_Seite();
    ASSERT_EQ(z.gewaehlt(), z.vorher_gewaehlt);
    Menu_Zustand.navigation = z.code;
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, x, y, nx, ny);
    if (verlassen) Ui_Spiel_Klick(20, 300, 2, ende + Druck_Fall_Danach(f));
    Lauf();
}

class Finanz_Zeilen_Druck_Faelle : public Finanz_Zeilen_Test, public testing::WithParamInterface<Seiten_Druck> {};

// A press on a row chooses that row, though the hand went on to the next one
// before the page looked; a right press leaves the menu and chooses none.
TEST_P(Finanz_Zeilen_Druck_Faelle, TheRowPressedIsChosenNotTheOneTheHandWentOnTo)
{
    const Finanz_Zeilen& z = FINANZ_ZEILEN[std::get<0>(GetParam())];
    const Druck_Fall& f = Seiten_Druck_Fall(GetParam());
    ASSERT_NO_FATAL_FAILURE(Zeilen_Druck_Spielen(z, f, f.knopf == 1));
    EXPECT_EQ(Finanzen_Seite, z.code % 10);
    EXPECT_EQ(z.gewaehlt(), f.knopf == 1 ? z.gedrueckt : z.vorher_gewaehlt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Finanz_Zeilen_Druck_Faelle, Seiten_Druck_Werte(FINANZ_ZEILEN),
                         Seiten_Druck_Namen(FINANZ_ZEILEN));

class Finanz_Zwei_Stellen : public Finanz_Zeilen_Test,
                            public testing::WithParamInterface<std::tuple<size_t, Druck_Fall>> {};

// Presses on two rows, run through the menu's loop and the wait after a row:
// the row pressed last is chosen, the second of a quick pair acting too, and
// a resting press after a burst on the neighbour is served.
TEST_P(Finanz_Zwei_Stellen, TheRowPressedLastIsChosen)
{
    const Finanz_Zeilen& z = FINANZ_ZEILEN[std::get<0>(GetParam())];
    const Druck_Fall& f = std::get<1>(GetParam());
    const Druck_Takt takt(f);
    ASSERT_NO_FATAL_FAILURE(Zeilen_Druck_Spielen(z, f, true));
    EXPECT_EQ(Finanzen_Seite, z.code % 10);
    EXPECT_EQ(z.gewaehlt(), f.zuletzt_nachbar ? z.nachbar : z.gedrueckt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Finanz_Zwei_Stellen,
                         // the overview's bands move when one opens: a second press
                         // is judged against the page it was made on, not asked here
                         testing::Combine(testing::Values(size_t(0), size_t(2)),
                                          testing::ValuesIn(Druck_Faelle_Zwei_Stellen())),
                         [](const testing::TestParamInfo<std::tuple<size_t, Druck_Fall>>& info) {
                             return std::string(FINANZ_ZEILEN[std::get<0>(info.param)].name) + "_" +
                                    Druck_Fall_Name(testing::TestParamInfo<Druck_Fall>(std::get<1>(info.param),
                                                                                       info.index));
                         });

// ---- A text button of a page, the hand going on to its neighbour ----------------

class Festgeld_Knopf_Druck_Faelle : public Menu_Finanzen_Test, public testing::WithParamInterface<Druck_Fall> {};

// The deposit page's pair "Angebot" / "Depot": a press on "Depot" shows the
// depot when it is let go on the button, never when it slid off or went on
// to "Angebot" with the button down, and "Angebot" stays unpressed; a right
// press leaves the menu.
TEST_P(Festgeld_Knopf_Druck_Faelle, DepotIsChosenOnlyWhenLetGoOnIt)
{
    const Druck_Fall& f = GetParam();
    ASSERT_EQ(Festgeld_Depot_Gezeigt(), 0);
    Menu_Zustand.navigation = 22;
    const int y = 410 + TEXTBUTTON_HO / 2;
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, 348 + TEXTBUTTON_BR / 2, y, 220 + TEXTBUTTON_BR / 2, y);
    if (f.knopf == 1) Ui_Spiel_Klick(20, 300, 2, ende + 100000);
    Lauf();
    EXPECT_EQ(Finanzen_Seite, 2);
    EXPECT_EQ(Festgeld_Depot_Gezeigt(), f.knopf == 1 && Druck_Fall_Klicks(f) > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Festgeld_Knopf_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

class Sparbuch_Knopf_Druck_Faelle : public Menu_Finanzen_Test, public testing::WithParamInterface<Druck_Fall> {};

// The savings book's "einzahlen" with nothing to put in: a press let go on
// the button gives the notice; a press slid off it or gone on to "abheben"
// with the button down gives none, and "abheben" (the calculator, with money
// in the book) never opens; a right press leaves the menu. The second of two
// quick presses gives no second notice: made before the notice the first
// gave came, it is an impatient second click. A right press after the case
// closes a notice still open, then the menu.
TEST_P(Sparbuch_Knopf_Druck_Faelle, TheNoticeComesOnlyForAPressLetGoOnTheButton)
{
    const Druck_Fall& f = GetParam();
    Spielstufe = 4;
    Manager_Anzahl = 1;
    Manager_Aktuell = 0;
    Manager[0].Kontostand = 0;
    Manager[0].Sparbuch = 50000;
    Requester_Reset();
    Menu_Zustand.navigation = 26;
    const int y = 410 + TEXTBUTTON_HO / 2;
    uint64_t t = f.skript(Host_Time_Us() + 1000, 220 + TEXTBUTTON_BR / 2, y, 348 + TEXTBUTTON_BR / 2, y);
    const int klicks = Druck_Fall_Klicks(f);
    const size_t hinweise = f.knopf == 1 && klicks > 0 ? 1 : 0;
    if (f.knopf == 1)
        for (size_t i = 0; i <= hinweise; i++) t = Ui_Spiel_Klick(20, 300, 2, t + 300000);
    Lauf();
    EXPECT_EQ(Finanzen_Seite, 6);
    EXPECT_EQ(Requester_Aufrufe().size(), hinweise);
    EXPECT_EQ(Manager[0].Sparbuch, 50000) << "the calculator opened";
    Requester_Reset();
    Host_Advance_Us(1000000);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Sparbuch_Knopf_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

class Berater_Druck_Faelle : public Menu_Finanzen_Test, public testing::WithParamInterface<Druck_Fall> {};

// The share page's "Berater", pressed with the hand going on beside it: the
// advisor is asked (and paid, 25 times the price) once for each press let go
// on the button, never for one that slid off; a right press leaves the menu.
TEST_P(Berater_Druck_Faelle, TheAdvisorIsAskedOnlyWhenLetGoOnHisButton)
{
    const Druck_Fall& f = GetParam();
    Manager_Anzahl = 1;
    Manager_Aktuell = 0;
    Spielstufe = 4;
    for (int a = 0; a < AKTIEN_ANZAHL; a++)
        for (int i = 0; i < AKTIE_KURSE_ANZAHL; i++) Schreibe_U16(Aktien_Tabelle[a] + AKTIE_KURSE + 2 * i, 100);
    Manager[0].Kontostand = 1000000;
    Aktien_Auswahl = 0;
    Menu_Zustand.navigation = 23;
    const int y = 322 + TEXTBUTTON_HO / 2;
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, 114 + TEXTBUTTON_BR / 2, y, 250, y);
    if (f.knopf == 1) Ui_Spiel_Klick(20, 300, 2, ende + 100000);
    Lauf();
    EXPECT_EQ(Finanzen_Seite, 3);
    const int klicks = f.knopf == 1 ? Druck_Fall_Klicks(f) : 0;
    EXPECT_EQ(Manager[0].Kontostand, 1000000 - klicks * 25 * 100);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Berater_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
