// The play-time clock and the end picture.

#include "world/spielzeit.h"

#include <gtest/gtest.h>

#include <vector>

#include "gfx/maus.h"
#include "gfx/screen.h"
#include "platform/dos/keyboard.h"
#include "platform/host/host.h"
#include "platform/mouse/maustreiber.h"
#include "support/bild_dateien.h"
#include "support/grafik_test.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"
#include "tools/bild_schreiber.h"
#include "world/zufall.h"

// Seconds are cut off, not rounded, and zero hours are left out while zero minutes are shown. Only
// exactly 1 takes the singular word: 7800 seconds give 2, hours, 1, 0, minutes, with a width of 22
// + 107 + 44 + 101 = 274.
TEST(Spielzeit, PiecesOfAPlayTime)
{
    enum { STD = SPIELZEIT_STUNDE, STDN = SPIELZEIT_STUNDEN, MIN = SPIELZEIT_MINUTE, MINN = SPIELZEIT_MINUTEN };
    struct Fall {
        uint32_t sekunden;
        std::vector<int> stuecke;
        int breite;
    } faelle[] = {
        {0, {0, MINN}, 22 + 101},
        {59, {0, MINN}, 22 + 101},
        {60, {1, MIN}, 22 + 87},
        {3599, {5, 9, MINN}, 44 + 101},
        {3600, {1, STD, 0, MINN}, 22 + 93 + 22 + 101},
        {3660, {1, STD, 1, MIN}, 22 + 93 + 22 + 87},
        {2 * 3600 + 600, {2, STDN, 1, 0, MINN}, 22 + 107 + 44 + 101},
        {10 * 3600 + 59 * 60 + 59, {1, 0, STDN, 5, 9, MINN}, 44 + 107 + 44 + 101},
        // beyond the glyphs: held at 99 hours
        {250 * 3600 + 61, {9, 9, STDN, 1, MIN}, 44 + 107 + 22 + 87},
    };
    for (const Fall& f : faelle) {
        // Six places are enough because hours stop at 99: two digits and a word, twice.
        int stuecke[6], breite = -1;
        int n = Spielzeit_Stuecke(f.sekunden, stuecke, &breite);
        EXPECT_EQ(std::vector<int>(stuecke, stuecke + n), f.stuecke) << f.sekunden;
        EXPECT_EQ(breite, f.breite) << f.sekunden;
    }
}

