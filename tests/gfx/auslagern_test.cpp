/*
 * Moves the screen, plain memory blocks and the two offscreen pictures out to files in the
 * temporary directory and back, and checks what survives, also when a file is missing, short or
 * cannot be created. Screenshots are read back byte by byte as TGA files. Each fixture test works
 * in its own temporary game directory, and the tests that draw set a graphics mode first. The last
 * test needs none of this: it only follows the nesting of screen pages.
 */
#include "gfx/auslagern.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/zuruecksetzen.h"
#include "gfx/screen.h"
#include "match/spielzustand.h"
#include "platform/dos/dos.h"
#include "support/grafik_test.h"
#include "support/verzeichnis.h"
#include "system/bytes.h"
#include "system/pfade.h"
#include "system/schirm_bilder.h"
#include "system/start.h"

namespace {

// The row length comes from the screen driver; each pixel takes two bytes.
uint16_t Auslagern_Screen_Px(int x, int y) { return Vram16(static_cast<size_t>(y) * Screen_Treiber.Zeilen_Bytes + 2 * x); }

// Every screen pixel a colour of its own place.
uint16_t Muster(int x, int y) { return static_cast<uint16_t>(x * 3 + y * 641 + 5); }
// Writes straight into video memory, without the drawing code. Cut to 16 bits the values do repeat
// over 307200 pixels, but a pixel differs from its right neighbour by 3 and from the one below by
// 641, so a shifted row or column shows.
void Muster_Malen()
{
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            Schreibe_U16(Vram(static_cast<size_t>(y) * Screen_Treiber.Zeilen_Bytes + 2 * x), Muster(x, y));
}
bool Zeigt_Muster()
{
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++)
            if (Auslagern_Screen_Px(x, y) != Muster(x, y)) return false;
    return true;
}

// Gives each test a fresh game directory that holds a configuration file and a folder for
// temporary files.
class Auslagern_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        dir.schreibe("elfm.cfg", "1");
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        ASSERT_EQ(Init_Pfade(-1), 1);
        Verzeichnis_Anlegen(Pfad_Tabelle[DIR_TMP]);
        // Numbering starts at 0, so in an empty directory the first screenshot is 0.tga.
        Screenshot_Nummer = 0;
    }
    void TearDown() override
    {
        // Free_Bild returns null, so one assignment frees the picture and clears the global
        // pointer. This comes before the full reset, which takes back the memory itself;
        // afterwards the pointers would be stale.
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Grafik_Test_Ende();
        Alles_Zuruecksetzen();
    }
    // the host path of a file in the temporary directory
    std::string Tmp(const char* name)
    {
        std::string host;
        EXPECT_TRUE(Dos_Host_Pfad(Make_Path(name, DIR_TMP), host));
        return host;
    }
    Temp_Verzeichnis dir;
};

}  // namespace

TEST_F(Auslagern_Test, ScreenComesBackFromItsFile)
{
    Grafik_Test_Modus(0x111);
    Muster_Malen();
    Screen_Sichern("bild.tmp");
    // 640 * 480 pixels of two bytes make 614400: the file holds the bare pixels with no header.
    EXPECT_EQ(std::filesystem::file_size(Tmp("bild.tmp")), 614400u);
    // Wipes the pattern, so that what is found afterwards can only have come from the file.
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0);
    Screen_Holen("bild.tmp");
    EXPECT_TRUE(Zeigt_Muster());

    // A second colour, neither black nor the pattern, shows that the failed reads below write
    // nothing at all.
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);
    Screen_Holen("fehlt.tmp");
    EXPECT_EQ(Auslagern_Screen_Px(320, 240), 0x1234) << "a missing file leaves the screen";
    Block_Schreiben("kurz.tmp", "abc", 3);
    Screen_Holen("kurz.tmp");
    EXPECT_EQ(Auslagern_Screen_Px(0, 0), 0x1234) << "a short file leaves the screen";
}

