/*
 * Checks the copy, masking, effect and fill routines for pictures against pixel values worked out
 * by hand, between pictures in memory and on a test screen whose video memory is read through
 * Vram. A test sets a screen mode, builds small pictures, runs one routine and reads single pixels
 * back. The routines depend on global state such as the current mode, Farbtiefe, the palette and
 * the captured error text, so the order is mode first, then pictures, then the call. Pixels just
 * outside the target area are often checked as well, so that a copy that is too wide or too long
 * shows up. Gepackt supplies pictures whose pixel area still holds a packed stream, for the
 * routines that must unpack them and for those that must leave them alone.
 */
#include "gfx/blit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "gfx/primitive.h"
#include "gfx/screen.h"
#include "match/spielzustand.h"
#include "platform/dos/dos.h"
#include "support/grafik_test.h"
#include "support/verzeichnis.h"
#include "system/bytes.h"
#include "system/packer.h"
#include "system/protokoll.h"
#include "system/speicher.h"

namespace {

// The code under test keeps its state in globals, so memory is reset before a test and the
// graphics, game state, colour depth and remaining globals are put back after it. Without that, a
// mode or depth left by one test would influence the next one.
class Blit_Test : public ::testing::Test {
protected:
    void SetUp() override { Speicher_Reset(); }
    void TearDown() override
    {
        Grafik_Test_Ende();
        Spielzustand = Spielzustand_Record{};
        Farbtiefe = 0;
        Alles_Zuruecksetzen();
    }
};

// Pixel is a byte pointer, so a row step is Zeilen_Bytes and a column step is 2 bytes; memcpy
// reads the word whatever its alignment. Coordinates are not checked, and the result is a pixel
// only in pictures of 15 or 16 bits.
uint16_t Blit_Px(const Bild* b, int x, int y)
{
    uint16_t v;
    std::memcpy(&v, b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x, 2);
    return v;
}
// The counterpart of Blit_Px: it stores the raw word without converting it to the picture's depth,
// which lets a test place an exact 555 or 565 value.
void Blit_Setze(Bild* b, int x, int y, uint16_t v) { std::memcpy(b->Map->Pixel + y * b->Map->Zeilen_Bytes + 2 * x, &v, 2); }

// A 16-bit picture whose pixel (x, y) holds y * 256 + x + 1 (never 0).
Bild* Muster16(int br, int ho, int tiefe = 16)
{
    Bild* b = Alloc_Bild(br, ho, tiefe);
    // A wrong source row or column shows in the value read back: pixel (3, 2) holds 2 * 256 + 3 +
    // 1 = 516. Counting from 1 tells the copied pixel (0, 0) from a destination that is still 0.
    for (int y = 0; y < ho; y++)
        for (int x = 0; x < br; x++) Blit_Setze(b, x, y, static_cast<uint16_t>(y * 256 + x + 1));
    return b;
}

// The picture kept packed in memory, as the picture container leaves it: its
// pixel area holds the 24-byte header and the stream; width, height and depth
// are those of the unpacked picture. beschaedigt: the header claims two bytes
// more than the picture holds.
Bild* Gepackt(const Bild* bild, bool beschaedigt = false)
{
    const Bild_Map& m = *bild->Map;
    // The raw size includes whatever the row step includes, because the packer is given the pixel
    // area as one run of bytes. For a 16-bit picture of 64 x 40 that is 128 * 40 = 5120 bytes.
    const int32_t groesse = m.Zeilen_Bytes * m.Ho;
    std::vector<uint8_t> aus(static_cast<size_t>(groesse));
    int32_t tail = 0;
    Packen_Fortschritt = 0;
    int32_t n = Packen(m.Pixel, aus.data(), groesse, &tail);
    EXPECT_GT(n, 0);
    // Callers must pass a picture that packs to less than its raw size; the tests use blocks of
    // equal pixels for this. The check also guarantees that the stream fits the buffer of groesse
    // bytes.
    EXPECT_LT(n, groesse);
    Byte_Schreiber w;
    Pack_Kopf k;
    k.tail = tail;
    // For the 5120-byte picture the damaged header claims 5122 bytes. The stream itself stays
    // intact, so the mismatch in size is the one thing by which the damage can be noticed.
    k.ungepackt = beschaedigt ? groesse + 2 : groesse;
    k.gepackt = n;
    Schreibe_Pack_Kopf(w, k);
    // The packer leaves its stream at the end of the output buffer, not at the start. With 5120
    // raw bytes and a stream of 300, the bytes copied are those from 4820 on.
    w.bytes(aus.data() + groesse - n, static_cast<size_t>(n));
    // Allocated as a single row of 8-bit pixels, so that the block is exactly as wide as header
    // and stream together. Width, height, depth and row step are overwritten below and from then
    // on describe the unpacked picture, no longer the size of this block.
    Bild* p = Alloc_Bild(static_cast<int>(w.data().size()), 1, 8);
    std::memcpy(p->Map->Pixel, w.data().data(), w.data().size());
    Bild_Map& g = *p->Map;
    g.Br = m.Br;
    g.Ho = m.Ho;
    g.Tiefe = m.Tiefe;
    g.Zeilen_Bytes = m.Zeilen_Bytes;
    // A picture allocated with 8 bits has a palette. The fields now describe the unpacked picture,
    // so the pointer is cleared together with the other traces of that allocation.
    g.Palette = nullptr;
    g.Gepackt = 1;
    return p;
}

// The screen's 16-bit pixel (x, y) in video memory.
uint16_t Blit_Screen_Px(int x, int y) { return Vram16(static_cast<size_t>(y) * Screen_Treiber.Zeilen_Bytes + 2 * x); }

// A machine whose game directory is a fresh folder, with the protocol on.
class Mit_Protokoll {
public:
    // The order matters: the folder is opened as the game directory first, and the flag is set
    // before Protokoll_Anlegen, so that the protocol file is created inside the fresh folder.
    Mit_Protokoll()
    {
        EXPECT_TRUE(Dos_Open(dir_.pfad().c_str()));
        Grafik_Test_Start();
        Start_Flags.PROTOKOLL = 1;
        Protokoll_Anlegen();
    }
    // The flag is cleared in the destructor's body, which runs before the member dir_ is
    // destroyed; so the protocol is already switched off when the folder object goes away.
    ~Mit_Protokoll() { Start_Flags.PROTOKOLL = 0; }
    std::string inhalt() const { return dir_.lese("protokol.txt"); }

private:
    // Constructed before the constructor's body runs, which is why its path can be opened there.
    Temp_Verzeichnis dir_;
};

// A bar's middle stacked row by row is what its copies laid one by one make:
// key pixels anywhere in the piece let the copies below (or the picture) show
// through, also where the stack leaves the picture or lands in other pixels.
TEST(Draw_Stapel_Maskiert, TheStackIsWhatItsCopiesLaidOneByOneMake)
{
    // y is the row of the lowest copy, and n copies reach up to y - (n - 1). For the flush case
    // that is 33 - 33 = 0 at the top and 33 + 7 = 40 at the bottom, so the whole height is used.
    // The case over the top starts its last copy at 10 - 19 = -9, and the one at x 36 keeps 4 of
    // its 6 columns.
    struct Fall {
        const char* name;
        int tiefe, x, y, n;
    };
    const Fall faelle[] = {
        {"one copy", 16, 5, 20, 1},
        {"two copies", 16, 5, 20, 2},
        {"as tall as the piece", 16, 5, 20, 7},
        {"three times its height", 16, 5, 30, 21},
        {"no copy", 16, 5, 20, 0},
        {"flush with the picture's edges", 15, 0, 33, 34},
        {"over the top", 16, 5, 10, 20},
        {"over the right edge", 16, 36, 20, 4},
        {"below the bottom", 16, 5, 37, 3},
        {"into a picture of 8 bits", 8, 5, 20, 9},
    };
    Bild* stueck = Alloc_Bild(6, 7, 16);
    ASSERT_TRUE(stueck);
    // key pixels in rows and columns of their own, a column that is all key
    for (int r = 0; r < 7; r++)
        for (int k = 0; k < 6; k++)
            Write_Pixel(stueck, k, r, k == 4 || (r * 7 + k * 3) % 5 == 0 ? 0 : uint16_t(0x1000 + 16 * r + k));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Two equal pictures: soll gets the copies one after another, ist gets the stack in one
        // call. They share the depth under test, so conversions affect both alike.
        Bild* soll = Alloc_Bild(40, 40, f.tiefe);
        Bild* ist = Alloc_Bild(40, 40, f.tiefe);
        ASSERT_TRUE(soll && ist);
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++) {
                // A background that changes with x and y, not a flat colour, so that a key pixel
                // showing the wrong place of the picture is noticed as well.
                Write_Pixel(soll, x, y, uint16_t(3 * x + 7 * y + 1));
                Write_Pixel(ist, x, y, uint16_t(3 * x + 7 * y + 1));
            }
        // Each further copy lies one row higher and is laid over the earlier ones. Where its pixel
        // is the key 0, the copy laid before it stays visible; drawing in the opposite order would
        // give another picture.
        for (int i = 0; i < f.n; i++) Blit_Masked(stueck, 0, 0, 6, 7, soll, f.x, f.y - i, 0);
        Draw_Stapel_Maskiert(stueck, ist, f.x, f.y, f.n);
        // The differences are counted through Read_Pixel, which works for the 8-bit case too, and
        // reported once per case instead of once per pixel.
        int anders = 0;
        for (int y = 0; y < 40; y++)
            for (int x = 0; x < 40; x++) anders += Read_Pixel(ist, x, y) != Read_Pixel(soll, x, y);
        EXPECT_EQ(anders, 0);
        Free_Bild(soll);
        Free_Bild(ist);
    }
    Free_Bild(stueck);
}

}  // namespace

