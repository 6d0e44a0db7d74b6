#include "world/tabelle.h"

#include "world/liga_ergebnisse.h"
#include "world/spielplan.h"
#include "world/wettbewerb.h"

#include <gtest/gtest.h>

namespace {

class Tabelle_Test : public ::testing::Test {
protected:
    void SetUp() override { Tabelle_Reset(); }
    void Spiel(int heim, int gast, int h, int g, int bonus = 1)
    {
        const int slots[2] = {heim, gast};
        const int tore[2] = {h, g};
        Add_Tabellen_Ergebnis(slots, tore, TABELLE_BEIDE, bonus);
    }
    int Platz(int slot) { return Tabelle_Platz(Tabelle_Zaehler.Spiele[slot]); }
};

TEST_F(Tabelle_Test, ResultEntersGoalsPointsAndForm)
{
    Spiel(0, 1, 12, 0);
    Spiel(1, 0, 33, 1);  // 33 is taken modulo 32: 1:1
    const auto& t = Tabelle_Zaehler;
    EXPECT_EQ(t.Tore[0], 13);
    EXPECT_EQ(t.Gegentore[0], 1);
    EXPECT_EQ(t.Punkte[0], 4) << "a win is 3 points with the bonus, a draw 1";
    EXPECT_EQ(t.Siege[0], 1);
    EXPECT_EQ(t.Niederlagen[1], 1);
    EXPECT_EQ(Tabelle_Spiele(t.Spiele[1]), 2);
    EXPECT_EQ(t.Form[0], (FORM_SIEG << 3) | (4 + FORM_UNENTSCHIEDEN)) << "home win, then an away draw";
    const int aus[2] = {20, 0};
    const int tore[2] = {1, 0};
    Add_Tabellen_Ergebnis(aus, tore, TABELLE_BEIDE, 1);
    EXPECT_EQ(t.Tore[0], 13) << "a slot of 20 or more changes nothing";
}

TEST_F(Tabelle_Test, HomeOrAwayOnlyCountsOneSide)
{
    const int slots[2] = {0, 1};
    const int tore[2] = {2, 1};
    Add_Tabellen_Ergebnis(slots, tore, TABELLE_HEIM, 1);
    Add_Tabellen_Ergebnis(slots, tore, TABELLE_GAST, 1);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[0], 3);
    EXPECT_EQ(Tabelle_Zaehler.Niederlagen[1], 1);
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[0]), 1);
    EXPECT_EQ(Tabelle_Spiele(Tabelle_Zaehler.Spiele[1]), 1);
}

// Slot 3 plays into first place by a game in hand, then goal difference,
// then goals.
TEST_F(Tabelle_Test, TieBreaksGameInHandThenGoalDifferenceThenGoals)
{
    auto& t = Tabelle_Zaehler;
    struct {
        int punkte, spiele, tore, gegen;
    } zeilen[4] = {
        {10, 6, 9, 5},   // slot 0: a game more than slot 3
        {10, 5, 9, 6},   // slot 1: worse difference than slot 2
        {10, 5, 10, 6},  // slot 2: the difference of slot 3, more goals
        {10, 5, 9, 5},   // slot 3
    };
    for (int s = 0; s < 4; s++) {
        t.Punkte[s] = int8_t(zeilen[s].punkte);
        t.Spiele[s] = uint16_t(zeilen[s].spiele);
        t.Tore[s] = uint8_t(zeilen[s].tore);
        t.Gegentore[s] = uint8_t(zeilen[s].gegen);
    }
    Sort_Tabelle(4, 0);
    EXPECT_EQ(Platz(2), 0) << "equal difference: more goals first";
    EXPECT_EQ(Platz(3), 1);
    EXPECT_EQ(Platz(1), 2) << "a game in hand beats the difference";
    EXPECT_EQ(Platz(0), 3);
    Sort_Tabelle(4, 0);
    EXPECT_EQ(Tabelle_Vorplatz(t.Spiele[0]), 3) << "the old place moves to the previous place";
    EXPECT_TRUE(Tabelle_Vorplatz_Bekannt);
}

TEST_F(Tabelle_Test, KeyFieldsNeverSpill)
{
    auto& t = Tabelle_Zaehler;
    t.Punkte[0] = 120;  // far more points than games: the games term saturates
    t.Spiele[0] = 10;
    t.Punkte[1] = 121;
    t.Spiele[1] = 63;
    t.Punkte[2] = -5;
    EXPECT_EQ(Calc_Tabellen_Schluessel(0, 0) >> 25, 120u);
    EXPECT_GT(Calc_Tabellen_Schluessel(1, 0), Calc_Tabellen_Schluessel(0, 0)) << "more points always rank higher";
    EXPECT_EQ(Calc_Tabellen_Schluessel(2, 0) >> 25, 0u) << "negative points count as 0";
    EXPECT_EQ(Calc_Tabellen_Schluessel(0, SCHLUESSEL_OHNE_PUNKTE) >> 17, 0u);
}

TEST_F(Tabelle_Test, EqualKeysInOrderAreNotResorted)
{
    for (int s = 0; s < 18; s++) Tabelle_Zaehler.Punkte[s] = 3;
    Tabelle_Zaehler.Punkte[0] = 6;
    Sort_Tabelle(18, 0);
    for (int s = 0; s < 18; s++) EXPECT_EQ(Platz(s), s) << "a table in key order keeps its slot order";
    EXPECT_FALSE(Tabelle_Vorplatz_Bekannt);
}

TEST_F(Tabelle_Test, GroupTableFollowsItsResults)
{
    Wettbewerb_Reset();
    Wettbewerb_Runde* g = &Wettbewerb_Runden[3];  // a group of four, home and away
    Calc_Gruppentabelle(g);
    for (int s = 0; s < 4; s++) EXPECT_EQ(Platz(s), s) << "no results: the slot order";
    // match day 1: slot 3 beats its opponent, the other pairing draws
    uint16_t p[4];
    Get_Paarungen(p, 1, 3, g->Spielplan, 0);
    for (int k = 0; k < 2; k++) {
        const bool mit_3 = p[2 * k] == 3 || p[2 * k + 1] == 3;
        g->Ergebnis[0][k] = mit_3 ? Make_Ergebnis_Wort(p[2 * k] == 3 ? 2 : 0, p[2 * k + 1] == 3 ? 2 : 0, MARKE_NORMAL)
                                  : Make_Ergebnis_Wort(1, 1, MARKE_NORMAL);
    }
    g->Gespielt = 1;
    Calc_Gruppentabelle(g);
    EXPECT_EQ(Platz(3), 0);
    EXPECT_EQ(Tabelle_Zaehler.Punkte[3], 3) << "group stages with the flag give three points";
}

}  // namespace
