/*
 * Checks how the program builds its paths, opens and lists data files, traces file calls and names
 * the save slots. Each test gets its own temporary directory, which Dos_Open turns into C:\ELFM;
 * the tests then reach a file either through the DOS names or, from outside, through dir. Paths
 * from Make_Path and the slot functions are checked after Init_Pfade has read elfm.cfg, which
 * Stufe does in one step. The path table, the start flags and the text recording are global, so
 * the fixture resets them before and after each test.
 */
#include "system/pfade.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"
#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/start.h"
#include "support/verzeichnis.h"

namespace {

class Pfade_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
        // Has to follow Dos_Open, since only then is the current directory C:\ELFM.
        Get_Dir(Start_Verzeichnis);
        Text_Mitschnitt(true);
    }
    void TearDown() override
    {
        Text_Mitschnitt(false);
        // Runs while the temporary directory still exists: dir is a member and goes only with the
        // fixture object, after TearDown.
        Alles_Zuruecksetzen();
    }

    // Builds the table for a configuration digit.
    void Stufe(const char* cfg)
    {
        dir.schreibe("elfm.cfg", cfg);
        // With -1 in place of a drive letter the data root is C:\elfm. A failing ASSERT leaves
        // only this helper, the calling test runs on.
        ASSERT_EQ(Init_Pfade(-1), 1);
    }

    Temp_Verzeichnis dir;
};

}  // namespace

TEST_F(Pfade_Test, MakePathPerInstallLevel)
{
    // I: the installation directory C:\ELFM, D: the data root C:\elfm
    struct Fall {
        int verzeichnis;
        // Entry k is the path expected for the digit k + 1. The two roots differ only in case, so
        // the exact comparison shows which one was used: DIR_GRAFIK changes from C:\elfm to
        // C:\ELFM at digit 2, DIR_FONT at digit 3, DIR_MOVIE not at all. The numbers 3, 5 and 8
        // have no directory and leave a bare "\x".
        const char* stufe[3];
    } faelle[] = {
        {DIR_FONT, {"C:\\elfm\\font\\x", "C:\\elfm\\font\\x", "C:\\ELFM\\font\\x"}},
        {DIR_PTR, {"C:\\elfm\\ptr\\x", "C:\\elfm\\ptr\\x", "C:\\ELFM\\ptr\\x"}},
        {DIR_GRAFIK, {"C:\\elfm\\grafik\\x", "C:\\ELFM\\grafik\\x", "C:\\ELFM\\grafik\\x"}},
        {3, {"\\x", "\\x", "\\x"}},
        {DIR_SOUND, {"C:\\elfm\\sound\\x", "C:\\elfm\\sound\\x", "C:\\ELFM\\sound\\x"}},
        {5, {"\\x", "\\x", "\\x"}},
        {DIR_SAVE, {"C:\\ELFM\\save\\x", "C:\\ELFM\\save\\x", "C:\\ELFM\\save\\x"}},
        {DIR_TMP, {"C:\\ELFM\\tmp\\x", "C:\\ELFM\\tmp\\x", "C:\\ELFM\\tmp\\x"}},
        {8, {"\\x", "\\x", "\\x"}},
        {DIR_DATEN, {"C:\\ELFM\\daten\\x", "C:\\ELFM\\daten\\x", "C:\\ELFM\\daten\\x"}},
        {DIR_TEXT, {"C:\\ELFM\\text\\x", "C:\\ELFM\\text\\x", "C:\\ELFM\\text\\x"}},
        {DIR_WAPPEN, {"C:\\elfm\\wappen\\x", "C:\\elfm\\wappen\\x", "C:\\ELFM\\wappen\\x"}},
        {DIR_MOVIE, {"C:\\elfm\\movie\\x", "C:\\elfm\\movie\\x", "C:\\elfm\\movie\\x"}},
        {DIR_FASTGFX, {"C:\\ELFM\\fastgfx\\x", "C:\\ELFM\\fastgfx\\x", "C:\\ELFM\\fastgfx\\x"}},
        {DIR_CDSOUND, {"C:\\elfm\\cdsound\\x", "C:\\elfm\\cdsound\\x", "C:\\elfm\\cdsound\\x"}},
        {DIR_PROGRAMM, {"C:\\ELFM\\x", "C:\\ELFM\\x", "C:\\ELFM\\x"}},
        {DIR_SPBILDER, {"C:\\elfm\\spbilder\\x", "C:\\elfm\\spbilder\\x", "C:\\ELFM\\spbilder\\x"}},
        {DIR_KOMMENT, {"C:\\elfm\\komment\\x", "C:\\elfm\\komment\\x", "C:\\elfm\\komment\\x"}},
        {DIR_SOUNDS, {"C:\\ELFM\\sounds\\x", "C:\\ELFM\\sounds\\x", "C:\\ELFM\\sounds\\x"}},
        {DIR_MANAGER, {"C:\\elfm\\manager\\x", "C:\\elfm\\manager\\x", "C:\\ELFM\\manager\\x"}},
    };
    for (int stufe = 0; stufe < 3; stufe++) {
        Pfade_Reset();
        // The file holds '1' to '3', Install_Stufe counts from 0: the digit '3' gives level 2.
        char cfg[2] = {char('1' + stufe), 0};
        Stufe(cfg);
        EXPECT_EQ(Start_Flags.Install_Stufe, stufe);
        EXPECT_STREQ(Daten_Wurzel, "C:\\elfm");
        for (const Fall& f : faelle) EXPECT_STREQ(Make_Path("x", f.verzeichnis), f.stufe[stufe]) << f.verzeichnis;
    }
    // The recording has run since SetUp, so it holds one line from each of the three rounds. The
    // printed number is the digit, not the level.
    EXPECT_EQ(Text_Mitschnitt_Inhalt(), "Install-Level: 1\nInstall-Level: 2\nInstall-Level: 3\n");
}

