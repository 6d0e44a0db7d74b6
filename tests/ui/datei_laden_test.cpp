/*
 * Drives the file chooser with mouse clicks scripted in advance and checks what it returns, which
 * path it hands back and which directory is current afterwards. The clicks have to be queued
 * before Show_Datei_Laden is called, because that call comes back only once the chooser has ended.
 * The tests share a small picture tree and a starting directory outside it, so a chooser that
 * failed to restore the directory would show.
 */
#include <cstdio>
#include <cstring>

#include "gfx/primitive.h"
#include "support/druck_faelle.h"
#include "support/ui_spiel.h"
#include "tools/bild_schreiber.h"
#include "ui/datei_laden.h"

namespace {

class Datei_Laden_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Knopf_Masken();
        Bild* b = Alloc_Bild(30, 20, 8);
        // Keeps each palette entry within 0 to 63: entry 63 holds 63, entry 64 starts again at 0.
        for (int i = 0; i < 768; i++) b->Map->Palette[i] = static_cast<uint8_t>(i % 64);
        std::vector<uint8_t> pcx = Pcx_Datei(b);
        Free_Bild(b);
        for (const char* name : {"bilder/a.pcx", "bilder/b.pcx", "bilder/unter/c.pcx"})
            dir.schreibe(name, std::string(pcx.begin(), pcx.end()));
        dir.schreibe("bilder/x.hpt", "desktop");
        // Ends in .pcx, yet the list expected for "*.pcx" leaves it out: its name has ten
        // characters before the dot, two more than 8.3 allows.
        dir.schreibe("bilder/langername.pcx", "a host name longer than 8.3");
        ASSERT_EQ(Set_Dir("C:\\ELFM\\TMP"), 0);
    }
    static int Zeile_X() { return X + 110 + 10; }
    // A height inside list row r, rows being 10 pixels apart: row 3 gives 80 + 64 + 30 + 4 = 178.
    static int Zeile_Y(int r) { return Y + 64 + 10 * r + 4; }
    std::string Aktuell()
    {
        char d[PFAD_LAENGE];
        Get_Dir(d);
        return d;
    }
    static constexpr int X = 100, Y = 80;
};

TEST_F(Datei_Laden_Test, TheListHoldsDirectoriesThenTheMatchingFiles)
{
    ASSERT_EQ(Set_Dir("C:\\ELFM\\BILDER"), 0);
    int dirs = -1;
    EXPECT_EQ(Datei_Liste_Bauen("*.pcx", &dirs), (std::vector<std::string>{"[.]", "[..]", "[UNTER]", "A.PCX", "B.PCX"}));
    EXPECT_EQ(dirs, 3);
    EXPECT_EQ(Datei_Liste_Bauen("*.hpt", &dirs), (std::vector<std::string>{"[.]", "[..]", "[UNTER]", "X.HPT"}));
}

TEST_F(Datei_Laden_Test, EnteringTheParentAndLeavingRestoresTheDirectory)
{
    char ergebnis[PFAD_LAENGE] = "";
    // The time returned goes into the next call, so that the clicks follow one another.
    uint64_t t = Ui_Spiel_Klick(Zeile_X(), Zeile_Y(1));  // "[..]"
    Ui_Spiel_Klick(Zeile_X(), Zeile_Y(0), 2, t);
    EXPECT_EQ(Show_Datei_Laden(X, Y, "C:\\ELFM\\BILDER\\", "*.pcx", ergebnis), 0);
    EXPECT_EQ(Aktuell(), "C:\\ELFM\\TMP");
}

TEST_F(Datei_Laden_Test, AFileIsTakenWithLaden)
{
    char ergebnis[PFAD_LAENGE] = "";
    uint64_t t = Ui_Spiel_Klick(Zeile_X(), Zeile_Y(2));  // "[UNTER]"
    // Same spot as the click before, but the list is now that of UNTER: "[.]", "[..]", then
    // "C.PCX" in row 2.
    t = Ui_Spiel_Klick(Zeile_X(), Zeile_Y(2), 1, t);     // "C.PCX"
    Ui_Spiel_Klick(X + 12 + 36, Y + 20 + 8, 1, t);       // "Laden"
    EXPECT_EQ(Show_Datei_Laden(X, Y, "C:\\ELFM\\BILDER", "*.pcx", ergebnis), 1);
    EXPECT_STREQ(ergebnis, "C:\\ELFM\\BILDER\\UNTER\\C.PCX");
    EXPECT_EQ(Aktuell(), "C:\\ELFM\\TMP");
}

