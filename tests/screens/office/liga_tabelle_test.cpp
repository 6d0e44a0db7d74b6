/*
 * Tests the league table: counting points, games and form from the stored results, the forecast,
 * the options behind the buttons, and the headline, colours and printed list made from them. A
 * test writes results with Runde, sets the number of rounds played itself, calculates, and reads
 * the global Tabelle_Zaehler by club slot. Ranges of match days are 0-based and leave out their
 * end, while the texts count from 1 and include it. The second fixture adds a DOS directory of its
 * own, where the printer's lists arrive as files.
 */
#include "screens/office/liga_tabelle.h"

#include "setup/neues_spiel.h"
#include "support/ein_mensch.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/spielplan.h"
#include "world/tabelle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "platform/dos/dos.h"
#include "platform/host/host.h"
#include "support/knopf_test.h"
#include "support/verzeichnis.h"
#include "system/drucker.h"
#include "system/pfade.h"
#include "system/farben.h"
#include "system/start.h"
#include "ui/textbutton.h"
#include "world/spieltag.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"
#include "match/konferenz.h"
#include "match/spielrunde.h"
#include "world/lookup.h"
#include "ui/liga_auswahl.h"

namespace {

class Liga_Tabelle_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Ligen();
    }
    // The leagues are set up again after the reset, so a later test does not find them without
    // their initial data.
    void TearDown() override
    {
        Alles_Zuruecksetzen();
        Init_Ligen();
    }
    // The options of league 1 over [erster, letzter), all criteria.
    static void Optionen(int erster, int letzter, int modus = TABELLE_GESAMT)
    {
        Tabelle_Optionen.liga = 1;
        Tabelle_Optionen.erster = uint8_t(erster);
        Tabelle_Optionen.letzter = uint8_t(letzter);
        Tabelle_Optionen.modus = uint8_t(modus);
        Tabelle_Optionen.sortierung = 0;
    }
    // A copy, so that one calculation can be compared with the next, which overwrites the
    // counters.
    static std::vector<int> Punkte()
    {
        return std::vector<int>(Tabelle_Zaehler.Punkte, Tabelle_Zaehler.Punkte + 18);
    }
    // Round d (0-based) of league 1: the home club wins every match by h:a.
    void Runde(int d, int h, int a)
    {
        // Eighteen clubs make nine matches. The number of rounds played is not touched: a test
        // must raise Runden_Gespielt as well, or the results are not counted.
        for (int k = 0; k < 9; k++) Liga_Ergebnisse[1][d][k] = Make_Liga_Ergebnis(h, a);
    }
    // The slot of the home club in match k of round d. Get_Paarungen counts match days from 1 and
    // writes home and away clubs in turn; league 1's clubs start at number 18, so club 23 is slot
    // 5.
    int Heim_Slot(int d, int k)
    {
        uint16_t p[18];
        Get_Paarungen(p, d + 1, 17, Spielplan_Zeiger[1], 18);
        return p[2 * k] - 18;
    }
};

TEST_F(Liga_Tabelle_Test, HomeAndAwayTablesAndTheRange)
{
    Runde(0, 2, 0);
    Runde(1, 1, 1);
    Liga_Status.Runden_Gespielt[1] = 2;
    // The range runs to 34, but only the two rounds played count: three points for the 2:0 and one
    // for the 1:1 make 4.
    Calc_Tabelle(1, 0, 34, TABELLE_GESAMT, 1);
    const int sieger = Heim_Slot(0, 0);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[sieger], 4);
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[sieger]), 2);
    Calc_Tabelle(1, 0, 34, TABELLE_NUR_AUSWAERTS, 1);
    // The club was at home on the first match day, so its only possible away game is on the
    // second, and it has none if it was at home there again.
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[sieger]), Heim_Slot(1, 0) == sieger ? 0 : 1);
    Calc_Tabelle(1, 1, 2, TABELLE_GESAMT, 1);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[sieger], 1) << "only the second match day";
    EXPECT_EQ(Tabelle_Bereich[0], 1);
    EXPECT_EQ(Tabelle_Bereich[1], 2);
    Calc_Tabelle(1, 5, 34, TABELLE_GESAMT, 1);
    // Spiele packs the number of games and the place into one value, read by Tabelle_Spiele and
    // Tabelle_Platz. With two rounds played a range from 5 on holds no match, so nothing separates
    // the clubs.
    for (int s = 0; s < 18; s++) EXPECT_EQ(Tabelle_Platz(Tabelle_Zaehler.Spiele[s]), s) << "an empty range keeps the slot order";
}

