#include "setup/spielstand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/dos/dos.h"
#include "system/einstellungen.h"
#include "setup/saveload_seite.h"
#include "setup/spielstand_bloecke.h"
#include "support/spiel_lauf.h"
#include "support/spielstand_datei.h"
#include "system/bytes.h"
#include "world/saison.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/zufall.h"
#include "system/pfade.h"

namespace {

struct Stand {
    std::vector<std::vector<uint8_t>> bloecke;
    std::string tabellen;
};

Stand Lauf_Stand_Jetzt()
{
    Byte_Schreiber w;
    Spielstand_Daten_Schreiben(w);
    std::vector<Block_Stueck> s;
    EXPECT_TRUE(Spielstand_Zerlegen(w.data(), s));
    Stand st;
    for (const Block_Stueck& b : s)
        st.bloecke.emplace_back(w.data().begin() + long(b.anfang), w.data().begin() + long(b.anfang + b.laenge));
    st.tabellen = Tabellen_Text() + Ergebnisse_Text();
    return st;
}

Stand ende;
bool ende_da = false;

// Ends Go at the season's end, with the state taken there.
int Halt_Saisonende(int)
{
    if (!Saisonende_Flag) return 0;
    if (!ende_da) ende = Lauf_Stand_Jetzt();
    ende_da = true;
    return 1;
}

// Plays on from a halted match day to the season's end with fixed seeds.
Stand Bis_Saisonende()
{
    Init_Zufall(99);
    Zufall_Spiel_Zustand = 4711;
    ende_da = false;
    Go_Halt = Halt_Saisonende;
    Go(1);
    Go_Halt = nullptr;
    EXPECT_TRUE(ende_da);
    return ende;
}

// A whole game with the season loop: saved on a match day, played to the
// season's end; then loaded and played to the end again. Both ends agree
// block by block and in every table and result.
TEST(Spielstand_Lauf, A_Loaded_Game_Ends_Its_Season_As_The_Uninterrupted_One)
{
    Spiel_Vorgabe v;
    v.manager = 2;
    v.saat = 5;
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Spielstand_Reset();
    Option_Autosave = 0;

    ASSERT_TRUE(lauf.Go_Bis([](int tag) { return tag >= 120; }));
    ASSERT_EQ(Save_Spielstand_Auto(), 1);
    const Stand durch = Bis_Saisonende();

    char pfad[256];
    Neuer_Programmlauf();
    ASSERT_EQ(Read_Spielstand(Get_Spielstand_Pfad(pfad, "game.ek"), 1, nullptr, nullptr), 1);
    const Stand geladen = Bis_Saisonende();

    ASSERT_EQ(geladen.bloecke.size(), durch.bloecke.size());
    for (size_t i = 0; i < durch.bloecke.size(); i++)
        EXPECT_EQ(geladen.bloecke[i], durch.bloecke[i]) << Spielstand_Bloecke[i].name;
    EXPECT_EQ(geladen.tabellen, durch.tabellen);
}

}  // namespace

