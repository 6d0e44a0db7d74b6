/*
 * Tests the font file format, the font files the game uses, and the text drawing built on them.
 * The first tests turn a Font_Datei into bytes and back, or damage those bytes and expect a
 * refusal. The drawing tests write a font of solid blocks to a temporary directory, load it
 * through the DOS path, and read pixels back from a picture or video memory, so expected columns
 * follow by adding glyph widths. The last test draws one page with each game font and compares a
 * hash of its pixels.
 */
#include "gfx/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A file that cannot be opened gives an empty vector, not an error, so callers find out when the
// parser refuses zero bytes.
std::vector<uint8_t> Datei_Lesen(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Three glyphs on a strip 5 wide and 2 high: each position is the sum of the widths before it (0,
// 2, 3), and pixel holds 5 * 2 = 10 values, row after row.
Font_Datei Kleiner_Font()
{
    Font_Datei f;
    f.erstes = 'a';
    f.letztes = 'c';
    f.hoehe = 2;
    f.positionen = {0, 2, 3};
    f.breiten = {2, 1, 2};
    f.streifen_breite = 5;
    f.pixel = {1, 0, 1, 0, 1, 0, 1, 1, 1, 0};
    return f;
}

}  // namespace

TEST(Font_Datei, WrittenFileReadsBackFieldForField)
{
    Font_Datei f = Kleiner_Font();
    f.wert = -3;
    f.palette[5] = 7;
    std::vector<uint8_t> bytes = Font_Datei_Bytes(f);
    // Each glyph costs 3 bytes, two for its position and one for its width, and each pixel one
    // byte: 781 + 9 + 10 = 800.
    ASSERT_EQ(bytes.size(), 781u + 3 * 3 + 10);
    EXPECT_EQ(bytes[772], 'a');
    EXPECT_EQ(bytes[776], 0xFD);  // the kept value, little-endian
    Font_Datei g;
    ASSERT_TRUE(Font_Datei_Lesen(bytes.data(), bytes.size(), g));
    EXPECT_EQ(g.wert, -3);
    EXPECT_EQ(g.palette[5], 7);
    EXPECT_EQ(g.positionen, f.positionen);
    EXPECT_EQ(g.breiten, f.breiten);
    EXPECT_EQ(g.pixel, f.pixel);
}

TEST(Font_Datei, BrokenFilesAreRefused)
{
    // Each case damages one thing in a valid file of 800 bytes. 'Z' (90) as last code lies below
    // 'a' (97). Offset 778 + 4 is the low byte of the third position: 4 plus its width 2 is 6,
    // past the strip's 5 columns. Offset 789 is the last byte before the pixels.
    struct Fall {
        const char* name;
        void (*verderben)(std::vector<uint8_t>& b);
    } faelle[] = {
        {"cut in the pixels", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"cut in the header", [](std::vector<uint8_t>& b) { b.resize(775); }},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"last before first", [](std::vector<uint8_t>& b) { b[773] = 'Z'; }},
        {"glyph past the strip", [](std::vector<uint8_t>& b) { b[778 + 2 * 2] = 4; }},
        {"pixels deeper than a byte", [](std::vector<uint8_t>& b) { b[780 + 3 * 3] = 24; }},
    };
    for (const Fall& f : faelle) {
        // Built anew for each case, so that one damage cannot hide behind another.
        std::vector<uint8_t> b = Font_Datei_Bytes(Kleiner_Font());
        f.verderben(b);
        Font_Datei g;
        EXPECT_FALSE(Font_Datei_Lesen(b.data(), b.size(), g)) << f.name;
    }
}