// The headline says "am" a matchday only while the shown league plays it:
// the minute of a cup day between its rounds leaves it "vor dem" the next.
TEST_F(Liga_Tabelle_Test, TheHeadlineCountsTheRunningMatchdayOnlyOnTheLeaguesOwnDay)
{
    Temp_Verzeichnis dir;
    Spiel_Kopie(dir, {"text/textd.blk"});
    ASSERT_EQ(Load_Texte(), Texte_Status::OK);
    Liga_Status.Runden_Gespielt[1] = 15;
    Optionen(0, 15);
    // Lives to the end of the test, so each case is drawn in a running minute. With 15 rounds
    // played the headline names the 16th; only the round with Art 0 and Liga 1, the shown league,
    // turns it into "am".
    const Live_Minute live(60);
    struct Fall {
        int art, liga;
        const char* text;
    } faelle[] = {{0, 1, "am 16. Spieltag"}, {2, 0, "vor dem 16. Spieltag"}, {0, 0, "vor dem 16. Spieltag"}};
    for (const Fall& f : faelle) {
        Spielrunden_Anzahl = 1;
        Spielrunden[0].Art = uint8_t(f.art);
        Spielrunden[0].Liga = uint8_t(f.liga);
        Draw_Tabelle_Zeilen(nullptr, 0);
        EXPECT_NE(std::string(Titel_Text).find(f.text), std::string::npos) << f.art << " " << f.liga << ": " << Titel_Text;
    }
    // The round list is global and must not leave a running round to later tests.
    Spielrunden_Anzahl = 0;
}

TEST_F(Liga_Tabelle_Test, PostponedGameEntersTheFormAndDeductionsStopAtZero)
{
    Runde(0, 3, 0);
    Liga_Ergebnisse[1][0][0] = ERGEBNIS_VERLEGT;
    Liga_Status.Runden_Gespielt[1] = 1;
    const int slot = Heim_Slot(0, 1);
    Ein_Mensch(18 + slot, Mensch_Flagge::Lassen);
    // The low five bits hold the points taken off, here 5; the 3 above them selects the kind of
    // condition.
    Manager[0].Lizenz_Auflage = (3 << 5) | 5;  // five points off
    Calc_Tabelle(1, 0, 34, TABELLE_GESAMT, 1);
    EXPECT_EQ(Tabelle_Zaehler.Form[Heim_Slot(0, 0)], FORM_VERLEGT);
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[Heim_Slot(0, 0)]), 0);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[slot], 0) << "3 - 5 ends as 0";
    // Without bit 4 in the mode the deduction is left out and the win's three points stand.
    Calc_Tabelle(1, 0, 34, TABELLE_GESAMT & ~4, 1);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[slot], 3);
}

// The forecast takes the played rounds as they are and fills the open ones from Tageszufall, so it
// depends on that seed and on the results alone. It works on the counters and leaves
// Liga_Ergebnisse untouched.
TEST_F(Liga_Tabelle_Test, ForecastRepeatsWithinADayAndChangesWithTheNextMatchDay)
{
    Runde(0, 9, 0);
    Liga_Status.Runden_Gespielt[1] = 1;
    Optionen(0, 1);
    Tageszufall = 12345;
    Calc_Tabelle_Prognose();
    const std::vector<int> erste = Punkte();
    EXPECT_EQ(Tabelle_Optionen.prognose, 1);
    for (int s = 0; s < 18; s++) EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[s]), 34) << "every match day counts";
    for (int k = 0; k < 9; k++) {
        uint16_t p[18];
        Get_Paarungen(p, 1, 17, Spielplan_Zeiger[1], 18);
        // The away club of each first-round match conceded nine goals there, and predicted matches
        // can only add to that.
        EXPECT_GE(Tabelle_Zaehler.Gegentore[p[2 * k + 1] - 18], 9) << "the played 9:0 stays a real result";
    }
    // Changes the running random state between two forecasts; equal points show that the forecast
    // starts from the day's seed instead.
    Zufall_Spiel_Zustand = 777;  // whatever else drew in between
    Calc_Tabelle_Prognose();
    EXPECT_EQ(Punkte(), erste) << "a second visit of the same day";
    // the next match day: one more round played and a new seed
    Runde(1, 1, 1);
    Liga_Status.Runden_Gespielt[1] = 2;
    Tageszufall = 23456;
    Calc_Tabelle_Prognose();
    EXPECT_NE(Punkte(), erste);
    EXPECT_EQ(Liga_Ergebnisse[1][2][0], ERGEBNIS_OFFEN) << "the forecast writes no results";
}

