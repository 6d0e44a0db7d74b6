#include "scene3d/aufbau_3d.h"
#include "match/torszenen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "gfx/maus.h"
#include "gfx/primitive.h"
#include "match/spiel_laeuft.h"
#include "match/spielzustand.h"
#include "match/kommentar.h"
#include "match/szene_aufnahme.h"
#include "presentation/anzeige_tafel.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/kit/kit.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_spiel.h"
#include "scene3d/szenen_track.h"
#include "scene3d/track_3d.h"
#include "support/ein_mensch.h"
#include "support/grafik_test.h"
#include "support/welt_3d_laden.h"
#include "support/maus_test.h"
#include "support/ui_spiel.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"
#include "ui/requester.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/zufall.h"

namespace fs = std::filesystem;

namespace {

class Torszenen_Test : public Ui_Spiel {
protected:
    void SetUp() override
    {
        Ui_Spiel::SetUp();
        Szenen_3D_Gesperrt = 1;  // no 3-D set here: the scenes go to their stand-ins
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
        fs::create_directories(Slot());
        ASSERT_TRUE(Alloc_Weltdaten());
        Torjaegerliste = Torjaeger_Liste{};
        Manager_Anzahl = 0;
        Manager_Aktuell = 0;
        for (Manager_Satz& m : Manager) m.Verein = 0;
        Get_Spielstand_Pfad(torsch, "torsch");
    }
    void TearDown() override
    {
        Free_Weltdaten();
        Ui_Spiel::TearDown();
    }
    fs::path Slot() const { return fs::path(dir.pfad()) / "save" / "spiel20"; }
    fs::path Archiv(const char* name = "torsch") const { return Slot() / name; }
    std::string Index(const char* name = "torsch") const { return Lies(Archiv(name) / "list.dat"); }
    static std::string Lies(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static void Schreib(const fs::path& p, const std::string& s)
    {
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << s;
    }
    // A recording of a few frames' worth of bytes with its end mark.
    static void Aufnahme(int frames)
    {
        Start_Szene_Aufnahme();
        const int16_t spalten[23] = {5, 6, 7};
        const uint8_t zeilen[23] = {9, 10, 11};
        const uint8_t zustand[SZENEN_FRAME_ZUSTAND] = {1, 2, 3};
        for (int i = 0; i < frames; i++) Add_Szene_Frame(spalten, zeilen, zustand);
        End_Szene_Aufnahme(3);
    }
    // A name pool holding the names of the given clubs.
    static void Namen(char** p, int32_t* groesse, uint16_t* offset, std::initializer_list<std::pair<int, const char*>> namen)
    {
        std::string block(1, '\0');
        for (const auto& [verein, name] : namen) {
            offset[verein] = uint16_t(block.size());
            block += name;
            block += '\0';
        }
        ASSERT_TRUE(Alloc_Namenpool(p, groesse, int32_t(block.size())));
        std::memcpy(*p, block.data(), block.size());
    }
    Torszenen_Abfrage Suche(int schuetze, int heim, int gast, int skip)
    {
        Torszenen_Abfrage a;
        a.schuetze = schuetze;
        a.heim = heim;
        a.gast = gast;
        a.ueberspringen = skip;
        Update_Torszenen_Liste(torsch, TORSZENEN_SUCHEN, &a, 1);
        return a;
    }
    char torsch[PFAD_LAENGE];
};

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

TEST_F(Torszenen_Test, Damaged_Scene_Files_Fail_With_The_Notice)
{
    Aufnahme(1);
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 1, 2, 1, 0, 10, 5, nullptr), 1);
    const std::string gut = Lies(Archiv() / "0");
    std::string magie = gut;
    magie[3] = 'X';
    std::string zu_lang = gut;
    zu_lang[4] = char(0x21), zu_lang[5] = char(0x4E), zu_lang[6] = 0, zu_lang[7] = 0;  // 20,001
    // a frame that puts somebody off the 43 x 25 grid: a column + 1 of 44, a
    // row of 25, and a damaged archive entry whose cells of 255 overflowed
    // the 3-D scene's sums
    const size_t frame = 8 + AUFNAHME_ERSTER_FRAME;
    std::string spalte = gut, zeile = gut;
    spalte[frame + FRAME_SPALTEN + 22] = char(44);
    zeile[frame + FRAME_ZEILEN + 4] = char(25);
    const std::string faelle[] = {gut.substr(0, gut.size() - 1),
                                  gut.substr(0, 6),
                                  magie,
                                  zu_lang,
                                  spalte,
                                  zeile,
                                  Lies(fs::path(ELF_FIXTURES) / "torszene-overflow.bin"),
                                  ""};
    std::string ecke = gut;  // the grid's far corner is on it
    ecke[frame + FRAME_SPALTEN + 22] = char(43);
    ecke[frame + FRAME_ZEILEN + 4] = char(24);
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
        Requester_Reset();
        Auto_Klick = 1;  // the notice is clicked away
        Replay_Torszene(0);
        Auto_Klick = 0;
        ASSERT_EQ(Requester_Aufrufe().size(), 1u);
        EXPECT_EQ(Requester_Aufrufe()[0].text, "Torszene konnte nicht geladen werden");
        EXPECT_TRUE(Szene_3D_Aufrufe().empty());
    }
    // a goal of a match nobody watched has its header alone: an open-play
    // one is filmed from it (the shooter's run and shot), a set piece is
    // built as ever; neither gives the notice, and the game's generator
    // goes on as it stood before the replay
    Szenen_Aufnahme_Reset();
    for (int art : {0, 2}) {
        Spielzustand.Standard = uint8_t(art);
        ASSERT_EQ(Save_Torszene(torsch, 3, 4, 1, 2, 1, 0, 10, 5, nullptr), 2 + art / 2) << art;
        Szene_3D_Aufrufe_Reset();
        Requester_Reset();
        Auto_Klick = 1;
        Zufall_Spiel_Zustand = 4711;
        Replay_Torszene(1 + art / 2);
        Auto_Klick = 0;
        EXPECT_EQ(Zufall_Spiel_Zustand, 4711) << art;
        EXPECT_EQ(Requester_Aufrufe().size(), 0u) << art;
        EXPECT_FALSE(Szene_3D_Aufrufe().empty()) << art;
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
    // a last line without its line end gets it before the new one
    Schreib(Archiv() / "list.dat", "7 1 2 3 10 5 1 0 4");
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
// between two match days or while the second day's scenes wait, the second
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
    enum Wann { ZWISCHEN_DEN_TAGEN, FRISCH, WAEHREND_DES_TAGES };
    auto archive = [&](const Fall& f, Wann wann) {
        fs::remove_all(Slot());
        Torszenen_Vergessen();
        Torszenen_Puffern();
        szenen(1);
        tagesende();
        if (f.saisonstart) Torszenen_Index_Loeschen(torsch);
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

// ---- The scorer list -------------------------------------------------------------

class Torjaeger_Test : public Torszenen_Test {
protected:
    // Squad place i of club c holds player p with goals and assists.
    static void Spieler(int verein, int platz, int spieler, int tore, int vorlagen)
    {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(verein, &erster, &anzahl);
        ASSERT_LT(platz, anzahl);
        Kader_Tabelle[erster + platz] = uint16_t(spieler);
        Spieler_Wort_B[spieler] = Put_Feld(0, B_TORE, uint32_t(tore));
        Spieler_Wort_C[spieler] = Put_Feld(0, C_VORLAGEN, uint32_t(vorlagen));
    }
    // Stored goals of the scorer: index lines (and no files).
    void Tore(int spieler, int anzahl)
    {
        for (int i = 0; i < anzahl; i++) {
            Torszenen_Abfrage a;
            a.schuetze = spieler;
            a.heim = 1;
            a.gast = 2;
            a.tag = 30 + i;
            a.minute = 10 + i;
            a.tore_heim = i + 1;
            ASSERT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_ANHAENGEN, &a, 1), 1);
        }
    }
};

