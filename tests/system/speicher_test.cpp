/*
 * Checks the heap functions and the log they keep in Mem_Log, then the plain block operations.
 * Mem_Alloc enters block and size in the first free slot and adds to the totals, Mem_Free looks
 * the address up and takes it out again; both pass the log by while Pause is up or once An has
 * gone to 0. Dos_Heap_Budget limits the heap, which makes failures and the amount left
 * predictable. Log and budget are global, so the fixture resets both around each test that uses
 * them.
 */
#include "system/speicher.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/zuruecksetzen.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "support/grafik_test.h"

namespace {

class Speicher_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        // A budget of 0 means no limit.
        Dos_Heap_Budget(0);
    }
    void TearDown() override
    {
        Text_Mitschnitt(false);
        Dos_Heap_Budget(0);
        Alles_Zuruecksetzen();
    }
};

}  // namespace

TEST_F(Speicher_Test, AllocLogsAndFreeForgets)
{
    void* a = Mem_Alloc(100);
    void* b = Mem_Alloc(0);  // taken as 1
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    static_cast<uint8_t*>(b)[0] = 7;
    EXPECT_EQ(Mem_Log.Belegt, 101);
    EXPECT_EQ(Mem_Log.Max_Belegt, 101);
    EXPECT_EQ(Mem_Log.Block[0], a);
    EXPECT_EQ(Mem_Log.Groesse[1], 1);
    EXPECT_EQ(Mem_Free(a), nullptr);
    // 101 less the 100 of the first block. The maximum keeps the highest total reached and does
    // not fall.
    EXPECT_EQ(Mem_Log.Belegt, 1);
    EXPECT_EQ(Mem_Log.Max_Belegt, 101);
    // the freed slot is the first free one again
    void* c = Mem_Alloc(5);
    EXPECT_EQ(Mem_Log.Block[0], c);
    Mem_Free(c);
    Mem_Free(b);
    EXPECT_EQ(Mem_Log.Belegt, 0);
    EXPECT_EQ(Mem_Free(nullptr), nullptr);
}

TEST_F(Speicher_Test, FreeingTwiceChangesNothing)
{
    void* a = Mem_Alloc(64);
    void* b = Mem_Alloc(32);
    Mem_Free(a);
#ifdef ELF_SANITIZE
    // harmless only until the address is handed out again (the second free
    // then takes the new owner's block): the sanitizer build stops at it
    EXPECT_DEATH(Mem_Free(a), "freed by thread");
#else
    Mem_Free(a);  // not in the log any more: left alone, nothing counted twice
#endif
    // 96 less 64, taken off once; a second deduction would give -32.
    EXPECT_EQ(Mem_Log.Belegt, 32);
    EXPECT_EQ(Mem_Log.An, 1);
    Mem_Free(b);
    EXPECT_EQ(Mem_Log.Belegt, 0);
}

TEST_F(Speicher_Test, BlocksTakenWhileThePauseCounterIsUpStayUnlogged)
{
    Mem_Log.Pause = 1;
    void* a = Mem_Alloc(50);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Mem_Log.Belegt, 0);
    Mem_Log.Pause = 0;
    Mem_Free(a);  // the log does not know it: not freed, nothing changes
    EXPECT_EQ(Mem_Log.Belegt, 0);
    // The block still has to be given back, and with the log active Mem_Free would pass over it.
    Mem_Log.Pause = 1;
    Mem_Free(a);  // while paused, a free goes straight to the library
    Mem_Log.Pause = 0;
}

TEST_F(Speicher_Test, TheLogSwitchesOffWhenFull)
{
    std::vector<void*> bloecke;
    for (int i = 0; i < MEM_LOG_SLOTS; i++) bloecke.push_back(Mem_Alloc(2));
    EXPECT_EQ(Mem_Log.An, 1);
    EXPECT_EQ(Mem_Log.Belegt, 2 * MEM_LOG_SLOTS);
    void* zuviel = Mem_Alloc(3);  // the 5,001st
    // A full log does not refuse memory: the block is handed out, only uncounted.
    ASSERT_NE(zuviel, nullptr);
    EXPECT_EQ(Mem_Log.An, 0);
    EXPECT_EQ(Mem_Log.Belegt, 2 * MEM_LOG_SLOTS);
    // from now on frees go straight to the library and the totals stand still
    for (void* p : bloecke) Mem_Free(p);
    Mem_Free(zuviel);
    EXPECT_EQ(Mem_Log.Belegt, 2 * MEM_LOG_SLOTS);
    void* danach = Mem_Alloc(10);
    EXPECT_EQ(Mem_Log.Belegt, 2 * MEM_LOG_SLOTS);
    Mem_Free(danach);
    // the slots still name the freed blocks; the reset must not free them again
    for (void*& p : Mem_Log.Block) p = nullptr;
}

