// The Verein menu's forecast, youth and staff pages: the forecast's periods,
// corrections and modes, the funding slider and the place curve, hiring and
// dismissing staff, and the forecast's values travelling between the page
// and the manager record when the menu is left.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "business/abteilungen.h"
#include "business/finanz_prognose.h"
#include "screens/club/menu_verein.h"
#include "screens/club/nachwuchs.h"
#include "screens/club/prognose_seite.h"
#include "screens/club/umfeld.h"
#include "screens/office/tabelle_fusszeile.h"
#include "support/finanz_spiel.h"
#include "system/schirm_bilder.h"
#include "ui/fbutton.h"
#include "ui/requester.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/prognose.h"
#include "world/saison.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"

namespace {

// Absolute days: 12 January 1997 (six months left), 8 March 1997 (four).
constexpr uint32_t TAG_JANUAR = 190, TAG_MAERZ = 245;

// Fixture for the page tests: two managers in clubs 0 and 1, with every page's state reset before
// and after each test. The first manager is the one acted for throughout; the second is there so
// that a test can show what belongs to him stays untouched.
class Verein_Seiten_Test : public Finanz_Spiel {
protected:
    void SetUp() override
    {
        Finanz_Spiel::SetUp();
        // A failed allocation ends the setup here, and gtest then skips the test body, but
        // TearDown still runs.
        ASSERT_TRUE(Alloc_Weltdaten());
        Stadion_Reset();
        Prognose_Reset();
        Finanz_Prognose_Reset();
        Nachwuchs_Reset();
        Umfeld_Reset();
        Umfeld_Kandidaten_Reset();
        Menu_Verein_Reset();
        Manager_Anzahl = 2;
        Manager[0].Verein = 0;
        Manager[1].Verein = 1;
        Manager[0].Eintrittspreis = 20;
        // With the season's base day at 0 the absolute day is also the day of the season, so on
        // TAG_JANUAR 365 - 190 = 175 days are left.
        Saison_Basistag = 0;
        Kalender_Cursor = 10;
        Tag_Absolut = TAG_JANUAR;
    }
    void TearDown() override
    {
        // The pages keep their state in globals that outlive the fixture, so it is cleared here
        // for the next test. The base class goes last, in reverse order of SetUp.
        Prognose_Reset();
        Finanz_Prognose_Reset();
        Nachwuchs_Reset();
        Umfeld_Reset();
        Umfeld_Kandidaten_Reset();
        Tag_Absolut = 0;
        Kalender_Cursor = 0;
        Free_Weltdaten();
        Finanz_Spiel::TearDown();
    }
    Manager_Satz& mg() { return Manager[0]; }
    // Reads the result of the last calculation: after a change to the manager's record the line is
    // stale until Calc_Prognose has run again.
    static int32_t Linie(int i) { return Prognose_Werte.Wert[i]; }
    // Searches all recorded requester calls for a part of the text, so it tells that a message
    // appeared, not when or in which order.
    bool Text_Gezeigt(const std::string& teil)
    {
        for (const Requester_Aufruf& a : Requester_Aufrufe())
            if (a.text.find(teil) != std::string::npos) return true;
        return false;
    }
    // A full recomputation in the mode, as a mode button does it.
    void Rechnen(int modus)
    {
        // The calculation takes neither the mode nor the request as an argument, so both have to
        // be stored before the call.
        mg().Prognose_Modus = modus;
        Prognose_Anforderung = ANFORDERUNG_ALLES;
        Calc_Prognose(1, 0);
    }
};

// ---- Forecast ------------------------------------------------------------------------

TEST(Prognose_Restmonate, CountFromJulyTwelveToJuneOne)
{
    // Entry 0 is a filler so that the month number is the index. The count wraps after June: June
    // gives 1, July 12, December 7, January 6.
    const int soll[13] = {0, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7};
    for (int monat = 1; monat <= 12; monat++) EXPECT_EQ(Prognose_Restmonate(monat), soll[monat]) << monat;
    // Month numbers outside 1 to 12 give 0 instead of reading past a table or going negative.
    EXPECT_EQ(Prognose_Restmonate(0), 0);
    EXPECT_EQ(Prognose_Restmonate(13), 0);
}

TEST_F(Verein_Seiten_Test, ThePeriodFollowsTheModeAndTheDate)
{
    struct Fall {
        const char* name;
        int modus;
        uint32_t tag;
        uint16_t cursor;
        int monate, tage;
    } faelle[] = {
        {"Real in January", PROGNOSE_REAL, TAG_JANUAR, 10, 6, 365 - 190},
        {"Real in March", PROGNOSE_REAL, TAG_MAERZ, 10, 4, 365 - 245},
        {"Zukunft", PROGNOSE_ZUKUNFT, TAG_MAERZ, 10, 12, 365},
        // 1 July after the season's first day: nothing is left of the season
        {"1 July, season over", PROGNOSE_REAL, 360, 200, 0, 0},
        {"1 July, season starting", PROGNOSE_REAL, 360, 0, 12, 5},
    };
    // The last two cases share day 360 and differ in the calendar cursor alone: at 200 the season
    // is over and both counts are 0, at 0 the new one begins with 12 months and 365 - 360 = 5
    // days.
    for (const Fall& f : faelle) {
        Tag_Absolut = f.tag;
        Kalender_Cursor = f.cursor;
        Rechnen(f.modus);
        EXPECT_EQ(Prognose_Werte.Monate, f.monate) << f.name;
        EXPECT_EQ(Prognose_Werte.Tage, f.tage) << f.name;
    }
}

TEST_F(Verein_Seiten_Test, ZukunftStartsFromNothingAndTakesNoAllowanceOrSeasonTickets)
{
    for (int i = 0; i < PROGNOSE_ZEILEN; i++) mg().Finanzzeilen[i] = 10000 * (i + 1);
    mg().Finanzplan[19] = 0;
    Dauerkarten[0] = 5000;
    // These three inputs are set by hand, and the request ANFORDERUNG_OHNE_ZUSCHAUER leaves them
    // standing: the gate line comes to 20 * 17 * 10000 = 3400000.
    Prognose_Werte.Wert[PW_HEIMSPIELE] = 17;
    Prognose_Werte.Wert[PW_PREIS] = 20;
    Prognose_Werte.Wert[PW_ZUSCHAUER] = 10000;
    Prognose_Anforderung = ANFORDERUNG_OHNE_ZUSCHAUER;
    mg().Prognose_Modus = PROGNOSE_ZUKUNFT;
    Calc_Prognose(1, 0);
    // nothing of the season so far: "other" lines have no projection
    EXPECT_EQ(Linie(6), 0);
    EXPECT_EQ(Linie(17), 0);
    EXPECT_EQ(Linie(3), 20 * 17 * 10000) << "all home games at full price";
    // The same calculation runs twice with only Kapitalzufuhr changed, so equal results prove that
    // this mode ignores it.
    const int32_t ohne = mg().Prognose;
    mg().Kapitalzufuhr = 100000;
    Prognose_Anforderung = ANFORDERUNG_OHNE_ZUSCHAUER;
    Calc_Prognose(1, 0);
    EXPECT_EQ(mg().Prognose, ohne);
    // in "Real" the allowance counts and the season-ticket holders have paid
    Prognose_Anforderung = ANFORDERUNG_OHNE_ZUSCHAUER;
    mg().Prognose_Modus = PROGNOSE_REAL;
    Calc_Prognose(1, 0);
    // Again only Kapitalzufuhr differs between the two runs; here the forecast is 100000 lower
    // while it is set.
    const int32_t mit = mg().Prognose;
    mg().Kapitalzufuhr = 0;
    Prognose_Anforderung = ANFORDERUNG_OHNE_ZUSCHAUER;
    Calc_Prognose(1, 0);
    EXPECT_EQ(mg().Prognose - mit, 100000);
    // 40000 taken so far plus 3400000 for the games, less the holders' share: 5000 * 70 / 100 =
    // 3500 seats, times 20 * 17, is 1190000. That leaves 2250000.
    EXPECT_EQ(Linie(3), 40000 + 20 * 17 * 10000 - 5000 * 70 / 100 * 20 * 17);
}

TEST_F(Verein_Seiten_Test, BisherShowsTheSeasonSoFarAndANegativeLineCountsAsNothing)
{
    for (int i = 0; i < PROGNOSE_ZEILEN; i++) mg().Finanzzeilen[i] = 1000 * (i + 1);
    mg().Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN] = -50000;
    mg().Gehaelter = 70000;
    mg().Boni = 2000;
    mg().Praemien = 500;
    Rechnen(PROGNOSE_BISHER);
    EXPECT_EQ(Linie(0), 1000);
    EXPECT_EQ(Linie(7), 72500) << "the players' costs of the season";
    EXPECT_EQ(Linie(17), 0);
    int64_t soll = 0;
    for (int i = 0; i < 7; i++) soll += 1000 * (i + 1);
    for (int i = 7; i < 17; i++) soll -= i == 7 ? 72500 : 1000 * (i + 1);
    EXPECT_EQ(mg().Prognose, soll);
    // The page holds sign and amount apart: for this loss the sign field is 0 and the result field
    // the positive 161500, while the manager's record keeps the signed number.
    EXPECT_EQ(Prognose_Werte.Wert[PW_VORZEICHEN], 0);
    EXPECT_EQ(Prognose_Werte.Wert[PW_ERGEBNIS], -soll);
}

