#include "setup/spielstand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <string>
#include <vector>

#include "business/toto.h"
#include "platform/dos/dos.h"
#include "system/einstellungen.h"
#include "setup/spielstand_bloecke.h"
#include "support/spiel_lauf.h"
#include "support/spielstand_datei.h"
#include "system/bytes.h"
#include "world/freundschaftsspiele.h"
#include "world/gegner_bilanz.h"
#include "world/kalender.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "world/wettbewerb.h"
#include "system/pfade.h"

namespace fs = std::filesystem;

namespace {

// A game saved on a match day and loaded in a fresh process goes on exactly
// as the game that saved it: both random generators come back with the save,
// and nothing the load rebuilds draws from them. Compared after M more days:
// every block of the game state, the tables, the results and the money.

constexpr const char* KIND_LISTE = "ELFMARK_FORTSETZUNG_LISTE";
// The number of managers of the game the second process plays before it
// loads: a load keeps nothing of the game that ran before it.
constexpr const char* KIND_MANAGER = "ELFMARK_FORTSETZUNG_MANAGER";

// What the two runs compare, one named part a line group.
std::vector<std::pair<std::string, std::string>> Digest()
{
    std::vector<std::pair<std::string, std::string>> d;
    Byte_Schreiber w;
    Spielstand_Daten_Schreiben(w);
    std::vector<Block_Stueck> s;
    EXPECT_TRUE(Spielstand_Zerlegen(w.data(), s));
    for (size_t i = 0; i < s.size(); i++)
        d.emplace_back(Spielstand_Bloecke[i].name,
                       std::string(w.data().begin() + long(s[i].anfang), w.data().begin() + long(s[i].anfang + s[i].laenge)));
    std::string geld;
    for (int m = 0; m < Manager_Anzahl; m++) geld += std::to_string(Manager[m].Kontostand) + ' ';
    d.emplace_back("Tabellen", Tabellen_Text());
    d.emplace_back("Ergebnisse", Ergebnisse_Text());
    d.emplace_back("Geld", geld);
    return d;
}

std::string Als_Text(const std::vector<std::pair<std::string, std::string>>& d)
{
    Byte_Schreiber w;
    for (const auto& [name, inhalt] : d) {
        w.u32(uint32_t(name.size()));
        w.bytes(name.data(), name.size());
        w.u32(uint32_t(inhalt.size()));
        w.bytes(inhalt.data(), inhalt.size());
    }
    return std::string(w.data().begin(), w.data().end());
}

std::vector<std::pair<std::string, std::string>> Aus_Text(const std::string& t)
{
    std::vector<std::pair<std::string, std::string>> d;
    Byte_Leser r(reinterpret_cast<const uint8_t*>(t.data()), t.size());
    while (r.left() >= 4) {
        std::string name(r.u32(), '\0');
        r.bytes(name.data(), name.size());
        std::string inhalt(r.u32(), '\0');
        r.bytes(inhalt.data(), inhalt.size());
        if (!r.ok()) break;
        d.emplace_back(name, inhalt);
    }
    return d;
}

std::string Lesen(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string Shell_Wort(const std::string& s)
{
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// The day from which the second process's own game loads.
constexpr int KIND_TAG = 12;

// Set: the second process loads the (one) save of its list as the load page
// does, in a manager's turn of its running game, and plays on in that run.
constexpr const char* KIND_IM_ZUG = "ELFMARK_FORTSETZUNG_IM_ZUG";

struct Zug_Laden_Zustand {
    std::string datei, slot;
    bool geladen = false;
};
Zug_Laden_Zustand* zug_laden = nullptr;

// In the first turn from KIND_TAG on: the save into the slot and loaded,
// with today's opponents and states as the office passes them.
void Laden_Im_Zug(int)
{
    Zug_Laden_Zustand& z = *zug_laden;
    if (z.geladen || Kalender_Cursor < KIND_TAG) return;
    fs::copy_file(z.datei, z.slot, fs::copy_options::overwrite_existing);
    Spielstand_Reset();
    z.geladen = Load_Spielstand(SPIELSTAND_LAUFEND, Heute_Gegner, Heute_Status) == 1;
}

void Kind_Laedt_Im_Zug(Spiel_Lauf& lauf, const char* liste)
{
    Zug_Laden_Zustand z;
    char pfad[256];
    ASSERT_TRUE(Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), z.slot));
    std::ifstream zeilen(liste);
    std::string tage, aus;
    ASSERT_TRUE(std::getline(zeilen, z.datei, '\t') && std::getline(zeilen, tage, '\t') && std::getline(zeilen, aus, '\t'));
    zug_laden = &z;
    Zug_Vor_Menu = Laden_Im_Zug;
    // the runs of the match day from the load's on, as Weiter_Spielen counts them
    int laeufe = 0;
    const bool angehalten = lauf.Go_Bis([&](int) { return z.geladen && ++laeufe > std::atoi(tage.c_str()); });
    Zug_Vor_Menu = nullptr;
    zug_laden = nullptr;
    ASSERT_TRUE(angehalten);
    std::ofstream(aus, std::ios::binary) << Als_Text(Digest());
}

// The second process: a new game of another seed and number of managers,
// played a few days, and over it each save of the list loaded in turn (each
// load replaces the game the last one played on), saved again at once when
// asked, loaded again and played on for its days. One line of the list: the
// save, the days, where the digest goes, where the save made at once goes
// ("-" for none), separated by tabs.
TEST(Spielstand_Fortsetzung, Kind)
{
    const char* liste = std::getenv(KIND_LISTE);
    if (!liste) GTEST_SKIP() << "runs only as the second process of the tests below";
    Spiel_Vorgabe v;
    v.saat = 4242;
    if (const char* m = std::getenv(KIND_MANAGER)) v.manager = std::atoi(m);
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Option_Autosave = 0;
    if (std::getenv(KIND_IM_ZUG)) {
        ASSERT_NO_FATAL_FAILURE(Kind_Laedt_Im_Zug(lauf, liste));
        return;
    }
    ASSERT_TRUE(lauf.Go_Bis([](int tag) { return tag >= KIND_TAG; }));
    char pfad[256];
    std::string slot;
    ASSERT_TRUE(Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), slot));
    std::ifstream zeilen(liste);
    std::string datei, tage, aus, neu;
    while (std::getline(zeilen, datei, '\t') && std::getline(zeilen, tage, '\t') && std::getline(zeilen, aus, '\t') &&
           std::getline(zeilen, neu)) {
        const auto laden = [&] {
            fs::copy_file(datei, slot, fs::copy_options::overwrite_existing);
            // every save of the list is a game of its own, loaded once
            Spielstand_Reset();
            return Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr) == 1;
        };
        ASSERT_TRUE(laden()) << datei;
        if (neu != "-") {
            ASSERT_EQ(Save_Spielstand_Auto(), 1);
            fs::copy_file(slot, neu, fs::copy_options::overwrite_existing);
            // the save drew its identity and key: the game goes on from the file
            ASSERT_TRUE(laden()) << datei;
        }
        Weiter_Spielen(std::atoi(tage.c_str()));
        std::ofstream(aus, std::ios::binary) << Als_Text(Digest());
    }
}