TEST_F(Torjaeger_Test, List_Is_Sorted_With_Equal_Sums_In_Visiting_Order)
{
    Spieler(0, 0, 100, 5, 0);
    Spieler(0, 3, 101, 7, 1);
    Spieler(1, 0, 102, 5, 4);
    Spieler(2, 1, 103, 0, 9);
    Spieler(90, 0, 104, 20, 0);  // a foreign league
    Tore(102, 2);
    Tore(101, 1);

    Make_Torjaegerliste(0, 2);
    ASSERT_EQ(Torjaegerliste.anzahl, 3);
    const int reihe[] = {101, 100, 102};
    for (int i = 0; i < 3; i++) EXPECT_EQ(Torjaegerliste.eintrag[i].spieler, reihe[i]) << i;
    EXPECT_EQ(Torjaegerliste.eintrag[0].gespeichert, 1);
    EXPECT_EQ(Torjaegerliste.eintrag[1].gespeichert, 0);
    EXPECT_EQ(Torjaegerliste.eintrag[2].gespeichert, 2);
    EXPECT_EQ(Torjaegerliste.eintrag[2].szene.minute, 10);  // the first of them
    EXPECT_EQ(Torjaegerliste.eintrag[2].verein, 1);
    EXPECT_EQ(Torjaegerliste.ueberschrift, 110);
    EXPECT_EQ(Torjaegerliste.unterzeile, 113);

    Make_Torjaegerliste(0, 2 | 4);
    ASSERT_EQ(Torjaegerliste.anzahl, 4);
    const int scorer[] = {102, 103, 101, 100};  // 9, 9, 8, 5
    for (int i = 0; i < 4; i++) EXPECT_EQ(Torjaegerliste.eintrag[i].spieler, scorer[i]) << i;
    EXPECT_EQ(Torjaegerliste.ueberschrift, 112);

    // only human managers' clubs
    Ein_Mensch(2, Mensch_Flagge::Lassen);
    Make_Torjaegerliste(0, 1 | 4);
    ASSERT_EQ(Torjaegerliste.anzahl, 1);
    EXPECT_EQ(Torjaegerliste.eintrag[0].spieler, 103);
    EXPECT_EQ(Torjaegerliste.unterzeile, 114);
}

