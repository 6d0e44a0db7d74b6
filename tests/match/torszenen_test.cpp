#include "match/torszenen.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "match/spielzustand.h"
#include "match/szene_aufnahme.h"
#include "match/torszenen_rahmen.h"
#include "platform/dos/dos.h"
#include "support/datei_aenderungen.h"
#include "system/pfade.h"
#include "world/saison_stand.h"
#include "world/zufall.h"

namespace fs = std::filesystem;

namespace {

class Torszenen_Test : public Torszenen_Rahmen {};

TEST_F(Torszenen_Test, Scene_File_Names_Group_Three_Digits)
{
    struct Fall {
        int32_t n;
        const char* name;
    };
    const Fall faelle[] = {{0, "0"}, {7, "7"}, {999, "999"}, {1000, "1.000"}, {12345, "12.345"}, {1234567, "1.234.567"}};
    for (const Fall& f : faelle) {
        char name[16];
        EXPECT_STREQ(Get_Torszene_Name(name, f.n), f.name) << f.n;
    }
}

TEST_F(Torszenen_Test, First_Goal_Of_A_Season_Is_File_0_With_Its_Index_Line)
{
    fs::remove_all(Slot());  // the slot's directory is made with the archive's
    Kalender_Cursor = 77;
    Spielzustand.Minute = 23;
    Aufnahme(2);
    EXPECT_EQ(Save_Torszene(torsch, 4, 9, 100, 4095, 1, 1, 20, 4095, nullptr), 1);
    EXPECT_EQ(Index(), "100 4095 4 9 77 23 0 1 0\r\n");
    EXPECT_TRUE(fs::exists(Archiv() / "0"));
    EXPECT_FALSE(fs::exists(Archiv() / "list.da0"));

    // a goal that was not recorded is stored with its header alone, as the next number
    Szenen_Aufnahme = Free_Szene_Aufnahme();
    Spielzustand.Minute = 80;
    EXPECT_EQ(Save_Torszene(torsch, 4, 9, 101, 100, 1, 0, 20, 4095, nullptr), 2);
    EXPECT_EQ(Index(), "100 4095 4 9 77 23 0 1 0\r\n101 100 4 9 77 80 1 0 1\r\n");
    EXPECT_EQ(fs::file_size(Archiv() / "1"), size_t(8 + AUFNAHME_ERSTER_FRAME));
    EXPECT_EQ(Szenen_Aufnahme, nullptr);
}

TEST_F(Torszenen_Test, Scene_1000_Is_File_1_000)
{
    Schreib(Archiv() / "list.dat", "1 2 3 4 5 6 7 8 999\r\n");
    Aufnahme(1);
    EXPECT_EQ(Save_Torszene(torsch, 3, 4, 1, 2, 1, 0, 10, 5, nullptr), 1001);
    EXPECT_TRUE(fs::exists(Archiv() / "1.000"));
    const std::string index = Index();
    EXPECT_EQ(index.substr(index.size() - 7), " 1000\r\n");
}

// A damaged index whose numbers run past what a scene file can be named
// never gives a new scene the file of an old one: a number out of range is
// a damaged line, and at the last number nothing more is stored.
TEST_F(Torszenen_Test, Numbers_Past_The_Last_File_Never_Reuse_An_Old_File)
{
    struct Fall {
        const char* index;
        int antwort;  // Save_Torszene: the new number + 1, 0 nothing stored
        const char* datei;
    };
    const Fall faelle[] = {
        {"1 2 3 4 5 6 7 8 0\r\n1 2 3 4 5 6 7 8 2147483645\r\n", 2147483647, "2.147.483.646"},
        {"1 2 3 4 5 6 7 8 0\r\n1 2 3 4 5 6 7 8 2147483646\r\n", 0, nullptr},
        {"1 2 3 4 5 6 7 8 0\r\n1 2 3 4 5 6 7 8 2147483647\r\n", 0, nullptr},
        {"1 2 3 4 5 6 7 8 0\r\n1 2 3 4 5 6 7 8 4294967295\r\n", 2, "1"},
        {"1 2 3 4 5 6 7 8 0\r\n1 2 3 4 5 6 7 8 9223372036854775807\r\n", 2, "1"},
        {"1 2 3 4 5 6 7 8 0\r\n1 2 3 4 5 6 7 8 -7\r\n", 2, "1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.index);
        fs::remove_all(Archiv());
        fs::create_directories(Archiv());
        Schreib(Archiv() / "list.dat", f.index);
        Torszenen_Vergessen();
        Schreib(Archiv() / "0", "alt");
        Aufnahme(1);
        EXPECT_EQ(Save_Torszene(torsch, 3, 4, 1, 2, 1, 0, 10, 5, nullptr), f.antwort);
        EXPECT_EQ(Lies(Archiv() / "0"), "alt");
        if (f.datei) {
            EXPECT_TRUE(fs::exists(Archiv() / f.datei));
        } else {
            EXPECT_EQ(Index(), f.index);
        }
    }
}

TEST_F(Torszenen_Test, Scene_File_Holds_The_Recording_As_In_Memory)
{
    Aufnahme(3);
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 1, 2, 1, 0, 10, 5, nullptr), 1);
    const int32_t l = Szenen_Aufnahme->laenge;
    EXPECT_EQ(l, AUFNAHME_ERSTER_FRAME + 3 * SZENEN_FRAME_GROESSE + 4);
    const std::string datei = Lies(Archiv() / "0");
    ASSERT_EQ(datei.size(), size_t(8 + l));
    EXPECT_EQ(datei.substr(0, 4), "ELTZ");
    EXPECT_EQ(uint32_t(uint8_t(datei[4]) | uint8_t(datei[5]) << 8 | uint8_t(datei[6]) << 16 | uint8_t(datei[7]) << 24),
              uint32_t(l));
    EXPECT_EQ(std::memcmp(datei.data() + 8, Szenen_Aufnahme->daten, size_t(l)), 0);

