// The Statistik sub-pages of the past and the season: winners, series and
// records, transfers, reachable places, curves, minute bands, finances and
// the World Cup page.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/maus.h"
#include "gfx/bild.h"
#include "screens/office/menu_statistik.h"
#include "screens/office/statistik_historie.h"
#include "screens/office/statistik_kurven.h"
#include "screens/office/statistik_wm.h"
#include "setup/neues_spiel.h"
#include "support/druck_faelle.h"
#include "support/ein_mensch.h"
#include "support/knopf_test.h"
#include "support/ui_spiel.h"
#include "system/bytes.h"
#include "system/zahlen.h"
#include "ui/weltkarte.h"
#include "world/highscore.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/weltdaten.h"

namespace {

// Fixture for the Statistik pages: one human at club 5, title and tournament tables emptied,
// season 0 and an open work picture. The tests write their figures straight into the world's
// globals and then call the calculating function or the page handler. SetUp builds the world in an
// order that TearDown undoes, because these globals outlive a single test.
class Statistik_Seiten_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        // Vereins_Historie is a bare pointer into this vector, so the vector must keep its size
        // for as long as the test runs; growing it could move the block and leave the pointer
        // behind.
        historie.assign(size_t(VEREINS_HISTORIE_VEREINE) * VEREINS_HISTORIE_GROESSE, 0);
        Vereins_Historie = historie.data();
        Init_Ligen();
        Ein_Mensch(5, Mensch_Flagge::Lassen);
        Manager[0].Liga = 0;
        // 0xFFFF stands for a season without a winner, so the table is filled with it and not
        // zeroed. The tournament table below is the opposite case: there an entry counts by its
        // bit 7, and zero bytes are empty.
        for (auto& z : Titel_Historie) std::fill(std::begin(z), std::end(z), uint16_t(0xFFFF));
        std::memset(Turnier_Platzierungen, 0, sizeof Turnier_Platzierungen);
        Saison_Nummer = 0;
        Statistik_Seite = 7;
        std::fill(std::begin(Moeglichkeiten_Modus), std::end(Moeglichkeiten_Modus), 0);
        schirm.Auf(arbeit);
        Knopf_Masken();
    }
    void TearDown() override
    {
        // Zu reports true when a page loop had to be ended by the guard, so a test that got stuck
        // fails here even if its own checks passed.
        EXPECT_FALSE(schirm.Zu(arbeit));
        Free_Weltkarte();
        Free_Weltdaten();
        // The vector dies with the fixture, and the global would otherwise point at freed memory
        // in the next test.
        Vereins_Historie = nullptr;
        for (auto& z : Titel_Historie) std::fill(std::begin(z), std::end(z), uint16_t(0xFFFF));
        std::memset(Turnier_Platzierungen, 0, sizeof Turnier_Platzierungen);
        Saison_Nummer = 0;
        Init_Ligen();
        Ui_Spiel::TearDown();
    }
    // Puts the pointer at a screen point with no button down. The event lies 1 ms ahead and the
    // clock then moves 3 ms, so it is due by the time Get_Maus_Buttons reads the mouse.
    static void Zeiger(int x, int y)
    {
        Host_Script_Event(Host_Time_Us() + 1000, Maus_Knopf(0, x, y));
        Host_Advance_Us(3000);
        Get_Maus_Buttons();
    }
    Bild* arbeit = nullptr;
    Menu_Schirm schirm;
    std::vector<uint8_t> historie;
};

// ---- Every sub-page in play --------------------------------------------------------

