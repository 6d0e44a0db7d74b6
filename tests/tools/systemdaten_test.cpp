// The checker of the generated game directory's system-layer data: every file
// read back with the game's own loaders, the sizes and rectangles the game
// cuts checked, and the generators shown to give the same bytes twice.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/grafik_start.h"
#include "gfx/bild.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "screens/office/kalender_seite.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/farben.h"
#include "support/spiel_ordner.h"
#include "ui/textbutton.h"
#include "support/verzeichnis.h"

namespace fs = std::filesystem;

namespace {

std::string Lies(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// The pieces of the sheet registry as the generator lists them; art holds the
// registry's flags.
constexpr int BOGEN_OFFEN = 1, BOGEN_TEIL = 2;
struct Stueck {
    std::string datei;
    int x, y, w, h, art;
};

std::vector<Stueck> Registrierte_Stuecke()
{
    Temp_Verzeichnis arbeit;
    Programm_Lauf lauf = Programm_Starten(ELF_ELFGEN, {"--stuecke"}, arbeit.pfad());
    std::vector<Stueck> aus;
    std::istringstream zeilen(lauf.ausgabe);
    Stueck s;
    while (zeilen >> s.datei >> s.x >> s.y >> s.w >> s.h >> s.art) aus.push_back(s);
    return aus;
}

// The smallest sizes the game needs of the system layer's pictures.
struct Bild_Mass {
    const char* datei;
    int br, ho;
    bool genau;
};
const Bild_Mass BILD_MASSE[] = {
    {"colozel.all", 32, 1, false},   {"tricol1a.all", 32, 16, false}, {"tricol1b.all", 32, 16, false},
    {"start.all", 640, 480, true},   {"hghauptm.all", 640, 480, true}, {"sp_endpi.all", 640, 480, true},
    {"buttons.all", 560, 480, false}, {"zeit.all", 480, 96, false},    {"end_zahl.all", 621, 30, false},
    {"pichisc.all", 440, 64, true},   {"statis.all", 640, 82, false},
};

uint16_t Pixel16(const Bild* b, int x, int y)
{
    const uint8_t* p = b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x;
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// The game's view of the generated game directory, through a folder of the
// test's own: what is cut through the pre-cut cache lands there, so the
// build's directory stays as generated.
class Systemdaten : public ::testing::Test {
protected:
    void SetUp() override
    {
        Spiel_Verlinken(spiel_, ELF_GAMEDIR);
        Oeffnen(spiel_.pfad());
    }
    void TearDown() override { Schliessen(); }
    Temp_Verzeichnis spiel_;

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
        if (a.name[0]) {
            EXPECT_TRUE(fs::is_directory(spiel / a.name)) << a.name;
        }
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

TEST_F(Systemdaten, PicturesHaveTheirSizesInTheScreenDepths)
{
    for (const Bild_Mass& m : BILD_MASSE) {
        for (int tiefe : {16, 15}) {
            Bild* b = Load_All(Grafik(m.datei).c_str(), nullptr, tiefe, 1);
            ASSERT_NE(b, nullptr) << m.datei << " " << tiefe;
            EXPECT_EQ(b->Map->Tiefe, tiefe) << m.datei;
            EXPECT_GE(b->Map->Br, m.br) << m.datei;
            EXPECT_GE(b->Map->Ho, m.ho) << m.datei;
            if (m.genau) {
                EXPECT_EQ(b->Map->Br, m.br) << m.datei;
                EXPECT_EQ(b->Map->Ho, m.ho) << m.datei;
            }
            Free_Bild(b);
        }
    }
    // the colour row is read at fixed places: 32 wide
    Bild* b = Load_All(Grafik("colozel.all").c_str(), nullptr, 16, 1);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Map->Br, 32);
    Free_Bild(b);
}

// The training-camp page's title keeps clear of the two map switches and
// their lit plates (228 and 328, 80 x 96 from y 382): not one pixel of its
// gold lies there, on either map.
TEST_F(Systemdaten, TheCampPagesTitleStandsBesideTheMapSwitches)
{
    constexpr uint16_t GOLD = (242 >> 3) << 11 | (198 >> 2) << 5 | 66 >> 3;
    for (const char* datei : {"traini0.all", "traini1.all"}) {
        Bild* b = Load_All(Grafik(datei).c_str(), nullptr, 16, 1);
        ASSERT_NE(b, nullptr) << datei;
        int schalter = 0, sonst = 0;
        for (int y = 382; y < 480; y++)
            for (int x = 100; x < 576; x++) {
                if (Pixel16(b, x, y) != GOLD) continue;
                (x >= 228 && x < 408 ? schalter : sonst)++;
            }
        EXPECT_EQ(schalter, 0) << datei << ": the title under the switches";
        EXPECT_GT(sonst, 50) << datei << ": the title is there";
        Free_Bild(b);
    }
}

// Under the season-end presentation's panel (x 100..540) the office's desk is
// its bare mat from the bottom line's row (y 376) down: the league and club
// names stand on it whole, not across its edges, and no paper on it shows
// through the rows of a results list laid over the office.
TEST_F(Systemdaten, TheOfficeMatCarriesThePresentationsBottomLine)
{
    Bild* b = Load_All(Grafik("hghauptm.all").c_str(), nullptr, 16, 1);
    ASSERT_NE(b, nullptr);
    const uint16_t matte = Pixel16(b, 320, 420);
    int anders = 0;
    for (int y = 370; y < 466; y++)
        for (int x = 100; x < 540; x++) anders += Pixel16(b, x, y) != matte;
    EXPECT_EQ(anders, 0);
    Free_Bild(b);
}

TEST_F(Systemdaten, TheHumanClubsNamesReadOnTheRowCells)
{
    // the manager in turn's club (x 9) and another human's (x 2) are named in
    // their colours on the cells most screens fill with x 8
    auto hell = [](uint16_t c) {
        return (299 * ((c >> 11) * 255 / 31) + 587 * (((c >> 5) & 63) * 255 / 63) + 114 * ((c & 31) * 255 / 31)) / 1000;
    };
    Bild* b = Load_All(Grafik("colozel.all").c_str(), nullptr, 16, 1);
    ASSERT_NE(b, nullptr);
    const int zelle = hell(Pixel16(b, 8, 0));
    for (int x : {9, 2}) EXPECT_GE(zelle - hell(Pixel16(b, x, 0)), 125) << "x " << x;
    // a panel shows its cells blended over the office, darker than x 8: the
    // other human's club reads there no worse than the club in turn, and
    // apart from the rows' plain text (x 8's text colour 0x0821)
    EXPECT_LE(hell(Pixel16(b, 2, 0)), hell(Pixel16(b, 9, 0)));
    const uint16_t andere = Pixel16(b, 2, 0), text = 0x0821;
    auto kanal = [](uint16_t c, int k) { return k == 0 ? (c >> 11) * 255 / 31 : k == 1 ? ((c >> 5) & 63) * 255 / 63 : (c & 31) * 255 / 31; };
    int d2 = 0;
    for (int k = 0; k < 3; k++) d2 += (kanal(andere, k) - kanal(text, k)) * (kanal(andere, k) - kanal(text, k));
    EXPECT_GE(d2, 120 * 120);
    Free_Bild(b);
}

// The booking calendar fills each day with the colour of its kind: the days
// that can be booked must stand out from every other kind, above all from
// the days that cannot (the palette's first and second highlight).
TEST_F(Systemdaten, TheBookableDaysStandOutOnTheBookingCalendar)
{
    Load_Farben();
    auto rgb = [](uint16_t c) {
        return std::array<int, 3>{(c >> 11) * 255 / 31, ((c >> 5) & 63) * 255 / 63, (c & 31) * 255 / 31};
    };
    constexpr int BUCHBAR = 2;
    const auto b = rgb(Farbe_565(KALENDER_FARBE[BUCHBAR]));
    for (int art = 0; art < 6; art++) {
        if (art == BUCHBAR) continue;
        const auto a = rgb(Farbe_565(KALENDER_FARBE[art]));
        const int d2 = (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
        EXPECT_GE(d2, 120 * 120) << "kind " << art;
    }
}

TEST_F(Systemdaten, TheUnselectedLabelIsLighterThanEveryTextButtonFace)
{
    // The label is drawn in its grey within a dark outline: only on a face
    // darker than the grey do the letters, not the outline, read as the word.
    auto hell = [](uint16_t c) {
        return 299 * ((c >> 11) * 255 / 31) + 587 * (((c >> 5) & 63) * 255 / 63) + 114 * ((c & 31) * 255 / 31);
    };
    const int label = hell(TEXTBUTTON_GRAU);
    struct Platte {
        const char* datei;
        int x, y;
    } const platten[] = {{"buttons.all", 0, 384}, {"saison.all", 176, 384}, {"butneu.all", 176, 0}};
    for (const Platte& p : platten) {
        Bild* b = Load_All_Cut(Grafik(p.datei).c_str(), nullptr, 16, p.x, p.y, TEXTBUTTON_BR, TEXTBUTTON_HO);
        ASSERT_NE(b, nullptr) << p.datei;
        uint16_t schluessel = 0;
        std::memcpy(&schluessel, b->Map->Pixel, 2);
        for (int y = 0; y < TEXTBUTTON_HO; y++)
            for (int x = 0; x < TEXTBUTTON_BR; x++) {
                uint16_t c = 0;
                std::memcpy(&c, b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 2 * x, 2);
                if (c != schluessel) {
                    EXPECT_LT(hell(c), label) << p.datei << " at " << x << "," << y;
                }
            }
        Free_Bild(b);
    }
}

TEST_F(Systemdaten, EveryRegisteredPieceIsDrawnOnItsSheet)
{
    std::vector<Stueck> stuecke = Registrierte_Stuecke();
    ASSERT_GT(stuecke.size(), 100u);
    // the toolkit's own sheets are in the registry too
    for (const char* bogen : {"req.all", "rechner.all", "spiestat.all", "charakt.all", "optio_1.all", "world.all",
                              "worldc.all", "wapicons.all", "flagmini.all"})
        EXPECT_TRUE(std::any_of(stuecke.begin(), stuecke.end(), [&](const Stueck& s) { return s.datei == bogen; }))
            << bogen;
    const uint16_t SCHLUESSEL = 0xF81F;
    for (const Stueck& s : stuecke) {
        Bild* b = Load_All_Cut_Direct(Grafik(s.datei.c_str()).c_str(), nullptr, 16, s.x, s.y, s.w, s.h);
        ASSERT_NE(b, nullptr) << s.datei << " " << s.x << "," << s.y;
        EXPECT_EQ(b->Map->Br, s.w) << s.datei << " " << s.x << "," << s.y;
        EXPECT_EQ(b->Map->Ho, s.h) << s.datei << " " << s.x << "," << s.y;
        // the piece holds more than one colour: something is drawn there (a
        // field cut from inside a window may be a plain ground)
        uint16_t erste = Pixel16(b, 0, 0);
        bool gezeichnet = false;
        for (int y = 0; y < s.h && !gezeichnet; y++)
            for (int x = 0; x < s.w; x++) gezeichnet = gezeichnet || Pixel16(b, x, y) != erste;
        if (!(s.art & BOGEN_TEIL)) {
            EXPECT_TRUE(gezeichnet) << s.datei << " " << s.x << "," << s.y;
        }
        // pieces made transparent by their top-left colour have the key there,
        // else every pixel of a drawn colour would vanish with it
        if (!(s.art & BOGEN_OFFEN)) {
            EXPECT_EQ(erste, SCHLUESSEL) << s.datei << " " << s.x << "," << s.y << " " << s.w << "x" << s.h;
        }
        Free_Bild(b);
    }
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
    Oeffnen(spiel_.pfad());
}

// The warning lamps and the desk's palette icons are told apart by their
// pictures: a lamp shows what it warns of, an icon the widget it switches.
TEST_F(Systemdaten, LampsAndPaletteIconsCarryTheirOwnSymbols)
{
    // the pixels of a cell in which two cells differ
    auto unterschied = [](const Bild* b, int xa, int xb, int y, int w, int h) {
        int n = 0;
        for (int dy = 0; dy < h; dy++)
            for (int dx = 0; dx < w; dx++) n += Pixel16(b, xa + dx, y + dy) != Pixel16(b, xb + dx, y + dy);
        return n;
    };
    Bild* lampen = Load_All(Grafik("warnlamp.all").c_str(), nullptr, 16, 1);
    ASSERT_NE(lampen, nullptr);
    for (int a = 0; a < 10; a++)
        for (int b = a + 1; b < 10; b++) {
            // lamps 4 and 5 both lead to the line-up, yet warn of two things
            EXPECT_GE(unterschied(lampen, 32 * a, 32 * b, 0, 32, 32), 40) << "lamps " << a << " and " << b;
        }
    Free_Bild(lampen);

    // an icon's ink: the pixels that are not its tile's colour (taken at the
    // tile's inner corner)
    Bild* palette = Load_All(Grafik("buttons2.all").c_str(), nullptr, 16, 1);
    ASSERT_NE(palette, nullptr);
    auto tinte = [&](int i) {
        std::vector<bool> m;
        const uint16_t kachel = Pixel16(palette, 24 * i + 3, 3);
        for (int y = 3; y < 21; y++)
            for (int x = 3; x < 21; x++) m.push_back(Pixel16(palette, 24 * i + x, y) != kachel);
        return m;
    };
    // the own and the opponent's curve and information line share a picture
    // and differ by their tiles
    auto paar = [](int a, int b) { return (a == 0 && b == 1) || (a == 7 && b == 8); };
    for (int a = 0; a < 16; a++)
        for (int b = a + 1; b < 16; b++) {
            if (paar(a, b)) {
                EXPECT_NE(Pixel16(palette, 24 * a + 3, 3), Pixel16(palette, 24 * b + 3, 3)) << a << " " << b;
                continue;
            }
            EXPECT_NE(tinte(a), tinte(b)) << "icons " << a << " and " << b << " draw the same picture";
        }
    Free_Bild(palette);
}

TEST(Systemdaten_Generator, TwoRunsGiveTheSameBytes)
{
    Temp_Verzeichnis arbeit;
    std::string ziel = arbeit.datei("spiel");
    Programm_Lauf lauf = Programm_Starten(
        ELF_ELFGEN, {std::string(ELF_SOURCE_DIR) + "/data", ziel, "verzeichnisse", "systembilder", "picture sheets", "statistik"}, arbeit.pfad(),
        {}, 120);
    ASSERT_EQ(lauf.code, 0) << lauf.ausgabe;
    int verglichen = 0;
    for (const auto& e : fs::recursive_directory_iterator(ziel)) {
        if (!e.is_regular_file()) continue;
        fs::path rel = fs::relative(e.path(), ziel);
        EXPECT_EQ(Lies(e.path()), Lies(fs::path(ELF_GAMEDIR) / rel)) << rel;
        verglichen++;
    }
    // elfm.cfg, the six pictures and the sheets
    EXPECT_GE(verglichen, 10);
}