TEST_F(Blit_Test, ClippingOfRectangles)
{
    // Cutting at one side must move the other side along. With sx -5, w 20 and zx 2, five columns
    // fall away at the left: 15 remain, and they start at destination column 7. With zx -3 and w
    // 8, five columns remain and the first comes from source column 3.
    struct Fall {
        const char* name;
        int sx, sy, w, h, zx, zy;
        int kopiert_ab, anzahl, quelle_ab;  // destination columns written, from which source column
    };
    // source 16x4, destination 32x4; row 0 is copied to row 0
    const Fall faelle[] = {
        {"whole", 0, 0, 16, 1, 4, 0, 4, 16, 0},
        {"w 0", 0, 0, 0, 1, 4, 0, 0, 0, 0},
        {"right of the destination", 0, 0, 8, 1, 40, 0, 0, 0, 0},
        {"cut at the destination's edge", 0, 0, 16, 1, 28, 0, 28, 4, 0},
        {"sx -5", -5, 0, 20, 1, 2, 0, 7, 15, 0},
        {"zx -3", 0, 0, 8, 1, -3, 0, 0, 5, 3},
        {"wholly left of the source", -30, 0, 20, 1, 0, 0, 0, 0, 0},
        {"wider than the source", 10, 0, 100, 1, 0, 0, 0, 6, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Grafik_Test_Start();
        Bild* q = Muster16(16, 4);
        Bild* z = Alloc_Bild(32, 4, 16);
        Blit_Bild(q, f.sx, f.sy, f.w, f.h, z, f.zx, f.zy);
        for (int x = 0; x < 32; x++) {
            bool drin = x >= f.kopiert_ab && x < f.kopiert_ab + f.anzahl;
            // The source column that belongs to x. Row 0 of the pattern holds column + 1, so the
            // expected pixel is quelle_x + 1.
            int quelle_x = f.quelle_ab + (x - f.kopiert_ab);
            EXPECT_EQ(Blit_Px(z, x, 0), drin ? quelle_x + 1 : 0) << "x " << x;
            // The rectangles are one row high, so row 1 must stay black.
            EXPECT_EQ(Blit_Px(z, x, 1), 0);
        }
        // Cutting a rectangle, even down to nothing, is normal use and must not be reported as a
        // program error.
        EXPECT_EQ(Text_Mitschnitt_Inhalt(), "");
        Free_Bild(q);
        Free_Bild(z);
    }
}

TEST_F(Blit_Test, RectangleOutsideAfterClippingIsReportedWithItsProtocolLine)
{
    Mit_Protokoll protokoll;
    Bild* q = Muster16(16, 4);
    Bild* z = Alloc_Bild(32, 4, 16);
    // zx + w wraps past the largest number: the destination cut misses it
    Blit_Bild(q, 0, 0, 10, 2, z, 0x7FFFFFFB, 1);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "PROGFEHLERNR: 7120\n");
    EXPECT_EQ(protokoll.inhalt(), "2:sx:0 sy:0 zx:2147483643 zy:1 br:2 ho:10 bm->Br:16 bm->Ho:4\r\r\n");
    for (int x = 0; x < 32; x++) EXPECT_EQ(Blit_Px(z, x, 1), 0);
    Free_Bild(q);
    Free_Bild(z);
}

