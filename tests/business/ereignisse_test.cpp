/*
 * Runs the weekly handlers for injuries, events, marketing, talks and stadium ageing on a prepared
 * world and reads the results back from the packed player words, the manager record and the news.
 * Many outcomes are rolled, so the tests either repeat a step until the outcome appears, with a
 * bound on the tries, or count it over many trials and accept a band. Questions to the user are
 * answered from a list queued beforehand, and calls of the contract page are counted. Since all of
 * this is global, the fixture builds the world before each test and takes it down afterwards.
 */
#include "business/ereignisse.h"

#include "business/bewertung.h"
#include "business/kredit.h"
#include "screens/squad/vertraege_seite.h"
#include "support/ereignis_welt.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/stadion_alterung.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "world/wettbewerb.h"

#include <gtest/gtest.h>

namespace {

constexpr int VEREIN = 5;
// Squad places lie club after club, KADER_DEUTSCH to each, so this is the first place of the
// managed club. Players put here or just behind it belong to manager 0, whose news the tests read.
constexpr int ERSTER_PLATZ = VEREIN * KADER_DEUTSCH;

class Ereignisse_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(VEREIN);
        for (int v = 0; v < LIGA_VEREINE_DEUTSCH; v++) Setze_Stadion(v, 40, 5);
    }
    void TearDown() override { Ereignis_Welt_Ende(); }

    static uint32_t& A(int spieler) { return Spieler_Wort_A[spieler]; }
    static uint32_t& B(int spieler) { return Spieler_Wort_B[spieler]; }
    static int Status(int spieler) { return int(Get_Feld(A(spieler), A_STATUS)); }
    static int Wochen(int spieler) { return int(Get_Feld(B(spieler), B_AUSFALL)); }
    // An injury is spread over two words: the status in word A and the weeks left in word B. Both
    // are set together, because the weekly step is judged by the pair.
    static void Verletze(int spieler, int status, int wochen)
    {
        A(spieler) = Put_Feld(A(spieler), A_STATUS, uint32_t(status));
        B(spieler) = Put_Feld(B(spieler), B_AUSFALL, uint32_t(wochen));
    }
    // A running advertising contract, which personal events need.
    static void Werbevertrag() { Manager[0].Werbeplatz[0][WERBUNG_MONATE] = 12; }
};

TEST_F(Ereignisse_Test, DifficultyOneBringsNoNewInjuriesButInjuriesStillHeal)
{
    for (int i = 0; i < 200; i++) Setze_Spieler(i * 10, i, 50);
    Verletze(7, 10, 1);
    Setze_Spieler(ERSTER_PLATZ, 7, 50);
    Verletze(7, 10, 1);
    Schwierigkeit = 1;
    Spielstufe = 9;
    for (int woche = 0; woche < 30; woche++) Handle_Verletzungen_Woche();
    for (int i = 0; i < 200; i++) {
        // Player 7 was injured by hand and is checked separately below; the others started fit, so
        // a status other than 0 would be a new injury.
        if (i == 7) continue;
        EXPECT_EQ(Status(i), 0) << "player " << i;
    }
    EXPECT_EQ(Status(7), 0) << "cured";

    // The same squads now run at another difficulty. This half shows that the zeros above came
    // from the difficulty and not from a world in which nobody can be injured.
    Schwierigkeit = 2;
    int verletzt = 0;
    for (int woche = 0; woche < 30; woche++) Handle_Verletzungen_Woche();
    for (int i = 0; i < 200; i++) verletzt += Status(i) != 0;
    EXPECT_GT(verletzt, 0) << "other difficulties do injure";
}

TEST_F(Ereignisse_Test, AOneWeekInjuryIsFitAfterTheNextWeek)
{
    // Difficulty 1 keeps new injuries out, so the status seen after the step can only come from
    // the injury set here.
    Schwierigkeit = 1;
    Setze_Spieler(ERSTER_PLATZ + 3, 100, 50);
    Verletze(100, 12, 1);
    Handle_Verletzungen_Woche();
    EXPECT_EQ(Status(100), 0);
    EXPECT_EQ(Wochen(100), 0);
}