// Runs the second process of this test program over a list of saves, after
// a game of `manager` managers (the saves' games have two, the fixture four);
// `im_zug`: loaded in a turn of that game (a list of one save).
void Kind_Starten(const fs::path& liste, int manager = 4, bool im_zug = false)
{
    const std::string befehl = std::string(KIND_LISTE) + "=" + Shell_Wort(liste.string()) + " " + KIND_MANAGER + "=" +
                               std::to_string(manager) + " " + (im_zug ? std::string(KIND_IM_ZUG) + "=1 " : "") +
                               Shell_Wort(fs::read_symlink("/proc/self/exe").string()) +
                               " --gtest_filter=Spielstand_Fortsetzung.Kind >/dev/null 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
}

// The digest of the second process against the one of the saving game.
void Gleicher_Digest(const std::vector<std::pair<std::string, std::string>>& durch, const fs::path& aus,
                     const std::string& wo)
{
    const auto geladen = Aus_Text(Lesen(aus));
    ASSERT_EQ(geladen.size(), durch.size()) << wo;
    for (size_t i = 0; i < durch.size(); i++) {
        EXPECT_EQ(geladen[i].first, durch[i].first) << wo;
        EXPECT_TRUE(geladen[i].second == durch[i].second) << durch[i].first << " " << wo;
    }
}

// A folder of the test's own for the saves and digests.
struct Ablage {
    fs::path ordner = fs::temp_directory_path() / ("elf_fortsetzung_" + std::to_string(::getpid()));
    Ablage() { fs::create_directories(ordner); }
    ~Ablage() { fs::remove_all(ordner); }
};

