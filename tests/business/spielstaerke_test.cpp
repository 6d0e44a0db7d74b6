#include "business/spielstaerke.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "app/zuruecksetzen.h"
#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "match/spieler_staerke.h"
#include "match/spielzustand.h"
#include "system/einstellungen.h"
#include "support/paarung.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace {

constexpr int STAERKE_VEREIN = 5;      // a league club: squad places 120-143
constexpr int STAERKE_GEGNER = 6;
constexpr int SKILL = 50;

// A 4-4-2: keeper, defence and midfield across all three zones, two forwards.
const int POS_X[11] = {5, 80, 80, 80, 80, 200, 200, 200, 200, 300, 300};
const int POS_Y[11] = {88, 20, 70, 110, 160, 20, 70, 110, 160, 60, 120};
const int POSITION[11] = {POS_TOR, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};

class Spielstaerke_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Position_Von_X();
        Manager_Anzahl = 1;
        Manager[0].Verein = 200;  // no human club unless a test says so
        for (int i = 0; i < 11; i++) {
            Formation_Tabelle[0][0][0][i] = POS_X[i];
            Formation_Tabelle[0][0][0][11 + i] = POS_Y[i];
        }
        for (int c : {STAERKE_VEREIN, STAERKE_GEGNER})
            for (int i = 0; i < 11; i++) Setze(c, i, POSITION[i]);
    }
    void TearDown() override { Free_Weltdaten(); }

    static int Platz(int verein, int i) { return 24 * verein + i; }
    // A starter of equal skills at squad index i.
    void Setze(int verein, int i, int position)
    {
        const int spieler = 100 * verein + i;
        Kader_Tabelle[Platz(verein, i)] = uint16_t(spieler | KADER_ELF);
        Spieler_Wort_A[spieler] = Put_Feld(Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, SKILL), A_FAEHIGKEIT_2, SKILL), A_FORM, 50);
        Spieler_Wort_B[spieler] = Put_Feld(0, B_POSITION, uint32_t(position));
    }
    void Entferne(int verein, int i) { Kader_Tabelle[Platz(verein, i)] = KADER_LEER; }

    // Makes club STAERKE_VEREIN manager 0's, his places standing on the 4-4-2.
    void Mensch()
    {
        Manager[0].Verein = STAERKE_VEREIN;
        Spielstufe = 4;  // the trained position does not count yet
        for (int i = 0; i < 11; i++) {
            Kaderplatz_Tabelle[0][i].Position_X = int16_t(POS_X[i]);
            Kaderplatz_Tabelle[0][i].Position_Y = int16_t(POS_Y[i]);
            Kaderplatz_Tabelle[0][i].Gehalt = 10000;
        }
    }

    // Bytes 0-6 of the club through a scratch half.
    const uint8_t* Teile(int verein)
    {
        Spielstaerke_Aktuell = halbe;
        Calc_Mannschaftsteile(verein);
        return halbe;
    }
    uint8_t halbe[ST_BYTES] = {};

    static Spielrunde& Runde() { return Eine_Paarung(0, STAERKE_VEREIN, STAERKE_GEGNER); }
};

TEST_F(Spielstaerke_Test, MissingStartersCostATenthEachAndShrinkTheOutfieldLines)
{
    const int elf = Calc_Mannschaftsstaerke(STAERKE_VEREIN, GEWICHTE_TOR);
    ASSERT_GT(elf, 0);
    // the keeper weights leave the attack out, so only the missing count changes
    Entferne(STAERKE_VEREIN, 9);
    Entferne(STAERKE_VEREIN, 10);
    EXPECT_EQ(Calc_Mannschaftsstaerke(STAERKE_VEREIN, GEWICHTE_TOR), elf * 100 / 120) << "divided by 1.2";

    int roh[GEWICHTE_SAETZE];
    for (int w = 0; w < GEWICHTE_SAETZE; w++) roh[w] = Calc_Mannschaftsstaerke(STAERKE_VEREIN, w);
    const uint8_t* h = Teile(STAERKE_VEREIN);
    EXPECT_EQ(h[ST_TOR], roh[0]);
    for (int b = ST_ABWEHR; b <= ST_ANGRIFF; b++) EXPECT_EQ(h[b], roh[b] * 6 / 10) << "byte " << b;
    EXPECT_EQ(h[ST_FREISTOSS], roh[4]);
    EXPECT_EQ(h[ST_ELFMETER], roh[5]);
}

