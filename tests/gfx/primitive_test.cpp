/*
 * Checks the drawing primitives on small pictures and on the emulated screen: blending, scaling,
 * turning, lines, frames, palette remapping, wipes, sprites and colour arithmetic. Most tests
 * allocate pictures through the fixture's Halten, call one primitive and compare single pixels or
 * a list of the non-zero ones. Freshly allocated pictures are expected to be zero, which lets a
 * test tell "nothing was drawn" from a result. Refused calls are recognised by the captured error
 * text, whose lines must match in number and order.
 */
#include "gfx/primitive.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx/sprite.h"
#include "support/bild_test.h"

namespace {

// Pixel (x, y) holds y * 256 + x + 1 (never 0).
Bild* Primitiv_Muster(int br, int ho)
{
    // Distinct values let a test tell which source pixel arrived where. This holds up to a width
    // of 256, beyond which a row would repeat values of the next.
    Bild* b = Alloc_Bild(br, ho, 16);
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++) Setze(b, x, y, static_cast<uint16_t>(y * 256 + x + 1));
    return b;
}

// The non-zero pixels of a 16-bit picture as "x,y " pairs, row by row.
std::string Gesetzt(const Bild* b)
{
    // Gives the coordinates in a fixed order, so two lines that set the same pixels compare equal
    // whatever direction they were drawn in.
    std::string s;
    for (int y = 0; y < b->Map->Ho; y++)
        for (int x = 0; x < b->Map->Br; x++)
            if (Px(b, x, y)) s += std::to_string(x) + "," + std::to_string(y) + " ";
    return s;
}

using Primitive_Test = Bild_Test;

}  // namespace

