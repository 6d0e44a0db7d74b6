/*
 * Checks the booking of friendlies from the request to the match day. A request fills the shared
 * Freundschaftsspiel_Vereinbarung and takes the fee, Book_Freundschaftsspiel then either enters
 * the date or, given -1, cancels and refunds. Booked matches stand in parallel lists of dates and
 * pairs, sorted by day, and on their day they move into the WB_FREUNDSCHAFT stage. The dialogs are
 * answered from a queue that each test fills beforehand, in the order in which the questions come.
 */
#include "world/freundschaftsspiele.h"

#include "support/ereignis_welt.h"
#include "ui/requester.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <gtest/gtest.h>

namespace {

constexpr int FREUNDSCHAFT_EIGENER = 5;

class Freundschaft_Test : public ::testing::Test {
protected:
    void SetUp() override { Ereignis_Welt_Start(FREUNDSCHAFT_EIGENER); }
    void TearDown() override { Ereignis_Welt_Ende(); }

    // A date of 0 marks a free slot, which is also why a booking for day 0 has to be refused.
    static int Anzahl()
    {
        int n = 0;
        for (uint16_t t : Freundschaftsspiel_Termine) n += t != 0;
        return n;
    }
    // Squads whose strength figure is not 1, so that friendlies cost money.
    static void Kader(int verein, int wert)
    {
        // Player numbers step by 20 a club while 18 are used, so the squads of two clubs do not
        // share a player.
        for (int i = 0; i < 18; i++) Setze_Spieler(verein * KADER_DEUTSCH + i, verein * 20 + i, wert);
    }
    static int Staerke(int verein)
    {
        int16_t s = 0;
        uint8_t n = 0;
        Calc_Team_Staerke(verein, 0xFF, &s, &n);
        return s;
    }
};

TEST(Freundschaft_Betrag, FollowsTheStrengthFigures)
{
    struct {
        int a, b;
        // 60/70 and 65/65 have the same sum of 130 and cost the same, while the weak pairs 1/1 and
        // 6/6 are free.
        int32_t betrag;
    } faelle[] = {{60, 70, 185000}, {1, 1, 0}, {99, 99, 424000}, {6, 6, 0}, {65, 65, 185000}};
    for (const auto& f : faelle) EXPECT_EQ(Calc_Freundschaftsspiel_Betrag(f.a, f.b), f.betrag) << f.a << "/" << f.b;
}

TEST_F(Freundschaft_Test, TheListStaysInOrderAndTheThirtyFirstIsRefused)
{
    EXPECT_EQ(Add_Freundschaftsspiel(1, 2, 0), 0) << "day 0";
    ASSERT_EQ(Add_Freundschaftsspiel(1, 2, 50), 1);
    ASSERT_EQ(Add_Freundschaftsspiel(3, 4, 40), 1);
    ASSERT_EQ(Add_Freundschaftsspiel(5, 6, 50), 1);
    EXPECT_EQ(Freundschaftsspiel_Termine[0], 40);
    EXPECT_EQ(Freundschaftsspiel_Paare[1][0], 5) << "a new friendly stands ahead of those of its day";
    EXPECT_EQ(Freundschaftsspiel_Paare[2][0], 1);
    EXPECT_EQ(Kalender[50] & KALENDER_FREUNDSCHAFT, KALENDER_FREUNDSCHAFT);
    // Three friendlies are in already, so i = 3 to 29 adds 27 more and fills the list to exactly
    // 30.
    for (int i = 3; i < FREUNDSCHAFTSSPIELE_MAX; i++) ASSERT_EQ(Add_Freundschaftsspiel(10, 11, 60 + i), 1);
    EXPECT_EQ(Add_Freundschaftsspiel(12, 13, 300), 0) << "the 31st";
    EXPECT_EQ(Anzahl(), 30);
    // The booked round counts clubs, not matches: 30 friendlies make 60 teams.
    EXPECT_EQ(Find_Runde(WB_GEBUCHT, 0)->Teams, 60);
}

TEST_F(Freundschaft_Test, PlayingTheLastSlotLeavesTwentyNine)
{
    // The list is filled completely, on days 30 to 59, so that removing the match of day 59 works
    // on the very last slot, where there is no later entry to move up.
    for (int i = 0; i < FREUNDSCHAFTSSPIELE_MAX; i++) ASSERT_EQ(Add_Freundschaftsspiel(i, 40 + i, 30 + i), 1);
    Kalender_Cursor = 30 + FREUNDSCHAFTSSPIELE_MAX - 1;
    Add_Freundschaftsspiele_Heute();
    const Wettbewerb_Runde* heute = Find_Runde(WB_FREUNDSCHAFT, 0);
    EXPECT_EQ(heute->Teams, 2);
    EXPECT_EQ(heute->Vereine[0], FREUNDSCHAFTSSPIELE_MAX - 1);
    EXPECT_EQ(heute->Vereine[1], 40 + FREUNDSCHAFTSSPIELE_MAX - 1);
    // A pairing that has just moved into the stage carries 0xCCCC as its result.
    EXPECT_EQ(heute->Ergebnis[0][0], 0xCCCC);
    EXPECT_EQ(Anzahl(), 29);
    EXPECT_EQ(Find_Runde(WB_GEBUCHT, 0)->Teams, 58);
}

TEST_F(Freundschaft_Test, TodaysFriendliesMoveIntoTheStage)
{
    Add_Freundschaftsspiel(1, 2, 70);
    Add_Freundschaftsspiel(3, 4, 80);
    Add_Freundschaftsspiel(5, 6, 70);
    Kalender_Cursor = 70;
    Add_Freundschaftsspiele_Heute();
    const Wettbewerb_Runde* heute = Find_Runde(WB_FREUNDSCHAFT, 0);
    ASSERT_EQ(heute->Teams, 4);
    // Club 5 was booked after club 1 for the same day and so stands ahead of it; the move into the
    // stage keeps the order of the list.
    EXPECT_EQ(heute->Vereine[0], 5);
    EXPECT_EQ(heute->Vereine[2], 1);
    EXPECT_EQ(Anzahl(), 1);
    // Both matches of day 70 are taken out and the one of day 80 closes up to the front.
    EXPECT_EQ(Freundschaftsspiel_Termine[0], 80);
    Kalender_Cursor = 71;
    Add_Freundschaftsspiele_Heute();
    // A day without friendlies must empty the stage, or yesterday's pairings would be played
    // again.
    EXPECT_EQ(heute->Teams, 0);
}

// The calendar word is passed in beside the day, so a case can claim any kind of day without
// writing the calendar. With the friendlies code the answer depends on who plays: clubs 3 and 4
// are free on day 70, where 1 meets 2, but not on day 90, because a match of the national team
// blocks the day for other clubs too.
TEST_F(Freundschaft_Test, BusyDays)
{
    Add_Freundschaftsspiel(1, 2, 70);
    Add_Freundschaftsspiel(NATIONALTEAM_HEIM, 360, 90);
    struct {
        const char* name;
        int a, b;
        uint16_t wort;
        int tag;
        int belegt;
    } faelle[] = {
        {"an empty day", 3, 4, 0, 60, 0},
        {"a league day", 3, 4, 0x000F, 60, 1},
        {"the friendlies code alone", 3, 4, KALENDER_FREUNDSCHAFT, 70, 0},
        {"a bookable mark", 3, 4, 0x8001, 60, 0},
        {"a friendly of club a", 1, 4, KALENDER_FREUNDSCHAFT, 70, 1},
        {"a friendly of club b", 3, 2, KALENDER_FREUNDSCHAFT, 70, 1},
        {"a friendly of the national team", 3, 4, KALENDER_FREUNDSCHAFT, 90, 1},
    };
    for (const auto& f : faelle) EXPECT_EQ(Is_Termin_Belegt(f.a, f.b, f.wort, f.tag), f.belegt) << f.name;
}

// The first answer chooses between hosting (1) and playing away (0); a host is then asked to
// accept the cost. Club 20 has no human manager here, so no further question follows.
TEST_F(Freundschaft_Test, RefundsFollowWhoPaid)
{
    Kader(FREUNDSCHAFT_EIGENER, 70);
    Kader(20, 60);
    Spielstufe = 4;
    const int32_t f = Calc_Freundschaftsspiel_Betrag(Staerke(FREUNDSCHAFT_EIGENER), Staerke(20));
    // With a fee of 0 the balance checks below would pass without any money moving.
    ASSERT_GT(f, 0);
    const int32_t start = Manager[0].Kontostand;

    // hosting: the asker pays, a cancelled arrangement pays back
    Requester_Antworten({1, 1});
    ASSERT_EQ(Handle_Freundschaftsspiel_Anfrage(20), 1);
    EXPECT_EQ(Manager[0].Kontostand, start - f);
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], f);
    Book_Freundschaftsspiel(-1);
    EXPECT_EQ(Manager[0].Kontostand, start);
    // The refund is taken out of the expense line again and does not appear as new income.
    EXPECT_EQ(Manager[0].Finanzzeilen[FINANZZEILE_SONSTIGE_AUSGABEN], 0);

    // playing away: nothing paid, nothing paid back; a booked one stays paid
    Requester_Antworten({0});
    ASSERT_EQ(Handle_Freundschaftsspiel_Anfrage(20), 1);
    EXPECT_EQ(Freundschaftsspiel_Vereinbarung.Heim, 20);
    Book_Freundschaftsspiel(-1);
    EXPECT_EQ(Manager[0].Kontostand, start);
    Requester_Antworten({1, 1});
    ASSERT_EQ(Handle_Freundschaftsspiel_Anfrage(20), 1);
    // A real day in place of -1 completes the deal, so the fee is kept and the date entered.
    Book_Freundschaftsspiel(100);
    EXPECT_EQ(Manager[0].Kontostand, start - f);
    EXPECT_EQ(Freundschaftsspiel_Termine[0], 100);

    // the host saying no to the cost drops the arrangement
    Requester_Antworten({1, 0});
    EXPECT_EQ(Handle_Freundschaftsspiel_Anfrage(20), 0);
}