TEST_F(Blit_Test, PictureToScreenByDepth)
{
    // Mode 0x111 has 16-bit 565 pixels and mode 0x110 has 15-bit 555 pixels. A 555 picture is
    // converted for the 565 screen: red and green move up one bit and the freed lowest green bit
    // is set, which is why pure blue 0x001F arrives as 0x003F.
    struct Fall {
        uint32_t modus;
        int quelle_tiefe;
        uint16_t pixel, erwartet;
    };
    const Fall faelle[] = {
        {0x111, 16, 0x1234, 0x1234},
        {0x111, 15, 0x7FFF, 0xFFFF},  // converted to RGB565
        {0x111, 15, 0x001F, 0x003F},
        {0x111, 8, 0x4242, 0x0000},   // nothing drawn
        {0x110, 15, 0x7FFF, 0x7FFF},
        {0x110, 16, 0xFFFF, 0x0000},  // nothing drawn
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << f.modus << " " << f.quelle_tiefe << " " << f.pixel);
        Grafik_Test_Modus(f.modus);
        Bild* q = Alloc_Bild(3, 2, f.quelle_tiefe);
        std::memset(q->Map->Pixel, 0, static_cast<size_t>(q->Map->Zeilen_Bytes) * 2);
        // An 8-bit picture of 3 x 2 has six bytes, filled here directly; the table's 0x4242 is the
        // same content seen as words. If the bytes were copied raw, the screen would not stay 0.
        if (f.quelle_tiefe == 8) std::memset(q->Map->Pixel, 0x42, 6);
        else for (int x = 0; x < 3; x++) for (int y = 0; y < 2; y++) Blit_Setze(q, x, y, f.pixel);
        Blit_Bild(q, 0, 0, 3, 2, &Screen_Bild, 10, 20);
        // The first and the last pixel of the 3 x 2 rectangle, then one pixel to its right and one
        // below it, which must be untouched.
        EXPECT_EQ(Blit_Screen_Px(10, 20), f.erwartet);
        EXPECT_EQ(Blit_Screen_Px(12, 21), f.erwartet);
        EXPECT_EQ(Blit_Screen_Px(13, 20), 0);
        EXPECT_EQ(Blit_Screen_Px(10, 22), 0);
        Free_Bild(q);
    }
}

TEST_F(Blit_Test, BankedRowAcrossA64KBoundaryLandsInTheRightBytes)
{
    Vesa_Karte karte = Vesa_Standard_Karte();
    // With a granularity of 4 KB a bank number counts steps of 4096 bytes, so the address 65,536
    // is reached through bank 16 and not through bank 1.
    karte.granularitaet_kb = 4;
    Grafik_Test_Modus(0x111, karte, true);
    // row 51 starts at 65,280; from x 78 on it begins 100 bytes before 65,536
    Bild* q = Muster16(640, 2);
    uint64_t wechsel = Vesa_Bank_Wechsel();
    // The first row is 562 * 2 = 1124 bytes long: 100 bytes, or 50 pixels, lie before the boundary
    // and 1024 behind it. The second row lies wholly in the window of bank 16 and needs no further
    // switch.
    Blit_Bild(q, 0, 0, 562, 2, &Screen_Bild, 78, 51);
    EXPECT_EQ(Vesa_Bank_Wechsel() - wechsel, 2u);  // bank 0, then bank 16 inside the first row
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 562; x++) ASSERT_EQ(Blit_Screen_Px(78 + x, 51 + y), Blit_Px(q, x, y)) << x << "," << y;
    EXPECT_EQ(Blit_Screen_Px(77, 51), 0);
    EXPECT_EQ(Blit_Screen_Px(77, 52), 0);
    // and back again through the read bank
    Bild* z = Alloc_Bild(640, 2, 16);
    Blit_Bild(&Screen_Bild, 78, 51, 562, 2, z, 0, 0);
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 562; x++) ASSERT_EQ(Blit_Px(z, x, y), Blit_Px(q, x, y));
    Free_Bild(q);
    Free_Bild(z);
}

