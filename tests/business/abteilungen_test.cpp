/*
 * Runs the youth teams' daily and season-end calculations and the staff salary and speciality
 * lookups on manager 1's record. Each test starts from a full reset with a fixed random seed, so
 * results repeat. Cases within a test share that record and set again only the fields they depend
 * on.
 */
#include "business/abteilungen.h"

#include "world/manager.h"
#include "world/zufall.h"

#include <gtest/gtest.h>

#include "app/zuruecksetzen.h"

namespace {

class Abteilungen_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Init_Zufall(7);
        // Two managers, with the second one tested, leave manager 0 as the one whose data must not
        // change.
        Manager_Anzahl = 2;
        Manager_Aktuell = 1;
    }
    static Abteilungen_Satz& A() { return Manager_Abteilungen[1]; }
};

// Quality follows the funding: 40 % without any, more with 10,000 x 2^d DM.
TEST_F(Abteilungen_Test, QualityFollowsTheFunding)
{
    // Unfunded teams start once above and once below the 30 to 50 band, so quality must move to it
    // from both sides.
    struct Fall {
        int32_t foerderung;
        int start, lo, hi;
    } faelle[] = {{0, 80, 30, 50}, {0, 12, 30, 50}, {40000, 20, 70, 85}};
    for (const Fall& f : faelle) {
        for (int d = 0; d < JUGENDTEAMS; d++) {
            A().Qualitaet[d] = uint8_t(f.start);
            A().Stufe[d] = 6;
            A().Wert[d] = 1;
            // Doubling per team keeps the funding at four times 10,000 x 2^d: team 2 gets 160,000
            // against 40,000, so one band fits every team.
            A().Budget[d] = f.foerderung << d;
        }
        for (int tag = 0; tag < 3000; tag++) Calc_Abteilungen();
        for (int d = 0; d < JUGENDTEAMS; d++) {
            EXPECT_GE(A().Qualitaet[d], f.lo) << f.foerderung << " from " << f.start;
            EXPECT_LE(A().Qualitaet[d], f.hi) << f.foerderung << " from " << f.start;
            EXPECT_LE(A().Stufe[d], 11);
            // Class and place share one number, class 1 at place 6 giving 18; places up to 11 keep
            // the two separable.
            const int32_t neu = Get_Jugend_Historie(1, d, JUGEND_HISTORIE - 1);
            EXPECT_EQ(neu, A().Wert[d] * 12 + A().Stufe[d]) << "the newest history entry";
        }
    }
    EXPECT_EQ(Manager_Abteilungen[0].Qualitaet[0], 0) << "another manager's teams stay";
}

TEST_F(Abteilungen_Test, SeasonEndPromotesRelegatesAndRestartsAtPlaceFive)
{
    // Class 0 is the highest. A promoted team enters at place 11, a relegated one at place 1.
    struct Fall {
        int platz, klasse, neu_platz, neu_klasse;
    } faelle[] = {
        {0, 0, 5, 0},    // the champion of the top class stays there
        {11, 2, 5, 2},   // the last of the bottom class stays there
        {1, 2, 11, 1},   // promoted
        {11, 0, 1, 1},   // relegated
        {6, 1, 5, 1},
    };
    for (const Fall& f : faelle) {
        A().Stufe[0] = uint8_t(f.platz);
        A().Wert[0] = uint8_t(f.klasse);
        Calc_Abteilungen_Saison();
        EXPECT_EQ(A().Stufe[0], f.neu_platz) << f.platz << "/" << f.klasse;
        EXPECT_EQ(A().Wert[0], f.neu_klasse) << f.platz << "/" << f.klasse;
    }
    // Team 2 becomes (162 + 60) / 3 = 74; had team 1 dropped to 50 first, it would be 70.
    A().Qualitaet[0] = 30;
    A().Qualitaet[1] = 60;
    A().Qualitaet[2] = 81;
    Calc_Abteilungen_Saison();
    EXPECT_EQ(A().Qualitaet[2], (2 * 81 + 60) / 3) << "the older team before the younger one changes";
    EXPECT_EQ(A().Qualitaet[1], (2 * 60 + 30) / 3);
    EXPECT_EQ(A().Qualitaet[0], 30);
}

TEST_F(Abteilungen_Test, StaffSalariesAndSpecialities)
{
    EXPECT_EQ(Get_Umfeld_Gehalt(1), 0) << "no doctor";
    // Doctors start at entry 10, and an entry holds its employer's number plus one.
    Umfeld_Kandidaten[10 + 7] = 2;  // manager 1 employs doctor 7
    Umfeld_Kandidaten[10 + 2] = 2;
    EXPECT_EQ(Get_Umfeld_Gehalt(1), 30000) << "38,000 counts as 30,000";
    Book_Umfeld_Kosten(1, 8, 1);
    EXPECT_EQ(A().Budget[4], 38000) << "the budget holds the full salary";
    Book_Umfeld_Kosten(1, 8, 0);
    Book_Umfeld_Kosten(1, 9, 1);  // no such candidate
    EXPECT_EQ(A().Budget[4], 0);
    Umfeld_Kandidaten[10 + 7] = 1;  // another manager's doctor
    EXPECT_EQ(Get_Umfeld_Gehalt(1), 11000);

    Umfeld_Kandidaten[3] = 2;  // co-trainer 3: "Pa\xE1", attribute 5
    Umfeld_Kandidaten[10 + 3] = 2;  // his doctor's speciality is no attribute
    for (int a = 0; a < 9; a++) EXPECT_EQ(Check_Spezialtrainer(1, a), a == 5) << a;
    EXPECT_EQ(Check_Spezialtrainer(0, 5), 0) << "another manager's co-trainer";
    EXPECT_EQ(Check_Umfeld_Behandlung(1, 0xFFFFFFFFu), 0);
}

}  // namespace
