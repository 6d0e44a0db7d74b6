#include "business/training.h"

#include "business/abteilungen.h"
#include "support/ereignis_welt.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <array>

namespace {

constexpr int TRAINING_VEREIN = 5;
constexpr int TRAINING_ERSTER = 700;
constexpr int TRAINING_SPIELER = 24;

// Manager 0 at club 5 with a full squad of 24 players: skills 50, every
// special skill 1, intensity 2 and fatigue 50, a neutral plan, coaching
// rating 550, no days off.
class Training_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(TRAINING_VEREIN);
        Vereins_Flags[TRAINING_VEREIN] |= F_MENSCH;
        Formation_Wahl[0][FORMATION_WAHL_TRAINING] = 0;
        int e = 0, n = 0;
        Get_Kader_Bereich(TRAINING_VEREIN, &e, &n);
        for (int i = 0; i < TRAINING_SPIELER; i++) {
            Setze_Spieler(e + i, TRAINING_ERSTER + i, 50);
            Spieler_Wort_C[TRAINING_ERSTER + i] = 0x1555;  // every special skill 1
            Spieler_Wort_D[TRAINING_ERSTER + i] = Put_Feld(0, D_GROESSE, 15);
            Kaderplatz_Tabelle[0][i].Training = 2;
            Kaderplatz_Tabelle[0][i].Erschoepfung = 50;
            Kaderplatz_Tabelle[0][i].TD = 0x15;
        }
        for (uint8_t& b : Manager[0].Trainingsplan) b = 2;
        Manager[0].Bewertung[1] = 550;
    }
    void TearDown() override { Ereignis_Welt_Ende(); }
    static void Tage(int n)
    {
        for (int i = 0; i < n; i++) {
            Manager_Aktuell = 0;
            Calc_Training();
        }
    }
    static std::array<int, TRAINING_ATTRIBUTE> Werte(int spieler)
    {
        std::array<int, TRAINING_ATTRIBUTE> w{};
        for (int a = 0; a < TRAINING_ATTRIBUTE; a++) w[size_t(a)] = Set_Spieler_Attribut(0, spieler, a, 0, 0, 0);
        return w;
    }
};

TEST(Spieler_Attribut, ReadsAndWritesEachFieldAlone)
{
    Ereignis_Welt_Start();
    const struct Fall {
        int attribut, wert, addieren, maximum, erwartet;
    } faelle[] = {
        {TA_KONDITION, 70, 0, 99, 70}, {TA_TECHNIK, 120, 0, 99, 99}, {TA_KOPFBALL, -1, 1, 3, 1},
        {TA_SPIEL, 1, 1, 3, 3},        {TA_ECKBALL, 3, 0, 2, 2},     {TA_ZWEIKAMPF, -5, 1, 3, 0},
    };
    for (const Fall& f : faelle) {
        Spieler_Wort_A[1] = 0xFFFFFFFFu;
        Spieler_Wort_C[1] = 0xFFFFFFFFu;
        Set_Spieler_Attribut(1, 1, f.attribut, 2, 0, 3);  // every special skill starts at 2
        if (f.attribut < 2) Set_Spieler_Attribut(1, 1, f.attribut, 50, 0, 99);
        const uint32_t a = Spieler_Wort_A[1], c = Spieler_Wort_C[1];
        EXPECT_EQ(Set_Spieler_Attribut(1, 1, f.attribut, f.wert, f.addieren, f.maximum), 0);
        EXPECT_EQ(Set_Spieler_Attribut(0, 1, f.attribut, 0, 0, 0), f.erwartet) << f.attribut;
        // the other bits of both words stay
        Set_Spieler_Attribut(1, 1, f.attribut, f.attribut < 2 ? 50 : 2, 0, 99);
        EXPECT_EQ(Spieler_Wort_A[1], a) << f.attribut;
        EXPECT_EQ(Spieler_Wort_C[1], c) << f.attribut;
    }
    EXPECT_EQ(Set_Spieler_Attribut(0, 1, 9, 0, 0, 0), 0) << "no tenth attribute";
    EXPECT_EQ(Set_Spieler_Attribut(0, SPIELER_ANZAHL, 0, 0, 0, 0), 0);
    Ereignis_Welt_Ende();
}

// A neutral plan with rating 550, intensity 2 and fatigue up to 60 scores 20
// on every attribute: nothing changes, the trend is steady and the fatigue
// stays.
TEST_F(Training_Test, ANeutralPlanChangesNothingAndSetsASteadyTrend)
{
    for (int i = 0; i < TRAINING_SPIELER; i++) Kaderplatz_Tabelle[0][i].Erschoepfung = uint8_t(24 + i);
    std::array<std::array<int, TRAINING_ATTRIBUTE>, TRAINING_SPIELER> vorher;
    for (int i = 0; i < TRAINING_SPIELER; i++) vorher[size_t(i)] = Werte(TRAINING_ERSTER + i);
    Tage(30);
    for (int i = 0; i < TRAINING_SPIELER; i++) {
        EXPECT_EQ(Werte(TRAINING_ERSTER + i), vorher[size_t(i)]) << i;
        EXPECT_EQ(Kaderplatz_Tabelle[0][i].TD, 0x55) << "steady, the low bits kept";
        EXPECT_EQ(Kaderplatz_Tabelle[0][i].Erschoepfung, 24 + i);
    }
}

