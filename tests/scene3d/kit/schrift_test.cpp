#include "scene3d/kit/schrift.h"

#include <gtest/gtest.h>

namespace {

int Gesetzt(const br_pixelmap& pm, int x0, int x1)
{
    int n = 0;
    for (int y = 0; y < pm.height; y++)
        for (int x = x0; x < x1; x++) n += Pixelmap_Pixel(&pm, x, y) != 0;
    return n;
}

TEST(Kit_Schrift_Test, CharactersTakeSevenPixelCellsInTheirColour)
{
    EXPECT_EQ(Kit_Text_Width("Tor!"), 28);
    EXPECT_EQ(Kit_Text_Width(""), 0);
    EXPECT_EQ(Kit_Text_Width(nullptr), 0);
    auto pm = Pixelmap_Allocate(BR_PMT_RGB_555, 40, 12);
    Kit_Draw_Text(pm.get(), 2, 1, 28512, "H \xE4i");
    EXPECT_GT(Gesetzt(*pm, 2, 9), 6) << "H";
    EXPECT_EQ(Gesetzt(*pm, 9, 23), 0) << "a blank and a character beyond ASCII stay empty";
    EXPECT_GT(Gesetzt(*pm, 23, 30), 2) << "i";
    EXPECT_EQ(Gesetzt(*pm, 0, 2) + Gesetzt(*pm, 30, 40), 0);
    for (int x = 0; x < 40; x++)
        for (int y = 0; y < 12; y++) {
            const uint32_t p = Pixelmap_Pixel(pm.get(), x, y);
            EXPECT_TRUE(p == 0 || p == 28512);
        }
    // Half outside on every side: clipped, nothing written beyond the picture.
    Kit_Draw_Text(pm.get(), -4, -5, 0x7FFF, "WW");
    Kit_Draw_Text(pm.get(), 36, 8, 0x7FFF, "WW");
    EXPECT_EQ(pm->pixels.size(), 40u * 12 * 2);
}

}   // namespace
