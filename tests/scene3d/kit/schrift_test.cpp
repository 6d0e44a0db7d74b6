/*
 * Draws short texts into small RGB 555 pictures and judges the glyphs by where ink lands. One
 * helper counts inked pixels in a range of columns over the whole height, the other in a single
 * row. Ink means a pixel other than 0, so the tests draw in nonzero colours and need a freshly
 * allocated picture to start out as zeros. Accented letters are compared pixel by pixel with their
 * base letters.
 */
#include "scene3d/kit/schrift.h"

#include <gtest/gtest.h>

namespace {

// Counts columns x0 up to but not including x1, so adjoining ranges share no pixel. The range is
// not clamped and must lie within the picture.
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
    // The pen starts at x = 2, so the cells begin at 2, 9, 16 and 23: H takes columns 2 to 8, the
    // two empty cells 9 to 22 and i 23 to 29.
    Kit_Draw_Text(pm.get(), 2, 1, 28512, "H \xE4i");
    EXPECT_GT(Gesetzt(*pm, 2, 9), 6) << "H";
    EXPECT_EQ(Gesetzt(*pm, 9, 23), 0) << "a blank and a character the font does not hold (a sigma) stay empty";
    EXPECT_GT(Gesetzt(*pm, 23, 30), 2) << "i";
    EXPECT_EQ(Gesetzt(*pm, 0, 2) + Gesetzt(*pm, 30, 40), 0);
    for (int x = 0; x < 40; x++)
        for (int y = 0; y < 12; y++) {
            const uint32_t p = Pixelmap_Pixel(pm.get(), x, y);
            EXPECT_TRUE(p == 0 || p == 28512);
        }
    // Half outside on every side: clipped, nothing written beyond the picture.
    Kit_Draw_Text(pm.get(), -4, -5, 0x7FFF, "WW");
    // Only columns 36 to 39 and rows 8 to 11 of the first W can fall inside; the second starts at
    // 43, wholly outside.
    Kit_Draw_Text(pm.get(), 36, 8, 0x7FFF, "WW");
    EXPECT_EQ(pm->pixels.size(), 40u * 12 * 2);
}

int Zeile(const br_pixelmap& pm, int y)
{
    int n = 0;
    for (int x = 0; x < pm.width; x++) n += Pixelmap_Pixel(&pm, x, y) != 0;
    return n;
}

// Ticker lines and labels are read at a glance: a capital or digit that lost
// its top row reads as another letter ("Der" as "Uer", "Tor" as "lor").
TEST(Kit_Schrift_Test, CapitalsAndDigitsFillTheFullHeightAndLowerCaseStartsLower)
{
    struct Fall {
        const char* zeichen;
        bool oben;   // row 0 is inked
    };
    // Lower-case letters with an ascender, a dot or a descender are left out, because the loop
    // wants rows 7 and 8 empty for both groups and row 0 empty for the second.
    const Fall faelle[] = {{"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", true}, {"acemnorsuvwxz", false}};
    for (const Fall& f : faelle)
        for (const char* c = f.zeichen; *c; c++) {
            auto pm = Pixelmap_Allocate(BR_PMT_RGB_555, KIT_SCHRIFT_BREITE, KIT_SCHRIFT_HOEHE);
            const char text[2] = {*c, 0};
            Kit_Draw_Text(pm.get(), 0, 0, 1, text);
            EXPECT_EQ(Zeile(*pm, 0) > 0, f.oben) << *c;
            EXPECT_GT(Zeile(*pm, 6), 0) << *c << " stands on the baseline";
            EXPECT_EQ(Zeile(*pm, 7) + Zeile(*pm, 8), 0) << *c << " has no descender";
            EXPECT_EQ(Gesetzt(*pm, 0, 1) + Gesetzt(*pm, 6, 7), 0) << *c << " keeps a blank column on each side";
        }
    auto pm = Pixelmap_Allocate(BR_PMT_RGB_555, KIT_SCHRIFT_BREITE, KIT_SCHRIFT_HOEHE);
    Kit_Draw_Text(pm.get(), 0, 0, 1, "T");
    // Five is the 7-pixel cell less its blank column on each side.
    EXPECT_EQ(Zeile(*pm, 0), 5) << "the T's bar";
}

// The names' accented letters are their base letter with a mark over it
// (a cedilla under it): "M\x82ndez" reads as "Méndez", neither "M ndez" nor
// "Mendez", and a capital's mark does not run into the line above.
TEST(Kit_Schrift_Test, AccentedLettersAreTheirBaseLetterWithAMark)
{
    struct Fall {
        unsigned char zeichen;
        char basis;
    };
    const Fall faelle[] = {{0x82, 'e'}, {0xA0, 'a'}, {0xA1, 'i'}, {0xA4, 'n'}, {0x94, 'o'}, {0x81, 'u'},
                           {0x98, 'y'}, {0x87, 'c'}, {0x90, 'E'}, {0x8E, 'A'}, {0x80, 'C'}, {0xA5, 'N'}};
    auto zeichnen = [](unsigned char c) {
        auto pm = Pixelmap_Allocate(BR_PMT_RGB_555, KIT_SCHRIFT_BREITE, KIT_SCHRIFT_HOEHE);
        const char text[2] = {static_cast<char>(c), 0};
        Kit_Draw_Text(pm.get(), 0, 0, 1, text);
        return pm;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.zeichen));
        auto pm = zeichnen(f.zeichen);
        auto basis = zeichnen(static_cast<unsigned char>(f.basis));
        const bool klein = f.basis >= 'a', cedille = f.zeichen == 0x80 || f.zeichen == 0x87;
        int anders_oben = 0, anders_unten = 0;
        for (int y = 0; y < KIT_SCHRIFT_HOEHE; y++)
            for (int x = 0; x < KIT_SCHRIFT_BREITE; x++) {
                const bool a = Pixelmap_Pixel(pm.get(), x, y) != 0, b = Pixelmap_Pixel(basis.get(), x, y) != 0;
                // Rows 0 and 1 count as the zone of the mark, the rows from 2 down as the letter
                // itself.
                if (a != b) (y < 2 ? anders_oben : anders_unten)++;
            }
        if (cedille) {
            EXPECT_EQ(anders_oben, 0);
            EXPECT_GT(Zeile(*pm, 7) + Zeile(*pm, 8), 0) << "the cedilla hangs below";
        } else if (klein && f.basis != 'i') {
            EXPECT_GT(anders_oben, 0) << "the mark above";
            EXPECT_EQ(anders_unten, 0) << "the letter itself unchanged";
        } else {
            // Capitals and i get the weaker check: a capital already fills row 0 and the i has a
            // dot where the mark goes, so their own shape may change.
            EXPECT_GT(anders_oben, 0) << "the mark above";
        }
        EXPECT_GT(Zeile(*pm, 6), 0) << "on the baseline";
        EXPECT_EQ(Gesetzt(*pm, 0, 1) + Gesetzt(*pm, 6, 7), 0) << "a blank column on each side";
        if (!klein) {
            EXPECT_GT(Zeile(*pm, 1), 0) << "the capital keeps its top below the mark";
        }
    }
}

}   // namespace