namespace {

// With "Alle X Monate Autosave" at 1 the match day saves the game at every
// month change; the next run of the program loads the game it wrote.
TEST(Spielstand_Lauf, The_Autosave_Writes_A_Game_That_Loads)
{
    Spiel_Vorgabe v;
    v.saat = 3;
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Spielstand_Reset();
    Option_Autosave = 1;
    char pfad[256];
    Get_Spielstand_Pfad(pfad, "game.ek");

    ASSERT_TRUE(lauf.Go_Bis([](int tag) { return tag >= 70; }));
    ASSERT_NE(Spielstand_Kennung_Gesichert, 0u);
    const uint16_t halt = Kalender_Cursor;
    Neuer_Programmlauf();
    ASSERT_EQ(Read_Spielstand(pfad, 1, nullptr, nullptr), 1);
    // back at the start of the turn of the last month change's match day
    EXPECT_LT(Kalender_Cursor, halt);
    EXPECT_GE(Kalender_Cursor, 57);  // 1 September
}

// The running game's slot made the current one, autosave off: its "game.ek".
std::string Laufender_Slot()
{
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Spielstand_Reset();
    Option_Autosave = 0;
    char pfad[256];
    std::string slot;
    EXPECT_TRUE(Dos_Host_Pfad(Get_Spielstand_Pfad(pfad, "game.ek"), slot));
    return slot;
}

// The capacities of the stadiums with data, by club.
std::vector<uint32_t> Kapazitaeten() { return std::vector<uint32_t>(Stadion_Kapazitaet, Stadion_Kapazitaet + STADION_VEREINE); }

// The stadium capacities are the world data's, not the save's: they move with
// the clubs the managers of a new game take over. A game of four managers
// loaded over a game of one has every club's capacity where the saving game
// had it; a load refused for its values leaves the running game's.
TEST(Spielstand_Lauf, The_Stadium_Capacities_Follow_The_Clubs_Into_The_Loaded_Game)
{
    const std::string datei = ::testing::TempDir() + "elf_kapazitaet_" + std::to_string(::getpid()) + ".ek";
    std::vector<uint32_t> gesichert;
    {
        Spiel_Vorgabe v;
        v.manager = 4;
        v.saat = 5;
        Spiel_Lauf lauf(v);
        const std::string slot = Laufender_Slot();
        ASSERT_TRUE(lauf.Go_Bis([](int tag) { return tag >= 3; }));
        ASSERT_EQ(Save_Spielstand_Auto(), 1);
        std::filesystem::copy_file(slot, datei, std::filesystem::copy_options::overwrite_existing);
        gesichert = Kapazitaeten();
    }
    Spiel_Vorgabe v;
    v.saat = 4242;
    Spiel_Lauf lauf(v);
    const std::string slot = Laufender_Slot();
    ASSERT_TRUE(lauf.Go_Bis([](int tag) { return tag >= 3; }));
    ASSERT_NE(Kapazitaeten(), gesichert) << "the two games' managers took over other clubs";

    // a save whose clubs' first numbers name one club twice is refused
    {
        std::filesystem::copy_file(datei, slot, std::filesystem::copy_options::overwrite_existing);
        Spielstand_Reset();
        ASSERT_EQ(Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr), 1);
        const uint16_t zweiter = Vereins_Identitaet[1];
        Vereins_Identitaet[1] = Vereins_Identitaet[0];
        ASSERT_EQ(Save_Spielstand_Auto(), 1);
        Vereins_Identitaet[1] = zweiter;
        const std::vector<uint32_t> geladen = Kapazitaeten();
        Spielstand_Reset();
        EXPECT_EQ(Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr), 0);
        EXPECT_EQ(Kapazitaeten(), geladen);
        EXPECT_EQ(Vereins_Identitaet[1], zweiter);
    }
    std::filesystem::copy_file(datei, slot, std::filesystem::copy_options::overwrite_existing);
    Spielstand_Reset();
    ASSERT_EQ(Load_Spielstand(SPIELSTAND_LAUFEND, nullptr, nullptr), 1);
    EXPECT_EQ(Kapazitaeten(), gesichert);
    std::filesystem::remove(datei);
}

}  // namespace

namespace {

// The plain blocks of the save file at a DOS path.
Spielstand_Datei_Bloecke Datei_Bloecke(const std::string& dos_pfad)
{
    std::string host;
    EXPECT_TRUE(Dos_Host_Pfad(dos_pfad.c_str(), host));
    return Lies_Spielstand_Bloecke(host);
}

void Gleiche_Bloecke(const Spielstand_Datei_Bloecke& erste, const Spielstand_Datei_Bloecke& zweite)
{
    Gleiche_Spielstand_Bloecke(erste, zweite, "at day " + std::to_string(Kalender_Cursor));
}

// Saved, loaded and saved again on the first day and at the season's end:
// the second file's blocks are the first's, byte for byte. Only
// the generators' states differ, as the second save draws its own identity
// and key byte from where the first one left the library generator.
TEST(Spielstand_Lauf, Save_Load_Save_Gives_The_Same_Blocks_Through_A_Season)
{
    Spiel_Vorgabe v;
    v.manager = 2;
    v.saat = 17;
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Option_Autosave = 0;
    char pfad[256];
    const std::string datei = Get_Spielstand_Pfad(pfad, "game.ek");
    const std::function<bool(int)> punkte[] = {
        [](int tag) { return tag >= 0; },
        [](int) { return Saisonende_Flag != 0; },
    };
    for (const auto& halt : punkte) {
        ASSERT_TRUE(lauf.Go_Bis(halt));
        Spielstand_Reset();
        ASSERT_EQ(Save_Spielstand_Auto(), 1);
        const auto erste = Datei_Bloecke(datei);
        Neuer_Programmlauf();
        ASSERT_EQ(Read_Spielstand(datei.c_str(), 0, nullptr, nullptr), 1);
        ASSERT_EQ(Save_Spielstand_Auto(), 1);
        Gleiche_Bloecke(erste, Datei_Bloecke(datei));
    }
}

}  // namespace