TEST_F(Primitive_Test, BlendMixesChannelsAtTheLevel)
{
    // Widths 2 and 3 select the two ways of mixing. At level 8 blue 31 in both pictures gives (31
    // * 8 + 31 * 8) / 16 = 31 when mixed pixel by pixel, but 15 + 15 = 30 when each picture is
    // divided first. That is the difference between 0x781F and 0x781E.
    struct Fall {
        const char* name;
        uint16_t erstes, zweites;
        int stufe, breite, modus;
        uint16_t ergebnis;
    } faelle[] = {
        {"level 0 gives the first", 0x1234, 0xFFFF, 0, 2, BLEND_MISCHEN, 0x1234},
        {"level 16 gives the second", 0x1234, 0xFFFF, 16, 2, BLEND_MISCHEN, 0xFFFF},
        {"level 0, odd width", 0x1234, 0xFFFF, 0, 3, BLEND_MISCHEN, 0x1234},
        {"white over black at 8", 0x0000, 0xFFFF, 8, 2, BLEND_MISCHEN, 0x7BEF},
        {"black over white at 8", 0xFFFF, 0x0000, 8, 3, BLEND_MISCHEN, 0x7BEF},
        // blue 31 in both: one by one it stays, in pairs it is divided per picture
        {"shared blue kept on odd widths", 0x001F, 0xF81F, 8, 3, BLEND_MISCHEN, 0x781F},
        {"shared blue divided on even widths", 0x001F, 0xF81F, 8, 2, BLEND_MISCHEN, 0x781E},
        {"mode 2: a second pixel of 0 keeps the first", 0x1234, 0x0000, 8, 2, BLEND_MASKE, 0x1234},
        {"mode 2 mixes elsewhere", 0x0000, 0xFFFF, 8, 2, BLEND_MASKE, 0x7BEF},
        {"unknown mode writes nothing", 0x1234, 0xFFFF, 8, 2, 7, 0x0000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild* a = Halten(Voll(f.breite, 2, f.erstes));
        Bild* b = Halten(Voll(f.breite, 2, f.zweites));
        Bild* z = Halten(Alloc_Bild(f.breite, 2, 16));
        Blend_Bild(a, b, z, 0, 0, f.modus, f.stufe);
        // The first pixel of the first row and the last of the second are checked, so a row that
        // stops early or starts in the wrong place shows up.
        EXPECT_EQ(Px(z, 0, 0), f.ergebnis);
        EXPECT_EQ(Px(z, f.breite - 1, 1), f.ergebnis);
    }
}

TEST_F(Primitive_Test, BlendOnA15BitScreenUsesRgb555)
{
    Grafik_Test_Modus(0x110);
    Bild* a = Halten(Voll(2, 1, 0x0000, 15));
    Bild* b = Halten(Voll(2, 1, 0x7FFF, 15));
    Bild* z = Halten(Alloc_Bild(2, 1, 15));
    Blend_Bild(a, b, z, 0, 0, BLEND_MISCHEN, 8);
    // Half of 31 is 15 in each of the three channels: 15 * 1024 + 15 * 32 + 15 = 0x3DEF. With a
    // 565 split the same bits would mix differently.
    EXPECT_EQ(Px(z, 1, 0), 0x3DEF);
}

TEST_F(Primitive_Test, BlendStepsEndOnTheFirstPictureOnTheScreen)
{
    // A black second picture makes the last step exact: (first * 64 + 0) / 64 is the first picture
    // again.
    Bild* a = Halten(Voll(4, 2, 0xFFFF));
    Bild* b = Halten(Voll(4, 2, 0x0000));
    Bild* z = Halten(Alloc_Bild(4, 2, 16));
    Blend_Bild(a, b, z, 10, 20, BLEND_STUFEN, 0);
    // step 6: (first x 64 + second) / 64
    EXPECT_EQ(Px(z, 0, 0), 0xFFFF);
    EXPECT_EQ(Screen_Px(10, 20), 0xFFFF);
    EXPECT_EQ(Screen_Px(13, 21), 0xFFFF);
    // The picture covers columns 10 to 13, so column 14 must be untouched.
    EXPECT_EQ(Screen_Px(14, 21), 0x0000);
}

TEST_F(Primitive_Test, BlendRefusesMissingAndSmallPictures)
{
    Bild* a = Halten(Voll(4, 4, 0xFFFF));
    Bild* klein = Halten(Voll(4, 3, 0xFFFF));
    Bild* z = Halten(Alloc_Bild(4, 4, 16));
    Blend_Bild(a, klein, z, 0, 0, BLEND_MISCHEN, 8);
    EXPECT_EQ(Px(z, 3, 3), 0) << "the second picture is too small: nothing is mixed";
    Blend_Bild(a, nullptr, nullptr, 0, 0, BLEND_MISCHEN, 8);
    Blend_Bild(nullptr, a, z, 0, 0, BLEND_MISCHEN, 8);
    // The two lines belong to the last two calls. The picture that is merely too small is refused
    // without a report, and a missing second picture together with a missing destination gives one
    // number, not two.
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "PROGFEHLERNR: 7013\nPROGFEHLERNR: 7010\n");
}

TEST_F(Primitive_Test, BlendPixelMixesThePixelWithTheColour)
{
    // The result replaces the second argument. The level is the pixel's share: at 8 black and
    // white meet halfway, at 16 the colour has no weight left.
    uint16_t farbe = 0xFFFF, pixel = 0x0000;
    Blend_Pixel(&farbe, &pixel, 8);
    EXPECT_EQ(pixel, 0x7BEF);
    farbe = 0x1234, pixel = 0xFFFF;
    Blend_Pixel(&farbe, &pixel, 16);
    EXPECT_EQ(pixel, 0xFFFF) << "level 16 keeps the pixel";
}