TEST_F(Ereignisse_Test, ShortInjuriesAreCutShortOrRunOnWeekByWeek)
{
    Schwierigkeit = 1;
    // three weeks: either cut to one (0 left, cured later by a roll) or one week less
    int abgekuerzt = 0, normal = 0;
    // Each try sets the player up afresh with three weeks, so the 200 results are independent
    // rolls of the same single step.
    for (int i = 0; i < 200; i++) {
        Setze_Spieler(ERSTER_PLATZ + 3, 100, 50);
        Verletze(100, 12, 3);
        Handle_Verletzungen_Woche();
        ASSERT_EQ(Status(100), 12) << "not cured in the week of the cut";
        // A cut sets three weeks to one and the same step then counts that one down to 0, yet the
        // status stays 12. Without a cut, three becomes two.
        if (Wochen(100) == 0) {
            abgekuerzt++;
        } else if (Wochen(100) == 2) {
            normal++;
        } else {
            ADD_FAILURE() << Wochen(100);
        }
    }
    EXPECT_GT(abgekuerzt, 0);
    EXPECT_GT(normal, abgekuerzt);
    // with 0 weeks left a later week cures by a roll
    int woche = 0;
    Verletze(100, 12, 0);
    // The cure is a roll each week, so the loop is capped at 200 weeks; a cure that never comes
    // fails the check below instead of hanging the run.
    while (Status(100) != 0 && woche < 200) {
        Handle_Verletzungen_Woche();
        woche++;
    }
    EXPECT_LT(woche, 200);
}

TEST_F(Ereignisse_Test, ALongInjuryMayEndTheCareer)
{
    Schwierigkeit = 1;
    int ende = 0;
    // The end of a career is a rare roll, so a fresh 25-week injury is tried up to 300 times and
    // the loop stops at the first hit, leaving that player's words intact for the checks.
    for (int i = 0; i < 300 && !ende; i++) {
        Setze_Spieler(ERSTER_PLATZ + 3, 100, 50);
        Verletze(100, 20, 25);
        Handle_Verletzungen_Woche();
        if (Status(100) == 31) ende = 1;
    }
    ASSERT_TRUE(ende);
    // A finished career carries 31 in both fields, in the status and in the weeks.
    EXPECT_EQ(Wochen(100), 31);
    EXPECT_TRUE(Hat_News(0, "Schicksalsschlag!"));
}

TEST_F(Ereignisse_Test, WeeklyIncomeRunsEveryWeekAndTheCurrentManagerIsKept)
{
    Manager[0].Ereignis[4] = 12;
    // Manager 3 is current while manager 0 is paid, so a handler that moved the current manager
    // and did not put it back would be noticed. The 12 set above yields 12 * 1000 a week.
    Manager_Aktuell = 3;
    for (int woche = 0; woche < 3; woche++) {
        const int32_t vorher = Manager[0].Kontostand;
        Handle_Wochen_Ereignisse();
        EXPECT_EQ(Manager[0].Kontostand - vorher, 12000);
        EXPECT_EQ(Manager_Aktuell, 3);
    }
}

