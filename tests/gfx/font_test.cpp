#include "gfx/font.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::vector<uint8_t> Datei_Lesen(const std::string& pfad)
{
    std::ifstream in(pfad, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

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
    struct Fall {
        const char* name;
        void (*verderben)(std::vector<uint8_t>& b);
    } faelle[] = {
        {"cut in the pixels", [](std::vector<uint8_t>& b) { b.pop_back(); }},
        {"cut in the header", [](std::vector<uint8_t>& b) { b.resize(775); }},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"last before first", [](std::vector<uint8_t>& b) { b[773] = 'Z'; }},
        {"glyph past the strip", [](std::vector<uint8_t>& b) { b[778 + 2 * 2] = 4; }},
    };
    for (const Fall& f : faelle) {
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
        int max_hoehe;
    } faelle[] = {{"helv08.fnt", 10}, {"helv09.fnt", 26}, {"helv11.fnt", 15}, {"helv13.fnt", 26}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        std::vector<uint8_t> b = Datei_Lesen(std::string(ELF_GAMEDIR) + "/font/" + fall.datei);
        Font_Datei f;
        ASSERT_TRUE(Font_Datei_Lesen(b.data(), b.size(), f));
        EXPECT_EQ(f.tiefe, 1);
        EXPECT_LE(f.hoehe, fall.max_hoehe);
        auto breite = [&](uint8_t c) { return f.breiten[static_cast<size_t>(c - f.erstes)]; };
        auto tinte = [&](uint8_t c) {
            int n = 0;
            for (int y = 0; y < f.hoehe; y++)
                for (int x = 0; x < breite(c); x++)
                    n += f.pixel[static_cast<size_t>(y * f.streifen_breite + f.positionen[c - f.erstes] + x)];
            return n;
        };
        // paragraph sign, umlauts and sharp s in code page 437
        for (uint8_t c : {0x15, 0x81, 0x84, 0x8E, 0x94, 0x99, 0x9A, 0xE1, int('A'), int('z'), int('%')}) {
            ASSERT_GE(c, f.erstes);
            ASSERT_LE(c, f.letztes);
            EXPECT_GT(tinte(c), 0) << int(c);
        }
        // an umlaut differs from its letter
        EXPECT_GT(tinte(0x8E), tinte('A'));
        EXPECT_GT(tinte(0x81), tinte('u'));
        for (uint8_t c = '0'; c <= '9'; c++) EXPECT_EQ(breite(c), 5) << c;
        EXPECT_EQ(breite(' '), breite('.'));
        EXPECT_EQ(tinte(' '), 0);
        for (uint8_t p : f.pixel) ASSERT_LE(p, 1);
    }
}