// The running game's save, copied to a place of its own.
fs::path Sichern(const fs::path& ziel)
{
    EXPECT_EQ(Save_Spielstand_Auto(), 1);
    char pfad[256];
    std::string host;
    EXPECT_TRUE(Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), host));
    fs::copy_file(host, ziel, fs::copy_options::overwrite_existing);
    return ziel;
}

struct Punkt {
    int tag;    // the calendar day the game is saved on
    int weiter; // match days played on
};

class Spielstand_Fortsetzung_Punkte : public ::testing::TestWithParam<Punkt> {};

TEST_P(Spielstand_Fortsetzung_Punkte, A_Fresh_Process_Goes_On_As_The_Saving_Game)
{
    const Punkt p = GetParam();
    Spiel_Vorgabe v;
    v.manager = 2;
    v.saisons = 8;  // endless: the last point plays on into the next season
    v.saat = 31;
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Spielstand_Reset();
    Option_Autosave = 0;
    ASSERT_TRUE(lauf.Go_Bis([&](int tag) { return tag >= p.tag; }));
    const Ablage ablage;
    const fs::path gesichert = Sichern(ablage.ordner / "game.ek"), aus = ablage.ordner / "digest",
                   liste = ablage.ordner / "liste";
    ASSERT_TRUE(Weiter_Spielen(p.weiter));
    const auto durch = Digest();
    std::ofstream(liste) << gesichert.string() << '\t' << p.weiter << '\t' << aus.string() << "\t-\n";
    Kind_Starten(liste);
    Gleicher_Digest(durch, aus, "");
}

INSTANTIATE_TEST_SUITE_P(Saison, Spielstand_Fortsetzung_Punkte,
                         ::testing::Values(Punkt{0, 40}, Punkt{120, 1}, Punkt{120, 40}, Punkt{300, 80}, Punkt{201, 3}, Punkt{210, 3},
                                           Punkt{210, 40}),
                         [](const auto& info) { return "Tag_" + std::to_string(info.param.tag) + "_" + std::to_string(info.param.weiter); });

}  // namespace