TEST_F(Pfade_Test, OnlyTheFirstByteOfTheConfigurationCounts)
{
    Stufe("12");
    // "12" is read as the digit 1, which is level 0, so the graphics stay under the data root.
    EXPECT_EQ(Start_Flags.Install_Stufe, 0);
    EXPECT_STREQ(Make_Path("x", DIR_GRAFIK), "C:\\elfm\\grafik\\x");
}

TEST_F(Pfade_Test, DriveLetters)
{
    // A valid digit, so that a result of 0 below can only come from the drive letter.
    dir.schreibe("elfm.cfg", "1");
    // Both ends of the range: A and B come before C, and '[' is the character right after 'Z'.
    for (int lw : {int('A'), int('B'), int('[')}) {
        // Starts the recording anew, so that each comparison sees only the message for its own
        // letter.
        Text_Mitschnitt(true);
        EXPECT_EQ(Init_Pfade(lw), 0) << lw;
        EXPECT_EQ(Text_Mitschnitt_Inhalt(), std::string("Falsches CD-ROM Laufwerk ") + char(lw) + "\n");
    }
    EXPECT_EQ(Init_Pfade('E'), 1);
    EXPECT_STREQ(Daten_Wurzel, "E:\\elfm");
    EXPECT_STREQ(Make_Path("intro.mov", DIR_MOVIE), "E:\\elfm\\movie\\intro.mov");
}

TEST_F(Pfade_Test, ConfigurationErrorsEndTheProgram)
{
    // fi_fopen of a missing elfm.cfg, then the exit with code 1
    Text_Mitschnitt(false);
    // EXPECT_EXIT runs the call in a child process, so the exit does not take the test program
    // with it.
    EXPECT_EXIT(Init_Pfade(-1), ::testing::ExitedWithCode(1), "");
    // One past the last valid digit. Written only now, because the check above needs elfm.cfg to
    // be absent.
    dir.schreibe("elfm.cfg", "4");
    EXPECT_EXIT(Init_Pfade(-1), ::testing::ExitedWithCode(1), "");
}

TEST_F(Pfade_Test, MakePathSharesOneBuffer)
{
    Stufe("3");
    char* a = Make_Path("a.all", DIR_GRAFIK);
    char* b = Make_Path("b.fnt", DIR_FONT);
    // The second call overwrites the first result, so a now reads as the font path. A caller that
    // needs two paths at once must copy the first.
    EXPECT_EQ(a, b);
    EXPECT_STREQ(a, "C:\\ELFM\\font\\b.fnt");
    EXPECT_EQ(Make_Path(nullptr, DIR_FONT), nullptr);
    EXPECT_STREQ(b, "C:\\ELFM\\font\\b.fnt");  // a null name leaves the buffer alone
    // an overlong name is cut at the buffer, never written past it
    std::string lang(400, 'n');
    // The last byte of the buffer is kept for the terminator.
    EXPECT_EQ(std::strlen(Make_Path(lang.c_str(), DIR_FONT)), size_t(PFAD_LAENGE - 1));
}

