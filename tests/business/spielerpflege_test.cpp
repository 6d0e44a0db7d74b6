/*
 * Runs Spieltag_Spielerpflege on a prepared pairing of two clubs and checks what it leaves in the
 * global tables: skills and form, the clubs' trends, the world balance, cards, bans and
 * appearances. The fixture builds the same small world before each test, and the test then writes
 * its own starting values straight into the packed words. Most tests call the function more than
 * once, because what one matchday leaves behind is the input of the next. The kind passed to Runde
 * picks the card rules: 0 for a league match, WB_DFB_POKAL + 1 for a cup match.
 */
#include "business/spielerpflege.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/zuruecksetzen.h"
#include "match/spielrunde.h"
#include "support/ein_mensch.h"
#include "support/paarung.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

namespace {

constexpr int PFLEGE_VEREIN = 5;  // squad places 120-143
constexpr int PFLEGE_GEGNER = 6;
constexpr int PFLEGE_SPIELER = 100 * PFLEGE_VEREIN;  // at squad index 0
// The mark lies above the player number in the same 16 bits: player 500 is 0x1F4, and booked he is
// 0x11F4.
constexpr uint16_t GEBUCHT = 0x1000;  // the squad entry's mark: booked today

// The fields of the cards and suspensions as the test writes them.
constexpr Bitfeld SPERRE{16, 0xF};
// Written as shift and mask: bits 13 to 15, right below SPERRE in the same word, so a saved league
// ban holds at most 7 matches.
constexpr Bitfeld SPERRE_LIGA{13, 7};
constexpr Bitfeld POKAL_KARTEN{8, 3};
// This field and LIGA_ROT lie in Spieler_Trikot, not in word B: bits 5 to 8 and 9 to 11, which
// fits its 16 bits.
constexpr Bitfeld LIGA_GELB{5, 0xF};
constexpr Bitfeld LIGA_ROT{9, 7};

class Spielerpflege_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        Ein_Mensch(200, Mensch_Flagge::Lassen);
        for (int c : {PFLEGE_VEREIN, PFLEGE_GEGNER}) {
            Set_Trend(c, 1);
            // For club 5 and index 3 this is place 123, player 503, with skills 43 and 46.
            for (int i = 0; i < 16; i++) Setze(24 * c + i, 100 * c + i, 40 + i);
        }
    }
    void TearDown() override { Free_Weltdaten(); }

    static void Set_Trend(int verein, int t)
    {
        // Replaces only the trend bits of the club's state. t is not masked, so it must fit the
        // field: 0 falling, 1 steady, 2 rising.
        Vereins_Zustand[verein] = uint16_t((Vereins_Zustand[verein] & ~ZUSTAND_TREND_MASKE) | t << ZUSTAND_TREND_SHIFT);
    }
    static int Trend(int verein) { return (Vereins_Zustand[verein] & ZUSTAND_TREND_MASKE) >> ZUSTAND_TREND_SHIFT; }
    static void Setze(int platz, int spieler, int wert)
    {
        Kader_Tabelle[platz] = uint16_t(spieler);
        // Built up from 0, so the status and the other fields of word A are cleared, while word B
        // stays as it is.
        Spieler_Wort_A[spieler] = Put_Feld(Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, wert), A_FAEHIGKEIT_2, wert + 3), A_FORM, 50);
        Spieler_Wort_C[spieler] = 0x1B1B;  // special skills of every value
    }

    static Spielrunde& Runde(int art) { return Eine_Paarung(art, PFLEGE_VEREIN, PFLEGE_GEGNER); }
};

TEST_F(Spielerpflege_Test, ASteadyClubChangesNoSkill)
{
    uint32_t a[16], c[16];
    for (int i = 0; i < 16; i++) {
        a[i] = Spieler_Wort_A[100 * PFLEGE_VEREIN + i];
        c[i] = Spieler_Wort_C[100 * PFLEGE_VEREIN + i];
    }
    for (int n = 0; n < 30; n++) {
        Trend_Zyklus = 1;  // a switch of the home club keeps it steady too
        Spieltag_Spielerpflege(&Runde(0), 0);
        ASSERT_EQ(Trend(PFLEGE_VEREIN), 1);
        // Only the opponent is put back to steady; the home club has to stay at 1 by itself, which
        // the assert above checks in each round.
        Set_Trend(PFLEGE_GEGNER, 1);
    }
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(Spieler_Wort_A[100 * PFLEGE_VEREIN + i], a[i]) << i;
        EXPECT_EQ(Spieler_Wort_C[100 * PFLEGE_VEREIN + i], c[i]) << i;
    }
}