TEST_F(Speicher_Test, AFullLogClearsTheStatusLineOfTheTestMode)
{
    // 800x600: the band (0,490) 639x19 of the memory figures goes to the
    // background colour; on the 640x480 game screen nothing is drawn.
    for (uint32_t modus : {0x114u, 0x111u}) {
        SCOPED_TRACE(modus);
        // Also turns the log on again after the first round has filled it.
        Speicher_Reset();
        Grafik_Test_Modus(modus);
        const size_t zeile = size_t(Screen_Breite) * 2;
        // Fills 600 rows in both modes, because rows 489 to 509 are checked even where the screen
        // has only 480 lines.
        std::memset(Vram(), 0xFF, zeile * 600);
        std::vector<void*> bloecke;
        // One block more than there are slots: the last one switches the log off and so triggers
        // the drawing.
        for (int i = 0; i <= MEM_LOG_SLOTS; i++) bloecke.push_back(Mem_Alloc(1));
        EXPECT_EQ(Mem_Log.An, 0);
        bool breit = modus == 0x114;
        // The band covers x 0 to 638 and y 490 to 508. The first two checks are opposite corners,
        // the other three lie just outside it.
        EXPECT_EQ(Vram16(490 * zeile), breit ? 0x0821 : 0xFFFF);
        EXPECT_EQ(Vram16(508 * zeile + 638 * 2), breit ? 0x0821 : 0xFFFF);
        EXPECT_EQ(Vram16(508 * zeile + 639 * 2), 0xFFFF);
        EXPECT_EQ(Vram16(509 * zeile), 0xFFFF);
        EXPECT_EQ(Vram16(489 * zeile), 0xFFFF);
        for (void* p : bloecke) Dos_Heap_Free(p);
        // The blocks are already back on the heap, so the slots must not name them when the next
        // reset runs.
        for (void*& p : Mem_Log.Block) p = nullptr;
        Grafik_Test_Ende();
    }
}

TEST_F(Speicher_Test, AllocFailsBeyondTheBudget)
{
    Dos_Heap_Budget(1000);
    void* a = Mem_Alloc(800);
    ASSERT_NE(a, nullptr);
    // 800 and 300 would make 1,100, over the budget of 1,000. The failed request leaves no trace
    // in the total.
    EXPECT_EQ(Mem_Alloc(300), nullptr);
    EXPECT_EQ(Mem_Log.Belegt, 800);
    EXPECT_EQ(Speicher_Frei_Abfragen(), 200);
    Mem_Free(a);
}

TEST_F(Speicher_Test, HolenAndFreigeben)
{
    // A size of 0 gives null here, while Alloc_Speicher_Flag below returns a block for it.
    EXPECT_EQ(Speicher_Holen(0, 1), nullptr);
    uint8_t* p = static_cast<uint8_t*>(Speicher_Holen(64, 1));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 64; i++) EXPECT_EQ(p[i], 0);
    void* q = Alloc_Speicher_Flag(0, 1);
    EXPECT_NE(q, nullptr);
    EXPECT_EQ(Speicher_Freigeben(p, 64), nullptr);
    EXPECT_EQ(Free_Speicher_Wenn(q), nullptr);
    EXPECT_EQ(Free_Speicher_Wenn(nullptr), nullptr);
    EXPECT_EQ(Mem_Log.Belegt, 0);
}