TEST_F(Pfade_Test, DataOpenModes)
{
    Stufe("3");
    dir.schreibe("daten/w5d.man", "alt");
    // The file was written in lower case and is opened in upper case: DOS names ignore the
    // difference.
    FILE* f = Data_Open("W5D.MAN", 0, DIR_DATEN);
    ASSERT_NE(f, nullptr);
    // opened exclusively: nobody else gets at the file meanwhile
    EXPECT_EQ(Dos_fopen("C:\\ELFM\\DATEN\\W5D.MAN", "rb"), nullptr);
    char buf[8] = {};
    // Eight bytes are asked for and the three that exist are returned; the zeroed buffer ends the
    // string after them.
    EXPECT_EQ(Data_Read(f, buf, 8), 3);
    EXPECT_STREQ(buf, "alt");
    EXPECT_EQ(Data_Seek(f, 1, 0), 3);  // the position before the seek
    EXPECT_EQ(Data_Write(f, "XY", 2), 0);  // mode 0 only reads
    EXPECT_EQ(File_Length(f), 3);
    // The read left the position at 3 and the seek set it to 1. Neither the refused write nor
    // File_Length moved it, so this seek reports 1.
    EXPECT_EQ(Data_Seek(f, 0, 1), 1);  // File_Length kept the position
    Data_Close(f);
    EXPECT_EQ(dir.lese("daten/w5d.man"), "alt");

    f = Data_Open("w5d.man", 1, DIR_DATEN);  // mode 1 empties it
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(File_Length(f), 0);
    Data_Close(f);
    EXPECT_EQ(dir.lese("daten/w5d.man"), "");

    // Mode 0 does not create a missing file, mode 1 does.
    EXPECT_EQ(Data_Open("fehlt.dat", 0, DIR_DATEN), nullptr);
    EXPECT_FALSE(dir.gibt_es("daten/fehlt.dat"));
    f = Data_Open("neu.dat", 1, DIR_DATEN);
    EXPECT_NE(f, nullptr);
    Data_Close(f);
    EXPECT_TRUE(dir.gibt_es("daten/neu.dat"));
    EXPECT_EQ(Data_Open("x.dat", 1, 3), nullptr);  // "\x.dat" lies outside the game
    EXPECT_EQ(Data_Open(nullptr, 1, DIR_DATEN), nullptr);
    EXPECT_EQ(File_Length(nullptr), 0);
}

TEST_F(Pfade_Test, TracedFileCallsWriteTheProtocol)
{
    // Must be set before Protokoll_Anlegen, which does nothing while the switch is off.
    Start_Flags.PROTOKOLL = 1;
    Farb_Tabelle[FARBE_SCHREIBFEHLER] = 0xAEFF;
    Protokoll_Anlegen();
    dir.schreibe("da.txt", "abc");

    EXPECT_EQ(fi_fopen("C:\\ELFM\\NICHTS\\WEG.DAT", "rb"), nullptr);
    FILE* f = fi_fopen("da.txt", "rb");
    ASSERT_NE(f, nullptr);
    // Only the successful open counts: the failed one before it left the counter alone.
    EXPECT_EQ(Protokoll_Status.Offene_Dateien, 1);
    char buf[8];
    EXPECT_EQ(fi_fread(buf, 1, 8, f), 3u);
    EXPECT_EQ(fi_fclose(f), 0);
    EXPECT_EQ(Protokoll_Status.Offene_Dateien, 0);
    EXPECT_EQ(fi_fopen("nichts\\neu.txt", "wb"), nullptr);
    EXPECT_EQ(File_Exists("da.txt"), 1);
    EXPECT_EQ(Datei_Vorhanden("da.txt"), 1);  // untraced
    EXPECT_EQ(Datei_Vorhanden("weg.txt"), 0);

    // A failed open logs the last part of the path and the mode, a read logs its result, a
    // successful open logs nothing. The final fi_fclose! comes from File_Exists, which opens and
    // closes the file to find out; Datei_Vorhanden leaves no line.
    EXPECT_EQ(dir.lese("protokol.txt"),
              "\\WEG.DAT rb !F!\r\r\n"
              "3\r\r\n"
              "fi_fclose!\r\r\n"
              "\\neu.txt wb !F!\r\r\n"
              "fi_fclose!\r\r\n");
}