    int32_t laenge = 0;
    uint8_t* zurueck = Load_Torszene(torsch, 0, &laenge);
    ASSERT_TRUE(zurueck);
    ASSERT_EQ(laenge, l);
    EXPECT_EQ(std::memcmp(zurueck, Szenen_Aufnahme->daten, size_t(l)), 0);
    Free_Torszene(zurueck);
}


TEST_F(Torszenen_Test, Damaged_Scene_Files_Are_Refused)
{
    Aufnahme(1);
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 1, 2, 1, 0, 10, 5, nullptr), 1);
    const std::vector<std::string> faelle = Beschaedigte_Szenen();
    std::string ecke = Lies(Archiv() / "0");  // the grid's far corner is on it
    ecke[ERSTER_FRAME + FRAME_SPALTEN + 22] = char(43);
    ecke[ERSTER_FRAME + FRAME_ZEILEN + 4] = char(24);
    Schreib(Archiv() / "0", ecke);
    uint8_t* geladen = Load_Torszene(torsch, 0);
    EXPECT_TRUE(geladen);
    Free_Torszene(geladen);
    for (const std::string& inhalt : faelle) {
        if (inhalt.empty()) fs::remove(Archiv() / "0");
        else Schreib(Archiv() / "0", inhalt);
        int32_t laenge = 5;
        EXPECT_EQ(Load_Torszene(torsch, 0, &laenge), nullptr) << inhalt.size();
        EXPECT_EQ(laenge, 0);
    }
}

TEST_F(Torszenen_Test, Look_Up_Skips_And_Delete_Takes_Every_Match)
{
    // scorer 7 three times among others, and a line that is no entry
    Schreib(Archiv() / "list.dat",
            "7 1 2 3 10 5 1 0 0\r\n8 1 2 3 10 6 2 0 1\r\nkaputt\r\n7 1 4 2 11 7 0 1 2\r\n7 1 2 5 12 8 1 1 3\r\n");
    for (int n : {0, 1, 2, 3}) Schreib(Archiv() / std::to_string(n), "x");

    struct Fall {
        int skip;
        int nummer;
    };
    for (const Fall& f : {Fall{0, 0}, Fall{1, 2}, Fall{2, 3}}) {
        const Torszenen_Abfrage a = Suche(7, -1, -1, f.skip);
        EXPECT_EQ(a.ueberspringen, -1) << f.skip;
        EXPECT_EQ(a.nummer, f.nummer) << f.skip;
        EXPECT_EQ(a.treffer, 3) << f.skip;
    }
    EXPECT_NE(Suche(7, -1, -1, 3).ueberspringen, -1);  // there is no fourth
    // a club on either side
    EXPECT_EQ(Suche(-1, 2, 2, 0).treffer, 4);
    EXPECT_EQ(Suche(-1, 2, 3, 0).treffer, 2);
    const Torszenen_Abfrage erster = Suche(-1, 4, -1, 0);
    EXPECT_EQ(erster.nummer, 2);
    EXPECT_EQ(erster.minute, 7);
    EXPECT_EQ(erster.tore_gast, 1);

    Torszenen_Abfrage alle;
    alle.schuetze = 7;
    alle.ueberspringen = -2;
    EXPECT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_LOESCHEN, &alle, 1), 1);
    EXPECT_EQ(alle.treffer, 3);
    EXPECT_EQ(Index(), "8 1 2 3 10 6 2 0 1\r\nkaputt\r\n");
    for (int n : {0, 2, 3}) EXPECT_FALSE(fs::exists(Archiv() / std::to_string(n))) << n;
    EXPECT_TRUE(fs::exists(Archiv() / "1"));
    EXPECT_FALSE(fs::exists(Archiv() / "list.da0"));

    // the numbering goes on from the highest number left
    Torszenen_Abfrage neu;
    neu.schuetze = 9;
    EXPECT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_ANHAENGEN, &neu, 1), 1);
    EXPECT_EQ(neu.nummer, 2);
}

TEST_F(Torszenen_Test, An_Index_That_Cannot_Be_Rewritten_Stays)
{
    Schreib(Archiv() / "list.dat", "7 1 2 3 10 5 1 0 0\r\n");
    fs::create_directories(Archiv() / "list.da0");  // the temporary file cannot be made
    // appending needs no rewrite
    Torszenen_Abfrage a;
    a.schuetze = 9;
    EXPECT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_ANHAENGEN, &a, 1), 1);
    Torszenen_Abfrage d;
    d.schuetze = 7;
    d.ueberspringen = -2;
    EXPECT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_LOESCHEN, &d, 1), 0);
    EXPECT_EQ(Index(), "7 1 2 3 10 5 1 0 0\r\n9 0 -1 -1 -1 0 0 0 1\r\n");
}

