/*
 * Checks what matches, rest and injuries do to a squad: fatigue, result bonuses, trained positions
 * and tactic kinds after Pay_Spielpraemien, recovery in Calc_Erholung, and the status, weeks out
 * and insurance news from Calc_Verletzung. The tests share global tables, so the fixture builds
 * the world before each test and ends it afterwards. Match tests prepare the squad places, build a
 * finished pairing with Runde, make the payment call and read the tables back. Where an outcome is
 * drawn at random, the call is repeated and checked against bounds.
 */
#include "business/fitness.h"

#include <gtest/gtest.h>

#include <cstring>

#include "business/praemien.h"
#include "business/verletzung.h"
#include "match/spielrunde.h"
#include "support/ereignis_welt.h"
#include "support/paarung.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

namespace {

constexpr int FITNESS_VEREIN = 5;  // manager 0's club, squad places 120-143
// Index of the club's first place in the overall squad table, 24 x 5 = 120; Platz(0) is the same
// place in manager 0's own table.
constexpr int ERSTER = 24 * FITNESS_VEREIN;
constexpr int GEGNER = 6;

class Fitness_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Ereignis_Welt_Start(FITNESS_VEREIN);
        for (int i = 0; i < 3; i++) Setze_Spieler(ERSTER + i, 600 + i, 50);
        // Both clubs start with tactic kind 3, held in bits 9 to 11, and with the low bits clear,
        // so neither is pressing.
        Vereins_Taktikwort[FITNESS_VEREIN] = Vereins_Taktikwort[GEGNER] = 3u << 9;
    }
    void TearDown() override { Ereignis_Welt_Ende(); }

    Kaderplatz& Platz(int i) { return Kaderplatz_Tabelle[0][i]; }

    // A finished competition pairing of the club at home.
    Spielrunde& Runde(int art, int heim_tore, int gast_tore)
    {
        Spielrunde& r = Eine_Paarung(art, FITNESS_VEREIN, GEGNER);
        wort = Make_Ergebnis_Wort(heim_tore, gast_tore, 0);
        // The record holds just a pointer to the result, so the word has to live in the fixture
        // and outlast this call. The next call of Runde overwrites it.
        r.Ergebnis = &wort;
        return r;
    }
    uint16_t wort = 0;
};

TEST_F(Fitness_Test, PlayersOnThePitchTireByTheMinutesTheyPlayed)
{
    // In 90 minutes a cup match costs 22 points and the two other kinds 11, so a starter goes from
    // 10 to 32 or 21. The bench and players outside the squad stay at 10.
    struct Fall {
        const char* name;
        int art;
        int ermuedung[3];  // places with marker 0, bench, not in the squad
    } faelle[] = {
        {"a cup match", WB_DFB_POKAL + 1, {22, 0, 0}},
        {"a record of kind 5", 5, {11, 0, 0}},
        {"a record of kind 7", 7, {11, 0, 0}},
    };
    const uint8_t marken[3] = {SPIELMARKE_ELF, SPIELMARKE_BANK, SPIELMARKE_KEIN_KADER};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (int i = 0; i < 3; i++) {
            Platz(i).Erschoepfung = 10;
            Platz(i).Spielmarke = marken[i];
        }
        Spielrunde& r = Runde(f.art, 1, 1);
        Pay_Spielpraemien(&r, 0, 90, 0);
        for (int i = 0; i < 3; i++) EXPECT_EQ(Platz(i).Erschoepfung, 10 + f.ermuedung[i]) << "place " << i;
        EXPECT_EQ(r.Abpfiff[0], 90);
    }
    // Starting at 90, two hours of play would pass 100; the value stops at 99.
    Platz(0).Erschoepfung = 90;
    Pay_Spielpraemien(&Runde(1, 0, 0), 0, 120, 0);
    EXPECT_EQ(Platz(0).Erschoepfung, 99) << "kept below 100";
}

