/*
 * Takes the high-score list through its whole cycle: a season's points become a current entry, the
 * entry is sorted into a table of 15 rows, and the table goes to a file and comes back. The entry
 * travels in the global Highscore_Aktuell and the rows sit in Highscore_Liste, so each test starts
 * from a full reset. Files are written and read inside a temporary directory.
 */
#include "world/highscore.h"

#include "platform/dos/dos.h"
#include "support/ein_mensch.h"
#include "support/verzeichnis.h"
#include "system/pfade.h"
#include "system/start.h"
#include "world/manager.h"
#include "world/weltdaten.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/zuruecksetzen.h"

namespace {

class Highscore_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        Get_Dir(Start_Verzeichnis);
        dir.schreibe("elfm.cfg", "3");
        dir.schreibe("daten/welt.dat", "");
        ASSERT_EQ(Init_Pfade(-1), 1);
        ASSERT_TRUE(Alloc_Weltdaten());
    }
    void TearDown() override
    {
        Alles_Zuruecksetzen();
    }
    // Starts from a blank entry so that nothing of the previous one remains. Both names are copied
    // without a length check and must fit their fields.
    static void Eintrag(const char* manager, const char* verein, int32_t punkte)
    {
        Highscore_Aktuell = Highscore_Eintrag{};
        std::strcpy(Highscore_Aktuell.Manager, manager);
        std::strcpy(Highscore_Aktuell.Verein, verein);
        Highscore_Aktuell.Punkte = punkte;
    }
    Temp_Verzeichnis dir;
};

TEST_F(Highscore_Test, Entries_Are_Kept_Best_First_And_Replace_Their_Own)
{
    // Points climb from 100 to 114, so each new row goes in on top and M0 ends at index 14.
    for (int i = 0; i < 15; i++) {
        Eintrag(("M" + std::to_string(i)).c_str(), "Verein", 100 + i);
        EXPECT_EQ(Add_Highscore_Eintrag(), i + 1);
    }
    EXPECT_EQ(Highscore_Liste[0].Punkte, 114);
    EXPECT_EQ(Highscore_Liste[14].Punkte, 100);
    // a sixteenth with fewer points than entry 14 is not entered
    Eintrag("Neu", "Verein", 99);
    EXPECT_EQ(Add_Highscore_Eintrag(), 15);
    for (const auto& e : Highscore_Liste) EXPECT_STRNE(e.Manager, "Neu");
    // the same manager at the same club replaces his entry, even with fewer points
    Eintrag("M14", "Verein", 50);
    // The row M14 held with 114 goes, M13 moves to the top with 113, and 50 points put M14 last.
    EXPECT_EQ(Add_Highscore_Eintrag(), 15);
    EXPECT_STREQ(Highscore_Liste[14].Manager, "M14");
    EXPECT_EQ(Highscore_Liste[14].Punkte, 50);
    EXPECT_EQ(Highscore_Liste[0].Punkte, 113);
}

TEST_F(Highscore_Test, File_Is_Named_After_The_Identity_And_Read_Back)
{
    Spiel_Kennung = 0;
    Show_Highscore(0);
    EXPECT_FALSE(dir.gibt_es("daten/high.0")) << "no identity, no file";

    // 12 + 2 + 320 is 334, which gives the file name high.334.
    Spiel_Kennung = 4 * 3 + 2 + 64 * 5;
    Spielmodus = SPIELMODUS_VEREIN;
    Ein_Mensch(3, Mensch_Flagge::Lassen);
    std::strcpy(Manager[0].Name, "Erich Kaiser");
    Manager[0].Bonitaet = 40;
    Manager[0].Titel[0] = 2;  // two championships: 80 points
    Show_Highscore(0);
    const std::string datei = "daten/high." + std::to_string(Spiel_Kennung);
    ASSERT_TRUE(dir.gibt_es(datei));
    EXPECT_EQ(dir.lese(datei).size(), 15u * 84u);
    const int32_t punkte = Highscore_Liste[0].Punkte;
    // The floor is the 40 in Bonitaet plus the 80 for the titles.
    EXPECT_GE(punkte, 120);

    // With the table in memory emptied, the rows checked next must come from the file.
    Highscore_Reset();
    Load_Save_Highscore(0);
    EXPECT_STREQ(Highscore_Liste[0].Manager, "Erich Kaiser");
    EXPECT_EQ(Highscore_Liste[0].Punkte, punkte);
    EXPECT_EQ(Highscore_Liste[0].Titel[0], 2);
    EXPECT_EQ(Highscore_Liste[1].Punkte, 0);

    // a second season: his entry is replaced, not added
    Show_Highscore(0);
    EXPECT_EQ(Highscore_Liste[1].Punkte, 0);
}

TEST_F(Highscore_Test, A_Short_File_Gives_Its_Whole_Entries)
{
    Spiel_Kennung = 7;
    // One whole record of 84 bytes and 40 bytes of a second. If the torn record were taken over,
    // its 'x' bytes would show up as points in row 1.
    std::string daten(84 + 40, '\0');
    daten[0] = 25;
    daten[4] = 'V';
    daten[34] = 'M';
    std::memset(&daten[84], 'x', 40);
    dir.schreibe("daten/high.7", daten);
    Load_Save_Highscore(0);
    EXPECT_EQ(Highscore_Liste[0].Punkte, 25);
    EXPECT_STREQ(Highscore_Liste[0].Manager, "M");
    EXPECT_EQ(Highscore_Liste[1].Punkte, 0);
    EXPECT_EQ(dir.lese("daten/high.7").size(), 124u) << "a file that exists is not rewritten by loading";
}

TEST_F(Highscore_Test, National_Coach_Scores_His_Tournament_Places)
{
    Manager[0].Verein = NATIONALTEAM_HEIM;
    Turnier_Platzierungen[0][0] = 0x80;      // won a tournament: 300
    Turnier_Platzierungen[1][2] = 0x80;      // third: 100
    Turnier_Platzierungen[2][0] = 0x80 | 3;  // another team's win
    Turnier_Platzierungen[3][1] = 0;         // not taken
    // 300 + 100; the entry with 3 in its low bits and the one without bit 7 add nothing.
    EXPECT_EQ(Calc_Highscore_Punkte(0), 400);
}

}  // namespace