TEST_F(Torszenen_Test, Appending_Numbers_On_From_The_Index_As_It_Stands)
{
    auto anhaengen = [&](int schuetze) {
        Torszenen_Abfrage a;
        a.schuetze = schuetze;
        EXPECT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_ANHAENGEN, &a, 1), 1);
        return a.nummer;
    };
    // a last line without its line end is torn (a write cut short: its
    // number may have been 41) and cut away; one that lost only its LF gets
    // it before the new line
    Schreib(Archiv() / "list.dat", "7 1 2 3 10 5 1 0 3\r\n7 1 2 3 10 5 1 0 4");
    EXPECT_EQ(anhaengen(9), 4);
    EXPECT_EQ(Index(), "7 1 2 3 10 5 1 0 3\r\n9 0 -1 -1 -1 0 0 0 4\r\n");
    Schreib(Archiv() / "list.dat", "7 1 2 3 10 5 1 0 4\r");
    Torszenen_Vergessen();
    EXPECT_EQ(anhaengen(9), 5);
    EXPECT_EQ(anhaengen(8), 6);
    EXPECT_EQ(Index(), "7 1 2 3 10 5 1 0 4\r\n9 0 -1 -1 -1 0 0 0 5\r\n8 0 -1 -1 -1 0 0 0 6\r\n");
    // another index laid in its place (a game loaded) is read afresh, also
    // when it is as long as the last one
    Schreib(Archiv() / "list.dat", "7 1 2 3 9 5 1 0 40\r\n9 0 -1 -1 -1 0 0 0 5\r\n8 0 -1 -1 -1 0 0 0 6\r\n");
    Torszenen_Vergessen();
    EXPECT_EQ(anhaengen(9), 41);
    fs::remove(Archiv() / "list.dat");
    Torszenen_Vergessen();
    EXPECT_EQ(anhaengen(9), 0);
    // a deleted line is not numbered again
    Torszenen_Abfrage d;
    d.nummer = 0;
    d.schuetze = 9;
    EXPECT_EQ(anhaengen(3), 1);
    EXPECT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_LOESCHEN, &d, 1), 1);
    EXPECT_EQ(anhaengen(4), 2);
    EXPECT_EQ(Index(), "3 0 -1 -1 -1 0 0 0 1\r\n4 0 -1 -1 -1 0 0 0 2\r\n");
}

// While a day's matches run the archives collect their scenes and write them
// at the day's end; whoever reads an archive before sees it complete, and
// what is written in the end is what writing each scene at once gives.
TEST_F(Torszenen_Test, A_Match_Days_Scenes_Reach_The_Archive_As_If_Written_At_Once)
{
    char spschau[PFAD_LAENGE];
    Get_Spielstand_Pfad(spschau, "spschau");
    const std::string vorher = "7 1 2 3 10 5 1 0 4\r\n";
    auto anfangen = [&] {
        fs::remove_all(Slot());
        Torszenen_Vergessen();
        Schreib(Archiv() / "list.dat", vorher);
        Schreib(Archiv("spschau") / "list.dat", "");
        // a longer file of last season under the first new number
        Schreib(Archiv() / "5", std::string(30000, 'x'));
    };
    // four scenes into each archive, the second and fourth without frames
    auto speichern = [&] {
        for (int i = 0; i < 4; i++) {
            Spielzustand.Minute = uint8_t(10 * i);
            if (i % 2 == 0) Aufnahme(i + 1);
            EXPECT_GT(Save_Torszene(torsch, 3, 4, 20 + i, 4095, 1, 0, 10, 5, nullptr), 0);
            EXPECT_GT(Save_Torszene(spschau, 3, 4, 20 + i, 4095, i % 2, 0, 10, 5, nullptr), 0);
            Szenen_Aufnahme = Free_Szene_Aufnahme();
        }
    };
    auto archiv_inhalt = [&](const char* name) {
        std::vector<std::pair<std::string, std::string>> dateien;
        for (const auto& e : fs::directory_iterator(Archiv(name)))
            dateien.emplace_back(e.path().filename().string(), Lies(e.path()));
        std::sort(dateien.begin(), dateien.end());
        return dateien;
    };

    anfangen();
    speichern();
    const auto torsch_einzeln = archiv_inhalt("torsch");
    ASSERT_EQ(torsch_einzeln.size(), 5u);

    anfangen();
    Torszenen_Puffern();
    speichern();
    EXPECT_EQ(Index(), vorher) << "nothing written while the matches run";
    EXPECT_EQ(Lies(Archiv() / "5").size(), 30000u);
    // a look-up in the middle of the day finds the day's goals, numbered on
    // from the index
    const Torszenen_Abfrage a = Suche(22, -1, -1, 0);
    EXPECT_EQ(a.ueberspringen, -1);
    EXPECT_EQ(a.nummer, 7);
    EXPECT_EQ(a.minute, 20);
    int32_t laenge = 0;
    uint8_t* szene = Load_Torszene(torsch, 8, &laenge);
    EXPECT_TRUE(szene && laenge == AUFNAHME_ERSTER_FRAME) << "the fourth goal, its header alone";
    Free_Torszene(szene);
    // the day's chances go with their index, unwritten; the next chance is
    // numbered from the index as it then is
    Torszenen_Verwerfen(spschau);
    EXPECT_EQ(Torszenen_Index_Loeschen(spschau), 0);
    EXPECT_FALSE(fs::exists(Archiv("spschau") / "list.dat"));
    Torszenen_Schreiben();
    EXPECT_EQ(archiv_inhalt("torsch"), torsch_einzeln);
    EXPECT_TRUE(archiv_inhalt("spschau").empty());
    EXPECT_EQ(Save_Torszene(spschau, 3, 4, 1, 4095, 0, 0, 10, 5, nullptr), 1);
    const std::string chancen = Index("spschau");
    EXPECT_EQ(std::count(chancen.begin(), chancen.end(), '\n'), 1);
    EXPECT_EQ(chancen.substr(chancen.size() - 4), " 0\r\n");
}