TEST_F(Auslagern_Test, BlocksGoToTheTemporaryDirectory)
{
    const char daten[] = "Aufstellung";
    // sizeof counts the closing zero as well, so the text read back is a complete string.
    Block_Schreiben("block.tmp", daten, sizeof daten);
    char zurueck[sizeof daten] = {};
    Block_Lesen("block.tmp", zurueck, sizeof zurueck);
    EXPECT_STREQ(zurueck, daten);
    Block_Schreiben("leer.tmp", nullptr, 10);
    EXPECT_FALSE(Dos_Exists(Make_Path("leer.tmp", DIR_TMP))) << "a null block writes nothing";
    char unberuehrt[4] = "xyz";
    Block_Lesen("fehlt.tmp", unberuehrt, 3);
    EXPECT_STREQ(unberuehrt, "xyz");
}

TEST_F(Auslagern_Test, OffscreenPicturesMoveOutAndBack)
{
    Grafik_Test_Modus(0x111);
    Farbtiefe = 16;
    Arbeits_Bild = Alloc_Bild(640, 480, 16);
    Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
    // The marks sit at the two extremes: the very last pixel of one picture, at byte 614398, and
    // the first of the other. A copy that is cut short or shifted would lose one of them.
    Schreibe_U16(Arbeits_Bild->Map->Pixel + 2 * (640 * 479 + 639), 0xBEEF);
    Schreibe_U16(Global_Rasen_Bild->Map->Pixel, 0xCAFE);
    // The number is a level and not an index: 1 moves out the work picture, 2 the pitch picture as
    // well, and bringing back with 2 restores both.
    Offscreen_Auslagern(1);
    EXPECT_EQ(Arbeits_Bild, nullptr);
    EXPECT_NE(Global_Rasen_Bild, nullptr) << "n = 1 moves only the work picture";
    Offscreen_Auslagern(2);
    EXPECT_EQ(Global_Rasen_Bild, nullptr);
    Offscreen_Zurueckholen(2);
    ASSERT_NE(Arbeits_Bild, nullptr);
    ASSERT_NE(Global_Rasen_Bild, nullptr);
    EXPECT_EQ(Lese_U16(Arbeits_Bild->Map->Pixel + 2 * (640 * 479 + 639)), 0xBEEF);
    EXPECT_EQ(Lese_U16(Global_Rasen_Bild->Map->Pixel), 0xCAFE);
    // Both are globals that this test relied on, so they are put back for the next one.
    Spielzustand = Spielzustand_Record{};
    Farbtiefe = 0;
}

TEST_F(Auslagern_Test, APictureThatCannotBeWrittenStaysInMemory)
{
    Grafik_Test_Modus(0x111);
    // a directory in place of the file: it cannot be created
    Verzeichnis_Anlegen(Make_Path("offscr1.tmp", DIR_TMP));
    Arbeits_Bild = Alloc_Bild(640, 480, 16);
    Bild* vorher = Arbeits_Bild;
    Offscreen_Auslagern(1);
    // The same pointer must remain: with nothing on disk, the picture in memory is the only copy.
    EXPECT_EQ(Arbeits_Bild, vorher);
}

TEST_F(Auslagern_Test, ScreenshotHeaderAndRowsFromTheBottom)
{
    Grafik_Test_Modus(0x111);
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x0000);
    Fill_Rect(&Screen_Bild, 0, 479, 1, 1, 0xF800);  // bottom-left red
    Fill_Rect(&Screen_Bild, 1, 479, 1, 1, 0x07E0);
    Fill_Rect(&Screen_Bild, 2, 479, 1, 1, 0x001F);
    Screenshot_TGA();
    std::string tga = dir.lese("0.tga");
    ASSERT_EQ(tga.size(), 18u + 640 * 480 * 3);
    // The header gives type 2, uncompressed true colour, then width and height with the low byte
    // first: 0x80, 2 is 640 and 0xE0, 1 is 480. The 24 is the bits per pixel.
    const uint8_t kopf[18] = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 2, 0xE0, 1, 24, 0};
    EXPECT_EQ(tga.substr(0, 18), std::string(reinterpret_cast<const char*>(kopf), 18));
    // the first stored row is the screen's bottom row: blue, green, red bytes
    const uint8_t erste[9] = {0, 0, 248, 0, 252, 0, 248, 0, 0};
    // Five-bit colours are shifted up by 3 and green's six bits by 2, so full red or blue becomes
    // 31 * 8 = 248 and full green 63 * 4 = 252. The low bits stay zero.
    EXPECT_EQ(tga.substr(18, 9), std::string(reinterpret_cast<const char*>(erste), 9));
}

