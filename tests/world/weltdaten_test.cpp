/*
 * Checks the lookups between clubs, leagues, squad places and pitch positions, the clamped
 * arithmetic on packed fields, and the allocated world tables. The lookup tests run through tables
 * of cases at the edges of each range, so a limit moved by one shows at once. Tests that touch the
 * allocated tables use a fixture that allocates them before and frees them after each test.
 * Spielmodus is a shared global, and the test that changes it puts the old value back.
 */
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include "world/manager.h"

TEST(Weltdaten, LeagueOfClub)
{
    // Mostly the first and last club of each league. Leagues 2 and 3 share calendar bit 2, so bit
    // and league number part from league 3 on; clubs from 357 on answer 0 for both.
    const int faelle[][3] = {
        // club, league, calendar bit
        {0, 0, 0},   {17, 0, 0},  {18, 1, 1},  {36, 2, 2},  {53, 2, 2},  {54, 3, 2},  {71, 3, 2},
        {72, 4, 3},  {89, 4, 3},  {90, 5, 4},  {101, 5, 4}, {102, 6, 5}, {125, 7, 6}, {126, 8, 7},
        {137, 8, 7}, {138, 9, 9}, {356, 9, 9}, {357, 0, 0}, {418, 0, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Get_Liga_Von_Verein(f[0]), f[1]) << "club " << f[0];
        EXPECT_EQ(Get_Liga_Bit_Von_Verein(f[0]), f[2]) << "club " << f[0];
    }
}

TEST(Weltdaten, ClubOfPlace)
{
    // 90 clubs with 24 places each end at 2160, then 48 clubs with 16 each end at 2928. Place 2176
    // is (2176 - 2160) / 16 = 1 club past 90, so 91. Places from 2928 on have no club here.
    const int faelle[][2] = {{0, 0}, {23, 0}, {24, 1}, {2159, 89}, {2160, 90}, {2175, 90},
                             {2176, 91}, {2927, 137}, {2928, -1}, {3072, -1}, {3149, -1}};
    for (const auto& f : faelle) EXPECT_EQ(Get_Verein_Von_Platz(f[0]), f[1]) << "place " << f[0];
}

TEST(Weltdaten, SquadRangeOfClub)
{
    // Club 357 has its 24 places only while bit 1 of the mode is set, so in modes 2 and 3 but not
    // in 1. Clubs without a squad get first place 0 and count 0.
    struct Fall {
        int verein;
        uint32_t modus;
        int erster, anzahl;
    } faelle[] = {
        {0, 1, 0, 24},       {89, 1, 2136, 24},   {90, 1, 2160, 16},  {137, 1, 2912, 16},
        {138, 1, 0, 0},      {356, 3, 0, 0},      {357, 1, 0, 0},     {357, 2, 3072, 24},
        {357, 3, 3072, 24},  {358, 3, 0, 0},
    };
    // The checks in the loop do not end the test on failure, so the old mode is restored in any
    // case.
    uint32_t alt = Spielmodus;
    for (const Fall& f : faelle) {
        Spielmodus = f.modus;
        int erster = -1, anzahl = -1;
        Get_Kader_Bereich(f.verein, &erster, &anzahl);
        EXPECT_EQ(erster, f.erster) << "club " << f.verein << " mode " << f.modus;
        EXPECT_EQ(anzahl, f.anzahl) << "club " << f.verein << " mode " << f.modus;
    }
    Spielmodus = alt;
}

TEST(Weltdaten, PositionGroupsByPitchX)
{
    Init_Position_Von_X();
    // The pairs sit on both sides of each limit: 18 and 19, 147 and 148, 257 and 258.
    const int faelle[][2] = {{0, 0}, {18, 0}, {19, 1}, {147, 1}, {148, 2}, {257, 2}, {258, 3}, {350, 3}};
    for (const auto& f : faelle) EXPECT_EQ(Position_Von_X[f[0]], f[1]) << "x " << f[0];
}