TEST_F(Torjaeger_Test, List_Keeps_The_Best_Twenty_And_Gives_The_Scroll_Limit)
{
    for (int i = 0; i < 24; i++) Spieler(i % 18, i / 18, 200 + i, 1 + i % 7, 0);
    Ein_Mensch(5, Mensch_Flagge::Lassen);
    const uint8_t knoepfe[5] = {1, 0, 0, 1, 0};
    EXPECT_EQ(Init_Torjaegerliste(knoepfe), 16);
    ASSERT_EQ(Torjaegerliste.anzahl, TORJAEGER_MAX);
    for (int i = 1; i < TORJAEGER_MAX; i++)
        EXPECT_GE(Torjaegerliste.eintrag[i - 1].tore, Torjaegerliste.eintrag[i].tore) << i;
    EXPECT_EQ(Torjaegerliste.eintrag[TORJAEGER_MAX - 1].tore, 2);  // the four 1s dropped out
}

TEST_F(Torjaeger_Test, Stepping_Wraps_To_The_First_Goal)
{
    Spieler(0, 0, 100, 3, 0);
    Tore(100, 3);
    Make_Torjaegerliste(0, 2);
    ASSERT_EQ(Torjaegerliste.eintrag[0].gespeichert, 3);
    // the row shows the first goal: "mehr" goes on from there, and after
    // the third comes the first again
    EXPECT_EQ(Torjaegerliste.eintrag[0].szene.nummer, 0);
    Requester_Antworten({0, 0, 0, 1});
    EXPECT_EQ(Choose_Torszene(0), 1);
    const auto& fragen = Requester_Aufrufe();
    ASSERT_EQ(fragen.size(), 4u);
    const int minuten[4] = {11, 12, 10, 11};
    for (int i = 0; i < 4; i++)
        EXPECT_NE(fragen[size_t(i)].text.find(std::to_string(minuten[i]) + ".Minute"), std::string::npos) << i;
    EXPECT_NE(fragen[0].text.find("\r2  :  0"), std::string::npos);
    EXPECT_EQ(Torjaegerliste.eintrag[0].szene.nummer, 1);
    EXPECT_EQ(Torjaegerliste.eintrag[0].szene.tag, 31);
    // the next choice starts after the chosen goal
    Requester_Reset();
    Requester_Antworten({1});
    EXPECT_EQ(Choose_Torszene(0), 1);
    ASSERT_EQ(Requester_Aufrufe().size(), 1u);
    EXPECT_NE(Requester_Aufrufe()[0].text.find("12.Minute"), std::string::npos);
    EXPECT_EQ(Torjaegerliste.eintrag[0].szene.nummer, 2);

    // a scorer without stored goals asks nothing
    Spieler(0, 1, 101, 1, 0);
    Make_Torjaegerliste(0, 2);
    Requester_Reset();
    EXPECT_EQ(Choose_Torszene(1), 0);
    EXPECT_TRUE(Requester_Aufrufe().empty());
}