TEST_F(Primitive_Test, ScaleRepeatsColumnsAndRowsAndRefusesOutsideItsLimits)
{
    Bild* q = Halten(Primitiv_Muster(100, 50));
    Bild* z = Halten(Alloc_Bild(200, 100, 16));
    Scale_Bild(q, z, 200, 100);
    // Odd steps of 13 and 7 reach both even and odd coordinates, so both copies of a doubled row
    // or column are sampled.
    for (int y = 0; y < 100; y += 13)
        for (int x = 0; x < 200; x += 7) ASSERT_EQ(Px(z, x, y), Px(q, x / 2, y / 2)) << x << "," << y;
    Bild* leer = Halten(Alloc_Bild(1025, 10, 16));
    Scale_Bild(q, leer, 1025, 10);
    EXPECT_EQ(Gesetzt(leer), "") << "wider than 1024";
    Bild* klein = Halten(Alloc_Bild(199, 100, 16));
    Scale_Bild(q, klein, 200, 100);
    EXPECT_EQ(Gesetzt(klein), "") << "a destination narrower than the scaled picture";
    Bild* halb = Halten(Alloc_Bild(50, 25, 16));
    Scale_Bild(q, halb, 50, 25);
    // Halving picks every second pixel and does not average: (49, 24) comes from (98, 48).
    EXPECT_EQ(Px(halb, 49, 24), Px(q, 98, 48));
}

TEST_F(Primitive_Test, RotateTurnsAQuarterEitherWay)
{
    // Direction 3 turns clockwise: the bottom left 257 moves to the top left and the top left 1 to
    // the top right. Direction 0 turns the other way, bringing the top right 3 to the top left.
    struct Fall {
        int richtung;
        uint16_t erwartet[3][2];  // rows of the 2 x 3 result
    } faelle[] = {
        // source rows: 1 2 3 / 257 258 259
        {3, {{257, 1}, {258, 2}, {259, 3}}},
        {0, {{3, 259}, {2, 258}, {1, 257}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.richtung);
        Bild* b = Halten(Primitiv_Muster(3, 2));
        Rotate_Bild(b, f.richtung);
        ASSERT_EQ(b->Map->Br, 2);
        ASSERT_EQ(b->Map->Ho, 3);
        // The same picture object is turned, so its row length must follow the new width: 2 pixels
        // of 2 bytes, down from 6.
        EXPECT_EQ(b->Map->Zeilen_Bytes, 4);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 2; x++) EXPECT_EQ(Px(b, x, y), f.erwartet[y][x]) << x << "," << y;
    }
    Bild* acht = Halten(Alloc_Bild(3, 2, 8));
    Rotate_Bild(acht, 3);
    EXPECT_EQ(acht->Map->Br, 3) << "8-bit pictures are not turned";
}

