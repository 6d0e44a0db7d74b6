// The league result bytes and the result words: fifteen goals a side at
// most, markers that take no score, and the marks of extra time and penalties.

#include "world/liga_ergebnisse.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Liga_Ergebnis, ByteHoldsFifteenASideAndMarkersTakeNoScore)
{
    EXPECT_EQ(Make_Liga_Ergebnis(16, -2), 0xF0);
    uint8_t b = ERGEBNIS_VERLEGT;
    EXPECT_FALSE(Set_Liga_Ergebnis(&b, 1, 0));
    EXPECT_EQ(b, ERGEBNIS_VERLEGT);
    b = 0x21;
    EXPECT_TRUE(Set_Liga_Ergebnis(&b, 3, 2));
    EXPECT_EQ(b, 0x32);
    EXPECT_TRUE(Is_Liga_Marke(0xFE, ERGEBNIS_ABGESAGT)) << "bits 4-5 do not count";
    EXPECT_EQ(Wort_Tore_Heim(Make_Ergebnis_Wort(40, 3, MARKE_VERLAENGERUNG)), 31);
    EXPECT_EQ(Wort_Marke(Make_Ergebnis_Wort(1, 3, MARKE_ELFMETER)), MARKE_ELFMETER);
}

}  // namespace