TEST(Spielzeit, SeedsTheLibraryGeneratorWithSecondsTimesMinutes)
{
    // the memory host's clock starts at 12:00:00
    struct Fall {
        uint64_t us;
        uint32_t saat;
    } faelle[] = {{0, 0}, {125'000'000, 2 * 5}, {59'000'000, 0}, {3'723'000'000, 2 * 3}};
    // The hour has no part in the seed: 3723 seconds after noon it is 13:02:03, which gives 3 * 2
    // = 6. Within the first minute the seed is 0 whatever the second.
    for (const Fall& f : faelle) {
        Host_Open(HOST_MEMORY);
        Host_Reset();
        Host_Advance_Us(f.us);
        Init_Spielzeit();
        EXPECT_EQ(Spielzeit_Start, uint32_t(f.us / 1'000'000)) << f.us;
        std::vector<int> gezogen;
        // The seed is checked by its effect: the numbers drawn after Init_Spielzeit must equal
        // those drawn after seeding with the expected value directly.
        for (int i = 0; i < 8; i++) gezogen.push_back(Get_Zufall(0, 1000));
        Init_Zufall(f.saat);
        for (int i = 0; i < 8; i++) EXPECT_EQ(gezogen[i], Get_Zufall(0, 1000)) << f.us;
        Host_Close();
    }
    Reset_Zufall();
}

namespace {

// Differs from the piece colours and from the strip's filler, so a single pixel tells background,
// piece and a wrong cut apart.
constexpr uint16_t GRUND = 0x1111;
// The digit strip of the test: every piece one colour of its own.
uint16_t Stueck_Farbe(int s) { return static_cast<uint16_t>(0x4000 + 0x100 * s); }

// Supplies both picture files the end picture needs, drawn in flat colours, and opens the screen
// on a fresh mouse and keyboard state. Tests then read single pixels back to see which piece
// landed where.
class Endbild : public Bild_Dateien {
protected:
    void SetUp() override
    {
        Bild_Dateien::SetUp();
        Grafik_Test_Start();
        // the machine's mouse and keyboard as after a start, whatever test
        // ran before: a driver left with an earlier host's state never
        // reports the scripted click
        Maus_Reset_Zustand();
        Maus_Treiber_Neu();
        Dos_Tastatur_Neu();
        Eingabe_Reset();
        ASSERT_EQ(Init_Grafik(), 1);
        ASSERT_EQ(Screen_Open(0x111), 3);
        Bild* streifen = Alloc_Bild(640, 30, 16);
        // The filler stays visible in row 0 and in the one-pixel gaps between pieces, so a piece
        // cut one pixel off shows it at its edge.
        Fill_Rect(streifen, 0, 0, 640, 30, 0x7777);
        for (int d = 0; d < 10; d++) Fill_Rect(streifen, 23 * d, 1, 22, 29, Stueck_Farbe(d));
        // Start column and width of each word. Their order must match the piece numbers 10 to 13,
        // since colours and widths are looked up by those numbers.
        const int WORT[4][2] = {{230, 93}, {324, 107}, {432, 87}, {520, 101}};
        for (int w = 0; w < 4; w++) Fill_Rect(streifen, WORT[w][0], 1, WORT[w][1], 29, Stueck_Farbe(10 + w));
        Grafik("end_zahl.all", All_Datei(streifen, nullptr, nullptr, All_Form::ROH));
        Free_Bild(streifen);
        Bild* bild = Alloc_Bild(640, 480, 16);
        Fill_Rect(bild, 0, 0, 640, 480, GRUND);
        Grafik("sp_endpi.all", All_Datei(bild, nullptr, nullptr, All_Form::ROH));
        Free_Bild(bild);
    }
    void TearDown() override
    {
        // Left set, it would let the picture go on by itself, and the click test would no longer
        // wait.
        Auto_Klick = 0;
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Grafik_Test_Ende();
        Bild_Dateien::TearDown();
    }
    static uint16_t Screen_Pixel(int x, int y)
    {
        // Rows are stepped by their length in bytes; a pixel is two bytes, low byte first.
        const uint8_t* p = Screen_Bild.Map->Pixel + static_cast<size_t>(y) * Screen_Bild.Map->Zeilen_Bytes + 2 * x;
        return static_cast<uint16_t>(p[0] | (p[1] << 8));
    }
};

}  // namespace

TEST_F(Endbild, ThePlayTimeStandsCentredOnTheEndPicture)
{
    struct Fall {
        uint32_t sekunden;
        std::vector<int> stuecke;
        uint32_t bild;  // the picture hash of the time's row, 0 unchecked
    } faelle[] = {
        {59 * 60 + 30, {5, 9, SPIELZEIT_MINUTEN}, 0},  // 0:59
        {3600 + 20, {1, SPIELZEIT_STUNDE, 0, SPIELZEIT_MINUTEN}, 0},  // 1:00
        {3660, {1, SPIELZEIT_STUNDE, 1, SPIELZEIT_MINUTE}, 1645572197u},  // 1:01
        {30, {0, SPIELZEIT_MINUTEN}, 0},
        {12 * 3600 + 34 * 60, {1, 2, SPIELZEIT_STUNDEN, 3, 4, SPIELZEIT_MINUTEN}, 0},
    };
    // the auto-click state lets the picture go on at once
    Auto_Klick = 1;
    for (const Fall& f : faelle) {
        Host_Reset();
        Spielzeit_Start = 0;
        Host_Advance_Us(uint64_t(f.sekunden) * 1'000'000);
        // Show_Spielzeit leaves its background behind, so the one from the previous case is
        // released before the next is shown.
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Show_Spielzeit();
        int breite = 0;
        for (int s : f.stuecke) breite += s < 10 ? 22 : (s == 10 ? 93 : s == 11 ? 107 : s == 12 ? 87 : 101);
        // For 1:01 the width is 22 + 93 + 22 + 87 = 224, so the first piece starts at column 208.
        int x = 320 - breite / 2;
        EXPECT_EQ(Screen_Pixel(x - 1, 390), GRUND) << f.sekunden;
        for (int s : f.stuecke) {
            int w = s < 10 ? 22 : (s == 10 ? 93 : s == 11 ? 107 : s == 12 ? 87 : 101);
            // The four corners of each piece, 29 rows high from 377 to 405, prove its position and
            // its full size.
            for (int dx : {0, w - 1})
                for (int y : {377, 377 + 28}) EXPECT_EQ(Screen_Pixel(x + dx, y), Stueck_Farbe(s)) << f.sekunden << " " << s;
            x += w;
        }
        EXPECT_EQ(Screen_Pixel(x, 390), GRUND) << f.sekunden;
        EXPECT_EQ(Screen_Pixel(320, 376), GRUND);
        EXPECT_EQ(Screen_Pixel(320, 377 + 29), GRUND);
        if (f.bild) {
            EXPECT_EQ(Screen_Hash(0, 370, 640, 40), f.bild) << "picture hash";
        }
        // the background stays for the shut-down to free
        ASSERT_NE(Global_Rasen_Bild, nullptr);
    }
}

TEST_F(Endbild, WaitsForAClick)
{
    // a click of a fifth of a second, and one whose press and release come in
    // between the same two poll points
    Host_Set_Auto_Advance_Us(1000);
    for (uint64_t dauer : {200'000u, 0u}) {
        // The clock runs on between the two passes, so the click is timed from the current moment
        // and not from zero.
        uint64_t start = Host_Time_Us();
        Host_Event klick;
        klick.art = HOST_EV_MOUSE_BUTTON;
        klick.x = 100;
        klick.y = 100;
        klick.buttons = 1;
        Host_Script_Event(start + 2'000'000, klick);
        klick.buttons = 0;
        // For the click of length 0 both events carry the same time, so the press has to be
        // scripted before the release.
        Host_Script_Event(start + 2'000'000 + dauer, klick);
        ASSERT_EQ(Maus_Open(), 1);
        Show_Spielzeit();
        // not before the click
        EXPECT_GE(Host_Time_Us(), start + 2'000'000) << dauer;
        // The upper limit shows that the click itself ended the wait: even the longer one is
        // released at 2.2 seconds.
        EXPECT_LT(Host_Time_Us(), start + 3'000'000) << dauer;
        EXPECT_EQ(Screen_Pixel(10, 10), GRUND);
        Maus_Close();
    }
}