TEST_F(Statistik_Seiten_Test, EverySubPageOpensAndItsControlsRunWithAndWithoutData)
{
    // The panels stay open over both rounds, while the page itself is freed after each one. Round
    // 0 meets empty tables, round 1 a filled season.
    Open_Statistik_Panele();
    for (int runde = 0; runde < 2; runde++) {
        if (runde == 1) {
            // a season under way: histories, transfers, titles, tournaments
            Manager_Satz& m = Manager[0];
            m.Runden_Anzahl = 38;
            m.Wochen_Anzahl = 52;
            m.Heimspiel_Anzahl = 19;
            // The balance falls by 100,000 a week from 1,000,000: it is 0 in week 10 and
            // -4,100,000 in week 51, so the curve has values on both sides of zero.
            for (int i = 0; i < 52; i++) m.Wochen_Kontostand[i] = 1000000 - 100000 * i;
            for (int i = 0; i < 72; i++) m.Saison_Statistik[i] = uint8_t(i % 7);
            m.Transfer_Anzahl = 25;
            for (int i = 0; i < 25; i++) {
                // A transfer is packed into one integer: bit 0 is set for a purchase and the
                // number starts at bit 2. For i = 5 the low part is 20 | 1 | 2 = 23, with 7 placed
                // from bit 19 upwards.
                m.Transfer_Historie[0][i] = int32_t((uint32_t(i) << 2) | (i & 1) | (i % 5 == 0 ? 2 : 0) | (7u << 19));
                m.Transfer_Historie[1][i] = int32_t(i % 3 ? 0xFFFF0000u : 0u);
            }
            Saison_Nummer = 60;
            // Each third season, the first included, is left without a winner, so the lists also
            // meet gaps between titles.
            for (int a = 0; a < TITEL_SAISONS; a++) Titel_Historie[0][a] = uint16_t(a % 3 ? a : 0xFFFF);
            // Bit 7 marks the place as taken. The remainder by 70 keeps the nation below that bit,
            // so the two cannot mix.
            for (int t = 0; t < TURNIER_ZEILEN; t++)
                for (int j = 0; j < 4; j++) Turnier_Platzierungen[t][j] = uint8_t(0x80 | ((t + j) % 70));
        }
        for (int b = 0; b < STATISTIK_UNTERSEITEN; b++) {
            Handle_Statistik_Unterseite(arbeit, b);
            // The test scripts no input, so repeated passes must leave the sub-page that was
            // opened in place.
            for (int pass = 0; pass < 3; pass++) Handle_Statistik_Seite(arbeit);
            EXPECT_EQ(Get_Statistik_Unterseite(), b);
        }
        // Frees what was built from the empty tables before the next round writes its data.
        Free_Statistik_Seite();
    }
    Close_Statistik_Panele();
}

// ---- Winners ---------------------------------------------------------------------------

TEST_F(Statistik_Seiten_Test, WinnersCountTheSeasonsUpToTheLastTitleAndNameTheYears)
{
    Set_Sieger_Wettbewerb(0);
    EXPECT_EQ(Count_Sieger(), 0) << "no winner yet: no rows";
    // The first index is the competition, the second the season counted from 0; competition 8 is
    // the Super-Cup.
    Titel_Historie[0][0] = 7;
    Titel_Historie[8][0] = 9;
    // The season is already 2, yet one row is expected: the rows end at the last title and do not
    // run on to the current season.
    Saison_Nummer = 2;
    EXPECT_EQ(Count_Sieger(), 1);
    EXPECT_EQ(Get_Sieger_Jahr(0, 0), 1997) << "the first champion under the base year + 1";
    EXPECT_EQ(Get_Sieger_Jahr(0, 8), 1996) << "the Super-Cup one year earlier";
    // Three dropped seasons shift the first stored one from 1997 to 1997 + 3 = 2000.
    Manager[0].Saisons_Entfallen = 3;
    EXPECT_EQ(Get_Sieger_Jahr(0, 0), 2000) << "seasons dropped from the history count on";

    // Season 1 stays empty between the titles of seasons 0 and 2. It still takes a row, which
    // makes three, and Get_Sieger_Zeile gives -1 for it together with a substitute text.
    Titel_Historie[0][2] = 11;
    EXPECT_EQ(Count_Sieger(), 3);
    std::string text;
    EXPECT_EQ(Get_Sieger_Zeile(1, text), -1);
    EXPECT_EQ(text, Get_Text(757)) << "a season gone by without a winner";
    EXPECT_EQ(Get_Sieger_Zeile(2, text), 11);

    // a winner stored beyond the current season is not counted
    Saison_Nummer = 1;
    EXPECT_EQ(Count_Sieger(), 1);
    Saison_Nummer = 40;
    // Twelve titles are more than the page has rows. The count stops at SIEGER_ZEILEN and the
    // scroll bar takes the remainder; the empty seasons from 12 to 39 add nothing to either.
    for (int a = 0; a < 12; a++) Titel_Historie[0][a] = 1;
    EXPECT_EQ(Count_Sieger(), SIEGER_ZEILEN);
    EXPECT_EQ(Sieger_Regler.Max_Y, 12 - SIEGER_ZEILEN);
}