TEST_F(Ereignisse_Test, WithoutAdvertisingContractsNoPersonalEvents)
{
    Spielstufe = 0;
    for (int i = 0; i < 5000; i++) Handle_Manager_Ereignisse();
    for (uint8_t e : Manager[0].Ereignis) EXPECT_EQ(e, 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
    EXPECT_EQ(Anzahl_News(0), 0);
}

TEST_F(Ereignisse_Test, EventChancesAtLevelZero)
{
    // kind 4 (w = 1) has the chance 1/378, kind 1 (w = 0) 1/742
    Spielstufe = 0;
    Werbevertrag();
    // Events may ask a question, so enough answers of 0 are queued for the whole run.
    Requester_Antworten(std::vector<int>(100000, 0));
    int vier = 0, eins = 0;
    const int versuche = 378 * 150;
    for (int i = 0; i < versuche; i++) {
        // An event that has already struck would otherwise stay set and be counted again in later
        // trials, so each trial starts with all kinds at 0.
        for (uint8_t& e : Manager[0].Ereignis) e = 0;
        Handle_Manager_Ereignisse();
        vier += Manager[0].Ereignis[4] != 0;
        eins += Manager[0].Ereignis[1] != 0;
    }
    // 56700 trials give 150 expected hits for kind 4, accepted from about 112 to 188, and about 76
    // for kind 1, which gets the wider band because fewer hits scatter more.
    EXPECT_NEAR(vier, versuche / 378.0, versuche / 378.0 * 0.25);
    EXPECT_NEAR(eins, versuche / 742.0, versuche / 742.0 * 0.3);
}

TEST_F(Ereignisse_Test, EventsNeedingFewRoundsStopAfterTwentyRounds)
{
    Spielstufe = 9;
    Werbevertrag();
    Liga_Status.Runden_Gespielt[0] = 20;
    Requester_Antworten(std::vector<int>(100000, 0));
    for (int i = 0; i < 20000; i++) Handle_Manager_Ereignisse();
    for (int k : {3, 4, 5, 6}) EXPECT_EQ(Manager[0].Ereignis[k], 0) << k;
    // The kinds without the round limit must still occur; otherwise the zeros above would also
    // pass if no event came at all.
    EXPECT_NE(Manager[0].Ereignis[0] | Manager[0].Ereignis[1] | Manager[0].Ereignis[2], 0);
}

TEST_F(Ereignisse_Test, TheMarketingCampaignSettlesInItsWeek)
{
    Spielstufe = 4;
    Manager[0].Marketing[0] = 100000;
    Manager[0].Marketing_Wochen = 2;
    for (uint8_t& v : Bewertung_Verlauf[0][0]) v = 200;  // +100 ten times: score 170 and more
    Handle_Wochen_Ereignisse();
    EXPECT_EQ(Manager[0].Marketing[0], 100000) << "a week to go";
    const int32_t vorher = Manager[0].Kontostand;
    Handle_Wochen_Ereignisse();
    EXPECT_EQ(Manager[0].Marketing[0], 0);
    // score 162-180 and 5-12 for each of the four marketing items of the stadium
    EXPECT_GE(Manager[0].Kontostand - vorher, 182000);
    EXPECT_LE(Manager[0].Kontostand - vorher, 228000);
    EXPECT_TRUE(Hat_News(0, "Voller Erfolg!"));

    for (uint8_t& v : Bewertung_Verlauf[0][0]) v = 0;  // score 20 at the least
    // The four marketing items of the stadium add to the score, so their remaining life is set to
    // 0 to leave the lowest score alone.
    for (int t = 10; t <= 13; t++) Vereinsstadion[VEREIN][ST_LEBENSDAUER + t] = 0;
    Manager[0].Marketing[0] = 100000;
    Manager[0].Marketing_Wochen = 1;
    const int32_t davor = Manager[0].Kontostand;
    Handle_Wochen_Ereignisse();
    // A score of 20 turns 100000 into 20000, of which 80 percent, 16000, is booked.
    EXPECT_EQ(Manager[0].Kontostand - davor, 100000 * 20 / 100 * 80 / 100);
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // after E1 is one.
    EXPECT_TRUE(Hat_News(0, "Gro\xE1" "er Reinfall!"));
}

TEST_F(Ereignisse_Test, APlayerAsksForTalks)
{
    Setze_Spieler(ERSTER_PLATZ, 100, 50);
    Spieler_Wort_D[100] = Put_Feld(0, D_VERTRAG, 5);
    // The request is a roll, so weeks are run until the first call of the contract page; stopping
    // there is what makes the count exactly 1.
    for (int i = 0; i < 3000 && Vertraege_Aufrufe() == 0; i++) Handle_Wochen_Ereignisse();
    EXPECT_EQ(Vertraege_Aufrufe(), 1);
    EXPECT_EQ(Vertrag_Ereignis_Modus, 0) << "the mark lasts only for the call";
    Vertraege_Reset();
    Schwierigkeit = 1;
    for (int i = 0; i < 3000; i++) Handle_Wochen_Ereignisse();
    EXPECT_EQ(Vertraege_Aufrufe(), 0) << "difficulty 1: no requests";
}

TEST_F(Ereignisse_Test, TheScoutEndsAfterHisWeeks)
{
    Manager[0].Talentsuche_Wochen = 3;
    for (int i = 0; i < 3; i++) Handle_Talentsuche();
    EXPECT_EQ(Manager[0].Talentsuche_Wochen, 0);
    EXPECT_TRUE(Hat_News(0, "Talentsucher versagt!"));
}

TEST_F(Ereignisse_Test, LoanRemission)
{
    // The reference stands for the matrix entry itself, so assigning to it changes the loan that
    // the remission works on.
    Kredit& k = Kredit_Matrix[0][0];
    k = {1200000, 1344000, 56000, 24, 12, 672000};
    // With 12 of 24 instalments paid, half of the 1200000 is still owed, and remitting 50 percent
    // of that 600000 leaves 300000. It becomes a new loan over the 12 months left, with nothing
    // paid yet.
    Calc_Kredit_Erlass(50);
    EXPECT_EQ(k.Betrag, 300000);
    EXPECT_EQ(k.Laufzeit, 12);
    EXPECT_EQ(k.Bezahlt, 0);
    EXPECT_EQ(k.Getilgt, 0);
    EXPECT_EQ(k.Rate, 27988);
    EXPECT_EQ(k.Summe, 27988 * 12);
    k = {};
    Calc_Kredit_Erlass(50);
    EXPECT_EQ(k.Betrag, 0) << "no loan, no division by its term";
}

TEST_F(Ereignisse_Test, TitleMoneyOnlyWhenAskedToPay)
{
    Masters_Fest[0] = VEREIN;  // the champion
    Letzte_Sieger[0] = VEREIN + 1;  // the stored last champion does not count
    Wettbewerb_Runden[15].Sieger = VEREIN;  // the UEFA-Pokal
    Spielstufe = 4;
    const int32_t vorher = Manager[0].Kontostand;
    // Mode 0 only rates the club, mode 1 also pays 700000 for each of the two titles. The rating
    // must be the same both ways.
    const int ohne = Calc_Vereins_Ansehen(VEREIN, 0);
    EXPECT_EQ(Manager[0].Kontostand, vorher);
    const int mit = Calc_Vereins_Ansehen(VEREIN, 1);
    EXPECT_EQ(ohne, mit);
    EXPECT_EQ(Manager[0].Kontostand - vorher, 700000 + 700000);
    EXPECT_TRUE(Hat_News(0, "Riesenfete!"));
    EXPECT_TRUE(Hat_News(0, "Geldregen!"));
    // Neither value names the managed club any more, so both titles are gone and the difference is
    // 40 * 4 / 5 = 32.
    Masters_Fest[0] = 0;
    Wettbewerb_Runden[15].Sieger = 0xFFF;
    EXPECT_EQ(mit - Calc_Vereins_Ansehen(VEREIN, 0), 32) << "4/5 of the 40 points of the two titles";
}

TEST_F(Ereignisse_Test, ASeasonOfWeeks)
{
    // injuries heal, the stadium's items run down every twelve weeks, works finish
    Schwierigkeit = 1;
    Setze_Spieler(ERSTER_PLATZ + 2, 100, 50);
    Verletze(100, 15, 6);
    uint8_t* s = Vereinsstadion[VEREIN];
    s[ST_BAUWOCHEN + 24] = 10;
    s[ST_KAPAZITAET_NEU + 2] = 7;
    s[ST_LEBENSDAUER + 3] = 2;
    Spielstufe = 0;
    Wochen_Zaehler = 0;
    // -1 means not fit yet, so just the first healthy week is recorded.
    int wochen_bis_fit = -1;
    for (int woche = 1; woche <= 36; woche++) {
        Handle_Wochen_Ereignisse();
        if (wochen_bis_fit < 0 && Status(100) == 0) wochen_bis_fit = woche;
    }
    EXPECT_GT(wochen_bis_fit, 0);
    EXPECT_EQ(s[ST_KAPAZITAET + 2], 7);
    EXPECT_TRUE(Hat_News(0, "Ausbau abgeschlossen!"));
    EXPECT_EQ(s[ST_LEBENSDAUER + 3], 0) << "two steps down in 24 weeks";
    EXPECT_TRUE(Hat_News(0, "Altersschwach!"));
    EXPECT_EQ(s[ST_LEBENSDAUER + 5], 40 - 3) << "three counter-0 weeks in 36";
}

}  // namespace
