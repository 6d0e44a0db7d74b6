#include "world/zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

class Zufall : public ::testing::Test {
protected:
    void SetUp() override { Reset_Zufall(); }
};

TEST_F(Zufall, GameGeneratorFromStateZero)
{
    const int32_t zustaende[] = {167, 2839, 45591};
    for (int32_t z : zustaende) {
        Get_Zufall_Spiel(0, 1);
        EXPECT_EQ(Zufall_Spiel_Zustand, z);
    }
}

TEST_F(Zufall, GameGeneratorResultScalesTheState)
{
    struct Fall {
        int32_t zustand;
        int a, b, erwartet;
    } faelle[] = {
        {2839, 0, 1, 0},            // next state 45,591: 2 x 45,591 / 4,000,000 = 0
        {249989, 0, 1, 1},          // next state 3,999,991
        {249989, 10, 19, 19},
        {0, 5, 5, 5},
        {249989, 0, 1072, 1072},    // the widest exact range
        {249989, 500000, 1000000, 999999},  // the licence draw: in range, not wrapped
    };
    for (const Fall& f : faelle) {
        Zufall_Spiel_Zustand = f.zustand;
        EXPECT_EQ(Get_Zufall_Spiel(f.a, f.b), f.erwartet) << f.zustand << " " << f.a << ".." << f.b;
    }
}

namespace {

// The generator's draw as the game defines it, in 64 bits throughout.
int Spiel_Zug_Formel(int32_t& zustand, int a, int b)
{
    int64_t s = (16 * static_cast<int64_t>(zustand) + 167) % 4000000;
    if (s < 0) s += 4000000;
    zustand = static_cast<int32_t>(s);
    return static_cast<int>(a + ((static_cast<int64_t>(b) - a + 1) * s) / 4000000);
}

}  // namespace

// The draw takes a shorter way for the usual states and ranges: it must give
// what the formula gives on both sides of every edge of that way.
TEST_F(Zufall, GameGeneratorDrawsWhatTheFormulaGivesOverStatesAndRanges)
{
    const int32_t zustaende[] = {0, 1, 166, 249989, 249999, 250000, 3999999, 4000000, 4000001, INT32_MAX, -1, INT32_MIN};
    const struct {
        int a, b;
    } bereiche[] = {{0, 0},       {0, 1},        {5, 5},       {5, 4},          {10, 3},      {-7, 7},
                    {0, 1072},    {0, 1073},     {1, 1073},    {0, 1074},       {-100, 2000}, {500000, 1000000},
                    {INT32_MIN, INT32_MAX}, {INT32_MAX - 5, INT32_MAX}, {0, 3}};
    for (int32_t start : zustaende)
        for (auto r : bereiche) {
            int32_t soll_zustand = start;
            Zufall_Spiel_Zustand = start;
            for (int k = 0; k < 50; k++) {
                const int soll = Spiel_Zug_Formel(soll_zustand, r.a, r.b);
                ASSERT_EQ(Get_Zufall_Spiel(r.a, r.b), soll) << start << " " << r.a << ".." << r.b << " draw " << k;
                ASSERT_EQ(Zufall_Spiel_Zustand, soll_zustand);
            }
        }
}

TEST_F(Zufall, GameGeneratorBringsAForeignStateBackIntoRange)
{
    Zufall_Spiel_Zustand = -5;
    Get_Zufall_Spiel(0, 9);
    EXPECT_GE(Zufall_Spiel_Zustand, 0);
    EXPECT_LT(Zufall_Spiel_Zustand, 4000000);
}

TEST_F(Zufall, LibraryDrawStaysInRangeAndReachesBothEnds)
{
    Init_Zufall(1234);
    std::set<int> gesehen;
    for (int i = 0; i < 2000; i++) {
        int v = Get_Zufall(-3, 6);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 6);
        gesehen.insert(v);
    }
    EXPECT_EQ(gesehen.size(), 10u);
}

TEST_F(Zufall, EmptyOrSingleRangeGivesTheLowerBound)
{
    Init_Zufall(77);
    int erster = Zufall_Roh();
    Init_Zufall(77);
    for (int i = 0; i < 20; i++) EXPECT_EQ(Get_Zufall(5, 5), 5);
    Init_Zufall(77);
    EXPECT_EQ(Get_Zufall(5, 4), 5);
    EXPECT_EQ(Zufall_Roh(), erster) << "an empty range must not draw";
}

TEST_F(Zufall, SameSeedRepeatsTheDraws)
{
    Init_Zufall(99);
    int a[8];
    for (int& v : a) v = Get_Zufall(0, 1000);
    Init_Zufall(99);
    for (int v : a) EXPECT_EQ(Get_Zufall(0, 1000), v);
}

// Mix moves the state on by whole jumps: it must land exactly where the
// single steps of the game generator go, from every state, also one a loaded
// game brought from outside the range.
TEST_F(Zufall, MixAdvancesTheGameGeneratorByALibraryCount)
{
    const int32_t zustaende[] = {0, 1, 167, 249989, 3999999, 4000000, 123456789, INT32_MAX, -1, -5, INT32_MIN};
    for (uint32_t saat = 1; saat <= 40; saat++)
        for (int32_t start : zustaende) {
            Init_Zufall(saat);
            const int n = Get_Zufall(100, 300);
            Zufall_Spiel_Zustand = start;
            for (int i = 0; i < n; i++) Get_Zufall_Spiel(0, 3);
            const int32_t soll = Zufall_Spiel_Zustand;
            const int naechster = Zufall_Roh();

            Init_Zufall(saat);
            Zufall_Spiel_Zustand = start;
            Mix_Zufall();
            ASSERT_EQ(Zufall_Spiel_Zustand, soll) << "seed " << saat << " state " << start << " steps " << n;
            ASSERT_EQ(Zufall_Roh(), naechster) << "one library draw, no more";
        }
}