TEST_F(Primitive_Test, LinesMoveTheirEndsIntoThePicture)
{
    // Horizontal and vertical lines leave out the end with the larger coordinate, whichever end is
    // given first, so a single point draws nothing. Slanting lines include both ends. In the moved
    // case (-8, 0) becomes (0, 0) and (11, 3) becomes (3, 3), which gives a true diagonal;
    // clipping would have kept the flat slope of 3 in 19.
    struct Fall {
        const char* name;
        int br, ho, x1, y1, x2, y2;
        const char* pixel;
    } faelle[] = {
        {"horizontal: the far end is left out", 12, 1, 0, 0, 10, 0, "0,0 1,0 2,0 3,0 4,0 5,0 6,0 7,0 8,0 9,0 "},
        {"horizontal backwards", 12, 1, 3, 0, 0, 0, "0,0 1,0 2,0 "},
        {"vertical", 2, 4, 1, 3, 1, 0, "1,0 1,1 1,2 "},
        {"slanting: both ends", 4, 2, 0, 0, 3, 1, "0,0 1,0 2,1 3,1 "},
        {"slanting backwards gives the same pixels", 4, 2, 3, 1, 0, 0, "0,0 1,0 2,1 3,1 "},
        {"steep", 2, 4, 0, 0, 1, 3, "0,0 0,1 1,2 1,3 "},
        {"a horizontal line below the picture", 4, 2, 0, 2, 3, 2, ""},
        {"a vertical line left of the picture", 4, 2, -1, 0, -1, 1, ""},
        {"ends moved, not clipped", 4, 4, -8, 0, 11, 3, "0,0 1,1 2,2 3,3 "},
        {"a point", 4, 2, 1, 1, 1, 1, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Bild* b = Halten(Alloc_Bild(f.br, f.ho, 16));
        Draw_Line(b, f.x1, f.y1, f.x2, f.y2, 0xFFFF);
        EXPECT_EQ(Gesetzt(b), f.pixel);
    }
}

TEST_F(Primitive_Test, LineAcrossTheScreenStopsBeforeItsLastColumn)
{
    // The ends move to columns 0 and 639, and the far end of a horizontal line is left out, so 638
    // is the last column drawn.
    Draw_Line(&Screen_Bild, -50, 5, 700, 5, 0xF800);
    EXPECT_EQ(Screen_Px(0, 5), 0xF800);
    EXPECT_EQ(Screen_Px(638, 5), 0xF800);
    EXPECT_EQ(Screen_Px(639, 5), 0);
    EXPECT_EQ(Screen_Px(0, 4), 0);
    Draw_Line(&Screen_Bild, 0, 0, 3, 1, 0x07E0);
    EXPECT_EQ(Screen_Px(1, 0), 0x07E0);
    EXPECT_EQ(Screen_Px(3, 1), 0x07E0);
    EXPECT_EQ(Screen_Px(1, 1), 0);
}

TEST_F(Primitive_Test, FrameOutlinesTheRectangleBeforeItsFarCorner)
{
    Bild* b = Halten(Alloc_Bild(24, 20, 16));
    Draw_Frame(b, 10, 10, 20, 15, 0xFFFF);
    int anzahl = 0;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 24; x++) {
            // The second corner (20, 15) is exclusive: the frame spans columns 10 to 19 and rows
            // 10 to 14.
            bool rand = (x >= 10 && x <= 19 && (y == 10 || y == 14)) || (y >= 10 && y <= 14 && (x == 10 || x == 19));
            EXPECT_EQ(Px(b, x, y) != 0, rand) << x << "," << y;
            anzahl += Px(b, x, y) != 0;
        }
    // Two rows of 10 and two columns with 3 pixels between them make 26; corners count once.
    EXPECT_EQ(anzahl, 26);
    Draw_Frame(nullptr, 0, 0, 1, 1, 0);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "PROGFEHLERNR: 7016\n");
}

TEST_F(Primitive_Test, PixelsOutsideThePicture)
{
    Bild* b = Halten(Primitiv_Muster(4, 3));
    // 2 * 256 + 3 + 1 = 516.
    EXPECT_EQ(Read_Pixel(b, 3, 2), 516u);
    // Column 4 would be the start of the next row in memory, value 257, if only the address were
    // checked.
    EXPECT_EQ(Read_Pixel(b, 4, 0), 0u) << "at (width, 0)";
    EXPECT_EQ(Read_Pixel(b, -1, 0), 0u);
    Write_Pixel(b, 1, 1, 0xABCD);
    EXPECT_EQ(Px(b, 1, 1), 0xABCD);
    Write_Pixel(b, 0, 3, 0xABCD);
    // One line for the write below the picture; the reads outside returned 0 without a report.
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "PROGFEHLERNR: 7103\n");
    Write_Pixel(&Screen_Bild, 639, 479, 0x1234);
    EXPECT_EQ(Screen_Px(639, 479), 0x1234);
    EXPECT_EQ(Read_Pixel(&Screen_Bild, 639, 479), 0x1234u);
}

