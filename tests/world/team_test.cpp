/*
 * Checks how a club's line-up is built, along with shirt numbers, team strength, the last table
 * place and new squad place records. The fixture resets the world, gives each formation preset the
 * same 4-4-2 and hands out player numbers in order. Tests fill a squad player by player, call one
 * function and read the result from the squad table, where the order of the places is the line-up
 * and flag bits mark the eleven and the bench. Some tests call SetUp again to start a second
 * scenario from an empty world. The last test needs no invented players: it loads the world and
 * formation files and lines up each league club.
 */
#include "world/team.h"

#include "match/spieltag.h"
#include "support/ein_mensch.h"
#include "support/verzeichnis.h"
#include "ui/requester.h"
#include "world/gegner_bilanz.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/texte.h"
#include "world/weltdaten.h"
#include "world/zufall.h"
#include "world/dataload.h"
#include "world/formation.h"
#include "world/welt_datei.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"

namespace {

// A 4-4-2 on the model pitch: keeper, four defenders, four midfielders, two
// attackers, left to right.
const int32_t VIER_VIER_ZWEI[22] = {
    10, 60, 60, 60, 60, 200, 200, 200, 200, 300, 300,  // x
    88, 20, 60, 100, 140, 20, 60, 100, 140, 60, 100,   // y
};
// The position each slot of the eleven asks for, in step with the x values above: 10 is the
// keeper, 60 defence, 200 midfield, 300 attack.
const int SLOT_GRUPPE[11] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3};
// The positions the six bench slots ask for. Bench slot s of the squad is entry s - 11, so place
// 11 wants a keeper and places 13 and 14 a midfielder.
const int BANK_GRUPPE[6] = {0, 1, 2, 2, 3, 3};

// Each test starts with empty squads and formations already filled in.
class Team_Test : public ::testing::Test {
protected:
    // Also called from inside tests to begin again. It puts back the foreigner rule, the level and
    // the formations, so whatever a test changed before has to be set once more.
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Position_Von_X();
        Auslaenderregel = 1;
        // Below level 6, so tendencies play no part and strength and position decide the line-up.
        Spielstufe = 4;
        // Index k is 0 for outdoor and 1 for indoor matches; both get the model in all eight
        // presets.
        for (int k = 0; k < 2; k++)
            for (int p = 0; p < 8; p++)
                for (int i = 0; i < 22; i++) Formation_Tabelle[0][k][p][i] = VIER_VIER_ZWEI[i];
        // Squads are empty again, so numbering restarts: the first player added is number 0.
        naechster = 0;
    }
    void TearDown() override { Free_Weltdaten(); }

    // Puts a new player into the next place of the club's squad.
    int Spieler(int verein, int position, int staerke, int land = 0, int ausfall = 0)
    {
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        // Takes the first empty place, so players stand in the order in which they were added. The
        // search has no upper limit: a test must not add more players than the squad holds.
        int platz = erster;
        while (Kader_Tabelle[platz] != KADER_LEER) platz++;
        const int s = naechster++;
        // Stored without flags: a new player is neither in the eleven nor on the bench until a
        // line-up is made.
        Kader_Tabelle[platz] = uint16_t(s);
        uint32_t a = 0;
        // Both skills get the same value and form is 50 for everybody, so the strength passed in
        // is what sets players apart.
        a = Put_Feld(a, A_FAEHIGKEIT_1, uint32_t(staerke));
        a = Put_Feld(a, A_FAEHIGKEIT_2, uint32_t(staerke));
        a = Put_Feld(a, A_FORM, 50);
        Spieler_Wort_A[s] = a;
        // A nonzero ausfall is the number of weeks the player is out; the line-up passes over him.
        Spieler_Wort_B[s] = Put_Feld(Put_Feld(0, B_POSITION, uint32_t(position)), B_AUSFALL, uint32_t(ausfall));
        Set_Spieler_Land(s, land);
        // Numbers 0 to 30 in turn. The first 31 players of a test have different shirts, and
        // player 31 starts again at 0.
        Spieler_Trikot[s] = uint16_t(s % 31);
        return s;
    }

    // The player number alone, with the flag bits masked off; use this for indexing player tables.
    static int Platz_Spieler(int verein, int i)
    {
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        return Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
    }
    // The raw entry with its flag bits, for checks on KADER_ELF and KADER_BANK.
    static uint16_t Eintrag(int verein, int i)
    {
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        return Kader_Tabelle[erster + i];
    }
    static int Position(int verein, int i) { return int(Get_Feld(Spieler_Wort_B[Platz_Spieler(verein, i)], B_POSITION)); }

    // The next unused player number, counted across all clubs of a test.
    int naechster;
};

}  // namespace

