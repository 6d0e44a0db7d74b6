/*
 * Checks the money rules of a manager's account: daily interest, monthly loans and rents, the
 * finance sum, and the byte form of the property tables. The fixture clears manager 0's money
 * fields, then each test sets balances, loans or property directly in the global tables, runs a
 * calculation and reads the same tables back. The month's run handles loans and property together,
 * so a test fills just the side it is about and the booked amounts can be compared exactly.
 */
#include "business/finanzen.h"
#include "business/aktien.h"
#include "business/festgeld.h"
#include "business/immobilien.h"
#include "business/kredit.h"

#include "support/ereignis_welt.h"
#include "world/manager.h"

#include <gtest/gtest.h>

namespace {

class Bank : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(5);
        Manager[0].Kontostand = 0;
        Manager[0].Kreditlinie = 0;
        Manager[0].Sparbuch = 0;
        for (int32_t& z : Manager[0].Finanzzeilen) z = 0;
        for (auto& f : Manager[0].Festgeld) std::fill(std::begin(f), std::end(f), uint8_t(0));
    }
    void TearDown() override { Ereignis_Welt_Ende(); }
};

// One day's interest: 1 % a year on a positive balance, 12 % on an overdraft
// within the credit line, 18 % beyond it, 2 % on whole 10,000 DM of savings.
TEST_F(Bank, OneDaysInterestFollowsTheBalanceTheCreditLineAndTheSavings)
{
    // A positive cost is owed, a negative one earned. Each part is cut to whole marks by itself:
    // 50,000 x 18 % / 365 gives 24 and 100,000 x 12 % / 365 gives 32, so 56, where rounding the
    // total once would give 57. The pair 36,500 and 36,499 marks the exact point where 1 % a year
    // reaches one mark a day.
    struct Fall {
        int32_t konto, linie, sparbuch, kosten;
    } faelle[] = {
        {-10000, 100000, 0, 3},
        {-150000, 100000, 0, 56},  // 24 beyond the line, 32 within
        {-150000, 0, 0, 73},       // all of it beyond the line
        {36500, 0, 0, -1},
        {36499, 0, 0, 0},
        {0, 0, 19999, 0},  // one whole 10,000 earns less than a mark a day
        {0, 0, 20000, -1},
        {0, 0, 29999, -1},
        {-10000, 100000, 20000, 2},
    };
    for (const Fall& f : faelle) {
        Manager[0].Kontostand = f.konto;
        Manager[0].Kreditlinie = f.linie;
        Manager[0].Sparbuch = f.sparbuch;
        EXPECT_EQ(Calc_Zinsen_Tag(0), f.kosten) << f.konto << " / " << f.linie << " / " << f.sparbuch;
        EXPECT_EQ(Manager[0].Kontostand, f.konto) << "without booking nothing moves";
    }
}

TEST_F(Bank, TheDaysInterestIsBookedIntoTheInterestLines)
{
    Manager[0].Kontostand = -150000;
    Manager[0].Kreditlinie = 100000;
    Manager[0].Sparbuch = 20000;
    Calc_Zinsen_Tag(1);
    // Cost and income are booked gross: 56 and 1 go to separate lines, though the balance falls by
    // 55.
    EXPECT_EQ(Manager[0].Kontostand, -150000 - 56 + 1);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_ZINSEN_RATEN], 56);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_ZINSEN_MIETEN], 1);
}

TEST_F(Bank, TooMuchCashOnTheAccountGoesAstray)
{
    Manager[0].Kontostand = 100000001;
    Calc_Zinsen_Tag(1);
    // Interest is credited first, so the loss is measured from the balance including it. The
    // amount is pinned only to a range and to whole thousands.
    const int32_t verlust = 100000001 + 2739 - Manager[0].Kontostand;  // after a day's interest of 2,739
    EXPECT_GE(verlust, 10000000);
    EXPECT_LE(verlust, 20000000);
    EXPECT_EQ(verlust % 1000, 0);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], verlust);
    EXPECT_TRUE(Hat_News(0, "Dumm gelaufen!"));
}