// A pairing whose names do not fit one line of the question is asked with
// the short names, so that minute and score stay in the box.
TEST_F(Torjaeger_Test, A_Long_Pairing_Is_Asked_With_The_Short_Names)
{
    Namen(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, Vereinsname_Offset,
          {{1, "Sportgemeinschaft Elbsandstein"}, {2, "1. FC Rheinfelsen"}, {3, "SV Ost"}, {4, "TuS West"}});
    Namen(&Kurzname_Pool, &Kurzname_Pool_Groesse, Kurzname_Offset,
          {{1, "Elbsandstein"}, {2, "Rheinfelsen"}, {3, "Ost"}, {4, "West"}});
    Spieler(0, 0, 100, 2, 0);
    for (int i = 0; i < 2; i++) {
        Torszenen_Abfrage a;
        a.schuetze = 100;
        a.heim = i ? 1 : 3;
        a.gast = i ? 2 : 4;
        a.tag = 30;
        a.minute = 20 + i;
        ASSERT_EQ(Update_Torszenen_Liste(torsch, TORSZENEN_ANHAENGEN, &a, 1), 1);
    }
    Make_Torjaegerliste(0, 2);
    Requester_Antworten({0, 1});
    EXPECT_EQ(Choose_Torszene(0), 1);
    ASSERT_EQ(Requester_Aufrufe().size(), 2u);
    EXPECT_EQ(Requester_Aufrufe()[0].text, "Spiel:\rElbsandstein-Rheinfelsen\r21.Minute\r0  :  0");
    EXPECT_EQ(Requester_Aufrufe()[1].text, "Spiel:\rSV Ost-TuS West\r20.Minute\r0  :  0");
}

// ---- The hand-off to the 3-D scenes ----------------------------------------------