TEST_F(Spielstaerke_Test, EveryStarterIsMarkedAsTakingPart)
{
    Kader_Tabelle[Platz(STAERKE_VEREIN, 11)] = uint16_t(100 * STAERKE_VEREIN + 11);  // on the bench
    Calc_Mannschaftsstaerke(STAERKE_VEREIN, 2);
    for (int i = 0; i < 11; i++) EXPECT_TRUE(Spieler_Wort_B[100 * STAERKE_VEREIN + i] & B_SPIELTAG_FLAG) << i;
    EXPECT_FALSE(Spieler_Wort_B[100 * STAERKE_VEREIN + 11] & B_SPIELTAG_FLAG);
    EXPECT_EQ(Spielzustand.Torwart, 100 * STAERKE_VEREIN) << "the man in the keeper zone keeps the chances";
}

TEST_F(Spielstaerke_Test, AComputerClubsElevenStandsOnItsChosenPresetOfPitchOrHall)
{
    struct Fall {
        uint16_t zustand;
        uint8_t halle;
        int preset;
    } faelle[] = {
        {0x0000, 0, 0},
        {0x0100, 0, 1},
        {0x0010 | (2 << 10), 0, 2},
        {0x0010 | (1 << 8), 0, 0},  // the flag takes the upper pair of bits
        {0x0300, 1, 3},
    };
    // every preset a 4-4-2 of its own columns; only the chosen one has its
    // keeper in the goal zone
    for (int h = 0; h < 2; h++)
        for (int p = 0; p < 4; p++)
            for (int i = 0; i < 11; i++) {
                Formation_Tabelle[0][h][p][i] = POS_X[i] + 2 * p + h;
                Formation_Tabelle[0][h][p][11 + i] = i == 0 ? 20 : POS_Y[i];
            }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zustand);
        Vereins_Zustand[STAERKE_VEREIN] = f.zustand;
        Hallen_Spiel = f.halle;
        Formation_Tabelle[0][f.halle][f.preset][11] = POS_Y[0];
        for (int i = 0; i < 11; i++) {
            int x = -1, y = -1;
            Get_Spieler_Position(-1, STAERKE_VEREIN, i, &x, &y);
            EXPECT_EQ(x, POS_X[i] + 2 * f.preset + f.halle) << i;
            EXPECT_EQ(y, POS_Y[i]) << i;
        }
        int x = -1, y = -1;
        Get_Spieler_Position(-1, STAERKE_VEREIN, 11, &x, &y);
        EXPECT_EQ(x + y, 0) << "no twelfth man in a formation";
        Spielzustand.Torwart = 0;
        Teile(STAERKE_VEREIN);
        EXPECT_EQ(Spielzustand.Torwart, 100 * STAERKE_VEREIN) << "the eleven read the chosen preset";
        Formation_Tabelle[0][f.halle][f.preset][11] = 20;
    }
    Hallen_Spiel = 0;
}

TEST_F(Spielstaerke_Test, AHumanSideWithoutAManInGoalHasOnlyItsAttack)
{
    Mensch();
    uint8_t mit[ST_BYTES];
    std::memcpy(mit, Teile(STAERKE_VEREIN), sizeof mit);
    ASSERT_GT(mit[ST_TOR], 0);
    Kaderplatz_Tabelle[0][0].Position_Y = 20;  // the keeper wanders off to the wing
    const uint8_t* ohne = Teile(STAERKE_VEREIN);
    EXPECT_EQ(ohne[ST_TOR], 0);
    // both forwards are worth their rating plus the best morale bonus, in one zone
    auto sturm = [](int w) {
        int s = 0;
        for (int i : {9, 10})
            s += Calc_Spieler_Staerke(100 * STAERKE_VEREIN + i, Staerke_Gewicht_Tabelle[w].Maske, 100, STAERKE_VEREIN,
                                      19 * POS_X[i] / 350, 8 * POS_Y[i] / 177) + 5;
        return s;
    };
    EXPECT_EQ(ohne[ST_ABWEHR], sturm(1) * 10 / 100 / 2);
    EXPECT_EQ(ohne[ST_MITTELFELD], sturm(2) * 20 / 100 / 2);
    EXPECT_EQ(ohne[ST_ANGRIFF], sturm(3) * 50 / 100 / 2);
    EXPECT_EQ(ohne[ST_FREISTOSS], mit[ST_FREISTOSS]) << "set pieces need no keeper";
    EXPECT_EQ(ohne[ST_ELFMETER], mit[ST_ELFMETER]);
}