TEST_F(Pfade_Test, NothingIsTracedWithoutTheSwitch)
{
    EXPECT_EQ(fi_fopen("weg.dat", "rb"), nullptr);
    FILE* f = fi_fopen("neu.dat", "wb");
    ASSERT_NE(f, nullptr);
    fi_fclose(f);
    EXPECT_FALSE(dir.gibt_es("protokol.txt"));
}

TEST_F(Pfade_Test, ListsShowEightDotThreeNamesAndNeverOverrun)
{
    dir.schreibe("save/spiel1/game.ek", "");
    dir.schreibe("save/spiel2/game.ek", "");
    dir.schreibe("save/Design1.hpt", "");
    dir.schreibe("save/zu_langer_name.hpt", "");
    // zu_langer_name.hpt does not fit into eight plus three characters and is left out here and in
    // every count and list below.
    EXPECT_EQ(Count_Files("save\\*.*"), 1);
    EXPECT_EQ(Count_Dirs("save\\*.*"), 5);  // ".", "..", the file and two directories
    EXPECT_EQ(Count_Files("save\\*.xyz"), 0);

    // One slot more than the five entries, so that the '#' fill shows a write past the limit.
    char puffer[6 * LISTEN_SLOT];
    std::memset(puffer, '#', sizeof puffer);
    List_Dirs("save\\*.*", puffer, 5);
    std::vector<std::string> namen;
    for (int i = 0; i < 5; i++) namen.push_back(puffer + i * LISTEN_SLOT);
    // Count_Dirs and List_Dirs take plain files too; all names come in upper case and in brackets.
    EXPECT_EQ(namen, (std::vector<std::string>{"[.]", "[..]", "[DESIGN1.HPT]", "[SPIEL1]", "[SPIEL2]"}));
    EXPECT_EQ(puffer[5 * LISTEN_SLOT], '#');

    // fewer slots than entries: the rest is left untouched
    std::memset(puffer, '#', sizeof puffer);
    List_Dirs("save\\*.*", puffer, 2);
    EXPECT_STREQ(puffer + LISTEN_SLOT, "[..]");
    EXPECT_EQ(puffer[2 * LISTEN_SLOT], '#');

    std::memset(puffer, '#', sizeof puffer);
    List_Files("save\\*.*", puffer, 6);
    EXPECT_STREQ(puffer, "DESIGN1.HPT");
    EXPECT_EQ(puffer[LISTEN_SLOT], '#');
}

TEST_F(Pfade_Test, DirectoryHelpers)
{
    char buf[PFAD_LAENGE];
    Get_Dir(buf);
    EXPECT_STREQ(buf, "C:\\ELFM");
    // The parent comes first, then the directory inside it.
    Verzeichnis_Anlegen("C:\\ELFM\\SAVE");
    Verzeichnis_Anlegen("C:\\ELFM\\SAVE\\SPIEL20");
    EXPECT_TRUE(dir.gibt_es("save/spiel20"));
    EXPECT_EQ(Set_Dir("save\\spiel20"), 0);
    Get_Dir(buf);
    EXPECT_STREQ(buf, "C:\\ELFM\\SAVE\\SPIEL20");
    EXPECT_EQ(Set_Drive(3), 26);
    dir.schreibe("save/spiel20/weg.tmp", "");
    // The bare name is enough, because Set_Dir has made spiel20 the current directory.
    EXPECT_EQ(Datei_Loeschen("WEG.TMP"), 0);
    EXPECT_NE(Datei_Loeschen("WEG.TMP"), 0);
}