TEST_F(Torszenen_Test, Replay_Restores_Screen_Pictures_And_Generator)
{
    Grafik_Test_Modus(0x111);
    Menu_Bilder();
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 5) {
            Write_Pixel(&Screen_Bild, x, y, uint16_t(x * 31 + y));
            Write_Pixel(Global_Rasen_Bild, x, y, uint16_t(x + y * 17));
        }
    std::vector<uint16_t> schirm, rasen;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++) {
            schirm.push_back(Read_Pixel(&Screen_Bild, x, y));
            rasen.push_back(Read_Pixel(Global_Rasen_Bild, x, y));
        }

    // a free kick recorded with its own generator state
    Start_Szene_Aufnahme();
    Spielzustand.Standard = 1;
    Spielzustand.Minute = 61;
    Zufall_Spiel_Zustand = 24000;
    Write_Szene_Kopf(3, 4, 120, 4095, 1, 1, 23, 130);
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 4095, 1, 1, 23, 130, nullptr), 1);
    Szenen_Aufnahme = Free_Szene_Aufnahme();
    Zufall_Spiel_Zustand = 1234567;

    Replay_Torszene(0);

    EXPECT_EQ(Zufall_Spiel_Zustand, 1234567);
    EXPECT_EQ(Szenen_Aufnahme, nullptr);
    ASSERT_TRUE(Global_Rasen_Bild && Arbeits_Bild);
    size_t i = 0, schirm_anders = 0, rasen_anders = 0, arbeit_anders = 0;
    for (int y = 0; y < 480; y++)
        for (int x = 0; x < 640; x++, i++) {
            schirm_anders += Read_Pixel(&Screen_Bild, x, y) != schirm[i];
            rasen_anders += Read_Pixel(Global_Rasen_Bild, x, y) != rasen[i];
            arbeit_anders += Read_Pixel(Arbeits_Bild, x, y) != schirm[i];
        }
    EXPECT_EQ(schirm_anders, 0u);
    EXPECT_EQ(rasen_anders, 0u);
    EXPECT_EQ(arbeit_anders, 0u);

    // the free kick was built from the stored values with the recorded state
    const auto& aufrufe = Szene_3D_Aufrufe();
    std::vector<std::string> namen;
    for (const auto& a : aufrufe) namen.push_back(a.name);
    const std::vector<std::string> erwartet = {"Draw_Szene_Tafel", "Make_Freistoss_Szene", "Play_Szene_3D",
                                               "DeInit_Anzeige"};
    EXPECT_EQ(namen, erwartet);
    EXPECT_EQ(aufrufe[0].werte, (std::vector<int32_t>{3, 4, 0, 1, 61}));
    Zufall_Spiel_Zustand = 24000;
    const int zelle = Get_Zufall_Spiel(7, 13);
    // the header's 23 columns are 56 m
    EXPECT_EQ(aufrufe[1].werte, (std::vector<int32_t>{56, zelle, 0, 1, 120, 130}));
    EXPECT_EQ(Anzeige_Offen, 0);
    EXPECT_EQ(Anzeige_Gesperrt, 1);
    Anzeige_Gesperrt = 0;
    Grafik_Test_Ende();
}

// The goal line of a replayed set piece names the club that scored: the
// club of the side its header gives, home or away.
TEST_F(Torszenen_Test, A_Replayed_Set_Piece_Goal_Names_The_Scoring_Club)
{
    Namen(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, Vereinsname_Offset, {{3, "SV Ost"}, {4, "TuS West"}});
    struct Fall {
        int art, seite;
        const char* verein;
    };
    const Fall faelle[] = {{1, 0, "SV Ost"}, {2, 1, "TuS West"}, {3, 1, "TuS West"}, {2, 0, "SV Ost"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.verein);
        // two goal lines of ten name the club: generator states until one does
        int genannt = 0;
        for (int saat = 1; saat < 300 && !genannt; saat++) {
            fs::remove_all(Archiv());
            Torszenen_Vergessen();
            Spielzustand.Standard = uint8_t(f.art);
            Zufall_Spiel_Zustand = saat * 7919;
            ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 121, 1, f.seite, 18, 130, nullptr), 1);
            Kommentar_Text[0] = 0;
            Replay_Torszene(0);
            const std::string zeile = Kommentar_Text;
            if (zeile.find("Tor f\201r") == std::string::npos) continue;
            genannt++;
            EXPECT_NE(zeile.find(std::string("Tor f\201r ") + f.verein + "!"), std::string::npos) << zeile;
        }
        EXPECT_EQ(genannt, 1) << "art " << f.art;
    }
}