// The line values of a human side come out as six single strengths would,
// draw for draw, at the top finance level with every manager term in play;
// a contract changed between two matches counts at the next.
TEST_F(Spielstaerke_Test, AHumanSidesSixWeightSetsAreItsSixSingleStrengths)
{
    Mensch();
    Spielstufe = 8;
    Taktik_Details = 1;
    for (int i = 0; i < 11; i++) {
        Kaderplatz& k = Kaderplatz_Tabelle[0][i];
        k.Position2_X = int16_t(POS_X[i] + 7 * i);
        k.Position2_Y = int16_t(POS_Y[i] + 3 * i);
        k.Erschoepfung = uint8_t(60 + 3 * i);
        k.Regler[3] = uint8_t(4 * i);
        k.Bytes_0[0] = uint8_t(i % 8);
    }
    Kaderplatz_Tabelle[0][3].Gehalt = 0;  // a salary of 0 becomes 1 first
    const auto vergleichen = [&](const char* wann) {
        Reset_Zufall();
        uint8_t teile[ST_BYTES];
        std::memcpy(teile, Teile(STAERKE_VEREIN), sizeof teile);
        const uint32_t zustand = Get_Zufall_Zustand();
        const int32_t spiel = Zufall_Spiel_Zustand;
        Reset_Zufall();
        for (int w = 0; w < GEWICHTE_SAETZE; w++)
            EXPECT_EQ(teile[w], Calc_Mannschaftsstaerke(STAERKE_VEREIN, w)) << wann << ", weights " << w;
        EXPECT_EQ(Get_Zufall_Zustand(), zustand) << wann;
        EXPECT_EQ(Zufall_Spiel_Zustand, spiel) << wann;
        return std::vector<uint8_t>(teile, teile + GEWICHTE_SAETZE);
    };
    const std::vector<uint8_t> ohne = vergleichen("without bonuses");
    // bonuses worth far more than the salary: every starter plays 5 better
    for (int i = 0; i < 11; i++)
        for (int art = 0; art < 3; art++) Kaderplatz_Tabelle[0][i].Boni[art] = 255;
    const std::vector<uint8_t> mit = vergleichen("with bonuses");
    EXPECT_GT(mit[ST_ANGRIFF], ohne[ST_ANGRIFF]) << "the new contracts count";
}

TEST_F(Spielstaerke_Test, AFieldPlayerInGoalCountsASixth)
{
    const int torwart = Calc_Mannschaftsstaerke(STAERKE_VEREIN, GEWICHTE_TOR);
    const int v = Calc_Spieler_Staerke(100 * STAERKE_VEREIN, Staerke_Gewicht_Tabelle[GEWICHTE_TOR].Maske, 100, STAERKE_VEREIN,
                                       19 * POS_X[0] / 350, 8 * POS_Y[0] / 177);
    Spieler_Wort_B[100 * STAERKE_VEREIN] = Put_Feld(0, B_POSITION, POS_ABWEHR);
    const int feldspieler = Calc_Mannschaftsstaerke(STAERKE_VEREIN, GEWICHTE_TOR);
    EXPECT_EQ(torwart - feldspieler, v * 80 / 100 - v / 6 * 80 / 100);
}

