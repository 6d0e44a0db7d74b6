/*
 * Checks who comes on and when a club may substitute (Make_Auswechslung), whom a manager's men
 * mark (Set_KI_Manndeckung) and how foreign starters are counted. The fixture numbers the players
 * 100 + place and 200 + place, so a result can be read back as a squad place. Make_Auswechslung
 * returns 1 for a change made and adds it to a count in Vereins_Zustand, so a test that wants a
 * fresh allowance clears that word and rebuilds the squad with Kader.
 */
#include "match/auswechslung.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "match/konferenz.h"
#include "match/spiel_anzeige.h"
#include "match/spielzustand.h"
#include "support/ein_mensch.h"
#include "system/einstellungen.h"
#include "support/paarung.h"
#include "support/spiel_runde.h"
#include "support/test_kader.h"
#include "world/formation.h"
#include "world/lookup.h"
#include "world/manager.h"

namespace {

// Two German league clubs with sixteen players each: places 0-10 the
// starters (keeper, four defenders, three midfielders, three forwards),
// 11-15 the bench (a keeper, a defender, a midfielder, two forwards).
class Auswechslung_Test : public Spieltag_Welt {
protected:
    static constexpr int VEREIN = 5, GEGNER = 6;
    void SetUp() override
    {
        Spieltag_Welt::SetUp();
        Kader(VEREIN, 100);
        Kader(GEGNER, 200);
        Vereins_Zustand[VEREIN] = Vereins_Zustand[GEGNER] = 0;
        Aktuelle_Spielrunde = &Eine_Paarung(0, VEREIN, GEGNER);
        Spielzustand.Paarung = 0;
    }
    void TearDown() override
    {
        Aktuelle_Spielrunde = nullptr;
        Spieltag_Welt::TearDown();
    }
    static int Linie(int i) { return Test_Kader_Linie(i); }
    static void Kader(int verein, int erster_spieler) { Test_Kader(verein, erster_spieler, 50, 50); }
    static uint16_t& Eintrag(int verein, int i) { return Test_Kader_Eintrag(verein, i); }
    // The players of the club's starting eleven.
    static std::set<int> Elf(int verein)
    {
        // Flag and player number share one word, so the flag is tested first and then masked off.
        // Being a set, it drops duplicates: a size of 11 also shows that nobody stands in the
        // eleven twice.
        std::set<int> elf;
        for (int i = 0; i < 24; i++)
            if (Eintrag(verein, i) & KADER_ELF) elf.insert(Eintrag(verein, i) & KADER_SPIELER_MASKE);
        return elf;
    }
    // Only the B_AUSFALL field changes. He stays in the starting eleven until a test clears
    // KADER_ELF as well.
    static void Verletzt(int spieler) { Spieler_Wort_B[spieler] = Put_Feld(Spieler_Wort_B[spieler], B_AUSFALL, 3); }
    // Puts the club under manager 0. Entry 1 of his choices covers substitutions and entry 3
    // marking; 1 hands the task over, 0 keeps it with him.
    static void Mensch(int delegiert)
    {
        Ein_Mensch(VEREIN);
        Formation_Wahl[0][1] = uint8_t(delegiert);
        Formation_Wahl[0][3] = uint8_t(delegiert);
    }
};

TEST_F(Auswechslung_Test, AClubMakesAtMostThreeOfWhichTwoAtRandom)
{
    int zufall = 0;
    // Fifty attempts far exceed the allowance, so the sum shows the cap and not the luck of the
    // draw: 3 - 1 = 2 here, 5 - 1 = 4 below.
    for (int i = 0; i < 50; i++) zufall += Make_Auswechslung(VEREIN, -1, GRUND_ZUFALL);
    EXPECT_EQ(zufall, 2) << "one substitution is kept for an injury";
    EXPECT_EQ(Make_Auswechslung(VEREIN, -1, 5), 1) << "a tactical change may use the third";
    EXPECT_EQ((Vereins_Zustand[VEREIN] >> 5) & 7, 3);
    Verletzt(100 + 9);
    // The injured man already leaves a gap, and the refusal does not fill it, hence ten names
    // below. The reason code carries the position wanted, added to GRUND_ERSATZ.
    Eintrag(VEREIN, 9) &= uint16_t(~KADER_ELF);
    EXPECT_EQ(Make_Auswechslung(VEREIN, 9, GRUND_ERSATZ + POS_ANGRIFF), 0) << "the limit is reached";
    EXPECT_EQ(Elf(VEREIN).size(), 10u);

    // a grid that allows five
    Kader(VEREIN, 100);
    Vereins_Zustand[VEREIN] = 0;
    Option_Auswechsellimit = 5;
    zufall = 0;
    for (int i = 0; i < 50; i++) zufall += Make_Auswechslung(VEREIN, -1, GRUND_ZUFALL);
    EXPECT_EQ(zufall, 4) << "all but the one kept for an injury";
}

TEST_F(Auswechslung_Test, OnlyAClubOnAConferenceBoardTellsTheTicker)
{
    struct Anzeige : Spiel_Anzeige {
        int zeilen = 0;
        bool Offen() const override { return true; }
        void Ticker(const std::string&) override { zeilen++; }
        void Warte_Option(int) override {}
    } anzeige;
    // The display is a local object, so it has to be unregistered before the test returns; the
    // checks in between are EXPECTs, which do not leave early.
    Set_Spiel_Anzeige(&anzeige);
    Konferenz_Reset();
    EXPECT_EQ(Make_Auswechslung(VEREIN, -1, 5), 1);
    EXPECT_EQ(anzeige.zeilen, 0) << "nobody watches the pairing";
    // a board of an earlier minute is left behind the one in use
    Konferenz_Liste.Verein[0] = 300;
    Konferenz_Liste.Verein[1] = VEREIN;
    Konferenz_Liste.Verein[KONFERENZ_MAX + 1] = GEGNER;
    // Board b keeps one club at index b and the other at KONFERENZ_MAX + b. With a count of 1 only
    // board 0 is in use, so VEREIN at index 1 is ignored.
    Konferenz_Liste.Anzahl = 1;
    EXPECT_EQ(Make_Auswechslung(VEREIN, -1, 5), 1);
    EXPECT_EQ(anzeige.zeilen, 0) << "a club of no board in use";
    // the watched pairing with the club away
    Konferenz_Liste.Verein[0] = GEGNER;
    Konferenz_Liste.Verein[KONFERENZ_MAX] = VEREIN;
    // The third change uses up the default limit; another case added here needs Vereins_Zustand
    // cleared first.
    EXPECT_EQ(Make_Auswechslung(VEREIN, -1, 5), 1);
    EXPECT_EQ(anzeige.zeilen, 5) << "the message on the board that shows the club";
    Konferenz_Reset();
    Set_Spiel_Anzeige(nullptr);
}

TEST_F(Auswechslung_Test, AnInjuredKeeperMakesWayForTheBenchKeeperElseTheBestFieldPlayer)
{
    struct Fall {
        const char* name;
        bool ersatztorwart_fit;
        int kommt;
    } faelle[] = {{"bench keeper", true, 111}, {"no fit keeper", false, 113}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Kader(VEREIN, 100);
        Vereins_Zustand[VEREIN] = 0;
        if (!f.ersatztorwart_fit) Verletzt(111);
        // Set in both cases, so the first one shows that a fit bench keeper is preferred to a
        // stronger field player.
        Spieler_Wort_A[113] = Put_Feld(Spieler_Wort_A[113], A_FAEHIGKEIT_1, 90);  // the best field player
        Verletzt(100);
        Eintrag(VEREIN, 0) &= uint16_t(~KADER_ELF);
        ASSERT_EQ(Make_Auswechslung(VEREIN, 0, GRUND_ERSATZ + POS_TOR), 1);
        const std::set<int> elf = Elf(VEREIN);
        EXPECT_TRUE(elf.count(f.kommt));
        EXPECT_FALSE(elf.count(100));
        EXPECT_EQ(elf.size(), 11u);
        EXPECT_TRUE(Spieler_Wort_B[f.kommt] & B_SPIELTAG_FLAG) << "he has played today";
    }
}

TEST_F(Auswechslung_Test, WithoutAFitBenchPlayerNothingChanges)
{
    for (int s = 111; s < 116; s++) Verletzt(s);
    Spieler_Wort_B[111] &= ~0x1F0000u;
    Spieler_Wort_B[111] |= B_SPIELTAG_FLAG;  // the keeper has already played
    const std::vector<uint16_t> kader(Kader_Tabelle, Kader_Tabelle + KADER_TABELLE_GROESSE);
    for (const int grund : {0, 7, GRUND_ZUFALL, GRUND_ERSATZ, GRUND_ERSATZ + POS_ANGRIFF})
        EXPECT_EQ(Make_Auswechslung(VEREIN, 9, grund), 0) << grund;
    EXPECT_EQ(std::vector<uint16_t>(Kader_Tabelle, Kader_Tabelle + KADER_TABELLE_GROESSE), kader);
    EXPECT_EQ(Vereins_Zustand[VEREIN], 0);
}

TEST_F(Auswechslung_Test, AManagerWhoSubstitutesHimselfGetsNoRandomChange)
{
    for (const int delegiert : {0, 1}) {
        SCOPED_TRACE(delegiert);
        Kader(VEREIN, 100);
        Vereins_Zustand[VEREIN] = 0;
        Mensch(delegiert);
        int n = 0;
        for (int i = 0; i < 50; i++) n += Make_Auswechslung(VEREIN, -1, GRUND_ZUFALL);
        EXPECT_EQ(n, delegiert ? 2 : 0);
    }
}

TEST_F(Auswechslung_Test, ComputerMarkingLeavesComputerPairingsAndIndoorMatchesAlone)
{
    // 0x123 is a marker value that none of the calls may overwrite. They are blocked in turn by a
    // pairing of two computer clubs, an indoor match and a manager who marks men himself.
    for (auto& k : Kaderplatz_Tabelle[0]) k.Gedeckt[0] = k.Gedeckt[1] = 0x123;
    Set_KI_Manndeckung(-1, VEREIN, -1, GEGNER, 100, 100);
    Mensch(1);
    Hallen_Spiel = 1;
    Set_KI_Manndeckung(0, VEREIN, -1, GEGNER, 100, 100);
    Set_KI_Manndeckung(-1, GEGNER, 0, VEREIN, 100, 100);
    Hallen_Spiel = 0;
    Formation_Wahl[0][3] = 0;
    Set_KI_Manndeckung(0, VEREIN, -1, GEGNER, 100, 100);  // he marks men himself
    for (const auto& k : Kaderplatz_Tabelle[0]) {
        EXPECT_EQ(k.Gedeckt[0], 0x123);
        EXPECT_EQ(k.Gedeckt[1], 0x123);
    }
}

TEST_F(Auswechslung_Test, ADelegatingManagersDefendersMarkTheDangerousMen)
{
    Mensch(1);
    Manager[0].Bewertung[1] = 1000;  // every marker accepts
    for (int i = 0; i < KADERPLATZ_PLAETZE; i++) {
        Kaderplatz_Tabelle[0][i].Position_X = int16_t(20 * i);
        Kaderplatz_Tabelle[0][i].Position_Y = 88;
    }
    // the opponent, a human club too, records who marks his men
    Manager_Anzahl = 2;
    Manager[1].Verein = GEGNER;
    Set_KI_Manndeckung(0, VEREIN, 1, GEGNER, 100, 100);
    std::set<int> gedeckt;
    int decker = 0;
    for (int i = 0; i < 11; i++) {
        // Entry 0 of Gedeckt names the man he marks, entry 1 the man who marks him.
        const int g = Kaderplatz_Tabelle[0][i].Gedeckt[0];
        if (g == KADER_LEER) continue;
        decker++;
        EXPECT_TRUE(Linie(i) == POS_ABWEHR || Linie(i) == POS_MITTELFELD) << "place " << i;
        ASSERT_GE(g, 200);
        ASSERT_LT(g, 211);
        // The range checks above must be ASSERTs, because g - 200 is used as a place: 208 is place
        // 8, a forward.
        EXPECT_TRUE(Linie(g - 200) >= POS_MITTELFELD) << "player " << g;
        EXPECT_TRUE(gedeckt.insert(g).second) << "one marker per man";
        EXPECT_EQ(Kaderplatz_Tabelle[1][g - 200].Gedeckt[1], 100 + i) << "his place knows his marker";
    }
    EXPECT_GE(decker, 4);
}

TEST_F(Auswechslung_Test, ForeignStartersAreCounted)
{
    // Only country 5 is left unmarked, which is what makes its players count as foreign.
    std::fill(std::begin(Land_Markiert), std::end(Land_Markiert), 1);
    Land_Markiert[5] = 0;
    for (const int s : {103, 104, 113}) Spieler_Wort_C[s] = Put_Feld(0, C_LAND, 5);
    int e, n;
    Get_Kader_Bereich(VEREIN, &e, &n);
    EXPECT_EQ(Count_Elf_Ausfaelle(e, e + 16), 2) << "the foreigner on the bench does not count";
    // The end of the range is exclusive: e + 4 covers places 0 to 3, so of the starters 103 and
    // 104 only 103 counts.
    EXPECT_EQ(Count_Elf_Ausfaelle(e, e + 4), 1);
}

}  // namespace