namespace {

// A kind of calendar day the game is saved on: a test of today's state in a
// manager's turn (the calendar word, the cursor, the season), the turn it is
// saved in, and how many runs of the match day the game is played on.
struct Tagesart {
    const char* name;
    bool (*heute)(uint16_t wort);
    int zug;
    int weiter;
};

constexpr int FREUNDSCHAFT_TAG = 158;  // a day of the winter break

const Tagesart TAGESARTEN[] = {
    {"Sommerpokal", [](uint16_t w) { return w == KALENDER_SOMMERPOKAL; }, 0, 3},
    {"Supercup", [](uint16_t w) { return (w & (1u << (5 + WB_SUPERCUP))) != 0; }, 1, 3},
    {"Liga", [](uint16_t w) { return (w & KALENDER_LIGEN_DEUTSCH) == KALENDER_LIGEN_DEUTSCH && Kalender_Cursor < 100; }, 0, 3},
    {"Auslandsligen", [](uint16_t w) { return w == KALENDER_AUSLAND; }, 1, 3},
    {"Europapokal", [](uint16_t w) { return (w & 0x1C0) != 0; }, 1, 3},
    {"DFB_Pokal", [](uint16_t w) { return (w & (1u << (5 + WB_DFB_POKAL))) != 0; }, 0, 3},
    {"Laenderspiel", [](uint16_t w) { return (w & 0x1E00) != 0; }, 1, 3},
    // the second of the first indoor day's three runs
    {"Halle", [](uint16_t w) { return w == KALENDER_HALLE && Tag_Wiederholungen == 2; }, 0, 3},
    {"Winterpause_Freundschaftsspiele", [](uint16_t) { return Kalender_Cursor == FREUNDSCHAFT_TAG; }, 1, 3},
    {"Nachholspiele_Nach_Halle", [](uint16_t w) { return w == KALENDER_NACHHOLTAG && Kalender_Cursor > 190; }, 0, 3},
    {"Rueckrunde", [](uint16_t w) { return (w & KALENDER_LIGEN_DEUTSCH) != 0 && Kalender_Cursor >= 210; }, 1, 3},
    {"Aufstiegsrunde", [](uint16_t w) { return w == KALENDER_AUFSTIEG; }, 0, 3},
    {"Saisonende", [](uint16_t) { return Saisonende_Flag != 0; }, 1, 4},
    {"Zweite_Saison", [](uint16_t) { return Saison_Nummer == 1 && !Saisonende_Flag; }, 0, 3},
};
constexpr int TAGESARTEN_ANZAHL = int(std::size(TAGESARTEN));

// The saving game's run: the saves made in the turns, the digests taken when
// the runs of the match day after each save are done.
struct Lauf_Zustand {
    fs::path ordner;
    bool gesichert[TAGESARTEN_ANZAHL] = {};
    int rest[TAGESARTEN_ANZAHL] = {};  // runs still to play; 0 when the digest is taken
    std::vector<std::pair<std::string, std::string>> digest[TAGESARTEN_ANZAHL];
    std::string tag[TAGESARTEN_ANZAHL];
    bool freundschaft = false;
};
Lauf_Zustand* lauf_zustand = nullptr;

fs::path Datei(const fs::path& ordner, int i, const char* endung)
{
    return ordner / (std::string(TAGESARTEN[i].name) + endung);
}

void Im_Zug(int m)
{
    Lauf_Zustand& z = *lauf_zustand;
    // two managers book a friendly each for a day of the winter break
    if (!z.freundschaft && Kalender_Cursor >= 21 && Saison_Nummer == 0) {
        const int gast = Liga_Status.Erster_Verein[5];
        z.freundschaft = Add_Freundschaftsspiel(Manager[0].Verein, gast, FREUNDSCHAFT_TAG) &&
                         Add_Freundschaftsspiel(gast + 1, Manager[1].Verein, FREUNDSCHAFT_TAG);
    }
    // a save draws its identity and key: one made while another save's game
    // is still being followed would change what that game draws
    for (int i = 0; i < TAGESARTEN_ANZAHL; i++)
        if (z.rest[i] > 0) return;
    const uint16_t wort = Kalender_Cursor < KALENDER_TAGE ? Kalender[Kalender_Cursor] : 0;
    for (int i = 0; i < TAGESARTEN_ANZAHL; i++) {
        if (z.gesichert[i] || Zug_Index != TAGESARTEN[i].zug || !TAGESARTEN[i].heute(wort)) continue;
        // a pools tip in every saved turn: the day's results settle it
        Toto_Tipp[m].Einsatz = 1000;
        std::fill(std::begin(Toto_Tipp[m].Tipp), std::end(Toto_Tipp[m].Tipp), uint8_t(1));
        z.gesichert[i] = true;
        z.rest[i] = TAGESARTEN[i].weiter;
        z.tag[i] = "saved on day " + std::to_string(Kalender_Cursor) + " of season " + std::to_string(Saison_Nummer);
        Sichern(Datei(z.ordner, i, ".ek"));
        return;
    }
}

int Vor_Dem_Spieltag(int)
{
    Lauf_Zustand& z = *lauf_zustand;
    bool offen = false;
    for (int i = 0; i < TAGESARTEN_ANZAHL; i++) {
        if (z.gesichert[i] && z.rest[i] > 0 && --z.rest[i] == 0) z.digest[i] = Digest();
        offen |= !z.gesichert[i] || z.rest[i] > 0;
    }
    return !offen || Saison_Nummer > 1;
}

class Spielstand_Fortsetzung_Tage : public ::testing::TestWithParam<uint32_t> {};

// One game played through a season and into the next, saved in a manager's
// turn on a day of every kind of the calendar (the turn every match day makes
// a turn on each of them): each save, loaded in a second process, goes on as
// the saving game did for a few runs of the match day, and saved again there
// at once gives the same blocks as the file it was loaded from.
TEST_P(Spielstand_Fortsetzung_Tage, Every_Kind_Of_Day_Goes_On_As_The_Saving_Game)
{
    Spiel_Vorgabe v;
    v.manager = 2;
    v.saisons = 8;
    v.saat = GetParam();
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Spielstand_Reset();
    Option_Autosave = 0;
    Option_Zug_Jeder_Spieltag = 1;
    const Ablage ablage;
    Lauf_Zustand z;
    z.ordner = ablage.ordner;
    lauf_zustand = &z;
    Zug_Vor_Menu = Im_Zug;
    const bool angehalten = lauf.Go_Bis(Vor_Dem_Spieltag);
    Zug_Vor_Menu = nullptr;
    lauf_zustand = nullptr;
    ASSERT_TRUE(angehalten);
    ASSERT_TRUE(z.freundschaft);

    const fs::path liste = ablage.ordner / "liste";
    {
        std::ofstream l(liste);
        for (int i = 0; i < TAGESARTEN_ANZAHL; i++)
            if (z.gesichert[i])
                l << Datei(ablage.ordner, i, ".ek").string() << '\t' << TAGESARTEN[i].weiter << '\t' << Datei(ablage.ordner, i, ".digest").string()
                  << '\t' << Datei(ablage.ordner, i, ".neu").string() << '\n';
    }
    Kind_Starten(liste);
    for (int i = 0; i < TAGESARTEN_ANZAHL; i++) {
        const std::string wo = std::string(TAGESARTEN[i].name) + ", " + z.tag[i];
        if (!z.gesichert[i]) {
            ADD_FAILURE() << TAGESARTEN[i].name << ": no such day";
            continue;
        }
        Gleiche_Spielstand_Bloecke(Lies_Spielstand_Bloecke(Datei(ablage.ordner, i, ".ek").string()),
                                   Lies_Spielstand_Bloecke(Datei(ablage.ordner, i, ".neu").string()), wo);
        Gleicher_Digest(z.digest[i], Datei(ablage.ordner, i, ".digest"), wo);
    }
}

INSTANTIATE_TEST_SUITE_P(Saat, Spielstand_Fortsetzung_Tage, ::testing::Values(31u, 7u),
                         [](const auto& info) { return "Saat_" + std::to_string(info.param); });

}  // namespace