TEST_F(Blit_Test, BankedAndLinearScreensShowTheSamePicture)
{
    Vesa_Karte karte = Vesa_Standard_Karte();
    karte.granularitaet_kb = 4;
    std::vector<uint8_t> bilder[2];
    // The same drawing is done once with a linear and once with a banked screen. The check of
    // Screen_Banked makes sure that the two runs really take different paths; otherwise equal
    // pictures would prove nothing.
    for (int banked = 0; banked < 2; banked++) {
        Grafik_Test_Modus(0x114, karte, banked == 1);
        ASSERT_EQ(Screen_Banked, static_cast<uint32_t>(banked));
        Bild* q = Muster16(700, 300);
        // A picture of 300 rows at 1600 bytes a row covers several 64 KB windows. The fill runs
        // over the full width of the last ten rows, and the masked copy ends exactly in the bottom
        // right corner, partly over that fill.
        Blit_Bild(q, 0, 0, 700, 300, &Screen_Bild, 50, 250);
        Fill_Rect(&Screen_Bild, 0, 590, 800, 10, 0xF800);
        // The key 1 occurs in this 20 x 20 part only at its pixel (0, 0), so one pixel is left
        // out.
        Blit_Masked(q, 0, 0, 20, 20, &Screen_Bild, 780, 580, 1);
        Free_Bild(q);
        // The whole visible picture of 960,000 bytes is kept, since the next mode change reuses
        // the same video memory.
        bilder[banked].assign(Vram(), Vram(800 * 600 * 2));
    }
    EXPECT_TRUE(bilder[0] == bilder[1]);
}

TEST_F(Blit_Test, ScreenToScreenCopiesOverlappingRectangles)
{
    for (uint32_t modus : {0x111u, 0x13u}) {
        Grafik_Test_Modus(modus);
        int bpp = modus == 0x13 ? 1 : 2;
        for (int x = 0; x < 64 * bpp; x++) Vram()[x] = static_cast<uint8_t>(x + 1);
        // Source columns 0 to 31 and destination columns 8 to 39 overlap. A plain copy from left
        // to right would overwrite columns 8 to 31 before reading them and repeat the first eight
        // pixels.
        Blit_Bild(&Screen_Bild, 0, 0, 32, 1, &Screen_Bild, 8, 0);
        for (int x = 0; x < 32 * bpp; x++) EXPECT_EQ(Vram()[8 * bpp + x], static_cast<uint8_t>(x + 1));
    }
}

TEST_F(Blit_Test, PicturesOfDifferentDepthsCopyRawRowsOfTheSourcesPixelSize)
{
    Grafik_Test_Start();
    Bild* q = Alloc_Bild(4, 2, 8);
    for (int i = 0; i < 8; i++) q->Map->Pixel[i] = static_cast<uint8_t>(0x10 + i);
    Bild* z = Alloc_Bild(4, 2, 16);
    // Column 1 means byte 1 here, because the source's pixel size is used for the column while the
    // row step stays the destination's 8 bytes. Row 1 therefore begins at byte 8 + 1 and holds the
    // source bytes from 0x14 on.
    Blit_Bild(q, 0, 0, 4, 2, z, 1, 0);
    // one byte a pixel at the destination's own row addresses; three pixels
    // fit right of x 1
    EXPECT_EQ(z->Map->Pixel[0], 0);
    EXPECT_EQ(z->Map->Pixel[1], 0x10);
    EXPECT_EQ(z->Map->Pixel[3], 0x12);
    EXPECT_EQ(z->Map->Pixel[4], 0);
    EXPECT_EQ(z->Map->Pixel[8 + 1], 0x14);
    // 16-bit rows would run past an 8-bit destination's rows: refused
    Bild* q16 = Muster16(4, 2);
    // Cleared first, so that any byte written by the refused copy is visible.
    std::memset(q->Map->Pixel, 0, 8);
    Blit_Bild(q16, 0, 0, 4, 2, q, 0, 0);
    for (int i = 0; i < 8; i++) EXPECT_EQ(q->Map->Pixel[i], 0);
    for (Bild* b : {q, z, q16}) Free_Bild(b);
}

TEST_F(Blit_Test, MaskedCopySkipsOnlyTheKey)
{
    for (uint32_t modus : {0x111u, 0x13u}) {
        SCOPED_TRACE(modus);
        Grafik_Test_Modus(modus);
        int tiefe = modus == 0x13 ? 8 : 16;
        Bild* q = Alloc_Bild(4, 1, tiefe);
        Bild* z = Alloc_Bild(4, 1, tiefe);
        // The key stands at both ends and two other values between, so that skipping at the start
        // and at the end of a row is covered.
        const uint16_t werte[4] = {0, 1, 2, 0};
        for (int x = 0; x < 4; x++) {
            if (tiefe == 8) q->Map->Pixel[x] = static_cast<uint8_t>(werte[x]);
            else Blit_Setze(q, x, 0, werte[x]);
        }
        // Filled with 9 and not 0: a key pixel wrongly copied as 0 would otherwise look like one
        // that was skipped. As a 16-bit pixel this background reads 0x0909.
        std::memset(z->Map->Pixel, 9, static_cast<size_t>(z->Map->Zeilen_Bytes));
        // Four pixels take 4 bytes in mode 0x13 and 8 in mode 0x111, so 8 bytes cover both.
        std::memset(Vram(), 9, 8);
        Blit_Masked(q, 0, 0, 4, 1, z, 0, 0, 0);
        Blit_Masked(q, 0, 0, 4, 1, &Screen_Bild, 0, 0, 0);
        for (const uint8_t* p : {static_cast<const uint8_t*>(z->Map->Pixel), static_cast<const uint8_t*>(Vram())}) {
            for (int x = 0; x < 4; x++) {
                uint16_t v = tiefe == 8 ? p[x] : static_cast<uint16_t>(p[2 * x] | (p[2 * x + 1] << 8));
                uint16_t alt = tiefe == 8 ? 9 : 0x0909;
                EXPECT_EQ(v, werte[x] == 0 ? alt : werte[x]) << x;
            }
        }
        Free_Bild(q);
        Free_Bild(z);
    }
}