// Operation 0 sets, 1 adds and 2 subtracts. The result is held between 0 and the mask, written
// back and returned: 3 + 30 = 33 becomes 31.
TEST(Weltdaten, SetBitfieldClampsToTheField)
{
    struct Fall {
        uint32_t wort;
        int op, shift;
        uint32_t maske;
        int32_t wert;
        uint32_t feld, wort_danach;
    } faelle[] = {
        {0x00000000, 0, 21, 0x1F, 7, 7, 7u << 21},                  // set
        {0x00000000, 0, 21, 0x1F, 40, 31, 31u << 21},               // set beyond the mask
        {0x00000000, 0, 21, 0x1F, -3, 0, 0},                        // set below zero
        {3u << 21 | 0xFF, 1, 21, 0x1F, 30, 31, 31u << 21 | 0xFF},   // add, clamped, other bits kept
        {3u << 21 | 0xFF, 2, 21, 0x1F, 5, 0, 0xFF},                 // subtract, clamped at 0
        {0xFFFFFFFF, 2, 27, 0x1F, 1, 30, 0xF7FFFFFF},               // top field
    };
    for (const Fall& f : faelle) {
        uint32_t w = f.wort;
        EXPECT_EQ(Set_Bitfeld(&w, f.op, f.shift, f.maske, f.wert), f.feld);
        EXPECT_EQ(w, f.wort_danach);
    }
}

TEST(Weltdaten, AddByteClamps)
{
    EXPECT_EQ(Add_Byte_Begrenzt(10, 5, 0, 99), 15);
    // The sum is -200, which would wrap to 56 in a signed byte, so the limit must be applied
    // before narrowing.
    EXPECT_EQ(Add_Byte_Begrenzt(-100, -100, -128, 127), -128);
    EXPECT_EQ(Add_Byte_Begrenzt(120, 20, 0, 127), 127);
    EXPECT_EQ(Add_Byte_Begrenzt(5, -10, 0, 99), 0);
}

class Weltdaten_Speicher : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Alloc_Weltdaten()); }
    void TearDown() override { Free_Weltdaten(); }
};

TEST_F(Weltdaten_Speicher, AllocEmptiesSquadsAndNumbersIdentities)
{
    for (int i = 0; i < KADER_TABELLE_GROESSE; i++) ASSERT_EQ(Kader_Tabelle[i], KADER_LEER);
    for (int c = 0; c < VEREINE_ANZAHL; c++) ASSERT_EQ(Vereins_Identitaet[c], c);
    EXPECT_EQ(Spieler_Wort_A[SPIELER_ANZAHL - 1], 0u);
    EXPECT_EQ(Spieler_Laenderspiele[LAENDERSPIEL_GROESSE - 1], 0);
    EXPECT_NE(Weltdaten[0], nullptr);
    // TearDown frees once more after this, so Free_Weltdaten has to bear a second call.
    Free_Weltdaten();
    EXPECT_EQ(Kader_Tabelle, nullptr);
    EXPECT_EQ(Weltdaten[0], nullptr);
}

TEST_F(Weltdaten_Speicher, NationalityUsesBitFiveOfTheCapsByte)
{
    Spieler_Wort_C[7] = 0x00ABCDEF & 0x07FFFFFF;
    Spieler_Laenderspiele[7] = 12;  // caps
    // 43 is 32 + 11: the field takes 11 and bit 7 of the caps byte the 32, while the 12 caps stay.
    Set_Spieler_Land(7, 43);
    EXPECT_EQ(Get_Spieler_Land(7), 43);
    EXPECT_EQ(Spieler_Laenderspiele[7], 12 | 0x80);
    EXPECT_EQ(Spieler_Wort_C[7] & 0x07FFFFFF, 0x00ABCDEFu & 0x07FFFFFF) << "other bits kept";
    // A country below 32 must also clear the bit again, or it would read back as 36.
    Set_Spieler_Land(7, 4);
    EXPECT_EQ(Get_Spieler_Land(7), 4);
    EXPECT_EQ(Spieler_Laenderspiele[7], 12);
}

TEST_F(Weltdaten_Speicher, PoolNamesNeverLeaveThePool)
{
    ASSERT_TRUE(Alloc_Namenpool(&Kurzname_Pool, &Kurzname_Pool_Groesse, 6));
    const char daten[6] = {'A', 'b', 0, 'X', 'y', 'z'};  // the last name lacks its NUL
    for (int i = 0; i < 6; i++) Kurzname_Pool[i] = daten[i];
    EXPECT_STREQ(Get_Pool_Name(Kurzname_Pool, Kurzname_Pool_Groesse, 0), "Ab");
    EXPECT_STREQ(Get_Pool_Name(Kurzname_Pool, Kurzname_Pool_Groesse, 3), "Xyz");
    EXPECT_STREQ(Get_Pool_Name(Kurzname_Pool, Kurzname_Pool_Groesse, 6), "");
    EXPECT_STREQ(Get_Pool_Name(Kurzname_Pool, Kurzname_Pool_Groesse, 60000), "");
    // A refused size also drops the old pool and leaves a null pointer.
    EXPECT_FALSE(Alloc_Namenpool(&Kurzname_Pool, &Kurzname_Pool_Groesse, -1));
    EXPECT_EQ(Kurzname_Pool, nullptr);
}
