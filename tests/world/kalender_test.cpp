/*
 * Exercises the postponing of league matches: a match gets a slot in Nachholspiele with a new day,
 * its result byte gets a mark and that day gets a calendar bit. On the day itself the matches are
 * copied into the WB_VERLEGT round, and the end of the round writes the scores over the marks.
 * List, result bytes and calendar belong together, so the tests that loop over seeds reset all
 * three before each seed.
 */
#include "world/kalender.h"

#include "business/trainingslager.h"

#include "support/ein_mensch.h"
#include "system/einstellungen.h"
#include "support/saison_welt.h"
#include "ui/requester.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/wettbewerb.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Kalender_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Saison_Welt_Start();
        // A test overwrites this option, so its value is remembered here for TearDown to put back.
        alt_max = Get_Option(ZELLE_MAX_SPIELAUSFAELLE);
    }
    void TearDown() override
    {
        Get_Option(ZELLE_MAX_SPIELAUSFAELLE) = alt_max;
        Get_Option(ZELLE_EURO_LIGEN_AUS) = 0;
        Option_Halle_Aus = 0;
        Get_Option(ZELLE_SPIELAUSFAELLE_AUS) = 0;
    }
    // A day the automatic search accepts: empty, with empty neighbours.
    static int Freier_Tag(int ab)
    {
        // Looks at d - 1 as well, so ab must be at least 1. The result is -1 if no such day comes
        // before the limit.
        for (int d = ab; d < NACHHOL_LETZTER_TAG; d++)
            if (Kalender[d] == 0 && Kalender[d - 1] == 0 && Kalender[d + 1] == 0) return d;
        return -1;
    }
    static int Belegt()
    {
        return int(std::count_if(std::begin(Nachholspiele), std::end(Nachholspiele), [](const Nachholspiel& n) { return n.Tag != 0; }));
    }
    uint8_t alt_max = 0;
};

TEST_F(Kalender_Test, WeatherCancelsOnlyAroundMidwinterAndWithinTheCap)
{
    Liga_Status.Runden_Gespielt[0] = 18;
    struct Fall {
        int tag, max_option, hoechstens;
    } faelle[] = {{109, 9, 0}, {231, 9, 0}, {110, 9, 3}, {230, 9, 3}, {170, 20, 9}, {170, 2, 2}};
    // The largest count over 300 seeds has to equal the limit, so a row shows both that the limit
    // holds and that it is reached. Days 110 and 230 can still lose matches, 109 and 231 cannot.
    // On day 170 an option of 20 gives 9 and an option of 2 gives 2.
    for (const Fall& f : faelle) {
        Get_Option(ZELLE_MAX_SPIELAUSFAELLE) = uint8_t(f.max_option);
        int groesste = 0;
        for (uint32_t saat = 1; saat <= 300; saat++) {
            Nachholspiele_Reset();
            Liga_Ergebnisse_Reset();
            Kalender_Reset();
            Init_Zufall(saat);
            Calc_Spielausfall_Wetter(f.tag, 0);
            groesste = std::max(groesste, Belegt());
        }
        EXPECT_EQ(groesste, f.hoechstens) << "day " << f.tag << ", at most " << f.max_option;
    }
    Nachholspiele_Reset();
    Calc_Spielausfall_Wetter(170, 5);
    Get_Option(ZELLE_SPIELAUSFAELLE_AUS) = 1;
    Calc_Spielausfall_Wetter(170, 0);
    EXPECT_EQ(Belegt(), 0) << "no foreign league, nothing while switched off";
}