TEST_F(Blit_Test, MaskedCopyOfSmallPixelsOntoTheScreenStaysInsideTheSourceRows)
{
    // An 8-bit row read as 16-bit screen words: 4 pixels give only 2 words.
    Grafik_Test_Modus(0x111);
    Bild* q = Alloc_Bild(4, 1, 8);
    std::memset(q->Map->Pixel, 0x11, 4);
    // If the copy read past the four bytes of the row, the words 0x7777 would appear on the screen
    // at x 2 and 3.
    std::memset(q->Map->Palette, 0x77, 768);  // what lies behind the row
    struct Fall {
        int w;
        // Width 2 needs 2 * 2 = 4 bytes and just fits. Width 4 is not shortened to the two words
        // that exist: nothing at all is drawn.
        uint16_t erwartet[4];
    } faelle[] = {
        {2, {0x1111, 0x1111, 0, 0}},
        {4, {0, 0, 0, 0}},  // would need 8 bytes of the 4-byte row
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.w);
        std::memset(Vram(), 0, 16);
        Blit_Masked(q, 0, 0, f.w, 1, &Screen_Bild, 0, 0, 0);
        for (int x = 0; x < 4; x++) EXPECT_EQ(Blit_Screen_Px(x, 0), f.erwartet[x]) << x;
    }
    Free_Bild(q);
}

TEST_F(Blit_Test, MaskedCopyWithAMissingPictureIsReported)
{
    Mit_Protokoll protokoll;
    Bild* q = Alloc_Bild(5, 6, 16);
    // A missing source reports 7004 and a missing destination 7005. The bm-> figures in the
    // protocol belong to the source: 0 and 0 when it is missing, 5 and 6 in the second call.
    Blit_Masked(nullptr, 1, 2, 3, 4, q, 7, 8, 0);
    Blit_Masked(q, 1, 2, 3, 4, nullptr, 7, 8, 0);
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "PROGFEHLERNR: 7004\nPROGFEHLERNR: 7005\n");
    EXPECT_EQ(protokoll.inhalt(),
              "7004:1 sy:2 zx:7 zy:8 br:4 ho:3 bm->Br:0 bm->Ho:0\r\r\n"
              "7004:1 sy:2 zx:7 zy:8 br:4 ho:3 bm->Br:5 bm->Ho:6\r\r\n");
    Free_Bild(q);
}

TEST_F(Blit_Test, EffectTypes)
{
    Grafik_Test_Start();
    // Two equal pixels side by side show whether an effect depends on the column. Grey is written
    // as a multiple of one step in each channel: 0x0841 in 565, where a step of green counts
    // double, and 0x0421 in 555. The shade keeps even columns and halves odd ones: 0xFFFF becomes
    // 0x7BEF. A visible pixel that would turn into 0 becomes 1, as 0 is the usual key for masked
    // copies.
    struct Fall {
        const char* name;
        int layout;  // the screen depth new pictures follow
        int typ, rot, gruen, blau, hell;
        uint16_t pixel;
        uint16_t gerade, ungerade;  // result at (0,0) and at (1,0)
    };
    // white 565: R4 + G4 + B4 = 45, grey 15; R3 + G3 + B3 = 21, grey 7
    const Fall faelle[] = {
        {"grey 565", 16, 0, 0, 0, 0, 0, 0xFFFF, 15 * 0x0841, 15 * 0x0841},
        {"grey 555", 15, 0, 0, 0, 0, 0, 0x7FFF, 15 * 0x0421, 15 * 0x0421},
        {"dithered", 16, 1, 0, 0, 0, 0, 0xFFFF, 7 * 0x0841, 15 * 0x0841},
        {"tinted, brightness 40 takes entry 31", 16, 2, 100, 50, 0, 40, 0x0000, (31 << 11) | (15 << 6),
         (31 << 11) | (15 << 6)},
        {"tinted black stays black", 16, 2, 0, 0, 0, 0, 0x0000, 0, 0},
        {"tinted to 0 becomes 1", 16, 2, 0, 0, 0, 0, 0x0021, 0x0001, 0x0001},
        {"shade 565", 16, 3, 0, 0, 0, 0, 0xFFFF, 0xFFFF, 0x7BEF},
        {"shade 555", 15, 3, 0, 0, 0, 0, 0x7FFF, 0x7FFF, 0x3DEF},
        {"shade to 0 becomes 1", 16, 3, 0, 0, 0, 0, 0x0001, 0x0001, 0x0001},
        {"type 5 draws nothing", 16, 5, 0, 0, 0, 0, 0xFFFF, 0xAAAA, 0xAAAA},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Set before the pictures are allocated and the effect runs, because the layout decides
        // between 565 and 555 arithmetic.
        Farbtiefe = static_cast<uint8_t>(f.layout);
        Bild* q = Alloc_Bild(2, 1, f.layout);
        Bild* z = Alloc_Bild(2, 1, f.layout);
        Blit_Setze(q, 0, 0, f.pixel);
        Blit_Setze(q, 1, 0, f.pixel);
        // A value that no drawing case expects, so an effect that draws nothing is told from one
        // that writes black.
        Blit_Setze(z, 0, 0, 0xAAAA);
        Blit_Setze(z, 1, 0, 0xAAAA);
        Blit_Effect(q, 0, 0, 2, 1, z, 0, 0, f.typ, f.rot, f.gruen, f.blau, f.hell);
        EXPECT_EQ(Blit_Px(z, 0, 0), f.gerade);
        EXPECT_EQ(Blit_Px(z, 1, 0), f.ungerade);
        Free_Bild(q);
        Free_Bild(z);
    }
}