TEST_F(Datei_Laden_Test, AbbruchGoesBackToTheList)
{
    char ergebnis[PFAD_LAENGE] = "";
    uint64_t t = Ui_Spiel_Klick(Zeile_X(), Zeile_Y(3));  // "A.PCX"
    t = Ui_Spiel_Klick(X + 12 + 36, Y + 52 + 8, 1, t);   // "Abbruch"
    // Row 4 is "B.PCX" only if the list of BILDER is back, with its three directories in rows 0 to
    // 2.
    t = Ui_Spiel_Klick(Zeile_X(), Zeile_Y(4), 1, t);     // "B.PCX"
    Ui_Spiel_Klick(X + 12 + 36, Y + 20 + 8, 1, t);       // "Laden"
    EXPECT_EQ(Show_Datei_Laden(X, Y, "C:\\ELFM\\BILDER", "*.pcx", ergebnis), 1);
    EXPECT_STREQ(ergebnis, "C:\\ELFM\\BILDER\\B.PCX");
}

// Without its window picture the chooser does not open, and the screen under
// where it would have stood stays as it was.
TEST_F(Datei_Laden_Test, WithoutItsPictureTheChooserLeavesTheScreenAlone)
{
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1234);
    // Points the graphics path at a directory the fixture never creates, so the window picture
    // cannot be loaded.
    std::snprintf(Pfad_Tabelle[DIR_GRAFIK], PFAD_LAENGE, "%s", "C:\\ELFM\\FEHLT\\");
    char ergebnis[PFAD_LAENGE] = "";
    EXPECT_EQ(Show_Datei_Laden(X, Y, "C:\\ELFM\\BILDER", "*.pcx", ergebnis), 0);
    for (int y : {Y, Y + 100, Y + 225})
        for (int x : {X, X + 200, X + 347}) EXPECT_EQ(Read_Pixel(&Screen_Bild, x, y), 0x1234u) << x << "," << y;
    EXPECT_EQ(Aktuell(), "C:\\ELFM\\TMP");
}

// The press table over the list: a left press on "A.PCX", the hand going on
// to "B.PCX", takes A (its preview opens, "Laden" takes it), whatever the
// way the press came; a right press leaves the chooser with nothing.
class Datei_Laden_Druck : public Datei_Laden_Test, public testing::WithParamInterface<Druck_Fall> {};

TEST_P(Datei_Laden_Druck, TheRowPressedIsTakenNotTheOneTheHandWentOnTo)
{
    const Druck_Fall& f = GetParam();
    char ergebnis[PFAD_LAENGE] = "";
    const uint64_t ende = f.skript(Host_Time_Us() + 1000, Zeile_X(), Zeile_Y(3), Zeile_X(), Zeile_Y(4));
    // Queued for a left press only, 300 ms after the press script ends; a right press should
    // already have closed the chooser.
    if (f.knopf == 1) Ui_Spiel_Klick(X + 12 + 36, Y + 20 + 8, 1, ende + 300000);  // "Laden"
    const int r = Show_Datei_Laden(X, Y, "C:\\ELFM\\BILDER", "*.pcx", ergebnis);
    if (f.knopf == 1) {
        EXPECT_EQ(r, 1);
        EXPECT_STREQ(ergebnis, "C:\\ELFM\\BILDER\\A.PCX");
    } else {
        EXPECT_EQ(r, 0);
    }
    EXPECT_EQ(Aktuell(), "C:\\ELFM\\TMP");
}

INSTANTIATE_TEST_SUITE_P(Faelle, Datei_Laden_Druck, testing::ValuesIn(Druck_Faelle()), Druck_Fall_Name);

}  // namespace
