#include "gfx/maus.h"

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

}  // namespace

TEST(Pointer_Datei, PixelsLieFrameBesideFrameInEachRow)
{
    Pointer_Datei p;
    p.breite = 2;
    p.hoehe = 2;
    p.frames = 3;
    p.ticks = 2;
    p.hot_x = 1;
    p.hot_y = -1;
    p.pixel = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    p.palette[95] = 63;
    std::vector<uint8_t> b = Pointer_Datei_Bytes(p);
    ASSERT_EQ(b.size(), 24u + 12 + 96);
    EXPECT_EQ(b[20], 0xFF);  // hot-spot y, little-endian
    Pointer_Datei q;
    ASSERT_TRUE(Pointer_Datei_Lesen(b.data(), b.size(), q));
    EXPECT_EQ(q.frames, 3);
    EXPECT_EQ(q.hot_y, -1);
    EXPECT_EQ(q.pixel, p.pixel);
    EXPECT_EQ(q.palette[95], 63);

    b.pop_back();
    EXPECT_FALSE(Pointer_Datei_Lesen(b.data(), b.size(), q)) << "cut short";
    b = Pointer_Datei_Bytes(p);
    b[8] = 0;  // no frames
    EXPECT_FALSE(Pointer_Datei_Lesen(b.data(), b.size(), q));
    b = Pointer_Datei_Bytes(p);
    b[3] = 0x80;  // negative width
    EXPECT_FALSE(Pointer_Datei_Lesen(b.data(), b.size(), q));
}

TEST(Generated_Pointers, OnlyIndexZeroIsTransparentBlack)
{
    struct Fall {
        const char* datei;
        bool animiert;
    } faelle[] = {{"std.ptr", false}, {"uhr.ptr", true}, {"low.ptr", false}, {"krz.ptr", false}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        std::vector<uint8_t> b = Datei_Lesen(std::string(ELF_GAMEDIR) + "/ptr/" + fall.datei);
        Pointer_Datei p;
        ASSERT_TRUE(Pointer_Datei_Lesen(b.data(), b.size(), p));
        EXPECT_EQ(p.frames > 1, fall.animiert);
        EXPECT_TRUE(p.hot_x >= 0 && p.hot_x < p.breite && p.hot_y >= 0 && p.hot_y < p.hoehe);
        EXPECT_EQ(p.palette[0] | p.palette[1] | p.palette[2], 0);
        for (int i = 1; i < POINTER_FARBEN; i++) {
            const uint8_t* c = p.palette + 3 * i;
            EXPECT_TRUE(c[0] <= 63 && c[1] <= 63 && c[2] <= 63);
            // 15-bit colour keeps the top five bits of each 6-bit channel
            EXPECT_NE((c[0] >> 1) | (c[1] >> 1) | (c[2] >> 1), 0) << "entry " << i;
        }
        int durchsichtig = 0;
        for (uint8_t v : p.pixel) {
            EXPECT_LT(v, POINTER_FARBEN);
            durchsichtig += v == 0;
        }
        EXPECT_GT(durchsichtig, 0);
        EXPECT_LT(durchsichtig, static_cast<int>(p.pixel.size()));
    }
}