TEST(Generated_Fonts, CoverTheGermanTextsWithFixedDigitsAndFittingHeights)
{
    struct Fall {
        const char* datei;
        // Upper limit for the glyph height in rows; smaller fonts pass.
        int max_hoehe;
    } faelle[] = {{"helv08.fnt", 10}, {"helv09.fnt", 26}, {"helv11.fnt", 15}, {"helv13.fnt", 26}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        std::vector<uint8_t> b = Datei_Lesen(std::string(ELF_GAMEDIR) + "/font/" + fall.datei);
        Font_Datei f;
        ASSERT_TRUE(Font_Datei_Lesen(b.data(), b.size(), f));
        EXPECT_EQ(f.tiefe, 1);
        EXPECT_LE(f.hoehe, fall.max_hoehe);
        // The index is the code minus the first code, with no range check, so c must lie in
        // erstes..letztes.
        auto breite = [&](uint8_t c) { return f.breiten[static_cast<size_t>(c - f.erstes)]; };
        // Sums pixel values, which equals the number of inked pixels as long as they are 0 or 1,
        // as checked further down. Row y of the strip starts at y * streifen_breite, and the
        // glyph's columns start at its position.
        auto tinte = [&](uint8_t c) {
            int n = 0;
            for (int y = 0; y < f.hoehe; y++)
                for (int x = 0; x < breite(c); x++)
                    n += f.pixel[static_cast<size_t>(y * f.streifen_breite + f.positionen[c - f.erstes] + x)];
            return n;
        };
        // paragraph sign, umlauts and sharp s in code page 437
        for (uint8_t c : {0x15, 0x81, 0x84, 0x8E, 0x94, 0x99, 0x9A, 0xE1, int('A'), int('z'), int('%')}) {
            // The list runs from 0x15 to 0xE1, so these two checks also cover the digits, the
            // blank, the point, 'u' and 'x' looked up later without a check.
            ASSERT_GE(c, f.erstes);
            ASSERT_LE(c, f.letztes);
            EXPECT_GT(tinte(c), 0) << int(c);
        }
        // an umlaut differs from its letter
        EXPECT_GT(tinte(0x8E), tinte('A'));
        EXPECT_GT(tinte(0x81), tinte('u'));
        for (uint8_t c = '0'; c <= '9'; c++) EXPECT_EQ(breite(c), 5) << c;
        // the blank takes its own advance, never less than the point
        EXPECT_GE(breite(' '), breite('.'));
        EXPECT_EQ(tinte(' '), 0);
        for (uint8_t p : f.pixel) ASSERT_LE(p, 1);
        // "x" is a cross, the same mirrored left to right: a small one whose
        // left arms stood on one column read as a "k"
        auto punkt = [&](uint8_t c, int x, int y) {
            return f.pixel[static_cast<size_t>(y * f.streifen_breite + f.positionen[c - f.erstes] + x)];
        };
        // Start values beyond both ends: a glyph without ink leaves links above rechts, and the
        // assert below stops the test. Without it the mirror loop would run zero times and pass.
        int links = breite('x'), rechts = -1;
        for (int y = 0; y < f.hoehe; y++)
            for (int x = 0; x < breite('x'); x++)
                if (punkt('x', x, y)) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        ASSERT_LE(links, rechts);
        // Compares columns from both ends of the ink inwards. With ink in 1..5, k = 0 compares 1
        // with 5 and k = 2 compares 3 with itself.
        for (int y = 0; y < f.hoehe; y++)
            for (int k = 0; links + k <= rechts; k++)
                EXPECT_EQ(punkt('x', links + k, y), punkt('x', rechts - k, y)) << "row " << y << " column " << links + k;
    }
}

// ---- Drawing -----------------------------------------------------------------------

#include "app/zuruecksetzen.h"
#include "gfx/blit.h"
#include "platform/dos/dos.h"
#include "support/grafik_test.h"
#include "support/verzeichnis.h"
#include "system/bytes.h"

