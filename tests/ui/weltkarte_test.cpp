/*
 * Checks that pointing at the world map finds the right country, opens its panel and brightens its
 * area. The key map worldc.all gives each country's area a colour, and the tests search it for a
 * point of a country, move the mouse there and ask Find_Weltkarte_Land. Show_Weltkarte has to come
 * first, since it selects the section that is searched, and after Free_Weltkarte no country is
 * found.
 */
#include <cstring>

#include "gfx/blit.h"
#include "gfx/bild.h"
#include "screens/office/statistik_wm.h"
#include "support/ui_spiel.h"
#include "system/all_datei.h"
#include "ui/weltkarte.h"
#include "gfx/primitive.h"

namespace {

class Weltkarte_Test : public Ui_Spiel {
protected:
    // The test loads its own copy of the key map, so the expected points do not come from the code
    // under test.
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        schluessel = Load_All(Make_Path("worldc.all", DIR_GRAFIK), nullptr, 16, 1);
        ASSERT_TRUE(schluessel);
        panel = Alloc_Bild(440, 320, 16);
    }
    void TearDown() override
    {
        Free_Weltkarte();
        Free_Bild(schluessel);
        Free_Bild(panel);
        Ui_Spiel::TearDown();
    }

    uint16_t Schluessel(int x, int y) const { return static_cast<uint16_t>(Read_Pixel(schluessel, x, y)); }

    // A point of the country's section painted in its key colour, in section
    // coordinates; false when there is none.
    bool Punkt_Von(int land, int* px, int* py) const
    {
        // Land_Tabelle gives the section and the key colour. The first match, row by row, is
        // returned relative to the section's corner, so the caller has to add the map's place on
        // the screen.
        const int teil = Land_Tabelle[land].teil;
        for (int y = 0; y < KARTEN_TEIL_HO; y++)
            for (int x = 0; x < KARTEN_TEIL_BR; x++)
                if (Schluessel(Karten_Teil_X(teil) + x, Karten_Teil_Y(teil) + y) == Land_Tabelle[land].farbe) {
                    *px = x;
                    *py = y;
                    return true;
                }
        return false;
    }

    Bild* schluessel = nullptr;
    Bild* panel = nullptr;
};

// The panel is shown at 6, 134, so the map lies 100 pixels to the right of its corner and 60 below
// it.
constexpr int KX = 106, KY = 194;  // the map's place on the screen in these tests

TEST_F(Weltkarte_Test, PointingAtACountrysAreaFindsThatCountry)
{
    for (int land = 0; land < LAENDER_ANZAHL; land++) {
        int x = 0, y = 0;
        ASSERT_TRUE(Punkt_Von(land, &x, &y)) << "country " << land << " has no area on the key map";
        Show_Weltkarte(panel, 6, 134, land);
        EXPECT_EQ(Weltkarte_Teil(), Land_Tabelle[land].teil);
        Maus_Bewegen(KX + x, KY + y);
        int erwartet = land;
        // Two countries can share a section and a colour, and then the mouse cannot tell them
        // apart.
        for (int j = 0; j < land; j++)
            if (Land_Tabelle[j].teil == Land_Tabelle[land].teil && Land_Tabelle[j].farbe == Land_Tabelle[land].farbe) {
                erwartet = j;  // a country of the same key colour and a lower number wins
                break;
            }
        EXPECT_EQ(Find_Weltkarte_Land(KX, KY), erwartet) << "country " << land;
    }
}

TEST_F(Weltkarte_Test, ThePanelOpensOnceAndTheMapIsRestoredOffTheCountries)
{
    int x8, y8, x0, y0;
    ASSERT_TRUE(Punkt_Von(8, &x8, &y8));
    ASSERT_TRUE(Punkt_Von(0, &x0, &y0));
    // Country 22 counts as already under the mouse, so opening its panel is not recorded and the
    // list below holds just 8 and 0.
    Show_Weltkarte(panel, 6, 134, 22);
    ASSERT_EQ(Weltkarte_Land_Unter_Maus(), 22);
    Maus_Bewegen(KX + x8, KY + y8);
    EXPECT_EQ(Find_Weltkarte_Land(KX, KY), 8);
    EXPECT_EQ(Find_Weltkarte_Land(KX, KY), 8);
    Maus_Bewegen(KX + x0, KY + y0);
    EXPECT_EQ(Find_Weltkarte_Land(KX, KY), 0);
    EXPECT_EQ(Statistik_WM_Aufrufe(), (std::vector<int>{357 + 8, 357 + 0})) << "each country's panel once";
    // the sea: every pixel of the section off the countries
    int sx = -1, sy = -1;
    // The search reads the key map without a section offset, so the section shown here has to be
    // the one in its top left corner.
    for (int y = 0; y < KARTEN_TEIL_HO && sx < 0; y++)
        for (int x = 0; x < KARTEN_TEIL_BR && sx < 0; x++)
            if (Schluessel(x, y) == 0) sx = x, sy = y;
    ASSERT_GE(sx, 0);
    // Paints over the map in a colour that a restored section replaces. Without it, a map that was
    // never redrawn would pass unnoticed.
    Fill_Rect(&Screen_Bild, KX, KY, KARTEN_TEIL_BR, KARTEN_TEIL_HO, 0xF81F);
    Maus_Bewegen(KX + sx, KY + sy);
    EXPECT_EQ(Find_Weltkarte_Land(KX, KY), -1);
    EXPECT_NE(Screen(KX + x0, KY + y0), 0xF81F) << "the plain section is shown again";
    EXPECT_EQ(Weltkarte_Land_Unter_Maus(), -1);
    Maus_Bewegen(600, 10);
    EXPECT_EQ(Find_Weltkarte_Land(KX, KY), -1) << "off the map";
}

TEST_F(Weltkarte_Test, BrighteningTouchesOnlyTheCountry)
{
    Show_Weltkarte(panel, 6, 134, 0);
    Bild* flach = Alloc_Bild(KARTEN_TEIL_BR, KARTEN_TEIL_HO, 16);
    // The country is brightened on a flat colour, so the result can be worked out: 8 * 2.2 = 17.6
    // becomes 17 and 16 * 2.2 = 35.2 becomes 35. The corner pixel lies outside country 3 and has
    // to keep its value.
    Fill_Rect(flach, 0, 0, KARTEN_TEIL_BR, KARTEN_TEIL_HO, 0x4208);  // red 8, green 16, blue 8
    Draw_Land_Markiert(flach, 0, 0, 3);
    int x3, y3;
    ASSERT_TRUE(Punkt_Von(3, &x3, &y3));
    EXPECT_EQ(Read_Pixel(flach, x3, y3), 0x8C71u) << "each channel times 2.2: red 17, green 35, blue 17";
    EXPECT_EQ(Read_Pixel(flach, 0, 0), 0x4208u);
    Free_Bild(flach);
    Free_Weltkarte();
    EXPECT_EQ(Weltkarte_Teil(), -1);
    EXPECT_EQ(Find_Weltkarte_Land(KX, KY), -1) << "no section loaded";
}

}  // namespace
