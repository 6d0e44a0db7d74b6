// The season forecast's sums: the months and days each mode covers, what
// "Zukunft" leaves out that "Real" counts, and the season so far in "Bisher".

#include "business/finanz_prognose.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "app/zuruecksetzen.h"
#include "support/prognose_stand.h"
#include "world/manager.h"
#include "world/prognose.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"

namespace {

// The forecast's stand at level 4.
class Finanz_Prognose_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        // A fatal failure here ends SetUp and keeps the test body from running, so no test reads
        // world tables that were never allocated.
        ASSERT_TRUE(Alloc_Weltdaten());
        Spielstufe = 4;
        Prognose_Stand();
    }
    void TearDown() override { Alles_Zuruecksetzen(); }
    static Manager_Satz& mg() { return Manager[0]; }
    static int32_t Linie(int i) { return Prognose_Werte.Wert[i]; }
    // A full recomputation in the mode, as a mode button does it.
    static void Rechnen(int modus)
    {
        // Calc_Prognose takes the mode and the request from globals, so both must be set before
        // the call.
        mg().Prognose_Modus = modus;
        Prognose_Anforderung = ANFORDERUNG_ALLES;
        Calc_Prognose(1, 0);
    }
};

TEST(Prognose_Restmonate, CountFromJulyTwelveToJuneOne)
{
    // Entry 0 is filler that lets the month number index the table directly: January gives 6, June
    // 1, July 12.
    const int soll[13] = {0, 6, 5, 4, 3, 2, 1, 12, 11, 10, 9, 8, 7};
    for (int monat = 1; monat <= 12; monat++) EXPECT_EQ(Prognose_Restmonate(monat), soll[monat]) << monat;
    // Month numbers on either side of 1 to 12 give 0.
    EXPECT_EQ(Prognose_Restmonate(0), 0);
    EXPECT_EQ(Prognose_Restmonate(13), 0);
}

TEST_F(Finanz_Prognose_Test, ThePeriodFollowsTheModeAndTheDate)
{
    // The expected days are 365 less a day number, so day 360 leaves 5. The last two cases share
    // that day and differ just in the cursor: 200 means the season is over, 0 that it is about to
    // start.
    struct Fall {
        const char* name;
        int modus;
        uint32_t tag;
        uint16_t cursor;
        int monate, tage;
    } faelle[] = {
        {"Real in January", PROGNOSE_REAL, PROGNOSE_TAG_JANUAR, 10, 6, 365 - 190},
        {"Real in March", PROGNOSE_REAL, PROGNOSE_TAG_MAERZ, 10, 4, 365 - 245},
        {"Zukunft", PROGNOSE_ZUKUNFT, PROGNOSE_TAG_MAERZ, 10, 12, 365},
        // 1 July after the season's first day: nothing is left of the season
        {"1 July, season over", PROGNOSE_REAL, 360, 200, 0, 0},
        {"1 July, season starting", PROGNOSE_REAL, 360, 0, 12, 5},
    };
    for (const Fall& f : faelle) {
        Tag_Absolut = f.tag;
        Kalender_Cursor = f.cursor;
        Rechnen(f.modus);
        EXPECT_EQ(Prognose_Werte.Monate, f.monate) << f.name;
        EXPECT_EQ(Prognose_Werte.Tage, f.tage) << f.name;
    }
}

TEST_F(Finanz_Prognose_Test, ZukunftStartsFromNothingAndTakesNoAllowanceOrSeasonTickets)
{
    // Every line gets a nonzero amount, so a season-so-far value leaking into "Zukunft" would show
    // up in the zeros expected below.
    for (int i = 0; i < PROGNOSE_ZEILEN; i++) mg().Finanzzeilen[i] = 10000 * (i + 1);
    mg().Finanzplan[19] = 0;
    Dauerkarten[0] = 5000;
    // The three inputs of the gate line are set by hand, and the request used here leaves them
    // standing, which makes the product predictable.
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
    // Kept to show that an allowance of 100,000 leaves the "Zukunft" forecast unchanged.
    const int32_t ohne = mg().Prognose;
    mg().Kapitalzufuhr = 100000;
    Prognose_Anforderung = ANFORDERUNG_OHNE_ZUSCHAUER;
    Calc_Prognose(1, 0);
    EXPECT_EQ(mg().Prognose, ohne);
    // in "Real" the allowance counts and the season-ticket holders have paid
    Prognose_Anforderung = ANFORDERUNG_OHNE_ZUSCHAUER;
    mg().Prognose_Modus = PROGNOSE_REAL;
    Calc_Prognose(1, 0);
    const int32_t mit = mg().Prognose;
    mg().Kapitalzufuhr = 0;
    Prognose_Anforderung = ANFORDERUNG_OHNE_ZUSCHAUER;
    Calc_Prognose(1, 0);
    // Taking the allowance away raises the forecast by its full amount, so "Real" subtracts it.
    EXPECT_EQ(mg().Prognose - mit, 100000);
    // 40,000 already booked plus 3,400,000 for the home games, less 70 % of the 5,000 season
    // tickets: 3,500 x 20 x 17 = 1,190,000. That leaves 2,250,000.
    EXPECT_EQ(Linie(3), 40000 + 20 * 17 * 10000 - 5000 * 70 / 100 * 20 * 17);
}

TEST_F(Finanz_Prognose_Test, BisherShowsTheSeasonSoFarAndANegativeLineCountsAsNothing)
{
    for (int i = 0; i < PROGNOSE_ZEILEN; i++) mg().Finanzzeilen[i] = 1000 * (i + 1);
    // The loop has just given this line a positive amount; the negative one must show as 0 and
    // stay out of the result.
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
    EXPECT_EQ(Prognose_Werte.Wert[PW_VORZEICHEN], 0);
    // A loss is stored as a positive amount, here 161,500, with the sign entry at 0.
    EXPECT_EQ(Prognose_Werte.Wert[PW_ERGEBNIS], -soll);
}

}  // namespace