TEST_F(Kalender_Test, AutomaticSearchKeepsOutOfTheWinterBreakAndBeforeDay287)
{
    for (uint32_t saat = 1; saat <= 50; saat++) {
        Nachholspiele_Reset();
        Liga_Ergebnisse_Reset();
        Kalender_Reset();
        Init_Zufall(saat);
        Zufall_Spiel_Zustand = int32_t(saat * 7919 % 4000000);
        // The arguments are start day, league, pairing, list slot, mark and round, as the checks
        // on slot 0 and on Liga_Ergebnisse[0][10][3] show. From day 140 the earliest day allowed
        // is 145.
        ASSERT_EQ(Find_Nachholtermin(140, 0, 3, 0, ERGEBNIS_VERLEGT, 10), 1);
        const int tag = Nachholspiele[0].Tag;
        EXPECT_TRUE(tag >= 145 && (tag < 150 || tag > 200) && tag < NACHHOL_LETZTER_TAG) << tag;
        EXPECT_EQ(Liga_Ergebnisse[0][10][3], ERGEBNIS_VERLEGT);
        EXPECT_TRUE(Kalender[tag] & KALENDER_NACHHOLTAG);
    }
    Nachholspiele_Reset();
    // Five days on from 283 is 288, too late for a catch-up day, so the slot stays empty.
    EXPECT_EQ(Find_Nachholtermin(283, 0, 3, 0, ERGEBNIS_VERLEGT, 10), 0);
    EXPECT_EQ(Nachholspiele[0].Tag, 0);
}

TEST_F(Kalender_Test, ADayTakesEightPostponedMatchesWithoutAClubTwice)
{
    const int d = Freier_Tag(205);
    ASSERT_GT(d, 0);
    // These are eight of the nine pairings of one round, so no club comes up twice. The ninth
    // below therefore fails on the number of matches alone.
    for (int p = 0; p < 8; p++) ASSERT_EQ(Find_Nachholtermin(d, 0, p, p, ERGEBNIS_ABGESAGT, 4), 1) << p;
    EXPECT_EQ(Kalender[d], KALENDER_NACHHOLTAG);
    Requester_Reset();
    EXPECT_EQ(Find_Nachholtermin(d, 0, 8, 8, ERGEBNIS_ABGESAGT, 4), 0) << "a ninth is refused";
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].art, Requester_Art::HINWEIS);
    EXPECT_EQ(Liga_Ergebnisse[0][4][8], ERGEBNIS_OFFEN);

    // a club that plays on d already: refused by hand, moved on automatically
    Nachholspiele_Reset();
    ASSERT_EQ(Find_Nachholtermin(d, 1, 0, 0, ERGEBNIS_ABGESAGT, 4), 1);
    uint16_t h, g;
    ASSERT_TRUE(Get_Liga_Paarung(1, 4, 0, &h, &g));
    int andere = -1;
    // Looks in round 5 for the match of the club that plays at home on day d, whichever side it is
    // on there.
    for (int p = 0; p < 9 && andere < 0; p++) {
        uint16_t h2, g2;
        Get_Liga_Paarung(1, 5, p, &h2, &g2);
        if (h2 == h || g2 == h) andere = p;
    }
    ASSERT_GE(andere, 0);
    EXPECT_EQ(Find_Nachholtermin(d, 1, andere, 1, ERGEBNIS_ABGESAGT, 5), 0);
    ASSERT_EQ(Find_Nachholtermin(d - 5, 1, andere, 1, ERGEBNIS_VERLEGT, 5), 1);
    EXPECT_NE(Nachholspiele[1].Tag, d);
    EXPECT_EQ(Find_Nachholspiel(d, h, 1), 1);
    EXPECT_EQ(Find_Nachholspiel(d, 200, 1), 0);
}

TEST_F(Kalender_Test, TheDayAfterForeignLeaguesOnlyIsFree)
{
    int nach_ausland = -1, nach_liga = -1;
    for (int d = 205; d < 280; d++) {
        // Both kinds of candidate have d and d + 1 empty and differ in the day before. The
        // equality test wants foreign leagues and nothing else on it; for the mask test one German
        // league bit is enough.
        if (Kalender[d] || Kalender[d + 1]) continue;
        if (Kalender[d - 1] == KALENDER_AUSLAND && nach_ausland < 0) nach_ausland = d;
        if ((Kalender[d - 1] & KALENDER_LIGEN_DEUTSCH) && nach_liga < 0) nach_liga = d;
    }
    ASSERT_GT(nach_ausland, 0);
    ASSERT_GT(nach_liga, 0);
    ASSERT_EQ(Find_Nachholtermin(nach_ausland, 0, 0, 0, ERGEBNIS_ABGESAGT, 4), 1);
    EXPECT_EQ(Nachholspiele[0].Tag, nach_ausland);
    ASSERT_EQ(Find_Nachholtermin(nach_liga, 1, 0, 1, ERGEBNIS_ABGESAGT, 4), 1);
    EXPECT_GT(Nachholspiele[1].Tag, nach_liga) << "not the day after a league day";
}

