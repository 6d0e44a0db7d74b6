/*
 * Checks the way from a manager index or player number to a picture: the file name, the loaded and
 * converted portrait or photo, the placeholder for a missing file and the black box when photos
 * are switched off. The fixture tests compare what the loaders return with pictures built or
 * converted separately, and each test frees the pictures it receives. The last test goes round the
 * photo loader: it walks the squad table of the generated world and reads the PCX headers from the
 * game directory itself.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/bild.h"
#include "gfx/font.h"
#include "gfx/pcx.h"
#include "system/einstellungen.h"
#include "support/bild_dateien.h"
#include "support/generierte_welt.h"
#include "support/ui_spiel.h"
#include "system/farben.h"
#include "system/fonts.h"
#include "system/protokoll.h"
#include "tools/bild_schreiber.h"
#include "ui/portrait.h"
#include "gfx/primitive.h"

namespace {

TEST(Portrait_Namen, IndexAndPlayerNumbersGiveTheirFiles)
{
    // The manager's file number is the index plus one with at least two digits, and -1 gives the
    // same file as 12. Player numbers are padded to four digits; -1 gives 0000, and above 2599 the
    // names match the remainder by 2599: 2600 gives 0001 and 5198 gives 0000, while 2599 itself
    // stays.
    struct Fall {
        int nummer;
        const char* manager;
        const char* spieler;
    } faelle[] = {
        {0, "m01.pcx", "0000.pcx"},  {-1, "m13.pcx", "0000.pcx"}, {12, "m13.pcx", "0012.pcx"},
        {42, "m43.pcx", "0042.pcx"}, {2599, "m2600.pcx", "2599.pcx"}, {2600, "m2601.pcx", "0001.pcx"},
        {5198, "m5199.pcx", "0000.pcx"},
    };
    for (const Fall& f : faelle) {
        char name[16];
        Manager_Bild_Name(name, f.nummer);
        EXPECT_STREQ(name, f.manager) << f.nummer;
        Spieler_Bild_Name(name, f.nummer);
        EXPECT_STREQ(name, f.spieler) << f.nummer;
    }
}

class Portrait_Test : public Ui_Spiel {
protected:
    // The built PCX of the manager directory in the screen's depth.
    Bild* Datei_Bild(const char* name)
    {
        // Returns null if the file can't be loaded; otherwise the caller owns the converted copy,
        // and the 8-bit original is freed here.
        Bild* pcx = Load_PCX(Make_Path(name, DIR_MANAGER), nullptr);
        if (!pcx) return nullptr;
        Bild* b = Alloc_Bild(pcx->Map->Br, pcx->Map->Ho, 16);
        Convert_Bild(pcx, b, 0);
        Free_Bild(pcx);
        return b;
    }
};

// The protocol names the photo by the player number as a plain number.
TEST_F(Portrait_Test, ThePhotoTraceGivesThePlayerNumber)
{
    Start_Flags.PROTOKOLL = 1;
    Protokoll_Anlegen();
    // Only the trace matters, so the pictures are freed at once. Number 2600 is traced as 1, after
    // the reduction, and 42 without the leading zeros its file name has.
    for (int spieler : {42, 2600}) Free_Bild(Load_Spieler_Bild(spieler));
    Start_Flags.PROTOKOLL = 0;
    const std::string protokoll = dir.lese("protokol.txt");
    EXPECT_NE(protokoll.find("SpieKo: 42.pcx\r"), std::string::npos) << protokoll;
    EXPECT_NE(protokoll.find("SpieKo: 1.pcx\r"), std::string::npos) << protokoll;
}

TEST_F(Portrait_Test, IndexMinusOneShowsTheDefaultPortrait)
{
    Bild* ersatz = Load_Manager_Bild(-1);
    Bild* m13 = Datei_Bild("m13.pcx");
    ASSERT_TRUE(ersatz && m13);
    ASSERT_EQ(ersatz->Map->Br, PORTRAIT_BR);
    ASSERT_EQ(ersatz->Map->Ho, PORTRAIT_HO);
    int gleich = 0, null = 0;
    for (int y = 0; y < PORTRAIT_HO; y++)
        for (int x = 0; x < PORTRAIT_BR; x++) {
            const uint32_t a = Read_Pixel(ersatz, x, y), b = Read_Pixel(m13, x, y);
            // A pixel that is 0 in the converted file is expected as 1 in the portrait, as 0 would
            // count as see-through; every other value must be unchanged.
            gleich += a == (b ? b : 1u);
            null += a == 0;
        }
    EXPECT_EQ(gleich, PORTRAIT_BR * PORTRAIT_HO);
    EXPECT_EQ(null, 0) << "a portrait never shows through";
    Free_Bild(ersatz);
    Free_Bild(m13);
}

TEST_F(Portrait_Test, ALargePortraitIsScaledDownFirst)
{
    // 208 x 224, each 2 x 2 block one colour: scaled down it is the small one
    Bild* gross = Alloc_Bild(208, 224, 8);
    Bild* klein = Alloc_Bild(104, 112, 8);
    // Halving x and y before the formula gives four neighbours one index: (2,4) to (3,5) all hold
    // 1 + 2 * 3 + 20 = 27, the value of (1,2) in the small picture.
    for (int y = 0; y < 224; y++)
        for (int x = 0; x < 208; x++) gross->Map->Pixel[y * 208 + x] = static_cast<uint8_t>((x / 2 + y / 2 * 3) % 200 + 20);
    for (int y = 0; y < 112; y++)
        for (int x = 0; x < 104; x++) klein->Map->Pixel[y * 104 + x] = static_cast<uint8_t>((x + y * 3) % 200 + 20);
    for (Bild* b : {gross, klein}) {
        // Both pictures need the same palette, or equal indices would convert to different
        // colours.
        for (int i = 0; i < 768; i++) b->Map->Palette[i] = static_cast<uint8_t>(i % 64);
        b->Map->Farben = 256;
    }
    // The name is m01.pcx because index 0 is loaded below. The string is built from a range, so
    // zero bytes in the PCX data don't end it early.
    dir.schreibe("manager2/m01.pcx", [&] {
        std::vector<uint8_t> v = Pcx_Datei(gross);
        return std::string(v.begin(), v.end());
    }());
    // The manager directory must point at the new file's directory before the load, or index 0
    // would find another portrait.
    std::snprintf(Pfad_Tabelle[DIR_MANAGER], PFAD_LAENGE, "C:\\ELFM\\MANAGER2");
    Bild* geladen = Load_Manager_Bild(0);
    Bild* erwartet = Alloc_Bild(104, 112, 16);
    Convert_Bild(klein, erwartet, 0);
    EXPECT_TRUE(Gleiche_Pixel(geladen, erwartet));
    for (Bild* b : {gross, klein, geladen, erwartet}) Free_Bild(b);
}

TEST_F(Portrait_Test, AMissingPhotoShowsThePlaceholderAndPhotosCanBeSwitchedOff)
{
    Bild* foto = Load_Spieler_Bild(5);
    ASSERT_TRUE(foto);
    EXPECT_EQ(foto->Map->Br, 40);
    EXPECT_EQ(foto->Map->Ho, 64);
    Bild* fehlt = Load_Spieler_Bild(2599);  // beyond the players of the world: no file
    ASSERT_TRUE(fehlt);
    EXPECT_EQ(fehlt->Map->Br, SPIELERBILD_ERSATZ_BR);
    EXPECT_EQ(fehlt->Map->Ho, SPIELERBILD_ERSATZ_HO);
    int text = 0;
    // The placeholder's ground is 0, so each other pixel counts as ink of the text.
    for (int y = 0; y < SPIELERBILD_ERSATZ_HO; y++)
        for (int x = 0; x < SPIELERBILD_ERSATZ_BR; x++) text += Read_Pixel(fehlt, x, y) != 0;
    EXPECT_GT(text, 10) << "\"Kein Bild\" is written on it";
    // and all of it: as much ink as the words written where nothing cuts them
    Bild* breit = Alloc_Bild(200, 40, fehlt->Map->Tiefe);
    // The comparison picture has the placeholder's depth and ample room. Only the number of ink
    // pixels is compared, so the text may stand at another position; a clipped letter would make
    // the first count smaller.
    ASSERT_TRUE(breit);
    Set_Font(breit, Helv08, 0, 1);
    Draw_Text(breit, "Kein Bild", 4, 4, static_cast<uint16_t>(Farb_Tabelle[FARBE_TRACE_ROT]));
    int ganz = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 200; x++) ganz += Read_Pixel(breit, x, y) != 0;
    EXPECT_EQ(text, ganz);
    Free_Bild(breit);
    Free_Bild(foto);
    Free_Bild(fehlt);

    // The value 1 switches the photos off, and 0 switches them on again.
    Optionen_Schalter[OPTION_SPIELERBILDER] = 1;
    EXPECT_EQ(Load_Spieler_Bild(5), nullptr);
    // The area is made white first, so that a black pixel afterwards proves the box was drawn.
    Fill_Rect(&Screen_Bild, 10, 10, 30, 30, 0xFFFF);
    Draw_Spieler_Bild(5, &Screen_Bild, 10, 10, 30, 30);
    EXPECT_EQ(Screen(20, 20), 0) << "the box is drawn black";
    Optionen_Schalter[OPTION_SPIELERBILDER] = 0;
    Draw_Spieler_Bild(5, &Screen_Bild, 10, 10, 30, 30);
    // The corner was blacked out by the call before, so a value other than 0 here comes from the
    // photo.
    EXPECT_NE(Screen(10, 10), 0) << "no pixel of a photo is 0";
}

}  // namespace

namespace {

// Every player of the generated world, in any squad, shows a face: the file
// his photo number names is in the game directory and reads as a picture.
TEST(Spielerbilder, EveryPhotoNumberOfTheGeneratedWorldHasItsFile)
{
    Generierte_Welt_Laden();
    int fehlend = 0, geprueft = 0;
    for (int platz = 0; platz < KADER_TABELLE_GROESSE; platz++) {
        // The low 12 bits of an entry are the player number; numbers from SPIELER_ANZAHL up are
        // passed over as holding no player.
        const int spieler = Kader_Tabelle[platz] & 0xFFF;
        if (spieler >= SPIELER_ANZAHL) continue;
        char name[16];
        Spieler_Bild_Name(name, spieler);
        const std::string pfad = std::string(ELF_GAMEDIR) + "/spbilder/" + name;
        if (!std::filesystem::exists(pfad)) {
            // The first five missing files are reported by name; the rest are only counted, and
            // the total fails the test below.
            if (++fehlend <= 5) ADD_FAILURE() << "no photo " << name << " for player " << spieler;
            continue;
        }
        // a PCX of the photo's size: its header's corners
        std::ifstream f(pfad, std::ios::binary);
        // The zeros make a file too short for the header fail the check instead of leaving random
        // bytes in it.
        uint8_t kopf[12] = {};
        f.read(reinterpret_cast<char*>(kopf), sizeof kopf);
        // The PCX header holds the corners as little-endian 16-bit values, left and top from byte
        // 4, right and bottom from byte 8. Both corners belong to the picture, hence the + 1: 0 to
        // 39 is 40 pixels wide.
        const int br = (kopf[8] | kopf[9] << 8) - (kopf[4] | kopf[5] << 8) + 1;
        const int ho = (kopf[10] | kopf[11] << 8) - (kopf[6] | kopf[7] << 8) + 1;
        EXPECT_TRUE(kopf[0] == 0x0A && br == 40 && ho == 64) << name;
        geprueft++;
    }
    EXPECT_EQ(fehlend, 0);
    // Without this lower bound an empty squad table would pass, since no file would be missing.
    EXPECT_GT(geprueft, 2000) << "the squads of every league hold players";
    Free_Weltdaten();
}

}  // namespace