TEST_F(Auslagern_Test, ScreenshotsNeverOverwriteEarlierOnes)
{
    Grafik_Test_Modus(0x111);
    // The next number follows the highest one in use, so 7.tga leads to 8 and the gap from 0 to 6
    // is not filled. A name such as 12x.tga, which is not purely a number, does not count.
    dir.schreibe("7.tga", "alt");
    dir.schreibe("12x.tga", "kein Screenshot");
    Screenshot_TGA();
    Screenshot_TGA();
    EXPECT_EQ(dir.lese("7.tga"), "alt");
    EXPECT_TRUE(dir.gibt_es("8.tga"));
    EXPECT_TRUE(dir.gibt_es("9.tga"));
    EXPECT_FALSE(dir.gibt_es("0.tga"));
}

TEST_F(Auslagern_Test, A15BitScreenIsReadAs15Bit)
{
    Grafik_Test_Modus(0x110);
    Fill_Rect(&Screen_Bild, 0, 479, 1, 1, 0x07E0);  // green, converted for the screen
    Screenshot_TGA();
    std::string tga = dir.lese("0.tga");
    ASSERT_GE(tga.size(), 21u);
    EXPECT_EQ(static_cast<uint8_t>(tga[18]), 0);
    // Full green is stored as 0x03E0 on this screen, and 31 * 8 gives 248. Read as a 16-bit
    // colour, the same word would give 31 * 4 = 124.
    EXPECT_EQ(static_cast<uint8_t>(tga[19]), 248);
    EXPECT_EQ(static_cast<uint8_t>(tga[20]), 0);
}

// Only the outermost page the day flow puts up outside the player's screens
// leaves its picture standing: a page over that page, any page over the
// office or the matches, and any page outside the day flow put back what
// they came over; each scope gives back the state it found.
TEST(Schirm_Lage, OnlyTheDayFlowsOutermostPageLeavesItsPicture)
{
    // True means that the page must put back what it covered, false that its picture may stay.
    EXPECT_TRUE(Schirm_Seite_Auf()) << "no day flow";
    Schirm_Seite_Zu();
    {
        const Schirm_Lage tageslauf(true);
        EXPECT_FALSE(Schirm_Seite_Auf()) << "the outermost page of the day flow";
        EXPECT_TRUE(Schirm_Seite_Auf()) << "a page over it";
        // Each opened page needs its own close; two are open here, so two closes bring the day
        // flow back to having none.
        Schirm_Seite_Zu();
        Schirm_Seite_Zu();
        EXPECT_FALSE(Schirm_Seite_Auf()) << "the next page of the day flow";
        Schirm_Seite_Zu();
        {
            // The inner scope counts its pages from the start and puts the outer count back when
            // it ends, so the page left open in it does not disturb the day flow.
            const Schirm_Lage buero(false);
            EXPECT_TRUE(Schirm_Seite_Auf()) << "a page over the office";
            Schirm_Seite_Auf();  // one the office never closes (a game was loaded)
        }
        EXPECT_FALSE(Schirm_Seite_Auf()) << "the day flow again after the office";
        Schirm_Seite_Zu();
        // The count stops at zero, so the page opened next is still taken as the outermost one.
        Schirm_Seite_Zu();  // one close too many changes nothing
        EXPECT_FALSE(Schirm_Seite_Auf());
        Schirm_Seite_Zu();
    }
    EXPECT_TRUE(Schirm_Seite_Auf()) << "after the day flow";
    Schirm_Seite_Zu();
}