namespace {

// A test font from ' ' to 'z': letters solid blocks 3 wide, digits 5 wide
// but '7' 2 wide, 'W' 40 wide, 4 rows high.
std::vector<uint8_t> Block_Font()
{
    Font_Datei f;
    f.erstes = ' ';
    f.letztes = 'z';
    f.hoehe = 4;
    int x = 0;
    for (int c = f.erstes; c <= f.letztes; c++) {
        int w = c == 'W' ? 40 : c == '7' ? 2 : (c >= '0' && c <= '9') ? 5 : c == ' ' ? 2 : 3;
        // Running sum of the widths: ' ' at 0, '!' at 2, '"' at 5.
        f.positionen.push_back(static_cast<uint16_t>(x));
        f.breiten.push_back(static_cast<uint8_t>(w));
        x += w;
    }
    f.streifen_breite = static_cast<uint16_t>(x);
    f.pixel.assign(static_cast<size_t>(x) * f.hoehe, 1);
    // The blank is the first glyph, so its ink is columns 0 and 1 of each strip row; the 2 here
    // must match its width above.
    for (int r = 0; r < f.hoehe; r++)  // the blank has no ink
        for (int i = 0; i < 2; i++) f.pixel[static_cast<size_t>(r * x + i)] = 0;
    return Font_Datei_Bytes(f);
}

// Gives each test a fresh 640 x 10 picture of 16 bits per pixel with the block font set. A letter
// advances by 4 columns, 3 of ink and 1 of spacing, and a digit by 6.
class Text_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Grafik_Test_Modus(0x111);
        // The length is passed explicitly because the file holds zero bytes. Both temporaries live
        // until the string has copied the data, and both calls build the same bytes.
        dir.schreibe("font/block.fnt", std::string(reinterpret_cast<const char*>(Block_Font().data()), Block_Font().size()));
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        ASSERT_EQ(Init_Text_Scratch(), 1);
        font = Load_Font("C:\\ELFM\\FONT\\BLOCK.FNT", 0, 16);
        ASSERT_NE(font, nullptr);
        bild = Alloc_Bild(640, 10, 16);
        Set_Font(bild, font, 0, 1);
    }
    void TearDown() override
    {
        Free_Bild(bild);
        Free_Font(font);
        Grafik_Test_Ende();
        Alles_Zuruecksetzen();
    }

    // Two bytes a pixel, rows Br pixels apart; x and y are not checked against the picture.
    uint16_t Pixel(int x, int y) const { return Lese_U16(bild->Map->Pixel + 2 * (y * bild->Map->Br + x)); }
    // Columns that carry ink in the first row.
    std::vector<int> Tinte() const
    {
        // Anything but 0 counts as ink, so the background must be 0 before a test draws. Columns
        // come in ascending order, which makes front() and back() the outermost ones.
        std::vector<int> v;
        for (int x = 0; x < bild->Map->Br; x++)
            if (Pixel(x, 0)) v.push_back(x);
        return v;
    }

    Temp_Verzeichnis dir;
    // Stays null if an assert ends SetUp early; TearDown runs even then.
    Font* font = nullptr;
    Bild* bild = nullptr;
};

}  // namespace

TEST_F(Text_Test, TabsPlaceTheTextFromTheLeftEdgeOfThePicture)
{
    struct Fall {
        const char* text;
        // "abc" takes 3 * 4 = 12 columns, so ending at 100 it starts at 88 and its last ink is 88
        // + 8 + 2 = 98. 'W' with spacing is 41 wide: 320 - 41 / 2 = 300.
        int erste, letzte;  // first and last column with ink
    } faelle[] = {
        {"@TR0100abc", 88, 98},          // ends at 100 with its spacing
        {"@TR0100abc@TL0200def", 88, 210},
        {"@TZ0320W", 300, 339},          // 41 pixels wide, centred on 320
        {"@TL  52a", 52, 54},            // blanks read as 0
        {"a%b", 0, 12},                  // "%" = spacing + 5: b at 4 + 6
        {"@TR0100ab@C1c@TL0300d", 88, 302},  // a colour tag takes no room
        {"ab@", 0, 6},                   // a trailing "@" ends the text
        {"@TXab", 0, 10},                // after an unknown tab letter the text goes on
    };
    for (const Fall& f : faelle) {
        Fill_Rect(bild, 0, 0, 640, 10, 0);
        // x is 17 here, yet the expected columns count from 0, also for "a%b", which has no tab: x
        // does not shift the text.
        Draw_Text_Tags(bild, f.text, 17, 0, 0xFFFF, nullptr);
        std::vector<int> t = Tinte();
        // front() and back() on an empty vector would be undefined, so this has to stop the test.
        ASSERT_FALSE(t.empty()) << f.text;
        EXPECT_EQ(t.front(), f.erste) << f.text;
        EXPECT_EQ(t.back(), f.letzte) << f.text;
    }
    Fill_Rect(bild, 0, 0, 640, 10, 0);
    Draw_Text_Tags(bild, "a%b", 0, 0, 0xFFFF, nullptr);
    // The '%' leaves columns 4 to 9 bare although the font has a solid glyph for it.
    EXPECT_EQ(Tinte(), (std::vector<int>{0, 1, 2, 10, 11, 12}));
}

TEST_F(Text_Test, ColourTagsTakeTheTableEntryUntilTheNextTab)
{
    // The digit of the tag is the index. Entry 3 carries bits above the low 16 to show that they
    // are dropped.
    const uint32_t tabelle[4] = {0, 0, 0, 0xABCD07E0};
    Draw_Text_Tags(bild, "@C3a@TL0010b", 0, 0, 0xF800, nullptr);
    EXPECT_EQ(Pixel(0, 0), 0xF800) << "no table: the colour stays";
    Draw_Text_Tags(bild, "@C3a@TL0010b", 0, 0, 0xF800, tabelle);
    EXPECT_EQ(Pixel(0, 0), 0x07E0) << "the entry's low 16 bits";
    EXPECT_EQ(Pixel(10, 0), 0xF800) << "back to the caller's colour after the tab";
}

