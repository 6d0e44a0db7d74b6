/*
 * Checks how an absolute day number becomes a calendar date, left in the Datum globals and, if a
 * string is passed, also written as text. Seasons run from July to June, which decides the length
 * of February in the shared month table.
 */
#include "world/datum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/texte.h"

TEST(Datum, AbsoluteDaysBecomeCalendarDates)
{
    // Weekdays count from Monday as 0, so the expected value is (tag + 5) % 7: day 178 gives 183 %
    // 7 = 1, a Tuesday.
    struct Fall {
        uint32_t tag;
        int wochentag, t, m, j;
    } faelle[] = {
        {0, 5, 6, 7, 1996},     // the first day: a Saturday
        {178, 1, 31, 12, 1996},
        {179, 2, 1, 1, 1997},
        {359, 0, 30, 6, 1997},  // end of the first season year
        {360, 1, 1, 7, 1997},
        {967, 6, 28, 2, 1999},
        {968, 0, 1, 3, 1999},   // no 29 February 1999
        {1333, 1, 29, 2, 2000},
        {1334, 2, 1, 3, 2000},
        {2916, 2, 30, 6, 2004}, // end of a season year of 366 days
    };
    for (const Fall& f : faelle) {
        Calc_Datum(f.tag, nullptr, false);
        EXPECT_EQ(Datum_Wochentag, f.wochentag) << f.tag;
        EXPECT_EQ(Datum_Tag, f.t) << f.tag;
        EXPECT_EQ(Datum_Monat, f.m) << f.tag;
        EXPECT_EQ(Datum_Jahr, f.j) << f.tag;
    }
}

TEST(Datum, FebruaryOfTheSeasonYearInTheMonthTable)
{
    Calc_Datum(1200, nullptr, false);  // October 1999: the season's February is in 2000
    EXPECT_EQ(Monatslaengen[1], 29);
    // The table keeps the 29 of the call before, so this call has to set it back.
    Calc_Datum(900, nullptr, false);   // December 1998
    EXPECT_EQ(Monatslaengen[1], 28);
}

TEST(Datum, TextWithAndWithoutWeekday)
{
    std::vector<std::string> texte(TEXTE_ANZAHL);
    // The last 5 is the weekday number of day 0, a Saturday.
    texte[383 + TEXT_BASIS + 5] = "Samstag";
    std::vector<uint8_t> datei;
    ASSERT_TRUE(Write_Texte(texte, datei));
    ASSERT_EQ(Parse_Texte(datei), Texte_Status::OK);

    std::string text = "am ";
    Calc_Datum(0, &text, false);
    EXPECT_EQ(text, "am 06.07.1996");
    text.clear();
    Calc_Datum(0, &text, true);
    EXPECT_EQ(text, "Samstag,06.07.1996");
    // A day that is no date empties the string instead of appending to it.
    text = "alt";
    Calc_Datum(DATUM_KEIN_TAG, &text, true);
    EXPECT_EQ(text, "");
    Reset_Texte();
}