TEST_F(Statistik_Seiten_Test, AWinnersTabClickSelectsItsCompetitionAlone)
{
    Open_Statistik_Panele();
    Handle_Statistik_Unterseite(arbeit, UNTERSEITE_SIEGER);
    // A tab's field holds x, y, width and height. A width of 0 would mean that opening the page
    // had not laid the tab out, and the click below would have no target.
    const int32_t* f = Sieger_Reiter_Feld[5];
    ASSERT_GT(f[2], 0);
    EXPECT_EQ(f[0], 133 + SIEGER_REITER_X[5]);
    Zeiger(f[0] + 4, f[1] + 10);
    // The press is due after 1 ms and the release after 20 ms, but the clock moves 3 ms. The page
    // is therefore called while the button is still down.
    Host_Script_Event(Host_Time_Us() + 1000, Maus_Knopf(1, f[0] + 4, f[1] + 10));
    Host_Script_Event(Host_Time_Us() + 20000, Maus_Knopf(0, f[0] + 4, f[1] + 10));
    Host_Advance_Us(3000);
    Handle_Statistik_Seite(arbeit);
    EXPECT_EQ(Get_Sieger_Reiter(), 5);
    EXPECT_EQ(Sieger_Auswahl.wettbewerb, 5);
    // Counts the lit tabs, since selecting tab 5 must also put out the one that was lit before.
    int an = 0;
    for (int32_t a : Sieger_Reiter_An) an += a != 0;
    EXPECT_EQ(an, 1);
}

// Joins the page fixture with one press case, so each case starts from a fresh world.
class Sieger_Reiter_Druck_Faelle : public Statistik_Seiten_Test, public testing::WithParamInterface<Druck_Fall> {};

