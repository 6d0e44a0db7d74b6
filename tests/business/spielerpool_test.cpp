/*
 * Checks three jobs on the world tables: moving a player out of his squad place into the pool of
 * free players of his country, drawing a squad's skills around a level, and carrying out the
 * commands in bonus.dat. Kader_Tabelle is one array in which clubs, transfer market and the two
 * pools are ranges of places, so many checks search a range for a player number. The fixture
 * resets the program, opens a folder of its own, loads the texts and allocates the world, and only
 * then empties that table and gives the two test players their countries.
 */
#include "business/spielerpool.h"

#include "support/spiel_ordner.h"
#include "world/leihliste.h"
#include "world/manager.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/zuruecksetzen.h"

namespace {

namespace fs = std::filesystem;

constexpr int DEUTSCH = 26;  // any two player numbers
constexpr int AUSLAND = 2530;

class Spielerpool_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        // A failed assert inside oeffnen() would only leave that function; the wrapper makes SetUp
        // return as well, and the test body is then not run.
        ASSERT_NO_FATAL_FAILURE(ordner.oeffnen());
        std::ifstream f(fs::path(ELF_GAMEDIR) / "text" / "textd.blk", std::ios::binary);
        // The braces stand for the end iterator and keep the line from being read as the
        // declaration of a function.
        const std::vector<uint8_t> texte(std::istreambuf_iterator<char>(f), {});
        ASSERT_EQ(Parse_Texte(texte), Texte_Status::OK);
        ASSERT_TRUE(Alloc_Weltdaten());
        for (int i = 0; i < KADER_TABELLE_GROESSE; i++) Kader_Tabelle[i] = KADER_LEER;
        Set_Spieler_Land(DEUTSCH, 0);
        // 35 is 32 + 3 and so needs a sixth bit; AClubPlayerStartsAfreshInThePool checks that this
        // bit outlives the clearing of the caps.
        Set_Spieler_Land(AUSLAND, 35);
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }
    // Returns the first place from erster up to, but not including, erster + anzahl that holds the
    // player, or -1. The mask drops marks stored beside the number.
    static int Platz_Von(int spieler, int erster, int anzahl)
    {
        for (int i = erster; i < erster + anzahl; i++)
            if ((Kader_Tabelle[i] & KADER_SPIELER_MASKE) == spieler) return i;
        return -1;
    }
    // The stream is a temporary, so the file is closed and complete when the statement ends and
    // can be loaded right after.
    void Bonus(const char* inhalt) const { std::ofstream(fs::path(ordner.pfad()) / "bonus.dat") << inhalt; }
    Spiel_Ordner ordner;
};

// A reserve player leaves his place for the first free place of the pool of
// his country, off the market and the loans, young, fit and without weeks out.
TEST_F(Spielerpool_Test, ANewPlayerGoesToThePoolOfHisCountry)
{
    struct Fall {
        int spieler, pool, pool_anzahl;
    } faelle[] = {{DEUTSCH, ERSTER_FREI_INLAND_PLATZ, 80}, {AUSLAND, ERSTER_FREI_AUSLAND_PLATZ, 20}};
    for (const Fall& f : faelle) {
        const int quelle = KADER_PLAETZE + 3;
        Kader_Tabelle[quelle] = uint16_t(f.spieler);
        Kader_Tabelle[f.pool] = 17;  // the first pool place is taken
        Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 5] = uint16_t(f.spieler);
        Leihliste[7] = Put_Feld(Put_Feld(f.spieler, LEIHE_BESITZER, 3), LEIHE_LEIHER, 4);
        // Owner and borrower are the same as in the entry above and only the player differs, so
        // ending loans by club would show here.
        Leihliste[8] = Put_Feld(Put_Feld(f.spieler + 1, LEIHE_BESITZER, 3), LEIHE_LEIHER, 4);
        Spieler_Wort_A[f.spieler] = Put_Feld(Spieler_Wort_A[f.spieler], A_STATUS, 9);
        // The age is stored less 16: 15 means 31 years, well outside the 17 to 24 expected after
        // the move.
        Spieler_Wort_B[f.spieler] = Put_Feld(Put_Feld(0, B_AUSFALL, 5), B_ALTER, 15);
        Make_Neuer_Spieler(quelle);
        EXPECT_EQ(Kader_Tabelle[quelle], KADER_LEER) << f.spieler;
        EXPECT_EQ(Platz_Von(f.spieler, f.pool, f.pool_anzahl), f.pool + 1) << f.spieler;
        // For AUSLAND this search passes the home pool first, so a copy left there would be found
        // before the right place.
        EXPECT_EQ(Platz_Von(f.spieler, ERSTER_FREI_INLAND_PLATZ, ERSTER_NATIONAL_PLATZ - ERSTER_FREI_INLAND_PLATZ),
                  f.pool + 1)
            << "in no other pool";
        EXPECT_EQ(Kader_Tabelle[ERSTER_TRANSFER_PLATZ + 5], KADER_LEER) << "off the market";
        EXPECT_EQ(Leihliste[7], 0u) << "his loan ends";
        EXPECT_NE(Leihliste[8], 0u) << "another player's loan stays";
        const int alter = int(Get_Feld(Spieler_Wort_B[f.spieler], B_ALTER)) + 16;
        EXPECT_GE(alter, 17);
        EXPECT_LE(alter, 24);
        EXPECT_EQ(Get_Feld(Spieler_Wort_B[f.spieler], B_AUSFALL), 0u);
        EXPECT_EQ(Get_Feld(Spieler_Wort_A[f.spieler], A_STATUS), 0u);
        Kader_Tabelle[f.pool + 1] = Kader_Tabelle[f.pool] = KADER_LEER;
    }
}

