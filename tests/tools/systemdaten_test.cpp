// The checker of the generated game directory's system-layer data: every file
// read back with the game's own loaders, the sizes and rectangles the game
// cuts checked, and the generators shown to give the same bytes twice.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gfx/bild.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "platform/dos/dos.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/dos.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/start.h"
#include "support/spiel_ordner.h"
#include "support/verzeichnis.h"
#include "tools/rechtecke.h"

namespace fs = std::filesystem;

namespace {

std::string Lies(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

uint16_t Pixel16(const Bild* b, int x, int y)
{
    const uint8_t* p = b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The game's view of a game directory, read only: nothing is cut through the
// pre-cut cache here, so the build's directory stays as generated.
class Systemdaten : public ::testing::Test {
protected:
    void SetUp() override { Oeffnen(ELF_GAMEDIR); }
    void TearDown() override { Schliessen(); }

    void Oeffnen(const std::string& pfad) { Spiel_Ordner_Oeffnen(pfad); }
    void Schliessen() { Spiel_Ordner_Schliessen(); }
    static std::string Grafik(const char* datei) { return Make_Path(datei, DIR_GRAFIK); }
};

}  // namespace

TEST_F(Systemdaten, TheLayoutHasEveryDirectoryAndTheDriverFiles)
{
    fs::path spiel(ELF_GAMEDIR);
    EXPECT_EQ(Lies(spiel / "elfm.cfg"), "3");
    for (const Pfad_Art& a : Pfad_Arten)
        if (a.name[0]) EXPECT_TRUE(fs::is_directory(spiel / a.name)) << a.name;
    EXPECT_TRUE(fs::is_directory(spiel / "save" / "spiel20"));
    for (const char* f : {"drivers/dig.ini", "drivers/mdi.ini", "movie/intro.mov"})
        EXPECT_GT(fs::file_size(spiel / f), 0u) << f;
}

TEST_F(Systemdaten, FontsAndPointersLoadInEveryScreenDepth)
{
    for (int tiefe : {15, 16}) {
        for (const char* f : {"helv08.fnt", "helv09.fnt", "helv11.fnt", "helv13.fnt"}) {
            Font* font = Load_Font(Make_Path(f, DIR_FONT), 0, tiefe);
            EXPECT_NE(font, nullptr) << f << " " << tiefe;
            Free_Font(font);
        }
        for (const char* p : {"std.ptr", "uhr.ptr", "low.ptr", "krz.ptr"}) {
            Pointer* ptr = Load_Pointer_File(Make_Path(p, DIR_PTR), tiefe);
            EXPECT_NE(ptr, nullptr) << p << " " << tiefe;
            Free_Pointer(ptr);
        }
    }
}

TEST_F(Systemdaten, PicturesHaveTheirSizesInAllThreeDepths)
{
    for (const Bild_Mass& m : Bild_Masse()) {
        for (int tiefe : {16, 15, 8}) {
            uint8_t palette[768] = {};
            Bild* b = Load_All(Grafik(m.datei).c_str(), palette, tiefe, 1);
            ASSERT_NE(b, nullptr) << m.datei << " " << tiefe;
            EXPECT_EQ(b->Map->Tiefe, tiefe) << m.datei;
            // the colour tables are read at fixed widths; the pictures are
            // shown full-screen or cut, so they must be at least this large
            if (m.br == 640 || m.br == 32) {
                EXPECT_EQ(b->Map->Br, m.br) << m.datei;
            } else {
                EXPECT_GE(b->Map->Br, m.br) << m.datei;
            }
            EXPECT_GE(b->Map->Ho, m.ho) << m.datei;
            if (m.ho == 480) EXPECT_EQ(b->Map->Ho, 480) << m.datei;
            Free_Bild(b);
        }
    }
}

TEST_F(Systemdaten, EveryRegisteredPieceCutsWholeFromItsSheet)
{
    std::vector<std::string> dateien;
    for (const Rechteck& r : Rechteck_Register())
        if (std::find(dateien.begin(), dateien.end(), r.datei) == dateien.end()) dateien.push_back(r.datei);
    ASSERT_FALSE(dateien.empty());
    for (const std::string& d : dateien) {
        Bild* bogen = Load_All(Grafik(d.c_str()).c_str(), nullptr, 16, 1);
        ASSERT_NE(bogen, nullptr) << d;
        for (const std::string& f : Rechtecke_Pruefen(d, bogen->Map->Br, bogen->Map->Ho)) ADD_FAILURE() << f;
        Free_Bild(bogen);
        for (const Rechteck& r : Rechtecke_Von(d)) {
            Bild* stueck = Load_All_Cut_Direct(Grafik(d.c_str()).c_str(), nullptr, 16, r.x, r.y, r.w, r.h);
            ASSERT_NE(stueck, nullptr) << d << " " << r.name;
            EXPECT_EQ(stueck->Map->Br, r.w) << r.name;
            EXPECT_EQ(stueck->Map->Ho, r.h) << r.name;
            Free_Bild(stueck);
        }
    }
}

TEST_F(Systemdaten, PiecesMadeTransparentHaveTheKeyInTheirCorner)
{
    // The game makes these transparent by their top-left colour: that pixel
    // must be background, or part of the drawing would vanish. The knob
    // frames and the roll-in shadow are keyed the same way; the frame corners
    // are drawn whole.
    for (const char* d : {"buttons.all", "zeit.all"}) {
        Bild* bogen = Load_All(Grafik(d).c_str(), nullptr, 16, 1);
        ASSERT_NE(bogen, nullptr) << d;
        uint16_t schluessel = Pixel16(bogen, 0, 0);
        for (const Rechteck& r : Rechtecke_Von(d)) {
            if (r.art != Rechteck_Art::STUECK || std::string(r.name).rfind("Ecke", 0) == 0) continue;
            EXPECT_EQ(Pixel16(bogen, r.x, r.y), schluessel) << d << " " << r.name;
            // and the piece holds a drawing
            bool gezeichnet = false;
            for (int y = r.y; y < r.y + r.h && !gezeichnet; y++)
                for (int x = r.x; x < r.x + r.w; x++) gezeichnet = gezeichnet || Pixel16(bogen, x, y) != schluessel;
            EXPECT_TRUE(gezeichnet) << d << " " << r.name;
        }
        Free_Bild(bogen);
    }
}

TEST(Rechteck_Register, OverlapsAndPiecesOutsideAreReported)
{
    // the horizontal knob sheet leaves its last column's lower cells to the
    // corners and the shadow: the register's pieces fit as they are
    EXPECT_TRUE(Rechtecke_Pruefen("buttons.all", 640, 480).empty());
    // a sheet too small for the pieces
    std::vector<std::string> f = Rechtecke_Pruefen("buttons.all", 640, 470);
    ASSERT_FALSE(f.empty());
    EXPECT_NE(f[0].find("outside"), std::string::npos) << f[0];
    EXPECT_TRUE(Rechtecke_Pruefen("end_zahl.all", 621, 30).empty());
    EXPECT_FALSE(Rechtecke_Pruefen("end_zahl.all", 620, 30).empty());
    // the knob cells are pieces: each of the 38 frames of both sheets
    int zellen = 0;
    for (const Rechteck& r : Rechtecke_Von("buttons.all"))
        if (std::string(r.name).rfind("Reglerknopf", 0) == 0) zellen++;
    EXPECT_EQ(zellen, 76);
}

TEST_F(Systemdaten, ColourTablesComeFromTheGeneratedFiles)
{
    // read from a copy: the colour row is cut through the pre-cut cache
    Schliessen();
    Temp_Verzeichnis dir;
    dir.schreibe("elfm.cfg", "3");
    dir.schreibe("fastgfx/.keep", "");
    for (const char* f : {"colozel.all", "tricol1a.all", "tricol1b.all"})
        dir.schreibe(std::string("grafik/") + f, Lies(fs::path(ELF_GAMEDIR) / "grafik" / f));
    Oeffnen(dir.pfad());
    Load_Farben();
    // the interface colours the system layer uses, at their pixels
    EXPECT_EQ(Farb_Tabelle[FARBE_STANDARD], 0xFEFF);
    EXPECT_EQ(Farb_Tabelle[FARBE_TRACE_ROT], 0xD000);
    EXPECT_EQ(Farb_Tabelle[FARBE_START_SCHRITT], 0xFEE0);
    EXPECT_EQ(Farb_Tabelle[34], 0x5F5F);
    EXPECT_EQ(Farb_Tabelle[40], 0xD666);
    // shirts read on the pitch: every colour of both sets stands apart from
    // the grass (sum of channel differences in 8-bit steps)
    auto abstand = [](uint16_t a, uint16_t b) {
        int r = std::abs(((a >> 11) & 31) - ((b >> 11) & 31)) * 8;
        int g = std::abs(((a >> 5) & 63) - ((b >> 5) & 63)) * 4;
        int bl = std::abs((a & 31) - (b & 31)) * 8;
        return r + g + bl;
    };
    const uint16_t RASEN = 0x2407;  // (38, 128, 58)
    for (int i = 0; i < 32; i++) {
        EXPECT_NE(Farb_Tabelle[i], 0) << i;
        EXPECT_GT(abstand(uint16_t(Farb_Tabelle[i]), RASEN), 120) << i;
    }
    // and a set's sixteen shirts are told apart
    for (int i = 16; i < 32; i++)
        for (int j = i + 1; j < 32; j++) EXPECT_NE(Farb_Tabelle[i], Farb_Tabelle[j]) << i << " " << j;
    Schliessen();
    Oeffnen(ELF_GAMEDIR);
}

TEST(Systemdaten_Generator, TwoRunsGiveTheSameBytes)
{
    Temp_Verzeichnis arbeit;
    std::string ziel = arbeit.datei("spiel");
    Programm_Lauf lauf = Programm_Starten(ELF_ELFGEN, {ELF_SOURCE_DIR "/data", ziel, "verzeichnisse", "systembilder"},
                                          arbeit.pfad(), {}, 120);
    ASSERT_EQ(lauf.code, 0) << lauf.ausgabe;
    int verglichen = 0;
    for (const auto& e : fs::recursive_directory_iterator(ziel)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), ziel);
        EXPECT_EQ(Lies(e.path()), Lies(fs::path(ELF_GAMEDIR) / rel)) << rel;
        verglichen++;
    }
    EXPECT_EQ(verglichen, 10);  // elfm.cfg and the nine pictures
}