TEST_F(Team_Test, FullSquadGetsElevenOnTheirPositionsAndTheBenchInItsOrder)
{
    // 3 keepers, 6 defenders, 6 midfielders, 5 attackers, mixed up
    const int verein = 5;
    // Pairs of position and strength. No line is listed in order of strength, so a line-up that
    // merely kept the squad order would fail.
    const std::vector<std::pair<int, int>> kader = {
        {3, 70}, {1, 50}, {0, 40}, {2, 66}, {1, 77}, {2, 45}, {0, 80}, {3, 60}, {1, 55}, {2, 71},
        {1, 62}, {3, 52}, {2, 58}, {0, 65}, {1, 48}, {2, 69}, {3, 75}, {1, 59}, {2, 61}, {3, 44},
    };
    for (auto [pos, st] : kader) Spieler(verein, pos, st);

    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);

    int torhueter = 0;
    for (int s = 0; s < 11; s++) {
        EXPECT_TRUE(Eintrag(verein, s) & KADER_ELF) << s;
        EXPECT_FALSE(Eintrag(verein, s) & KADER_BANK) << s;
        // Checks the line and not the player, since a slot may go to any player of the right
        // position.
        EXPECT_EQ(Position(verein, s), SLOT_GRUPPE[s]) << "slot " << s;
        torhueter += Position(verein, s) == POS_TOR;
    }
    EXPECT_EQ(torhueter, 1);
    EXPECT_EQ(Get_Feld(Spieler_Wort_A[Platz_Spieler(verein, 0)], A_FAEHIGKEIT_1), 80u) << "the best keeper";
    for (int s = 11; s < 17; s++) {
        EXPECT_TRUE(Eintrag(verein, s) & KADER_BANK) << s;
        EXPECT_EQ(Position(verein, s), BANK_GRUPPE[s - 11]) << "bench slot " << s;
    }
    // 20 players less 11 and 6 leave three without a flag.
    for (int s = 17; s < 20; s++) EXPECT_EQ(Eintrag(verein, s) & (KADER_ELF | KADER_BANK), 0) << s;

    // the strongest of each line start: defenders 77, 62, 59, 55 in the four defence slots
    std::vector<uint32_t> abwehr;
    // Who plays on the left or right is not laid down, so the four strengths are sorted before
    // comparing. The defenders of 50 and 48 must be missing.
    for (int s = 1; s <= 4; s++) abwehr.push_back(Get_Feld(Spieler_Wort_A[Platz_Spieler(verein, s)], A_FAEHIGKEIT_1));
    std::sort(abwehr.begin(), abwehr.end());
    EXPECT_EQ(abwehr, (std::vector<uint32_t>{55, 59, 62, 77}));
    EXPECT_EQ(Vereins_Zustand[verein] & 1, 0);
}

TEST_F(Team_Test, FourteenUsablePlayersFillTheElevenAndThreeBenchSlots)
{
    const int verein = 20;
    // 1 + 5 + 5 + 3 = 14 fit players: eleven start and three are left for the bench.
    Spieler(verein, 0, 70);
    for (int i = 0; i < 5; i++) Spieler(verein, 1, 60 + i);
    for (int i = 0; i < 5; i++) Spieler(verein, 2, 60 + i);
    for (int i = 0; i < 3; i++) Spieler(verein, 3, 60 + i);
    // Stronger than everyone else, so only their weeks out can keep these two from a slot.
    const int verletzt1 = Spieler(verein, 0, 90, 0, 3);
    const int verletzt2 = Spieler(verein, 3, 90, 0, 1);

    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);

    int elf = 0, bank = 0;
    // Runs over all 16 places, so a flag on an injured player would spoil the counts.
    for (int s = 0; s < 16; s++) {
        elf += (Eintrag(verein, s) & KADER_ELF) != 0;
        bank += (Eintrag(verein, s) & KADER_BANK) != 0;
    }
    EXPECT_EQ(elf, 11);
    EXPECT_EQ(bank, 3);
    for (int s = 0; s < 14; s++) {
        EXPECT_NE(Platz_Spieler(verein, s), verletzt1);
        EXPECT_NE(Platz_Spieler(verein, s), verletzt2);
    }
    EXPECT_EQ(Eintrag(verein, 14) & (KADER_ELF | KADER_BANK), 0) << "the injured take no slot";
    EXPECT_EQ(Eintrag(verein, 15) & (KADER_ELF | KADER_BANK), 0);
}

TEST_F(Team_Test, AKeeperPlaysInTheFieldOnlyWhenNobodyElseIsLeft)
{
    const int verein = 30;
    Spieler(verein, 0, 50);
    const int stark = Spieler(verein, 0, 99);  // far better than any field player
    // Nine field players and two keepers make exactly eleven. All must play, and the weaker keeper
    // can only go into the field.
    for (int i = 0; i < 9; i++) Spieler(verein, 1 + i % 3, 30);

    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    EXPECT_EQ(Platz_Spieler(verein, 0), stark);
    for (int s = 1; s < 10; s++) EXPECT_NE(Position(verein, s), POS_TOR) << s;
    EXPECT_EQ(Position(verein, 10), POS_TOR) << "the last slot: only the second keeper is left";
    EXPECT_TRUE(Eintrag(verein, 10) & KADER_ELF);

    // without any keeper the goal slot takes the best other player
    SetUp();
    const int bester = Spieler(verein, 1, 80);
    // Thirteen players without a keeper: eleven start, and the first bench slot, which asks for a
    // keeper, has to take a field player.
    for (int i = 0; i < 12; i++) Spieler(verein, 1 + i % 3, 40);
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    EXPECT_EQ(Platz_Spieler(verein, 0), bester);
    EXPECT_TRUE(Eintrag(verein, 11) & KADER_BANK) << "the keeper's bench slot, too";
}