// A place off the model pitch (only a damaged table holds one) counts at the
// pitch's edge, for a computer club's formation as for a human manager's squad
// place (whose distance to the trained position costs strength): the scaling
// of x and y stays within 32 bits and gives the edge's strength for every
// weight set.
TEST_F(Spielstaerke_Test, APlaceOffThePitchCountsAtItsEdge)
{
    struct Fall {
        bool mensch;
        int spieler;  // place 0-10
        int32_t x, y, rand_x, rand_y;
    };
    const Fall faelle[] = {
        {false, 9, 0x7FFFFFF0, POS_Y[9], 350, POS_Y[9]},  // far beyond the goal line
        {false, 9, -0x7FFFFFF0, POS_Y[9], 0, POS_Y[9]},   // far behind the own one
        {false, 5, POS_X[5], 0x7FFFFFF0, POS_X[5], 177},  // beyond the touch line
        {false, 5, POS_X[5], INT32_MIN, POS_X[5], 0},
        {true, 9, 32000, POS_Y[9], 350, POS_Y[9]},
        {true, 5, POS_X[5], -32000, POS_X[5], 0},
    };
    const auto setzen = [](const Fall& f, int32_t x, int32_t y) {
        if (f.mensch) {
            Kaderplatz_Tabelle[0][f.spieler].Position_X = int16_t(x);
            Kaderplatz_Tabelle[0][f.spieler].Position_Y = int16_t(y);
        } else {
            Formation_Tabelle[0][0][0][f.spieler] = x;
            Formation_Tabelle[0][0][0][11 + f.spieler] = y;
        }
    };
    for (const Fall& f : faelle) {
        Manager[0].Verein = 200;
        if (f.mensch) {
            Mensch();
            Spielstufe = 5;  // the distance to the trained position counts
            for (int i = 0; i < 11; i++) {
                Kaderplatz_Tabelle[0][i].Position2_X = int16_t(POS_X[i]);
                Kaderplatz_Tabelle[0][i].Position2_Y = int16_t(POS_Y[i]);
            }
        }
        for (int w = 0; w < GEWICHTE_SAETZE; w++) {
            setzen(f, f.rand_x, f.rand_y);
            Reset_Zufall();
            const int rand = Calc_Mannschaftsstaerke(STAERKE_VEREIN, w);
            setzen(f, f.x, f.y);
            Reset_Zufall();
            EXPECT_EQ(Calc_Mannschaftsstaerke(STAERKE_VEREIN, w), rand)
                << (f.mensch ? "squad place " : "formation place ") << f.spieler << " at " << f.x << "/" << f.y
                << ", weights " << w;
        }
        setzen(f, POS_X[f.spieler], POS_Y[f.spieler]);
    }
}

TEST_F(Spielstaerke_Test, ClubsWithoutSquadAreEstimatedFromTheirClassByte)
{
    const int verein = ERSTER_POKAL_VEREIN + 3;
    static const int basis[8] = {55, 61, 65, 67, 70, 73, 76, 80};
    for (int klasse = 0; klasse < 8; klasse++) {
        for (int gerade = 0; gerade < 2; gerade++) {
            Vereins_Klasse[3] = uint8_t(klasse << 5 | (gerade ? 0 : 1));
            int abwehr = 0, angriff = 0;
            for (int n = 0; n < 40; n++) {
                for (int w = 0; w < GEWICHTE_SAETZE; w++) {
                    const int s = Calc_Mannschaftsstaerke(verein, w);
                    EXPECT_GE(s, basis[klasse] - 8) << klasse << " set " << w;
                    EXPECT_LE(s, basis[klasse] + 6) << klasse << " set " << w;
                }
                abwehr += Calc_Mannschaftsstaerke(verein, 1);
                angriff += Calc_Mannschaftsstaerke(verein, 3);
            }
            // an even class byte leans to defence, an odd one to attack
            if (gerade) EXPECT_GT(abwehr, angriff) << klasse;
            else EXPECT_LT(abwehr, angriff) << klasse;
        }
    }
    // the national team plays with its squad while it is manager 0's club
    Manager[0].Verein = NATIONALTEAM_HEIM;
    EXPECT_EQ(Calc_Mannschaftsstaerke(NATIONALTEAM_HEIM, 2), 0) << "an empty squad";
}

TEST_F(Spielstaerke_Test, AFullHouseAndTheOptionCodesMoveTheSides)
{
    Spielrunde& r = Runde();
    const uint8_t mittelfeld = Teile(STAERKE_VEREIN)[ST_MITTELFELD];
    Calc_Spielstaerke(&r, 0, 0, STAERKE_VEREIN, STAERKE_GEGNER);
    const uint8_t* heim = Get_Spielstaerke(&r, 0)->Seite[0];
    EXPECT_EQ(heim[ST_MITTELFELD], mittelfeld) << "an empty ground changes nothing";
    EXPECT_EQ(Spielstaerke_Aktuell, heim);
    EXPECT_EQ(heim[ST_VORFALL], heim[ST_BALANCE] / 2) << "a computer side";

    r.Zuschauer[0] = 40000;  // above 27,000 + 6,000 for a first-league club
    Calc_Spielstaerke(&r, 0, 0, STAERKE_VEREIN, STAERKE_GEGNER);
    EXPECT_EQ(heim[ST_MITTELFELD], mittelfeld + 6);

    Mensch();
    Manager[0].Halbzeit[HZ_MOTIVATION] = 200;  // neutral: no half-time change
    Manager[0].Taktik_Werte[7] = 10;
    r.Zuschauer[0] = 0;
    const int digits[6] = {5, 2, 7, 3, 1, 8};
    for (int i = 0; i < 6; i++) Optionen_Matrix[14 + i][7] = uint8_t(digits[i]);
    Calc_Spielstaerke(&r, 0, 0, STAERKE_VEREIN, STAERKE_GEGNER);
    for (int b = ST_TOR; b <= ST_ELFMETER; b++) EXPECT_EQ(heim[b], 99) << b;
    EXPECT_EQ(heim[ST_VORFALL], (5 * 10 + heim[ST_BALANCE]) * 100 / 255) << "a human side";
    Calc_Spielstaerke(&r, 0, 1, STAERKE_GEGNER, STAERKE_VEREIN);
    EXPECT_NE(Get_Spielstaerke(&r, 0)->Seite[1][ST_TOR], 99) << "only a human side";
}