// The generated world has more foreign reserve players than the foreign pool
// has places: with his own pool full a club takes the player at once.
TEST_F(Spielerpool_Test, AFullPoolSendsThePlayerToAClub)
{
    // Only the foreign pool is filled; the home pool stays empty, so a player wrongly sent there
    // would find room.
    for (int i = ERSTER_FREI_AUSLAND_PLATZ; i < ERSTER_NATIONAL_PLATZ; i++) Kader_Tabelle[i] = 1;
    Kader_Tabelle[KADER_PLAETZE] = AUSLAND;
    Make_Neuer_Spieler(KADER_PLAETZE);
    EXPECT_EQ(Kader_Tabelle[KADER_PLAETZE], KADER_LEER);
    EXPECT_EQ(Platz_Von(AUSLAND, ERSTER_FREI_INLAND_PLATZ, ERSTER_NATIONAL_PLATZ - ERSTER_FREI_INLAND_PLATZ), -1)
        << "not into the other pool";
    const int neu = Platz_Von(AUSLAND, 0, ERSTER_TRANSFER_PLATZ);
    ASSERT_GE(neu, 0) << "a club took him";
    EXPECT_GE(Get_Verein_Von_Platz(neu), 0);
}

TEST_F(Spielerpool_Test, AnEmptyOrInvalidPlaceChangesNothing)
{
    for (int i = ERSTER_FREI_INLAND_PLATZ; i < ERSTER_NATIONAL_PLATZ; i++) Kader_Tabelle[i] = 1;
    // Copies the whole table after the pools are filled, so a change at any place shows in the
    // comparison.
    const std::vector<uint16_t> vorher(Kader_Tabelle, Kader_Tabelle + KADER_TABELLE_GROESSE);
    Make_Neuer_Spieler(KADER_PLAETZE);  // empty
    Make_Neuer_Spieler(-1);
    Make_Neuer_Spieler(KADER_TABELLE_GROESSE);
    EXPECT_TRUE(std::equal(vorher.begin(), vorher.end(), Kader_Tabelle));
}

// A club's player leaves the squad (the places behind him move up) and comes
// back with his skills, form and position, but without the season's figures,
// cards, assists and caps; his nationality stays.
TEST_F(Spielerpool_Test, AClubPlayerStartsAfreshInThePool)
{
    const int andere[3] = {40, 41, 42};
    Kader_Tabelle[0] = uint16_t(andere[0]);
    Kader_Tabelle[1] = uint16_t(andere[1]);
    Kader_Tabelle[2] = uint16_t(AUSLAND);
    Kader_Tabelle[3] = uint16_t(andere[2]);
    const uint32_t a = Put_Feld(Put_Feld(Put_Feld(0, A_FAEHIGKEIT_1, 77), A_FAEHIGKEIT_2, 66), A_STATUS, 4);
    Spieler_Wort_A[AUSLAND] = a;
    Spieler_Wort_B[AUSLAND] = Put_Feld(Put_Feld(Put_Feld(Put_Feld(0, B_POSITION, 2), B_TORE, 9), B_SPIELE, 20), B_ALTER,
                                       14) | B_SPIELTAG_FLAG;
    Spieler_Wort_C[AUSLAND] = Put_Feld(Put_Feld(Put_Feld(Spieler_Wort_C[AUSLAND], C_GELB, 3), C_VORLAGEN, 7), C_ROT, 2);
    // Adds 23 caps with an or, which keeps the country bit that Set_Spieler_Land put into the same
    // value.
    Spieler_Laenderspiele[AUSLAND] |= 23;

    // Place 2 lies inside the squad, so player 42 has to move from place 3 to 2 and leave no gap.
    Make_Neuer_Spieler(2);

    EXPECT_EQ(Kader_Tabelle[2] & KADER_SPIELER_MASKE, andere[2]) << "the squad moved up";
    EXPECT_EQ(Platz_Von(AUSLAND, 0, ERSTER_TRANSFER_PLATZ), -1);
    EXPECT_EQ(Platz_Von(AUSLAND, ERSTER_FREI_AUSLAND_PLATZ, 20), ERSTER_FREI_AUSLAND_PLATZ);
    const uint32_t wa = Spieler_Wort_A[AUSLAND], wb = Spieler_Wort_B[AUSLAND], wc = Spieler_Wort_C[AUSLAND];
    EXPECT_EQ(wa, Put_Feld(a, A_STATUS, 0)) << "skills and form kept, injury gone";
    EXPECT_EQ(Get_Feld(wb, B_POSITION), 2u);
    // With position and age masked out, the rest of the word must be 0, the matchday flag
    // included.
    EXPECT_EQ(wb & ~((B_POSITION.maske << B_POSITION.shift) | (B_ALTER.maske << B_ALTER.shift)), 0u)
        << "no goals, games, weeks out or flags";
    EXPECT_GE(Get_Feld(wb, B_ALTER), 1u);
    EXPECT_LE(Get_Feld(wb, B_ALTER), 8u);
    EXPECT_EQ(Get_Feld(wc, C_GELB) | Get_Feld(wc, C_VORLAGEN) | Get_Feld(wc, C_ROT), 0u);
    EXPECT_EQ(Get_Spieler_Land(AUSLAND), 35);
    EXPECT_EQ(Spieler_Laenderspiele[AUSLAND], L_LAND_BIT5);
}

