#include "platform/video/vesa.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/host/host.h"

namespace {

class Vesa_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Host_Open(HOST_MEMORY);
        Host_Reset();
        Vesa_Einbauen(Vesa_Standard_Karte());
    }
    void TearDown() override { Host_Close(); }

    static void Modus(uint16_t m)
    {
        Real_Regs r;
        r.eax = 0x4F02;
        r.ebx = m | 0x4000u;
        Vesa_Int10(r);
        ASSERT_EQ(r.eax & 0xFFFF, 0x004Fu);
    }
    static void Setze16(size_t pixel, uint16_t v) { std::memcpy(Vesa_Speicher() + 2 * pixel, &v, 2); }
    // Whether the host holds the whole visible page as it now stands.
    static bool Ganz_Richtig()
    {
        std::vector<uint32_t> soll;
        int w = 0, h = 0;
        if (!Vesa_Sichtbare_Seite(soll, &w, &h)) return false;
        return Host_Last_Frame(&w, &h) == soll;
    }
    static uint32_t Gezeigt(size_t i)
    {
        int w = 0, h = 0;
        return Host_Last_Frame(&w, &h).at(i);
    }
};

}  // namespace

TEST_F(Vesa_Test, VisiblePageIsShownAsRgbInEveryDepth)
{
    struct Fall {
        uint16_t modus;
        uint16_t pixel;
        uint32_t rgb;
    };
    const Fall faelle[] = {
        {0x111, 0xFFFF, 0xFFFFFF}, {0x111, 0xF800, 0xFF0000}, {0x111, 0x07E0, 0x00FF00}, {0x111, 0x0010, 0x000084},
        {0x110, 0x7FFF, 0xFFFFFF}, {0x110, 0x03E0, 0x00FF00}, {0x110, 0x4000, 0x840000},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << std::hex << f.modus << " " << f.pixel);
        Modus(f.modus);
        Setze16(641, f.pixel);
        Host_Advance_Us(20000);
        int w = 0, h = 0;
        Host_Last_Frame(&w, &h);
        EXPECT_EQ(w, 640);
        EXPECT_EQ(h, 480);
        EXPECT_EQ(Gezeigt(641), f.rgb);
        EXPECT_EQ(Gezeigt(0), 0u);
    }
}

TEST_F(Vesa_Test, EightBitPagesGoThroughTheDac)
{
    Modus(0x101);
    Vesa_Port_Out(0x3C8, 7);
    for (uint8_t c : {63, 32, 0}) Vesa_Port_Out(0x3C9, c);
    Vesa_Speicher()[5] = 7;
    Host_Advance_Us(20000);
    EXPECT_EQ(Gezeigt(5), 0xFF8200u);
    // a palette change alone shows again
    uint64_t n = Host_Present_Count();
    Vesa_Port_Out(0x3C8, 7);
    for (uint8_t c : {0, 0, 63}) Vesa_Port_Out(0x3C9, c);
    Host_Advance_Us(20000);
    EXPECT_EQ(Host_Present_Count(), n + 1);
    EXPECT_EQ(Gezeigt(5), 0x0000FFu);
    // and the DAC reads back what was written
    Vesa_Port_Out(0x3C7, 7);
    EXPECT_EQ(Vesa_Port_In(0x3C9), 0);
    EXPECT_EQ(Vesa_Port_In(0x3C9), 0);
    EXPECT_EQ(Vesa_Port_In(0x3C9), 63);
}

TEST_F(Vesa_Test, PageIsShownWhenItChangedAtMostSixtyTimesASecond)
{
    Modus(0x111);
    Host_Advance_Us(20000);
    uint64_t n = Host_Present_Count();
    // nothing changed: nothing presented
    Host_Advance_Us(20000);
    EXPECT_EQ(Host_Present_Count(), n);
    // a change right after a presentation waits for the frame time
    Setze16(0, 0xFFFF);
    Host_Advance_Us(20000);
    EXPECT_EQ(Host_Present_Count(), n + 1);
    Setze16(0, 0x1234);
    Host_Advance_Us(5000);
    EXPECT_EQ(Host_Present_Count(), n + 1);
    Host_Advance_Us(15000);
    EXPECT_EQ(Host_Present_Count(), n + 2);
    // a screen that changes at every poll is still shown only about 60 times a second
    uint64_t vorher = Host_Present_Count();
    for (int i = 0; i < 1000; i++) {
        Setze16(1, static_cast<uint16_t>(i));
        Host_Advance_Us(1000);
    }
    EXPECT_LE(Host_Present_Count() - vorher, 63u);
    EXPECT_GE(Host_Present_Count() - vorher, 55u);
}

