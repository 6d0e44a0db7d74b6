/*
 * Checks how pictures are laid out in memory, who may free them, and how colours and whole
 * pictures pass between 8, 15, 16 and 24 bits. The memory log serves as witness: its total shows
 * whether a block was really given back. Expected colours are worked out by hand from the bit
 * layouts. Tests that expect an error message read it from the captured text screen, which the
 * fixture switches on before each test and off again after it.
 */
#include "gfx/bild.h"

#include <gtest/gtest.h>

#include <cstring>

#include "app/zuruecksetzen.h"
#include "gfx/screen.h"
#include "platform/dos/textscreen.h"
#include "system/cache.h"
#include "system/speicher.h"

namespace {

// Starts each test from a full reset, so Mem_Log.Belegt begins at 0 and the tests can compare it
// with plain numbers.
class Bild_Speicher_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        Text_Mitschnitt(true);
    }
    void TearDown() override
    {
        Text_Mitschnitt(false);
        Alles_Zuruecksetzen();
    }
};

// The pixels are kept as bytes, so the 16-bit value is copied out instead of being read through a
// cast pointer.
uint16_t Pixel16(const Bild* b, int i)
{
    uint16_t v;
    std::memcpy(&v, b->Map->Pixel + 2 * i, 2);
    return v;
}
void Setze16(Bild* b, int i, uint16_t v) { std::memcpy(b->Map->Pixel + 2 * i, &v, 2); }

// The logged size of the block a picture lives in.
int32_t Block_Groesse(const Bild* b)
{
    // Looks for the logged block whose address range contains the picture. The comparison with the
    // start is strict because a picture never sits at the very beginning of its block; -1 means no
    // block holds it.
    for (int i = 0; i < MEM_LOG_SLOTS; i++) {
        auto* block = static_cast<const uint8_t*>(Mem_Log.Block[i]);
        if (block && reinterpret_cast<const uint8_t*>(b) > block &&
            reinterpret_cast<const uint8_t*>(b) < block + Mem_Log.Groesse[i])
            return Mem_Log.Groesse[i];
    }
    return -1;
}

}  // namespace

TEST_F(Bild_Speicher_Test, AllocLaysOutOneBlockWithTagRecordsPixelsAndPalette)
{
    struct Fall {
        int br, ho, tiefe;
        int zeilen_bytes;
        bool palette;
    };
    // Rows are packed without padding: three pixels of 24 bits take 9 bytes. A depth of 15 uses
    // two bytes per pixel like 16, and a depth of 1 still uses a whole byte and has a palette.
    const Fall faelle[] = {{10, 10, 8, 10, true}, {10, 10, 16, 20, false}, {3, 1, 24, 9, false},
                           {4, 2, 15, 8, false},  {5, 1, 1, 5, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tiefe);
        Bild* b = Alloc_Bild(f.br, f.ho, f.tiefe);
        ASSERT_NE(b, nullptr);
        const Bild_Map& m = *b->Map;
        // The two letters stand directly in front of the picture record, within the same block.
        const auto* tag = reinterpret_cast<const uint8_t*>(b) - 2;
        EXPECT_EQ(tag[0], 'R');
        EXPECT_EQ(tag[1], 'P');
        EXPECT_EQ(m.Br, f.br);
        EXPECT_EQ(m.Ho, f.ho);
        EXPECT_EQ(m.Tiefe, f.tiefe);
        EXPECT_EQ(m.Zeilen_Bytes, f.zeilen_bytes);
        EXPECT_EQ(m.Farben, 0);
        EXPECT_EQ(m.Gepackt, 0);
        EXPECT_EQ(b->Screen_Marke, 0);
        EXPECT_EQ(b->Schrift, nullptr);
        int pixel = f.zeilen_bytes * f.ho;
        EXPECT_EQ(m.Palette, f.palette ? m.Pixel + pixel : nullptr);
        for (int i = 0; i < pixel; i++) EXPECT_EQ(m.Pixel[i], 0);
        // the block holds everything up to the end of the pixels or the palette
        const uint8_t* ende = m.Pixel + pixel + (f.palette ? 768 : 0);
        // The block begins 8 bytes before the picture record. For 10 x 10 at 8 bits it ends 100
        // pixel bytes plus 768 palette bytes after the start of the pixels.
        const uint8_t* block_start = reinterpret_cast<const uint8_t*>(b) - 8;
        EXPECT_EQ(Block_Groesse(b), ende - block_start);
        EXPECT_EQ(Free_Bild(b), nullptr);
        EXPECT_EQ(Mem_Log.Belegt, 0);
    }
}

TEST_F(Bild_Speicher_Test, AllocRefusesSizesThatCannotBeMade)
{
    EXPECT_EQ(Alloc_Bild(-1, 10, 16), nullptr);
    EXPECT_EQ(Alloc_Bild(10, -1, 16), nullptr);
    // The byte count for these sides does not fit into 32 bits; a wrapped product could look like
    // a small size that can be made.
    EXPECT_EQ(Alloc_Bild(0x7FFFFFFF, 0x7FFFFFFF, 16), nullptr);
}

