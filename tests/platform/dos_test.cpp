#include "platform/dos/dos.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <cstring>
#include <string>
#include <vector>

#include "support/verzeichnis.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

class Dos_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir.schreibe("Grafik/Start.ALL", "bild");
        dir.schreibe("elfm.cfg", "3");
        dir.schreibe("save/spiel20/game.ek", "0123456789");
        ASSERT_TRUE(Dos_Open(dir.pfad().c_str()));
    }
    void TearDown() override { Dos_Reset(); }

    std::string Lese(const char* dos, const char* modus = "rb")
    {
        FILE* f = Dos_fopen(dos, modus);
        if (!f) return "(missing)";
        std::string s;
        char buf[256];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
        std::fclose(f);
        return s;
    }

    std::vector<std::string> Finde_Alle(const char* muster, int attribut)
    {
        std::vector<std::string> namen;
        Dos_Find f;
        for (int r = Dos_Findfirst(muster, attribut, &f); r == 0; r = Dos_Findnext(&f)) namen.push_back(f.name);
        return namen;
    }

    Temp_Verzeichnis dir;
};

}  // namespace

// A name as spelled is taken first, whatever other spellings stand beside
// it; else the first of them in sorted order.
TEST_F(Dos_Test, PathsAreLookedUpWithoutRegardToCase)
{
    dir.schreibe("Laut/Doppel.txt", "b");
    dir.schreibe("Laut/DOPPEL.TXT", "a");
    dir.schreibe("Laut/doppel.txt", "c");
    std::filesystem::create_symlink("nirgends.txt", dir.datei("Laut/Weg.txt"));
    struct Fall {
        const char* dos;
        const char* inhalt;
    } faelle[] = {
        {"C:\\ELFM\\GRAFIK\\START.ALL", "bild"},
        {"c:\\elfm\\grafik\\start.all", "bild"},
        {"grafik\\sTaRt.aLl", "bild"},
        {"C:/elfm/Grafik/Start.ALL", "bild"},
        {"\\ELFM\\.\\save\\..\\grafik\\start.all", "bild"},
        {"C:\\ELFM\\SAVE\\SPIEL20\\GAME.EK", "0123456789"},
        {"ELFM.CFG", "3"},
        {"grafik\\start.all\\x", "(missing)"},
        {"D:\\ELFM\\ELFM.CFG", "(missing)"},
        {"C:\\ELFMX\\ELFM.CFG", "(missing)"},
        {"gra*\\start.all", "(missing)"},
        {"laut\\Doppel.txt", "b"},
        {"LAUT\\DOPPEL.TXT", "a"},
        {"Laut\\doppel.txt", "c"},
        {"laut\\DoPpEl.TxT", "a"},
        {"laut\\Weg.txt", "(missing)"},  // a link that leads nowhere
        {"laut\\weg.txt", "(missing)"},
        {"LAUT", "(missing)"},
    };
    // the second time from the remembered folders and lists
    for (int i = 0; i < 2; i++)
        for (const Fall& f : faelle) EXPECT_EQ(Lese(f.dos), f.inhalt) << f.dos << " " << i;
    // the exact spelling gone beside the layer, the other spellings answer
    ASSERT_TRUE(std::filesystem::remove(dir.datei("Laut/doppel.txt")));
    EXPECT_EQ(Lese("Laut\\doppel.txt"), "a");
}

// A file asked for again and again while it is missing (a manager's F-key
// slots) answers "not there" with the reason of its open, and is found the
// moment something beside the game makes it, in any spelling.
TEST_F(Dos_Test, AMissingFileIsMissingOnlyUntilItIsMade)
{
    for (int i = 0; i < 2; i++) {
        errno = 0;
        EXPECT_EQ(Dos_fopen("save\\spiel20\\ftast1.dat", "rb"), nullptr);
        EXPECT_EQ(errno, ENOENT);
    }
    dir.schreibe("save/spiel20/ftast1.dat", "slots");
    EXPECT_EQ(Lese("save\\spiel20\\ftast1.dat"), "slots");
    dir.schreibe("save/spiel20/FTAST2.DAT", "gross");
    EXPECT_EQ(Lese("save\\spiel20\\ftast2.dat"), "gross");
}

