#include "world/nationalteam.h"

#include "business/spielstaerke.h"
#include "support/ein_mensch.h"
#include "support/saisonwechsel_welt.h"
#include "match/schuetze.h"
#include "system/einstellungen.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "world/weltdaten.h"
#include "world/dataload.h"
#include "world/wettbewerb_heute.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Skills summing to `staerke` at form 0: (a + b) x 94 / 100.
uint32_t Wort_A(int s1, int s2) { return Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, uint32_t(s1)), A_FAEHIGKEIT_2, uint32_t(s2)); }

class Nationalteam_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Saisonwechsel_Welt_Start());
        Spielmodus = SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL;
    }
    void TearDown() override { Free_Weltdaten(); }
    static void Spieler(int platz, int s, uint32_t a, int pos)
    {
        Kader_Tabelle[platz] = uint16_t(s);
        Spieler_Wort_A[s] = a;
        Spieler_Wort_B[s] = Put_Feld(0, B_POSITION, uint32_t(pos));
    }
};

TEST_F(Nationalteam_Test, Candidate_Values)
{
    Spieler(0, 0, Wort_A(50, 50), POS_ANGRIFF);  // strength 94
    Spieler_Wort_B[0] = Put_Feld(Spieler_Wort_B[0], B_TORE, 10);
    Spieler_Wort_C[0] = Put_Feld(0, C_VORLAGEN, 5);
    EXPECT_EQ(Calc_Nationalspieler_Wert(0), Calc_Spielerstaerke(Spieler_Wort_A[0], 0) + 12);
    Spieler(ERSTER_AUSLAND_PLATZ, 1, Wort_A(40, 45), POS_ABWEHR);  // strength 79 at a foreign club
    Spieler_Wort_B[1] = Put_Feld(Spieler_Wort_B[1], B_TORE, 10);   // a defender's goals do not count
    EXPECT_EQ(Calc_Spielerstaerke(Spieler_Wort_A[1], 0), 79);
    EXPECT_EQ(Calc_Nationalspieler_Wert(ERSTER_AUSLAND_PLATZ), 86);

    struct Fall {
        uint32_t status, ausfall;
        int land;
        bool nominierbar;
    } faelle[] = {{0, 0, 0, true}, {3, 0, 0, true}, {0, 4, 0, true}, {3, 4, 0, false}, {0, 0, 2, false}};
    for (const Fall& f : faelle) {
        Spieler(30, 5, Put_Feld(Wort_A(30, 30), A_STATUS, f.status), POS_TOR);
        Spieler_Wort_B[5] = Put_Feld(Spieler_Wort_B[5], B_AUSFALL, f.ausfall);
        Set_Spieler_Land(5, f.land);
        EXPECT_EQ(Calc_Nationalspieler_Wert(30) > 0, f.nominierbar) << f.status << " " << f.ausfall << " " << f.land;
    }
}

TEST_F(Nationalteam_Test, Squad_Of_Twenty_By_Position_Quota)
{
    // 8 players of each position with rising strength, two of them equal
    int s = 0;
    for (int pos = 0; pos < 4; pos++)
        for (int i = 0; i < 8; i++, s++) Spieler(s * 3, s, Wort_A(20 + i, 20 + i), pos);
    Spieler(200, 40, Wort_A(27, 27), POS_TOR);  // ties the best keeper, found later
    Make_Nationalkader();
    int je_position[4] = {};
    for (int i = 0; i < KADER_DEUTSCH; i++) {
        const int e = Kader_Tabelle[ERSTER_NATIONAL_PLATZ + i] & KADER_SPIELER_MASKE;
        if (i >= 20) {
            EXPECT_EQ(e, KADER_LEER) << "the last four places stay empty";
            continue;
        }
        ASSERT_LT(e, SPIELER_ANZAHL) << i;
        je_position[Get_Feld(Spieler_Wort_B[e], B_POSITION)]++;
    }
    EXPECT_EQ(je_position[0], 3);
    EXPECT_EQ(je_position[1], 5);
    EXPECT_EQ(je_position[2], 7);
    EXPECT_EQ(je_position[3], 5);
    EXPECT_TRUE(Is_Nationalspieler(7 * 3));
    EXPECT_TRUE(Is_Nationalspieler(200));
    EXPECT_TRUE(Is_Nationalspieler(6 * 3));
    EXPECT_FALSE(Is_Nationalspieler(5 * 3)) << "the weaker keepers stay out";
    EXPECT_EQ(Nationaltrainer_Tausch, 0) << "no coach: the swap is undone";
}