// A set piece's replay, built from the header alone, ends with the ball in
// the net, and the camera it opens on (the live scene's last, behind the
// goal) shows that: at the moment the ball crosses the line it is large
// enough to read in the default view and no player stands between it and
// the camera. The live scene keeps its own first camera. (From the pitch,
// 40 m out, a corner's ball in the net was six pixels high and mostly behind
// a player; a free kick from the halfway line was seen from 80 m.)
TEST_F(Torszenen_Test, A_Replayed_Set_Piece_Goal_Is_Seen_Going_Into_The_Net)
{
    auto meter = [](const Szenen_Element& e) {
        return std::array<double, 3>{e.x / 256.0 - 52.5, Element_Hoehe(e) / 256.0, e.y / 256.0 - 35};
    };
    auto gleich = [](const Kamera_Vorgabe& a, const Kamera_Vorgabe& b) {
        return std::equal(a.Position, a.Position + 3, b.Position) &&
               std::equal(a.Blickpunkt, a.Blickpunkt + 3, b.Blickpunkt) && a.Ball == b.Ball;
    };
    // the camera's 30 degrees of height over the default view's 292 rows;
    // the ball's picture is 0.4 m across, a player's 1.25 m by 2 m
    const double brennweite = Fenster_Groessen[1].hoehe / 2 / std::tan(std::numbers::pi / 12);
    struct Fall {
        int art, distanz;  // the header's distance in grid columns
        const char* name;
    };
    const Fall faelle[] = {{3, 18, "corner"}, {1, 10, "free kick from 24 m"}, {1, 25, "free kick from 61 m"},
                           {2, 18, "penalty"}};
    for (const Fall& fall : faelle)
        for (int seite : {0, 1})
            for (int saat = 1; saat <= 12; saat++) {
                SCOPED_TRACE(testing::Message() << fall.name << ", side " << seite << ", state " << saat);
                fs::remove_all(Archiv());
                Torszenen_Vergessen();
                Spielzustand.Standard = uint8_t(fall.art);
                Zufall_Spiel_Zustand = saat * 7919;
                ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 121, 1, seite, fall.distanz, 130, nullptr), 1);
                int32_t laenge = 0;
                uint8_t* gelesen = Load_Torszene(torsch, 0, &laenge);
                ASSERT_TRUE(gelesen);
                const std::vector<uint8_t> film = Torszene_Zum_Zeigen(gelesen, laenge);
                Free_Torszene(gelesen);
                Zufall_Spiel_Zustand = saat * 7919;
                ASSERT_TRUE(Baue_Szene_3D(film.data(), int32_t(film.size()), 1, 7, 13));
                const Kamera_Vorgabe live[2] = {Szenen_Zustand.Vorgabe[0], Szenen_Zustand.Vorgabe[3]};
                EXPECT_EQ(live[0].Ball, 0) << "the live scene opens on its own first camera";
                Free_Szene_3D();
                Zufall_Spiel_Zustand = saat * 7919;
                ASSERT_TRUE(Baue_Wiederholung_3D(film.data(), int32_t(film.size())));
                const Szenen_Zustand_Satz& s = Szenen_Zustand;
                EXPECT_TRUE(gleich(s.Vorgabe[3], live[0])) << "the live first camera on the last button";
                EXPECT_TRUE(gleich(s.Vorgabe[0], live[1]));
                // home plays towards positive x
                const double tor_x = seite ? -52.5 : 52.5;
                ASSERT_TRUE(Track_Element(SZENEN_BALL, s.Frame_Ende));
                for (int f = s.Frame_Ende - 10; f <= s.Frame_Ende; f++) {
                    const auto b = meter(*Track_Element(SZENEN_BALL, f));
                    EXPECT_GT(b[0] * tor_x, 52.5 * 52.5) << "frame " << f << " behind the goal line";
                    EXPECT_LT(std::fabs(b[2]), 3.66) << "frame " << f << " between the posts";
                    EXPECT_LT(b[1], 2.44) << "frame " << f << " under the bar";
                }
                int linie = 0;
                while (linie < s.Frame_Ende && meter(*Track_Element(SZENEN_BALL, linie))[0] * tor_x <= 52.5 * 52.5)
                    linie++;
                // 20 track frames a second: the camera has long stood at its place
                ASSERT_GT(linie, 40);

                // camera 1 of the replay looks at the ball from where it stands
                const Kamera_Vorgabe& k = s.Vorgabe[0];
                EXPECT_EQ(k.Ball, 1);
                const std::array<double, 3> auge = {k.Position[0] / 65536.0, k.Position[1] / 65536.0,
                                                    k.Position[2] / 65536.0};
                const auto b = meter(*Track_Element(SZENEN_BALL, linie));
                const double weite = std::hypot(b[0] - auge[0], b[1] - auge[1], b[2] - auge[2]);
                EXPECT_GE(0.4 * brennweite / weite, 10.0) << "the ball " << weite << " m away";
                const double flach = std::hypot(b[0] - auge[0], b[2] - auge[2]);
                for (int e = 0; e < SZENEN_BALL; e++) {
                    const auto p = meter(*Track_Element(e, linie));
                    // where the sight line passes the player, and how far from him
                    const double t =
                        ((p[0] - auge[0]) * (b[0] - auge[0]) + (p[2] - auge[2]) * (b[2] - auge[2])) / (flach * flach);
                    if (t <= 0 || t >= 1) continue;
                    const double quer =
                        std::fabs((p[0] - auge[0]) * (b[2] - auge[2]) - (p[2] - auge[2]) * (b[0] - auge[0])) / flach;
                    const double hoehe = auge[1] + t * (b[1] - auge[1]);
                    EXPECT_FALSE(quer < 0.625 && hoehe < 2.0) << "player " << e << " stands in front of the ball";
                }
                Free_Szene_3D();
            }
}