TEST_F(Dos_Test, NoPathLeavesTheGameDirectory)
{
    // a file beside the game directory on the host must stay out of reach
    std::string aussen = dir.pfad() + "/../" + "elfmark-dos-aussen.txt";
    for (const char* p : {"..\\elfmark-dos-aussen.txt", "C:\\ELFM\\..\\..\\..\\elfmark-dos-aussen.txt",
                          "C:\\elfmark-dos-aussen.txt", "..\\..\\tmp\\elfmark-dos-aussen.txt"}) {
        FILE* f = Dos_fopen(p, "w");
        EXPECT_EQ(f, nullptr) << p;
        if (f) std::fclose(f);
        std::string host;
        if (Dos_Host_Pfad(p, host)) {
            EXPECT_EQ(host.rfind(dir.pfad() + "/", 0), 0u) << p << " -> " << host;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(aussen));
}

TEST_F(Dos_Test, NewFilesAreLowerCaseAndLandInTheFoundDirectory)
{
    FILE* f = Dos_fopen("C:\\ELFM\\GRAFIK\\NEU.DAT", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
    EXPECT_EQ(dir.lese("Grafik/neu.dat"), "x");
    EXPECT_EQ(Dos_fopen("C:\\ELFM\\NEU\\X.DAT", "wb"), nullptr);  // no such directory
    EXPECT_EQ(Dos_Mkdir("C:\\ELFM\\TMP"), 0);
    EXPECT_TRUE(dir.gibt_es("tmp"));
    EXPECT_EQ(Dos_Mkdir("C:\\ELFM\\tmp"), -1);  // exists already
    EXPECT_EQ(Dos_Remove("grafik\\neu.dat"), 0);
    EXPECT_FALSE(dir.gibt_es("Grafik/neu.dat"));
    EXPECT_EQ(Dos_Remove("grafik\\neu.dat"), -1);
    EXPECT_EQ(Dos_Remove("grafik"), -1);  // a directory is no file
}

// Folders once looked up are remembered; whatever the layer makes, renames or
// deletes is seen by the very next path.
TEST_F(Dos_Test, ChangesThroughTheLayerAreSeenByTheNextPath)
{
    dir.schreibe("Daten/Sub/a.txt", "alt");
    EXPECT_EQ(Lese("DATEN\\SUB\\A.TXT"), "alt");
    // a folder renamed, and its old name made again in lower case
    ASSERT_EQ(Dos_Rename_Dir("DATEN\\SUB", "DATEN\\WEG"), 0);
    EXPECT_EQ(Lese("DATEN\\SUB\\A.TXT"), "(missing)");
    EXPECT_EQ(Lese("daten\\weg\\a.txt"), "alt");
    ASSERT_EQ(Dos_Mkdir("DATEN\\SUB"), 0);
    FILE* f = Dos_fopen("DATEN\\SUB\\A.TXT", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("neu", f);
    std::fclose(f);
    EXPECT_EQ(dir.lese("Daten/sub/a.txt"), "neu");
    EXPECT_EQ(Lese("DATEN\\SUB\\A.TXT"), "neu");
    // a folder deleted is gone for every path through it
    ASSERT_EQ(Dos_Remove_Dir("DATEN\\WEG"), 0);
    EXPECT_FALSE(Dos_Exists("DATEN\\WEG\\A.TXT"));
    EXPECT_EQ(Dos_fopen("DATEN\\WEG\\B.TXT", "wb"), nullptr);
    EXPECT_FALSE(Dos_Exists("DATEN\\WEG"));

    // files made, renamed and deleted, each looked at before and after
    struct Schritt {
        const char* was;
        std::function<bool()> tun;
        const char* da;
        const char* weg;
    } schritte[] = {
        {"create", [] { return Dos_Create("DATEN\\SUB\\B.TXT", 0) == 0; }, "daten\\sub\\b.txt", nullptr},
        {"rename", [] { return Dos_Rename("daten\\sub\\b.txt", "DATEN\\SUB\\C.TXT") == 0; }, "DATEN\\SUB\\C.TXT",
         "DATEN\\SUB\\B.TXT"},
        {"remove", [] { return Dos_Remove("DATEN\\SUB\\C.TXT") == 0; }, nullptr, "DATEN\\SUB\\C.TXT"},
        {"mkdir", [] { return Dos_Mkdir("DATEN\\SUB\\TIEF") == 0; }, "daten\\sub\\tief", nullptr},
        {"file below", [] {
             Dos_Datei d{"X.DAT", "x", 1};
             return Dos_Dateien_Schreiben("DATEN\\SUB\\TIEF", &d, 1) == 1;
         }, "DATEN\\SUB\\TIEF\\X.DAT", nullptr},
        {"rmdir", [] { return Dos_Remove_Dir("daten\\sub") == 0; }, nullptr, "DATEN\\SUB\\TIEF\\X.DAT"},
    };
    for (const Schritt& s : schritte) {
        if (s.da) {
            EXPECT_FALSE(Dos_Exists(s.da)) << s.was;
        }
        if (s.weg) {
            EXPECT_TRUE(Dos_Exists(s.weg)) << s.was;
        }
        ASSERT_TRUE(s.tun()) << s.was;
        if (s.da) {
            EXPECT_TRUE(Dos_Exists(s.da)) << s.was;
        }
        if (s.weg) {
            EXPECT_FALSE(Dos_Exists(s.weg)) << s.was;
        }
    }
}

// A name spelled otherwise than on the host is looked up in a remembered list
// of its folder; whatever changes the folder, through the layer or beside it,
// is seen by the very next look-up: no new file hidden, no deleted one named.
TEST_F(Dos_Test, NamesSpelledOtherwiseFollowEveryChangeOfTheirFolder)
{
    dir.schreibe("Laut/Start.Wav", "s");
    dir.schreibe("Alt/Start.Wav", "s");
    // of two spellings the first in sorted order, also from the list
    dir.schreibe("Laut/Doppel.txt", "b");
    dir.schreibe("Laut/DOPPEL.TXT", "a");
    for (int i = 0; i < 2; i++) EXPECT_EQ(Lese("laut\\doppel.TXT"), "a") << i;
    // "Alt" looks long unchanged, so its list vouches for missing names too;
    // "Laut" was changed just now, and a name missing there is looked for
    const auto alt = [this] {
        std::filesystem::last_write_time(dir.datei("Alt"),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    };
    const auto schreibe = [](const char* dos) {
        FILE* f = Dos_fopen(dos, "wb");
        if (f) std::fclose(f);
        return f != nullptr;
    };
    struct Schritt {
        const char* was;
        bool alt;  // "Alt" set back before the look-ups that fill its list
        std::function<bool()> tun;
        std::vector<std::pair<const char*, bool>> danach;  // path, there
    } schritte[] = {
        {"open for writing", false, [&] { return schreibe("laut\\neu.wav"); }, {{"LAUT\\NEU.WAV", true}}},
        {"rename", false, [] { return Dos_Rename("LAUT\\NEU.WAV", "laut\\um.wav") == 0; },
         {{"LAUT\\NEU.WAV", false}, {"LAUT\\UM.WAV", true}}},
        {"remove", false, [] { return Dos_Remove("LAUT\\UM.WAV") == 0; }, {{"LAUT\\UM.WAV", false}}},
        {"create", false, [] { return Dos_Create("LAUT\\c.wav", 0) == 0; }, {{"LAUT\\C.WAV", true}}},
        {"batch", false, [] {
             Dos_Datei d{"Stapel.Wav", "x", 1};
             return Dos_Dateien_Schreiben("LAUT", &d, 1) == 1;
         }, {{"LAUT\\STAPEL.WAV", true}}},
        {"mkdir", false, [] { return Dos_Mkdir("laut\\sub") == 0; }, {{"LAUT\\SUB", true}}},
        {"rmdir", false, [] { return Dos_Remove_Dir("LAUT\\SUB") == 0; }, {{"LAUT\\SUB", false}}},
        {"made beside the layer", false, [&] {
             dir.schreibe("Laut/Frisch.Wav", "f");
             return true;
         }, {{"LAUT\\FRISCH.WAV", true}}},
        {"deleted beside the layer", false, [&] { return std::filesystem::remove(dir.datei("Laut/Frisch.Wav")); },
         {{"LAUT\\FRISCH.WAV", false}}},
        // a name without letters is in no list, yet the list holds on past it
        {"digits made beside the layer", false, [&] {
             dir.schreibe("Laut/1.000", "d");
             return true;
         }, {{"LAUT\\1.000", true}}},
        {"digits written in a batch", false, [] {
             Dos_Datei d{"2.000", "x", 1};
             return Dos_Dateien_Schreiben("LAUT", &d, 1) == 1;
         }, {{"LAUT\\2.000", true}}},
        {"made beside the layer, old folder", true, [&] {
             dir.schreibe("Alt/Extra.Wav", "e");
             return true;
         }, {{"ALT\\EXTRA.WAV", true}}},
        {"deleted beside the layer, old folder", true,
         [&] { return std::filesystem::remove(dir.datei("Alt/Extra.Wav")); }, {{"ALT\\EXTRA.WAV", false}}},
        {"renamed beside the layer, old folder", true, [&] {
             std::filesystem::rename(dir.datei("Alt/Start.Wav"), dir.datei("Alt/Ende.Wav"));
             return true;
         }, {{"ALT\\START.WAV", false}, {"ALT\\ENDE.WAV", true}}},
    };
    for (const Schritt& s : schritte) {
        if (s.alt) alt();
        for (const auto& [pfad, da] : s.danach) EXPECT_EQ(Dos_Exists(pfad), !da) << s.was << " before: " << pfad;
        ASSERT_TRUE(s.tun()) << s.was;
        for (const auto& [pfad, da] : s.danach) EXPECT_EQ(Dos_Exists(pfad), da) << s.was << ": " << pfad;
    }
    EXPECT_EQ(Lese("ALT\\ENDE.WAV"), "s");
}

// The names remembered of a folder belong to the folder they were read from:
// another folder put under its path beside the layer is read anew, and the
// one moved away keeps its names under its new path.
TEST_F(Dos_Test, AFolderPutInPlaceOfARememberedOneIsReadAnew)
{
    dir.schreibe("Laut/Alt.Wav", "a");
    EXPECT_TRUE(Dos_Exists("LAUT\\ALT.WAV"));
    EXPECT_FALSE(Dos_Exists("LAUT\\NEU.WAV"));
    std::filesystem::rename(dir.datei("Laut"), dir.datei("Weg"));
    // the folder moved away changes on: its notices must not vouch for the new one
    dir.schreibe("Weg/Mehr.Wav", "m");
    dir.schreibe("Laut/Neu.Wav", "n");
    EXPECT_TRUE(Dos_Exists("LAUT\\NEU.WAV"));
    EXPECT_FALSE(Dos_Exists("LAUT\\ALT.WAV"));
    EXPECT_TRUE(Dos_Exists("WEG\\ALT.WAV"));
    EXPECT_TRUE(Dos_Exists("WEG\\MEHR.WAV"));
    EXPECT_FALSE(Dos_Exists("WEG\\NEU.WAV"));
}

TEST_F(Dos_Test, ABatchOfFilesIsWrittenAsOneByOne)
{
    dir.schreibe("Grafik/Alt.DAT", std::string(100, 'a'));
    dir.schreibe("Grafik/Sub/x", "");
    const std::string gross(70000, 'g');
    const std::string lang(1020, 'l');
    const Dos_Datei dateien[] = {
        {"1.000", "eins", 4},
        {"alt.dat", "kurz", 4},         // the file as it is spelled, emptied first
        {"NEU.DAT", gross.data(), gross.size()},
        {"leer", nullptr, 0},
        {"SUB", "x", 1},                // a folder is no file
        {"..\\ELFM.CFG", "x", 1},      // not a name in this folder
        {"a\\b", "x", 1},
        {"", "x", 1},
        {"A:B", "x", 1},
        {"4.", "vier", 4},              // DOS drops a trailing dot
        {"..", "x", 1},
        {"B*", "x", 1},
        {lang.c_str(), "x", 1},          // longer than any path
    };
    EXPECT_EQ(Dos_Dateien_Schreiben("C:\\ELFM\\GRAFIK", dateien, int(std::size(dateien))), 5);
    EXPECT_EQ(dir.lese("Grafik/4"), "vier");
    EXPECT_EQ(dir.lese("Grafik/1.000"), "eins");
    EXPECT_EQ(dir.lese("Grafik/Alt.DAT"), "kurz");
    EXPECT_FALSE(dir.gibt_es("Grafik/alt.dat"));
    EXPECT_EQ(dir.lese("Grafik/neu.dat"), gross);
    EXPECT_TRUE(dir.gibt_es("Grafik/leer"));
    EXPECT_EQ(dir.lese("elfm.cfg"), "3");
    EXPECT_EQ(Lese("grafik\\neu.dat"), gross);

    // a stream that denies writing keeps its file; the rest is written
    FILE* sperre = Dos_sopen("grafik\\1.000", "rb", DOS_SH_DENYWR);
    ASSERT_NE(sperre, nullptr);
    const Dos_Datei zwei[] = {{"1.000", "zwei", 4}, {"2", "zwei", 4}};
    EXPECT_EQ(Dos_Dateien_Schreiben("grafik", zwei, 2), 1);
    std::fclose(sperre);
    EXPECT_EQ(dir.lese("Grafik/1.000"), "eins");
    EXPECT_EQ(dir.lese("Grafik/2"), "zwei");

    // a full disk and a missing folder write nothing
    Dos_Platte_Voll(true);
    EXPECT_EQ(Dos_Dateien_Schreiben("grafik", zwei, 1), 0);
    Dos_Platte_Voll(false);
    EXPECT_EQ(Dos_Dateien_Schreiben("nichts", zwei, 2), 0);
    EXPECT_EQ(Dos_Dateien_Schreiben("elfm.cfg", zwei, 2), 0);
}

// A file the caller says it wrote before is opened as it is: a known longer
// one is cut to the new bytes, one gone meanwhile is made, one made longer
// meanwhile holds the new bytes alone, and every file tells whether it was
// written.
TEST_F(Dos_Test, ABatchOverFilesOfKnownLengthWritesTheSameBytes)
{
    dir.schreibe("Torsch/1", std::string(50, 'a'));
    dir.schreibe("Torsch/2", "bb");
    // written as 10 bytes, then 4,000 more behind the caller's back
    dir.schreibe("Torsch/4", std::string(10, 'v') + std::string(4000, 'x'));
    Dos_Datei dateien[] = {
        {"1", "kurz", 4, 50},
        {"2", "laenger", 7, 2},
        {"3", "neu", 3, 9},  // known, but deleted behind the caller's back
        {"4", "zehn Bytes", 10, 10},
        {"a\\b", "x", 1, 1},
    };
    bool geschrieben[5] = {false, false, false, false, true};
    EXPECT_EQ(Dos_Dateien_Schreiben("TORSCH", dateien, 5, geschrieben), 4);
    EXPECT_EQ(dir.lese("Torsch/1"), "kurz");
    EXPECT_EQ(dir.lese("Torsch/2"), "laenger");
    EXPECT_EQ(dir.lese("Torsch/3"), "neu");
    EXPECT_EQ(dir.lese("Torsch/4").size(), 10u) << "no tail kept";
    EXPECT_EQ(dir.lese("Torsch/4").substr(0, 10), "zehn Bytes");
    EXPECT_TRUE(geschrieben[0] && geschrieben[1] && geschrieben[2] && geschrieben[3]);
    EXPECT_FALSE(geschrieben[4]);

    // a stream that denies writing keeps a known file too
    FILE* sperre = Dos_sopen("torsch\\1", "rb", DOS_SH_DENYWR);
    ASSERT_NE(sperre, nullptr);
    EXPECT_EQ(Dos_Dateien_Schreiben("TORSCH", dateien, 1, geschrieben), 0);
    std::fclose(sperre);
    EXPECT_EQ(dir.lese("Torsch/1"), "kurz");
    EXPECT_FALSE(geschrieben[0]);
}

// A rewrite cuts a file only when it was longer than the new bytes: a later
// season writes nearly every scene file again at the length it had, and
// each cut is a change the file system records. A tail another hand added
// behind a file of known length is still cut away.
TEST_F(Dos_Test, ABatchCutsOnlyAFileLongerThanTheNewBytes)
{
    struct Fall {
        const char* was;
        bool da;
        std::string vorher;  // the file before, when there is one
        int64_t da_laenge;   // the length the caller gives (-1: none)
        std::string neu;
        bool gekuerzt;
    } faelle[] = {
        {"known, the same length", true, "0123456789", 10, "zehn Bytes", false},
        {"known, longer before", true, std::string(50, 'a'), 50, "kurz", true},
        {"known, shorter before", true, "bb", 2, "laenger", false},
        {"known, a tail added since", true, "0123456789 und mehr dahinter", 10, "zehn Bytes", true},
        {"unknown, the same length", true, "0123456789", -1, "zehn Bytes", false},
        {"unknown, longer before", true, "0123456789", -1, "vier", true},
        {"unknown, shorter before", true, "zwei", -1, "zehn Bytes", false},
        {"new", false, "", -1, "neu", false},
        {"known, but deleted since", false, "", 9, "neu", true},  // taken for 9 bytes: cut without a look
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (f.da) dir.schreibe("Torsch/1", f.vorher);
        else std::filesystem::remove(dir.datei("Torsch/1"));
        const uint64_t vorher = Dos_Kuerzungen();
        const Dos_Datei d{"1", f.neu.data(), f.neu.size(), f.da_laenge};
        EXPECT_EQ(Dos_Dateien_Schreiben("TORSCH", &d, 1), 1);
        EXPECT_EQ(dir.lese("Torsch/1"), f.neu);
        EXPECT_EQ(Dos_Kuerzungen() - vorher, f.gekuerzt ? 1u : 0u);
    }
}

// Whatever another hand did to a file the batch writes left, or to its
// folder, the next rewrite leaves the new bytes alone: a tail added through
// the file's name or through a second link of it in another folder, another
// file put in its place, the file deleted, the folder's path leading
// elsewhere. The rows run one after the other in
// one folder, each batch giving the length the one before left.
TEST_F(Dos_Test, ARewriteLeavesNoTailWhateverAnotherHandDidBetween)
{
    namespace fs = std::filesystem;
    const auto anhaengen = [&](const char* rel, const std::string& text) {
        std::ofstream(dir.datei(rel), std::ios::binary | std::ios::app) << text;
    };
    const auto verlinken = [&](const char* ziel) {
        fs::remove(dir.datei("Torsch"));
        fs::create_directory_symlink(ziel, dir.datei("Torsch"));
    };
    struct Fall {
        const char* was;
        std::function<void()> davor;  // what another hand does before the batch
        std::vector<std::string> neu;  // the batch's bytes for the file, the last stay
    } faelle[] = {
        {"the first batch in the folder", [] {}, {"zehn Bytes"}},
        {"the same length again", [] {}, {"ZEHN BYTES"}},
        {"shorter", [] {}, {"kurz"}},
        {"longer", [] {}, {"viel laenger"}},
        {"another file of the folder changed", [&] { anhaengen("Torsch/list.dat", "zeile\r\n"); }, {"VIEL LAENGER"}},
        {"a tail added by another hand", [&] { anhaengen("Torsch/1", "und mehr"); }, {"viel laenger"}},
        {"written twice in one batch", [] {}, {std::string(40, 'x'), "VIEL LAENGER"}},
        {"a second link made in another folder",
         [&] {
             fs::create_directories(dir.datei("Anders"));
             fs::create_hard_link(dir.datei("Torsch/1"), dir.datei("Anders/1"));
         },
         {"viel laenger"}},
        {"the same length again beside the link", [] {}, {"VIEL LAENGER"}},
        {"a tail added through the other link", [&] { anhaengen("Anders/1", "und mehr"); }, {"viel laenger"}},
        {"another file renamed over it",
         [&] {
             dir.schreibe("Torsch/anders", std::string(50, 'a'));
             fs::rename(dir.datei("Torsch/anders"), dir.datei("Torsch/1"));
         },
         {"viel laenger"}},
        {"deleted by another hand", [&] { fs::remove(dir.datei("Torsch/1")); }, {"VIEL LAENGER"}},
        {"the folder moved, a link to it in its place",
         [&] {
             fs::rename(dir.datei("Torsch"), dir.datei("A"));
             verlinken("A");
         },
         {"viel laenger"}},
        {"through the link", [] {}, {"VIEL LAENGER"}},
        {"the link leading to another folder",
         [&] {
             dir.schreibe("B/1", std::string(50, 'b'));
             verlinken("B");
         },
         {"viel laenger"}},
    };
    dir.schreibe("Torsch/1", "0123456789");
    int64_t bekannt = 10;  // the game wrote the file before
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.davor();
        std::vector<Dos_Datei> dateien;
        for (const std::string& neu : f.neu) dateien.push_back({"1", neu.data(), neu.size(), bekannt});
        EXPECT_EQ(Dos_Dateien_Schreiben("TORSCH", dateien.data(), int(dateien.size())), int(dateien.size()));
        EXPECT_EQ(dir.lese("Torsch/1"), f.neu.back());
        bekannt = int64_t(f.neu.back().size());
    }
}

// One file written whole lands where Dos_fopen would put it and holds exactly
// the new bytes, also over a longer file of the same name.
TEST_F(Dos_Test, AFileWrittenWholeReplacesWhatWasThere)
{
    dir.schreibe("Tmp/Rasen.Tmp", std::string(5000, 'r'));
    struct Fall {
        const char* pfad;
        std::string inhalt;
        bool gut;
        const char* host;  // where it lands
    } faelle[] = {
        {"TMP\\RASEN.TMP", "kurz", true, "Tmp/Rasen.Tmp"},
        {"C:\\ELFM\\TMP\\CALL.TMP", std::string(9000, 'c'), true, "Tmp/call.tmp"},
        {"neu.dat", "n", true, "neu.dat"},
        {"tmp\\leer.tmp", "", true, "Tmp/leer.tmp"},
        {"TMP", "x", false, nullptr},             // a folder is no file
        {"NICHTS\\A.TMP", "x", false, nullptr},  // nor is a missing folder made
        {"C:\\", "x", false, nullptr},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Dos_Datei_Schreiben(f.pfad, f.inhalt.data(), f.inhalt.size()), f.gut) << f.pfad;
        if (f.host) {
            EXPECT_EQ(dir.lese(f.host), f.inhalt) << f.pfad;
            EXPECT_EQ(Lese(f.pfad), f.inhalt) << f.pfad;
        }
    }
    EXPECT_FALSE(dir.gibt_es("nichts"));
    EXPECT_FALSE(dir.gibt_es("Tmp/rasen.tmp"));
    // a full disk leaves the file empty, as DOS's open for writing had
    Dos_Platte_Voll(true);
    EXPECT_FALSE(Dos_Datei_Schreiben("tmp\\rasen.tmp", "voll", 4));
    Dos_Platte_Voll(false);
    EXPECT_EQ(dir.lese("Tmp/Rasen.Tmp"), "");
}

// An append the disk cuts short anywhere leaves the file as it was, and one
// that fits is whole; a missing file is made, a held one or a folder refused.
TEST_F(Dos_Test, AnAppendTheDiskCutsShortIsTakenBack)
{
    const std::string alt = "1 2 3\r\n", neu = "4 5 6\r\n7 8 9\r\n";
    for (size_t platz = 0; platz <= neu.size(); platz++) {
        SCOPED_TRACE(platz);
        dir.schreibe("Tmp/list.dat", alt);
        Dos_Platte_Voll_Nach(int64_t(platz));
        const bool passt = platz == neu.size();
        EXPECT_EQ(Dos_Anhaengen("tmp\\list.dat", neu.data(), neu.size()), passt ? 1 : 0);
        Dos_Platte_Voll_Nach(-1);
        EXPECT_EQ(dir.lese("Tmp/list.dat"), passt ? alt + neu : alt);
    }
    EXPECT_EQ(Dos_Anhaengen("tmp\\neu.dat", "ab", 2), 1);
    EXPECT_EQ(dir.lese("Tmp/neu.dat"), "ab");
    FILE* sperre = Dos_sopen("tmp\\neu.dat", "rb", DOS_SH_DENYWR);
    ASSERT_NE(sperre, nullptr);
    EXPECT_EQ(Dos_Anhaengen("tmp\\neu.dat", "cd", 2), 0);
    std::fclose(sperre);
    EXPECT_EQ(dir.lese("Tmp/neu.dat"), "ab");
    EXPECT_EQ(Dos_Anhaengen("tmp", "x", 1), 0);
    EXPECT_EQ(Dos_Anhaengen("nichts\\a.dat", "x", 1), 0);
}

// A cut works on a full disk and leaves a shorter file as it is; a file held
// by a stream that denies writing, a folder or a missing file are refused.
TEST_F(Dos_Test, AFileIsCutToALengthEvenOnAFullDisk)
{
    dir.schreibe("Tmp/list.dat", "1 2 3\r\n4 5");
    Dos_Platte_Voll(true);
    EXPECT_TRUE(Dos_Kuerzen("tmp\\list.dat", 7));
    Dos_Platte_Voll(false);
    EXPECT_EQ(dir.lese("Tmp/list.dat"), "1 2 3\r\n");
    EXPECT_TRUE(Dos_Kuerzen("tmp\\list.dat", 20));
    EXPECT_EQ(dir.lese("Tmp/list.dat"), "1 2 3\r\n");
    FILE* sperre = Dos_sopen("tmp\\list.dat", "rb", DOS_SH_DENYWR);
    ASSERT_NE(sperre, nullptr);
    EXPECT_FALSE(Dos_Kuerzen("tmp\\list.dat", 2));
    std::fclose(sperre);
    EXPECT_EQ(dir.lese("Tmp/list.dat"), "1 2 3\r\n");
    EXPECT_FALSE(Dos_Kuerzen("tmp", 0));
    EXPECT_FALSE(Dos_Kuerzen("tmp\\fehlt.dat", 0));
}

TEST_F(Dos_Test, TextModeWritesCrLfAndReadsItBack)
{
    FILE* f = Dos_fopen("text.txt", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("eins\nzwei\r\n\ndrei", f);
    std::fclose(f);
    EXPECT_EQ(dir.lese("text.txt"), "eins\r\nzwei\r\r\n\r\ndrei");

    f = Dos_fopen("text.txt", "a");
    std::fputs("\n", f);
    std::fclose(f);
    EXPECT_EQ(dir.lese("text.txt"), "eins\r\nzwei\r\r\n\r\ndrei\r\n");

    // reading translates CR LF back, a lone CR stays, Ctrl-Z ends the text
    dir.schreibe("lesen.txt", std::string("a\r\nb\rc\r\n\r\nd\x1A" "danach", 14));
    EXPECT_EQ(Lese("lesen.txt", "r"), "a\nb\rc\n\nd");
    // binary mode leaves the bytes alone
    EXPECT_EQ(Lese("lesen.txt").size(), 14u);
}

TEST_F(Dos_Test, TextModeCrLfSplitAcrossReadBuffers)
{
    // a CR LF pair on the boundary of the reader's 4096-byte chunks
    std::string roh(4095, 'x');
    roh += "\r\n";
    roh += "y";
    dir.schreibe("lang.txt", roh);
    EXPECT_EQ(Lese("lang.txt", "rt"), std::string(4095, 'x') + "\ny");
}

TEST_F(Dos_Test, SeekAndTellInBinaryStreams)
{
    FILE* f = Dos_fopen("save\\spiel20\\game.ek", "r+b");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fseek(f, 4, SEEK_SET), 0);
    EXPECT_EQ(std::fgetc(f), '4');
    EXPECT_EQ(std::ftell(f), 5);
    std::fseek(f, -1, SEEK_END);
    EXPECT_EQ(std::fgetc(f), '9');
    std::fseek(f, 0, SEEK_SET);
    std::fputc('A', f);
    std::fclose(f);
    EXPECT_EQ(dir.lese("save/spiel20/game.ek"), "A123456789");
}

TEST_F(Dos_Test, ShareModesBetweenOpenStreams)
{
    FILE* exklusiv = Dos_sopen("elfm.cfg", "r+b", DOS_SH_DENYRW);
    ASSERT_NE(exklusiv, nullptr);
    EXPECT_EQ(Dos_fopen("ELFM.CFG", "rb"), nullptr);
    EXPECT_EQ(Dos_sopen("elfm.cfg", "rb", DOS_SH_DENYNO), nullptr);
    EXPECT_NE(Dos_Create("elfm.cfg", 0), 0);  // a create would empty it
    EXPECT_EQ(dir.lese("elfm.cfg"), "3");
    std::fclose(exklusiv);

    FILE* leser = Dos_sopen("elfm.cfg", "rb", DOS_SH_DENYWR);
    ASSERT_NE(leser, nullptr);
    FILE* zweiter = Dos_fopen("elfm.cfg", "rb");
    EXPECT_NE(zweiter, nullptr);
    EXPECT_EQ(Dos_fopen("elfm.cfg", "ab"), nullptr);
    // an open that denies reading is refused while someone reads
    EXPECT_EQ(Dos_sopen("elfm.cfg", "rb", DOS_SH_DENYRD), nullptr);
    std::fclose(zweiter);
    std::fclose(leser);
    FILE* schreiber = Dos_fopen("elfm.cfg", "ab");
    EXPECT_NE(schreiber, nullptr);
    std::fclose(schreiber);
}

TEST_F(Dos_Test, AFileShowsAnotherStandOnceItChanged)
{
    const char* pfad = "C:\\ELFM\\SAVE\\SPIEL20\\GAME.EK";
    Dos_Stand vorher, strom, danach;
    ASSERT_TRUE(Dos_Datei_Stand(pfad, vorher));
    EXPECT_EQ(vorher.groesse, 10u);
    FILE* f = Dos_fopen(pfad, "rb");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(Dos_Strom_Stand(f, strom));
    EXPECT_EQ(strom, vorher) << "the stream's file as it was opened";
    std::fclose(f);
    EXPECT_FALSE(Dos_Strom_Stand(f, strom)) << "a closed stream has none";
    ASSERT_TRUE(Dos_Datei_Stand(pfad, danach));
    EXPECT_EQ(danach, vorher) << "reading changes nothing";

    // written in place (one tick of the file system's clock may not have
    // passed: the length tells), and replaced by a file of the old length
    FILE* w = Dos_fopen(pfad, "r+b");
    ASSERT_NE(w, nullptr);
    std::fputs("98765432109", w);
    std::fclose(w);
    ASSERT_TRUE(Dos_Datei_Stand(pfad, danach));
    EXPECT_EQ(danach.groesse, 11u);
    EXPECT_FALSE(danach == vorher);
    dir.schreibe("save/spiel20/neu.tmp", "0123456789");
    std::filesystem::rename(dir.datei("save/spiel20/neu.tmp"), dir.datei("save/spiel20/game.ek"));
    Dos_Stand ersetzt;
    ASSERT_TRUE(Dos_Datei_Stand(pfad, ersetzt));
    EXPECT_FALSE(ersetzt == danach) << "another file under the name";
    EXPECT_FALSE(ersetzt == vorher);

    EXPECT_FALSE(Dos_Datei_Stand("C:\\ELFM\\SAVE", ersetzt)) << "a directory";
    EXPECT_FALSE(Dos_Datei_Stand("C:\\ELFM\\SAVE\\FEHLT.DAT", ersetzt)) << "nothing";
    EXPECT_FALSE(Dos_Datei_Stand("C:\\ANDERS\\X", ersetzt)) << "outside the game";
}

TEST_F(Dos_Test, AStandHoldsOnlyWhenItsFileWasWrittenWellBeforeTheClockWasRead)
{
    // A file system stamps its changes to a step: to the second or two where
    // the times fall on whole seconds, to the kernel's tick or finer where
    // they show a fraction. A file written within that step of the reading
    // could be written again under the same times.
    const int64_t s = 1000000000;
    struct Fall {
        int64_t status;   // the stand's status time
        int64_t spaeter;  // the clock's reading after it
        bool haelt;
    } faelle[] = {
        {1000 * s + 123456789, 0, false},         {1000 * s + 123456789, s / 10, false},
        {1000 * s + 123456789, s / 10 + 1, true}, {1000 * s + 123456789, 10 * s, true},
        {1000 * s, s / 10 + 1, false},            {1000 * s, 2 * s, false},
        {1000 * s, 2 * s + 1, true},              {1000 * s, 10 * s, true},
    };
    for (const Fall& f : faelle) {
        Dos_Stand stand;
        stand.status_ns = f.status;
        EXPECT_EQ(Dos_Stand_Haelt(stand, f.status + f.spaeter), f.haelt) << f.status << " + " << f.spaeter;
    }
    // the file clock: a file written just now does not hold, one written long ago does
    dir.schreibe("save/spiel20/neu.dat", "0123456789");
    Dos_Stand stand;
    ASSERT_TRUE(Dos_Datei_Stand("C:\\ELFM\\SAVE\\SPIEL20\\NEU.DAT", stand));
    Dos_Datei_Uhr_Vor(-10 * s);
    EXPECT_FALSE(Dos_Stand_Haelt(stand, Dos_Datei_Uhr()));
    Dos_Datei_Uhr_Vor(10 * s);
    EXPECT_TRUE(Dos_Stand_Haelt(stand, Dos_Datei_Uhr()));
    Dos_Datei_Uhr_Vor(0);
}

TEST_F(Dos_Test, DirectoriesAreNoFiles)
{
    EXPECT_EQ(Dos_fopen("grafik", "rb"), nullptr);
    EXPECT_EQ(Dos_fopen("grafik", "wb"), nullptr);
    EXPECT_TRUE(Dos_Exists("GRAFIK"));
    EXPECT_TRUE(Dos_Exists("C:\\"));
    EXPECT_FALSE(Dos_Exists("nichts"));
}

TEST_F(Dos_Test, CurrentDirectory)
{
    char buf[256];
    EXPECT_STREQ(Dos_Getcwd(buf, sizeof buf), "C:\\ELFM");
    EXPECT_EQ(Dos_Chdir("save\\Spiel20"), 0);
    EXPECT_STREQ(Dos_Getcwd(buf, sizeof buf), "C:\\ELFM\\SAVE\\SPIEL20");
    EXPECT_EQ(Lese("game.ek"), "0123456789");
    EXPECT_EQ(Lese("..\\..\\elfm.cfg"), "3");
    EXPECT_EQ(Dos_Chdir("nichts"), -1);
    EXPECT_STREQ(Dos_Getcwd(buf, sizeof buf), "C:\\ELFM\\SAVE\\SPIEL20");
    EXPECT_EQ(Dos_Chdir("\\"), 0);
    EXPECT_STREQ(Dos_Getcwd(buf, sizeof buf), "C:\\");
    EXPECT_EQ(Lese("elfm.cfg"), "(missing)");
    EXPECT_EQ(Dos_Chdir("elfm"), 0);
    EXPECT_STREQ(Dos_Getcwd(buf, 5), "C:\\E");  // cut to the buffer
    EXPECT_EQ(Dos_Set_Drive(3), 26);
    EXPECT_EQ(Dos_Get_Drive(), 3);
}

TEST_F(Dos_Test, FindFirstNextListsWhatDosWouldShow)
{
    dir.schreibe("save/langer_name.txt", "");
    dir.schreibe("save/a.b.c", "");
    dir.schreibe("save/leer zeichen", "");
    dir.schreibe("save/Kalender.tmp", "123");
    dir.schreibe("save/news1.nws", "");
    dir.schreibe("save/spiel1/x", "");
    struct Fall {
        const char* muster;
        int attribut;
        std::vector<std::string> namen;
    } faelle[] = {
        {"save\\*.*", DOS_A_NORMAL, {"KALENDER.TMP", "NEWS1.NWS"}},
        {"save\\*.*", DOS_A_SUBDIR, {".", "..", "KALENDER.TMP", "NEWS1.NWS", "SPIEL1", "SPIEL20"}},
        {"save\\spiel*.*", DOS_A_SUBDIR, {"SPIEL1", "SPIEL20"}},
        {"save\\spiel?", DOS_A_SUBDIR, {"SPIEL1"}},
        {"save\\*.NWS", DOS_A_NORMAL, {"NEWS1.NWS"}},
        {"save\\*", DOS_A_NORMAL, {}},  // DOS: "*" alone is a name without extension
        {"save\\kalender.tmp", DOS_A_NORMAL, {"KALENDER.TMP"}},
        {"C:\\*.*", DOS_A_SUBDIR, {"ELFM"}},
        {"C:\\*.*", DOS_A_NORMAL, {}},
        {"nichts\\*.*", DOS_A_SUBDIR, {}},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Finde_Alle(f.muster, f.attribut), f.namen) << f.muster;

    Dos_Find f;
    ASSERT_EQ(Dos_Findfirst("save\\kalender.tmp", 0, &f), 0);
    EXPECT_EQ(f.size, 3u);
    EXPECT_EQ(f.attrib & DOS_A_SUBDIR, 0);
    EXPECT_NE(Dos_Findnext(&f), 0);
}

TEST(Dos_Namen, EightDotThree)
{
    struct Fall {
        const char* name;
        bool passt;
    } faelle[] = {
        {"ELFM.CFG", true},  {"a", true},          {"12345678.123", true}, {"123456789", false},
        {"a.1234", false},   {"a.b.c", false},     {"a.", false},          {".cfg", false},
        {"leer z", false},   {"m_01-x~1.pc", true}, {"ä.txt", false},       {"a+b", false},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Dos_Name_83(f.name), f.passt) << f.name;

    struct Muster {
        const char* muster;
        const char* name;
        bool passt;
    } muster[] = {
        {"*.*", "A.B", true},          {"*.*", "ABC", true},          {"*", "ABC", true},
        {"*", "ABC.TXT", false},       {"A?C.*", "ABC.TXT", true},    {"A?C.*", "AC.TXT", false},
        {"SPIEL*.*", "SPIEL20", true}, {"*.PCX", "M01.pcx", true},    {"M*1.PCX", "MXYZ.PCX", true},
        {"?", "AB", false},            {"*.*", "..", true},           {"A*", "..", false},
    };
    for (const Muster& m : muster) EXPECT_EQ(Dos_Muster_Passt(m.muster, m.name), m.passt) << m.muster << " " << m.name;
}

TEST(Dos_Speicher, BlocksFitIntoConventionalMemory)
{
    Dos_Reset();
    uint32_t frei = Dos_Block_Frei();
    uint16_t a = Dos_Block_Alloc(2048);
    uint16_t b = Dos_Block_Alloc(1024);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(Dos_Block_Frei(), frei - 3072);
    ASSERT_NE(Dos_Block_Speicher(a), nullptr);
    std::memset(Dos_Block_Speicher(a), 0xAB, 2048 * 16);
    EXPECT_EQ(Dos_Block_Alloc(Dos_Block_Frei() + 1), 0);
    EXPECT_TRUE(Dos_Block_Free(a));
    EXPECT_FALSE(Dos_Block_Free(a));
    EXPECT_FALSE(Dos_Block_Free(0));
    EXPECT_EQ(Dos_Block_Speicher(a), nullptr);
    EXPECT_EQ(Dos_Block_Frei(), frei - 1024);
    Dos_Reset();
    EXPECT_EQ(Dos_Block_Frei(), frei);
}

TEST(Dos_Speicher, HeapBudget)
{
    Dos_Heap_Budget(1000);
    void* a = Dos_Heap_Alloc(600);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Dos_Heap_Frei(), 400u);
    EXPECT_EQ(Dos_Heap_Alloc(401), nullptr);
    void* b = Dos_Heap_Alloc(400);
    EXPECT_NE(b, nullptr);
    EXPECT_EQ(Dos_Heap_Frei(), 0u);
    Dos_Heap_Free(a);
    Dos_Heap_Free(b);
    EXPECT_EQ(Dos_Heap_Frei(), 1000u);

    setenv("ELFMARK_FREE_MEMORY", "5000000", 1);
    Dos_Heap_Budget(0);
    EXPECT_EQ(Dos_Heap_Frei(), 5000000u);
    for (const char* falsch : {"", "abc", "-5", "12x", "0"}) {
        setenv("ELFMARK_FREE_MEMORY", falsch, 1);
        Dos_Heap_Budget(0);
        EXPECT_GT(Dos_Heap_Frei(), 80000000u) << falsch;  // plenty
    }
    unsetenv("ELFMARK_FREE_MEMORY");
    Dos_Heap_Budget(0);
}

#if defined(__GLIBC__) && !defined(ELF_SANITIZE)
// The start-up memory check takes and frees blocks of 4 MB. A scene's large
// buffers taken after it must still go back to the system when freed, not
// stay as resident heap pages for the rest of the run; the smaller pictures
// and buffers a screen takes again and again stay in the heap from one use to
// the next instead of coming fresh from the kernel each time.
TEST(Dos_Speicher, LargeBlocksGoBackToTheSystemAndSmallerOnesStayInTheHeap)
{
    Dos_Heap_Budget(0);
    Dos_Heap_Free(Dos_Heap_Alloc(4000000));
    for (size_t groesse : {size_t(1) << 20, size_t(3) << 20}) {
        const size_t vorher = mallinfo2().hblkhd;
        void* p = Dos_Heap_Alloc(groesse);
        ASSERT_NE(p, nullptr);
        EXPECT_GE(mallinfo2().hblkhd, vorher + groesse) << groesse;  // pages of its own
        Dos_Heap_Free(p);
        EXPECT_EQ(mallinfo2().hblkhd, vorher) << groesse;  // and they are given back
    }
    for (size_t groesse : {size_t(128) << 10, size_t(600) << 10}) {
        const size_t eigene = mallinfo2().hblkhd;
        Dos_Heap_Free(Dos_Heap_Alloc(groesse));
        const size_t heap = mallinfo2().arena;
        void* p = Dos_Heap_Alloc(groesse);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(mallinfo2().hblkhd, eigene) << groesse;  // no pages of its own
        Dos_Heap_Free(p);
        EXPECT_EQ(mallinfo2().arena, heap) << groesse;  // the heap keeps them for the next use
    }
}
#endif

TEST(Dos_Break, CtrlCIsHarmlessWhileTheHookIsOn)
{
    Dos_Break_Hook(true);
    EXPECT_TRUE(Dos_Break_Hook_An());
    std::raise(SIGINT);  // would end the test program without the hook
    Dos_Break_Hook(false);
    EXPECT_FALSE(Dos_Break_Hook_An());
    struct sigaction jetzt;
    sigaction(SIGINT, nullptr, &jetzt);
    EXPECT_NE(jetzt.sa_handler, SIG_IGN);
}