TEST_F(Spielerpflege_Test, TheWorldBalanceSumsEverySkillChange)
{
    int32_t vorher = 0;
    auto summe = [] {
        int32_t s = 0;
        for (int c : {PFLEGE_VEREIN, PFLEGE_GEGNER})
            for (int i = 0; i < 16; i++) {
                const uint32_t a = Spieler_Wort_A[100 * c + i];
                s += int32_t(Get_Feld(a, A_FORM) + Get_Feld(a, A_FAEHIGKEIT_1) + Get_Feld(a, A_FAEHIGKEIT_2));
            }
        return s;
    };
    // At the start a player counts 50 + (40 + i) + (43 + i), so a club sums to 2368 and both
    // together to 4736.
    vorher = summe();
    for (int n = 0; n < 40; n++) {
        Set_Trend(PFLEGE_VEREIN, 2);
        Set_Trend(PFLEGE_GEGNER, 2);
        Spieltag_Spielerpflege(&Runde(0), 0);
    }
    EXPECT_GT(Welt_Staerke_Bilanz, 0) << "rising clubs";
    EXPECT_EQ(Welt_Staerke_Bilanz, summe() - vorher);
    for (int c : {PFLEGE_VEREIN, PFLEGE_GEGNER})
        for (int i = 0; i < 16; i++) {
            const uint32_t a = Spieler_Wort_A[100 * c + i];
            EXPECT_LE(Get_Feld(a, A_FAEHIGKEIT_1), 99u);
            EXPECT_LE(Get_Feld(a, A_FAEHIGKEIT_2), 99u);
            EXPECT_GE(Get_Feld(a, A_FORM), 35u);
            EXPECT_LE(Get_Feld(a, A_FORM), 65u);
        }
}

TEST_F(Spielerpflege_Test, ABalanceFarAboveZeroSwitchesClubsToFalling)
{
    Welt_Staerke_Bilanz = 100000;
    int gewechselt = 0;
    for (int n = 0; n < 200; n++) {
        // Both trends go back to steady before each match, so a 0 found afterwards is a switch of
        // this round and no switch is counted twice.
        Set_Trend(PFLEGE_VEREIN, 1);
        Set_Trend(PFLEGE_GEGNER, 1);
        Spieltag_Spielerpflege(&Runde(0), 0);
        for (int c : {PFLEGE_VEREIN, PFLEGE_GEGNER}) {
            EXPECT_NE(Trend(c), 2);
            gewechselt += Trend(c) == 0;
        }
    }
    EXPECT_GT(gewechselt, 10) << "about one switch in eleven";
}

TEST_F(Spielerpflege_Test, TheFifthYellowCardBansForTheNextLeagueMatch)
{
    const int platz = 24 * PFLEGE_VEREIN;
    Spieler_Wort_C[PFLEGE_SPIELER] = Put_Feld(Spieler_Wort_C[PFLEGE_SPIELER], C_GELB, 5);
    Kader_Tabelle[platz] = uint16_t(PFLEGE_SPIELER | GEBUCHT);
    Spieltag_Spielerpflege(&Runde(0), 0);
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[PFLEGE_SPIELER], SPERRE), 1u);
    EXPECT_EQ(Kader_Tabelle[platz], PFLEGE_SPIELER) << "the marks are cleared";

    // The count still stands at 5, but the mark is gone: the second match must not ban him again,
    // only take the ban from 1 to 0.
    Spieltag_Spielerpflege(&Runde(0), 0);
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[PFLEGE_SPIELER], SPERRE), 0u) << "served";

    // a yellow card that is not the fifth, or a fifth from an earlier match
    Spieler_Wort_C[PFLEGE_SPIELER] = Put_Feld(Spieler_Wort_C[PFLEGE_SPIELER], C_GELB, 4);
    Kader_Tabelle[platz] = uint16_t(PFLEGE_SPIELER | GEBUCHT);
    Spieltag_Spielerpflege(&Runde(0), 0);
    // The call before has cleared the mark and none is set here, so the ten cards count as old
    // ones and must bring no ban.
    Spieler_Wort_C[PFLEGE_SPIELER] = Put_Feld(Spieler_Wort_C[PFLEGE_SPIELER], C_GELB, 10);
    Spieltag_Spielerpflege(&Runde(0), 0);
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[PFLEGE_SPIELER], SPERRE), 0u);
}