TEST_F(Bild_Speicher_Test, FreeLeavesNullTheScreenAndCachedPicturesAlone)
{
    EXPECT_EQ(Free_Bild(nullptr), nullptr);
    EXPECT_EQ(Free_Bild(&Screen_Bild), nullptr);
    Bild* b = Alloc_Bild(4, 4, 16);
    ASSERT_NE(b, nullptr);
    // An entry in the cache list makes the cache the owner. Free_Bild still returns null for such
    // a picture, so its result does not tell whether anything was freed; only the log does.
    MEM_LISTE[0].objekt = b;
    MEM_LISTE[0].art = MEM_BILD;
    int32_t belegt = Mem_Log.Belegt;
    EXPECT_EQ(Free_Bild(b), nullptr);
    EXPECT_EQ(Mem_Log.Belegt, belegt);  // still held: the cache owns it
    // Once the entry is emptied nobody else claims the picture, and the same call now releases it.
    MEM_LISTE[0] = Mem_Liste_Eintrag{};
    Free_Bild(b);
    EXPECT_EQ(Mem_Log.Belegt, 0);
}

TEST_F(Bild_Speicher_Test, Colour565To555DropsTheLowestGreenBit)
{
    // Red and green move down by one bit and blue stays. 0x0020 is just the lowest green bit and
    // vanishes, while 0x0040 is the next one and becomes 0x0020.
    const std::pair<uint16_t, uint16_t> faelle[] = {{0xFFFF, 0x7FFF}, {0x07E0, 0x03E0}, {0x0020, 0x0000},
                                                    {0xF800, 0x7C00}, {0x001F, 0x001F}, {0x0040, 0x0020}};
    for (auto [ein, aus] : faelle) EXPECT_EQ(Color_565_To_555(ein), aus) << std::hex << ein;
}

TEST_F(Bild_Speicher_Test, FindPaletteColorNeverChoosesTheEndsAndPrefersTheLowerIndex)
{
    uint8_t pal[768];
    std::memset(pal, 63, sizeof pal);
    auto setze = [&](int i, uint8_t r, uint8_t g, uint8_t b) {
        pal[3 * i] = r;
        pal[3 * i + 1] = g;
        pal[3 * i + 2] = b;
    };
    setze(0, 10, 10, 10);  // an exact match at 0 is never taken
    setze(255, 10, 10, 10);
    // Entry 9 is off by 2 in red and entry 5 by 2 in green. Both count as equally far, so the
    // lower index wins.
    setze(9, 12, 10, 10);
    setze(5, 10, 8, 10);  // as near as entry 9
    EXPECT_EQ(Find_Palette_Color(pal, 10, 10, 10), 5);
    setze(7, 10, 10, 10);
    setze(8, 10, 10, 10);
    EXPECT_EQ(Find_Palette_Color(pal, 10, 10, 10), 7);
    // everything far away still gives an entry from 1 to 254
    std::memset(pal, 0, sizeof pal);
    // All entries are now equally far away; the search starts at 1, so that is the answer.
    EXPECT_EQ(Find_Palette_Color(pal, 63, 63, 63), 1);
}

TEST_F(Bild_Speicher_Test, ColourForAnEightBitTargetScalesRedAndBlueToThePalette)
{
    // RGB565 (31, 63, 31) is (62, 63, 62) in the palette's six bits
    Screen_Palette[3 * 3 + 0] = 62;
    Screen_Palette[3 * 3 + 1] = 63;
    Screen_Palette[3 * 3 + 2] = 62;
    // Entry 4 holds the five-bit values as they are. A search that forgot to double red and blue
    // would pick it instead of entry 3.
    Screen_Palette[3 * 4 + 0] = 31;
    Screen_Palette[3 * 4 + 1] = 63;
    Screen_Palette[3 * 4 + 2] = 31;
    EXPECT_EQ(Farbe_Fuer_Tiefe(0xFFFF, 8), 3u);
    EXPECT_EQ(Farbe_Fuer_Tiefe(0xFFFF, 15), 0x7FFFu);
    EXPECT_EQ(Farbe_Fuer_Tiefe(0x1234, 16), 0x1234u);
}

TEST_F(Bild_Speicher_Test, ConvertBildBetweenDepths)
{
    struct Fall {
        int von, nach;
        int ergebnis;
    };
    // cells of the table that do nothing leave the destination as it was
    const Fall faelle[] = {{8, 24, 0}, {16, 8, 0}, {15, 8, 0}, {24, 8, 0}, {15, 24, 0}, {16, 1, 0},
                           {8, 8, 1},  {8, 16, 1}, {8, 15, 1}, {15, 16, 1}, {16, 15, 1}, {24, 16, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von << " -> " << f.nach);
        Bild* q = Alloc_Bild(2, 1, f.von);
        Bild* z = Alloc_Bild(2, 1, f.nach);
        // Source and destination start with different bytes, so an untouched 0xAB in the
        // destination shows that a refused conversion wrote nothing.
        std::memset(q->Map->Pixel, 0x11, static_cast<size_t>(q->Map->Zeilen_Bytes));
        std::memset(z->Map->Pixel, 0xAB, static_cast<size_t>(z->Map->Zeilen_Bytes));
        EXPECT_EQ(Convert_Bild(q, z, 0), f.ergebnis);
        if (f.ergebnis == 0) EXPECT_EQ(z->Map->Pixel[0], 0xAB);
        else EXPECT_NE(z->Map->Pixel[0], 0xAB);
        Free_Bild(q);
        Free_Bild(z);
    }
}

