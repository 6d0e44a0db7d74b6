#include "setup/spielstand.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "setup/optionen.h"
#include "setup/spielstand_bloecke.h"
#include "support/spiel_lauf.h"
#include "system/bytes.h"
#include "world/manager.h"
#include "world/saison.h"
#include "world/spieltag.h"

namespace fs = std::filesystem;

namespace {

// A game saved on a match day and loaded in a fresh process goes on exactly
// as the game that saved it: both random generators come back with the save,
// and nothing the load rebuilds draws from them. Compared after M more days:
// every block of the game state, the tables, the results and the money.

constexpr const char* KIND_DATEI = "ELFMARK_FORTSETZUNG_DATEI";
constexpr const char* KIND_TAGE = "ELFMARK_FORTSETZUNG_TAGE";
constexpr const char* KIND_AUS = "ELFMARK_FORTSETZUNG_AUS";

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

// The second process: a new game of another seed, the save loaded over it,
// M days played, the digest written out.
TEST(Spielstand_Fortsetzung, Kind)
{
    const char* datei = std::getenv(KIND_DATEI);
    const char* tage = std::getenv(KIND_TAGE);
    const char* aus = std::getenv(KIND_AUS);
    if (!datei || !tage || !aus) GTEST_SKIP() << "runs only as the second process of the test below";
    Spiel_Vorgabe v;
    v.saat = 4242;
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Spielstand_Reset();
    Option_Autosave = 0;
    char pfad[256];
    std::string host;
    ASSERT_TRUE(Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), host));
    fs::copy_file(datei, host, fs::copy_options::overwrite_existing);
    ASSERT_EQ(Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr), 1);
    Weiter_Spielen(std::atoi(tage));
    std::ofstream(aus, std::ios::binary) << Als_Text(Digest());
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
    ASSERT_EQ(Save_Spielstand_Auto(), 1);
    char pfad[256];
    std::string host;
    ASSERT_TRUE(Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), host));
    const fs::path ordner = fs::temp_directory_path() / ("elf_fortsetzung_" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    const fs::path gesichert = ordner / "game.ek", aus = ordner / "digest";
    fs::copy_file(host, gesichert, fs::copy_options::overwrite_existing);

    ASSERT_TRUE(Weiter_Spielen(p.weiter));
    const auto durch = Digest();

    const std::string befehl = std::string(KIND_DATEI) + "=" + Shell_Wort(gesichert.string()) + " " + KIND_TAGE + "=" +
                               std::to_string(p.weiter) + " " + KIND_AUS + "=" + Shell_Wort(aus.string()) + " " +
                               Shell_Wort(fs::read_symlink("/proc/self/exe").string()) +
                               " --gtest_filter=Spielstand_Fortsetzung.Kind >/dev/null 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0);
    const auto geladen = Aus_Text(Lesen(aus));
    fs::remove_all(ordner);

    ASSERT_EQ(geladen.size(), durch.size());
    for (size_t i = 0; i < durch.size(); i++) {
        EXPECT_EQ(geladen[i].first, durch[i].first);
        EXPECT_TRUE(geladen[i].second == durch[i].second) << durch[i].first;
    }
}

INSTANTIATE_TEST_SUITE_P(Saison, Spielstand_Fortsetzung_Punkte,
                         ::testing::Values(Punkt{0, 40}, Punkt{120, 1}, Punkt{120, 40}, Punkt{300, 80}, Punkt{210, 3}, Punkt{210, 40}),
                         [](const auto& info) { return "Tag_" + std::to_string(info.param.tag) + "_" + std::to_string(info.param.weiter); });

}  // namespace