TEST_F(Blit_Test, EffectLeavesTheScreenAndEightBitPicturesAlone)
{
    Grafik_Test_Modus(0x111);
    Bild* q = Muster16(4, 4);
    Bild* p8 = Alloc_Bild(4, 4, 8);
    Blit_Effect(q, 0, 0, 4, 4, &Screen_Bild, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Blit_Screen_Px(0, 0), 0);
    // Here q is the destination; its pixel (0, 0) must keep the pattern's value 0 * 256 + 0 + 1.
    Blit_Effect(p8, 0, 0, 4, 4, q, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(Blit_Px(q, 0, 0), 1);
    // a 16-bit effect would write past an 8-bit destination's rows
    std::memset(p8->Map->Pixel, 0, 16);
    Blit_Effect(q, 0, 0, 4, 4, p8, 0, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < 16; i++) EXPECT_EQ(p8->Map->Pixel[i], 0);
    Free_Bild(q);
    Free_Bild(p8);
}

TEST_F(Blit_Test, FillRectRefusesRectanglesOutsideThePicture)
{
    Grafik_Test_Start();
    Bild* b = Alloc_Bild(10, 10, 16);
    struct Fall {
        Bild* bild;
        int x, y, w, h;
    };
    // A missing picture, a negative x, a negative y, then 5 + 6 = 11 columns and 9 + 2 = 11 rows
    // in a picture of 10. Unlike Blit_Bild, Fill_Rect does not cut these: it reports 7002 for each
    // and leaves the picture as it was.
    const Fall faelle[] = {{nullptr, 0, 0, 1, 1}, {b, -1, 0, 1, 1}, {b, 0, -1, 1, 1}, {b, 5, 0, 6, 1}, {b, 0, 9, 1, 2}};
    for (const Fall& f : faelle) Fill_Rect(f.bild, f.x, f.y, f.w, f.h, 0xFFFF);
    std::string fehler;
    for (int i = 0; i < 5; i++) fehler += "PROGFEHLERNR: 7002\n";
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), fehler);
    for (int i = 0; i < 100; i++) EXPECT_EQ(Blit_Px(b, i % 10, i / 10), 0);
    Free_Bild(b);
}

TEST_F(Blit_Test, FillRectIsCutToTheScreenSize)
{
    Grafik_Test_Modus(0x111);
    Bild* b = Alloc_Bild(1000, 2, 16);
    // Both rectangles lie inside the 1000-pixel picture and so pass the bounds check; the width of
    // the current screen limits them afterwards. From the second one, 40 of 100 columns remain.
    Fill_Rect(b, 700, 0, 100, 1, 0xFFFF);  // beyond the 640-wide screen: nothing
    Fill_Rect(b, 600, 1, 100, 1, 0x1234);  // cut at x 640
    for (int x = 0; x < 1000; x++) {
        EXPECT_EQ(Blit_Px(b, x, 0), 0) << x;
        EXPECT_EQ(Blit_Px(b, x, 1), x >= 600 && x < 640 ? 0x1234 : 0) << x;
    }
    Free_Bild(b);
}

TEST_F(Blit_Test, FillRectConvertsTheColourForThePicture)
{
    Grafik_Test_Modus(0x111);
    // Palette entries take three bytes, so these are red and blue of entry 12. They make it the
    // entry that the fill must choose for pure red in an 8-bit picture.
    Screen_Palette[3 * 12 + 0] = 62;
    Screen_Palette[3 * 12 + 2] = 0;
    Bild* b8 = Alloc_Bild(2, 1, 8);
    Bild* b15 = Alloc_Bild(2, 1, 15);
    Fill_Rect(b8, 0, 0, 2, 1, 0xF800);
    Fill_Rect(b15, 0, 0, 2, 1, 0xFFFF);
    Fill_Rect(&Screen_Bild, 1, 1, 2, 1, 0xF800);
    EXPECT_EQ(b8->Map->Pixel[1], 12);
    EXPECT_EQ(Blit_Px(b15, 1, 0), 0x7FFF);
    EXPECT_EQ(Blit_Screen_Px(0, 1), 0);
    EXPECT_EQ(Blit_Screen_Px(2, 1), 0xF800);
    EXPECT_EQ(Blit_Screen_Px(3, 1), 0);
    Free_Bild(b8);
    Free_Bild(b15);
}

TEST_F(Blit_Test, InterruptTimeCopiesAreCutAtTheScreensEdges)
{
    for (bool banked : {false, true}) {
        SCOPED_TRACE(banked);
        Grafik_Test_Modus(0x111, Vesa_Standard_Karte(), banked);
        // At (630, 470) only 10 x 10 of the 16 x 16 pixels lie on the 640 x 480 screen. The
        // pictures keep their full size, so their columns and rows from 10 on must be neither
        // filled nor shown.
        Bild* hinter = Alloc_Bild(16, 16, 16);
        Bild* zeiger = Muster16(16, 16);
        Blit_Setze(zeiger, 1, 0, 0);  // transparent
        // Marks the last ten pixels of the bottom row. Only the low byte is set, so a pixel reads
        // 0x0055.
        for (int x = 630; x < 640; x++) Vram()[(479 * 640 + x) * 2] = 0x55;
        // save the background at the bottom right corner, draw, restore
        Blit_Behind_Pointer(&Screen_Bild, 630, 470, 16, 16, hinter, 0, 0);
        EXPECT_EQ(Blit_Px(hinter, 9, 9), 0x55);
        EXPECT_EQ(Blit_Px(hinter, 10, 9), 0);  // outside the screen: not read
        Blit_Clock_Cell(zeiger, 0, 0, 16, 16, &Screen_Bild, 630, 470, 0);
        EXPECT_EQ(Blit_Screen_Px(630, 470), 1);
        EXPECT_EQ(Blit_Screen_Px(631, 470), 0);  // the key
        EXPECT_EQ(Blit_Screen_Px(639, 479), 9 * 256 + 10);
        // Restoring is the same call with source and destination exchanged. It copies without a
        // key: the black background at (630, 470) must replace the pointer's pixel as well.
        Blit_Behind_Pointer(hinter, 0, 0, 16, 16, &Screen_Bild, 630, 470);
        EXPECT_EQ(Blit_Screen_Px(630, 470), 0);
        EXPECT_EQ(Blit_Screen_Px(639, 479), 0x55);
        Free_Bild(hinter);
        Free_Bild(zeiger);
    }
}