// A full house lifts the home side by 6; when it stands because the seats
// of a human manager's stadium were too few, by 3 more.
TEST_F(Spielstaerke_Test, AFullHouseWithTooFewSeatsLiftsAHumanHomeSideFurther)
{
    const struct Fall {
        const char* name;
        bool mensch;
        uint8_t wenig_sitze;
        int32_t zuschauer;
        int plus;
    } faelle[] = {
        {"computer club, full house", false, 0, 40000, 6},
        {"human club, full house, seats enough", true, 0, 40000, 6},
        {"human club, full house, too few seats", true, 1, 40000, 9},
        {"human club, empty ground, too few seats", true, 1, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        if (f.mensch) Mensch();
        Manager[0].Halbzeit[HZ_MOTIVATION] = 200;  // neutral: no half-time change
        Manager[0].Wenig_Sitzplaetze = f.wenig_sitze;
        Spielrunde& r = Runde();
        const uint8_t* heim = Get_Spielstaerke(&r, 0)->Seite[0];
        auto mittelfeld = [&](int32_t zuschauer) {
            Reset_Zufall();
            r.Zuschauer[0] = zuschauer;
            Calc_Spielstaerke(&r, 0, 0, STAERKE_VEREIN, STAERKE_GEGNER);
            return int(heim[ST_MITTELFELD]);
        };
        const int leer = mittelfeld(0);
        EXPECT_EQ(mittelfeld(f.zuschauer) - leer, f.plus);
        TearDown();
    }
}

TEST_F(Spielstaerke_Test, AnAwaySideFromAnotherClimateIsMeasuredAgainstTheLastBalance)
{
    constexpr int AUSLAND = 90;  // a club of the first foreign league: another climate
    struct Fall {
        const char* name;
        int heim;
        uint8_t flags;
        uint8_t balance;  // byte 6 of the half made current last
        int aenderung;    // of the away side's midfield value
    } faelle[] = {
        {"a neutral ground", AUSLAND, 0, 0, 0},
        {"far from home's weather", AUSLAND, SR_HEIMPLATZ, 0, -10},
        {"the last balance outweighs the weather", AUSLAND, SR_HEIMPLATZ, 200, 10},
        {"the same climate", STAERKE_GEGNER, SR_HEIMPLATZ, 0, 0},
    };
    const int mittelfeld = Teile(STAERKE_VEREIN)[ST_MITTELFELD];
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Spielrunde& r = Eine_Paarung(0, f.heim, STAERKE_VEREIN);
        r.Flags = f.flags;
        r.Temperatur[0] = -47;
        halbe[ST_BALANCE] = f.balance;
        Spielstaerke_Aktuell = halbe;
        Calc_Spielstaerke(&r, 0, 1, STAERKE_VEREIN, f.heim);
        EXPECT_EQ(Get_Spielstaerke(&r, 0)->Seite[1][ST_MITTELFELD], mittelfeld + f.aenderung);
    }
}