TEST_F(Verein_Seiten_Test, InBisherALineCannotBeEdited)
{
    Prognose_Oeffnen();
    Set_Prognose_Modus(PROGNOSE_BISHER);
    // The copy is taken after the mode is set, so that only what the refused edit does can make a
    // difference in the comparison below.
    const Prognose_Werte_Satz vorher = Prognose_Werte;
    Klicks(1);
    EXPECT_FALSE(Edit_Prognose_Zeile(21));
    EXPECT_TRUE(Text_Gezeigt(Get_Text(748)));
    EXPECT_EQ(std::memcmp(&vorher, &Prognose_Werte, sizeof vorher), 0);
    for (int32_t k : Prognose_Korrektur[0]) EXPECT_EQ(k, 0);
}

TEST_F(Verein_Seiten_Test, AnEditIsKeptAsACorrectionPerMonthOfAYear)
{
    mg().Finanzzeilen[FINANZZEILE_STADIONUNTERHALT] = 40000;
    Prognose_Oeffnen();
    Set_Prognose_Modus(PROGNOSE_REAL);
    ASSERT_EQ(Prognose_Werte.Monate, 6);
    const int32_t alt = Linie(8);
    // The number to be typed has to be waiting before the edit asks for it. It is the new total of
    // the line, not the difference.
    Ui_Spiel_Zahl(alt + 120000);
    ASSERT_TRUE(Edit_Prognose_Zeile(21));  // right row 1: line 8
    // The edit adds 120000 with 6 months left; stored is the amount scaled to a year, 120000 * 6 /
    // 12 = 60000.
    EXPECT_EQ(Prognose_Korrektur[0][8], 60000);
    EXPECT_EQ(Linie(8), alt + 120000);
    // four months later the correction stands for three times its months
    Tag_Absolut = TAG_MAERZ;
    Set_Prognose_Modus(PROGNOSE_REAL);
    // The line is calculated with and without the correction on the same day, so the difference is
    // the correction alone: 60000 * 12 / 4 = 180000.
    const int32_t mit = Linie(8);
    Prognose_Korrektur[0][8] = 0;
    Set_Prognose_Modus(PROGNOSE_REAL);
    EXPECT_EQ(mit - Linie(8), 180000);
    // "Vorgabe" takes every correction away
    Prognose_Korrektur[0][8] = 60000;
    Prognose_Korrektur[0][2] = -5000;
    Reset_Prognose();
    for (int32_t k : Prognose_Korrektur[0]) EXPECT_EQ(k, 0);
    // The reset leaves a request behind for the next calculation, one that keeps the spectator
    // inputs.
    EXPECT_EQ(Prognose_Anforderung, ANFORDERUNG_OHNE_ZUSCHAUER);
}