// A knock (an injury code without weeks out) does not keep a player out of
// the match; his fifth yellow card bans him like anybody else, and the ban
// ends the knock: the field now counts matches, not weeks.
TEST_F(Spielerpflege_Test, AKnockedPlayersFifthYellowBansHimAndEndsTheKnock)
{
    const int platz = 24 * PFLEGE_VEREIN;
    Spieler_Wort_A[PFLEGE_SPIELER] = Put_Feld(Spieler_Wort_A[PFLEGE_SPIELER], A_STATUS, 3);
    Spieler_Wort_C[PFLEGE_SPIELER] = Put_Feld(Spieler_Wort_C[PFLEGE_SPIELER], C_GELB, 5);
    Kader_Tabelle[platz] = uint16_t(PFLEGE_SPIELER | GEBUCHT);
    Spieltag_Spielerpflege(&Runde(0), 0);
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[PFLEGE_SPIELER], SPERRE), 1u);
    EXPECT_EQ(Get_Feld(Spieler_Wort_A[PFLEGE_SPIELER], A_STATUS), 0u);
    Spieltag_Spielerpflege(&Runde(0), 0);
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[PFLEGE_SPIELER], SPERRE), 0u) << "served at the next league match";
}

TEST_F(Spielerpflege_Test, AfterACupMatchTheLeagueCardsAreBack)
{
    // the day's set-up before the match saved the league's cards and ban
    uint16_t& t = Spieler_Trikot[PFLEGE_SPIELER];
    t = uint16_t(Put_Feld(Put_Feld(t, LIGA_GELB, 3), LIGA_ROT, 1));
    // A reference into the table, like t and c, so the checks after the call read what the call
    // wrote.
    uint32_t& b = Spieler_Wort_B[PFLEGE_SPIELER];
    b = Put_Feld(b, SPERRE_LIGA, 2);
    uint32_t& c = Spieler_Wort_C[PFLEGE_SPIELER];
    c = Put_Feld(Put_Feld(c, C_GELB, 1), C_ROT, 0);  // one yellow in the cup
    Spieltag_Spielerpflege(&Runde(WB_DFB_POKAL + 1), 0);
    EXPECT_EQ(Get_Feld(c, C_GELB), 3u);
    EXPECT_EQ(Get_Feld(c, C_ROT), 1u);
    EXPECT_EQ(Get_Feld(b, SPERRE), 2u) << "the league ban is back";
    EXPECT_EQ(Get_Feld(b, POKAL_KARTEN), 1u) << "the cup keeps its own count";

    // a red card in the cup leaves a full count for the cup
    c = Put_Feld(Put_Feld(c, C_GELB, 0), C_ROT, 1);
    // Takes away the ban that the first cup match brought back, so the second starts without one.
    b = Put_Feld(b, SPERRE, 0);
    Spieltag_Spielerpflege(&Runde(WB_DFB_POKAL + 1), 0);
    EXPECT_EQ(Get_Feld(b, POKAL_KARTEN), 3u);
}

TEST_F(Spielerpflege_Test, OnlyPlayersWhoTookPartCountAnAppearance)
{
    // Only the player at index 0 gets the flag; his neighbour at index 1 goes without it and must
    // stay at 0 appearances.
    Spieler_Wort_B[PFLEGE_SPIELER] |= B_SPIELTAG_FLAG;
    Spieltag_Spielerpflege(&Runde(0), 0);
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[PFLEGE_SPIELER], B_SPIELE), 1u);
    EXPECT_EQ(Get_Feld(Spieler_Wort_B[PFLEGE_SPIELER + 1], B_SPIELE), 0u);
}

}  // namespace
