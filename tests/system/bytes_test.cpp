/*
 * Checks that Byte_Schreiber and Byte_Leser agree on one little-endian layout, and that a reader
 * asked for more than is left hands out zeros and stays failed.
 */
#include "system/bytes.h"

#include <gtest/gtest.h>

TEST(Bytes, WriteReadRoundTripIsLittleEndian)
{
    Byte_Schreiber w;
    w.u8(0xAB);
    // -2 is 0xFFFE in 16 bits, so the low byte FE goes out before FF.
    w.i16(-2);
    w.u32(0x12345678);
    w.text("ZEVE", 6);
    const std::vector<uint8_t> want = {0xAB, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 'Z', 'E', 'V', 'E', 0, 0};
    EXPECT_EQ(w.data(), want);

    Byte_Leser r(w.data());
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.u32(), 0x12345678u);
    EXPECT_EQ(r.text(6), "ZEVE");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.left(), 0u);
}

TEST(Bytes, ReadPastEndGivesZerosAndFails)
{
    const std::vector<uint8_t> kurz = {1, 2, 3};
    Byte_Leser r(kurz);
    EXPECT_EQ(r.u16(), 0x0201);
    EXPECT_EQ(r.u32(), 0u);
    EXPECT_FALSE(r.ok());
    uint8_t buf[4] = {9, 9, 9, 9};
    EXPECT_FALSE(r.bytes(buf, 4));
    EXPECT_EQ(buf[0], 0);
    EXPECT_EQ(r.u8(), 0) << "a failed reader stays failed";
}