TEST_F(Spielstaerke_Test, TheBalanceByteWeighsTheTwoSkillsOfTheEleven)
{
    for (int i = 0; i < 11; i++) {
        uint32_t& a = Spieler_Wort_A[100 * STAERKE_VEREIN + i];
        a = Put_Feld(Put_Feld(a, A_FAEHIGKEIT_1, 60), A_FAEHIGKEIT_2, 40);
    }
    EXPECT_EQ(Teile(STAERKE_VEREIN)[ST_BALANCE], 100 + 4 * (60 - 40));
    for (int i = 0; i < 11; i++) {
        uint32_t& a = Spieler_Wort_A[100 * STAERKE_VEREIN + i];
        a = Put_Feld(a, A_FAEHIGKEIT_2, 99);
    }
    EXPECT_EQ(Teile(STAERKE_VEREIN)[ST_BALANCE], 0) << "kept within 0..200";
}

TEST_F(Spielstaerke_Test, TheComputerTacticsFollowScoreAndTime)
{
    struct Fall {
        const char* name;
        int seite, tore, gegner_tore, minute, mitte, mitte_gegner;
        int taktik;       // byte 8
        uint16_t wort;    // the tactic word below the kept bits
    } faelle[] = {
        {"home, level", 0, 0, 0, 0, 50, 50, 2, 1 << 7 | 1 << 5 | 1 << 3},
        {"away, level", 1, 0, 0, 0, 50, 50, 1, 1 << 7 | 1 << 5 | 1 << 3},
        {"outplayed in midfield", 0, 0, 0, 0, 30, 50, 1, 2 << 7 | 1 << 5 | 1 << 3},
        {"behind late", 1, 0, 1, 85, 50, 50, 3, 1 | 2 << 7 | 1 << 5 | 3 << 3},
        {"ahead by one late, pressed", 0, 2, 1, 85, 50, 60, 0, 1 << 7 | 2 << 5 | 0 << 3},
    };
    Spielrunde& r = Runde();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Vereins_Taktikwort[STAERKE_VEREIN] = 5u << 9 | 0x3F;  // the kind stays, the rest is the tactics' own
        Vereins_Taktikwort[STAERKE_GEGNER] = 0;
        Spielstaerke* s = Get_Spielstaerke(&r, 0);
        s->Seite[f.seite][ST_MITTELFELD] = uint8_t(f.mitte);
        s->Seite[f.seite ^ 1][ST_MITTELFELD] = uint8_t(f.mitte_gegner);
        s->Seite[f.seite][ST_ABWEHR] = 0;
        s->Seite[f.seite ^ 1][ST_ABWEHR] = 99;  // never pressing
        Change_Taktik_Computer(STAERKE_VEREIN, STAERKE_GEGNER, f.tore, f.gegner_tore, 0, f.seite, f.minute, &r);
        EXPECT_EQ(s->Seite[f.seite][ST_TAKTIK], f.taktik);
        EXPECT_EQ(Vereins_Taktikwort[STAERKE_VEREIN], 5u << 9 | f.wort);
    }
}

TEST_F(Spielstaerke_Test, AManagerWhoKeepsHisTacticsPlaysHisBoard)
{
    Spielrunde& r = Runde();
    Mensch();
    Manager[0].Taktik_Werte[0] = 3;
    Vereins_Taktikwort[STAERKE_VEREIN] = 0x1234;
    Formation_Wahl[0][2] = 0;
    Change_Taktik_Computer(STAERKE_VEREIN, STAERKE_GEGNER, 0, 2, 0, 0, 85, &r);
    EXPECT_EQ(Get_Spielstaerke(&r, 0)->Seite[0][ST_TAKTIK], 3);
    EXPECT_EQ(Vereins_Taktikwort[STAERKE_VEREIN], 0x1234);
    Formation_Wahl[0][2] = 1;  // delegated: the computer's rules
    Change_Taktik_Computer(STAERKE_VEREIN, STAERKE_GEGNER, 0, 0, 0, 1, 0, &r);
    EXPECT_EQ(Get_Spielstaerke(&r, 0)->Seite[1][ST_TAKTIK], 1);
}

}  // namespace