// The day's block keeps its room for the next day: the next day's files
// hold their own scenes only, and the files of the day before stay.
TEST_F(Torszenen_Test, The_Next_Match_Day_Writes_Only_Its_Own_Scenes)
{
    fs::remove_all(Slot());
    Torszenen_Vergessen();
    Schreib(Archiv() / "list.dat", "");
    auto dateien = [&] {
        std::map<std::string, std::string> d;
        for (const auto& e : fs::directory_iterator(Archiv())) d[e.path().filename().string()] = Lies(e.path());
        return d;
    };
    // a long first day: three scenes with many frames
    Torszenen_Puffern();
    for (int i = 0; i < 3; i++) {
        Aufnahme(40);
        ASSERT_EQ(Save_Torszene(torsch, 3, 4, 20 + i, 4095, 1, 0, 10, 5, nullptr), i + 1);
        Szenen_Aufnahme = Free_Szene_Aufnahme();
    }
    Torszenen_Schreiben();
    const auto erster_tag = dateien();
    ASSERT_EQ(erster_tag.size(), 4u);
    // a short second day: one goal with its header alone
    Torszenen_Puffern();
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 30, 4095, 1, 0, 10, 5, nullptr), 4);
    Torszenen_Schreiben();
    const auto zweiter_tag = dateien();
    ASSERT_EQ(zweiter_tag.size(), 5u);
    for (const char* n : {"0", "1", "2"}) EXPECT_EQ(zweiter_tag.at(n), erster_tag.at(n)) << n;
    EXPECT_EQ(zweiter_tag.at("3").size(), size_t(8 + AUFNAHME_ERSTER_FRAME));
    int32_t laenge = 0;
    uint8_t* szene = Load_Torszene(torsch, 3, &laenge);
    ASSERT_NE(szene, nullptr);
    EXPECT_EQ(laenge, AUFNAHME_ERSTER_FRAME);
    EXPECT_EQ(Get_Aufnahme_Wort(szene, size_t(laenge), KOPF_SCHUETZE), 30);
    Free_Torszene(szene);
}

// A season's scene numbers start at 0 again over last season's files: a
// file the game knows it wrote is opened as it is, and what lands on the
// disk is the same as over files it knows nothing of (a shorter scene cut
// to its length, a longer one whole, a file deleted meanwhile made again).
TEST_F(Torszenen_Test, A_New_Season_Over_Last_Seasons_Files_Writes_What_It_Would_Unknown)
{
    auto tag = [&](std::initializer_list<int> frames) {
        Torszenen_Puffern();
        for (int f : frames) {
            if (f > 0) Aufnahme(f);
            EXPECT_GT(Save_Torszene(torsch, 3, 4, 20 + f, 4095, 1, 0, 10, 5, nullptr), 0);
            Szenen_Aufnahme = Free_Szene_Aufnahme();
        }
        Torszenen_Schreiben();
    };
    auto dateien = [&] {
        std::vector<std::pair<std::string, std::string>> d;
        for (const auto& e : fs::directory_iterator(Archiv()))
            d.emplace_back(e.path().filename().string(), Lies(e.path()));
        std::sort(d.begin(), d.end());
        return d;
    };
    auto zwei_saisons = [&](bool vergessen) {
        fs::remove_all(Slot());
        Torszenen_Vergessen();
        tag({6, 0, 1, 4});
        Torszenen_Index_Loeschen(torsch);
        if (vergessen) Torszenen_Vergessen();
        fs::remove(Archiv() / "2");
        tag({0, 5, 3, 2, 1});
        return dateien();
    };
    const auto bekannt = zwei_saisons(false);
    const auto unbekannt = zwei_saisons(true);
    ASSERT_EQ(bekannt.size(), 6u);
    EXPECT_EQ(bekannt, unbekannt);
    EXPECT_EQ(Lies(Archiv() / "0").size(), size_t(8 + AUFNAHME_ERSTER_FRAME)) << "the header alone over six frames";
}