TEST_F(Speicher_Test, MeasureCountsWholeBlocksWithinTheBudget)
{
    struct Fall {
        size_t budget;
        // The sums are multiples of 15,625: 9,999,999 bytes hold 639 such pieces, 9,984,375 in
        // all, and 10,000 bytes hold none. Above 80,000,000 the count stops, however large the
        // budget is.
        int32_t summe;
    } faelle[] = {
        {1000000000, 80000000}, {14000000, 14000000}, {10000000, 10000000},
        {9999999, 9984375},     {4000000, 4000000},   {3999999, 3984375},
        {10000, 0},
    };
    for (const Fall& f : faelle) {
        Dos_Heap_Budget(f.budget);
        // A value other than 0, to show that measuring resets the maximum.
        Mem_Log.Max_Belegt = 99;
        EXPECT_EQ(Speicher_Messen(), f.summe) << f.budget;
        EXPECT_EQ(Mem_Log.Max_Belegt, 0);
        EXPECT_EQ(size_t(Speicher_Frei_Abfragen()), f.budget);  // all given back
    }
}

TEST_F(Speicher_Test, StatisticsAndCleanUp)
{
    Text_Mitschnitt(true);
    Speicher_Statistik();
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "");  // nothing held: nothing printed

    // Set before the blocks are taken, so that the amount left comes out as 100,000 less 200.
    Dos_Heap_Budget(100000);
    void* a = Mem_Alloc(300);
    void* b = Mem_Alloc(200);
    Mem_Log_Bild(b);
    Mem_Free(a);
    Speicher_Statistik();
    // The maximum of 500 dates from the moment when both blocks, 300 and 200, were held.
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "Belegt     200\nMax belegt:    500\nAvail    99800\n");
    // Frees b without a Mem_Free from the test and empties its slot, so the reset in TearDown
    // finds nothing more to free.
    Speicher_Aufraeumen();
    EXPECT_EQ(Mem_Log.Belegt, 0);
    EXPECT_EQ(Speicher_Frei_Abfragen(), 100000);
    for (void* p : Mem_Log.Block) EXPECT_EQ(p, nullptr);
}

TEST(Speicher_Bloecke, MoveCopiesOverlappingRangesEitherWay)
{
    // The source is bytes 5 to 12; the target is 2 to 9 or 8 to 15. Both overlap it, and each
    // needs the other copying direction.
    for (int versatz : {-3, 3}) {
        uint8_t buf[16];
        for (int i = 0; i < 16; i++) buf[i] = uint8_t(i);
        uint8_t erwartet[16];
        std::memcpy(erwartet, buf, 16);
        std::memmove(erwartet + 5 + versatz, buf + 5, 8);
        // Source first, then target: the reverse of memmove.
        Mem_Move(buf + 5, buf + 5 + versatz, 8);
        EXPECT_EQ(std::memcmp(buf, erwartet, 16), 0) << versatz;
    }
}

TEST(Speicher_Bloecke, SetSwapAndWordFill)
{
    uint8_t a[6] = {1, 2, 3, 4, 5, 6}, b[6] = {9, 9, 9, 9, 9, 9};
    // Only the first four bytes change places, the last two of each array stay.
    Mem_Tauschen(a, b, 4);
    EXPECT_EQ(std::vector<uint8_t>(a, a + 6), (std::vector<uint8_t>{9, 9, 9, 9, 5, 6}));
    EXPECT_EQ(std::vector<uint8_t>(b, b + 6), (std::vector<uint8_t>{1, 2, 3, 4, 9, 9}));
    Mem_Set(a, 3, 0x55);  // count before value
    EXPECT_EQ(std::vector<uint8_t>(a, a + 6), (std::vector<uint8_t>{0x55, 0x55, 0x55, 9, 5, 6}));
    // The count is in 16-bit words, so 2 fills four bytes, each word with its low byte first.
    Mem_Set16(b, 2, 0x1234);
    EXPECT_EQ(std::vector<uint8_t>(b, b + 6), (std::vector<uint8_t>{0x34, 0x12, 0x34, 0x12, 9, 9}));
    uint32_t q[3] = {1, 2, 3}, z[3] = {0, 0, 0};
    // Source before target here as well, and the count is in units of four bytes: z[2] stays 0.
    Mem_Copy_Dwords(q, z, 2);
    EXPECT_EQ(z[1], 2u);
    EXPECT_EQ(z[2], 0u);
}
