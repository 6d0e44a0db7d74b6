#include "world/zufall.h"

#include <gtest/gtest.h>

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

TEST_F(Zufall, MixAdvancesTheGameGeneratorByALibraryCount)
{
    Init_Zufall(5);
    int n = Get_Zufall(100, 300);
    int32_t z = 0;
    for (int i = 0; i < n; i++) z = static_cast<int32_t>((16LL * z + 167) % 4000000);
    Init_Zufall(5);
    Mix_Zufall();
    EXPECT_EQ(Zufall_Spiel_Zustand, z);
}