namespace {

// The game is saved inside a match day's turn, with today's matches built
// (the autosave at a month change; the save page as well): loaded, with
// today's matches built again, and saved at once, its blocks are the same.
TEST(Spielstand_Lauf, The_Autosave_Of_A_Match_Day_Saves_Again_Unchanged)
{
    Spiel_Vorgabe v;
    v.manager = 2;
    v.saat = 3;
    Spiel_Lauf lauf(v);
    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    Spielstand_Reset();
    Option_Autosave = 1;
    char pfad[256];
    const std::string datei = Get_Spielstand_Pfad(pfad, "game.ek");
    ASSERT_TRUE(lauf.Go_Bis([](int tag) { return tag >= 70; }));
    const auto erste = Datei_Bloecke(datei);
    Neuer_Programmlauf();
    ASSERT_EQ(Read_Spielstand(datei.c_str(), 0, nullptr, nullptr), 1);
    ASSERT_EQ(Save_Spielstand_Auto(), 1);
    Gleiche_Bloecke(erste, Datei_Bloecke(datei));
}

}  // namespace

namespace {

// The readable date in a slot's game file header ("dd.mm.yyyy").
std::string Kopf_Datum(int slot)
{
    char pfad[256];
    std::string host;
    EXPECT_TRUE(Dos_Host_Pfad(Get_Slot_Pfad(pfad, slot, "game.ek"), host));
    std::ifstream f(host, std::ios::binary);
    char kopf[12] = {};
    f.read(kopf, sizeof kopf);
    return std::string(kopf + 1, 10);
}

// A game loaded from a slot and played on is saved into that slot by the
// match day: the slot's line on the save page then names the day the slot
// holds, with the player's comment and portrait as they were. The running
// game's slot, which has no line, gets none.
TEST(Spielstand_Lauf, The_Autosave_Brings_The_Slots_Line_To_The_Game_It_Wrote)
{
    Spiel_Vorgabe v;
    v.saat = 3;
    Spiel_Lauf lauf(v);
    Laufender_Slot();
    ASSERT_TRUE(lauf.Go_Bis([](int tag) { return tag >= 40; }));
    ASSERT_EQ(Save_Spielstand(2, "Mein Spiel"), 1);
    Grafinfo vorher{};
    ASSERT_EQ(SaveLoad_Slot_Lesen(2, vorher), 1);
    const std::string tag_gesichert = Kopf_Datum(2);
    ASSERT_NE(std::string(vorher.zeilen[1]).find(tag_gesichert), std::string::npos) << vorher.zeilen[1];

    Neuer_Programmlauf();
    ASSERT_EQ(Load_Spielstand(2, nullptr, nullptr), 1);
    Option_Autosave = 1;
    const uint32_t kennung = Spielstand_Kennung_Gesichert;
    ASSERT_TRUE(Weiter_Spielen(30));
    ASSERT_NE(Spielstand_Kennung_Gesichert, kennung) << "the match day saved the game";
    const std::string tag_auto = Kopf_Datum(2);
    ASSERT_NE(tag_auto, tag_gesichert);

    Grafinfo nachher{};
    ASSERT_EQ(SaveLoad_Slot_Lesen(2, nachher), 1);
    EXPECT_STREQ(nachher.zeilen[0], "Mein Spiel");
    EXPECT_NE(std::string(nachher.zeilen[1]).find(tag_auto), std::string::npos) << nachher.zeilen[1];
    EXPECT_STREQ(nachher.zeilen[2], vorher.zeilen[2]);
    EXPECT_STREQ(nachher.zeilen[3], vorher.zeilen[3]);
    EXPECT_EQ(nachher.portrait, vorher.portrait);
    EXPECT_EQ(std::vector<int32_t>(std::begin(nachher.wappen), std::end(nachher.wappen)),
              std::vector<int32_t>(std::begin(vorher.wappen), std::end(vorher.wappen)));

    Spielstand_Nummer = SPIELSTAND_LAUFEND;
    ASSERT_EQ(Save_Spielstand_Auto(), 1);
    char pfad[256];
    EXPECT_FALSE(Dos_Exists(Get_Slot_Pfad(pfad, SPIELSTAND_LAUFEND, "grafinfo.sav")));
}

}  // namespace