TEST_F(Liga_Tabelle_Test, PredictedMatchDayFillsOpenPairsAndAddsTheOthers)
{
    Tageszufall = 5000;
    const uint16_t paare[6] = {18, 19, 20, 21, 22, 23};
    uint8_t ergebnisse[3] = {ERGEBNIS_OFFEN, 0x21, ERGEBNIS_OFFEN};
    // Calc_Tabelle_Spieltag adds to the counters as they stand, so they must be empty for the game
    // counts below to hold.
    Clear_Tabelle();
    Calc_Tabelle_Spieltag(1, 0, paare, TABELLE_GESAMT, ergebnisse, 3, 1);
    EXPECT_NE(ergebnisse[0], ERGEBNIS_OFFEN);
    EXPECT_EQ(ergebnisse[1], 0x21) << "a given result stays";
    EXPECT_TRUE(Is_Liga_Ergebnis(ergebnisse[2]));
    // Clubs 18 and 19 are slots 0 and 1: their open pair only gets a result written into the
    // array. The pair 20 and 21, slots 2 and 3, came with a result and is counted as a game for
    // both.
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[0]), 0) << "a filled pair is not added";
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[2]), 1);
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[3]), 1);
    // the same seed predicts the same again
    uint8_t nochmal[3] = {ERGEBNIS_OFFEN, 0x21, ERGEBNIS_OFFEN};
    // The counters are not cleared again, since only the predicted results are compared here.
    Calc_Tabelle_Spieltag(1, 0, paare, TABELLE_GESAMT, nochmal, 3, 1);
    EXPECT_EQ(nochmal[0], ergebnisse[0]);
    EXPECT_EQ(nochmal[2], ergebnisse[2]);
}

// The mode is 4 plus 1 for home games and 2 for away games, so the full table is 7. The sorting
// value has a bit for each criterion switched off, 2 for points, 4 for goals and 8 for goals
// against: without points and goals it is 2 + 4 = 6.
TEST_F(Liga_Tabelle_Test, OptionsFromTheButtons)
{
    struct Fall {
        int gesamt, heim, auswaerts, punkte, tore, gegen;
        int modus, sortierung;
    } faelle[] = {
        {1, 0, 0, 1, 1, 1, 7, 0},
        {0, 1, 0, 1, 1, 1, 5, 0},
        {0, 0, 1, 1, 1, 1, 6, 0},
        {1, 0, 0, 0, 1, 1, 7, 2},
        {1, 0, 0, 1, 0, 1, 7, 4},
        {1, 0, 0, 1, 1, 0, 7, 8},
        {1, 0, 0, 0, 0, 1, 7, 6},
    };
    for (const Fall& f : faelle) {
        TextButton k[TABELLE_KNOEPFE] = {};
        k[TK_GESAMT].Gewaehlt = uint8_t(f.gesamt);
        k[TK_HEIM].Gewaehlt = uint8_t(f.heim);
        k[TK_AUSWAERTS].Gewaehlt = uint8_t(f.auswaerts);
        k[TK_PUNKTE].Gewaehlt = uint8_t(f.punkte);
        k[TK_TORE].Gewaehlt = uint8_t(f.tore);
        k[TK_GEGENTORE].Gewaehlt = uint8_t(f.gegen);
        Liga_Auswahl_Satz a;
        a.Ausland = 1;
        a.Ausland_Liga = 2;
        Set_Tabelle_Optionen(k, a);
        EXPECT_EQ(Tabelle_Optionen.modus, f.modus);
        EXPECT_EQ(Tabelle_Optionen.sortierung, f.sortierung);
        EXPECT_EQ(Tabelle_Optionen.liga, 7) << "Frankreich";
    }
}