TEST_F(Text_Test, MarkUpIsRefusedWhereItCannotDraw)
{
    struct Fall {
        const char* name;
        Bild* ziel;
        int x, y;
    } faelle[] = {
        {"x above 8000", bild, 8001, 0},
        {"negative y", bild, 0, -1},
        {"the screen", &Screen_Bild, 0, 0},
    };
    for (const Fall& f : faelle) {
        // Nothing clears the picture between cases, so ink from one case would also fail the later
        // ones. Tinte() looks at bild; the screen's own memory is checked below, with a font set.
        Draw_Text_Tags(f.ziel, "abc", f.x, f.y, 0xFFFF, nullptr);
        EXPECT_TRUE(Tinte().empty()) << f.name;
    }
    Set_Font(&Screen_Bild, font, 0, 1);
    Draw_Text_Tags(&Screen_Bild, "abc", 0, 0, 0xFFFF, nullptr);
    EXPECT_EQ(Vram16(0), 0) << "the screen";
    // Screen_Bild outlives the test while TearDown frees the font, so the pointer must not stay
    // behind.
    Set_Font(&Screen_Bild, nullptr, 0, 1);

    Bild* acht = Alloc_Bild(64, 8, 8);
    Set_Font(acht, font, 0, 1);
    Draw_Text_Tags(acht, "abc", 0, 0, 0xFFFF, nullptr);
    for (int i = 0; i < 64 * 8; i++) ASSERT_EQ(acht->Map->Pixel[i], 0) << "8-bit picture";
    Free_Bild(acht);
}

TEST_F(Text_Test, GlyphsAreClippedToANarrowPicture)
{
    // 'a' at column 3 covers 3 to 5 and is 4 rows high, so only columns 3 and 4 of two rows fit;
    // 'b' and 'c' lie wholly outside.
    Bild* schmal = Alloc_Bild(5, 2, 16);
    Set_Font(schmal, font, 0, 1);
    // the line runs past the right and the bottom edge
    Draw_Text_Tags(schmal, "@TL0003abc", 0, 0, 0xFFFF, nullptr);
    EXPECT_EQ(Lese_U16(schmal->Map->Pixel + 2 * 3), 0xFFFF);
    // Index 5 + 4 is row 1, column 4, the last pixel of the picture.
    EXPECT_EQ(Lese_U16(schmal->Map->Pixel + 2 * (5 + 4)), 0xFFFF);
    Free_Bild(schmal);
}

TEST_F(Text_Test, WidthsCountTagLettersButTheTagWidthSkipsThem)
{
    // '@' counts nothing, but 'C' and '1' are measured like printed characters, giving 18 instead
    // of the 8 that "ab" takes.
    EXPECT_EQ(Text_Width(font, "@C1ab"), (3 + 1) + (5 + 1) + (3 + 1) + (3 + 1));
    EXPECT_EQ(Text_Width_To_Tag(font, "@C1ab"), 8);
    EXPECT_EQ(Text_Width_To_Tag(font, "ab@TL0100cd"), 8);
    EXPECT_EQ(Text_Width_To_Tag(font, "@TL0100cd"), 0);
    EXPECT_EQ(Text_Width_To_Tag(font, "a%"), 4 + 6);
    EXPECT_EQ(Text_Width(font, "a\x7F~"), 4) << "characters outside the font count 0";
}

TEST_F(Text_Test, PlainTextRecoloursTheFontOnceAndColourZeroKeepsIt)
{
    Draw_Text(bild, "ab", 2, 1, 0xF800);
    EXPECT_EQ(Pixel(2, 1), 0xF800);
    EXPECT_EQ(Pixel(1, 1), 0);
    EXPECT_EQ(font->Farbe, 0xF800);
    // Cleared so that the next check cannot pass on ink from the first call.
    Fill_Rect(bild, 0, 0, 640, 10, 0);
    Draw_Text(bild, "ab", 2, 1, 0);
    EXPECT_EQ(Pixel(2, 1), 0xF800);
    EXPECT_EQ(font->Farbe, 0xF800);
    Draw_Text_Right(bild, "a", 100, 1, 0x001F);
    // The text ends at 100 with its spacing: 100 - 4 = 96.
    EXPECT_EQ(Pixel(96, 1), 0x001F);
    EXPECT_EQ(Pixel(95, 1), 0);
}