TEST_F(Team_Test, TheForeignerLimitReplacesTheLastForeignerOrDropsHim)
{
    const int verein = 8;  // a German club: at most three foreigners
    // Clears the marks of nationalities 1 to 4. Marked ones do not count as foreigners, and the
    // limit would then never apply.
    for (int l = 1; l <= 4; l++) Land_Markiert[l] = 0;
    Spieler(verein, 0, 70);
    // The foreigners are the best of their lines, so by strength alone all four would start.
    Spieler(verein, 1, 90, 1);
    Spieler(verein, 1, 60);
    Spieler(verein, 1, 60);
    Spieler(verein, 1, 60);
    Spieler(verein, 2, 90, 2);
    Spieler(verein, 2, 60);
    Spieler(verein, 2, 60);
    Spieler(verein, 2, 60);
    Spieler(verein, 3, 90, 3);
    const int vierter = Spieler(verein, 3, 90, 4);
    Spieler(verein, 0, 30);
    Spieler(verein, 1, 30);
    // Weakest of the squad: he gets into the eleven only because the limit forces a change.
    const int ersatz = Spieler(verein, 3, 20);  // a home attacker on the bench

    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    // Counts over the final eleven; players are compared by number because the line-up moves them
    // to other places.
    int fremde = 0;
    bool ersatz_spielt = false, vierter_spielt = false;
    for (int s = 0; s < 11; s++) {
        const int sp = Platz_Spieler(verein, s);
        ASSERT_TRUE(Eintrag(verein, s) & KADER_ELF);
        fremde += Get_Spieler_Land(sp) != 0;
        ersatz_spielt |= sp == ersatz;
        vierter_spielt |= sp == vierter;
    }
    EXPECT_EQ(fremde, 3);
    EXPECT_TRUE(ersatz_spielt) << "the home attacker comes in for the last foreigner";
    EXPECT_FALSE(vierter_spielt);

    // without a home player to come in the last foreigner simply leaves the eleven
    SetUp();
    for (int l = 1; l <= 4; l++) Land_Markiert[l] = 0;
    Spieler(verein, 0, 70);
    Spieler(verein, 1, 90, 1);
    for (int i = 0; i < 3; i++) Spieler(verein, 1, 60);
    Spieler(verein, 2, 90, 2);
    for (int i = 0; i < 3; i++) Spieler(verein, 2, 60);
    Spieler(verein, 3, 90, 3);
    Spieler(verein, 3, 90, 4);
    Spieler(verein, 3, 20, 5);  // a foreign bench player does not help
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    int elf = 0;
    fremde = 0;
    // Looks at twelve places, since the man who left the eleven and the foreigner on the bench
    // could stand anywhere among them.
    for (int s = 0; s < 12; s++) {
        if (!(Eintrag(verein, s) & KADER_ELF)) continue;
        elf++;
        fremde += Get_Spieler_Land(Platz_Spieler(verein, s)) != 0;
    }
    // Eleven less the fourth foreigner; his slot stays without a starter.
    EXPECT_EQ(elf, 10);
    EXPECT_EQ(fremde, 3);

    // a foreign-league club with four foreigners too many and no home player
    // to come in: all four leave the eleven, without a program error
    SetUp();
    for (int l = 1; l <= 9; l++) Land_Markiert[l] = 0;
    const int ausland = 134;
    // The home nationality of this club, against which foreigners are counted here; for the German
    // club above it is 0.
    const int heim = Get_Liga_Stufe(ausland);
    Spieler(ausland, 0, 70, heim);
    // Nationalities 6, 7, 8 and 6 in defence, the same again in midfield: eight foreigners beside
    // a keeper and two attackers of the home nationality.
    for (int i = 0; i < 4; i++) Spieler(ausland, 1, 80, 6 + i % 3);
    for (int i = 0; i < 4; i++) Spieler(ausland, 2, 80, 6 + i % 3);
    for (int i = 0; i < 2; i++) Spieler(ausland, 3, 60, heim);
    Spieler(ausland, 3, 20, 7);
    // The output is caught only around this one call, to look for the message number 105 in it.
    testing::internal::CaptureStdout();
    Make_Aufstellung(ausland, AUFSTELLUNG_VOLL);
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    EXPECT_EQ(ausgabe.find("105"), std::string::npos) << ausgabe;
    elf = 0;
    fremde = 0;
    for (int s = 0; s < 12; s++) {
        if (!(Eintrag(ausland, s) & KADER_ELF)) continue;
        elf++;
        fremde += Get_Spieler_Land(Platz_Spieler(ausland, s)) != heim;
    }
    EXPECT_EQ(fremde, 2);
    // Of the eight foreigners two stay and six leave, so the eleven shrinks to the three home
    // players and those two.
    EXPECT_EQ(elf, 11 - 6);

    // marked nationalities do not count as foreigners
    SetUp();
    Spieler(verein, 0, 70);
    // Four foreigners again, but SetUp has put the marks back, so all of them may play.
    for (int i = 0; i < 4; i++) Spieler(verein, 1, 90, 1 + i);
    for (int i = 0; i < 4; i++) Spieler(verein, 2, 60);
    for (int i = 0; i < 2; i++) Spieler(verein, 3, 60);
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    for (int s = 0; s < 11; s++) EXPECT_TRUE(Eintrag(verein, s) & KADER_ELF);
}

