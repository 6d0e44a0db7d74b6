#include "ui/textbox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/font.h"
#include "support/grafik_test.h"
#include "support/muster_font.h"
#include "support/verzeichnis.h"

namespace {

constexpr int ZEICHEN = 5, SCHRITT = 9;  // pixels per character, line step

class Textbox_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Grafik_Test_Modus(0x111);
        font = Muster_Font_Laden(dir);
        ASSERT_NE(font, nullptr);
        ist = Alloc_Bild(320, 200, 16);
        soll = Alloc_Bild(320, 200, 16);
        Set_Font(ist, font, 0, 1);
        Set_Font(soll, font, 0, 1);
    }
    void TearDown() override
    {
        Free_Bild(ist);
        Free_Bild(soll);
        Free_Font(font);
        Grafik_Test_Ende();
        Alles_Zuruecksetzen();
    }

    // The text laid out in a box at (10, 20) of the width, its last paragraph ended.
    void Box(const char* text, int breite, int flags = 0)
    {
        Handle_Textbox(ist, nullptr, breite, 10, 20, TEXTBOX_OEFFNEN, flags, 0xFFFF);
        Draw_Textbox(ist, text, breite, 0xFFFF);
        Handle_Textbox(ist, nullptr, breite, 0, 0, TEXTBOX_ABSATZ, 0, 0xFFFF);
    }
    // What the box must show: line i at y = 20 + 9i (null: a line left empty).
    bool Zeigt(const std::vector<const char*>& zeilen)
    {
        for (size_t i = 0; i < zeilen.size(); i++)
            if (zeilen[i]) Draw_Text(soll, zeilen[i], 10, 20 + SCHRITT * static_cast<int>(i), 0xFFFF);
        return std::memcmp(ist->Map->Pixel, soll->Map->Pixel, 320 * 200 * 2) == 0;
    }

    Temp_Verzeichnis dir;
    Font* font = nullptr;
    Bild* ist = nullptr;
    Bild* soll = nullptr;
};

TEST_F(Textbox_Test, HyphenationPicksTheRightmostSyllableBoundaryThatFits)
{
    struct Fall {
        const char* wort;
        int grenze;
        int stelle;  // -1: none
        const char* danach;
    } faelle[] = {
        {"Zucker", 1000, 2, "Zukker"},     // c-k is split as k-k
        {"Fenster", 1000, 2, "Fenster"},   // never after "Fens": "st" would be cut
        {"aber", 1000, -1, "aber"},        // no single letter on either side, no split before a vowel
        {"Kirsche", 1000, 2, "Kirsche"},   // "sch" and "ch" stay whole
        {"Verstand", 1000, 2, "Verstand"},
        {"Mutter", 1000, 2, "Mutter"},
        {"Fenster", 3 * ZEICHEN, -1, "Fenster"},  // "Fen" is 15 pixels: not less than the limit
        {"Fenster", 3 * ZEICHEN + 1, 2, "Fenster"},
        {"Xkcd", 1000, -1, "Xkcd"},        // no vowel
        // "sch" stays with the consonant that follows it
        {"zugeschnitten", 8 * ZEICHEN, 3, "zugeschnitten"},
        {"beschrieben", 6 * ZEICHEN, 1, "beschrieben"},
        {"geschwollen", 6 * ZEICHEN, 1, "geschwollen"},
        {"Deutschland", 8 * ZEICHEN, 6, "Deutschland"},  // but not "schl"
    };
    for (const Fall& f : faelle) {
        char wort[32];
        std::strcpy(wort, f.wort);
        int p = -1;
        int gefunden = Find_Trennstelle(ist, wort, f.grenze, 0, &p);
        EXPECT_EQ(gefunden ? p : -1, f.stelle) << f.wort << " " << f.grenze;
        EXPECT_STREQ(wort, f.danach);
    }
    EXPECT_EQ(Check_Vokal('|'), 1);
    EXPECT_EQ(Check_Vokal('y'), 1);
    EXPECT_EQ(Check_Vokal('Y'), 0) << "no case folding";
    EXPECT_EQ(Check_Vokal(static_cast<char>(0x84)), 0) << "umlauts count as consonants";
}