TEST_F(Pfade_Test, SlotPathsNameTheSlotTheyAreGiven)
{
    Stufe("3");
    struct Fall {
        int32_t slot;
        const char* name;
        const char* endung;
        // Valid slots run from 0 to SPIELSTAND_LAUFEND, which is 20. The ending belongs to the
        // directory and not to the file: slot 19 with ".neu" gives spiel19.neu\grafinfo.sav. An
        // empty name keeps the last backslash, a null name drops it. A refused name gives an empty
        // string.
        const char* pfad;
    } faelle[] = {
        {4, "game.ek", "", "C:\\ELFM\\save\\spiel4\\game.ek"},
        {SPIELSTAND_LAUFEND, "torsch\\list.dat", "", "C:\\ELFM\\save\\spiel20\\torsch\\list.dat"},
        {0, "", "", "C:\\ELFM\\save\\spiel0\\"},
        // a slot's directory itself and the copies a save builds beside it: no last backslash
        {7, nullptr, "", "C:\\ELFM\\save\\spiel7"},
        {7, nullptr, ".bau", "C:\\ELFM\\save\\spiel7.bau"},
        {19, "grafinfo.sav", ".neu", "C:\\ELFM\\save\\spiel19.neu\\grafinfo.sav"},
        // nothing outside the slots and nothing that leaves the directory
        {-1, "game.ek", "", ""},
        {SPIELSTAND_LAUFEND + 1, "game.ek", "", ""},
        {3, "..\\spiel4\\game.ek", "", ""},
        {3, "torsch/../../elfm.cfg", "", ""},
        {3, "torsch\\..", "", ""},
        // dots inside a part are a name like any other
        {3, "a..b\\...", "", "C:\\ELFM\\save\\spiel3\\a..b\\..."},
        {3, "c:game.ek", "", ""},
        {3, "\\elfm.cfg", "", ""},
    };
    for (const Fall& f : faelle) {
        // Filled beforehand, so that a refused path must really empty the buffer and not just
        // leave it as it was.
        char buf[PFAD_LAENGE] = "alt";
        EXPECT_EQ(Get_Slot_Pfad(buf, f.slot, f.name, f.endung), buf);
        EXPECT_STREQ(buf, f.pfad) << f.slot << " " << (f.name ? f.name : "(null)") << f.endung;
    }
    // a name too long for the buffer is cut at its end, never written past it
    const std::string lang(400, 'x');
    char buf[PFAD_LAENGE + 8];
    std::memset(buf, '#', sizeof buf);
    Get_Slot_Pfad(buf, 12, lang.c_str(), "");
    // The directory takes 21 characters, the rest up to the terminator is filled with x.
    const std::string soll = ("C:\\ELFM\\save\\spiel12\\" + lang).substr(0, PFAD_LAENGE - 1);
    EXPECT_EQ(buf, soll);
    EXPECT_EQ(buf[PFAD_LAENGE], '#');
}

TEST_F(Pfade_Test, TheCurrentSlotsPathAndDirectory)
{
    Stufe("3");
    // The slot number is global and outlives the test, so it is put back at the end.
    const int32_t vorher = Spielstand_Nummer;
    Spielstand_Nummer = 5;
    char buf[PFAD_LAENGE];
    EXPECT_STREQ(Get_Spielstand_Pfad(buf, "game.ek"), "C:\\ELFM\\save\\spiel5\\game.ek");
    // A null name keeps the last backslash here, unlike in Get_Slot_Pfad.
    EXPECT_STREQ(Get_Spielstand_Pfad(buf, nullptr), "C:\\ELFM\\save\\spiel5\\");
    // Asking for a path creates nothing on the disk.
    EXPECT_FALSE(Dos_Exists("C:\\ELFM\\save\\spiel5"));
    // Brings the save directory into being, in which spiel5 is then made.
    dir.schreibe("save/x", "");
    Spielstand_Verzeichnis_Anlegen();
    EXPECT_TRUE(Dos_Exists("C:\\ELFM\\save\\spiel5"));
    Spielstand_Verzeichnis_Anlegen();  // an existing directory stays as it is
    EXPECT_TRUE(Dos_Exists("C:\\ELFM\\save\\spiel5"));
    // One past the last slot: no directory may appear.
    Spielstand_Nummer = 21;
    Spielstand_Verzeichnis_Anlegen();
    EXPECT_FALSE(Dos_Exists("C:\\ELFM\\save\\spiel21"));
    Spielstand_Nummer = vorher;
}