namespace {

// A game of four managers saved between two days goes on as the saving game
// whatever the loading process played before: a game of one, two, three or
// four managers (each sets up its own managers' clubs, which moves the
// world's per-club data around), loaded before that game's next day or, as
// the load page does, in a manager's turn of it (the day it was in is not
// the loaded game's).
TEST(Spielstand_Fortsetzung_Fremd, A_Four_Manager_Game_Goes_On_As_Saved_After_A_Game_Of_Any_Size)
{
    Spiel_Vorgabe v;
    v.manager = 4;
    v.saisons = 8;
    v.saat = 5;
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Spielstand_Reset();
    Option_Autosave = 0;
    ASSERT_TRUE(lauf.Go_Bis([](int tag) { return tag >= 301; }));
    const Ablage ablage;
    const fs::path gesichert = Sichern(ablage.ordner / "game.ek");
    ASSERT_TRUE(Weiter_Spielen(4));
    const auto durch = Digest();
    for (const bool im_zug : {false, true})
        for (int vorher = 1; vorher <= 4; vorher++) {
            const fs::path aus = ablage.ordner / ("digest" + std::to_string(vorher)), liste = ablage.ordner / "liste";
            std::ofstream(liste) << gesichert.string() << "\t4\t" << aus.string() << "\t-\n";
            Kind_Starten(liste, vorher, im_zug);
            Gleicher_Digest(durch, aus,
                            std::string(im_zug ? "loaded in a turn" : "loaded") + " after a game of " +
                                std::to_string(vorher) + " managers");
        }
}

// The save of four managers of calendar day 301 goes on the same whether the
// process played a game of one manager or of four before it: loaded, saved
// again at once and loaded again, then played on; and loaded in a turn of a
// game of one or of four managers, as the load page does.
TEST(Spielstand_Fortsetzung_Fremd, A_Four_Manager_Save_Goes_On_The_Same_After_Any_Game)
{
    const Ablage ablage;
    const std::string save = std::string(ELF_FIXTURES) + "/save-4-managers-day-301.ek";
    std::vector<std::pair<std::string, std::string>> digest[2];
    for (int i = 0; i < 2; i++) {
        const fs::path liste = ablage.ordner / "liste", aus = ablage.ordner / ("digest" + std::to_string(i)),
                       neu = ablage.ordner / ("neu" + std::to_string(i));
        std::ofstream(liste) << save << "\t8\t" << aus.string() << '\t' << neu.string() << '\n';
        Kind_Starten(liste, i == 0 ? 1 : 4);
        digest[i] = Aus_Text(Lesen(aus));
    }
    ASSERT_FALSE(digest[0].empty());
    Gleicher_Digest(digest[0], ablage.ordner / "digest1", "after a game of four managers");
    for (int vorher : {1, 4}) {
        const fs::path liste = ablage.ordner / "liste", aus = ablage.ordner / ("zug" + std::to_string(vorher));
        std::ofstream(liste) << save << "\t8\t" << aus.string() << "\t-\n";
        Kind_Starten(liste, vorher, true);
        Gleicher_Digest(digest[0], aus, "loaded in a turn of a game of " + std::to_string(vorher) + " managers");
    }
}

}  // namespace