TEST_F(Textbox_Test, AWordThatDoesNotFitIsHyphenatedOntoTheNextLine)
{
    Box("Das Zucker ist", 50);
    EXPECT_TRUE(Zeigt({"Das Zuk-", "ker ist"}));
}

// A word is split only where the split saves a line: a paragraph that stands
// on as many lines with whole words keeps them whole, a paragraph's last word
// goes whole onto the next line rather than leave its rest there alone, and a
// word that would leave a line short of the rest is still split.
TEST_F(Textbox_Test, AWordIsSplitOnlyWhereTheSplitSavesALine)
{
    struct Fall {
        const char* text;
        int breite;
        std::vector<const char*> zeilen;
    } const faelle[] = {
        {"Ihr Spiel wurde korrekt gespeichert.", 160, {"Ihr Spiel wurde korrekt", "gespeichert."}},
        {"Das Lager wurde gebucht und bezahlt.", 110, {"Das Lager wurde", "gebucht und bezahlt."}},
        {"Das Lager wurde gebucht.\rVielen Dank!", 110, {"Das Lager wurde", "gebucht.", "Vielen Dank!"}},
        // four lines either way
        {"Wer Zucker mag, isst Zucker", 50, {"Wer", "Zucker", "mag, isst", "Zucker"}},
        // two lines split, three whole
        {"Der Zucker klebt", 50, {"Der Zuk-", "ker klebt"}},
        {"Der Zucker klebt sehr gut", 50, {"Der Zuk-", "ker klebt", "sehr gut"}},
        {"Der Zucker klebt, wo er liegt", 50, {"Der", "Zucker", "klebt, wo", "er liegt"}},
        // a last word too wide for any line is still split
        {"ab Zuckerwerk", 45, {"ab Zuk-", "kerwerk"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Textbox_Reset();
        Fill_Rect(ist, 0, 0, 320, 200, 0);
        Fill_Rect(soll, 0, 0, 320, 200, 0);
        Box(f.text, f.breite);
        EXPECT_TRUE(Zeigt(f.zeilen));
    }
}

TEST_F(Textbox_Test, AnUnsplittableWordIsCutAndAPartWiderThanTheBoxTakesAnEmptyLine)
{
    // 12 letters without a vowel in a 30-pixel box: cut after 7, "-" makes 40 pixels
    Box("Xxxxxxxxxxxx", 30);
    EXPECT_TRUE(Zeigt({nullptr, "xxxxx"}));
}

TEST_F(Textbox_Test, JustificationSpreadsBlanksButNotOverOneWordOrTheLastLine)
{
    // 45 pixels: "aa bb cc" (40) does not leave 4 pixels, so "aa bb" closes and is
    // filled to 45 with blanks from the left gap on; "ccccccc" alone and "dd" stay
    Box("aa bb ccccccc dd", 45, TEXTBOX_BLOCKSATZ);
    EXPECT_TRUE(Zeigt({"aa     bb", "ccccccc", "dd"}));
}

TEST_F(Textbox_Test, DoubleBlanksAreTwoGaps)
{
    Box("aa  bb ccccccc", 45, TEXTBOX_BLOCKSATZ);
    EXPECT_TRUE(Zeigt({"aa     bb", "ccccccc"})) << "three inserted, over two gaps and back";
}

// The code page's 0xA0 is a letter of names ("V\xA0zquez") and stays in its
// word; the non-breaking blank 0xFF parts words as a blank does.
TEST_F(Textbox_Test, TheAcuteAIsALetterAndTheNonBreakingBlankParts)
{
    struct Fall {
        const char* text;
        const char* zeile;
    } const faelle[] = {{"V\xA0zquez trifft", "V\xA0zquez trifft"}, {"zwei\xFFTore", "zwei Tore"}};
    for (const Fall& f : faelle) {
        Textbox_Reset();
        Handle_Textbox(ist, nullptr, 200, 10, 20, TEXTBOX_OEFFNEN, 0, 0xFFFF);
        Draw_Textbox(ist, f.text, 200, 0xFFFF);
        EXPECT_EQ(std::string(Textbox_Zustand.zeile), f.zeile);
    }
}

TEST_F(Textbox_Test, ParagraphEndsAndEmptyLines)
{
    Box("eins\rzwei\r\rdrei", 200);
    EXPECT_TRUE(Zeigt({"eins", "zwei", nullptr, "drei"}));
}

TEST_F(Textbox_Test, TheBottomLimitStopsTheBoxAndRaisesTheFlagUntilALineFits)
{
    Textbox_Zustand.unten_grenze = 20 + SCHRITT + 8;  // two lines
    Box("aaaa bbbb cccc dddd", 30);
    EXPECT_TRUE(Zeigt({"aaaa", "bbbb"}));
    EXPECT_EQ(Textbox_Zustand.ueberlauf, 1);
    Handle_Textbox(ist, nullptr, 30, 10, 20, TEXTBOX_OEFFNEN, 0, 0xFFFF);
    EXPECT_EQ(Textbox_Zustand.ueberlauf, 1) << "opening alone does not clear it";
    Handle_Textbox(ist, "x", 30, 0, 0, TEXTBOX_WORT_DAZU, 0, 0xFFFF);
    Handle_Textbox(ist, nullptr, 30, 0, 0, TEXTBOX_ABSATZ, 0, 0xFFFF);
    EXPECT_EQ(Textbox_Zustand.ueberlauf, 0);
}

TEST_F(Textbox_Test, WordsUpTo127CharactersStayWholeLongerOnesAreCut)
{
    std::string lang(127, 'a');
    Box(lang.c_str(), 300 * 3);  // the engine's width, not the picture's
    EXPECT_EQ(Textbox_Zustand.zeile_y, 20 + SCHRITT) << "one line";
    Textbox_Reset();
    std::string zulang(300, 'b');
    Handle_Textbox(ist, nullptr, 2000, 0, 0, TEXTBOX_OEFFNEN, 0, 0xFFFF);
    Draw_Textbox(ist, zulang.c_str(), 2000, 0xFFFF);
    EXPECT_EQ(std::string(Textbox_Zustand.zeile), std::string(127, 'b') + " " + std::string(127, 'b') + " " +
                                                     std::string(46, 'b'));
}

// Names and texts centred on the screens keep their code page 437 letters:
// the umlaut's ink stands where a blank would leave the line empty.
TEST_F(Textbox_Test, CentredNamesKeepTheirUmlautsAndSharpS)
{
    const char* const namen[] = {"Rot-Wei\xE1 Emscherau", "Fortuna D\x81renbach", "M\xA0laga", "\x99lbach", "\x8E"};
    for (const char* name : namen) {
        SCOPED_TRACE(name);
        const int breite = Text_Width(font, name);
        std::string leer = name;
        for (char& c : leer)
            if (static_cast<unsigned char>(c) > 127) c = ' ';
        Fill_Rect(ist, 0, 0, 320, 200, 0);
        Fill_Rect(soll, 0, 0, 320, 200, 0);
        Draw_Text_Mittig(ist, name, 160, 50, 0xFFFF);
        Draw_Text(soll, name, 160 - breite / 2, 50 - 4, 0xFFFF);
        EXPECT_EQ(std::memcmp(ist->Map->Pixel, soll->Map->Pixel, 320 * 200 * 2), 0) << "centred on (160, 50)";
        Fill_Rect(soll, 0, 0, 320, 200, 0);
        Draw_Text(soll, leer.c_str(), 160 - breite / 2, 50 - 4, 0xFFFF);
        EXPECT_NE(std::memcmp(ist->Map->Pixel, soll->Map->Pixel, 320 * 200 * 2), 0) << "the letter's ink is drawn";
        // centred between two x the same way, from the line's top
        Fill_Rect(soll, 0, 0, 320, 200, 0);
        Draw_Text_Zentriert(soll, name, 100, 220, 46, 0xFFFF);
        EXPECT_EQ(std::memcmp(ist->Map->Pixel, soll->Map->Pixel, 320 * 200 * 2), 0) << "between 100 and 220";
    }
}

TEST_F(Textbox_Test, CentredLinesAndTheInset)
{
    Box("ab", 100, TEXTBOX_ZENTRIERT);
    Draw_Text_Zentriert(soll, "ab", 10, 110, 20, 0xFFFF);
    EXPECT_EQ(std::memcmp(ist->Map->Pixel, soll->Map->Pixel, 320 * 200 * 2), 0);

    // an inset on the left half: lines level with it start at its right edge
    Textbox_Reset();
    Fill_Rect(ist, 0, 0, 320, 200, 0);
    Textbox_Zustand.inset_links = 10;
    Textbox_Zustand.inset_rechts = 40;
    Textbox_Zustand.inset_oben = 20;
    Textbox_Zustand.inset_unten = 20 + SCHRITT;
    Box("aaaa bbbb cccc", 70);
    Fill_Rect(soll, 0, 0, 320, 200, 0);
    Draw_Text(soll, "aaaa", 40, 20, 0xFFFF);
    Draw_Text(soll, "bbbb", 40, 20 + SCHRITT, 0xFFFF);
    Draw_Text(soll, "cccc", 10, 20 + 2 * SCHRITT, 0xFFFF);
    EXPECT_EQ(std::memcmp(ist->Map->Pixel, soll->Map->Pixel, 320 * 200 * 2), 0);
}

TEST_F(Textbox_Test, DrawTextboxGivesTheLowByteOfTheLineY)
{
    Handle_Textbox(ist, nullptr, 100, 0, 250, TEXTBOX_OEFFNEN, 0, 0xFFFF);
    EXPECT_EQ(Draw_Textbox(ist, "", 100, 0xFFFF), 250 & 0xFF);
    std::string viele;
    for (int i = 0; i < 3; i++) viele += "aaaaaaaaaaaaaaaaaa ";
    EXPECT_EQ(Draw_Textbox(ist, viele.c_str(), 100, 0xFFFF), (250 + 2 * SCHRITT) & 0xFF);
}

TEST_F(Textbox_Test, TheCursorStandsUnderItsCharacterOnItsLine)
{
    struct Fall {
        int32_t einfuegen, abs;
        int x, y, w, h;  // the cursor's rectangle
    } faelle[] = {
        {0, 1, 15, 20 + 6, 4, 2},               // under the "b" of the first line
        {1, 1, 14, 20, 1, 8},                   // the bar one pixel before it
        {0, 7, 10 + 2 * 5, 20 + SCHRITT + 6, 4, 2},  // "abcd efgh": the "g" of the second line
    };
    for (const Fall& f : faelle) {
        Textbox_Reset();
        Fill_Rect(ist, 0, 0, 320, 200, 0);
        Textbox_Zustand.cursor_an = 1;
        Textbox_Zustand.einfuegen = f.einfuegen;
        Textbox_Zustand.cursor_abs = f.abs;
        Textbox_Zustand.cursor_farbe = 0x1234;
        Box("abcd efgh", 25);
        int gefunden = 0;
        for (int y = 0; y < 200; y++)
            for (int x = 0; x < 320; x++) {
                uint16_t p;
                std::memcpy(&p, ist->Map->Pixel + (y * 320 + x) * 2, 2);
                bool drin = x >= f.x && x < f.x + f.w && y >= f.y && y < f.y + f.h;
                if (p == 0x1234) gefunden++;
                if (drin) {
                    EXPECT_EQ(p, 0x1234) << f.abs << " " << x << "," << y;
                }
            }
        EXPECT_EQ(gefunden, f.w * f.h) << f.abs;
        EXPECT_EQ(Textbox_Zustand.cursor_zeile_y, f.y - (f.einfuegen ? 0 : 6));
    }
}

}  // namespace