// A quick click on the live display's "Aufstellung", the pointer arriving
// with the press, made just before a scene comes up: the scene and the waits
// around it leave it to the match's next poll, where it was made.
TEST_F(Torszenen_Test, A_Click_Made_Before_A_Scene_Is_Served_After_It)
{
    Ein_Mensch(4, Mensch_Flagge::Lassen);
    Aufnahme(2);
    Spielzustand.Standard = 0;
    Write_Szene_Kopf(3, 4, 120, 121, 1, 0, 18, 130);
    Host_Push_Event(Maus_Bewegung(190, 456));
    Host_Push_Event(Maus_Knopf(1, 190, 456));
    Host_Script_Event(Host_Time_Us() + 10000, Maus_Knopf(0, 190, 456));
    Host_Poll();
    Show_Torszene_3D(3, 4, 50, 0, 0);
    int x = 0, y = 0;
    EXPECT_EQ(Maus_Druck_Nehmen(&x, &y), 1);
    EXPECT_EQ(x, 190);
    EXPECT_EQ(y, 456);
    EXPECT_EQ(Get_Maus_Buttons(), 0) << "served once";
    Release_Szene_3D();
}

TEST_F(Torszenen_Test, Live_Replay_Hands_Each_Kind_To_Its_Builder)
{
    Release_Szene_3D();
    Show_Torszene_3D(3, 4, 50, 0, 0);  // nothing without a recording
    EXPECT_TRUE(Szene_3D_Aufrufe().empty());

    Ein_Mensch(4, Mensch_Flagge::Lassen);
    struct Fall {
        int art, ergebnis;
        const char* baumeister;
        std::vector<int32_t> werte;  // -1: a drawn value
    };
    const Fall faelle[] = {
        {0, 0, "Make_Torszene", {}},
        {1, 1, "Make_Freistoss_Szene", {43, -1, 1, 0, 120, 130}},   // 18 columns in metres
        {2, 0, "Make_Elfmeter_Szene", {1, 1, 120, 130}},
        {3, 0, "Make_Eckball_Szene", {1, -1, 1, 120, 121, 130}},
    };
    for (const Fall& f : faelle) {
        Szene_3D_Aufrufe_Reset();
        Aufnahme(2);
        Spielzustand.Standard = uint8_t(f.art);
        Write_Szene_Kopf(3, 4, 120, 121, f.ergebnis == 0, 0, 18, 130);
        Zufall_Spiel_Zustand = 5000;
        Show_Torszene_3D(3, 4, 50, f.art, f.ergebnis);
        Zufall_Spiel_Zustand = 5000;
        const int gezogen = f.art == 1 ? Get_Zufall_Spiel(8, 12) : Get_Zufall_Spiel(0, 1);
        const auto& aufrufe = Szene_3D_Aufrufe();
        const Szene_3D_Aufruf* bau = nullptr;
        for (const auto& a : aufrufe)
            if (a.name == f.baumeister) bau = &a;
        ASSERT_TRUE(bau) << f.art;
        if (f.art == 0) {
            EXPECT_EQ(bau->werte, (std::vector<int32_t>{Szenen_Aufnahme->laenge}));
        } else {
            std::vector<int32_t> werte = f.werte;
            for (int32_t& w : werte)
                if (w == -1) w = gezogen;
            EXPECT_EQ(bau->werte, werte) << f.art;
        }
        EXPECT_EQ(aufrufe.back().name, "Play_Szene_3D");
        EXPECT_EQ(Snapshot_Slot, 0);
    }
    Release_Szene_3D();
    EXPECT_EQ(Szene_3D_Geladen, 0);
}