TEST_F(Fitness_Test, TheResultBonusIsPaidOncePerPoint)
{
    // A win pays the bonus twice, a draw once, a defeat not at all.
    struct Fall {
        int heim, gast, zahlungen;
    } faelle[] = {{2, 1, 2}, {1, 1, 1}, {0, 3, 0}};
    for (const Fall& f : faelle) {
        for (int i = 0; i < 3; i++) {
            Platz(i).Boni[PRAEMIE_ERGEBNIS] = 10;
            Platz(i).Gehalt = 20000;
            // The bonus does not depend on having played: all three are outside the match squad
            // and are still paid.
            Platz(i).Spielmarke = SPIELMARKE_KEIN_KADER;
        }
        Manager[0].Kontostand = 0;
        Spielrunde& r = Runde(1, f.heim, f.gast);
        r.Abpfiff[0] = 90;
        Pay_Spielpraemien(&r, 0, 100, 0);
        EXPECT_EQ(r.Abpfiff[0], 90) << "a final whistle already set stays";
        // 10 % of a salary of 20,000 is 2,000; for three players a 2:1 win costs 3 x 2 x 2,000 =
        // 12,000.
        EXPECT_EQ(Manager[0].Kontostand, -3 * f.zahlungen * 2000) << f.heim << ":" << f.gast;
    }
}

TEST_F(Fitness_Test, ATrainedPositionMovesOneUnitTowardsWhereHePlayed)
{
    Platz(0).Spielmarke = SPIELMARKE_ELF;
    Platz(0).Position_X = 200;
    Platz(0).Position_Y = 20;
    Platz(0).Position2_X = 180;
    Platz(0).Position2_Y = 88;
    int bewegt = 0;
    // Twenty rounds of at most one unit take x from 180 to 200 at the furthest, so it cannot pass
    // the target and turn back.
    for (int n = 0; n < 20; n++) {
        const int x = Platz(0).Position2_X, y = Platz(0).Position2_Y;
        Pay_Spielpraemien(&Runde(1, 0, 0), 0, 90, 0);
        EXPECT_TRUE(Platz(0).Position2_X == x || Platz(0).Position2_X == x + 1);
        // The target lies at higher x and lower y, so a step adds one to x and takes one from y.
        EXPECT_EQ(Platz(0).Position2_X - x, y - Platz(0).Position2_Y) << "both one step or neither";
        bewegt += Platz(0).Position2_X != x;
    }
    EXPECT_GT(bewegt, 15) << "after a whole match almost always";
}

TEST_F(Fitness_Test, APressingClubsTacticKindOnlyRisesAnOtherOnlyFalls)
{
    int hoeher = 0, tiefer = 0;
    for (int n = 0; n < 40; n++) {
        // Both words are written afresh in each round, so every change is measured from kind 3 and
        // cannot add up.
        Vereins_Taktikwort[FITNESS_VEREIN] = 3u << 9 | 4;  // pressing
        Vereins_Taktikwort[GEGNER] = 3u << 9;
        Pay_Spielpraemien(&Runde(1, 0, 0), 0, 90, 0);
        const int heim = (Vereins_Taktikwort[FITNESS_VEREIN] >> 9) & 7, gast = (Vereins_Taktikwort[GEGNER] >> 9) & 7;
        EXPECT_TRUE(heim == 3 || heim == 4) << heim;
        EXPECT_TRUE(gast == 3 || gast == 2) << gast;
        hoeher += heim == 4;
        tiefer += gast == 2;
    }
    // The change is a matter of chance; one in forty rounds is enough to show that it happens.
    EXPECT_GT(hoeher, 0);
    EXPECT_GT(tiefer, 0);
}

TEST_F(Fitness_Test, RecoveryTakesAShareOfTheFatigue)
{
    // The loss lies between an eighth and a quarter, rounded down: 80 loses 10 to 20, 9 loses 1 or
    // 2, and 1 loses nothing.
    struct Fall {
        int vorher, min, max;
    } faelle[] = {{80, 60, 70}, {1, 1, 1}, {0, 0, 0}, {9, 7, 8}};
    for (const Fall& f : faelle) {
        for (int n = 0; n < 20; n++) {
            Platz(0).Erschoepfung = uint8_t(f.vorher);
            Calc_Erholung();
            EXPECT_GE(Platz(0).Erschoepfung, f.min) << f.vorher;
            EXPECT_LE(Platz(0).Erschoepfung, f.max) << f.vorher;
        }
    }
    // the best fitness coaching caps t at 4: 80 loses a quarter
    Manager[0].Bewertung[3] = 1100;
    Platz(0).Erschoepfung = 80;
    Calc_Erholung();
    // With this rating the loss is fixed, 80 / 4 = 20, so one exact check is enough.
    EXPECT_EQ(Platz(0).Erschoepfung, 60);
}