TEST_F(Liga_Tabelle_Test, RangeLabelAndRangeReset)
{
    Liga_Status.Runden_Gespielt[1] = 12;
    Optionen(2, 9);
    TextButton knopf;
    Set_Spieltag_Bereich_Text(&knopf);
    // The range [2, 9) covers the indices 2 to 8, which are match days 3 to 9 on the label.
    EXPECT_STREQ(knopf.Text, "Nur 03-09");
    Reset_Spieltag_Bereich();
    EXPECT_EQ(Tabelle_Optionen.erster, 0);
    EXPECT_EQ(Tabelle_Optionen.letzter, 12);
    // a cancelled input (here: no calculator pictures) keeps the range
    Optionen(4, 8);
    EXPECT_EQ(Input_Spieltag_Bereich(), 0);
    EXPECT_EQ(Tabelle_Optionen.erster, 4);
    EXPECT_EQ(Tabelle_Optionen.letzter, 8);
}

// A game takes three bits of the form value, the result in the lower two and 4 added for an away
// game, with the newest game lowest. Home games show as small letters and away games as capitals.
// A side that is not asked for (1 home, 2 away) leaves a dash in its place, as an unused or
// postponed game does.
TEST_F(Liga_Tabelle_Test, FormLettersFollowTheShownSides)
{
    // slot 0: a home win, an away draw, a home loss (newest last)
    Tabelle_Zaehler.Form[0] = (((0u * 4 + FORM_SIEG) << 3 | (4 + FORM_UNENTSCHIEDEN)) << 3) | FORM_NIEDERLAGE;
    Tabelle_Zaehler.Form[1] = FORM_VERLEGT;
    struct Fall {
        int slot, seiten;
        const char* text;
    } faelle[] = {
        {0, 3, "-----sUn"},
        {0, 1, "-----s-n"},
        {0, 2, "------U-"},
        {1, 3, "--------"},
    };
    for (const Fall& f : faelle) {
        char text[9] = {};
        Make_Formkurve_Text(text, f.slot, f.seiten);
        EXPECT_STREQ(text, f.text) << f.slot << " " << f.seiten;
    }
    // a home-only table holds home games only
    Runde(0, 2, 0);
    Runde(1, 2, 0);
    Liga_Status.Runden_Gespielt[1] = 2;
    // Here the away games never enter the form, so no dash stands between the home games, unlike
    // the side filter above, which keeps the gap.
    Calc_Tabelle(1, 0, 2, TABELLE_NUR_HEIM, 1);
    const int heim = Heim_Slot(0, 0);
    char text[9] = {};
    Make_Formkurve_Text(text, heim, TABELLE_NUR_HEIM & 3);
    EXPECT_STREQ(text, Heim_Slot(1, 0) == heim || Heim_Slot(1, 1) == heim ? "------ss" : "-------s");
}

TEST_F(Liga_Tabelle_Test, BandColoursByZone)
{
    // Each colour entry is set to its own index, so the bands can be compared by palette number.
    // The table is global and is cleared again at the end.
    for (int f : {38, 39, 41, 42, 43}) Farb_Tabelle[f] = f;
    uint32_t farben[20] = {};
    struct Fall {
        int liga;
        std::vector<uint32_t> erwartet;
    } faelle[] = {
        {0, {41, 42, 42, 42, 42, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 39, 39, 39}},
        {2, {42, 43, 43, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 39, 39}},
        {5, {38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38}},
    };
    for (const Fall& f : faelle) {
        Tabelle_Optionen.liga = uint8_t(f.liga);
        // The return value is the number of clubs coloured, 18 or 12 here, and only that part of
        // the buffer is compared.
        const int n = Calc_Tabelle_Farben(farben);
        EXPECT_EQ(std::vector<uint32_t>(farben, farben + n), f.erwartet) << "league " << f.liga;
    }
    for (int f : {38, 39, 41, 42, 43}) Farb_Tabelle[f] = 0;
}