// The corrections are the manager's own: another manager's changes neither
// move his forecast nor go with his "Vorgabe".
TEST_F(Verein_Seiten_Test, EachManagerKeepsHisOwnCorrections)
{
    mg().Finanzzeilen[FINANZZEILE_STADIONUNTERHALT] = 40000;
    Prognose_Oeffnen();
    Set_Prognose_Modus(PROGNOSE_REAL);
    const int32_t ohne = Linie(8);
    // The first index is the manager, the second the line. With 6 months left a correction of
    // 60000 moves its own manager's line by 60000 * 12 / 6 = 120000.
    Prognose_Korrektur[1][8] = 60000;
    Set_Prognose_Modus(PROGNOSE_REAL);
    EXPECT_EQ(Linie(8), ohne) << "the second manager's correction";
    Prognose_Korrektur[0][8] = 60000;
    Set_Prognose_Modus(PROGNOSE_REAL);
    EXPECT_EQ(Linie(8), ohne + 120000) << "his own";
    Reset_Prognose();
    EXPECT_EQ(Prognose_Korrektur[0][8], 0);
    EXPECT_EQ(Prognose_Korrektur[1][8], 60000) << "the second manager keeps his";
}

TEST_F(Verein_Seiten_Test, TheInputsAreEditedWithoutCorrections)
{
    Prognose_Oeffnen();
    Set_Prognose_Modus(PROGNOSE_REAL);
    // Each case pairs a row of the page with the input it edits and a new number. These rows write
    // straight into the value, so no correction may arise.
    struct Fall {
        int zeile, wert;
        int32_t neu;
    } faelle[] = {{17, PW_WEITERE, 3}, {18, PW_ZUSCHAUER, 25000}, {36, PW_PREIS, 18}};
    for (const Fall& f : faelle) {
        Ui_Spiel_Zahl(f.neu);
        Edit_Prognose_Zeile(f.zeile);
        EXPECT_EQ(Prognose_Werte.Wert[f.wert], f.neu) << f.zeile;
    }
    for (int32_t k : Prognose_Korrektur[0]) EXPECT_EQ(k, 0);
    // the gate income follows the inputs
    Calc_Prognose(1, 0);
    // The games total the regular home games plus the 3 further ones just typed in. Each brings 18
    // * 25000 = 450000, with no season tickets to take off.
    const int heim = Prognose_Werte.Wert[PW_HEIMSPIELE] + 3;
    EXPECT_EQ(Linie(3), 18 * heim * 25000);
}

