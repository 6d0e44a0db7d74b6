#include "fuzz/ziele.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "platform/dos/dos.h"
#include "support/datei_aenderungen.h"
#include "system/all_datei.h"
#include "system/cache.h"
#include "setup/spielstand.h"
#include "system/pfade.h"

namespace {

std::vector<uint8_t> Lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// One picture of the game, once as an input's file and once as a file of
// the game's own that no input writes.
std::string eingabe_pfad, spiel_pfad;
bool eingabe_da = false, spiel_da = false;

bool Im_Cache(const std::string& pfad) { return Mem_Liste_Find(nullptr, pfad.c_str(), 0, 0, 16) != nullptr; }

// A reader that takes its input as a picture file and draws a picture of
// the game beside it, both through the image cache.
void Bilder_Lesen(const uint8_t* d, size_t n)
{
    Fuzz_Datei(eingabe_pfad, d, n);
    Free_Bild(Load_All(eingabe_pfad.c_str(), nullptr, 16, 0));
    Free_Bild(Load_All(spiel_pfad.c_str(), nullptr, 16, 0));
}

// What the image cache holds when an input starts.
void Cache_Ansehen(const uint8_t*, size_t)
{
    eingabe_da = Im_Cache(eingabe_pfad);
    spiel_da = Im_Cache(spiel_pfad);
}

// The next input finds nothing of the last input's file in the image cache,
// and the game's own picture still there: the pages' pictures are not read
// and unpacked again for every input.
TEST(Fuzz_Eingabe, The_Next_Input_Finds_Nothing_Of_The_Last_Inputs_File_And_Keeps_The_Games_Own)
{
    // every file counts as long written: the cache keeps what it reads
    Alte_Dateien alt;
    // a target of the empty game directory opens it
    const Fuzz_Ziel* pcx = Fuzz_Ziel_Suchen("pcx");
    ASSERT_NE(pcx, nullptr);
    Fuzz_Eingabe(*pcx, nullptr, 0);
    const std::vector<uint8_t> bild = Lies(std::string(ELF_GAMEDIR) + "/grafik/colozel.all");
    ASSERT_FALSE(bild.empty());
    eingabe_pfad = Make_Path("fuzz.all", DIR_GRAFIK);
    spiel_pfad = Make_Path("spiel.all", DIR_GRAFIK);
    std::string host;
    ASSERT_TRUE(Dos_Host_Pfad(spiel_pfad.c_str(), host));
    std::ofstream(host, std::ios::binary).write(reinterpret_cast<const char*>(bild.data()), std::streamsize(bild.size()));

    const Fuzz_Ziel lesen{"lesen", Bilder_Lesen};
    const Fuzz_Ziel ansehen{"ansehen", Cache_Ansehen};
    for (int runde = 0; runde < 2; runde++) {
        SCOPED_TRACE(runde);
        Fuzz_Eingabe(lesen, bild.data(), bild.size());
        ASSERT_TRUE(Im_Cache(eingabe_pfad) && Im_Cache(spiel_pfad)) << "both pictures kept while the input runs";
        Fuzz_Eingabe(ansehen, nullptr, 0);
        EXPECT_FALSE(eingabe_da);
        EXPECT_TRUE(spiel_da);
    }
}

// Every file below the running game's slot folder with its bytes.
std::map<std::string, std::vector<uint8_t>> Slot_Inhalt()
{
    namespace fs = std::filesystem;
    char pfad[PFAD_LAENGE];
    std::string host;
    if (!Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), host)) return {};
    std::map<std::string, std::vector<uint8_t>> inhalt;
    const fs::path ordner = fs::path(host).parent_path();
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(ordner))
        if (e.is_regular_file()) inhalt[fs::relative(e.path(), ordner).string()] = Lies(e.path().string());
    return inhalt;
}

// The game's save of a new game fed twice to the played-save target; what
// the slot folder held after each that the other did not (empty: the same).
std::string Zweimal_Gespielt()
{
    const Fuzz_Ziel* spielen = Fuzz_Ziel_Suchen("spielen");
    if (!spielen) return "no target";
    Fuzz_Eingabe(*spielen, nullptr, 0);  // too short to load: the game is set up alone
    char pfad[PFAD_LAENGE];
    Get_Spielstand_Pfad(pfad, "game.ek");
    std::string host;
    if (Write_Spielstand(pfad) != 1 || !Dos_Host_Pfad(pfad, host)) return "no save";
    const std::vector<uint8_t> spielstand = Lies(host);
    Fuzz_Eingabe(*spielen, spielstand.data(), spielstand.size());
    const auto erstes = Slot_Inhalt();
    if (erstes.size() < 2) return "the days wrote nothing";
    Fuzz_Eingabe(*spielen, spielstand.data(), spielstand.size());
    const auto zweites = Slot_Inhalt();
    std::string anders;
    for (const auto& [name, bytes] : erstes) {
        const auto z = zweites.find(name);
        if (z == zweites.end()) anders += name + " only after the first\n";
        else if (z->second != bytes)
            anders += name + ": " + std::to_string(bytes.size()) + " bytes, then " + std::to_string(z->second.size()) +
                      "\n";
    }
    for (const auto& [name, bytes] : zweites)
        if (!erstes.count(name)) anders += name + " only after the second\n";
    return anders;
}

// The same save played twice in one process leaves the same slot folder: the
// second input finds nothing of the goal index, scenes and news files the
// first one's days wrote (its index numbered on from them, its news read).
// In a fresh process of its own: a played save needs the copied game
// directory, the other targets here the empty one.
TEST(Fuzz_Eingabe, The_Second_Input_Of_The_Played_Save_Finds_Nothing_The_First_One_Wrote)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string anders = Zweimal_Gespielt();
            std::fputs(anders.c_str(), stderr);
            std::exit(anders.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