TEST_F(Primitive_Test, ReplaceColorInAPictureAndOnTheScreen)
{
    Bild* b = Halten(Voll(4, 4, 0x1111));
    Replace_Color(b, 2, 2, 10, 10, 0x1111, 0x2222);
    EXPECT_EQ(Px(b, 1, 1), 0x1111);
    EXPECT_EQ(Px(b, 3, 3), 0x2222) << "the rectangle is cut to the picture";
    Fill_Rect(&Screen_Bild, 0, 0, 8, 8, 0x1111);
    Replace_Color(&Screen_Bild, 4, 0, 8, 8, 0x1111, 0x3333);
    EXPECT_EQ(Screen_Px(3, 0), 0x1111);
    EXPECT_EQ(Screen_Px(4, 7), 0x3333);
    EXPECT_EQ(Screen_Px(8, 0), 0) << "other colours stay";
}

TEST_F(Primitive_Test, RemapUsesTheNearestEntryButNeverTheEnds)
{
    uint8_t quelle_pal[768] = {}, ziel_pal[768] = {};
    // destination: entry 0 and 255 match exactly, 7 and 9 are near
    ziel_pal[3 * 7] = 60;
    ziel_pal[3 * 9 + 2] = 60;
    ziel_pal[3 * 255] = 63;
    quelle_pal[3 * 1] = 63;      // red: 255 would be exact, 7 is the nearest allowed
    quelle_pal[3 * 2 + 2] = 63;  // blue: 9
    Bild* q = Halten(Alloc_Bild(4, 1, 8));
    Bild* z = Halten(Alloc_Bild(4, 1, 8));
    const uint8_t pixel[4] = {1, 2, 0, 3};
    std::memcpy(q->Map->Pixel, pixel, 4);
    std::memset(z->Map->Pixel, 200, 4);
    Remap_Palette(q, z, quelle_pal, ziel_pal, 0, 256);
    EXPECT_EQ(z->Map->Pixel[0], 7);
    EXPECT_EQ(z->Map->Pixel[1], 9);
    EXPECT_EQ(z->Map->Pixel[2], 200) << "under a source 0 the destination stays";
    // Source entry 3 is black, and so is destination entry 0, but that one is excluded as well.
    EXPECT_EQ(z->Map->Pixel[3], 1) << "black: the first of the equal entries 1..254";
    Remap_Palette(nullptr, z, quelle_pal, ziel_pal, 0, 256);
    Remap_Palette(q, nullptr, quelle_pal, ziel_pal, 0, 256);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "PROGFEHLERNR: 7008\nPROGFEHLERNR: 7009\n");
}

TEST_F(Primitive_Test, WipeWithOnlyTheLastStepShowsThePictureInPlace)
{
    Bild* hintergrund = Halten(Voll(640, 480, 0x0821));
    Bild* bild = Halten(Voll(40, 30, 0xF800));
    // Each point lies one pixel outside the 40 x 30 picture at (100, 200): above, below, to the
    // right or to the left. The region drawn therefore reaches past the picture on the side that
    // goes with the direction.
    struct Fall {
        int richtung, art;
        int hx, hy;  // a point of the region beside the picture: background
    } faelle[] = {{0, 1, 120, 199}, {1, 0, 120, 230}, {2, 3, 140, 200}, {3, 2, 99, 200}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.richtung);
        // Clearing the screen keeps the pixels of the previous direction from satisfying the
        // checks of this one.
        Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0);
        Wipe_Bild(bild, hintergrund, f.richtung, f.art, 100, 200, 0, 9);
        EXPECT_EQ(Screen_Px(100, 200), 0xF800);
        EXPECT_EQ(Screen_Px(139, 229), 0xF800);
        EXPECT_EQ(Screen_Px(f.hx, f.hy), 0x0821);
        EXPECT_EQ(Screen_Px(99, 199), 0) << "outside the region nothing is drawn";
    }
    // leaving downwards: frame 9 has moved the picture 511 rows down, out of sight
    Wipe_Bild(bild, hintergrund, 0, 0, 100, 200, 0, 9);
    EXPECT_EQ(Screen_Px(100, 200), 0x0821);
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0);
    Wipe_Bild(bild, hintergrund, 0, 2, 100, 200, 0, -1);
    EXPECT_EQ(Screen_Px(100, 200), 0) << "a kind that does not belong to the direction";
}