TEST_F(Team_Test, HumanClubGetsPositionsSlidersAndCoordinates)
{
    const int verein = 12;
    Ein_Mensch(verein, Mensch_Flagge::Lassen);
    // The choice is stored one higher than the preset; 0 stands for the manual line-up.
    Formation_Wahl[0][0] = 1;  // preset 0
    Manager[0].Aufstellung_Gewicht[0] = 60;
    // A different value for each cell within a row of sliders, so a mixed-up slot would show: row
    // 2, slot 5 holds 25.
    for (int r = 0; r < 4; r++)
        for (int i = 0; i < 11; i++) Formation_Regler_Tabelle[0][0][0][r][i] = uint8_t(10 * r + i);
    Spieler(verein, 0, 70);
    for (int i = 0; i < 4; i++) Spieler(verein, 1, 60 + i);
    for (int i = 0; i < 4; i++) Spieler(verein, 2, 60 + i);
    for (int i = 0; i < 3; i++) Spieler(verein, 3, 60 + i);
    // Any value but 255, so that the check below proves the line-up cleared the pairing.
    for (auto& k : Kaderplatz_Tabelle[0]) k.Deckung = 3;

    Make_Aufstellung(verein, 3);  // coordinate slot 3
    // The positions must arrive twice: in the manager's own squad places and in the requested
    // coordinate slot, here 3. The model lists eleven x values first, so the y of slot s is at 11
    // + s.
    for (int s = 0; s < 11; s++) {
        const Kaderplatz& k = Kaderplatz_Tabelle[0][s];
        EXPECT_EQ(k.Position_X, VIER_VIER_ZWEI[s]) << s;
        EXPECT_EQ(k.Position_Y, VIER_VIER_ZWEI[11 + s]) << s;
        EXPECT_EQ(Aufstellung_Koordinaten[3][s][0], VIER_VIER_ZWEI[s]);
        EXPECT_EQ(Aufstellung_Koordinaten[3][s][1], VIER_VIER_ZWEI[11 + s]);
        EXPECT_EQ(k.Regler[2], 20 + s);
        EXPECT_EQ(k.Deckung, 255) << "outdoors nobody is paired";
    }
    EXPECT_EQ(Eintrag(verein, 11) & (KADER_ELF | KADER_BANK), 0) << "coordinate modes look at the eleven only";

    // indoors the nearby players mark each other
    Hallen_Spiel = 1;
    for (int p = 0; p < 8; p++)
        for (int i = 0; i < 22; i++) Formation_Tabelle[0][1][p][i] = VIER_VIER_ZWEI[i];
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    const Kaderplatz* k = Kaderplatz_Tabelle[0];
    // The keeper stands at (10, 88). The nearest player is slot 3 at (60, 100), 50 across and 12
    // down, about 51 away.
    EXPECT_EQ(k[0].Deckung, 255) << "the keeper has nobody within reach";
    // Slots 1 and 2 are 40 apart and mark each other. Slot 3 is also 40 from slot 2, but slot 2 is
    // taken by then, so 3 pairs with 4. Each pairing is entered on both sides.
    EXPECT_EQ(k[1].Deckung, 2);
    EXPECT_EQ(k[2].Deckung, 1);
    EXPECT_EQ(k[3].Deckung, 4);
    EXPECT_EQ(k[9].Deckung, 10);
}

TEST_F(Team_Test, ManualLineUpStandsForTheSameKindOfMatch)
{
    const int verein = 40;
    Ein_Mensch(verein, Mensch_Flagge::Lassen);
    Formation_Wahl[0][0] = 0;  // manual line-up
    // Added first, so he stands on place 0, a starting slot, while being out for two weeks.
    const int verletzt = Spieler(verein, 2, 90, 0, 2);
    for (int i = 0; i < 15; i++) Spieler(verein, 1 + i % 3, 50);
    // A position that occurs nowhere in the model, so it can only come from the manager's own
    // line-up.
    Kaderplatz_Tabelle[0][0].Position_X = 123;
    Kaderplatz_Tabelle[0][0].Position_Y = 45;

    Make_Aufstellung(verein, 2);
    EXPECT_EQ(Aufstellung_Koordinaten[2][0][0], 123) << "its own positions go to the scene";
    EXPECT_EQ(Platz_Spieler(verein, 0), verletzt) << "nothing else changes";

    Make_Aufstellung(verein, AUFSTELLUNG_MENSCH);
    EXPECT_NE(Platz_Spieler(verein, 0), verletzt) << "the injured player moves behind the first 17";
    // With 16 players place 15 is the last one taken. He changes places with the man there.
    EXPECT_EQ(Platz_Spieler(verein, 15), verletzt);
    // A position belongs to the squad place and not to the player: only the entries are exchanged,
    // and place 15 keeps its untouched 0.
    EXPECT_EQ(Kaderplatz_Tabelle[0][15].Position_X, 0) << "both places keep their positions";
    EXPECT_EQ(Kaderplatz_Tabelle[0][0].Position_X, 123);

    // an indoor day: the manual line-up no longer fits, preset 0 is used
    Hallen_Spiel = 1;
    for (int i = 0; i < 22; i++) Formation_Tabelle[0][1][0][i] = VIER_VIER_ZWEI[i];
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    // The flag records that the club was last lined up for an indoor match.
    EXPECT_TRUE(Wappen_Nummer[verein] & W_HALLE);
    // 200 is the x of the first midfielder in the model, so the preset has replaced the manual
    // positions.
    EXPECT_EQ(Kaderplatz_Tabelle[0][5].Position_X, 200);
}