// A co-trainer adds 10 to his attribute's points: on the neutral plan, where
// nothing moves without him, his attribute rises for some players and no
// other attribute changes. The staff page's "Freistoss" coach trains heading,
// so his case has a squad tall enough to head above 1.
TEST_F(Training_Test, ACoTrainerLiftsTheAttributeOfHisSpeciality)
{
    const struct Fall {
        int kandidat, attribut, groesse;
    } faelle[] = {
        {0, TA_ECKBALL, 15}, {1, TA_ZWEIKAMPF, 0},  {2, TA_SPIEL, 15},  {3, TA_PASS, 15},
        {4, TA_KOPFBALL, 25}, {5, TA_PASS, 15},     {6, TA_SCHUSS, 15}, {7, TA_SCHNELLIGKEIT, 15},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kandidat);
        for (int i = 0; i < TRAINING_SPIELER; i++) {
            Spieler_Wort_C[TRAINING_ERSTER + i] = 0x1555;
            Spieler_Wort_D[TRAINING_ERSTER + i] = Put_Feld(0, D_GROESSE, uint32_t(f.groesse));
        }
        Umfeld_Kandidaten_Reset();
        Umfeld_Kandidaten[f.kandidat] = 1;  // manager 0 employs him
        Tage(40);
        int gehoben = 0;
        for (int i = 0; i < TRAINING_SPIELER; i++) {
            const auto w = Werte(TRAINING_ERSTER + i);
            for (int a = 0; a < TRAINING_ATTRIBUTE; a++) {
                if (a == f.attribut) continue;
                EXPECT_EQ(w[size_t(a)], a < TA_ECKBALL ? 50 : 1) << i << " " << a;
            }
            EXPECT_GE(w[size_t(f.attribut)], 1) << i;
            gehoben += w[size_t(f.attribut)] > 1;
        }
        EXPECT_GT(gehoben, 0);
    }
    Umfeld_Kandidaten_Reset();
}

// A programme lifts its skill and lowers one of the other special skills, never
// its own; Kondition and Technik are not touched.
TEST_F(Training_Test, AProgrammeLiftsItsSkillAndLowersAnother)
{
    for (int i = 0; i < TRAINING_SPIELER; i++) Kaderplatz_Tabelle[0][i].Training = uint8_t(2 | ((TA_SCHUSS + 1) << 2));
    Tage(60);
    int gehoben = 0, gesenkt = 0;
    for (int i = 0; i < TRAINING_SPIELER; i++) {
        const auto w = Werte(TRAINING_ERSTER + i);
        EXPECT_GE(w[TA_SCHUSS], 1) << "the programme's skill never falls";
        EXPECT_EQ(w[TA_KONDITION], 50);
        EXPECT_EQ(w[TA_TECHNIK], 50);
        gehoben += w[TA_SCHUSS] > 1;
        for (int a = TA_ECKBALL; a < TRAINING_ATTRIBUTE; a++) {
            EXPECT_LE(w[size_t(a)], a == TA_SCHUSS ? 3 : 1) << a;
            gesenkt += w[size_t(a)] < 1;
        }
    }
    EXPECT_GT(gehoben, 0);
    EXPECT_GT(gesenkt, 0);
}

// A player of 168-177 cm never heads above 0 while one of 188 cm learns it; a
// change clamps a higher value down: one of 198 cm or more never tackles above 0.
TEST_F(Training_Test, HeightCapsHeadingAndTackling)
{
    for (int a = 0; a < TRAINING_ATTRIBUTE; a++) Manager[0].Trainingsplan[PLAN_SCHWERPUNKT + a] = 1;
    Manager[0].Trainingsplan[PLAN_SCHWERPUNKT + TA_KOPFBALL] = 3;
    Manager[0].Trainingsplan[PLAN_SCHWERPUNKT + TA_ZWEIKAMPF] = 3;
    for (int i = 0; i < TRAINING_SPIELER; i++) {
        const int art = i % 3;  // 0 short, 1 tall, 2 medium
        const uint32_t groesse = art == 0 ? uint32_t(i % 10) : art == 1 ? 30 : 20;
        Spieler_Wort_D[TRAINING_ERSTER + i] = Put_Feld(0, D_GROESSE, groesse);
        const int a = art == 1 ? TA_ZWEIKAMPF : TA_KOPFBALL;
        Set_Spieler_Attribut(1, TRAINING_ERSTER + i, a, art == 1 ? 2 : 0, 0, 3);
        Kaderplatz_Tabelle[0][i].Training = uint8_t(2 | (a + 1) << 2);
    }
    Tage(80);
    int gelernt = 0, geklemmt = 0;
    for (int i = 0; i < TRAINING_SPIELER; i++) {
        const int kopf = Set_Spieler_Attribut(0, TRAINING_ERSTER + i, TA_KOPFBALL, 0, 0, 0);
        const int zwei = Set_Spieler_Attribut(0, TRAINING_ERSTER + i, TA_ZWEIKAMPF, 0, 0, 0);
        if (i % 3 == 0) {
            EXPECT_EQ(kopf, 0) << i;
        }
        if (i % 3 == 1) {
            EXPECT_LE(zwei, 2) << i;
        }
        gelernt += i % 3 == 2 && kopf > 0;
        geklemmt += i % 3 == 1 && zwei == 0;
    }
    EXPECT_GT(gelernt, 0) << "a taller player does learn to head";
    EXPECT_GT(geklemmt, 0) << "a change sets the value to the cap";
}