// Only the rows that changed are taken again; what is shown is still the
// whole page as it now stands, also after a change at the first and the last
// row and in another mode.
TEST_F(Vesa_Test, ChangedRowsAloneKeepTheWholeFrameRight)
{
    Modus(0x111);
    for (size_t i = 0; i < 640 * 480; i++) Setze16(i, static_cast<uint16_t>(i * 37));
    Host_Advance_Us(20000);
    EXPECT_TRUE(Ganz_Richtig());
    struct Fall {
        const char* was;
        std::vector<size_t> pixel;
    } faelle[] = {
        {"a strip in the middle", {640 * 200 + 5, 640 * 213 + 600}},
        {"the first row", {3}},
        {"the last row", {640 * 479 + 639}},
        {"first and last", {0, 640 * 479}},
        {"a crest at the head and a ticker at the foot", {640 * 20 + 9, 640 * 60 + 9, 640 * 460 + 11, 640 * 475 + 11}},
        {"two rows a short gap apart", {640 * 100 + 1, 640 * 110 + 1}},
        {"the last column", {640 * 300 + 639}},
        {"columns far apart in one band", {640 * 150 + 2, 640 * 152 + 637}},
        {"a small square off the left edge", {640 * 30 + 581, 640 * 31 + 582, 640 * 69 + 599}},
        {"the band's columns widen on a later row", {640 * 250 + 300, 640 * 251 + 40, 640 * 252 + 610}},
        {"more strips than bands", {}},
    };
    for (size_t j = 0; j < 12; j++) faelle[std::size(faelle) - 1].pixel.push_back(640 * (40 * j + 5) + 20);
    for (const Fall& f : faelle) {
        const uint64_t n = Host_Present_Count();
        for (size_t p : f.pixel) Setze16(p, 0xFFFF);
        Host_Advance_Us(20000);
        EXPECT_EQ(Host_Present_Count(), n + 1) << f.was;
        EXPECT_TRUE(Ganz_Richtig()) << f.was;
        for (size_t p : f.pixel) EXPECT_EQ(Gezeigt(p), 0xFFFFFFu) << f.was;
    }
    Modus(0x110);
    Setze16(7, 0x7FFF);
    Host_Advance_Us(20000);
    EXPECT_TRUE(Ganz_Richtig());
    // a small change after the mode change is shown in its columns alone, and
    // the frame around it stays the new mode's
    Setze16(640 * 200 + 333, 0x001F);
    Host_Advance_Us(20000);
    EXPECT_TRUE(Ganz_Richtig());
}

// The rows are converted into the host's own copy of the frame; a host that
// forgot its frame (reset) or holds another size gets the whole page again,
// not only the rows that changed.
TEST_F(Vesa_Test, AHostThatLostItsFrameGetsTheWholePage)
{
    Modus(0x111);
    for (size_t i = 0; i < 640 * 480; i++) Setze16(i, static_cast<uint16_t>(i * 29 + 5));
    Host_Advance_Us(20000);
    ASSERT_TRUE(Ganz_Richtig());
    Host_Reset();
    Setze16(640 * 240 + 320, 0xFFFF);
    // (the reset put the clock back to 0: past the card's last look again)
    Host_Advance_Us(40000);
    EXPECT_TRUE(Ganz_Richtig()) << "after a reset";
    // a presentation of another size in between leaves the host another frame
    const std::vector<uint32_t> klein(16 * 8, 0x123456);
    Host_Present(klein.data(), 16, 8, 16);
    Setze16(640 * 10 + 10, 0x0000);
    Host_Advance_Us(20000);
    EXPECT_TRUE(Ganz_Richtig()) << "after another frame";
}