TEST_F(Team_Test, SecondPassBringsInABetterFieldPlayer)
{
    // From level 6 on the line-up also weighs how a player's tendencies suit
    // the slot: a strong defender who suits no slot stays out in the first
    // pass; the second pass looks at strength and position only.
    const int verein = 50;
    Spielstufe = 6;
    Ein_Mensch(verein, Mensch_Flagge::Lassen);
    Formation_Wahl[0][0] = 1;
    // Weights of the line-up settings. They are set here because with level 6 the tendencies enter
    // the rating beside strength.
    Manager[0].Aufstellung_Gewicht[0] = 60;
    Manager[0].Aufstellung_Gewicht[1] = 30;
    // All ten field slots stand at the same spot (60, 20), so they all ask for the same kind of
    // defender and no slot can suit the strong one better than another.
    for (int s = 1; s < 11; s++) {
        Formation_Tabelle[0][0][0][s] = 60;
        Formation_Tabelle[0][0][0][11 + s] = 20;
    }
    Spieler(verein, 0, 60);
    for (int i = 0; i < 10; i++) Spieler(verein, 1, 40);
    Spieler(verein, 0, 55);
    // The thirteenth player, by far the strongest. The tendencies of 7 set below differ from the 0
    // of the others and are what costs him his slot.
    const int stark = Spieler(verein, 1, 95);
    Spieler_Wort_A[stark] = Put_Feld(Put_Feld(Spieler_Wort_A[stark], A_ABWEHR_ANGRIFF, 7), A_LINKS_RECHTS, 7);

    // Finds his present place among the 13 players. If he were missing, -1 would fail both checks
    // that follow.
    auto wo = [&] {
        for (int s = 0; s < 13; s++)
            if (Platz_Spieler(verein, s) == stark) return s;
        return -1;
    };
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    EXPECT_GE(wo(), 11) << "the first pass leaves him out";
    // This mode keeps the line-up just made and only improves it, so the call above has to come
    // first.
    Make_Aufstellung(verein, AUFSTELLUNG_MENSCH);
    ASSERT_EQ(wo(), 1);
    EXPECT_TRUE(Eintrag(verein, 1) & KADER_ELF);
    EXPECT_EQ(Kaderplatz_Tabelle[0][1].Position_X, 60) << "he takes the slot's position";
    int elf = 0, bank = 0;
    // The exchange must keep the totals: 13 players, 11 starting and 2 on the bench.
    for (int s = 0; s < 13; s++) {
        elf += (Eintrag(verein, s) & KADER_ELF) != 0;
        bank += (Eintrag(verein, s) & KADER_BANK) != 0;
    }
    EXPECT_EQ(elf, 11);
    EXPECT_EQ(bank, 2) << "the replaced defender goes to the bench";
}

TEST_F(Team_Test, ShirtNumbers)
{
    // squad of club 2: shown numbers 1, 2, 5, 7 and 12 taken (stored one less)
    const int verein = 2;
    // Stored values; the number shown on the shirt is one higher.
    const int taken[] = {0, 1, 4, 6, 11};
    for (int n : taken) {
        const int s = Spieler(verein, 1, 50);
        // Replaces the number Spieler() has given, so exactly the listed ones are taken.
        Spieler_Trikot[s] = uint16_t(n);
    }
    struct Fall {
        int position;
        int nummer;  // stored
    };
    // Each row takes the position's own number as already worn and expects the next choice. A
    // keeper skips from 1 to 12 and upwards; the other three simply go up by one.
    const Fall faelle[] = {
        {POS_TOR, 10 + 2},     // 1 taken, 12 taken: 13 shown
        {POS_ABWEHR, 2},       // 2 taken: 3
        {POS_MITTELFELD, 5},   // 5 taken: 6
        {POS_ANGRIFF, 7},      // 7 taken: 8
    };
    for (const auto& f : faelle) {
        // A player who is not in the squad, so his own shirt cannot count as taken.
        const int neu = 2000;
        Spieler_Wort_B[neu] = Put_Feld(0, B_POSITION, uint32_t(f.position));
        // Number 0 with all bits above the five number bits set; they must survive the change.
        Spieler_Trikot[neu] = 0xFFE0;
        // Squads are 24 places long, so this is the first place of the club's squad.
        Set_Rueckennummer(neu, 24 * verein);
        EXPECT_EQ(Get_Feld(Spieler_Trikot[neu], T_NUMMER), uint32_t(f.nummer)) << f.position;
        EXPECT_EQ(Spieler_Trikot[neu] & 0xFFE0, 0xFFE0) << "only the number bits change";
    }
    // a keeper gets 1 while it is free
    const int neu = 2001;
    // A word of 0 means position 0, the keeper. The squad of club 3 is empty, so number 1 (stored
    // 0) is free.
    Spieler_Wort_B[neu] = 0;
    Set_Rueckennummer(neu, 24 * 3);
    EXPECT_EQ(Get_Feld(Spieler_Trikot[neu], T_NUMMER), 0u);

    // a keeper finding 1 and every number from 12 taken: the highest free
    const int s0 = Spieler(4, 0, 50);
    Spieler_Trikot[s0] = 0;
    // Stored 11 to 30 and 0 are gone, which leaves 1 to 10. The search must end at 10, shown as
    // 11.
    for (int n = 11; n <= 30; n++) {
        const int s = Spieler(4, 3, 50);
        Spieler_Trikot[s] = uint16_t(n);
    }
    Set_Rueckennummer(neu, 24 * 4);
    EXPECT_EQ(Get_Feld(Spieler_Trikot[neu], T_NUMMER), 10u);
}

TEST_F(Team_Test, LineUpRenumbersWhenTheFirstTwoShareAShirt)
{
    const int verein = 6;
    for (int i = 0; i < 16; i++) Spieler(verein, i == 0 ? 0 : 1 + i % 3, 50 + i);
    // 0x20 is the lowest bit above the number, so the check also shows that renumbering leaves the
    // other bits alone.
    for (int i = 0; i < 16; i++) Spieler_Trikot[Platz_Spieler(verein, i)] = 0x20;  // number 0 for all
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    // Numbers follow the new places, not the players: place 0 gets 0, place 15 gets 15.
    for (int i = 0; i < 16; i++) EXPECT_EQ(Spieler_Trikot[Platz_Spieler(verein, i)], 0x20 | i) << i;

    // the eleven-only mode leaves the numbers alone
    for (int i = 0; i < 16; i++) Spieler_Trikot[Platz_Spieler(verein, i)] = 0;
    // All sixteen share number 0 again, so the first two clash as before; only the mode is
    // different.
    Make_Aufstellung(verein, AUFSTELLUNG_ELF);
    EXPECT_EQ(Spieler_Trikot[Platz_Spieler(verein, 5)], 0);
}

