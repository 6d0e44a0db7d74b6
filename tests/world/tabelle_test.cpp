#include "world/tabelle.h"

#include "app/zuruecksetzen.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/spielplan.h"
#include "world/wettbewerb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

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

// League 1 (18 clubs from club 18) after three match days; manager 0 runs
// the club on slot 4.
class Liga_Tabelle_Vorrat_Test : public ::testing::Test {
protected:
    static constexpr int LIGA = 1, ERSTER = 18, TEAMS = 18;
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Liga_Status.Erster_Verein[LIGA] = ERSTER;
        Liga_Status.Runden_Saison[LIGA] = 2 * TEAMS - 2;
        Liga_Status.Runden_Gespielt[LIGA] = 3;
        Spielplan_Zeiger[LIGA] = Get_Spielplan(TEAMS);
        for (int d = 0; d < 3; d++)
            for (int k = 0; k < TEAMS / 2; k++) Liga_Ergebnisse[LIGA][d][k] = Make_Liga_Ergebnis((k + d) % 4, k % 3);
        Manager_Anzahl = 1;
        Manager[0].Verein = ERSTER + 4;
    }
    void TearDown() override { Alles_Zuruecksetzen(); }
    struct Stand {
        Tabelle_Zaehler_Satz t;
        uint8_t bereich[2];
        uint8_t vorplatz_bekannt;
        bool operator==(const Stand& o) const
        {
            return std::memcmp(&t, &o.t, sizeof t) == 0 && bereich[0] == o.bereich[0] && bereich[1] == o.bereich[1] &&
                   vorplatz_bekannt == o.vorplatz_bekannt;
        }
    };
    static Stand Jetzt() { return {Tabelle_Zaehler, {Tabelle_Bereich[0], Tabelle_Bereich[1]}, Tabelle_Vorplatz_Bekannt}; }
    // The table as a computation without anything kept gives it.
    static Stand Frisch(int von, int bis, int modus, int regel)
    {
        Liga_Tabellen_Vergessen();
        Calc_Tabelle(LIGA, von, bis, modus, regel);
        return Jetzt();
    }
};

// Whatever changes between two requests for the same table, the second one
// shows it, as a computation from nothing does.
TEST_F(Liga_Tabelle_Vorrat_Test, KeptTableFollowsEveryChangeOfItsSources)
{
    struct Fall {
        const char* was;
        std::function<void()> aendern;
    } faelle[] = {
        {"a result entered", [] { Liga_Ergebnisse[LIGA][1][2] = Make_Liga_Ergebnis(7, 0); }},
        {"a result of the last match day", [] { Liga_Ergebnisse[LIGA][2][8] = Make_Liga_Ergebnis(0, 5); }},
        {"a game postponed", [] { Liga_Ergebnisse[LIGA][0][3] = ERGEBNIS_VERLEGT; }},
        {"a licence deduction", [] { Manager[0].Lizenz_Auflage = (3 << 5) | 2; }},
        {"the manager takes another club", [] {
             Manager[0].Lizenz_Auflage = (3 << 5) | 2;
             Calc_Tabelle(LIGA, 0, 3, TABELLE_GESAMT, 1);
             Manager[0].Verein = ERSTER + 9;
         }},
        {"every result cleared (a new season, a load)", [] { Liga_Ergebnisse_Reset(); }},
    };
    for (const Fall& f : faelle) {
        SetUp();
        const Stand vorher = Frisch(0, 3, TABELLE_GESAMT, 1);
        Calc_Tabelle(LIGA, 0, 3, TABELLE_GESAMT, 1);
        ASSERT_TRUE(Jetzt() == vorher) << f.was << ": asked again unchanged";
        f.aendern();
        Calc_Tabelle(LIGA, 0, 3, TABELLE_GESAMT, 1);
        const Stand gehalten = Jetzt();
        const Stand frisch = Frisch(0, 3, TABELLE_GESAMT, 1);
        EXPECT_FALSE(frisch == vorher) << f.was << " changes the table";
        EXPECT_TRUE(gehalten == frisch) << f.was;
    }
}

// Tables of one league that differ in range or rule are each their own, and
// a caller that works on the accumulators afterwards (the forecast, the pools
// page) leaves the kept table as it was.
TEST_F(Liga_Tabelle_Vorrat_Test, RangesAndRulesAreKeptApart)
{
    struct Anfrage {
        int von, bis, modus, regel;
    } const anfragen[] = {
        {0, 3, TABELLE_GESAMT, 1},        {0, 3, TABELLE_GESAMT, 0},  {0, 3, TABELLE_NUR_HEIM, 1},
        {0, 3, TABELLE_NUR_AUSWAERTS, 1}, {1, 3, TABELLE_GESAMT, 1},  {0, 2, TABELLE_GESAMT, 1},
        {0, 34, TABELLE_GESAMT, 1},       {0, 3, TABELLE_GESAMT, 1 + 2 * SCHLUESSEL_OHNE_TORE},
    };
    std::vector<Stand> frisch;
    for (const Anfrage& a : anfragen) frisch.push_back(Frisch(a.von, a.bis, a.modus, a.regel));
    Liga_Tabellen_Vergessen();
    for (int runde = 0; runde < 2; runde++)
        for (size_t i = 0; i < std::size(anfragen); i++) {
            const Anfrage& a = anfragen[i];
            Calc_Tabelle(LIGA, a.von, a.bis, a.modus, a.regel);
            EXPECT_TRUE(Jetzt() == frisch[i]) << "request " << i << ", pass " << runde;
            Tabelle_Zaehler.Punkte[0] = 99;
            Sort_Tabelle(TEAMS, SCHLUESSEL_OHNE_PUNKTE);
        }
}

// A range without match days sorts nothing and leaves the flag of the last
// sort alone, also when its table is handed out again.
TEST_F(Liga_Tabelle_Vorrat_Test, EmptyRangeLeavesThePreviousPlaceFlag)
{
    Calc_Tabelle(LIGA, 0, 3, TABELLE_GESAMT, 1);
    ASSERT_TRUE(Tabelle_Vorplatz_Bekannt);
    Calc_Tabelle(LIGA, 5, 3, TABELLE_GESAMT, 1);
    EXPECT_TRUE(Tabelle_Vorplatz_Bekannt);
    Calc_Tabelle(LIGA, 2, 3, TABELLE_GESAMT, 1);  // one match day: no place before it
    ASSERT_FALSE(Tabelle_Vorplatz_Bekannt);
    Calc_Tabelle(LIGA, 5, 3, TABELLE_GESAMT, 1);
    EXPECT_FALSE(Tabelle_Vorplatz_Bekannt);
}

}  // namespace