TEST_F(Fitness_Test, InjuriesLastByKindRepeatAndMedicalStaff)
{
    // A new injury stores its kind plus one as the code, 18 as 19. A repeat keeps the old code and
    // lasts 3 + 3 / 2 = 4 weeks before the medical staff's rating counts; manager -1 leaves that
    // rating out.
    struct Fall {
        const char* name;
        int art, wiederholung, manager, bewertung, code_vorher;
        int code, wochen;
    } faelle[] = {
        {"a light kind costs no weeks", 3, 0, -1, 0, 0, 4, 0},
        {"kind 18", 18, 0, -1, 0, 0, 19, 3},
        {"a repeat keeps the first injury, half as long again", 18, 1, -1, 0, 8, 8, 4},
        {"a repeat of a fit player is a new injury", 18, 1, -1, 0, 0, 19, 3},
        {"neutral medical staff", 18, 1, 0, 550, 8, 8, 4},
        {"poor medical staff: a quarter longer", 18, 1, 0, 300, 8, 8, 5},
        {"good medical staff", 18, 1, 0, 900, 8, 8, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Manager[0].Bewertung[2] = uint16_t(f.bewertung);
        Spieler_Wort_A[600] = Put_Feld(Spieler_Wort_A[600], A_STATUS, uint32_t(f.code_vorher));
        // Seven weeks are put in first, so the case expecting 0 proves that the field is really
        // overwritten.
        Spieler_Wort_B[600] = Put_Feld(Spieler_Wort_B[600], B_AUSFALL, 7);
        // The kind comes back, not the stored code, even when a repeat leaves the old code in
        // place.
        EXPECT_EQ(Calc_Verletzung(ERSTER, f.art, f.wiederholung, f.manager), f.art);
        EXPECT_EQ(Get_Feld(Spieler_Wort_A[600], A_STATUS), uint32_t(f.code));
        EXPECT_EQ(Get_Feld(Spieler_Wort_B[600], B_AUSFALL), uint32_t(f.wochen));
    }
}

TEST_F(Fitness_Test, SevereKindsAreDrawnAgainWithTheirWeeks)
{
    // Weeks out, indexed by kind; kind 18 gives 3, as in the test above.
    static const int wochen[31] = {0, 0, 0, 0, 0, 0, 3, 2, 3, 2, 1, 1, 1, 1, 2, 3,
                                   3, 2, 3, 3, 4, 2, 6, 13, 13, 8, 14, 18, 20, 22, 24};
    for (int n = 0; n < 50; n++) {
        Spieler_Wort_A[600] = Put_Feld(Spieler_Wort_A[600], A_STATUS, 0);
        const int art = Calc_Verletzung(ERSTER, 30, 0, -1);
        // Asking for kind 30 draws a kind from 10 to 30. These fatal checks also keep the table
        // index below in range.
        ASSERT_GE(art, 10);
        ASSERT_LE(art, 30);
        EXPECT_EQ(Get_Feld(Spieler_Wort_A[600], A_STATUS), uint32_t(art + 1));
        EXPECT_EQ(Get_Feld(Spieler_Wort_B[600], B_AUSFALL), uint32_t(wochen[art]));
    }
}

TEST_F(Fitness_Test, AnInsuredPlayersInjuryBringsTheInsuranceNews)
{
    Kaderplatz& k = Platz(0);
    k.Versicherung = 0x40 | 12;  // level 1, twelve months
    k.Praemie = 500;
    // The injury without weeks out must come first, because news from the longer one would still
    // be found afterwards.
    Calc_Verletzung(ERSTER, 3, 0, 0);
    EXPECT_FALSE(Hat_News(0, "Versicherung zahlt!")) << "no weeks out, nothing to pay";
    Calc_Verletzung(ERSTER, 18, 0, 0);
    EXPECT_TRUE(Hat_News(0, "Versicherung zahlt!"));
    k.Versicherung = 0;
    // Without this the news of the insured injury would still be listed and the last check would
    // fail.
    News_Reset();
    Calc_Verletzung(ERSTER, 18, 0, 0);
    EXPECT_FALSE(Hat_News(0, "Versicherung zahlt!")) << "not insured";
}

}  // namespace
