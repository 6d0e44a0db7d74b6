/*
 * Tests the search for a veteran who is turned into a young talent, and the youth players made and
 * requested on top of it. Each test plants candidates in the shared squad table, calls the search
 * or one of the functions that add a player, and reads the outcome back from the squads, the
 * player words and the reported messages. The fixture rebuilds the manager's squad and the search
 * profile before every test.
 */
#include "business/talent.h"

#include "business/suchprofil.h"
#include "support/angebot_welt.h"
#include "world/team.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace angebot_welt;

class Talent_Test : public Angebot_Welt {
protected:
    void SetUp() override
    {
        Angebot_Welt::SetUp();
        Kader_Aus(EIGEN, 2, 5, 5, 4, 1200);
        std::memset(profil, 0, sizeof profil);
        profil[SP_ALTER_MAX] = 31;
        profil[SP_STAERKE_MAX] = 99;
    }
    // One player at the first place of the club (a squad entry x for the pool).
    static int Setzen(int x, int spieler, int position, int alter)
    {
        Kader_Tabelle[x] = uint16_t(spieler);
        Spieler_Setzen(spieler, 70, 70, position, alter);
        return spieler;
    }
    uint8_t profil[26];
};

// The scout searches from the back of the table: a club's keeper, a player
// younger than 30 and a human club's player are passed over.
TEST_F(Talent_Test, The_Scout_Takes_A_Veteran_Of_A_Computer_Club_And_Makes_Him_Young)
{
    Setzen(40 * KADER_DEUTSCH, 500, POS_TOR, 20);
    Setzen(35 * KADER_DEUTSCH, 501, POS_ABWEHR, 13);  // 29: younger than any threshold
    Setzen(30 * KADER_DEUTSCH, 502, POS_ANGRIFF, 20);
    Vereins_Flags[30] |= F_MENSCH;
    // Club 20 stands before the other three in the table, so a search from the back meets 500, 501
    // and 502 first and has to reject each of them. Stored ages count from 16: his 16 means 32
    // years.
    const int gesucht = Setzen(20 * KADER_DEUTSCH, 503, POS_MITTELFELD, 16);
    for (int i = 0; i < 3; i++) EXPECT_EQ(Find_Talent(profil), gesucht) << "draw " << i;
    EXPECT_EQ(Find_Talent(profil, 1 << POS_TOR | 1 << POS_ABWEHR), 0) << "only wanted positions";

    // abroad the pool counts too, and a pool keeper has no club to keep him
    const int pool = Setzen(ERSTER_FREI_AUSLAND_PLATZ + 3, 504, POS_TOR, 18);
    EXPECT_EQ(Find_Talent(profil), gesucht) << "the pool only abroad";
    EXPECT_EQ(Find_Talent(profil, TALENT_ALLE_POSITIONEN, TALENT_GEBIET_AUSLAND), pool);

    ASSERT_TRUE(Add_Talent_Kader(gesucht));
    const int platz = Im_Kader(EIGEN, gesucht);
    ASSERT_GE(platz, 0);
    EXPECT_LT(Im_Kader(20, gesucht), 0);
    EXPECT_LE(Get_Feld(Spieler_Wort_B[gesucht], B_ALTER), 4u) << "16 to 20";
    EXPECT_EQ(Get_Feld(Spieler_Wort_A[gesucht], A_FAEHIGKEIT_1), 70u) << "his skills stay";
    EXPECT_EQ(Kaderplatz_Tabelle[0][platz].Forderung, 120);

    Kader_Aus(EIGEN, 2, 7, 8, 6, 1200);
    EXPECT_EQ(Find_Talent(profil, TALENT_ALLE_POSITIONEN, TALENT_GEBIET_AUSLAND), 0) << "no room for him";
}

TEST_F(Talent_Test, A_Youth_Player_Is_Never_Stronger_Than_Most_Of_The_Squad)
{
    int16_t schnitt = 0;
    uint8_t n = 0;
    Calc_Team_Staerke(EIGEN, STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_LAUNE | STAERKE_POSITIONEN,
                      &schnitt, &n);
    // Six successful calls halve this to 40, 20, 10, 5, 2 and 1 in whole numbers.
    Manager_Abteilungen[0].Qualitaet[JUGEND_ABTEILUNG] = 80;
    for (int k = 0; k < 6; k++) {
        const int spieler = Setzen((20 + k) * KADER_DEUTSCH, 600 + k, k % 4, 16);
        ASSERT_EQ(Make_Jugendspieler(99, 0), 1);
        ASSERT_GE(Im_Kader(EIGEN, spieler), 0) << k;
        EXPECT_LT(Im_Kader(20 + k, spieler), 0);
        const uint32_t a = Spieler_Wort_A[spieler];
        // The mean of both skills is capped at 95 percent of the squad's average, rounded down: an
        // average of 70 would allow 66.
        EXPECT_LE(int(Get_Feld(a, A_FAEHIGKEIT_1) + Get_Feld(a, A_FAEHIGKEIT_2)) / 2, schnitt * 95 / 100) << k;
        EXPECT_LE(Get_Feld(Spieler_Wort_B[spieler], B_ALTER), 4u);
        // Taking him out again keeps the squad as it was when the average was measured, and leaves
        // no candidate for the last call.
        Kader_Tabelle[Im_Kader(EIGEN, spieler) + EIGEN * KADER_DEUTSCH] = KADER_LEER;
    }
    EXPECT_EQ(Manager_Abteilungen[0].Qualitaet[JUGEND_ABTEILUNG], 1) << "halved each time";
    EXPECT_EQ(Make_Jugendspieler(50, 1), 0) << "nobody left: the search ends";
}

TEST_F(Talent_Test, Asking_For_A_Youth_Player)
{
    Setzen(20 * KADER_DEUTSCH, 600, POS_ABWEHR, 16);
    Manager_Abteilungen[0].Qualitaet[JUGEND_ABTEILUNG] = 20;
    Schwierigkeit = 1;
    EXPECT_EQ(Add_Jugendspieler(0, 0, 0), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty()) << "nothing at the easiest level";
    Schwierigkeit = 3;
    // A result of 1 means that the request was answered with a message, not that a player joined:
    // here none is found.
    EXPECT_EQ(Add_Jugendspieler(0, 0, 0), 1);
    EXPECT_TRUE(Gemeldet("Keine tauglichen Spieler vorhanden."));
    EXPECT_EQ(Add_Jugendspieler(0, 40, 0), 1);
    EXPECT_TRUE(Gemeldet("Ihr Team wurde durch einen Jugendspieler erg\x84nzt."));
    EXPECT_GE(Im_Kader(EIGEN, 600), 0);
    Requester_Reset();
    Kader_Aus(EIGEN, 2, 7, 8, 6, 1200);
    EXPECT_EQ(Add_Jugendspieler(1, 0, 0), 1);
    EXPECT_TRUE(Gemeldet("Sie haben keinen Platz in Ihrem Kader!"));
}

}  // namespace