TEST_F(Nationalteam_Test, One_Manager_Coaches_The_National_Team_On_Its_Days)
{
    Ein_Mensch(12, Mensch_Flagge::Lassen);
    std::strcpy(Manager[0].Name, "Berti");
    // his office layout and the national coach's office
    std::memset(Hotspot_Tabelle[0], 0x11, HOTSPOT_SLOT_BYTES);
    std::memset(Hotspot_Tabelle[4], 0x44, HOTSPOT_SLOT_BYTES);
    Kaderplatz_Tabelle[0][3].Gehalt = 777;
    Schuss_Tabelle[0][5] = 31;  // his club's shots
    Schuss_Tabelle[4][5] = 2;   // the national team's
    Start_Nationaltrainer();
    EXPECT_EQ(Nationaltrainer_Tausch, 1);
    EXPECT_EQ(Manager[0].Verein, NATIONALTEAM_HEIM);
    EXPECT_STREQ(Manager[0].Name, "Berti");
    EXPECT_EQ(Manager[4].Verein, 12) << "his club waits in the parking slot";
    EXPECT_EQ(Hotspot_Tabelle[0][100], 0x44) << "he works in the national coach's office";
    EXPECT_EQ(Hotspot_Tabelle[4][100], 0x11);
    EXPECT_EQ(Kaderplatz_Tabelle[4][3].Gehalt, 777) << "his club's line-up is parked with it";
    EXPECT_EQ(Schuss_Tabelle[0][5], 2) << "the national team's shots count on";
    EXPECT_EQ(Schuss_Tabelle[4][5], 31) << "his club's shots are parked with it";
    Start_Nationaltrainer();  // no second swap
    EXPECT_EQ(Manager[4].Verein, 12);
    End_Nationaltrainer();
    EXPECT_EQ(Nationaltrainer_Tausch, 0);
    EXPECT_EQ(Manager[0].Verein, 12);
    EXPECT_EQ(Manager_Anzahl, 1);
    EXPECT_EQ(Hotspot_Tabelle[0][100], 0x11);
    EXPECT_EQ(Kaderplatz_Tabelle[0][3].Gehalt, 777);
    EXPECT_EQ(Schuss_Tabelle[0][5], 31);

    // two managers, neither the coach: nothing
    Manager_Anzahl = 2;
    Start_Nationaltrainer();
    EXPECT_EQ(Nationaltrainer_Tausch, 0);
    Manager[1].Nationaltrainer = 1;
    Manager[1].Verein = 20;
    Start_Nationaltrainer();
    EXPECT_EQ(Nationaltrainer_Tausch, 1);
    EXPECT_EQ(Manager_Anzahl, 1);
    End_Nationaltrainer();
    EXPECT_EQ(Manager_Anzahl, 2);
    EXPECT_EQ(Manager[0].Verein, 12);
}

// The squad's day has no matches; the manager who coaches the national team
// is swapped in for the nomination and gets a turn with the new squad (the
// next match day swaps him back), a club manager alone gets none.
TEST_F(Nationalteam_Test, The_Coach_Gets_A_Turn_On_The_Squad_Day)
{
    // the season's own squad day is calendar day 1, which also has a rule of
    // its own for a coach in slot 0
    const struct {
        uint32_t modus;
        int tag, zug_index, verein;  // the club in slot 0 during the turn
    } faelle[] = {{SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL, 40, 1, NATIONALTEAM_HEIM},
                  {SPIELMODUS_VEREIN | SPIELMODUS_NATIONAL, 1, 1, NATIONALTEAM_HEIM},
                  {SPIELMODUS_VEREIN, 40, 7, 12}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.modus << " day " << f.tag);
        Spielmodus = f.modus;
        Ein_Mensch(12, Mensch_Flagge::Lassen);
        Option_Autosave = 0;
        Option_Zug_Jeder_Spieltag = 0;
        Kalender_Cursor = uint16_t(f.tag);
        Kalender[f.tag] = KALENDER_NATIONALKADER;
        Zug_Index = 7;
        EXPECT_EQ(Spieltag(0), 0);
        EXPECT_EQ(Zug_Index, f.zug_index);
        EXPECT_EQ(Manager[0].Verein, f.verein);
        End_Nationaltrainer();
        EXPECT_EQ(Wettbewerbe_Heute, 0u);
    }
}

}  // namespace