TEST(Farben, MixScaleAndConvert)
{
    EXPECT_EQ(Mix_Color_565(8, 0xFFFF, 0x0000), 0x7BEF);
    // The level weights the first colour here, the opposite of Blend_Bild, where level 16 gives
    // the second picture.
    EXPECT_EQ(Mix_Color_565(16, 0x1234, 0xFFFF), 0x1234);
    EXPECT_EQ(Mix_Color_555(8, 0x7FFF, 0x0000), 0x3DEF);
    EXPECT_EQ(Scale_Color(0xFFFF, 100), 0xFFFF);
    // Red: 0xF800 / 2 = 0x7C00, masked to 0x7800. Green: 0x07E0 / 2 = 0x03F0, masked to 0x03E0.
    // Blue: 15.5 becomes 16, and the sum is 0x7BF0.
    EXPECT_EQ(Scale_Color(0xFFFF, 50), 0x7BF0) << "red and green cut where they stand, blue 15.5 rounded up";
    EXPECT_EQ(Scale_Color(0x0003, 50), 0x0002) << "rounded to the nearest";
    // Green grows from 5 to 6 bits and its new lowest bit, 0x20, stays 0, so white does not become
    // 0xFFFF.
    EXPECT_EQ(Color_555_To_565(0x7FFF), 0xFFDF);
}

