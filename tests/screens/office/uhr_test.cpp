// The turn clock's pictures: loaded from "zeit.all" when the clock is drawn
// without them, and the clock put back to its start by Reset_Uhr.

#include <filesystem>

#include "screens/office/uhr.h"
#include "support/bild_dateien.h"
#include "support/bild_test.h"
#include "ui/menu_zustand.h"

namespace {

namespace fs = std::filesystem;

// Zeit_Datei is called by the test itself and not by SetUp, so a test can also run without the
// picture file.
class Uhr_Test : public Bild_Dateien {
protected:
    void SetUp() override
    {
        Bild_Dateien::SetUp();
        // Menu_Zustand is global: without the reset, clock flags set by one test would carry over
        // into the next.
        Menu_Zustand_Reset();
    }
    void TearDown() override
    {
        // The pictures hang on the global Menu_Zustand and would outlive the test. After a test
        // that has already freed them this is a second call, so Free_Uhr must cope with empty
        // pointers.
        Free_Uhr();
        Bild_Dateien::TearDown();
    }
    void Zeit_Datei()
    {
        fs::copy_file(fs::path(ELF_GAMEDIR) / "grafik" / "zeit.all", fs::path(dir.pfad()) / "grafik" / "zeit.all",
                      fs::copy_options::overwrite_existing);
    }
    // Pixels of the clock's square on the picture that differ from the fill.
    static int Geaendert(const Bild* b, uint16_t grund)
    {
        int n = 0;
        for (int y = UHR_Y; y < UHR_Y + 72; y++)
            for (int x = UHR_X; x < UHR_X + 72; x++) n += Px(b, x, y) != grund;
        return n;
    }
};

TEST_F(Uhr_Test, ResetEmptiesTheClockAndLoadsBothPictures)
{
    Zeit_Datei();
    Menu_Zustand_Satz& m = Menu_Zustand;
    // Each field gets a value other than the one expected below, so a field that Reset_Uhr leaves
    // untouched makes the test fail.
    m.uhr_an = 1;
    m.uhr_abgelaufen = 1;
    m.uhr_zeiger = 3;
    m.uhr_punkt = 7;
    m.uhr_zeiger_vorher = 12;
    m.uhr_gezeichnet = 1;
    for (int32_t& z : m.uhr_zellen) z = -1;
    Reset_Uhr();
    EXPECT_EQ(m.uhr_an, 0);
    EXPECT_EQ(m.uhr_abgelaufen, 0);
    EXPECT_EQ(m.uhr_zeiger, 59);
    EXPECT_EQ(m.uhr_punkt, 59);
    EXPECT_EQ(m.uhr_zeiger_vorher, -1);
    EXPECT_EQ(m.uhr_gezeichnet, 0);
    for (int i = 0; i < UHR_ZELLEN; i++) EXPECT_EQ(m.uhr_zellen[i], 0) << "cell " << i;
    // An ASSERT, since the lines below dereference both pointers.
    ASSERT_TRUE(m.uhr_bild && m.uhr_streifen);
    EXPECT_EQ(m.uhr_bild->Map->Br, 72);
    EXPECT_EQ(m.uhr_bild->Map->Ho, 72);
    EXPECT_EQ(m.uhr_streifen->Map->Br, 480);
    EXPECT_EQ(m.uhr_streifen->Map->Ho, 24);
    // a second load keeps what is there
    Bild* bild = m.uhr_bild;
    Load_Uhr();
    EXPECT_EQ(m.uhr_bild, bild);
    Free_Uhr();
    EXPECT_FALSE(m.uhr_bild || m.uhr_streifen);
}

TEST_F(Uhr_Test, DrawingLoadsAMissingFaceOnlyWhileTheClockIsOn)
{
    Zeit_Datei();
    Bild* ziel = Voll(640, 480, 0x1234);
    ASSERT_TRUE(ziel);
    Draw_Uhr(ziel);
    EXPECT_FALSE(Menu_Zustand.uhr_bild) << "clock off: nothing loaded";
    EXPECT_EQ(Geaendert(ziel, 0x1234), 0);
    // Only the flag is set, without Reset_Uhr, so the picture found afterwards can only come from
    // Draw_Uhr.
    Menu_Zustand.uhr_an = 1;
    Draw_Uhr(ziel);
    EXPECT_TRUE(Menu_Zustand.uhr_bild);
    EXPECT_GT(Geaendert(ziel, 0x1234), 0) << "the face lies at (564, 404)";
    Free_Bild(ziel);
}

TEST_F(Uhr_Test, WithoutThePictureFileNothingIsDrawn)
{
    Bild* ziel = Voll(640, 480, 0x1234);
    ASSERT_TRUE(ziel);
    Menu_Zustand.uhr_an = 1;
    Draw_Uhr(ziel);
    Reset_Uhr();
    // Reset_Uhr has put uhr_an back to 0. Without setting it again the second draw would meet a
    // clock that is off and prove nothing about the file.
    Menu_Zustand.uhr_an = 1;
    Draw_Uhr(ziel);
    EXPECT_FALSE(Menu_Zustand.uhr_bild);
    EXPECT_EQ(Geaendert(ziel, 0x1234), 0);
    Free_Bild(ziel);
}

}  // namespace
