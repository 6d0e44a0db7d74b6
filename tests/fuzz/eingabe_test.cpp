#include "fuzz/ziele.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/bild.h"
#include "platform/dos/dos.h"
#include "support/datei_aenderungen.h"
#include "system/all_datei.h"
#include "system/cache.h"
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

}  // namespace