// With a second human manager at club 20 the home side still pays: the asker plays away, so the
// fee comes from Manager[1], and a cancellation has to find its way back to the same account.
TEST_F(Freundschaft_Test, TheOtherManagerPaysAndIsPaidBack)
{
    Kader(FREUNDSCHAFT_EIGENER, 70);
    Kader(20, 60);
    Manager_Anzahl = 2;
    Manager[1].Verein = 20;
    Manager[1].Kontostand = 5000000;
    const int32_t f = Calc_Freundschaftsspiel_Betrag(Staerke(FREUNDSCHAFT_EIGENER), Staerke(20));
    Requester_Antworten({0, 1});  // the asker plays away, the other one agrees and pays
    ASSERT_EQ(Handle_Freundschaftsspiel_Anfrage(20), 1);
    EXPECT_EQ(Manager[1].Kontostand, 5000000 - f);
    EXPECT_EQ(Requester_Aufrufe().back().manager, 1);
    Book_Freundschaftsspiel(-1);
    EXPECT_EQ(Manager[1].Kontostand, 5000000);

    Requester_Antworten({1, 1, 0});  // the other one refuses: nothing is booked, the host gets his money back
    // The request returns 1 even though the other manager refuses. The refusal is noted in Anderer
    // and takes effect in Book_Freundschaftsspiel, which enters no date for day 100 and pays the
    // host back.
    ASSERT_EQ(Handle_Freundschaftsspiel_Anfrage(20), 1);
    EXPECT_EQ(Freundschaftsspiel_Vereinbarung.Anderer, VEREINBARUNG_ABGELEHNT);
    Book_Freundschaftsspiel(100);
    EXPECT_EQ(Freundschaftsspiel_Termine[0], 0);
    EXPECT_EQ(Manager[0].Kontostand, 10000000);
}

