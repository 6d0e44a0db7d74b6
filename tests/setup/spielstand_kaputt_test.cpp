#include "setup/spielstand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "setup/optionen.h"
#include "setup/spielstand_bloecke.h"
#include "support/spiel_lauf.h"
#include "system/bytes.h"
#include "world/saison.h"
#include "world/spieltag.h"

namespace {

std::vector<uint8_t> Datei_Bytes(const std::string& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

std::vector<uint8_t> Stand_Jetzt()
{
    Byte_Schreiber w;
    Spielstand_Daten_Schreiben(w);
    return w.data();
}

// Saves made by the game's own writer, with a sound check sum, whose values
// crashed the game or ran it into undefined behaviour some match days after
// loading: a turn order naming manager 224, a league's rounds played beyond
// its place history, a manager's board standing near 2^31, contract salaries
// and advertising amounts whose sums pass 2^31. Each is either refused with
// the game in play untouched, or plays on to the game's end.
struct Kaputt_Fall {
    const char* datei;
    // false: its values must be refused. True: it may be taken (when the
    // save's layout is still this build's), and then has to play on soundly.
    bool darf_laden;
};

class Spielstand_Kaputt : public ::testing::TestWithParam<Kaputt_Fall> {};

TEST_P(Spielstand_Kaputt, Is_Refused_Or_Plays_On_Soundly)
{
    Spiel_Vorgabe v;
    v.saat = 8;
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Spielstand_Reset();
    Option_Autosave = 0;
    ASSERT_TRUE(lauf.Go_Bis([](int tag) { return tag >= 3; }));

    char pfad[256];
    std::string host;
    ASSERT_TRUE(Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), host));
    std::filesystem::copy_file(std::string(ELF_FIXTURES) + "/" + GetParam().datei, host,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(Datei_Bytes(host).size(), 235998u);

    const std::vector<uint8_t> vorher = Stand_Jetzt();
    const int ergebnis = Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr);
    if (!GetParam().darf_laden) {
        EXPECT_NE(ergebnis, 1);
    }
    if (ergebnis != 1) {
        EXPECT_EQ(Stand_Jetzt(), vorher);
        return;
    }
    Weiter_Spielen(500);
}

const Kaputt_Fall KAPUTT[] = {
    {"savegame-1.bin", false}, {"savegame-2.bin", false}, {"savegame-3.bin", false},
    {"savegame-4.bin", true},  {"savegame-5.bin", false},
};

INSTANTIATE_TEST_SUITE_P(Faelle, Spielstand_Kaputt, ::testing::ValuesIn(KAPUTT), [](const auto& info) {
    std::string n = info.param.datei;
    return n.substr(0, n.find('.')).replace(8, 1, "_");
});

}  // namespace
