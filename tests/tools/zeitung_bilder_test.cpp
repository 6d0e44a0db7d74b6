// The match-day newspaper's page picture against what the game writes on it.

#include <gtest/gtest.h>

#include "gfx/bild.h"
#include "gfx/primitive.h"
#include "platform/dos/dos.h"
#include "system/all_datei.h"

namespace {

int Helligkeit(uint32_t p) { return int((p >> 11) & 31) * 2 + int((p >> 5) & 63) + int(p & 31) * 2; }

}  // namespace

// The report column (x 30 to 480 of the screen, the page lying at (10, 35))
// is left to the report: below the rules of the headline nothing of the
// page's own print reaches into it, no darker than the paper's grain.
TEST(Zeitung_Bilder, TheReportColumnIsBlankPaper)
{
    ASSERT_TRUE(Dos_Open(ELF_GAMEDIR));
    Bild* seite = Load_All("C:\\ELFM\\GRAFIK\\ZEITUNG2.ALL", nullptr, 16, 1);
    ASSERT_NE(seite, nullptr);
    // the grain's darkest is the paper's rim colour, found in the page's corner
    const int rand = Helligkeit(Read_Pixel(seite, 0, 0));
    int dunkel = 0;
    for (int y = 280 - 35; y < seite->Map->Ho - 1; y++)
        for (int x = 30 - 10; x < 480 - 10; x++) dunkel += Helligkeit(Read_Pixel(seite, x, y)) < rand;
    EXPECT_EQ(dunkel, 0);
    Free_Bild(seite);
}