TEST_F(Team_Test, NothingDuringTheFreezeAndPresetZeroForClubsWithoutSquad)
{
    const int verein = 7;
    for (int i = 0; i < 14; i++) Spieler(verein, i % 4, 50);
    Aufstellung_Sperre = 1;
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    // No flag is set, so the call returned before touching the squad.
    EXPECT_EQ(Eintrag(verein, 0) & (KADER_ELF | KADER_BANK), 0);
    Aufstellung_Sperre = 0;

    // The model has 60 here. 77 shows that the coordinates come from this preset's table.
    Formation_Tabelle[0][0][0][4] = 77;
    Make_Aufstellung(200, 5);
    EXPECT_EQ(Aufstellung_Koordinaten[5][4][0], 77);
    // Index 15 is 11 + 4, the y of slot 4.
    EXPECT_EQ(Aufstellung_Koordinaten[5][4][1], VIER_VIER_ZWEI[15]);
}

TEST_F(Team_Test, TeamStrength)
{
    const int verein = 9;
    Vereins_Flags[verein] = 40;  // mood 40
    const int k = Spieler(verein, 0, 60);
    const int d = Spieler(verein, 1, 80);
    // Out for two weeks and not in the eleven, so the filters for fit players and for starters
    // each drop him.
    Spieler(verein, 2, 70, 0, 2);  // weeks out
    Kader_Tabelle[24 * verein + 0] |= KADER_ELF;
    Kader_Tabelle[24 * verein + 1] |= KADER_ELF;
    // The two skills now differ, which tells apart the rows that use one skill from those that use
    // both.
    Spieler_Wort_A[k] = Put_Feld(Spieler_Wort_A[k], A_FAEHIGKEIT_2, 40);  // keeper 60 + 40
    Spieler_Wort_A[d] = Put_Feld(Spieler_Wort_A[d], A_FORM, 90);

    struct Fall {
        int flags;
        int16_t ergebnis;
        uint8_t anzahl;
    };
    // Divisions drop the remainder at each step, in the order written. Row 2: 400 / 2 = 200, then
    // 200 / 3 = 66. With form: 210 * 101 / 100 = 212, then 70. The mood of 40 counts as 80 for
    // each player, so form and mood together give 430 / 2 = 215 and then 71.
    const Fall faelle[] = {
        {STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN, (60 + 80 + 70) / 3, 3},
        {STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_POSITIONEN, (100 + 160 + 140) / 2 / 3, 3},
        {STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN | STAERKE_FIT, 70, 2},
        {STAERKE_FAEHIGKEIT_1 | STAERKE_ABWEHR, 80, 1},
        {STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN | STAERKE_SUMME, 210, 3},
        // the whole eleven is averaged over eleven players
        {STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN | STAERKE_STARTELF, (60 + 80) / 11, 2},
        // form 50, 90, 50: average 63 lifts by (63 - 50) / 8 = 1 %
        {STAERKE_FAEHIGKEIT_1 | STAERKE_FORM | STAERKE_POSITIONEN, 210 * 101 / 100 / 3, 3},
        {STAERKE_FORM | STAERKE_POSITIONEN, (50 + 90 + 50) / 3, 3},
        {STAERKE_LAUNE | STAERKE_POSITIONEN, 80, 3},
        {STAERKE_FORM | STAERKE_LAUNE | STAERKE_POSITIONEN, (190 + 240) / 2 / 3, 3},
        {STAERKE_FAEHIGKEIT_1 | STAERKE_TOR | STAERKE_FIT | STAERKE_STARTELF, 60, 1},
        {STAERKE_FAEHIGKEIT_1, 1, 1},  // no position: nobody, 0 becomes 1
    };
    for (const auto& f : faelle) {
        // Values no row expects, so a result that was never written is noticed.
        int16_t ergebnis = -1;
        uint8_t anzahl = 0;
        Calc_Team_Staerke(verein, f.flags, &ergebnis, &anzahl);
        EXPECT_EQ(ergebnis, f.ergebnis) << std::hex << f.flags;
        EXPECT_EQ(anzahl, f.anzahl) << std::hex << f.flags;
    }
    int16_t e;
    uint8_t n;
    Calc_Team_Staerke(verein, STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN, &e, &n);
    // Defender 80 + 80 halves to 80, ahead of the injured midfielder's 70 and the keeper's 50.
    EXPECT_EQ(Team_Bester_Wert, 80) << "the best half skill sum";
    // a cup club has no squad: the best player of the club before is gone
    Calc_Team_Staerke(ERSTER_POKAL_VEREIN + 5, STAERKE_FAEHIGKEIT_1 | STAERKE_POSITIONEN, &e, &n);
    EXPECT_EQ(Team_Bester_Wert, 0) << "a cup club";
}