TEST_F(Bild_Speicher_Test, ConvertBildPixelFormulas)
{
    Bild* pal = Alloc_Bild(1, 1, 8);
    pal->Map->Palette[3 * 7 + 0] = 63;
    pal->Map->Palette[3 * 7 + 1] = 33;
    pal->Map->Palette[3 * 7 + 2] = 3;
    pal->Map->Pixel[0] = 7;
    Bild* z16 = Alloc_Bild(1, 1, 16);
    Bild* z15 = Alloc_Bild(1, 1, 15);
    Convert_Bild(pal, z16, 0);
    Convert_Bild(pal, z15, 0);
    // Palette values have six bits. Red 63 and blue 3 are halved to 31 and 1, while green 33 fits
    // whole into 16-bit colour and is halved to 16 for 15-bit.
    EXPECT_EQ(Pixel16(z16, 0), (31 << 11) | (33 << 5) | 1);
    EXPECT_EQ(Pixel16(z15, 0), (31 << 10) | (16 << 5) | 1);

    // 24 bits: the byte order decides which end is red
    Bild* rgb = Alloc_Bild(1, 1, 24);
    rgb->Map->Pixel[0] = 0xF8;
    rgb->Map->Pixel[1] = 0x00;
    rgb->Map->Pixel[2] = 0x08;
    // With 0 the first byte is red: 0xF8 >> 3 is 31 and 0x08 >> 3 is 1, giving 0xF801. With 1 the
    // first byte is blue, and the same bytes give 0x081F.
    Convert_Bild(rgb, z16, 0);
    EXPECT_EQ(Pixel16(z16, 0), 0xF801);
    Convert_Bild(rgb, z16, 1);
    EXPECT_EQ(Pixel16(z16, 0), 0x081F);
    Convert_Bild(rgb, z15, 0);
    EXPECT_EQ(Pixel16(z15, 0), 0x7C01);

    // 15 to 16: the top blue bit becomes the lowest green bit
    Bild* q15 = Alloc_Bild(2, 1, 15);
    Setze16(q15, 0, 0x7FFF);
    Setze16(q15, 1, 0x001F);
    Bild* z2 = Alloc_Bild(2, 1, 16);
    Convert_Bild(q15, z2, 0);
    EXPECT_EQ(Pixel16(z2, 0), 0xFFFF);
    // Moving 0x001F up by one bit gives 0x003E, whose bit 5 belongs to green; together with the
    // five unchanged blue bits this makes 0x003F.
    EXPECT_EQ(Pixel16(z2, 1), 0x003F);
    for (Bild* b : {pal, z16, z15, rgb, q15, z2}) Free_Bild(b);
}

TEST_F(Bild_Speicher_Test, ConvertBildWithoutPaletteOrPictureDoesNothing)
{
    Bild* q = Alloc_Bild(1, 1, 16);
    EXPECT_EQ(Convert_Bild(nullptr, q, 0), 0);
    EXPECT_EQ(Convert_Bild(q, nullptr, 0), 0);
    // A missing source reports 7002 and a missing destination 7003, in the order of the two calls.
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "PROGFEHLERNR: 7002\nPROGFEHLERNR: 7003\n");
    Free_Bild(q);
}

TEST_F(Bild_Speicher_Test, ConvertBildStaysInsideASmallerDestination)
{
    Bild* q = Alloc_Bild(8, 8, 15);
    Bild* z = Alloc_Bild(2, 1, 16);
    for (int von : {15, 16}) {
        // Both depths use two bytes per pixel, so relabelling the same picture is enough to run
        // the converting path and the plain copying one.
        q->Map->Tiefe = static_cast<uint8_t>(von);
        EXPECT_EQ(Convert_Bild(q, z, 0), 1);  // the memory checker sees any write past z
    }
    Free_Bild(q);
    Free_Bild(z);
}

TEST_F(Bild_Speicher_Test, Copy555To565ConvertsExactlyTheSourcesPixels)
{
    for (int n : {1, 3}) {
        Bild* b = Alloc_Bild(4, 1, 15);
        for (int i = 0; i < 4; i++) Setze16(b, i, 0x7FFF);
        // The block still has four words, so the ones beyond n can be checked: they must keep
        // 0x7FFF. At the odd widths 1 and 3, a loop taking two words at a time would run one too
        // far.
        b->Map->Br = n;  // only the first n words belong to the picture now
        // Source and destination are the same picture, so the conversion has to work in place.
        Copy_Bild_555_To_565(b, b);
        for (int i = 0; i < 4; i++) EXPECT_EQ(Pixel16(b, i), i < n ? 0xFFFF : 0x7FFF) << n << " " << i;
        Free_Bild(b);
    }
}
