#include "screens/office/vereinswahl_seite.h"

#include <gtest/gtest.h>

#include <cstring>

#include "gfx/blit.h"
#include "support/grafik_test.h"

namespace {

TEST(Vereinswahl_Seite, TheBlendLevelFollowsTheYesWithinTheStepsMargins)
{
    struct Fall {
        int ja, schritt, stufe;
    } faelle[] = {
        {0, 1, 0},    {50, 1, 8},   {100, 1, 16}, {99, 1, 15},  // margin 0: the plain share
        {7, 6, 0},    {93, 6, 16},  {50, 6, 8},               // margin 7: up to it all "no"
        {48, 30, 0},  {50, 30, 8},  {51, 30, 16},             // margin 49: only the last two points count
        {120, 10, 16}, {-5, 10, 0},                           // out of range
    };
    for (const Fall& f : faelle) EXPECT_EQ(Abstimmung_Blendstufe(f.ja, f.schritt), f.stufe) << f.ja << " " << f.schritt;
}

TEST(Vereinswahl_Seite, TheVotePictureIsMixedAtItsPlace)
{
    Grafik_Test_Modus(0x111);
    Abstimmung_Nein = Alloc_Bild(ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, 16);
    Abstimmung_Ja = Alloc_Bild(ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, 16);
    Fill_Rect(Abstimmung_Nein, 0, 0, ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, 0xF800);  // red
    Fill_Rect(Abstimmung_Ja, 0, 0, ABSTIMMUNG_BILD_BR, ABSTIMMUNG_BILD_HO, 0x07E0);    // green
    Bild* panel = Alloc_Bild(440, 320, 16);
    auto pixel = [&](int x, int y) {
        uint16_t p;
        std::memcpy(&p, panel->Map->Pixel + (y * 440 + x) * 2, 2);
        return p;
    };
    Draw_Abstimmung_Bild(panel, 0, 0, 1, 100);
    EXPECT_EQ(pixel(121, 186), 0x07E0);
    EXPECT_EQ(pixel(121 + 197, 186 + 121), 0x07E0);
    EXPECT_EQ(pixel(120, 186), 0) << "nothing beside it";
    Draw_Abstimmung_Bild(panel, 0, 0, 1, 0);
    EXPECT_EQ(pixel(200, 250), 0xF800);
    Draw_Abstimmung_Bild(panel, 0, 0, 1, 50);
    EXPECT_EQ(pixel(200, 250), (15u << 11) | (31u << 5)) << "half of each";
    Free_Bild(panel);
    Abstimmung_Nein = Free_Bild(Abstimmung_Nein);
    Abstimmung_Ja = Free_Bild(Abstimmung_Ja);
    Grafik_Test_Ende();
}

}  // namespace