// The four lines in one pass give what each line asked alone gives: the
// starters, fit and weeks-out filters apply before the line is picked, an
// empty line counts 1, and the best value left behind is the forwards'.
TEST_F(Team_Test, TheFourLinesInOnePassAreTheLinesAskedOneByOne)
{
    const int verein = 9;
    Vereins_Flags[verein] = 40;
    Spieler(verein, 0, 60);
    Spieler(verein, 1, 80);
    Spieler(verein, 1, 30, 0, 3);  // weeks out
    Spieler(verein, 3, 75);
    Spieler(verein, 3, 90, 0, 1);  // the best forward, out
    Spieler(verein, 1, 55);
    // Places 0, 1 and 3 are the keeper, the strong defender and the fit forward. The players who
    // are out and the defender of 55 stay outside the eleven, so each filter has someone to drop.
    for (int i : {0, 1, 3}) Kader_Tabelle[24 * verein + i] |= KADER_ELF;
    // nobody in midfield: that line counts 1
    const int faelle[] = {
        STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2,
        STAERKE_FAEHIGKEIT_1 | STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_SUMME | STAERKE_FIT,
        STAERKE_FAEHIGKEIT_2 | STAERKE_FORM | STAERKE_LAUNE | STAERKE_STARTELF,
        STAERKE_FORM | STAERKE_LAUNE | STAERKE_FIT,
    };
    for (const int flags : faelle) {
        int16_t einzeln[4];
        uint8_t n_einzeln[4];
        // The flags of the four lines are neighbouring bits, so shifting the keeper's flag by g
        // gives line g.
        for (int g = 0; g < 4; g++) Calc_Team_Staerke(verein, flags | (STAERKE_TOR << g), &einzeln[g], &n_einzeln[g]);
        // Taken after the last single call, so it is the best value of the forwards.
        const int32_t bester = Team_Bester_Wert;
        // Cleared, so that the value compared below must come from the call for all four lines.
        Team_Bester_Wert = -1;
        int16_t zusammen[4] = {};
        uint8_t n_zusammen[4] = {};
        Calc_Team_Staerke_Gruppen(verein, flags, zusammen, n_zusammen);
        for (int g = 0; g < 4; g++) {
            EXPECT_EQ(zusammen[g], einzeln[g]) << std::hex << flags << " line " << g;
            EXPECT_EQ(n_zusammen[g], n_einzeln[g]) << std::hex << flags << " line " << g;
        }
        EXPECT_EQ(Team_Bester_Wert, bester) << std::hex << flags;
    }
}

TEST_F(Team_Test, LastTablePlace)
{
    // Three places of five bits each share a word. The second word holds rounds 4, 5 and 6: 7 in
    // the low bits, then 12, then 3.
    Platz_Historie[20 * PLATZ_HISTORIE_WORTE + 1] = uint16_t(7 | (12 << 5) | (3 << 10));
    EXPECT_EQ(Get_Tabellenplatz(20), -1) << "before the first round";
    // Round 4 has index 3, and 3 / 3 = 1 with remainder 0: second word, lowest field.
    Liga_Status.Runden_Gespielt[1] = 4;
    EXPECT_EQ(Get_Tabellenplatz(20), 7);
    Liga_Status.Runden_Gespielt[1] = 5;
    EXPECT_EQ(Get_Tabellenplatz(20), 12);
    Liga_Status.Runden_Gespielt[1] = 6;
    EXPECT_EQ(Get_Tabellenplatz(20), 3);
    EXPECT_EQ(Get_Tabellenplatz(138), 2);
}

TEST_F(Team_Test, NewSquadPlaceRecord)
{
    const int verein = 15, erster = 24 * 15;
    Kaderplatz& alt = Kaderplatz_Tabelle[1][2];
    std::memset(&alt, 0xAB, sizeof alt);
    Kader_Tabelle[erster] = 1;
    Kader_Tabelle[erster + 1] = 2;
    Kader_Tabelle[erster + 2] = uint16_t(KADER_LEER | KADER_BANK);  // flags: not exactly empty
    Kader_Tabelle[erster + 3] = KADER_LEER;
    // All bits set, so any bit cleared beside the contract field would show.
    Spieler_Wort_D[900] = 0xFFFFFFFFu;

    // The marker makes the second argument a player number instead of a squad place, and -1 asks
    // for the first free place. Places 0 to 2 do not count as free, because only an entry exactly
    // equal to KADER_LEER does.
    Kaderplatz* k = Add_Spieler_Kader(1, KADER_SPIELER_WERT | 900, -1, erster);
    ASSERT_EQ(k, &Kaderplatz_Tabelle[1][3]);
    EXPECT_EQ(Kader_Tabelle[erster + 3], 900);
    EXPECT_EQ(Get_Feld(Spieler_Wort_D[900], D_VERTRAG), 24u);
    // The contract takes six bits from bit 9. Setting them again must give back the all-ones word.
    EXPECT_EQ(Spieler_Wort_D[900] | (0x3Fu << 9), 0xFFFFFFFFu) << "the rest of word D stays";
    // The sliders are drawn at random, so only their range can be checked.
    for (uint8_t r : k->Regler) EXPECT_TRUE(r >= 2 && r <= 39);
    EXPECT_EQ(k->Training, 2);
    EXPECT_EQ(k->Vertrag, 24);
    EXPECT_EQ(k->TD, 89);
    EXPECT_TRUE(k->Erschoepfung >= 40 && k->Erschoepfung <= 60);
    EXPECT_EQ(k->Gruppe, 0);
    EXPECT_EQ(k->Deckung, 255);
    EXPECT_EQ(k->Position2_X, 184);
    EXPECT_EQ(k->Position2_Y, 88);
    EXPECT_EQ(k->Gedeckt[0], 4095);

    // a squad place given: its entry is copied; places 0-1 get sliders of 1
    Kader_Tabelle[2930] = 1234;
    // Without the marker, 2930 is a place in the squad table, and the player entered there is
    // copied.
    k = Add_Spieler_Kader(1, 2930, 0, erster);
    ASSERT_EQ(k, &Kaderplatz_Tabelle[1][0]);
    EXPECT_EQ(Kader_Tabelle[erster], 1234);
    EXPECT_EQ(k->Regler[3], 1);
    // The training group follows the place: 3 gave group 0, 14 gives 1 and 20 gives 2.
    k = Add_Spieler_Kader(1, erster + 14, 14, erster);
    EXPECT_EQ(k->Gruppe, 1);
    k = Add_Spieler_Kader(1, erster + 20, 20, erster);
    EXPECT_EQ(k->Gruppe, 2);

    // a full squad: notice 947 and no record
    for (int i = 0; i < 24; i++) Kader_Tabelle[erster + i] = uint16_t(i);
    // Each of the 24 places is taken, so the search fails and the caller gets a null pointer,
    // which it has to expect.
    EXPECT_EQ(Add_Spieler_Kader(1, KADER_SPIELER_WERT | 901, -1, erster), nullptr);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, Get_Text(947));
    EXPECT_EQ(Find_Kaderplatz_Frei(erster, 24), -1);
    (void)verein;
}