TEST_F(Blit_Test, View3DDoublesPixelsAndRows)
{
    Grafik_Test_Modus(0x111);
    // The view reads half the width and half the height, 320 * 180 words. With a vector of just
    // that size, the screen's last pixel (639, 359) must come from its last element, (319, 179).
    std::vector<uint16_t> puffer(320 * 180);  // exactly what a 640x360 doubled view reads
    for (size_t i = 0; i < puffer.size(); i++) puffer[i] = static_cast<uint16_t>(i % 0x7FFF + 1);
    Blit_3D_Double(0, 0, 640, 360, puffer.data());
    EXPECT_EQ(Blit_Screen_Px(0, 0), puffer[0]);
    EXPECT_EQ(Blit_Screen_Px(1, 1), puffer[0]);
    EXPECT_EQ(Blit_Screen_Px(2, 0), puffer[1]);
    EXPECT_EQ(Blit_Screen_Px(639, 359), puffer.back());
    EXPECT_EQ(Blit_Screen_Px(0, 360), 0);
    // This variant doubles columns only: 8 x 2 screen pixels come from 4 x 2 words, and the 555
    // blue is converted to 0x003F on the way.
    std::vector<uint16_t> breit(4 * 2, 0x001F);
    Blit_3D_Wide_555(30, 400, 8, 2, breit.data());
    EXPECT_EQ(Blit_Screen_Px(30, 400), 0x003F);
    EXPECT_EQ(Blit_Screen_Px(37, 401), 0x003F);
    EXPECT_EQ(Blit_Screen_Px(38, 401), 0);
}

TEST_F(Blit_Test, StencilPaintsWhereTheSourceIsSet)
{
    // a 3x2 source sheet into a 4x3 destination at (1, 1)
    const uint16_t quelle[6] = {0, 7, 0, 1, 0, 0xFFFF};
    uint16_t ziel[12];
    std::fill(std::begin(ziel), std::end(ziel), 5);
    // The source serves only as a mask; its values 7, 1 and 0xFFFF all give the colour 0x1234.
    // Source pixel (1, 0) goes to (2, 1), which is index 1 * 4 + 2 = 6 of the destination; (0, 1)
    // and (2, 1) go to indices 9 and 11.
    Blit_Stencil(0, 0, 3, 2, 3, quelle, 1, 1, 4, ziel, 0x1234);
    const uint16_t erwartet[12] = {5, 5, 5, 5, 5, 5, 0x1234, 5, 5, 0x1234, 5, 0x1234};
    for (int i = 0; i < 12; i++) EXPECT_EQ(ziel[i], erwartet[i]) << i;
}

TEST_F(Blit_Test, WordConversion565To555)
{
    // The lowest green bit has no place in 555, so 0x0020 becomes 0. The fourth destination word
    // is a guard against converting more than the three words asked for.
    const uint16_t quelle[3] = {0xFFFF, 0x07E0, 0x0020};
    uint16_t ziel[4] = {0, 0, 0, 0xABCD};
    Convert_565_To_555(ziel, quelle, 3);
    EXPECT_EQ(ziel[0], 0x7FFF);
    EXPECT_EQ(ziel[1], 0x03E0);
    EXPECT_EQ(ziel[2], 0x0000);
    EXPECT_EQ(ziel[3], 0xABCD);
}

TEST_F(Blit_Test, InterruptTimeCopiesLeavePicturesKeptPackedAlone)
{
    // A packed picture holds its stream in a block far smaller than its rows:
    // copied as rows it would be read past its end, or written past it.
    Grafik_Test_Modus(0x111);
    Bild* bild = Alloc_Bild(64, 40, 16);
    // Blocks of 16 x 4 equal pixels pack well, and their values start at 0x0100, so a pixel drawn
    // by mistake differs from the cleared screen.
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 64; x++) Blit_Setze(bild, x, y, static_cast<uint16_t>(0x0100 + (y / 4) * 16 + x / 16));
    Bild* gepackt = Gepackt(bild);
    const std::vector<uint8_t> vorher(gepackt->Map->Pixel, gepackt->Map->Pixel + 64);
    std::memset(Vram(), 0, 64 * 2 * 640);
    Blit_Clock_Cell(gepackt, 0, 0, 64, 40, &Screen_Bild, 0, 0, 0);
    Blit_Behind_Pointer(gepackt, 0, 0, 64, 40, &Screen_Bild, 0, 0);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 64; x++) ASSERT_EQ(Blit_Screen_Px(x, y), 0) << x << "," << y;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 64; x++) Schreibe_U16(Vram() + y * Screen_Treiber.Zeilen_Bytes + 2 * x, 0x4242);
    // The opposite direction, with the packed picture as the destination. The screen now holds
    // 0x4242, so rows saved into the block would change the first 64 bytes compared here.
    Blit_Behind_Pointer(&Screen_Bild, 0, 0, 64, 40, gepackt, 0, 0);
    EXPECT_EQ(std::vector<uint8_t>(gepackt->Map->Pixel, gepackt->Map->Pixel + 64), vorher) << "the stream stays";
    Free_Bild(gepackt);
    Free_Bild(bild);
}