TEST_F(Vesa_Test, BankWindowAndLinearBufferHoldTheSameBytesAtEverySync)
{
    Vesa_Karte k = Vesa_Standard_Karte();
    k.granularitaet_kb = 4;
    Vesa_Einbauen(k);
    Real_Regs m;
    m.eax = 0x4F02;
    m.ebx = 0x0111;  // drawn through the window
    Vesa_Int10(m);
    ASSERT_EQ(m.eax & 0xFFFF, 0x004Fu);
    uint8_t* fenster = Vesa_Real_Ptr(0xA0000, 0x10000);
    ASSERT_NE(fenster, nullptr);
    auto bank = [](uint16_t b) {
        Real_Regs r;
        r.eax = 0x4F05;
        r.edx = b;
        Vesa_Int10(r);
        return r.eax & 0xFFFF;
    };
    EXPECT_EQ(bank(17), 0x004Fu);  // 17 x 4 KB
    fenster[3] = 0x5A;
    EXPECT_EQ(Vesa_Speicher()[17 * 4096 + 3], 0x5A);
    // both views written between two syncs: each keeps what was written to it
    Vesa_Speicher()[17 * 4096 + 0x1000] = 0xA5;
    fenster[0x2000] = 0x3C;
    EXPECT_EQ(bank(17), 0x004Fu);
    EXPECT_EQ(fenster[0x1000], 0xA5);
    EXPECT_EQ(fenster[0x2000], 0x3C);
    EXPECT_EQ(Vesa_Speicher()[17 * 4096 + 0x2000], 0x3C);
    // the window moved 4 KB on shows the same bytes 4 KB earlier
    EXPECT_EQ(bank(18), 0x004Fu);
    EXPECT_EQ(fenster[0x1000], 0x3C);
    fenster[0xFFFF] = 0x11;  // the last byte of the window
    EXPECT_EQ(bank(0), 0x004Fu);
    EXPECT_EQ(Vesa_Speicher()[18 * 4096 + 0xFFFF], 0x11);
    // the platform's own writes reach the window at once
    const uint8_t muster[3] = {1, 2, 3};
    Vesa_Speicher_Schreiben(0xFFFE, muster, 3);
    EXPECT_EQ(fenster[0xFFFE], 1);
    EXPECT_EQ(fenster[0xFFFF], 2);
    EXPECT_EQ(Vesa_Speicher()[0x10000], 3);
    // a bank beyond the card's memory is refused and the window stays
    EXPECT_NE(bank(0x7FFF), 0x004Fu);
    EXPECT_EQ(fenster[0xFFFE], 1);
    // a mode set that keeps memory keeps what went through the window
    fenster[9] = 0x77;
    Real_Regs r;
    r.eax = 0x4F02;
    r.ebx = 0x8111;
    Vesa_Int10(r);
    EXPECT_EQ(fenster[9], 0x77);
    EXPECT_EQ(Vesa_Speicher()[9], 0x77);
}

// A card put in again starts with cleared memory, whatever the card before
// left there: a card of the same memory takes the same pages, so they are
// cleared rather than mapped afresh.
TEST_F(Vesa_Test, ACardPutInAgainFindsItsMemoryCleared)
{
    for (const uint32_t kb : {2048u, 2048u, 1024u, 4096u}) {
        SCOPED_TRACE(kb);
        Vesa_Karte k = Vesa_Standard_Karte();
        k.speicher_kb = kb;
        Vesa_Einbauen(k);
        Real_Regs r;
        r.eax = 0x4F02;
        r.ebx = 0x8111;  // a mode set that keeps memory shows what the card brought
        Vesa_Int10(r);
        ASSERT_EQ(r.eax & 0xFFFF, 0x004Fu);
        const size_t bytes = size_t(kb) * 1024;
        uint8_t* speicher = Vesa_Speicher();
        EXPECT_EQ(std::count(speicher, speicher + bytes, uint8_t(0)), std::ptrdiff_t(bytes));
        uint8_t* fenster = Vesa_Real_Ptr(0xA0000, 0x10000);
        ASSERT_NE(fenster, nullptr);
        EXPECT_EQ(std::count(fenster, fenster + 0x10000, uint8_t(0)), 0x10000);
        // what the next card must not find
        std::memset(speicher, 0x5A, bytes);
        std::memset(fenster, 0xA5, 0x10000);
    }
}