// ---- The menu: the values travel between the page and the record ----------------------

class Verein_Menu_Seiten_Test : public Verein_Seiten_Test {
protected:
    // Entering the menu itself needs the button masks, the buttons and the pictures on top of the
    // game state, so they are loaded after the base setup.
    void SetUp() override
    {
        Verein_Seiten_Test::SetUp();
        Knopf_Masken();
        Load_FButtons();
        Menu_Bilder();
    }
    void TearDown() override
    {
        // The buttons are released before the base class takes down the game they were loaded in.
        Free_FButtons();
        Verein_Seiten_Test::TearDown();
    }
};

TEST_F(Verein_Menu_Seiten_Test, LeavingTheForecastAnyWayWritesItsValuesBack)
{
    // Three ways out of the forecast: two leave the menu at once, while the youth icon only
    // changes to another page.
    struct Fall {
        const char* name;
        int x, y, knopf;
    } faelle[] = {{"right click", 320, 200, 2}, {"main-menu icon", 600, 440, 1}, {"youth icon", 20, 150, 1}};
    for (const Fall& f : faelle) {
        // Recognisable values, entry i holding 1000 + i, must make the round trip into the page
        // and back; they are refilled for each case.
        for (int i = 0; i < PROGNOSE_GESPEICHERT; i++) mg().Finanzplan[i] = 1000 + i;
        mg().Prognose_Modus = PROGNOSE_REAL;
        Menu_Zustand.navigation = 17;
        // Input is scheduled ahead in microseconds, 2000000 being two seconds, because Menu_Verein
        // returns only once it is left. The returned time places the next click after this one.
        uint64_t t = Ui_Spiel_Klick(f.x, f.y, f.knopf, Host_Time_Us() + 2000000);
        // Only the youth icon lies left of x 100. After it the menu is still open, so a right
        // click two seconds later has to end it.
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
    // Navigation 14 opens page 4, not the forecast. If leaving that page wrote the values back as
    // well, the 777 would replace the stored 5000.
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
    // A name pool is a run of zero-terminated strings addressed by offset. The leading zero byte
    // takes offset 0, so the club's name starts at 1; the block is 1 + 10 + 1 = 12 bytes.
    const std::string block = std::string(1, '\0') + club + '\0';
    Vereinsname_Offset[Manager[0].Verein] = 1;
    ASSERT_TRUE(Alloc_Namenpool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, int32_t(block.size())));
    std::memcpy(Vereinsname_Pool, block.data(), block.size());
    for (int seite = 3; seite <= 7; seite++) {
        SCOPED_TRACE(seite);
        // Fills the footer with another club's text first, so a page that doesn't set its own is
        // caught. This has to happen before every page.
        Copy_String("27.07.1996", "FC Anderer");
        // Navigation codes 13 to 17 open pages 3 to 7.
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

// ---- Youth teams ---------------------------------------------------------------------

TEST_F(Verein_Seiten_Test, ASliderStepIsWorthTheTeamsUnitTimesSixty)
{
    // One step is worth 240, 480 and 600 for teams 0, 1 and 2, that is 60 times 4, 8 and 10. The
    // last case is the slider's end: 108000 / 600 = 180 steps.
    struct Fall {
        int team, pos;
        int32_t soll;
    } faelle[] = {{2, 10, 6000}, {1, 10, 4800}, {0, 10, 2400}, {0, 0, 0}, {2, FOERDER_STUFEN, 108000}};
    for (const Fall& f : faelle) {
        // The reset comes before the team and the position are set, so that it can't undo them.
        Nachwuchs_Reset();
        Nachwuchs_Team = f.team;
        Regler_Wert = f.pos;
        Callback_Foerderbetrag();
        EXPECT_EQ(Manager_Abteilungen[0].Budget[f.team], f.soll) << f.team << " at " << f.pos;
    }
    // outside a change nothing is stored
    Manager_Abteilungen[0].Budget[2] = 1234;
    // A slider value of -1 means there is no change to store, so the callback must leave the
    // budget as it is.
    Regler_Wert = -1;
    Callback_Foerderbetrag();
    EXPECT_EQ(Manager_Abteilungen[0].Budget[2], 1234);
    Regler_Wert = -1;
}

TEST_F(Verein_Seiten_Test, ATeamsPanelPutsTheSliderAtItsFunding)
{
    Manager_Abteilungen[0].Budget[0] = 9600;
    Manager_Abteilungen[0].Budget[1] = 20000;
    Get_Tabelle_Nachwuchs_Knaben(nullptr, &Screen_Bild, 1);
    // The division rounds down: 20000 / 480 gives step 41. For team 0 below, 9600 / 240 is exactly
    // 40.
    EXPECT_EQ(Foerder_Regler.Wert_X, 20000 / 480);
    Get_Tabelle_Nachwuchs_Knaben(nullptr, &Screen_Bild, 0);
    EXPECT_EQ(Nachwuchs_Team, 0);
    EXPECT_EQ(Foerder_Regler.Wert_X, 40);
    // a funding beyond the slider's end puts the knob at the end
    Manager_Abteilungen[0].Budget[0] = 5000000;
    Get_Tabelle_Nachwuchs_Knaben(nullptr, &Screen_Bild, 0);
    EXPECT_EQ(Foerder_Regler.Wert_X, FOERDER_STUFEN);
}

TEST(Nachwuchs_Platz_Text, PlaceAndLeagueAreCountedFromOne)
{
    // Both arguments count from 0. The format code ends after @TZ0220, so the digit behind it is
    // already the place: 6 becomes 7, 0 becomes 1.
    EXPECT_EQ(Nachwuchs_Platz_Text(6, 1), "@TZ02207. Tabellenplatz in der 2. Liga");
    EXPECT_EQ(Nachwuchs_Platz_Text(0, 0), "@TZ02201. Tabellenplatz in der 1. Liga");
}

TEST_F(Verein_Seiten_Test, ThePlaceCurveHasOnlyTheRecordedPlaces)
{
    Abteilungen_Satz& a = Manager_Abteilungen[0];
    // Bytes of 0xFF make every 4-byte entry -1, the mark for a day without a recorded place. Zeros
    // would not do, as 0 is a real place, the first.
    std::memset(a.Rest, 0xFF, sizeof a.Rest);
    int32_t punkte[JUGEND_HISTORIE];
    EXPECT_EQ(Nachwuchs_Kurve(0, 1, punkte), 0);
    // Redraws the panel of team 1 and counts the pixels of colour value 2 inside the chart area,
    // so a curve can be detected without knowing its exact course.
    auto kurven_pixel = [&] {
        Get_Tabelle_Nachwuchs_Knaben(nullptr, &Screen_Bild, 1);
        int n = 0;
        for (int y = 100; y < 330; y++)
            for (int x = 124; x < 540; x++) n += Screen(x, y) == 2;
        return n;
    };
    EXPECT_EQ(kurven_pixel(), 0) << "no curve without a history";
    // three event days of the Jugend team: places 5, 14 and 13
    a.Wert[1] = 1;
    a.Qualitaet[1] = 60;
    for (int v : {5, 14, 13}) {
        // Adds a place the way a history grows: team 1's entries follow the JUGEND_HISTORIE
        // entries of team 0, all move one to the front and the new one goes last. The ranges
        // overlap, hence memmove.
        std::memmove(a.Rest + JUGEND_HISTORIE * 4, a.Rest + JUGEND_HISTORIE * 4 + 4, (JUGEND_HISTORIE - 1) * 4);
        const uint32_t u = uint32_t(v);
        std::memcpy(a.Rest + (2 * JUGEND_HISTORIE - 1) * 4, &u, 4);
    }
    // The unrecorded entries in front are skipped, so the three places come out oldest first,
    // starting at index 0.
    ASSERT_EQ(Nachwuchs_Kurve(0, 1, punkte), 3);
    EXPECT_EQ(punkte[0], 5);
    EXPECT_EQ(punkte[2], 13);
    EXPECT_GT(kurven_pixel(), 8);
    // a full history shows its first 101 places
    for (int i = 0; i < JUGEND_HISTORIE; i++) {
        // The remainder keeps the places within 0 to 35, so no entry can be taken for an
        // unrecorded one.
        const uint32_t u = uint32_t(i % 36);
        std::memcpy(a.Rest + (JUGEND_HISTORIE + i) * 4, &u, 4);
    }
    EXPECT_EQ(Nachwuchs_Kurve(0, 1, punkte), JUGEND_HISTORIE - 1);
}

// ---- Staff ---------------------------------------------------------------------------

TEST_F(Verein_Seiten_Test, ADoctorHiredThisMonthCanOnlyBeDismissedNextMonth)
{
    // Each category has ten candidate slots, so row 3 of category 1 is slot 13. Its cost goes into
    // budget entry 3 + 1 = 4.
    Umfeld_Kategorie = 1;
    // The answer 1 accepts the contract question, and the click is for the message that follows;
    // both must be waiting before the call.
    Requester_Antworten({1});
    Klicks(1);
    ASSERT_EQ(Handle_Umfeld_Vertrag(3), 1);
    // A slot holds the number of the employing manager counted from 1, and 0 when the candidate is
    // free.
    EXPECT_EQ(Umfeld_Kandidaten[13], 1);
    EXPECT_EQ(Manager_Abteilungen[0].Budget[4], 15000);
    EXPECT_TRUE(Text_Gezeigt("Der Vertrag ist Perfekt"));
    Klicks(1);
    EXPECT_EQ(Handle_Umfeld_Vertrag(3), 0);
    // The umlauts are single bytes of the DOS code page. The literal is split after \x84 because
    // the c that follows is a hex digit and would be read as part of the escape.
    EXPECT_TRUE(Text_Gezeigt("Diesen Vertrag k\x94nnen Sie fr\x81hestens n\x84""chsten Monat k\x81ndigen."));
    EXPECT_EQ(Umfeld_Kandidaten[13], 1);
    // the change of month clears the marks
    std::memset(Umfeld_Eingestellt, 0, sizeof Umfeld_Eingestellt);
    Requester_Antworten({1});
    Klicks(1);
    // The same call hires a free candidate and dismisses one's own. It returns 1 when a contract
    // changed and 0 when nothing did.
    ASSERT_EQ(Handle_Umfeld_Vertrag(3), 1);
    EXPECT_EQ(Umfeld_Kandidaten[13], 0);
    EXPECT_EQ(Manager_Abteilungen[0].Budget[4], 0);
    EXPECT_TRUE(Text_Gezeigt("Der Vertrag wurde gek\x81ndigt."));
}

TEST_F(Verein_Seiten_Test, AnsweringNoChangesNothing)
{
    Umfeld_Kategorie = 0;
    Requester_Antworten({0});
    // Slot 7 and budget entry 3 are the ones a yes would have changed for this row of category 0.
    EXPECT_EQ(Handle_Umfeld_Vertrag(7), 0);
    EXPECT_EQ(Umfeld_Kandidaten[7], 0);
    EXPECT_EQ(Manager_Abteilungen[0].Budget[3], 0);
}

TEST_F(Verein_Seiten_Test, ACandidateOfAnotherManagerIsTintedRedAndNotAvailable)
{
    Umfeld_Kategorie = 2;
    Umfeld_Kandidaten[20] = 2;  // masseur 0 works for manager 2
    Umfeld_Kandidaten[21] = 1;  // masseur 1 for manager 1
    // The status is 2 for another manager's man, 1 for one's own and 0 for a free one.
    EXPECT_EQ(Umfeld_Status(2, 0), 2);
    EXPECT_EQ(Umfeld_Status(2, 1), 1);
    EXPECT_EQ(Umfeld_Status(2, 2), 0);
    Klicks(1);
    EXPECT_EQ(Handle_Umfeld_Vertrag(0), 0);
    EXPECT_TRUE(Text_Gezeigt("Der steht leider schon woanders unter Vertrag!"));
    EXPECT_EQ(Umfeld_Kandidaten[20], 2);
    // on the panel the red component leads in his picture, the green in his colleague's
    Get_Tabelle_Umfeld(nullptr, &Screen_Bild);
    // Sums one colour component over the inside of a picture, leaving out 10 pixels at the edge.
    // Pixels are RGB565: red has 5 bits and green 6, so red is doubled to make them comparable, at
    // most 62 against 63.
    auto summe = [&](int x0, int y0, int teil) {
        int64_t s = 0;
        for (int y = y0 + 10; y < y0 + 70; y++)
            for (int x = x0 + 10; x < x0 + 94; x++) {
                const uint16_t c = Screen(x, y);
                s += teil == 0 ? (c >> 11) * 2 : (c >> 5) & 63;
            }
        return s;
    };
    // The pictures stand 110 pixels apart, so x 103 is masseur 0 and x 213 masseur 1.
    EXPECT_GT(summe(103, 186, 0), summe(103, 186, 1));
    EXPECT_GT(summe(213, 186, 1), summe(213, 186, 0));
}

TEST_F(Verein_Seiten_Test, TheInfoLineNamesSpecialityAndSalary)
{
    char t[256];
    Format_Umfeld_Zeile(t, sizeof t, 0, 7);
    // The speciality stands between two position codes. Searching for it with both codes proves
    // that it is in its column; for a masseur the codes follow each other directly.
    EXPECT_NE(std::string(t).find("@TL0150Schnelligkeit@TL0296"), std::string::npos) << t;
    EXPECT_NE(std::string(t).find("32.000"), std::string::npos) << t;
    // the masseurs have no speciality
    Format_Umfeld_Zeile(t, sizeof t, 2, 3);
    EXPECT_NE(std::string(t).find("@TL0150@TL0296"), std::string::npos) << t;
    EXPECT_NE(std::string(t).find("12.000"), std::string::npos) << t;
}

}  // namespace