TEST_F(Blit_Test, PackedSourcesAreUnpackedForTheCopy)
{
    Grafik_Test_Modus(0x111);
    // a picture with long runs, so that packing pays
    Bild* bild = Alloc_Bild(64, 40, 16);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 64; x++) Blit_Setze(bild, x, y, static_cast<uint16_t>(0x0100 + (y / 4) * 16 + x / 16));
    Bild* gepackt = Gepackt(bild);
    // The 24-byte header and the first 8 bytes of the stream, kept to prove later that the source
    // was not unpacked in place.
    const std::vector<uint8_t> packung(gepackt->Map->Pixel, gepackt->Map->Pixel + 24 + 8);

    struct Fall {
        const char* was;
        int sx, sy, w, h, zbr, zho, ztiefe, zx, zy;
    } const faelle[] = {
        {"whole picture into one of its size", 0, 0, 64, 40, 64, 40, 16, 0, 0},
        {"a part into a larger picture", 10, 5, 20, 12, 100, 50, 16, 3, 7},
        {"whole picture into a larger one", 0, 0, 64, 40, 100, 50, 16, 30, 9},
        {"whole picture into one of another depth", 0, 0, 64, 40, 64, 40, 15, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Bild* ziel = Alloc_Bild(f.zbr, f.zho, f.ztiefe);
        // Taken after the destination is allocated, so that any difference after the copy comes
        // from the copy itself.
        int32_t belegt = Mem_Log.Belegt;
        Blit_Bild(gepackt, f.sx, f.sy, f.w, f.h, ziel, f.zx, f.zy);
        EXPECT_EQ(Mem_Log.Belegt, belegt) << "the temporary picture is freed";
        for (int y = 0; y < f.zho; y++)
            for (int x = 0; x < f.zbr; x++) {
                bool drin = x >= f.zx && x < f.zx + f.w && y >= f.zy && y < f.zy + f.h;
                // The words are expected unchanged even in the 15-bit destination: between
                // pictures in memory nothing is converted.
                uint16_t soll = drin ? Blit_Px(bild, f.sx + x - f.zx, f.sy + y - f.zy) : 0;
                if (Blit_Px(ziel, x, y) != soll) {
                    ADD_FAILURE() << x << "," << y << ": " << Blit_Px(ziel, x, y) << " != " << soll;
                    // Setting y ends the outer loop too, so a case that fails reports its first
                    // wrong pixel and not thousands.
                    y = f.zho;
                    break;
                }
            }
        // The destination receives plain rows, so the source's packed mark must not be carried
        // over to it.
        EXPECT_EQ(ziel->Map->Gepackt, 0);
        Free_Bild(ziel);
    }
    EXPECT_EQ(std::vector<uint8_t>(gepackt->Map->Pixel, gepackt->Map->Pixel + 24 + 8), packung)
        << "the packed picture stays packed";
    EXPECT_EQ(gepackt->Map->Gepackt, 1);

    // onto the screen, masked and with an effect: always through a temporary picture
    Blit_Bild(gepackt, 0, 0, 64, 40, &Screen_Bild, 100, 50);
    EXPECT_EQ(Blit_Screen_Px(100, 50), Blit_Px(bild, 0, 0));
    EXPECT_EQ(Blit_Screen_Px(163, 89), Blit_Px(bild, 63, 39));
    Bild* maske = Alloc_Bild(64, 40, 16);
    Fill_Rect(maske, 0, 0, 64, 40, 0x1234);
    // The key is the value 0x0100 of the top left block of 16 x 4 pixels, so there the prefilled
    // 0x1234 must remain.
    Blit_Masked(gepackt, 0, 0, 64, 40, maske, 0, 0, Blit_Px(bild, 0, 0));
    EXPECT_EQ(Blit_Px(maske, 0, 0), 0x1234) << "the key is left out";
    EXPECT_EQ(Blit_Px(maske, 63, 39), Blit_Px(bild, 63, 39));
    Bild* grau = Alloc_Bild(64, 40, 16);
    Blit_Effect(gepackt, 0, 0, 64, 40, grau, 0, 0, EFFEKT_GRAU, 0, 0, 0, 0);
    Bild* grau_soll = Alloc_Bild(64, 40, 16);
    // The same effect on the unpacked picture gives the expected result, so the comparison needs
    // no grey values of its own.
    Blit_Effect(bild, 0, 0, 64, 40, grau_soll, 0, 0, EFFEKT_GRAU, 0, 0, 0, 0);
    EXPECT_EQ(std::memcmp(grau->Map->Pixel, grau_soll->Map->Pixel, 64 * 40 * 2), 0);

    // a damaged packed picture draws nothing and leaves nothing held
    Bild* kaputt = Gepackt(bild, true);
    Bild* ziel = Alloc_Bild(64, 40, 16);
    int32_t belegt = Mem_Log.Belegt;
    // Whole picture, part of it and masked copy are tried in turn, since a failed unpacking must
    // be handled and its memory given back in all three.
    Blit_Bild(kaputt, 0, 0, 64, 40, ziel, 0, 0);
    Blit_Bild(kaputt, 0, 0, 32, 40, ziel, 0, 0);
    Blit_Masked(kaputt, 0, 0, 64, 40, ziel, 0, 0, 0);
    EXPECT_EQ(Mem_Log.Belegt, belegt);
    for (int x = 0; x < 64; x++) EXPECT_EQ(Blit_Px(ziel, x, 20), 0) << x;
    for (Bild* b : {bild, gepackt, maske, grau, grau_soll, kaputt, ziel}) Free_Bild(b);
}