TEST_F(Vesa_Test, ModeSetRefusesWhatTheCardDoesNotHave)
{
    Vesa_Karte k = Vesa_Standard_Karte();
    k.modi[2].linear = false;  // 0x111 without a linear buffer
    Vesa_Einbauen(k);
    struct Fall {
        uint16_t bx;
        bool ok;
    };
    for (const Fall& f : {Fall{0x4111, false}, Fall{0x0111, true}, Fall{0x0117, false}, Fall{0x4110, true}}) {
        Real_Regs r;
        r.eax = 0x4F02;
        r.ebx = f.bx;
        Vesa_Int10(r);
        EXPECT_EQ((r.eax & 0xFFFF) == 0x004F, f.ok) << std::hex << f.bx;
    }
}

TEST_F(Vesa_Test, TextModeBlanksTheWindowOnce)
{
    Modus(0x111);
    Setze16(0, 0xFFFF);
    Host_Advance_Us(20000);
    Real_Regs r;
    r.eax = 0x0003;
    Vesa_Int10(r);
    Host_Advance_Us(20000);
    EXPECT_EQ(Gezeigt(0), 0u);
    uint64_t n = Host_Present_Count();
    Host_Advance_Us(20000);
    EXPECT_EQ(Host_Present_Count(), n);
}

TEST_F(Vesa_Test, RetraceBitFollowsTheClock)
{
    Modus(0x111);
    int an = 0;
    for (int i = 0; i < 1000; i++) {
        Host_Advance_Us(100);
        if (Vesa_Port_In(0x3DA) & 0x08) an++;
    }
    // 1.4 ms of every 16.7 ms: about 84 of 1000 samples 100 us apart
    EXPECT_GT(an, 60);
    EXPECT_LT(an, 110);
}

TEST(Vesa_Wandeln, EverySixteenBitColourWidensByRepeatingItsHighBits)
{
    // All 65,536 words in both layouts, in a row whose length is no multiple
    // of the block the conversion works in, starting at an odd address.
    auto breit = [](uint32_t v, int bits) { return (v << (8 - bits)) | (v >> (2 * bits - 8)); };
    std::vector<uint8_t> roh(2 * 65536 + 2);
    for (uint32_t c = 0; c < 65536; c++) {
        roh[1 + 2 * c] = static_cast<uint8_t>(c);
        roh[2 + 2 * c] = static_cast<uint8_t>(c >> 8);
    }
    // both conversions: the wide one where the processor has it, the narrow one
    for (auto [bits, breit_erlaubt] : {std::pair{16, true}, {15, true}, {16, false}, {15, false}}) {
        SCOPED_TRACE(testing::Message() << bits << " bits, wide " << breit_erlaubt);
        Vesa_Breite_Wandlung(breit_erlaubt);
        std::vector<uint32_t> aus(65536);
        Vesa_Zeile_Wandeln(roh.data() + 1, aus.data(), 65535, bits, nullptr);
        Vesa_Breite_Wandlung(true);
        int falsch = 0;
        for (uint32_t c = 0; c < 65535; c++) {
            uint32_t r = bits == 16 ? breit(c >> 11, 5) : breit((c >> 10) & 31, 5);
            uint32_t g = bits == 16 ? breit((c >> 5) & 63, 6) : breit((c >> 5) & 31, 5);
            uint32_t b = breit(c & 31, 5);
            uint32_t soll = (r << 16) | (g << 8) | b;
            if (aus[c] != soll && falsch++ < 5) ADD_FAILURE() << std::hex << c << ": " << aus[c] << " != " << soll;
        }
        EXPECT_EQ(aus[65535], 0u);  // one pixel short: left alone
    }
}