// Fatigue 99 under the highest load and intensity stays 99; days off train
// with no points, so the load falls and the fatigue with it.
TEST_F(Training_Test, FatigueStaysWithinItsRange)
{
    for (uint8_t& b : Manager[0].Trainingsplan) b = 3;
    Manager[0].Bewertung[1] = 0;  // no coach who eases the load
    for (int i = 0; i < TRAINING_SPIELER; i++) {
        Kaderplatz_Tabelle[0][i].Erschoepfung = 99;
        Kaderplatz_Tabelle[0][i].Training = 3;
    }
    Tage(5);
    for (int i = 0; i < TRAINING_SPIELER; i++) EXPECT_EQ(Kaderplatz_Tabelle[0][i].Erschoepfung, 99) << i;
    // a day off: no load (-12), intensity 3 (+4), normal emphases (no extra)
    for (int a = 0; a < TRAINING_ATTRIBUTE; a++) Manager[0].Trainingsplan[PLAN_SCHWERPUNKT + a] = 2;
    Manager[0].Halbzeit[HZ_TRAININGSFREI] = 2;
    Tage(1);
    EXPECT_EQ(Manager[0].Halbzeit[HZ_TRAININGSFREI], 1);
    for (int i = 0; i < TRAINING_SPIELER; i++) EXPECT_EQ(Kaderplatz_Tabelle[0][i].Erschoepfung, 91) << i;
    Tage(20);
    EXPECT_EQ(Manager[0].Halbzeit[HZ_TRAININGSFREI], 0);
    for (int i = 0; i < TRAINING_SPIELER; i++) EXPECT_GE(Kaderplatz_Tabelle[0][i].Erschoepfung, 24) << i;
}

// The automatic plan: a tired player trains lightly, a fresh one hard, each
// gets his position's key skill as his programme, and with the master switch
// off nothing changes.
TEST_F(Training_Test, TheAutomaticPlanFollowsFatigueAndPosition)
{
    for (int i = 0; i < TRAINING_SPIELER; i++) Kaderplatz_Tabelle[0][i].Erschoepfung = uint8_t(i % 3 == 0 ? 20 : i % 3 == 1 ? 50 : 70);
    Formation_Wahl[0][FORMATION_WAHL_TRAINING] = TRAINING_AUTO_BEREIT;  // set up, switched off
    Set_Trainingsplan_Automatik(0);
    for (int i = 0; i < TRAINING_SPIELER; i++) EXPECT_EQ(Kaderplatz_Tabelle[0][i].Training, 2);
    Formation_Wahl[0][FORMATION_WAHL_TRAINING] = 0;  // never set up: all on
    Set_Trainingsplan_Automatik(0);
    EXPECT_EQ(Formation_Wahl[0][FORMATION_WAHL_TRAINING], 255);
    constexpr int SCHLUESSEL[4] = {TA_SPIEL, TA_ZWEIKAMPF, TA_PASS, TA_SCHUSS};
    for (int i = 0; i < TRAINING_SPIELER; i++) {
        const Kaderplatz& k = Kaderplatz_Tabelle[0][i];
        EXPECT_EQ(k.Training & 3, i % 3 == 0 ? 3 : i % 3 == 1 ? 2 : 1) << i;
        const int g = int(Get_Feld(Spieler_Wort_B[TRAINING_ERSTER + i], B_POSITION));
        EXPECT_EQ(k.Training >> 2, SCHLUESSEL[g] + 1) << i;
    }
    // every special skill is 1 in this squad: no skill stands out
    for (int a = 0; a < TRAINING_ATTRIBUTE; a++) EXPECT_EQ(Manager[0].Trainingsplan[PLAN_SCHWERPUNKT + a], 2) << a;
    // a squad without corners at all trains them hard and the best skill less
    for (int i = 0; i < TRAINING_SPIELER; i++) {
        Set_Spieler_Attribut(1, TRAINING_ERSTER + i, TA_ECKBALL, 0, 0, 3);
        Set_Spieler_Attribut(1, TRAINING_ERSTER + i, TA_SPIEL, 3, 0, 3);
    }
    Set_Trainingsplan_Automatik(0);
    EXPECT_EQ(Manager[0].Trainingsplan[PLAN_SCHWERPUNKT + TA_ECKBALL], 3);
    EXPECT_EQ(Manager[0].Trainingsplan[PLAN_SCHWERPUNKT + TA_SPIEL], 1);
}

}  // namespace