TEST_F(Kalender_Test, TrainingCampRefusesTheDay)
{
    const int d = Freier_Tag(205);
    uint16_t h, g;
    ASSERT_TRUE(Get_Liga_Paarung(0, 4, 0, &h, &g));
    Ein_Mensch(g, Mensch_Flagge::Lassen);
    // The camp of the away club's manager covers d - 1 to d + 1. The call still reports success,
    // because the match moves to a later day.
    Manager[0].Lagerbuchung[LAGER_BEGINN][1] = int16_t(d - 1);
    Manager[0].Lagerbuchung[LAGER_ENDE][1] = int16_t(d + 1);
    EXPECT_EQ(Find_Nachholtermin(d, 0, 0, 0, ERGEBNIS_ABGESAGT, 4), 1);
    EXPECT_GT(Nachholspiele[0].Tag, d + 1) << "the first day after the camp";
}

TEST_F(Kalender_Test, PostponedMatchesArePlayedAndWrittenBack)
{
    const int d = Freier_Tag(205);
    for (int p = 0; p < 3; p++) ASSERT_EQ(Find_Nachholtermin(d, 2, p, 10 + p, ERGEBNIS_ABGESAGT, 7), 1);
    // Add_Nachholspiele_Heute takes its day from the cursor, so this has to come first. Match p
    // then fills places 2p and 2p + 1 of the round: three matches, six teams.
    Kalender_Cursor = uint16_t(d);
    Add_Nachholspiele_Heute();
    Wettbewerb_Runde* s = Find_Runde(WB_VERLEGT, 0);
    ASSERT_EQ(s->Teams, 6);
    uint16_t h, g;
    Get_Liga_Paarung(2, 7, 1, &h, &g);
    EXPECT_EQ(s->Vereine[2], h);
    EXPECT_EQ(s->Vereine[3], g);
    Add_Wettbewerb_Heute(WB_VERLEGT);
    // Home goals go into the high nibble, so 3:1 becomes 0x31, and 20:0 is cut to 15:0, which is
    // 0xF0.
    s->Ergebnis[0][0] = Make_Ergebnis_Wort(3, 1, 0);
    s->Ergebnis[0][1] = Make_Ergebnis_Wort(20, 0, MARKE_ELFMETER);  // more than a nibble holds
    Handle_Runden_Ende(WB_VERLEGT);
    EXPECT_EQ(Liga_Ergebnisse[2][7][0], 0x31);
    EXPECT_EQ(Liga_Ergebnisse[2][7][1], 0xF0) << "the league byte takes at most 15 a side";
    EXPECT_EQ(Liga_Ergebnisse[2][7][2], ERGEBNIS_ABGESAGT) << "a match not played keeps its mark";
    EXPECT_EQ(Belegt(), 0);
    EXPECT_EQ(std::count(Wettbewerbe_Aktiv_Liste, Wettbewerbe_Aktiv_Liste + AKTIV_LISTE_PLAETZE, WB_VERLEGT), 0);
}

TEST_F(Kalender_Test, BookingTakesAClubsPostponedMatchBack)
{
    const int d = Freier_Tag(205);
    ASSERT_EQ(Find_Nachholtermin(d, 0, 0, 0, ERGEBNIS_ABGESAGT, 4), 1);
    ASSERT_EQ(Find_Nachholtermin(d, 0, 1, 1, ERGEBNIS_ABGESAGT, 4), 1);
    uint16_t h, g;
    Get_Liga_Paarung(0, 4, 0, &h, &g);
    // Finds the match by its away club; the second call uses a home club. The day keeps its bit
    // until no match is left on it.
    Clear_Nachholspiele(1, d, g);
    EXPECT_EQ(Liga_Ergebnisse[0][4][0], ERGEBNIS_OFFEN);
    EXPECT_EQ(Belegt(), 1);
    EXPECT_TRUE(Kalender[d] & KALENDER_NACHHOLTAG);
    Get_Liga_Paarung(0, 4, 1, &h, &g);
    Clear_Nachholspiele(1, d, h);
    EXPECT_EQ(Belegt(), 0);
    EXPECT_EQ(Kalender[d], 0) << "the last one gone, the day is free again";
}

}  // namespace