// Another hand changes an archive behind the game's back: its index cut
// inside its last line, replaced by a copy numbered 100 higher, its folder
// deleted (also after the season start deleted its index), or an index laid
// where the day's end deleted the day's chances. Whether the change comes
// between two match days, after quiet days whose ends found the chance
// folder long unchanged, or while the second day's scenes wait, the second
// day leaves the archives as a game started afresh after the change leaves
// them: every goal kept under a number of its own, the chances' index gone.
TEST_F(Torszenen_Test, An_Archive_Changed_By_Another_Hand_Is_Written_As_A_Fresh_Start_Writes_It)
{
    char spschau[PFAD_LAENGE];
    Get_Spielstand_Pfad(spschau, "spschau");
    // three goals and three chances a day, every other one recorded
    auto szenen = [&](int tag) {
        Kalender_Cursor = 70 + tag;
        for (int i = 0; i < 3; i++) {
            Spielzustand.Minute = uint8_t(20 * i + tag);
            Zufall_Spiel_Zustand = 100 * tag + i;
            if (i % 2 == 0) Aufnahme(i + tag);
            EXPECT_GT(Save_Torszene(torsch, 3, 4, 10 * tag + i, 4095, 1, 0, 10, 5, nullptr), 0);
            EXPECT_GT(Save_Torszene(spschau, 3, 4, 10 * tag + i, 4095, 0, 0, 10, 5, nullptr), 0);
            Szenen_Aufnahme = Free_Szene_Aufnahme();
        }
    };
    // the day's end as the match day has it: the chances go with their index
    auto tagesende = [&] {
        Torszenen_Verwerfen(spschau);
        Torszenen_Index_Loeschen(spschau);
        Torszenen_Schreiben();
    };
    struct Fall {
        const char* was;
        const char* archiv;  // the archive changed
        bool saisonstart;    // the season start deleted the goals' index after the first day
        void (*aendern)(const fs::path& ordner);
    };
    const Fall faelle[] = {
        {"the index cut inside its last line", "torsch", false,
         [](const fs::path& o) {
             const std::string alt = Lies(o / "list.dat");
             Schreib(o / "list.dat", alt.substr(0, alt.size() - 4));
         }},
        {"the index replaced by a copy numbered 100 higher", "torsch", false,
         [](const fs::path& o) {
             std::string kopie, zeile;
             std::istringstream alt(Lies(o / "list.dat"));
             while (std::getline(alt, zeile)) {
                 const size_t blank = zeile.rfind(' ');
                 kopie += zeile.substr(0, blank + 1) + std::to_string(std::stol(zeile.substr(blank + 1)) + 100) + "\r\n";
             }
             Schreib(o / "list.dat", kopie);
         }},
        {"the folder deleted", "torsch", false, [](const fs::path& o) { fs::remove_all(o); }},
        {"the folder deleted after the season start", "torsch", true, [](const fs::path& o) { fs::remove_all(o); }},
        {"an index laid where the day's end deleted it", "spschau", false,
         [](const fs::path& o) { Schreib(o / "list.dat", "1 4095 3 4 70 5 0 0 0\r\n"); }},
    };
    enum Wann { ZWISCHEN_DEN_TAGEN, FRISCH, WAEHREND_DES_TAGES, NACH_RUHETAGEN };
    auto archive = [&](const Fall& f, Wann wann) {
        fs::remove_all(Slot());
        Torszenen_Vergessen();
        Torszenen_Puffern();
        szenen(1);
        tagesende();
        if (f.saisonstart) Torszenen_Index_Loeschen(torsch);
        // days without a goal or a chance, their files long written: the
        // chance folder's stand is kept at the first day's end and found
        // again at the next
        std::optional<Alte_Dateien> alt;
        if (wann == NACH_RUHETAGEN) {
            alt.emplace();
            for (int i = 0; i < 2; i++) {
                Torszenen_Puffern();
                tagesende();
            }
        }
        auto aendern = [&] { f.aendern(Archiv(f.archiv)); };
        if (wann != WAEHREND_DES_TAGES) aendern();
        if (wann == FRISCH) Torszenen_Vergessen();
        Torszenen_Puffern();
        szenen(2);
        if (wann == WAEHREND_DES_TAGES) aendern();
        tagesende();
        // each file by name: an index as its text, a scene file as its
        // length and a digest of its bytes
        std::map<std::string, std::string> dateien;
        for (const auto& e : fs::recursive_directory_iterator(Slot())) {
            if (!e.is_regular_file()) continue;
            const std::string inhalt = Lies(e.path());
            dateien[fs::relative(e.path(), Slot()).generic_string()] =
                e.path().filename() == "list.dat"
                    ? inhalt
                    : std::to_string(inhalt.size()) + " bytes, " + std::to_string(std::hash<std::string>{}(inhalt));
        }
        return dateien;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const auto frisch = archive(f, FRISCH);
        EXPECT_EQ(archive(f, ZWISCHEN_DEN_TAGEN), frisch);
        EXPECT_EQ(archive(f, WAEHREND_DES_TAGES), frisch);
        EXPECT_EQ(archive(f, NACH_RUHETAGEN), frisch);
        // the second day's goals each under a number no other line has, and
        // each number's file holds its goal
        std::map<long, int> nummern;
        std::string zeile;
        std::istringstream index(Index());
        while (std::getline(index, zeile)) nummern[std::stol(zeile.substr(zeile.rfind(' ') + 1))]++;
        for (int i = 0; i < 3; i++) {
            const Torszenen_Abfrage a = Suche(20 + i, -1, -1, 0);
            EXPECT_EQ(a.treffer, 1) << i;
            EXPECT_EQ(nummern[a.nummer], 1) << i;
            int32_t laenge = 0;
            uint8_t* szene = Load_Torszene(torsch, a.nummer, &laenge);
            EXPECT_TRUE(szene && Get_Aufnahme_Wort(szene, size_t(laenge), KOPF_SCHUETZE) == 20 + i) << i;
            Free_Torszene(szene);
        }
        EXPECT_FALSE(fs::exists(Archiv("spschau") / "list.dat"));
    }
}

