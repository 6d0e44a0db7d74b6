#include "match/trikot.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    uint8_t heim, gast;          // kit bytes: low nibble first, high nibble second
    uint8_t gast_zweite, gast_erste;
};

// A clash of the first colours changes the away kit; anything else keeps it.
TEST(Trikotfarben, AwayKitAvoidsTheHomeColours)
{
    const Fall faelle[] = {
        {0x53, 0x24, 0x2, 0x4},   // no clash
        {0x53, 0x73, 0x3, 0x3},   // same first, other second: second becomes home first
        {0x53, 0x53, 0x5, 0x5},   // same both, home two-coloured: first becomes home second
        {0x00, 0x00, 0x0, 0xF},   // same both, single colour 0: first 15
        {0x66, 0x66, 0x6, 0xE},   // same both, single colour 6: first 14
    };
    for (const Fall& f : faelle) {
        Trikotfarbe[1] = f.heim;
        Trikotfarbe[2] = f.gast;
        Trikotfarben_Reset();
        Set_Trikotfarben(1, 0);
        Set_Trikotfarben(2, 1);
        EXPECT_EQ(Trikotfarben[0][0], f.heim >> 4);
        EXPECT_EQ(Trikotfarben[0][1], f.heim & 15);
        EXPECT_EQ(Trikotfarben[1][0], f.gast_zweite) << int(f.heim) << " " << int(f.gast);
        EXPECT_EQ(Trikotfarben[1][1], f.gast_erste) << int(f.heim) << " " << int(f.gast);
    }
}

TEST(Trikotfarben, MinusOneOnlyTurnsThePhase)
{
    Trikotfarbe[1] = 0x53;
    Trikotfarbe[2] = 0x53;
    Trikotfarben_Reset();
    Set_Trikotfarben(-1, 0);          // home phase spent
    Set_Trikotfarben(2, 1);           // away phase, home colours still of the last pairing
    Set_Trikotfarben(1, 0);           // home again
    EXPECT_EQ(Trikotfarben[0][1], 3);
    Set_Trikotfarben(2, 1);
    EXPECT_EQ(Trikotfarben[1][1], 5);
}

}  // namespace
