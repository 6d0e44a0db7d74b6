/*
 * Runs Copy_Verzeichnis on real files in a temporary directory and reads the results back, then
 * checks Convert_Dateiname on a plain buffer. Before each copy test the fixture resets the program
 * state and opens that directory for the DOS layer, so C:\ELFM\A and the relative a both reach its
 * folder a.
 */
#include "setup/verzeichnis_kopie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/zuruecksetzen.h"
#include "platform/dos/dos.h"
#include "support/verzeichnis.h"

namespace fs = std::filesystem;

namespace {

class Kopie_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
    }
    Temp_Verzeichnis dir;
};

TEST_F(Kopie_Test, A_Tree_Is_Copied_With_Its_Subdirectories)
{
    dir.schreibe("a/eins.dat", "1");
    dir.schreibe("a/zwei.dat", "22");
    dir.schreibe("a/torsch/list.dat", "Szenen");
    fs::create_directories(dir.datei("b"));
    // The result 1 signals success, not a count, since three files are copied. b/torsch does not
    // exist beforehand, so the copy has to create it.
    EXPECT_EQ(Copy_Verzeichnis("C:\\ELFM\\A\\*.*", "C:\\ELFM\\B", KOPIE_MUSTER | KOPIE_UNTERVERZEICHNISSE, 0), 1);
    EXPECT_EQ(dir.lese("b/eins.dat"), "1");
    EXPECT_EQ(dir.lese("b/zwei.dat"), "22");
    EXPECT_EQ(dir.lese("b/torsch/list.dat"), "Szenen");
}

TEST_F(Kopie_Test, Without_Their_Flags_Only_The_First_File_And_No_Directory)
{
    dir.schreibe("a/eins.dat", "1");
    dir.schreibe("a/zwei.dat", "22");
    dir.schreibe("a/torsch/list.dat", "Szenen");
    fs::create_directories(dir.datei("b"));
    EXPECT_EQ(Copy_Verzeichnis("C:\\ELFM\\A\\*.*", "C:\\ELFM\\B", KOPIE_MUSTER, 0), 1);
    EXPECT_FALSE(dir.gibt_es("b/torsch"));
    // Without KOPIE_MUSTER the second path names the target file itself, which lets a copy change
    // the name.
    EXPECT_EQ(Copy_Verzeichnis("a\\zwei.dat", "b\\drei.dat", 0, 0), 1);
    EXPECT_EQ(dir.lese("b/drei.dat"), "22");
}

TEST_F(Kopie_Test, An_Empty_Directory_Copies_Nothing)
{
    fs::create_directories(dir.datei("a"));
    fs::create_directories(dir.datei("b"));
    EXPECT_EQ(Copy_Verzeichnis("a\\*.*", "b", KOPIE_MUSTER | KOPIE_UNTERVERZEICHNISSE, 0), 0);
    EXPECT_TRUE(fs::is_empty(dir.datei("b")));
}

TEST_F(Kopie_Test, Files_Around_The_Buffer_Size_And_The_Limit)
{
    struct Fall {
        size_t groesse;
        // 0 means no limit; otherwise at most this many bytes are copied.
        int32_t limit;
        size_t erwartet;
    };
    const Fall faelle[] = {{KOPIE_PUFFER, 0, KOPIE_PUFFER},
                           {KOPIE_PUFFER + 1, 0, KOPIE_PUFFER + 1},
                           {2 * KOPIE_PUFFER + 17, 0, 2 * KOPIE_PUFFER + 17},
                           {KOPIE_PUFFER + 5, 1000, 1000},
                           {300000, 250000, 250000}};
    for (const Fall& f : faelle) {
        std::string inhalt(f.groesse, '\0');
        // i * 7 alone repeats every 256 bytes; i / 251 shifts the pattern, so byte 0 is 0 but byte
        // 256 is 1, and misplaced blocks show up.
        for (size_t i = 0; i < inhalt.size(); i++) inhalt[i] = char(i * 7 + i / 251);
        // z.dat survives from the previous pass, so the 1000-byte case also needs the longer old
        // content cut off.
        dir.schreibe("q.dat", inhalt);
        ASSERT_EQ(Copy_Verzeichnis("q.dat", "z.dat", 0, f.limit), 1);
        EXPECT_EQ(dir.lese("z.dat"), inhalt.substr(0, f.erwartet)) << f.groesse;
    }
}

TEST(Dateiname, Backslashes_And_Underscores_Turn_Into_Each_Other)
{
    char out[16];
    Convert_Dateiname("SAVE\\SPIEL1", out, sizeof out, 1);
    EXPECT_STREQ(out, "SAVE_SPIEL1");
    // Source and target are the same buffer, so the conversion must work in place.
    Convert_Dateiname(out, out, sizeof out, 0);
    EXPECT_STREQ(out, "SAVE\\SPIEL1");
    // The size 8 includes the terminating null, leaving seven characters.
    Convert_Dateiname("EIN_SEHR_LANGER_NAME", out, 8, 1);
    EXPECT_STREQ(out, "EIN_SEH");
}

}  // namespace