TEST_F(Team_Test, ExhaustedPlayersLoseTheirPlaceByTheConditionWeight)
{
    const int verein = 60;
    Ein_Mensch(verein, Mensch_Flagge::Lassen);
    Formation_Wahl[0][0] = 1;
    const int muede = Spieler(verein, 0, 50);   // rating 116
    const int frisch = Spieler(verein, 0, 17);  // rating 50
    for (int i = 0; i < 10; i++) Spieler(verein, 1 + i % 3, 50);
    Kaderplatz_Tabelle[0][0].Erschoepfung = 80;  // 55 over 25, doubled above 45: 85
    // Exhaustion of 25 costs nothing, so this keeper keeps his full rating.
    Kaderplatz_Tabelle[0][1].Erschoepfung = 25;

    Manager[0].Aufstellung_Gewicht[2] = 0;
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    EXPECT_EQ(Platz_Spieler(verein, 0), muede) << "without the condition weight strength alone counts";

    // Weight 2 is the one for condition; nothing else changes between the two line-ups.
    Manager[0].Aufstellung_Gewicht[2] = 100;
    Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
    // 116 - 85 = 31, so the weaker but rested keeper goes ahead.
    EXPECT_EQ(Platz_Spieler(verein, 0), frisch) << "116 - 85 is below 50";
    // The tired keeper takes the bench slot that asks for a keeper.
    EXPECT_EQ(Platz_Spieler(verein, 11), muede);
}


// The generated world with fresh player values, as the game starts it.
TEST(Generierte_Welt_Aufstellung, EveryLeagueClubGetsElevenWithOneKeeperAndItsBench)
{
    // This test has no fixture, so it frees and resets by itself whatever earlier tests may have
    // left behind.
    Free_Weltdaten();
    ASSERT_TRUE(Alloc_Weltdaten());
    Manager_Reset();
    Formation_Reset();
    Spieltag_Reset();
    Gegner_Bilanz_Reset();
    Saison_Stand_Reset();
    Lookup_Reset();
    Reset_Zufall();
    Auslaenderregel = 1;
    ASSERT_EQ(Load_Weltdatenbank(Datei_Bytes(std::string(ELF_GAMEDIR) + "/daten/w5d.man")), Welt_Status::OK);
    Formation_Daten f{};
    ASSERT_TRUE(Read_Formation_Datei(Datei_Bytes(std::string(ELF_GAMEDIR) + "/daten/w5.dat"), &f));
    // Copies the whole block at once, so the file structure and the table must have the same
    // layout.
    std::memcpy(Formation_Tabelle[0], f.pos, sizeof f.pos);
    Init_Position_Von_X();
    // Has to come after the world is loaded and before the first line-up, which reads the player
    // values.
    Init_Liga_Spieler();

    const int bank[6] = {0, 1, 2, 2, 3, 3};
    for (int verein = 0; verein < LIGA_VEREINE; verein++) {
        SCOPED_TRACE(verein);
        Make_Aufstellung(verein, AUFSTELLUNG_VOLL);
        int erster, anzahl;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        auto position = [&](int i) {
            return int(Get_Feld(Spieler_Wort_B[Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE], B_POSITION));
        };
        int elf = 0, torhueter = 0;
        for (int i = 0; i < anzahl; i++) {
            if (!(Kader_Tabelle[erster + i] & KADER_ELF)) continue;
            // Together with the count of eleven this means that the starters fill places 0 to 10
            // without a gap.
            EXPECT_LT(i, 11);
            elf++;
            torhueter += position(i) == POS_TOR;
        }
        EXPECT_EQ(elf, 11);
        EXPECT_EQ(torhueter, 1);
        EXPECT_EQ(position(0), POS_TOR);
        // each bench slot holds what it asks for while such a player is left
        for (int s = 11; s < 17; s++) {
            // An empty place ends the squad, so a small squad may leave the rest of the bench
            // open.
            if ((Kader_Tabelle[erster + s] & KADER_SPIELER_MASKE) == KADER_LEER) break;
            EXPECT_TRUE(Kader_Tabelle[erster + s] & KADER_BANK) << s;
            if (position(s) == bank[s - 11]) continue;
            // A slot may hold another position only if no player of the wanted one stands further
            // back. If place 11 holds a defender, no keeper may follow.
            for (int j = s + 1; j < anzahl; j++) {
                if ((Kader_Tabelle[erster + j] & KADER_SPIELER_MASKE) == KADER_LEER) break;
                EXPECT_NE(position(j), bank[s - 11]) << "bench slot " << s << " passed over place " << j;
            }
        }
    }
    Free_Weltdaten();
}
