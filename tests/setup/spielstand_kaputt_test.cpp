#include "setup/spielstand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "system/einstellungen.h"
#include "setup/spielstand_bloecke.h"
#include "support/spiel_lauf.h"
#include "system/bytes.h"
#include "ui/requester.h"
#include "system/pfade.h"

namespace {

std::vector<uint8_t> Stand_Jetzt()
{
    Byte_Schreiber w;
    Spielstand_Daten_Schreiben(w);
    return w.data();
}

// One game set up a few days in, over whose running slot every damaged save
// is loaded. A refused load leaves it untouched, so the cases share it.
class Spielstand_Kaputt : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Spiel_Vorgabe v;
        v.manager = 2;
        v.saat = 8;
        lauf = std::make_unique<Spiel_Lauf>(v);
        Spielstand_Nummer = SPIELSTAND_LAUFEND;
        Spielstand_Reset();
        Option_Autosave = 0;
        ASSERT_TRUE(lauf->Go_Bis([](int tag) { return tag >= 3; }));
    }
    static void TearDownTestSuite() { lauf.reset(); }

    // Loads the fixture over the running slot: the result and the message.
    static int Laden(const std::string& datei, std::string* meldung)
    {
        char pfad[256];
        std::string host;
        EXPECT_TRUE(Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), host));
        std::filesystem::copy_file(std::string(ELF_FIXTURES) + "/" + datei, host,
                                   std::filesystem::copy_options::overwrite_existing);
        Requester_Reset();
        const int ergebnis = Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr);
        if (!Requester_Aufrufe().empty()) *meldung = Requester_Aufrufe()[0].text;
        return ergebnis;
    }

    static std::unique_ptr<Spiel_Lauf> lauf;
};

std::unique_ptr<Spiel_Lauf> Spielstand_Kaputt::lauf;

// Saves of this build's layout with a sound check sum whose values the game
// would index or sum with: contract salaries and bonuses whose sums pass 2^31
// on the first match day, one player standing in two clubs' squads, a day
// number near 2^31 that every date counts up to year by year, a formation
// place and a squad place far off the pitch (the team strength scales them),
// a loan whose end would put a player into a second squad, formation presets
// off the pitch (written by a game that took a damaged formation file). Each is refused as
// damaged (not as a wrong check sum: the sum holds) and the game in play
// stays as it was.
TEST_F(Spielstand_Kaputt, Values_Out_Of_Range_Are_Refused_As_Damaged)
{
    for (const char* datei : {"save-ported-repro-4.ek", "save-player-in-two-squads.ek", "save-day-number-2147483647.ek",
                              "save-fuzz-position-overflow.ek", "save-loan-list-player-in-two-squads.ek",
                              "autosave-with-damaged-w5dat.ek"}) {
        const std::vector<uint8_t> vorher = Stand_Jetzt();
        std::string meldung;
        EXPECT_EQ(Laden(datei, &meldung), 0) << datei;
        EXPECT_EQ(meldung, SPIELSTAND_BESCHAEDIGT) << datei;
        EXPECT_TRUE(Stand_Jetzt() == vorher) << datei;
    }
}

// Saves written before the save grew its appended blocks: refused on their
// layout, with the game in play untouched.
TEST_F(Spielstand_Kaputt, An_Older_Layout_Is_Refused_And_Changes_Nothing)
{
    for (const char* datei : {"savegame-1.bin", "savegame-2.bin", "savegame-3.bin", "savegame-4.bin", "savegame-5.bin"}) {
        const std::vector<uint8_t> vorher = Stand_Jetzt();
        std::string meldung;
        EXPECT_NE(Laden(datei, &meldung), 1) << datei;
        EXPECT_TRUE(Stand_Jetzt() == vorher) << datei;
    }
}

}  // namespace