TEST_F(Text_Test, OutlineStylesRimTheTextAndOnTheScreenThePictureStaysBehind)
{
    Set_Font(bild, font, TEXT_UMRISS_DUNKEL, 1);
    Draw_Text(bild, "a", 10, 0, 0xFFFF);
    // the glyph starts one pixel in; the dark rim lies left and right of it
    EXPECT_EQ(Pixel(11, 1), 0xFFFF);
    // The rim colour is 0x0001 and not 0, which tells it from an untouched pixel.
    EXPECT_EQ(Pixel(10, 1), 0x0001);
    EXPECT_EQ(Pixel(14, 1), 0x0001);
    EXPECT_EQ(Pixel(11, 0), 0x0001) << "diagonal";

    Set_Font(&Screen_Bild, font, 0, 1);
    Draw_Text(&Screen_Bild, "a", 0, 0, 0x07E0);
    EXPECT_EQ(Vram16(0), 0x07E0);
    // Vram16 takes a byte offset: 2 * 3 is column 3, the spacing after the glyph.
    EXPECT_EQ(Vram16(2 * 3), 0);
    Set_Font(&Screen_Bild, nullptr, 0, 1);
}

TEST_F(Text_Test, BoxedMarkUpGivesDigitsTheFixedPitch)
{
    Draw_Text_Tags_Box(bild, "77a", 10, 2, 0xF800, nullptr);
    std::vector<int> reihe;
    for (int x = 0; x < 40; x++)
        if (Pixel(x, 2)) reihe.push_back(x);
    // Each '7' has only 2 columns of ink but advances by 6, so they start at 10 and 16 and the 'a'
    // at 22.
    EXPECT_EQ(reihe, (std::vector<int>{10, 11, 16, 17, 22, 23, 24}));
    EXPECT_EQ(Pixel(10, 2), 0xF800);
    EXPECT_EQ(Pixel(10, 1), 0) << "laid at y = 2";
}

TEST_F(Text_Test, FastTextWritesGlyphsAndClearsTheDigitGap)
{
    // A background other than 0 separates pixels left alone from pixels cleared to 0.
    Fill_Rect(bild, 0, 0, 640, 10, 0x1234);
    Draw_Text_Fast(bild, "a%b", 0, 0, 0xFFFF);
    EXPECT_EQ(Pixel(0, 0), 0xFFFF);
    EXPECT_EQ(Pixel(3, 0), 0x1234) << "spacing is not painted";
    EXPECT_EQ(Pixel(4, 0), 0) << "the gap is cleared";
    EXPECT_EQ(Pixel(10, 0), 0xFFFF);
    Fill_Rect(bild, 0, 0, 640, 10, 0);
    // '@' covers 630 to 632 and 'T' 634 to 636. 'L' would need 638 to 640, one more than the
    // picture has, and is left out whole.
    Draw_Text_Fast(bild, "@TL0100ab", 630, 0, 0xFFFF);
    EXPECT_EQ(Pixel(630, 0), 0xFFFF) << "no tags here: '@' is a glyph";
    EXPECT_EQ(Pixel(636, 0), 0xFFFF) << "'T' ends at 636 + 2 = 639";
    EXPECT_EQ(Pixel(638, 0), 0) << "'L' would pass x = 639: the text ends";
}

TEST_F(Text_Test, ProportionalSheetFindsGlyphsFromItsMarkerRow)
{
    Bild* sheet = Alloc_Bild(12, 2, 16);
    auto setze = [&](int x, int y, uint16_t v) { Schreibe_U16(sheet->Map->Pixel + 2 * (y * 12 + x), v); };
    for (int x = 0; x < 12; x++) setze(x, 0, 0x0100);
    // A glyph lies between two markers: code 32 in columns 1 to 4, code 33 in 6 to 8.
    for (int x : {0, 5, 9}) setze(x, 0, 0xF81F);  // markers
    EXPECT_EQ(Sheet_Char_Width(sheet, 32), 4);
    EXPECT_EQ(Sheet_Char_Width(sheet, 33), 3);
    // One column goes between neighbours and none after the last: two gaps for three characters.
    EXPECT_EQ(Text_Width_Sheet(sheet, "  !"), 4 + 4 + 3 + 2);
    // The sheet measured above already holds the first of the five places, so these four widths
    // fill the rest.
    for (int i = 0; i < 4; i++) ASSERT_GE(Get_Sheet_Index(Alloc_Bild(20 + i, 1, 16)), 0);
    Bild* sechste = Alloc_Bild(99, 1, 16);
    EXPECT_EQ(Get_Sheet_Index(sechste), -1) << "five sheet sizes at most";
    EXPECT_EQ(Text_Width_Sheet(sechste, "a"), -1);
}

