/*
 * Feeds single match results into the club history and reads back the records, series and league
 * totals, then checks the scorer lists and the season's prizes. Results enter through Spiel, which
 * packs them for Add_Vereinsstatistik; Serie and Rekord read the bytes of one club's history.
 * Wettbewerbe_Heute decides how a match counts, so it must be set before the match is booked. The
 * fixture starts with a zeroed history and no competition flagged for the day.
 */
#include "world/vereins_historie.h"

#include "match/karten.h"
#include "setup/neues_spiel.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison_stand.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "app/zuruecksetzen.h"
#include "world/wettbewerb_heute.h"

namespace {

class Vereins_Historie_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        Init_Ligen();
        Wettbewerbe_Heute = 0;
        block = static_cast<uint8_t*>(std::calloc(VEREINS_HISTORIE_VEREINE, VEREINS_HISTORIE_GROESSE));
        Vereins_Historie = block;
    }
    void TearDown() override
    {
        // The fixture owns the block, so the global pointer is cleared before the memory behind it
        // goes.
        Vereins_Historie = nullptr;
        std::free(block);
        Free_Weltdaten();
    }
    // A series has three one-byte counters: k 0 counts both venues, 1 home and 2 away matches.
    // This helper and the next use the returned pointer unchecked, so they must not be called for
    // a club without a history, such as 200.
    static int Serie(int verein, int s, int k) { return Get_Vereins_Historie(verein)[VH_SERIEN + 3 * s + k]; }
    // Slots 0 to 3 are for home matches and 4 to 7 for away ones, each in the order biggest win,
    // biggest defeat, most goals scored, most conceded. The home side's goals fill the high nibble
    // for both clubs, so a 3-0 is 0x30 in the loser's record too.
    static int Rekord(int verein, int slot) { return Get_Vereins_Historie(verein)[VH_REKORDE + slot]; }
    static void Spiel(int heim, int gast, int h, int a) { Add_Vereinsstatistik(heim | gast << 16, h | a << 8); }
    uint8_t* block = nullptr;
};

TEST_F(Vereins_Historie_Test, Home_Win_Stores_Records_Of_Both_Sides)
{
    Tag_Absolut = 70000;
    Spiel(3, 5, 3, 0);
    EXPECT_EQ(Rekord(3, 0), 0x30);
    EXPECT_EQ(Rekord(3, 2), 0x30);
    EXPECT_EQ(Rekord(5, 5), 0x30);
    EXPECT_EQ(Rekord(5, 7), 0x30);
    EXPECT_EQ(Rekord(3, 1), 0);
    EXPECT_EQ(Get_Historie_Wort(3, VH_TAG + 0), 65535) << "the day is capped";
    // a smaller win does not replace the record, a bigger one does
    Spiel(3, 6, 2, 1);
    // Goal difference decides: 2-1 has 1 against the 3 of 3-0, while 5-1 has 4 and takes the slot.
    EXPECT_EQ(Rekord(3, 0), 0x30);
    Spiel(3, 6, 5, 1);
    EXPECT_EQ(Rekord(3, 0), 0x51);
    // a home defeat: slot 1 takes the smaller difference
    Spiel(3, 7, 0, 4);
    EXPECT_EQ(Rekord(3, 1), 0x04);
    EXPECT_EQ(Rekord(7, 4), 0x04);
    EXPECT_EQ(Rekord(3, 3), 0x04) << "most goals conceded at home, home nibble 0";
    EXPECT_EQ(Rekord(7, 6), 0x04);
}

TEST_F(Vereins_Historie_Test, Series_Follow_Results_At_Each_Venue)
{
    Spiel(2, 4, 0, 0);
    // A goalless draw lengthens these five series for both clubs, in total and at the venue
    // played, and leaves the other venue's counter alone.
    for (int s : {2, 3, 4, 5, 6}) {
        EXPECT_EQ(Serie(2, s, 0), 1) << s;
        EXPECT_EQ(Serie(2, s, 1), 1) << s;
        EXPECT_EQ(Serie(2, s, 2), 0) << s;
        EXPECT_EQ(Serie(4, s, 2), 1) << s;
    }
    EXPECT_EQ(Serie(2, 0, 0), 0);
    for (int i = 0; i < 5; i++) Spiel(2, 4, 1, 0);
    EXPECT_EQ(Serie(2, SERIE_SIEGE, 0), 5);
    Spiel(2, 4, 1, 2);
    EXPECT_EQ(Serie(2, SERIE_SIEGE, 0), 0);
    EXPECT_EQ(Serie(2, SERIE_NIEDERLAGEN, 0), 1);
    EXPECT_EQ(Serie(4, SERIE_SIEGE, 2), 1);
    // The draw began this away run, the five defeats ended it, and the 2-1 win starts it again at
    // 1.
    EXPECT_EQ(Serie(4, SERIE_UNGESCHLAGEN, 2), 1);
    EXPECT_EQ(Serie(4, SERIE_OHNE_SIEG, 2), 0);
    EXPECT_EQ(Serie(4, SERIE_OHNE_SIEG, 0), 0);
}