// While it lives, the program meets the host's write bits as any user does:
// the super-user's override of them is dropped from the rights it acts with
// (and taken back afterwards), so a read-only file or folder refuses writes
// in a run as root too. For any other user nothing changes.
class Schreibrechte_Gelten {
public:
    Schreibrechte_Gelten()
    {
        if (::syscall(SYS_capget, &kopf_, alt_) != 0) return;
        __user_cap_data_struct ohne[2] = {alt_[0], alt_[1]};
        ohne[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        gesetzt_ = ::syscall(SYS_capset, &kopf_, ohne) == 0;
    }
    ~Schreibrechte_Gelten()
    {
        if (gesetzt_) ::syscall(SYS_capset, &kopf_, alt_);
    }
    Schreibrechte_Gelten(const Schreibrechte_Gelten&) = delete;
    Schreibrechte_Gelten& operator=(const Schreibrechte_Gelten&) = delete;

private:
    __user_cap_header_struct kopf_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct alt_[2] = {};
    bool gesetzt_ = false;
};

// Writes the archive refuses until the object goes: files or folders made
// read-only, a file held by another program that denies writing, a full
// disk.
class Verweigerung {
public:
    void Nur_Lesen(const fs::path& p)
    {
        if (!rechte_) rechte_.emplace();
        alt_.emplace_back(p, fs::status(p).permissions());
        fs::permissions(p, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }
    void Halten(const std::string& dos_pfad) { gehalten_.push_back(Dos_sopen(dos_pfad.c_str(), "rb", DOS_SH_DENYWR)); }
    void Platte_Voll() { Dos_Platte_Voll(true); }
    ~Verweigerung()
    {
        Dos_Platte_Voll(false);
        for (FILE* f : gehalten_)
            if (f) std::fclose(f);
        rechte_.reset();
        // a read-only file the game removed has nothing to take back
        std::error_code fehler;
        for (auto it = alt_.rbegin(); it != alt_.rend(); ++it) fs::permissions(it->first, it->second, fehler);
    }

private:
    std::optional<Schreibrechte_Gelten> rechte_;
    std::vector<std::pair<fs::path, fs::perms>> alt_;
    std::vector<FILE*> gehalten_;
};

class Torszenen_Verweigert_Test : public Torszenen_Rahmen {
protected:
    // The goals of a match day by the shooters from `erster` on, each a
    // recording of its own length, stored while the day's matches run.
    void Speichern(int erster, int anzahl)
    {
        Torszenen_Puffern();
        for (int i = 0; i < anzahl; i++) {
            Spielzustand.Minute = uint8_t(10 + i);
            Aufnahme(1 + (erster + i) % 4);
            EXPECT_GT(Save_Torszene(torsch, 3, 4, erster + i, 4095, 1, 0, 10, 5, nullptr), 0);
            Szenen_Aufnahme = Free_Szene_Aufnahme();
        }
    }
    // ... and the day's end.
    void Tag(int erster, int anzahl)
    {
        Speichern(erster, anzahl);
        Torszenen_Schreiben();
    }
    // Last season's six goals (files 0 to 5) and the season start.
    void Letzte_Saison()
    {
        fs::remove_all(Slot());
        Torszenen_Vergessen();
        Tag(10, 6);
        ASSERT_EQ(Torszenen_Index_Loeschen(torsch), 0);
    }
    struct Zeilen_Stand {
        int zeilen = 0, spielen = 0;
    };
    // Every line of the index must play its own scene: the file of its
    // number holds the line's shooter, or the replay finds no scene there.
    // How many lines there are and how many play.
    Zeilen_Stand Zeilen_Pruefen()
    {
        Zeilen_Stand stand;
        std::istringstream index(Index());
        std::string zeile;
        while (std::getline(index, zeile)) {
            std::istringstream felder(zeile);
            long f[9] = {};
            for (long& w : f) felder >> w;
            stand.zeilen++;
            int32_t laenge = 0;
            uint8_t* szene = Load_Torszene(torsch, int(f[8]), &laenge);
            if (szene) {
                stand.spielen++;
                EXPECT_EQ(Get_Aufnahme_Wort(szene, size_t(laenge), KOPF_SCHUETZE), f[0]) << "line " << zeile;
                EXPECT_EQ(int(szene[KOPF_MINUTE]), f[5]) << "line " << zeile;
            }
            Free_Torszene(szene);
        }
        return stand;
    }
    std::map<std::string, std::string> Dateien()
    {
        std::map<std::string, std::string> d;
        for (const auto& e : fs::directory_iterator(Archiv())) d[e.path().filename().string()] = Lies(e.path());
        return d;
    }
    std::string Dos_Szene(int n) const { return std::string(torsch) + "\\" + std::to_string(n); }
    // Last season, and a first day of ten goals (scenes 0 to 9), so that the
    // next day's numbers have two digits.
    void Erster_Tag()
    {
        Letzte_Saison();
        Tag(20, 10);
    }
    // The next day's four goals (shooters 30 to 33, scenes 10 to 13) after
    // the first day: the index before them, their lines and their scene
    // files' bytes. The archive stands after the second day.
    struct Zweiter_Tag {
        std::string vorher, zeilen;
        uint64_t szenen = 0;
    };
    Zweiter_Tag Zwei_Tage()
    {
        Zweiter_Tag t;
        Erster_Tag();
        t.vorher = Index();
        Tag(30, 4);
        for (int n = 10; n < 14; n++) t.szenen += fs::file_size(Archiv() / std::to_string(n));
        t.zeilen = Index().substr(t.vorher.size());
        return t;
    }
};

// A season's scenes written into an archive whose files cannot be written,
// last season's files under the same numbers: the season's first day goes
// well, the next two are refused. What the archive keeps is lines that play
// their own scenes, whether the game goes on with what it knows or starts
// afresh: a refused scene whose old file could go keeps its line (the replay
// finds no scene there), one whose old file stays loses it. Writable again,
// the next day's goals play.
TEST_F(Torszenen_Verweigert_Test, A_Refused_Scene_Leaves_No_Line_That_Plays_Another_Scene)
{
    struct Fall {
        const char* was;
        std::function<void(Verweigerung&)> verweigern;
        Zeilen_Stand danach;  // of the season's eight goals
    };
    const Fall faelle[] = {
        {"a scene file held by another program that denies writing",
         [this](Verweigerung& v) { v.Halten(Dos_Szene(3)); }, {8, 7}},
        {"the scene files read-only",
         [this](Verweigerung& v) {
             for (int n = 0; n < 6; n++) v.Nur_Lesen(Archiv() / std::to_string(n));
         },
         {8, 4}},
        {"the archive folder read-only",
         [this](Verweigerung& v) { v.Nur_Lesen(Archiv()); }, {8, 6}},
        {"the archive folder and two scene files read-only",
         [this](Verweigerung& v) {
             v.Nur_Lesen(Archiv() / "3");
             v.Nur_Lesen(Archiv() / "5");
             v.Nur_Lesen(Archiv());
         },
         {5, 4}},
        {"a full disk", [](Verweigerung& v) { v.Platte_Voll(); }, {2, 2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::map<std::string, std::string> archiv[2];
        for (const bool frisch : {false, true}) {
            Letzte_Saison();
            Tag(20, 2);
            {
                Verweigerung v;
                f.verweigern(v);
                Tag(22, 4);
                Tag(26, 2);
                const Zeilen_Stand stand = Zeilen_Pruefen();
                EXPECT_EQ(stand.zeilen, f.danach.zeilen);
                EXPECT_EQ(stand.spielen, f.danach.spielen);
            }
            // a new start of the game reads the archive as it was left
            if (frisch) Torszenen_Vergessen();
            Tag(30, 2);
            const Zeilen_Stand stand = Zeilen_Pruefen();
            EXPECT_EQ(stand.zeilen, f.danach.zeilen + 2);
            EXPECT_EQ(stand.spielen, f.danach.spielen + 2);
            archiv[frisch] = Dateien();
        }
        EXPECT_EQ(archiv[false], archiv[true]) << "the game going on and a new start write the same";
    }
}

// A scene stored outside a match day is written at once by the same rule,
// and answers 0 when its file was refused.
TEST_F(Torszenen_Verweigert_Test, A_Scene_Stored_At_Once_Follows_The_Same_Rule)
{
    struct Fall {
        const char* was;
        std::function<void(Verweigerung&)> verweigern;
        int antwort;
        Zeilen_Stand danach;
    };
    const Fall faelle[] = {
        {"nothing refused", [](Verweigerung&) {}, 2, {2, 2}},
        {"its old file held by another program", [this](Verweigerung& v) { v.Halten(Dos_Szene(1)); }, 0, {2, 1}},
        {"its old file and the folder read-only",
         [this](Verweigerung& v) {
             v.Nur_Lesen(Archiv() / "1");
             v.Nur_Lesen(Archiv());
         },
         0, {1, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Letzte_Saison();
        Tag(20, 1);
        Verweigerung v;
        f.verweigern(v);
        Aufnahme(2);
        Spielzustand.Minute = 10;
        EXPECT_EQ(Save_Torszene(torsch, 3, 4, 21, 4095, 1, 0, 10, 5, nullptr), f.antwort);
        Szenen_Aufnahme = Free_Szene_Aufnahme();
        const Zeilen_Stand stand = Zeilen_Pruefen();
        EXPECT_EQ(stand.zeilen, f.danach.zeilen);
        EXPECT_EQ(stand.spielen, f.danach.spielen);
    }
}

// A day's end that stops taking writes anywhere (the program ended there,
// the disk given out) leaves an archive whose every line plays its own
// scene, as the next start finds it.
TEST_F(Torszenen_Verweigert_Test, A_Days_End_Cut_Short_Anywhere_Leaves_Lines_That_Play_Their_Own_Scenes)
{
    for (int n = 0;; n++) {
        SCOPED_TRACE(n);
        Letzte_Saison();
        Speichern(20, 6);
        Dos_Stopp_Nach(n);
        Torszenen_Schreiben();
        const bool gestoppt = Dos_Gestoppt();
        Dos_Stopp_Nach(-1);
        Torszenen_Vergessen();
        const Zeilen_Stand stand = Zeilen_Pruefen();
        if (!gestoppt) {
            EXPECT_EQ(stand.spielen, 6);
            break;
        }
        ASSERT_LT(n, 100);
    }
}

// A disk that fills while the day's end appends its lines: the scene files
// fit, the index takes only a part of the lines. Cut anywhere in them, the
// index stands as before the day (a line cut in its scene number, "... 12"
// become "... 1", would play scene 1 under the new goal's caption), whether
// the game goes on with what it knows or starts afresh, and the next day's
// goals follow on.
TEST_F(Torszenen_Verweigert_Test, A_Disk_Filled_Inside_The_Days_Lines_Leaves_The_Index_As_Before)
{
    const Zweiter_Tag zweiter = Zwei_Tage();
    // cut anywhere in the day's first two lines: inside a field, inside the
    // scene number, between CR and LF, at a line's end
    const std::string& tag = zweiter.zeilen;
    const size_t zwei_zeilen = tag.find("\r\n", tag.find("\r\n") + 2) + 2;
    for (const bool frisch : {false, true})
        for (size_t k = 0; k < zwei_zeilen; k++) {
            SCOPED_TRACE(testing::Message() << (frisch ? "afresh" : "going on") << ", the disk full after byte " << k
                                            << " of the lines");
            Erster_Tag();
            Dos_Platte_Voll_Nach(int64_t(zweiter.szenen + k));
            Tag(30, 4);
            Dos_Platte_Voll_Nach(-1);
            EXPECT_EQ(Index(), zweiter.vorher);
            if (frisch) Torszenen_Vergessen();
            Zeilen_Stand stand = Zeilen_Pruefen();
            EXPECT_EQ(stand.zeilen, 10);
            EXPECT_EQ(stand.spielen, 10);
            Tag(40, 2);
            stand = Zeilen_Pruefen();
            EXPECT_EQ(stand.zeilen, 12);
            EXPECT_EQ(stand.spielen, 12);
            if (HasFailure()) return;
        }
}

// The disk fills inside the day's first line and the program ends before it
// takes the append back (a kill between the short write and its cut): the
// index keeps a torn last line, without its line end, cut anywhere (inside
// its scene number "... 10" stands as "... 1"). Whether the game goes on to
// the next day's lines with the index as it knows it since, or starts
// afresh and looks a scorer up first, no line names another scene, and the
// next day's lines follow on whole. A line that lost only its LF is whole.
TEST_F(Torszenen_Verweigert_Test, A_Torn_Last_Line_Left_By_A_Kill_Names_No_Other_Scene)
{
    const Zweiter_Tag zweiter = Zwei_Tage();
    const size_t zeile = zweiter.zeilen.find("\r\n") + 2;
    // the second day's end stopped after n changes, the disk full after
    // `platz` bytes of its lines
    auto getoetet = [&](int n, size_t platz) {
        Erster_Tag();
        Dos_Platte_Voll_Nach(int64_t(zweiter.szenen + platz));
        Dos_Stopp_Nach(n);
        Tag(30, 4);
        Dos_Stopp_Nach(-1);
        Dos_Platte_Voll_Nach(-1);
    };
    // the changes up to the short write of the lines: the next is the cut
    // that takes it back
    int bis_zum_schnitt = -1;
    for (int n = 0; n < 100 && bis_zum_schnitt < 0; n++) {
        getoetet(n, 1);
        if (Index() != zweiter.vorher) bis_zum_schnitt = n;
    }
    ASSERT_GE(bis_zum_schnitt, 0);
    for (const bool frisch : {false, true})
        for (size_t k = 1; k < zeile; k++) {
            SCOPED_TRACE(testing::Message() << (frisch ? "afresh" : "going on") << ", the line cut after byte " << k);
            getoetet(bis_zum_schnitt, k);
            ASSERT_EQ(Index(), zweiter.vorher + zweiter.zeilen.substr(0, k));
            const bool ganz = k == zeile - 1;
            // the day's first scene (shooter 30) named by its own line or by none
            auto nur_eigene = [&](int zeilen) {
                const Torszenen_Abfrage a = Suche(30, -1, -1, 0);
                EXPECT_EQ(a.treffer, ganz ? 1 : 0);
                if (a.treffer) {
                    EXPECT_EQ(a.nummer, 10);
                }
                const Zeilen_Stand stand = Zeilen_Pruefen();
                EXPECT_EQ(stand.zeilen, zeilen);
                EXPECT_EQ(stand.spielen, zeilen);
            };
            if (frisch) {
                Torszenen_Vergessen();
                nur_eigene(ganz ? 11 : 10);
            }
            Tag(40, 2);
            nur_eigene(ganz ? 13 : 12);
            if (HasFailure()) return;
        }
}

}  // namespace