// No answers are queued, since the request must end with a single notice before the first
// question.
TEST_F(Freundschaft_Test, AFriendlyWithOneselfIsRefused)
{
    EXPECT_EQ(Handle_Freundschaftsspiel_Anfrage(FREUNDSCHAFT_EIGENER), 0);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].art, Requester_Art::HINWEIS);
}

TEST_F(Freundschaft_Test, TheNationalCoachGainsABonusAgainstStrongTeams)
{
    // For a national coach the Liga field serves as the counter of the bonus, so it starts at 0
    // here.
    Manager[0].Verein = NATIONALTEAM_HEIM;
    Manager[0].Liga = 0;
    for (int i = 0; i < 15; i++) {
        Freundschaftsspiel_Vereinbarung = {NATIONALTEAM_HEIM, 360, 0, 95, VEREINBARUNG_KEINER, 1, 0, 0};
        Book_Freundschaftsspiel(30 + i);
        Freundschaftsspiel_Vereinbarung.Staerke_Gegner = 60;
        // Booking leaves the arrangement in place, so changing the strength alone is enough for a
        // second match on the same day. Fifteen passes of two bookings fill the list with 30
        // matches, and the 15 against strength 95 bring one point each.
        Book_Freundschaftsspiel(30 + i);
    }
    EXPECT_EQ(Manager[0].Liga, 15) << "95 always, 60 never";
    EXPECT_EQ(Find_Runde(WB_GEBUCHT, 0)->Teams, 60);
}

TEST_F(Freundschaft_Test, SavedListComesBack)
{
    Add_Freundschaftsspiel(1, 2, 70);
    Add_Freundschaftsspiel(3, 4, 20);
    Byte_Schreiber w;
    Freundschaftsspiele_Schreiben(w);
    // 30 pairs of two 16-bit clubs take 120 bytes and 30 dates of 16 bits another 60. The number
    // of teams is not among them, so reading has to work it out from the dates.
    EXPECT_EQ(w.data().size(), 180u);
    Freundschaftsspiele_Reset();
    Byte_Leser r(w.data());
    ASSERT_TRUE(Freundschaftsspiele_Lesen(r));
    EXPECT_EQ(Anzahl(), 2);
    // The match of day 20 comes first, which puts the pair 1 and 2 of day 70 in slot 1.
    EXPECT_EQ(Freundschaftsspiel_Paare[1][1], 2);
    EXPECT_EQ(Find_Runde(WB_GEBUCHT, 0)->Teams, 4);

    std::vector<uint8_t> kaputt = w.data();
    // The dates begin at byte 120, low byte first, so these two bytes make 0x7FFF. Reading still
    // succeeds, but a bad first date leaves nothing of the list; too short a stream, as at the
    // end, is a failure instead.
    kaputt[120] = 0xFF;  // the first date far beyond the season
    kaputt[121] = 0x7F;
    Byte_Leser k(kaputt);
    ASSERT_TRUE(Freundschaftsspiele_Lesen(k));
    EXPECT_EQ(Anzahl(), 0) << "a damaged list is dropped from the damage on";
    Byte_Leser kurz(w.data().data(), 100);
    EXPECT_FALSE(Freundschaftsspiele_Lesen(kurz));
}

}  // namespace