TEST_F(Vereins_Historie_Test, League_Totals_Only_For_League_Matches_Of_Counted_Leagues)
{
    struct Fall {
        int heim, gast;
        uint32_t heute;
        bool gezaehlt;
    } faelle[] = {
        {1, 2, 0, true},                                 // 1. Kernliga
        {95, 96, 0, true},                               // a foreign league
        {20, 21, 0, false},                              // 2. Kernliga: series only
        {1, 2, 1u << (WB_FREUNDSCHAFT + 5), false},      // a friendly
        {1, 30, 0, false},                               // clubs of two leagues
    };
    for (const Fall& f : faelle) {
        // The cases share clubs, so the counters of the case before must go first. The winning
        // series has to grow even where the league totals stay at 0.
        std::memset(block, 0, VEREINS_HISTORIE_VEREINE * VEREINS_HISTORIE_GROESSE);
        Wettbewerbe_Heute = f.heute;
        Spiel(f.heim, f.gast, 2, 1);
        EXPECT_EQ(Get_Historie_Wort(f.heim, VH_PUNKTE), f.gezaehlt ? 3 : 0) << f.heim << "-" << f.gast;
        EXPECT_EQ(Get_Historie_Wort(f.gast, VH_NIEDERLAGEN), f.gezaehlt ? 1 : 0);
        EXPECT_EQ(Serie(f.heim, SERIE_SIEGE, 0), 1);
    }
    // an indoor day leaves everything alone
    std::memset(block, 0, VEREINS_HISTORIE_VEREINE * VEREINS_HISTORIE_GROESSE);
    Wettbewerbe_Heute = 1u << (WB_HALLE + 5);
    Spiel(1, 2, 2, 1);
    EXPECT_EQ(Serie(1, SERIE_SIEGE, 0), 0);
}

TEST_F(Vereins_Historie_Test, Sides_From_168_Are_Skipped_And_Goals_Capped)
{
    Spiel(5, 200, 20, 0);
    // A nibble holds 15 at most, so 20 goals are stored as 0xF. An opponent without a history does
    // not keep the other side from being booked, here at home and below as the guest.
    EXPECT_EQ(Rekord(5, 0), 0xF0);
    EXPECT_EQ(Get_Vereins_Historie(200), nullptr);
    Spiel(300, 5, 1, 0);
    EXPECT_EQ(Rekord(5, 5), 0x10);
}

TEST_F(Vereins_Historie_Test, Top_List_Keeps_The_Earlier_Player_Ahead)
{
    // clubs 0 and 1 each have one scorer with 20 goals; club 1's has assists
    for (int p : {0, 24, 30}) Kader_Tabelle[p] = uint16_t(p);
    Spieler_Wort_B[0] = Put_Feld(0, B_TORE, 20);
    Spieler_Wort_B[24] = Put_Feld(0, B_TORE, 20);
    Spieler_Wort_C[24] = Put_Feld(0, C_VORLAGEN, 4);
    Spieler_Wort_B[30] = Put_Feld(0, B_TORE, 1);
    const Bestenliste_Eintrag* l = Make_Bestenliste(0, BESTE_TORE);
    // Places 0 and 24 tie on 20 goals and the lower place leads. With assists added, the man on
    // place 24 has 20 + 4 = 24 and moves ahead.
    EXPECT_EQ(l[0].Platz, 0);
    EXPECT_EQ(l[1].Platz, 24);
    EXPECT_EQ(l[2].Platz, 30);
    EXPECT_EQ(l[3].Verein, KADER_LEER);
    l = Make_Bestenliste(0, BESTE_TORE | BESTE_VORLAGEN);
    EXPECT_EQ(l[0].Verein, 1);
    EXPECT_EQ(Make_Bestenliste(1, BESTE_TORE)[0].Verein, KADER_LEER) << "no goals, no entry";
}

TEST_F(Vereins_Historie_Test, Awards_Book_Prizes_To_The_Winners_Managers)
{
    Manager_Anzahl = 2;
    Spielstufe = 5;
    Manager[0].Verein = 0;
    Manager[1].Verein = 18;
    Vereins_Flags[0] |= F_MENSCH;
    Vereins_Flags[18] |= F_MENSCH;
    Kader_Tabelle[0] = 0;
    Spieler_Wort_B[0] = Put_Feld(0, B_TORE, 9);
    Kader_Tabelle[18 * 24] = 5;
    Spieler_Wort_B[5] = Put_Feld(0, B_TORE, 1);
    Spieler_Wort_C[5] = Put_Feld(0, C_VORLAGEN, 1);
    // everyone of league 0 but club 3 has cards; club 18 is the fairest of league 1
    for (int v = 0; v < 36; v++) Vereins_Karten[v] = v == 3 || v == 18 ? 0 : 0x010001;
    // Club 3 is the fairest of league 0 but has no human manager, so that prize reaches neither
    // account and makes no news; two awards and three give the five items.
    Give_Saison_Praemien();
    // manager 0: top scorer and goals-plus-assists of league 0
    EXPECT_EQ(Manager[0].Kontostand, 300000 + 200000);
    // manager 1: all three awards of league 1
    EXPECT_EQ(Manager[1].Kontostand, 200000 + 150000 + 170000);
    EXPECT_EQ(Manager[1].Finanzzeilen[FINANZZEILE_SONSTIGE_EINNAHMEN], 520000);
    int items = 0;
    for (int i = 0; i < NEWS_LISTE; i++) items += News_Tabelle[i].Empfaenger != 0;
    EXPECT_EQ(items, 5);
}

}  // namespace
