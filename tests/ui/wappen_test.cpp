/*
 * Checks how a club becomes a crest or flag number, which file names and frame widths follow from
 * it, and how crests are loaded, cached, drawn and swapped. Tests that touch files run in the
 * fixture's own directory, where one set of crest files is worked on and a second set under "cd"
 * is the source for swapping back. Control goes from a club number through Wappen_Nummer to a
 * crest, then to its record in wappen.img, its strip, its big picture and its icon. The image
 * cache is shared state, so tests reset it or count its entries to tell a fresh read from a
 * repeated one.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "gfx/blit.h"
#include "gfx/bild.h"
#include "support/bild_dateien.h"
#include "support/datei_aenderungen.h"
#include "tools/bild_schreiber.h"
#include "system/cache.h"
#include "ui/wappen.h"
#include "world/manager.h"
#include "world/weltdaten.h"
#include "gfx/primitive.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary mode, so the result can be compared byte for byte. A file that cannot be opened
// gives an empty string.
std::string Lies(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// A crest club reports its table entry plus one and flag 0: entry 4 gives 5, and 0xFE00 | 92 gives
// 93. The flag clubs in the table get their number without any entry being set here.
TEST(Get_Wappen_Nummer, CrestClubsAndFlagClubs)
{
    ASSERT_TRUE(Alloc_Weltdaten());
    Wappen_Nummer[4] = 4;
    Wappen_Nummer[140] = 0xFE00 | 92;  // bits above the number do not count
    struct Fall {
        int verein;
        int32_t nummer, flagge;
    } faelle[] = {
        {4, 5, 0},   {140, 93, 0}, {95, 1, 1},    {137, 4, 1},  {175, 6, 1},
        {168, 5, 1}, {357, 0, 1},  {418, 61, 1},  {89, 1, 0},
    };
    for (const Fall& f : faelle) {
        // Starts at -1, which no case expects, so a call that left the flag unwritten would fail
        // the check below.
        int32_t flagge = -1;
        EXPECT_EQ(Get_Wappen_Nummer(f.verein, &flagge), f.nummer) << "club " << f.verein;
        EXPECT_EQ(flagge, f.flagge) << "club " << f.verein;
    }
    Free_Weltdaten();
}

// The width is 1 at frame 0, 28 at frame 16, 56 at frame 32 and 28 again at frame 48. It never
// reaches 0, so frames 0 and 63 still show one column.
TEST(Wappen_Frame_Breite, TheCrestTurnsFromOnePixelToFaceOnAndBack)
{
    EXPECT_EQ(Wappen_Frame_Breite(0), 1);
    EXPECT_EQ(Wappen_Frame_Breite(1), 1);
    EXPECT_EQ(Wappen_Frame_Breite(31), 55);
    EXPECT_EQ(Wappen_Frame_Breite(32), 56);
    EXPECT_EQ(Wappen_Frame_Breite(33), 55);
    EXPECT_EQ(Wappen_Frame_Breite(63), 1);
    EXPECT_EQ(Wappen_Frame_Breite(16), 28);
    EXPECT_EQ(Wappen_Frame_Breite(48), 28);
}

TEST(Wappen_Namen, NumbersBelowTenHaveALeadingZero)
{
    // The longest name written here is "flag00.all", ten characters and the terminator, so 16
    // bytes leave room.
    char name[16];
    Wappen_Strip_Name(name, 5);
    EXPECT_STREQ(name, "w05.all");
    Wappen_Strip_Name(name, 129);
    EXPECT_STREQ(name, "w129.all");
    Fahne_Name(name, 0);
    EXPECT_STREQ(name, "flag00.all");
    Fahne_Name(name, 2);
    EXPECT_STREQ(name, "flag02.all");
    Fahne_Name(name, 62);
    EXPECT_STREQ(name, "flag62.all");
    // The big picture pads to three digits, unlike the strip and the flag, which pad to two: crest
    // 5 is "005t.all" here but "w05.all" as a strip.
    Wappen_Gross_Name(name, 5);
    EXPECT_STREQ(name, "005t.all");
}

// A game directory with copies of the built crest files (level 3) and a data
// root "cd" holding them as generated.
class Wappen_Test : public Bild_Dateien {
protected:
    // The base class sets up the directory first, because the copies below go into it. Strips 5 to
    // 7 are enough for these tests, since clubs are given the entries 4 to 6 and a crest is the
    // entry plus one.
    void SetUp() override
    {
        Bild_Dateien::SetUp();
        ASSERT_TRUE(Alloc_Weltdaten());
        const fs::path spiel(ELF_GAMEDIR);
        // The empty prefix fills the game directory itself, "cd/" the data root.
        // overwrite_existing matters because copy_file otherwise reports an error when the target
        // is already there.
        for (const char* ziel : {"", "cd/"}) {
            fs::create_directories(fs::path(dir.pfad()) / ziel / "wappen");
            fs::create_directories(fs::path(dir.pfad()) / ziel / "grafik");
            for (const char* datei : {"wappen/wappen.img", "wappen/w05.all", "wappen/w06.all", "wappen/w07.all",
                                      "wappen/005t.all", "grafik/wapicons.all"})
                fs::copy_file(spiel / datei, fs::path(dir.pfad()) / ziel / datei, fs::copy_options::overwrite_existing);
        }
        // C:\ELFM is the DOS name of the temporary directory, so this points the data root at the
        // "cd" copies made above.
        std::snprintf(Daten_Wurzel, sizeof Daten_Wurzel, "C:\\ELFM\\CD");
        Wappen_Nummer[4] = 4;  // club 4 shows crest 5
    }
    // The globals take the result of Free_Bild, so they do not go on pointing at a released
    // picture when the next test starts. The base class is torn down last.
    void TearDown() override
    {
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Free_Wappen_Symbole();
        Free_Weltdaten();
        Bild_Dateien::TearDown();
    }

    // A 24-bit PCX of 80 x 80 in four coloured quarters.
    std::string Pcx_Schreiben()
    {
        // The third byte is 60 everywhere and the second is at least 20, so no pixel of the
        // picture is all zero. The swap test counts zero pixels as empty columns and depends on
        // this.
        Bild* b = Alloc_Bild(80, 80, 24);
        for (int y = 0; y < 80; y++)
            for (int x = 0; x < 80; x++) {
                // Rows are stepped by Zeilen_Bytes and not by 3 * 80, because a row may be longer
                // than its pixels.
                uint8_t* p = b->Map->Pixel + static_cast<size_t>(y) * b->Map->Zeilen_Bytes + 3 * static_cast<size_t>(x);
                p[0] = x < 40 ? 255 : 0;
                p[1] = y < 40 ? 200 : 20;
                p[2] = 60;
            }
        std::vector<uint8_t> bytes = Pcx_Datei(b);
        Free_Bild(b);
        dir.schreibe("tmp/neu.pcx", std::string(bytes.begin(), bytes.end()));
        return "C:\\ELFM\\TMP\\NEU.PCX";
    }

    // The cache is emptied first, so the picture comes from the file as it is now and not from an
    // earlier load. The caller frees the result.
    Bild* Laden(const char* datei, int tiefe = 16)
    {
        Mem_Liste_Reset();
        return Load_All((std::string("C:\\ELFM\\") + datei).c_str(), nullptr, tiefe, 1);
    }

    // Looks for leftovers of a swap, finished or failed. A folder that does not exist counts as
    // having none, and subfolders are not searched.
    bool Keine_Temp_Dateien() const
    {
        for (const char* ordner : {"wappen", "grafik", "daten"}) {
            const fs::path p = fs::path(dir.pfad()) / ordner;
            if (!fs::exists(p)) continue;
            for (const auto& e : fs::directory_iterator(p))
                if (e.path().extension() == ".tmp") return false;
        }
        return true;
    }
};

// The pictures from before the swap stay in memory as the reference for the state after swapping
// back. In the cache file just the record of crest 5 may change, because club 4 has entry 4.
TEST_F(Wappen_Test, SwapAndSwapBackRestoreTheCrest)
{
    const std::string cache_vorher = dir.lese("wappen/wappen.img");
    Bild* strip_vorher = Laden("WAPPEN\\W05.ALL");
    Bild* gross_vorher = Laden("WAPPEN\\005T.ALL");
    Bild* icons_vorher = Laden("GRAFIK\\WAPICONS.ALL", 15);
    ASSERT_TRUE(strip_vorher && gross_vorher && icons_vorher);

    ASSERT_EQ(WappenTausch(Pcx_Schreiben().c_str(), 4), 1);
    EXPECT_TRUE(Keine_Temp_Dateien());
    const std::string cache_neu = dir.lese("wappen/wappen.img");
    ASSERT_EQ(cache_neu.size(), cache_vorher.size());
    // Record n covers the bytes from n * WAPPEN_SATZ up to the start of record n + 1. The three
    // comparisons therefore cover the whole file: records 0 to 4, record 5, and the rest.
    EXPECT_TRUE(cache_neu.substr(0, 5 * WAPPEN_SATZ) == cache_vorher.substr(0, 5 * WAPPEN_SATZ)) << "crests 0-4 stay";
    EXPECT_TRUE(cache_neu.substr(5 * WAPPEN_SATZ, WAPPEN_SATZ) != cache_vorher.substr(5 * WAPPEN_SATZ, WAPPEN_SATZ));
    EXPECT_TRUE(cache_neu.substr(6 * WAPPEN_SATZ) == cache_vorher.substr(6 * WAPPEN_SATZ)) << "the crests after it stay";
    Bild* strip = Laden("WAPPEN\\W05.ALL");
    ASSERT_TRUE(strip);
    // Frames stand side by side in the strip, so frame n begins at column n * WAPPEN_SEITE. A
    // column is occupied as soon as one of its pixels is not 0.
    auto spalte_belegt = [&](int x) {
        for (int y = 0; y < WAPPEN_SEITE; y++)
            if (Read_Pixel(strip, x, y) != 0) return true;
        return false;
    };
    // Counts the occupied columns of three frames, which have to match Wappen_Frame_Breite: 1 for
    // frame 0, 56 for frame 32 and 1 for frame 63.
    int frame0 = 0, frame32 = 0, frame63 = 0;
    for (int x = 0; x < WAPPEN_SEITE; x++) {
        frame0 += spalte_belegt(x);
        frame32 += spalte_belegt(32 * WAPPEN_SEITE + x);
        frame63 += spalte_belegt(63 * WAPPEN_SEITE + x);
    }
    EXPECT_EQ(frame32, 56) << "face-on the crest fills its cell";
    EXPECT_EQ(frame0, 1);
    EXPECT_EQ(frame63, 1);
    EXPECT_TRUE(spalte_belegt(28)) << "the one-pixel frame stands at x = 28";
    Free_Bild(strip);

    // Swapping back has to give the same cache file byte for byte. The strip, the big picture and
    // the icon sheet are compared by their pixels after loading.
    ASSERT_EQ(WappenTauschZurueck(4), 1);
    EXPECT_TRUE(Keine_Temp_Dateien());
    EXPECT_TRUE(dir.lese("wappen/wappen.img") == cache_vorher);
    Bild* strip_nach = Laden("WAPPEN\\W05.ALL");
    Bild* gross_nach = Laden("WAPPEN\\005T.ALL");
    Bild* icons_nach = Laden("GRAFIK\\WAPICONS.ALL", 15);
    EXPECT_TRUE(Gleiche_Pixel(strip_nach, strip_vorher));
    EXPECT_TRUE(Gleiche_Pixel(gross_nach, gross_vorher));
    EXPECT_TRUE(Gleiche_Pixel(icons_nach, icons_vorher));
    for (Bild* b : {strip_vorher, gross_vorher, icons_vorher, strip_nach, gross_nach, icons_nach}) Free_Bild(b);
}

// One entry with a use count tells the whole story: a new entry starts at 0 and each later hit
// adds one. A second entry would mean the file had been read twice.
TEST_F(Wappen_Test, CrestsComeFromOneReadOfTheCacheFileUntilASwapChangesIt)
{
    const Alte_Dateien alte;  // the cache keeps what it reads
    // the use counts of the cache file's entries
    auto eintraege = [] {
        // Entries are found by the key made from the file name, and the kind MEM_BLOCK picks the
        // raw file and leaves out pictures.
        int32_t key[2];
        Make_Mem_Key("wappen.img", &key[0], &key[1]);
        std::vector<int32_t> benutzt;
        for (const Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next)
            if (e->key[0] == key[0] && e->key[1] == key[1] && e->art == MEM_BLOCK) benutzt.push_back(e->benutzt);
        return benutzt;
    };
    // the crest as the file holds it
    auto aus_datei = [&](int n) {
        // The 16-bit pixels start WAPPEN_HALB bytes into a record and are WAPPEN_HALB bytes long.
        const std::string d = dir.lese("wappen/wappen.img");
        return d.substr(static_cast<size_t>(n) * WAPPEN_SATZ + WAPPEN_HALB, WAPPEN_HALB);
    };
    // A picture that failed to load becomes an empty string, so the comparison fails instead of
    // reading through a null pointer.
    auto pixel = [](const Bild* b) {
        return b ? std::string(reinterpret_cast<const char*>(b->Map->Pixel), WAPPEN_HALB) : std::string();
    };
    // This call makes the one read and leaves the count at 0. The loop then asks four times for
    // four crests, which gives the 16 hits expected below.
    Bild* vorher = Get_Wappen_Bild(5, 16);
    for (int mal = 0; mal < 4; mal++)
        for (int n : {0, 5, 6, 7}) {
            Bild* b = Get_Wappen_Bild(n, 16);
            EXPECT_TRUE(pixel(b) == aus_datei(n)) << n;
            Free_Bild(b);
        }
    EXPECT_EQ(eintraege(), std::vector<int32_t>{16}) << "read once, then found 16 times";

    // The swap has to drop the cached copy too. Otherwise the next request would return the old
    // crest, and the count would be 17 instead of 0.
    ASSERT_EQ(WappenTausch(Pcx_Schreiben().c_str(), 4), 1);
    Bild* nach = Get_Wappen_Bild(5, 16);
    EXPECT_TRUE(pixel(nach) == aus_datei(5)) << "the swapped crest";
    EXPECT_FALSE(Gleiche_Pixel(nach, vorher));
    EXPECT_EQ(eintraege(), std::vector<int32_t>{0}) << "read anew";
    Free_Bild(vorher);
    Free_Bild(nach);
}

// A crest drawn alone is the crest Draw_Wappen draws, read without the whole
// crest file going into the image cache; without the file it is built and
// read as Draw_Wappen does.
TEST_F(Wappen_Test, ACrestDrawnAloneIsTheCrestDrawWappenDraws)
{
    // Entries 5 and 6 stand for crests 6 and 7, whose strips the fixture has copied.
    Wappen_Nummer[10] = 5;
    Wappen_Nummer[11] = 6;
    // Draws over a plain colour instead of 0, so both the drawn pixels and those left transparent
    // show up in the result.
    auto gezeichnet = [](void (*zeichnen)(int, Bild*, int, int), int verein) {
        Bild* b = Alloc_Bild(WAPPEN_SEITE, WAPPEN_SEITE, 16);
        Fill_Rect(b, 0, 0, WAPPEN_SEITE, WAPPEN_SEITE, 0x1234);
        zeichnen(verein, b, 0, 0);
        std::string p(reinterpret_cast<const char*>(b->Map->Pixel), WAPPEN_HALB);
        Free_Bild(b);
        return p;
    };
    auto cache_eintraege = [] {
        int32_t key[2];
        Make_Mem_Key("wappen.img", &key[0], &key[1]);
        int n = 0;
        for (const Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next)
            n += e->objekt && e->key[0] == key[0] && e->key[1] == key[1];
        return n;
    };
    // A drawing function that does nothing gives the bare background, which proves below that a
    // crest was really drawn.
    const std::string leer = gezeichnet([](int, Bild*, int, int) {}, 0);
    // The pass with the file has to come first, because the second pass deletes it. There it is
    // deleted again for each club, since drawing builds it anew.
    for (bool datei_da : {true, false})
        for (int verein : {4, 10, 11}) {
            SCOPED_TRACE(std::string(datei_da ? "" : "no crest cache file, ") + "club " + std::to_string(verein));
            if (!datei_da) fs::remove(fs::path(dir.pfad()) / "wappen" / "wappen.img");
            Mem_Liste_Reset();
            // Draw_Wappen_Einzeln runs before Draw_Wappen, whose read may put the whole file into
            // the cache and spoil the count.
            const std::string allein = gezeichnet(Draw_Wappen_Einzeln, verein);
            if (datei_da) {
                EXPECT_EQ(cache_eintraege(), 0) << "the image cache holds no copy of the file";
            }
            EXPECT_NE(allein, leer);
            EXPECT_TRUE(allein == gezeichnet(Draw_Wappen, verein));
        }
}

// The swap changes several files, so a failure in one must not leave another already changed. With
// the icon sheet gone, the cache file and the strip still have to be as before.
TEST_F(Wappen_Test, AFailedSwapLeavesEveryFileAsItWas)
{
    const std::string cache = dir.lese("wappen/wappen.img"), strip = dir.lese("wappen/w05.all");
    EXPECT_EQ(WappenTausch("C:\\ELFM\\TMP\\FEHLT.PCX", 4), 0) << "no picture";
    EXPECT_EQ(WappenTausch(Pcx_Schreiben().c_str(), 100), 0) << "a club shown by a flag";
    fs::remove(fs::path(dir.pfad()) / "grafik" / "wapicons.all");
    EXPECT_EQ(WappenTausch(Pcx_Schreiben().c_str(), 4), 0) << "the icon sheet is missing";
    EXPECT_TRUE(dir.lese("wappen/wappen.img") == cache);
    EXPECT_TRUE(dir.lese("wappen/w05.all") == strip);
    EXPECT_TRUE(Keine_Temp_Dateien());
    // Swapping back takes the crest from the data root, so its copy of the file is removed and not
    // the one in the game directory.
    fs::remove(fs::path(dir.pfad()) / "cd" / "wappen" / "wappen.img");
    EXPECT_EQ(WappenTauschZurueck(4), 0) << "no generated crest to restore from";
    EXPECT_TRUE(dir.lese("wappen/wappen.img") == cache);
    EXPECT_TRUE(Keine_Temp_Dateien());
}

TEST_F(Wappen_Test, AMissingCacheIsRebuiltFromTheStripsAsGenerated)
{
    // The rebuild is compared with the complete built file, so it needs the full set of strips and
    // not just the three from the fixture.
    fs::remove_all(fs::path(dir.pfad()) / "wappen");
    fs::copy(fs::path(ELF_GAMEDIR) / "wappen", fs::path(dir.pfad()) / "wappen");
    fs::remove(fs::path(dir.pfad()) / "wappen" / "wappen.img");
    Bild* b = Get_Wappen_Bild(5, 16);
    ASSERT_TRUE(b);
    EXPECT_TRUE(dir.lese("wappen/wappen.img") == Lies(fs::path(ELF_GAMEDIR) / "wappen" / "wappen.img"));
    Bild* fremd = Get_Wappen_Bild(200, 16);
    Bild* null = Get_Wappen_Bild(0, 16);
    EXPECT_TRUE(Gleiche_Pixel(fremd, null)) << "a crest number above 130 reads entry 0";
    EXPECT_EQ(Read_Pixel(b, 0, 0), 0u) << "the background is transparent";
    EXPECT_NE(Read_Pixel(b, 28, 28), 0u);
    for (Bild* p : {b, fremd, null}) Free_Bild(p);
}

TEST_F(Wappen_Test, IconsComeFromTheirCells)
{
    // Symbols count from 0 with 26 to a row, so symbol 26 is the first of the second row and its
    // cell starts at x = 0, y = 24.
    Load_Wappen_Symbole();
    ASSERT_TRUE(Wappen_Symbole);
    Bild* icon = Get_Wappen_Symbol(26);  // crest 27: row 1, column 0
    Bild* zelle = Alloc_Bild(WAPPEN_ICON, WAPPEN_ICON, 16);
    Blit_Bild(Wappen_Symbole, 0, 24, WAPPEN_ICON, WAPPEN_ICON, zelle, 0, 0);
    EXPECT_TRUE(Gleiche_Pixel(icon, zelle));
    Free_Bild(icon);
    Free_Bild(zelle);
}

TEST_F(Wappen_Test, TheLowMemoryModeWritesTheIconFileOnce)
{
    // The flag has to be set before loading, because it decides whether the sheet stays in memory
    // or the icons go to a file. It is cleared before the second load, which gives the reference
    // icon.
    Start_Flags.LOWMEM = 1;
    dir.schreibe("daten/.keep", "");
    Load_Wappen_Symbole();
    EXPECT_EQ(Wappen_Symbole, nullptr) << "the sheet is not kept";
    EXPECT_EQ(dir.lese("daten/lomemwap.img").size(), 150912u);
    Bild* icon = Get_Wappen_Symbol(26);
    Start_Flags.LOWMEM = 0;
    Load_Wappen_Symbole();
    Bild* voll = Get_Wappen_Symbol(26);
    EXPECT_TRUE(Gleiche_Pixel(icon, voll));
    Free_Bild(icon);
    Free_Bild(voll);
}

}  // namespace

// Managers who take one club after another over a long game: the cache keeps
// the crest strips of the clubs they hold now, one per club and depth, and
// none of the clubs they left.
TEST_F(Wappen_Test, TheCacheKeepsOnlyTheStripsOfTheClubsHeldNow)
{
    const Alte_Dateien alte;  // the cache keeps what it reads
    // The manager data is global, so the old values are kept here and put back at the end for the
    // tests that follow.
    const uint8_t anzahl = Manager_Anzahl;
    const uint16_t vereine[2] = {Manager[0].Verein, Manager[1].Verein};
    // With entry 4 for club 4 from the fixture, clubs 4, 5 and 6 use the strips w05, w06 and w07.
    Wappen_Nummer[5] = 5;
    Wappen_Nummer[6] = 6;
    Manager_Anzahl = 2;
    Manager[1].Verein = 4;
    auto im_cache = [](const char* name) {
        int32_t key[2];
        Make_Mem_Key(name, &key[0], &key[1]);
        int n = 0;
        for (const Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next)
            if (e->objekt && e->art == MEM_BILD && e->key[0] == key[0] && e->key[1] == key[1]) n++;
        return n;
    };
    // Manager 0 goes back and forth between clubs 5 and 6 and ends at 6, so w06 has been loaded
    // and left twice. Each round also asks for manager 1's club 4 in between, which must not push
    // out the strip in use.
    for (int verein : {5, 6, 5, 6}) {
        Manager[0].Verein = uint16_t(verein);
        for (int v : {verein, 4, verein}) {
            int32_t flagge = 0;
            Bild* b = Load_Wappen_Oder_Fahne(v, 16, &flagge);
            ASSERT_NE(b, nullptr);
            Free_Bild(b);
        }
    }
    EXPECT_EQ(im_cache("w07.all"), 1);  // club 6, held by manager 0
    EXPECT_EQ(im_cache("w05.all"), 1);  // club 4, held by manager 1
    EXPECT_EQ(im_cache("w06.all"), 0);  // club 5, left
    Manager_Anzahl = anzahl;
    Manager[0].Verein = vereine[0];
    Manager[1].Verein = vereine[1];
}