// The camera a replay opens on is its own kind's, whatever was watched
// before: an open-play goal after a set piece's replay (which ends behind
// the goal) is followed as when it is the first replay of the run, and the
// match scenes find the camera as they left it.
TEST_F(Torszenen_Test, A_Replay_Opens_On_Its_Own_Camera_And_Gives_The_Camera_Back)
{
    struct Kamera {
        int32_t nummer, gesichert, eingerichtet;
        br_vector3 c, l;
        float e, k;
        bool operator==(const Kamera& o) const
        {
            return nummer == o.nummer && gesichert == o.gesichert && eingerichtet == o.eingerichtet &&
                   std::equal(c.v, c.v + 3, o.c.v) && std::equal(l.v, l.v + 3, o.l.v) && e == o.e && k == o.k;
        }
    };
    auto jetzt = [] {
        const Kamera_3D_Satz& k = Kamera_3D;
        return Kamera{k.Nummer, k.Gesichert, k.Eingerichtet, k.C, k.L, k.e, k.k};
    };
    // the camera as the scene's first frame is about to take it
    static std::vector<Kamera> beim_start;
    beim_start.clear();
    Schirm_Beobachter = [](const char* schirm) {
        if (std::string(schirm) == "Szene_3D") {
            const Kamera_3D_Satz& k = Kamera_3D;
            beim_start.push_back(Kamera{k.Nummer, k.Gesichert, k.Eingerichtet, k.C, k.L, k.e, k.k});
        }
    };
    Szenen_3D_Gesperrt = 0;
    Kit3D_Filesystem_Set({Welt_3D_Laden, Kit3D_Host_Save});
    Spielzustand.Standard = 3;
    Zufall_Spiel_Zustand = 7919;
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 121, 1, 0, 18, 130, nullptr), 1);
    Spielzustand.Standard = 0;
    ASSERT_EQ(Save_Torszene(torsch, 3, 4, 120, 121, 1, 0, 18, 130, nullptr), 2);
    // where the last match scene left the camera (the set's first build
    // chooses camera 1)
    Init_3D(ELF_GAMEDIR);
    Kamera_3D.C = br_vector3{{-40 * BR_ONE, 12 * BR_ONE, 20 * BR_ONE}};
    Kamera_3D.Nummer = 3;
    const Kamera vorher = jetzt();
    for (int szene : {1, 0, 1}) {
        Init_3D(ELF_GAMEDIR);
        ASSERT_TRUE(Welt_3D.Gebaut);
        Auto_Klick = 1;  // watched to the end
        Replay_Torszene(szene);
        Auto_Klick = 0;
        EXPECT_GT(Szene_3D_Bilder, 100) << szene;
        EXPECT_TRUE(jetzt() == vorher) << "scene " << szene << " gave the camera back";
    }
    Schirm_Beobachter = nullptr;
    ASSERT_EQ(beim_start.size(), 3u);
    EXPECT_TRUE(beim_start[2] == beim_start[0]) << "the open-play goal opens as it did before the corner";
    EXPECT_EQ(beim_start[2].nummer, 1);
}

}  // namespace