// A loan from manager 1 to manager 0: every month the instalment moves from
// the borrower's balance to the lender's, and the last one frees the place.
TEST_F(Bank, ALoanBetweenManagersMovesTheInstalmentAndEndsInItsLastMonth)
{
    // The fixture clears slot 0 alone, so the lender's balance and lines are zeroed here before
    // exact amounts are expected of them.
    Manager_Anzahl = 2;
    Manager[1].Kontostand = 0;
    for (int32_t& z : Manager[1].Finanzzeilen) z = 0;
    // The row is the borrower. Column 0 stands for the bank and manager 1 lends from column 2, so
    // a manager's column is his number plus one.
    Kredit& k = Kredit_Matrix[0][2];
    k = {2000, 2100, 1050, 2, 0, 0};
    Calc_Immobilien_Kredite_Monat();
    EXPECT_EQ(Manager[0].Kontostand, -1050);
    EXPECT_EQ(Manager[1].Kontostand, 1050);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_ZINSEN_RATEN], 1050);
    EXPECT_EQ(Manager[1].Finanzzeilen[FINANZZEILE_ZINSEN_MIETEN], 1050);
    EXPECT_EQ(k.Bezahlt, 1);
    EXPECT_EQ(k.Getilgt, 1050);
    // Twelve months are asked for, but the forecast stops at the instalments still due: 1 x 1,050.
    EXPECT_EQ(Calc_Kredit_Prognose(1, PROGNOSE_EINNAHMEN | PROGNOSE_MONATE, 12), 1050) << "one month left";
    EXPECT_EQ(Calc_Kredit_Prognose(0, PROGNOSE_RATEN, 0), -1050);
    Calc_Immobilien_Kredite_Monat();
    EXPECT_EQ(Manager[0].Kontostand, -2100);
    EXPECT_EQ(Manager[1].Kontostand, 2100);
    EXPECT_EQ(k.Rate, 0);
    EXPECT_EQ(k.Summe, 0);
    Calc_Immobilien_Kredite_Monat();
    EXPECT_EQ(Manager[0].Kontostand, -2100) << "a freed place costs nothing";
}

TEST_F(Bank, ABankLoanCostsTheBorrowerOnly)
{
    Kredit_Matrix[0][0] = {10000, 12000, 1000, 12, 0, 0};
    Calc_Immobilien_Kredite_Monat();
    EXPECT_EQ(Manager[0].Kontostand, -1000);
    EXPECT_EQ(Kredit_Matrix[0][0].Bezahlt, 1);
}