// With printing switched on the standings go to the printer as well: the
// title with the range, the column line, and one line per club by place.
class Liga_Tabelle_Druck_Test : public Liga_Tabelle_Test {
protected:
    // The text folder and the settings file are placed in the temporary directory before Dos_Open
    // takes it as the DOS directory and the paths and texts are read from it. Files the game
    // writes, the printed lists among them, then land there too.
    void SetUp() override
    {
        Liga_Tabelle_Test::SetUp();
        Host_Open(HOST_MEMORY);
        namespace fs = std::filesystem;
        fs::create_directory_symlink(fs::path(ELF_GAMEDIR) / "text", fs::path(dir.pfad()) / "text");
        dir.schreibe("elfm.cfg", "3");
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
        ASSERT_EQ(Load_Texte(), Texte_Status::OK);
        Drucker_Aus = 0;
        alt_name = Liganame[1];
        Liganame[1] = "2. Kernliga";
    }
    // The league name goes back first because Liganame is global; the base fixture's reset comes
    // last, after the host is closed.
    void TearDown() override
    {
        Liganame[1] = alt_name;
        Host_Close();
        Liga_Tabelle_Test::TearDown();
    }
    Temp_Verzeichnis dir;
    const char* alt_name = nullptr;
};

TEST_F(Liga_Tabelle_Druck_Test, StandingsReachThePrinterInPlaceOrder)
{
    Runde(0, 2, 0);
    Runde(1, 1, 1);
    Liga_Status.Runden_Gespielt[1] = 3;
    Optionen(0, 2);
    Calc_Tabelle_Auswahl();
    // Printing does not need a picture: the null one is enough for the list to be written.
    Draw_Tabelle_Zeilen(nullptr, 0);
    const std::string liste = dir.lese("druck/liste001.txt");
    EXPECT_NE(liste.find("Tabelle 2. Kernliga, 1. bis 2.Spieltag"), std::string::npos) << liste;
    EXPECT_NE(liste.find("Pl.(Pl.)"), std::string::npos);
    // Each search starts where the last place was found, so a place printed out of order is missed
    // and fails. The width of two keeps " 1.(" from matching inside "11.(".
    size_t ab = 0;
    for (int p = 1; p <= 18; p++) {
        char marke[8];
        std::snprintf(marke, sizeof marke, "%2d.(", p);
        const size_t stelle = liste.find(marke, ab);
        ASSERT_NE(stelle, std::string::npos) << "place " << p << "\n" << liste;
        ab = stelle;
    }
    EXPECT_EQ(Tabelle_Optionen.prognose, 0);
    // The same drawing again, now without the printer: a second list would have taken the next
    // number.
    Drucker_Aus = 1;
    Draw_Tabelle_Zeilen(nullptr, 0);
    EXPECT_FALSE(dir.gibt_es("druck/liste002.txt")) << "printing switched off";
}

// One win less seven points would be 3 - 7 = -4; the printed row must show 0, not a negative or
// wrapped number.
TEST_F(Liga_Tabelle_Druck_Test, DeductionLargerThanThePointsShowsZero)
{
    Runde(0, 1, 0);
    Liga_Status.Runden_Gespielt[1] = 1;
    const int slot = Heim_Slot(0, 2);
    Ein_Mensch(18 + slot, Mensch_Flagge::Lassen);
    Manager[0].Lizenz_Auflage = (3 << 5) | 7;
    Optionen(0, 1);
    Calc_Tabelle_Auswahl();
    Draw_Tabelle_Zeilen(nullptr, 0);
    const std::string liste = dir.lese("druck/liste001.txt");
    const int platz = Tabelle_Platz(Tabelle_Zaehler.Spiele[slot]);
    char marke[16];
    // Tabelle_Platz counts from 0 and the list from 1.
    std::snprintf(marke, sizeof marke, "%2d.(", platz + 1);
    const size_t z = liste.find(marke);
    ASSERT_NE(z, std::string::npos);
    // Cut to the club's own line, so the figures cannot be matched in another row: one game, one
    // win, no draw, no defeat, the form with one home win, and 0 points.
    const std::string zeile = liste.substr(z, liste.find('\n', z) - z);
    EXPECT_NE(zeile.find(" 1  1  0  0 -------s  0 "), std::string::npos) << zeile;
    // The drawing also records which club stands in each row, by club number rather than slot.
    EXPECT_EQ(Tabelle_Zeilen_Verein[platz], 18 + slot);
}

}  // namespace