TEST(Farben, KeyToTransparent)
{
    // The first pixel is the key. Key pixels become 0, and pixels that were 0 become 1 so that
    // they do not turn transparent. With key 1 at 15 bits the results are those of doing the
    // second change first: 0 becomes 1, then 1 becomes 0.
    struct Fall {
        const char* name;
        int tiefe;
        std::vector<uint16_t> vorher, nachher;
    } faelle[] = {
        {"16 bits", 16, {5, 0, 5, 7}, {0, 1, 0, 7}},
        {"16 bits, key 0 changes nothing", 16, {0, 5, 0}, {0, 5, 0}},
        {"15 bits, key 0 changes nothing", 15, {0, 5, 0}, {0, 5, 0}},
        {"15 bits, key 1 takes the former 0 as well", 15, {1, 0, 2}, {0, 0, 2}},
        {"8 bits in pairs: an odd last pixel stays", 8, {5, 0, 5, 5, 5}, {0, 1, 0, 0, 5}},
        {"8 bits, key 0: the 0 pixels become 1", 8, {0, 3}, {1, 3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::vector<uint8_t> pixel;
        for (uint16_t v : f.vorher) {
            pixel.push_back(static_cast<uint8_t>(v));
            if (f.tiefe != 8) pixel.push_back(static_cast<uint8_t>(v >> 8));
        }
        // The last argument counts pixels, not bytes, while the buffer holds two bytes per pixel
        // at 15 and 16 bits, low byte first.
        Key_To_Transparent(pixel.data(), f.tiefe, f.vorher.size());
        for (size_t i = 0; i < f.nachher.size(); i++)
            EXPECT_EQ(f.tiefe == 8 ? pixel[i] : Lese_U16(&pixel[2 * i]), f.nachher[i]) << i;
    }
}

TEST_F(Primitive_Test, SpritesDrawWhatThePictureShowsAndSkipItsZeros)
{
    for (int tiefe : {16, 8}) {
        SCOPED_TRACE(tiefe);
        // 300 wide: runs longer than 126 in both kinds, a row ending transparent
        Bild* b = Halten(Alloc_Bild(300, 3, tiefe));
        // Row 0 is opaque up to column 199, row 1 is left empty and row 2 is opaque from column
        // 140 on. This gives runs of 200 and 160 drawn pixels and of 140 and 300 skipped ones.
        for (int x = 0; x < 300; x++) {
            uint16_t v = static_cast<uint16_t>(x < 200 ? (x % 200) + 1 : 0);
            if (tiefe == 8) {
                b->Map->Pixel[x] = static_cast<uint8_t>(x < 200 ? 7 : 0);
                b->Map->Pixel[600 + x] = static_cast<uint8_t>(x >= 140 ? 9 : 0);
            } else {
                Setze(b, x, 0, v);
                Setze(b, x, 2, static_cast<uint16_t>(x >= 140 ? 0xABCD : 0));
            }
        }
        Sprite* s = Make_Sprite(b);
        ASSERT_NE(s, nullptr);
        Bild* ziel = Halten(Alloc_Bild(310, 5, tiefe));
        std::memset(ziel->Map->Pixel, 0x55, static_cast<size_t>(ziel->Map->Zeilen_Bytes) * 5);
        Draw_Sprite(s, ziel, 5, 1);
        int bpp = Bytes_Pro_Pixel(tiefe);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 300; x++) {
                const uint8_t* q = b->Map->Pixel + y * b->Map->Zeilen_Bytes + x * bpp;
                const uint8_t* z = ziel->Map->Pixel + (y + 1) * ziel->Map->Zeilen_Bytes + (x + 5) * bpp;
                // A pixel is transparent when all its bytes are 0; the destination must then still
                // hold the 0x55 filled in before.
                bool leer = std::memcmp(q, "\0\0", static_cast<size_t>(bpp)) == 0;
                ASSERT_EQ(std::memcmp(z, leer ? "\x55\x55" : reinterpret_cast<const char*>(q), static_cast<size_t>(bpp)), 0)
                    << x << "," << y;
            }
        // clipped at the left edge and on the screen
        Draw_Sprite(s, ziel, -150, 0);
        // Starting at column -150, the first visible pixel is sprite column 150. At 16 bits its
        // value is 151, and the first byte is the low one.
        EXPECT_EQ(ziel->Map->Pixel[0], tiefe == 8 ? 7 : 151 & 0xFF);
        if (tiefe == 16) {
            Draw_Sprite(s, &Screen_Bild, 600, 478);
            // Column 639 shows sprite column 39, whose value is 39 + 1 = 40.
            EXPECT_EQ(Screen_Px(639, 478), 40);
            EXPECT_EQ(Screen_Px(600, 479), 0) << "the transparent row";
        }
        Free_Sprite(s);
    }
    EXPECT_EQ(Make_Sprite(&Screen_Bild), nullptr);
}

TEST_F(Primitive_Test, ScreenPaletteSetReadAndFaded)
{
    uint8_t pal[768] = {};
    pal[3 * 5] = 63;
    pal[3 * 5 + 1] = 10;
    pal[3 * 6 + 2] = 40;
    Set_Screen_Palette(pal);
    uint8_t r = 0, g = 0, b = 0;
    Get_Screen_Palette_Eintrag(5, &r, &g, &b);
    EXPECT_EQ(r, 63);
    EXPECT_EQ(g, 10);
    // Fades entries from 5 up to but not including 6.
    Fade_Screen_Palette(5, 6);
    Get_Screen_Palette_Eintrag(5, &r, &g, &b);
    EXPECT_EQ(r + g + b, 0) << "64 steps reach black";
    Get_Screen_Palette_Eintrag(6, &r, &g, &b);
    EXPECT_EQ(b, 40) << "entries from the end on stay";
    // Here the scale runs to 128: 64 is an even mix, and 128 gives the first colour alone.
    EXPECT_EQ(Mix_Color_128(0xFFFF, 0x0000, 64), 0x7BEF);
    EXPECT_EQ(Mix_Color_128(0x1234, 0xFFFF, 128), 0x1234);
}