// The money items picked by the mask: a loan alone is the remaining debt,
// among other items its full sum to repay is subtracted; the credit line
// replaces what came before it.
TEST_F(Bank, TheFinanceSumTakesTheItemsOfTheMask)
{
    Manager_Satz& m = Manager[0];
    m.Kontostand = 1000;
    m.Sparbuch = 200;
    m.Kreditlinie = 7000;
    // Of 5,000 to repay, 2,000 are paid, which leaves 3,000 when loans are asked for alone. The
    // lender mask 0x01 takes column 0 only; all lenders add the 1,000 of column 3.
    Kredit_Matrix[0][0] = {4000, 5000, 500, 10, 4, 2000};
    Kredit_Matrix[0][3] = {900, 1000, 100, 10, 0, 0};
    // Owners are stored as manager number plus one, so 1 is manager 0 and 0 means nobody.
    Immobilien_Tabelle[1][2] = 1;
    Immobilien_Wert[1][2] = 400;
    Immobilien_Tabelle[1][3] = 2;  // another manager's
    Immobilien_Wert[1][3] = 99999;
    // Three shares at 50 count as 150; with the flag set the sum is the number of shares, 3,
    // instead.
    Set_Aktien_Bestand(4, 0, 3);
    Aktien_Tabelle[4][AKTIE_HEUTE] = 50;
    // Only the 300 enters the sum, not the 70.
    Festgeld f{300, 10, 70, 1, 0};
    Set_Festgeld(m.Festgeld[6], f);
    struct Fall {
        int maske, flag, geldgeber;
        int32_t summe;
    } faelle[] = {
        {FINANZ_KREDITE, 0, 0x01, 3000},
        {FINANZ_KREDITE, 0, FINANZ_ALLE_GELDGEBER, 4000},
        {FINANZ_KONTO | FINANZ_KREDITE, 0, 0x01, 1000 - 5000},
        {FINANZ_IMMOBILIEN, 0, 0, 400},
        {FINANZ_IMMOBILIEN, 1, 0, 0},
        {FINANZ_AKTIEN, 0, 0, 150},
        {FINANZ_AKTIEN, 1, 0, 3},
        {FINANZ_KONTO | FINANZ_KREDITLINIE, 0, 0, 7000},
        {FINANZ_KONTO | FINANZ_KREDITLINIE | FINANZ_FESTGELD, 0, 0, 7300},
        {FINANZ_ALLES, 0, FINANZ_ALLE_GELDGEBER, 1000 + 200 + 400 + 150 - 5000 - 1000 + 300},
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(Calc_Finanz_Summe(c.maske, c.flag, c.geldgeber), c.summe) << "mask " << c.maske << " flag " << c.flag;
}

// Rents go to the owner and into his interest line; every property grows,
// owned or not.
TEST_F(Bank, PropertyPaysItsOwnerAndGrowsInValue)
{
    Immobilien_Tabelle[5][0] = 1;
    Immobilien_Wert[5][0] = 1000000;
    // Its rent can be calculated, yet no balance receives it: the month's run below books just the
    // 3,000 of the owned property.
    Immobilien_Wert[0][9] = 1000000;  // nobody's
    Immobilien_Grundbuch[5][0] = 2;
    EXPECT_EQ(Calc_Immobilien_Miete(5, 0), 3000);
    EXPECT_EQ(Calc_Immobilien_Miete(0, 9), 1500);
    EXPECT_EQ(Calc_Immobilien_Miete(6, 0), 0);
    EXPECT_EQ(Calc_Kredit_Prognose(0, PROGNOSE_EINNAHMEN | PROGNOSE_MONATE, 3), 9000);
    Calc_Immobilien_Kredite_Monat();
    EXPECT_EQ(Manager[0].Kontostand, 3000);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_ZINSEN_MIETEN], 3000);
    for (int32_t wert : {Immobilien_Wert[5][0], Immobilien_Wert[0][9]}) {
        // Growth is checked as a range in steps of ten, since its exact amount is not fixed.
        EXPECT_GE(wert, 1000000 + 2270);  // 1,000,000 / 11,000 x 2.5
        EXPECT_LE(wert, 1000000 + 2770);
        EXPECT_EQ(wert % 10, 0);
    }
    // Three calls on a count of 2 go one past zero, so a wrap below it would show.
    Calc_Grundbuch_Monat();
    Calc_Grundbuch_Monat();
    Calc_Grundbuch_Monat();
    EXPECT_EQ(Immobilien_Grundbuch[5][0], 0) << "counted down to 0 and no further";
}

TEST_F(Bank, ThePropertyTablesSurviveTheirFileForm)
{
    Immobilien_Tabelle[2][7] = 3;
    Immobilien_Grundbuch[2][7] = 4;
    Immobilien_Kaufpreis[2][7] = 500000;
    Immobilien_Preis[3][1] = 650000;
    // A negative value in the last cell checks both the sign and the table's far end.
    Immobilien_Wert[5][9] = -7;
    Byte_Schreiber w;
    Immobilien_Schreiben(w);
    ASSERT_EQ(w.size(), size_t(IMMOBILIEN_BYTES));
    // Clearing the tables first proves that the values found later come from the block.
    Immobilien_Reset();
    Byte_Leser kurz(w.data().data(), w.size() - 1);
    EXPECT_FALSE(Immobilien_Lesen(kurz));
    EXPECT_EQ(Immobilien_Tabelle[2][7], 0) << "a short block changes nothing";
    Byte_Leser r(w.data());
    ASSERT_TRUE(Immobilien_Lesen(r));
    EXPECT_EQ(Immobilien_Tabelle[2][7], 3);
    EXPECT_EQ(Immobilien_Grundbuch[2][7], 4);
    EXPECT_EQ(Immobilien_Kaufpreis[2][7], 500000);
    EXPECT_EQ(Immobilien_Preis[3][1], 650000);
    // Three tables of 6 x 10 four-byte values fill 720 bytes; row 2, column 7 of the one-byte
    // owners is then 2 x 10 + 7 = 27 further on.
    EXPECT_EQ(Immobilien_Wert[5][9], -7);
    // the owners lie after the three price tables
    EXPECT_EQ(w.data()[720 + 27], 3);
}

}  // namespace