namespace {

// Clubs without squads of their own always have eleven starters; the
// national team counts its marked players like a league club.
// Every record of today's table has its own strength entries; a record or a
// pairing outside the table shares the scratch entry.
TEST(Spielstaerke_Eintrag, EachRecordOfTheDayHasItsOwnAndAnyOtherTheScratch)
{
    Spielrunde fremd{};
    Spielstaerke* ersatz = Get_Spielstaerke(&fremd, 0);
    const struct Fall {
        const Spielrunde* r;
        int p;
        Spielstaerke* erwartet;
    } faelle[] = {
        {&Spielrunden[0], 0, &Spielstaerke_Tag[0][0]},
        {&Spielrunden[1], 5, &Spielstaerke_Tag[1][5]},
        {&Spielrunden[SPIELRUNDEN_MAX - 1], RUNDE_PAARUNGEN_MAX - 1,
         &Spielstaerke_Tag[SPIELRUNDEN_MAX - 1][RUNDE_PAARUNGEN_MAX - 1]},
        {&Spielrunden[2], RUNDE_PAARUNGEN_MAX, ersatz},
        {&Spielrunden[2], -1, ersatz},
        {nullptr, 0, ersatz},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Get_Spielstaerke(f.r, f.p), f.erwartet) << f.p;
    EXPECT_NE(ersatz, &Spielstaerke_Tag[0][0]);
}

TEST(Startelf, CupClubsAndForeignNationalTeamsFieldEleven)
{
    for (int verein : {LIGA_VEREINE, 200, NATIONALTEAM_HEIM + 1, VEREINE_ANZAHL - 1})
        EXPECT_EQ(Count_Startelf(verein), 11) << verein;
}

}  // namespace

#include "support/angebot_welt.h"

namespace {

class Kader_Analyse_Test : public Angebot_Welt {};

TEST_F(Kader_Analyse_Test, The_Analysis_Counts_Tendencies_Ages_Strengths_And_Prices_Per_Line)
{
    using namespace angebot_welt;
    Kader_Aus(EIGEN, 2, 6, 7, 5, 1200);
    int erster = 0, n = 0;
    Get_Kader_Bereich(EIGEN, &erster, &n);
    Spieler_Setzen(1205, 70, 30, POS_ABWEHR, 10);
    for (int i = 0; i < 20; i++) {
        uint32_t& a = Spieler_Wort_A[1200 + i];
        a = Put_Feld(Put_Feld(a, A_LINKS_RECHTS, 3), A_ABWEHR_ANGRIFF, 3);
        Kaderplatz_Tabelle[0][i].Abloese = 0;
    }
    auto tendenz = [](int s, int seite, int angriff) {
        uint32_t& a = Spieler_Wort_A[s];
        a = Put_Feld(Put_Feld(a, A_LINKS_RECHTS, uint32_t(seite)), A_ABWEHR_ANGRIFF, uint32_t(angriff));
    };
    tendenz(1202, 6, 6);
    tendenz(1203, 0, 0);
    tendenz(1204, 3, 7);
    // both keepers bought dear
    for (int i = 0; i < 2; i++) Kaderplatz_Tabelle[0][i].Abloese = 90000000;

    int32_t werte[5] = {};
    Calc_Kader_Analyse(nullptr, 0, 0, EIGEN, 1, werte, 0, 100);
    const Kader_Analyse_Satz& k = Kader_Analyse;
    EXPECT_EQ(k.Tendenz[POS_ABWEHR][0], 3) << "attack: two forward, one back";
    EXPECT_EQ(k.Tendenz[POS_ABWEHR][1], 2) << "side: one each way";
    EXPECT_EQ(k.Tendenz[POS_MITTELFELD][0], 2);
    EXPECT_EQ(k.Ko[POS_ABWEHR], (5 * 50 + 70) / 6);
    EXPECT_EQ(k.Te[POS_ABWEHR], (5 * 50 + 30) / 6);
    EXPECT_EQ(k.Form[4], 48);
    EXPECT_EQ(k.Alter[POS_ABWEHR], (5 * 80 + 100) / 6);
    EXPECT_EQ(k.Staerke[POS_TOR], 500);
    EXPECT_EQ(k.Preis[POS_TOR], 2) << "bought above value";
    EXPECT_EQ(k.Preis[POS_ANGRIFF], 0) << "not bought: below value";
    EXPECT_EQ(k.Anzahl[POS_MITTELFELD], 70);
    EXPECT_EQ(k.Anzahl[4], 50) << "the whole squad's count is quartered";
    EXPECT_EQ(werte[POS_TOR], 50);
    EXPECT_EQ(werte[4], 50);

    Calc_Kader_Analyse(nullptr, 0, 0, EIGEN, 0, werte, 0, 100);
    EXPECT_EQ(Kader_Analyse.Anzahl[POS_MITTELFELD], 30) << "the eleven only";
    EXPECT_EQ(Kader_Analyse.Anzahl[POS_ANGRIFF], 0);
    EXPECT_EQ(werte[POS_ANGRIFF], 0);
}

}  // namespace