// The winners' competition tabs, each pressed with the hand going on to its
// neighbour: the page, reading once a round, takes the tab pressed, once for
// each press, and never the neighbour; a right press takes none.
TEST_P(Sieger_Reiter_Druck_Faelle, ATabPressedCountsOnceForThatTabThoughTheHandWentOn)
{
    const Druck_Fall& f = GetParam();
    Open_Statistik_Panele();
    Handle_Statistik_Unterseite(arbeit, UNTERSEITE_SIEGER);
    // One pair goes on to a tab with a higher number, the other to one with a lower number, so a
    // slip in either direction would show.
    const struct {
        int gedrueckt, nachbar;
    } paare[] = {{1, 2}, {5, 4}};
    for (const auto& p : paare) {
        SCOPED_TRACE(testing::Message() << "tab " << p.gedrueckt << ", the hand on to " << p.nachbar);
        const int32_t* a = Sieger_Reiter_Feld[p.gedrueckt];
        const int32_t* b = Sieger_Reiter_Feld[p.nachbar];
        ASSERT_GT(a[2], 0);
        ASSERT_GT(b[2], 0);
        // The script gets the middle of both tabs, queues its mouse events and returns the time at
        // which they end.
        const uint64_t ende = f.skript(Host_Time_Us() + 1000, a[0] + a[2] / 2, a[1] + a[3] / 2, b[0] + b[2] / 2,
                                       b[1] + b[3] / 2);
        int treffer[SIEGER_REITER] = {};
        // Polls in steps of 5 ms and goes on for 50 ms after the script, so that a press counted
        // late or twice is still seen. A negative result means that no tab was taken in that step.
        while (Host_Time_Us() < ende + 50000) {
            Host_Advance_Us(5000);
            Host_Poll();
            const int r = Handle_Sieger_Reiter();
            if (r >= 0) treffer[r]++;
        }
        EXPECT_EQ(treffer[p.gedrueckt], f.knopf == 1 ? f.druecke : 0);
        EXPECT_EQ(treffer[p.nachbar], 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Sieger_Reiter_Druck_Faelle, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

// ---- Series and records -------------------------------------------------------------

TEST_F(Statistik_Seiten_Test, RecordsShowTheClubsSeriesBesideTheManagersBest)
{
    // The history stores a series as all, home, away, whereas the page shows home, away, all. The
    // three values differ so that a mixed-up column cannot pass.
    uint8_t* h = Get_Vereins_Historie(5);
    // series 0 (wins in a row): all 4, home 3, away 1
    h[VH_SERIEN + 0] = 4;
    h[VH_SERIEN + 1] = 3;
    h[VH_SERIEN + 2] = 1;
    // The manager's best values use the stored order too: all 9, home 12, away 5.
    Manager[0].Bestleistungen[0] = 9;
    Manager[0].Bestleistungen[1] = 12;
    Manager[0].Bestleistungen[2] = 5;
    EXPECT_EQ(Get_Rekord_Zelle(1, 0), Get_Text(611));
    // Builds the expected cell, the club's value followed by the manager's best in brackets. Both
    // go through Betrag_Text with the same flags, and each needs its own buffer because the two
    // results are used in one expression.
    auto zelle = [](int club, int best) {
        char a[32] = {}, b[32] = {};
        return std::string(Betrag_Text(a, club, ZAHL_LEEREN | 2, "")) + "(" + Betrag_Text(b, best, ZAHL_LEEREN | 2, "") +
               ")";
    };
    EXPECT_EQ(Get_Rekord_Zelle(1, 1), zelle(3, 12)) << "home first";
    EXPECT_EQ(Get_Rekord_Zelle(1, 2), zelle(1, 5));
    EXPECT_EQ(Get_Rekord_Zelle(1, 3), zelle(4, 9)) << "all matches last";
    EXPECT_EQ(Get_Rekord_Zelle(0, 0), "") << "a label beginning with \"!\" hides the row";
    EXPECT_EQ(Get_Rekord_Zelle(19, 1), "");

    // a record result with its day
    h[VH_REKORDE + 0] = 0x52;
    Schreibe_U16(h + VH_TAG, 30);
    const std::string r = Get_Rekord_Zelle(11, 1);
    EXPECT_EQ(r.rfind("5:2", 0), 0u) << r;
    EXPECT_NE(r.find(Get_Text(754)), std::string::npos) << r;
    EXPECT_NE(r.find("1996"), std::string::npos) << r;
    EXPECT_EQ(Get_Rekord_Zelle(11, 2), "") << "records fill the first value column only";

    // For these club numbers the table stays blank, the labels in column 0 included.
    for (int verein : {90, 137, 200}) {
        Manager[0].Verein = uint16_t(verein);
        for (int n = 0; n < 19; n++)
            for (int c = 0; c < 4; c++) EXPECT_EQ(Get_Rekord_Zelle(n, c), "") << verein << " " << n << " " << c;
    }
}

// ---- Transfers ---------------------------------------------------------------------------

TEST_F(Statistik_Seiten_Test, ThreeSoldAndFiveBoughtScrollByOneRow)
{
    Manager_Satz& m = Manager[0];
    const int gekauft[8] = {1, 0, 1, 1, 0, 1, 0, 1};
    // Bit 0 tells a purchase from a sale and the number sits above bit 1: entry 0 becomes 1 | 400
    // = 401, entry 1 becomes 404.
    for (int i = 0; i < 8; i++) m.Transfer_Historie[0][i] = int32_t(gekauft[i] | (uint32_t(100 + i) << 2));
    m.Transfer_Anzahl = 8;
    // The longer list decides. Five purchases against four visible rows leave one row to scroll,
    // and both lists share that scroll bar.
    EXPECT_EQ(Calc_Transfer_Listen(), 4);
    EXPECT_EQ(Transfer_Listen.anzahl[0], 3);
    EXPECT_EQ(Transfer_Listen.anzahl[1], 5);
    EXPECT_EQ(Transfer_Regler.Max_Y, 1);
    EXPECT_EQ(Transfer_Listen.eintrag[0][0], 1) << "newest first";
    EXPECT_EQ(Transfer_Listen.eintrag[1][4], 7);
    // The packed entries are still in the history; the count alone decides that nothing is listed.
    m.Transfer_Anzahl = 0;
    EXPECT_EQ(Calc_Transfer_Listen(), 0);
    EXPECT_EQ(Transfer_Regler.Max_Y, 0);
}

// ---- Reachable places -------------------------------------------------------------------

TEST_F(Statistik_Seiten_Test, TheStaircaseLegendNamesTheRangeOfEachKind)
{
    Treppe_Satz t;
    t.ok = 1;
    // Each mark is the first place of its kind, and the kind ends one place before the next valid
    // mark. Kind 0 covers 1 to 2. Kind 1 starts at 3, passes over the 0xFF of the absent kind 2
    // and ends at 19 - 1 = 18.
    t.marke[0] = 1;
    t.marke[1] = 3;
    t.marke[2] = 0xFF;
    t.marke[3] = 19;
    EXPECT_EQ(std::string(Get_Treppe_Legende(t, 0)), std::string(Get_Text(762)) + "1" + Get_Text(763) + "2.");
    EXPECT_EQ(std::string(Get_Treppe_Legende(t, 1)), std::string(Get_Text(762)) + "3" + Get_Text(763) + "18.");
    EXPECT_EQ(std::string(Get_Treppe_Legende(t, 2)), Get_Text(764));
    t.marke[1] = 3;
    t.marke[2] = 4;
    EXPECT_EQ(std::string(Get_Treppe_Legende(t, 1)), std::string(Get_Text(762)) + "3.") << "a single place";
}

TEST_F(Statistik_Seiten_Test, BeforeTheSecondRoundNoStatementAndColumnsBeyondTheLeagueStayEmpty)
{
    Manager[0].Verein = uint16_t(Liga_Status.Erster_Verein[5] + 2);  // a league of twelve
    Treppe_Satz t = Calc_Treppe();
    EXPECT_EQ(t.ok, 0);
    EXPECT_EQ(t.plaetze, 12);
    EXPECT_EQ(t.wappen_spalte, -1);
    // The places are aligned to the right: the last twelve columns carry them and the columns
    // before stay empty.
    for (int k = 0; k < TREPPE_SPALTEN; k++)
        EXPECT_EQ(t.art[k], k < TREPPE_SPALTEN - 12 ? TREPPE_LEER : 1) << k;
    // SetUp cleared the mode, so the 1 was set by Calc_Treppe, which marks the matching option as
    // chosen too.
    EXPECT_EQ(Moeglichkeiten_Modus[0], 1) << "no option counts as \"Theoretisch\"";
    EXPECT_EQ(Moeglichkeiten_Optionen[0].Gewaehlt, 1);

    Manager[0].Verein = 200;  // outside the league tables
    t = Calc_Treppe();
    EXPECT_EQ(t.ok, 0);
    EXPECT_EQ(t.plaetze, 0);
    for (uint8_t a : t.art) EXPECT_EQ(a, TREPPE_LEER);
}

// ---- Curves ----------------------------------------------------------------------------------

TEST(Statistik_Kurven, MaxAndMinOverIntsBytesOrBoth)
{
    const int32_t werte[4] = {5, -7, 300, 2};
    const uint8_t bytes[4] = {9, 1, 0, 200};
    struct Fall {
        const int32_t* w;
        const uint8_t* b;
        int n;
        int32_t max, min;
    };
    // With both arrays the byte is tried first. For the minimum of four entries, 9 replaces the
    // start value, then 1, then 0; the ints beside them, -7 among them, are not looked at. With no
    // entries the start values of plus or minus 99999999 come back.
    const Fall faelle[] = {
        {werte, nullptr, 4, 300, -7},
        {nullptr, bytes, 4, 200, 0},
        {werte, nullptr, 0, -99999999, 99999999},
        {werte, nullptr, -3, -99999999, 99999999},
        // a byte that beats the running value is taken, its int skipped
        {werte, bytes, 4, 300, 0},
        {werte, bytes, 2, 9, 1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Get_Max_Wert(f.w, f.b, f.n), f.max) << f.n;
        EXPECT_EQ(Get_Min_Wert(f.w, f.b, f.n), f.min) << f.n;
    }
}

TEST_F(Statistik_Seiten_Test, CurvesScaleToTheirBoundsAndHoldAWholeYearOfWeeks)
{
    Manager_Satz& m = Manager[0];
    m.Kontostand = 3500000;
    m.Wochen_Anzahl = 52;
    // Week 0 is negative, the last week is the highest and the rest are equal, which gives both
    // scalings below a known bottom and top.
    for (int i = 0; i < 52; i++) m.Wochen_Kontostand[i] = i == 0 ? -500000 : 1000000;
    m.Wochen_Kontostand[51] = 4000000;
    m.Runden_Anzahl = 1;
    m.Runden_Platz[0] = 3;
    m.Heimspiel_Anzahl = 3;
    for (int i = 0; i < 3; i++) {
        m.Heimspiel_Preis[i] = 20;
        m.Heimspiel_Zuschauer[i] = 15000;
    }
    Calc_Kurven_Daten(1);
    EXPECT_EQ(Kurven_Daten.Anzahl[KURVE_KONTO], 52) << "every week of the year";
    EXPECT_EQ(Kurven_Daten.Hoehe[KURVE_KONTO][0], 0) << "a negative balance lies on the base line";
    // bounds -2,000,000 .. 4,000,000: span 6,000,000
    EXPECT_EQ(Kurven_Daten.Hoehe[KURVE_KONTO][1], 1000000 * 23 / 6000000 * 10);
    EXPECT_EQ(Kurven_Daten.Hoehe[KURVE_KONTO][51], 4000000 * 23 / 6000000 * 10);
    EXPECT_EQ(Kurven_Daten.Anzahl[KURVE_PLATZ], 1);

    // With 0 the curve is scaled to its own lowest and highest value, so -500,000 lies at 0 and
    // 4,000,000 at 229. Equal values have no span to divide by and are put at 115.
    Calc_Kurven_Daten(0);
    for (int i = 0; i < 3; i++) EXPECT_EQ(Kurven_Daten.Hoehe[KURVE_ZUSCHAUER][i], 115) << "equal values: mid height";
    EXPECT_EQ(Kurven_Daten.Hoehe[KURVE_KONTO][51], 229) << "the highest value at the top";
    EXPECT_EQ(Kurven_Daten.Hoehe[KURVE_KONTO][0], 0);
}

// ---- Minute bands -------------------------------------------------------------------------

TEST_F(Statistik_Seiten_Test, MinuteBarsColourTheirExtremesAndEqualRowsStandMidHigh)
{
    // The season's figures are four rows of 18 bytes, one byte for each minute band. The last row
    // repeats the first row's numbers, so a different colour there can come from the row alone.
    uint8_t* s = Manager[0].Saison_Statistik;
    for (int j = 0; j < 18; j++) {
        s[j] = uint8_t(j == 3 ? 10 : j == 4 ? 0 : 5);  // goals scored
        s[18 + j] = j == 0 ? 1 : 0;                    // conceded: at most 1
        s[36 + j] = 4;                                  // cards: all equal
        s[54 + j] = uint8_t(j == 3 ? 10 : j == 4 ? 0 : 5);
    }
    EXPECT_EQ(Get_Minuten_Balken(0, 3).farbe, 1) << "near the maximum of goals scored";
    EXPECT_EQ(Get_Minuten_Balken(0, 4).farbe, 0) << "near the minimum";
    EXPECT_EQ(Get_Minuten_Balken(0, 5).farbe, 2);
    // The row runs from 0 to 10, so 10 gets the full 40 and 5 gets half of it.
    EXPECT_EQ(Get_Minuten_Balken(0, 3).hoehe, 40);
    EXPECT_EQ(Get_Minuten_Balken(0, 5).hoehe, 20);
    EXPECT_EQ(Get_Minuten_Balken(3, 3).farbe, 0) << "cards the other way round";
    EXPECT_EQ(Get_Minuten_Balken(3, 4).farbe, 1);
    for (int j = 0; j < 18; j++) {
        EXPECT_EQ(Get_Minuten_Balken(1, j).farbe, 2) << "maximum 1: plain bars";
        EXPECT_EQ(Get_Minuten_Balken(2, j).hoehe, 21) << "all equal";
    }
}

// ---- World Cup ------------------------------------------------------------------------------

TEST_F(Statistik_Seiten_Test, NationsRankByTitlesThenSecondThirdAndFourthPlaces)
{
    // Enters a nation for tournament t at place j, counted from 0 for the winner, with bit 7 set
    // to mark the entry as valid.
    auto platz = [](int t, int j, int land) { Turnier_Platzierungen[t][j] = uint8_t(0x80 | land); };
    // 10 and 20 one title each; 20 has a third place more, 10 two fourth places
    platz(0, 0, 10);
    platz(1, 0, 20);
    platz(0, 2, 20);
    platz(1, 3, 10);
    platz(2, 3, 10);
    platz(0, 1, 30);
    platz(1, 1, 30);
    Turnier_Platzierungen[18][0] = 0x80 | 40;  // not among the 18 shown
    Turnier_Platzierungen[3][0] = 5;           // no bit 7: empty
    Calc_WM_Rangliste();
    EXPECT_EQ(WM_Rangliste.reihenfolge[0], 20);
    // The key holds one count per byte, titles highest and fourth places lowest. Nation 20 has one
    // title and one third place, 0x01000100; nation 10 has one title and two fourth places,
    // 0x01000002, and so ranks behind it.
    EXPECT_EQ(WM_Rangliste.schluessel[0], 0x01000100u);
    EXPECT_EQ(WM_Rangliste.reihenfolge[1], 10);
    EXPECT_EQ(WM_Rangliste.schluessel[1], 0x01000002u);
    EXPECT_EQ(WM_Rangliste.reihenfolge[2], 30);
    // The fourth rank is empty, which shows that neither nation 40 nor the entry without bit 7 was
    // counted.
    EXPECT_EQ(WM_Rangliste.schluessel[3], 0u);
}

TEST_F(Statistik_Seiten_Test, PointingAtTheSameFlagAgainDoesNotRedraw)
{
    Turnier_Platzierungen[0][0] = 0x80 | 4;
    Turnier_Platzierungen[0][1] = 0x80 | 9;
    Open_Statistik_Panele();
    Handle_Statistik_Unterseite(arbeit, UNTERSEITE_WM);
    // Taken after the page is open, so that drawing done while opening does not count as a
    // reaction to the pointer.
    const size_t vorher = Statistik_WM_Aufrufe().size();
    auto neue = [&] {
        // Returns the calls logged since then. The minimum keeps the start inside the list should
        // it have become shorter.
        const std::vector<int>& a = Statistik_WM_Aufrufe();
        return std::vector<int>(a.begin() + long(std::min(vorher, a.size())), a.end());
    };
    // the grid's flags: column 0, places 1 and 2 at panel (8, 60) and (8, 78)
    Zeiger(100 + 8 + 5, 60 + 60 + 4);
    Handle_Statistik_Seite(arbeit);
    Handle_Statistik_Seite(arbeit);
    // Two passes over the same flag log a single call, under 357 plus the nation: 361 for nation
    // 4, and later 366 for nation 9.
    EXPECT_EQ(neue(), (std::vector<int>{357 + 4}));
    Zeiger(100 + 8 + 5, 60 + 78 + 4);
    Handle_Statistik_Seite(arbeit);
    EXPECT_EQ(neue(), (std::vector<int>{357 + 4, 357 + 9}));
    Zeiger(5, 5);
    Handle_Statistik_Seite(arbeit);
    EXPECT_EQ(neue().size(), 2u) << "nothing under the pointer keeps the panel";
    EXPECT_EQ(WM_Regler.Max_Y, WM_REGLER_MAX);
}

TEST_F(Statistik_Seiten_Test, FinanceLinesFollowTheManagersMoney)
{
    Manager_Satz& m = Manager[0];
    m.Kontostand = 900000;
    m.Kapitalzufuhr = 100000;
    m.Kontostand_Saisonstart = 500000;
    m.Gehaelter = 70000;
    EXPECT_EQ(Get_Finanzen_Betrag(0), 900000);
    // The season's gain leaves out the capital paid in: 900,000 - 100,000 - 500,000 = 300,000.
    EXPECT_EQ(Get_Finanzen_Betrag(2), 300000);
    EXPECT_EQ(Get_Finanzen_Betrag(5), 70000);
    EXPECT_EQ(Get_Finanzen_Betrag(11), Get_Finanzen_Betrag(9) - Get_Finanzen_Betrag(10));
}

}  // namespace