TEST_F(Text_Test, ColouredSheetTextLowerThanItsCellStaysInsideTheSheet)
{
    // One band of 3 rows, asked for as cells 8 rows high. The memory behind the
    // sheet's last row holds ink as well, so that reading on would show.
    Bild* sheet = Alloc_Bild(8, 8, 16);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) Schreibe_U16(sheet->Map->Pixel + 2 * (y * 8 + x), 0x0100);
    Schreibe_U16(sheet->Map->Pixel, 0xF81F);
    Schreibe_U16(sheet->Map->Pixel + 2 * 7, 0xF81F);  // code 32: x = 1..6
    // Only the stated height shrinks; the five rows behind it stay allocated and inked.
    sheet->Map->Ho = 3;
    Draw_Text_Sheet(sheet, -1, 8, 8, 0x1234, 1, bild, " ", 10, 0);
    // The glyph is 6 columns wide, 10 to 15. Its first row is the marker row itself, whose pixels
    // between the markers count as ink.
    for (int y = 0; y < 10; y++)
        for (int x = 10; x < 16; x++) EXPECT_EQ(Pixel(x, y), y < 3 ? 0x1234 : 0) << x << "," << y;
    // The real height is put back before the picture is freed.
    sheet->Map->Ho = 8;
    Free_Bild(sheet);
}

TEST(Generated_Fonts, PagesOfMarkedUpTextLookAsBefore)
{
    // A change of the generator, the font or the printer shows here: each font
    // draws the same page, and the page's hash is compared.
    struct Fall {
        const char* datei;
        uint64_t hash;
    } faelle[] = {
        {"HELV08.FNT", 5404975487651403900ull},
        {"HELV09.FNT", 18282617905001626950ull},
        {"HELV11.FNT", 2897672000367727255ull},
        {"HELV13.FNT", 10140382217962058422ull},
    };
    // The last line splits its literal after \x81 because the 'c' of "ck" is a hex digit and would
    // be read as part of the escape.
    const char* zeilen[] = {
        "@TL0010Tabelle@TR0300Punkte@TZ0400Tore@TL0500Diff.",
        "@TL00101. FC K\x94ln@TR0300%%12@TZ0400 45:23@TL0500+22",
        "@TL0010Sch\x81tzen \x8E\x99\x9A \xE1 \x15 12@TR03001.234.567  DM",
        ("@C1Rot@C2Gr\x81n@TL0200 Zur\x81" "ck@TZ0500\x84\x94\x81"),
    };
    const uint32_t tabelle[3] = {0, 0xF800, 0x07E0};
    Grafik_Test_Modus(0x111);
    ASSERT_TRUE(Dos_Open(ELF_GAMEDIR));
    for (const Fall& f : faelle) {
        Font* font = Load_Font((std::string("C:\\ELFM\\FONT\\") + f.datei).c_str(), 0, 16);
        ASSERT_NE(font, nullptr) << f.datei;
        Bild* seite = Alloc_Bild(640, 100, 16);
        Set_Font(seite, font, 0, 1);
        // Lines start at rows 0, 24, 48 and 72; even a font 26 rows high ends at 98, within the
        // page's 100.
        for (int i = 0; i < 4; i++) Draw_Text_Tags(seite, zeilen[i], 0, i * 24, 0xFFFF, tabelle);
        uint64_t h = 1469598103934665603ull;
        // Takes in every byte of the page in order, with unsigned overflow wrapping. A different
        // page size, start value or multiplier changes all four expected hashes.
        for (int i = 0; i < 640 * 100 * 2; i++) h = (h ^ seite->Map->Pixel[i]) * 1099511628211ull;
        EXPECT_EQ(h, f.hash) << f.datei;
        Free_Bild(seite);
        Free_Font(font);
    }
    Grafik_Test_Ende();
}