// The level by mode for a club of the 2. Kernliga (range 46-69); each skill
// lies within six of it and within 0-99.
TEST_F(Spielerpool_Test, SkillsAreDrawnAroundTheLevelOfTheMode)
{
    const int verein = 20;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(verein, &erster, &anzahl);
    ASSERT_EQ(Get_Liga_Von_Verein(verein), 1);
    // Mode 0 draws the level from the league's range, giving 46 - 6 = 40 to 69 + 6 = 75. Mode 50
    // is itself the level: 44 to 56. Mode 4 would reach from -2 to 10 and is cut to 0 to 10; mode
    // 105 would reach from 99 to 111, so only 99 is left.
    struct Fall {
        int modus, lo, hi;
    } faelle[] = {{0, 40, 75}, {1, 43, 55}, {2, 52, 64}, {3, 60, 72}, {105, 99, 99}, {4, 0, 10}, {50, 44, 56}};
    // The five players stand on every second place, so the function has to step over empty places
    // instead of stopping at the first.
    for (int i = 0; i < 5; i++) Kader_Tabelle[erster + 2 * i] = uint16_t(100 + i);
    for (const Fall& f : faelle) {
        for (int runde = 0; runde < 20; runde++) {
            Set_Spielerwerte_Liga(verein, f.modus);
            for (int i = 0; i < 5; i++) {
                const uint32_t a = Spieler_Wort_A[100 + i];
                for (Bitfeld feld : {A_FAEHIGKEIT_1, A_FAEHIGKEIT_2}) {
                    EXPECT_GE(int(Get_Feld(a, feld)), f.lo) << "mode " << f.modus;
                    EXPECT_LE(int(Get_Feld(a, feld)), f.hi) << "mode " << f.modus;
                }
            }
        }
    }
    Spieler_Wort_A[200] = 0x12345;
    // Player 200 stands in the squad of club 20 while the call below is for club 21, so his word
    // must not change.
    Kader_Tabelle[erster + 1] = 200;
    Set_Spielerwerte_Liga(verein + 1, 105);
    EXPECT_EQ(Spieler_Wort_A[200], 0x12345u) << "another club's squad stays";
    for (int pokal : {138, 200, 357}) {
        Get_Kader_Bereich(pokal, &erster, &anzahl);
        Kader_Tabelle[erster] = 200;
        Set_Spielerwerte_Liga(pokal, 105);
        EXPECT_EQ(Spieler_Wort_A[200], 0x12345u) << "club " << pokal << " plays in no league";
    }
}

TEST_F(Spielerpool_Test, TheBonusFileGivesMoneyPlayersAndStadiums)
{
    Manager_Anzahl = 2;
    Manager[0].Verein = 4;
    Manager[1].Verein = 30;
    Manager[0].Kontostand = 100;
    // Only 5 below the limit, so adding the bonus without a check would overflow the signed
    // balance.
    Manager[1].Kontostand = INT32_MAX - 5;
    int erster = 0, anzahl = 0;
    Get_Kader_Bereich(30, &erster, &anzahl);
    Kader_Tabelle[erster] = 300;
    // The first load comes before bonus.dat is written and has to leave the balance alone.
    Load_Bonus_Datei();
    EXPECT_EQ(Manager[0].Kontostand, 100) << "no file, nothing";
    Bonus("GGGGGxGST");  // the first four bytes are the file's own head, not commands
    Load_Bonus_Datei();
    EXPECT_EQ(Manager[0].Kontostand, 100 + 6000000);
    EXPECT_EQ(Manager[1].Kontostand, INT32_MAX) << "the balance stops at its largest value";
    EXPECT_EQ(Get_Feld(Spieler_Wort_A[300], A_FAEHIGKEIT_1), 99u);
    EXPECT_EQ(Get_Feld(Spieler_Wort_A[300], A_FAEHIGKEIT_2), 99u);
    EXPECT_EQ(Vereinsstadion[4][ST_GESAMT], 8 * 2) << "eight blocks built as for a game of one season";
    // Manager_Anzahl is 2, so slot 2 lies just behind the last manager in play and must get no
    // money.
    EXPECT_EQ(Manager[2].Kontostand, 0) << "no manager plays in slot 2";
}

}  // namespace
