/*
 * Tests helpers that turn club, player and league numbers into names, colours, places and texts,
 * together with the exchange of two clubs and the stack of saved screen areas. Most of them read
 * global world tables, so a test first fills the entries it needs and then calls the helper. The
 * exchange is tested by snapshot: Fuelle_Welt writes recognisable values, Welt_Abbild copies them
 * to bytes, and two swaps must give the same bytes again. Names come from pools that Setze_Namen
 * builds, reached through tables of 16-bit offsets.
 */
#include "world/lookup.h"

#include "gfx/font.h"
#include "support/ein_mensch.h"
#include "support/grafik_test.h"
#include "platform/host/host.h"
#include "system/einstellungen.h"
#include "system/farben.h"
#include "system/schirm_bilder.h"
#include "world/gegner_bilanz.h"
#include "world/leihliste.h"
#include "world/saison_stand.h"
#include "world/team.h"
#include "world/formation.h"
#include "world/manager.h"
#include "world/tabelle.h"
#include "world/texte.h"
#include "world/vereins_historie.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/wettbewerb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/zuruecksetzen.h"

namespace {

// Builds a name pool from the given names and points the offsets at them.
void Setze_Namen(char** pool, int32_t* groesse, uint16_t* offsets, const std::map<int, std::string>& namen)
{
    std::string block(1, '\0');  // offset 0: an empty name
    for (const auto& [i, name] : namen) {
        // The offset is the pool size before the name is added. With "SV Lindenau" as the first
        // name it is 1, and the next name starts at 1 + 11 + 1 = 13. Offsets have 16 bits, so a
        // pool must stay below 64 KB; numbers missing from the map keep the offset they had.
        offsets[i] = static_cast<uint16_t>(block.size());
        block += name;
        block += '\0';
    }
    // A failed assertion ends just this helper, not the test that called it.
    ASSERT_TRUE(Alloc_Namenpool(pool, groesse, static_cast<int32_t>(block.size())));
    std::memcpy(*pool, block.data(), block.size());
}

class Lookup_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        // Tests change these two switches and leave them so. Both alter results, the first in
        // Swap_Vereine and the second in Get_Liganame.
        Einrichtung_Laeuft = 0;
        Liganame_Schalter = 0;
    }
    void TearDown() override { Free_Weltdaten(); }
};

// A copy of everything Swap_Vereine may touch.
struct Abbild {
    std::vector<uint8_t> bytes;
    void add(const void* p, size_t n)
    {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
};

// Takes the tables in a fixed order, so two snapshots can be compared as plain byte vectors.
// Another table that Swap_Vereine changes has to be added here, or the comparisons will not see
// it.
Abbild Welt_Abbild()
{
    Abbild a;
    a.add(Vereinsname_Offset, VEREINE_ANZAHL * 2);
    a.add(Vereins_Flags, VEREINE_ANZAHL);
    a.add(Trikotfarbe, VEREINE_ANZAHL);
    a.add(Wappen_Nummer, VEREINE_ANZAHL * 2);
    a.add(Vereins_Sprachnummer, VEREINE_ANZAHL * 2);
    a.add(Vereins_Zustand, VEREINE_ANZAHL * 2);
    a.add(Vereins_Identitaet, VEREINE_ANZAHL * 2);
    a.add(Vereins_Taktikwort, VEREINE_ANZAHL * 2);
    a.add(Stadionname_Offset, STADION_VEREINE * 2);
    a.add(Kurzname_Offset, STADION_VEREINE * 2);
    a.add(Stadion_Kapazitaet, STADION_VEREINE * 4);
    a.add(Dauerkarten, sizeof Dauerkarten);
    a.add(Dauerkarten_Preis, sizeof Dauerkarten_Preis);
    a.add(Zuschauer_Basis_Heim, STADION_VEREINE * 2);
    a.add(Zuschauer_Basis_Gast, STADION_VEREINE * 2);
    a.add(Vereins_Historie, VEREINS_HISTORIE_VEREINE * VEREINS_HISTORIE_GROESSE);
    a.add(Vereinsstadion, sizeof Vereinsstadion);
    a.add(Vereins_Reserve, STADION_VEREINE * 2);
    a.add(Platz_Historie, LIGA_VEREINE * PLATZ_HISTORIE_WORTE * 2);
    a.add(Kader_Tabelle, KADER_TABELLE_GROESSE * 2);
    a.add(Leihliste, sizeof Leihliste);
    a.add(Gegner_Bilanz_Tabelle, sizeof Gegner_Bilanz_Tabelle);
    for (int t = 0; t < VEREINS_TABELLEN_ANZAHL; t++)
        a.add(Vereins_Tabellen[t].eintraege, Vereins_Tabellen[t].anzahl * 2);
    for (const auto& m : Manager) {
        a.add(&m.Verein, 2);
        a.add(m.Letzte_Paarungen, sizeof m.Letzte_Paarungen);
    }
    return a;
}

// Every per-club value made distinct, every table of club numbers full of
// club numbers (a and b among them), two managers with pairings and loans.
void Fuelle_Welt(int a, int b)
{
    // The factors and offsets let a value tell which club it came from: club 40 has name offset
    // 120 and Wappen_Nummer 1040. The byte-wide tables wrap, so clubs 256 apart share a value
    // there.
    for (int c = 0; c < VEREINE_ANZAHL; c++) {
        Vereinsname_Offset[c] = uint16_t(c * 3);
        Vereins_Flags[c] = uint8_t(c);
        Trikotfarbe[c] = uint8_t(c * 7);
        Wappen_Nummer[c] = uint16_t(c + 1000);
        Vereins_Sprachnummer[c] = uint16_t(c + 2000);
        Vereins_Zustand[c] = uint16_t(c * 5);
        Vereins_Identitaet[c] = uint16_t(c);
        Vereins_Taktikwort[c] = uint16_t(c * 11);
    }
    // Static, because Vereins_Historie keeps pointing at it after this function returns.
    static uint8_t historie[VEREINS_HISTORIE_VEREINE * VEREINS_HISTORIE_GROESSE];
    Vereins_Historie = historie;
    for (int c = 0; c < STADION_VEREINE; c++) {
        Stadionname_Offset[c] = uint16_t(c + 7);
        Kurzname_Offset[c] = uint16_t(c + 9);
        Stadion_Kapazitaet[c] = uint32_t(c * 1000);
        Dauerkarten[c] = uint16_t(c * 2);
        Dauerkarten_Preis[c] = uint16_t(c + 300);
        Zuschauer_Basis_Heim[c] = uint16_t(c + 11);
        Zuschauer_Basis_Gast[c] = uint16_t(c + 13);
        Vereins_Reserve[c] = uint16_t(c + 17);
        std::memset(historie + c * VEREINS_HISTORIE_GROESSE, c, VEREINS_HISTORIE_GROESSE);
        std::memset(Vereinsstadion[c], c + 1, STADION_GROESSE);
    }
    for (int i = 0; i < LIGA_VEREINE * PLATZ_HISTORIE_WORTE; i++) Platz_Historie[i] = uint16_t(i);
    for (int i = 0; i < KADER_TABELLE_GROESSE; i++) Kader_Tabelle[i] = uint16_t(i % 2574);
    // The pattern is a, b, i: entry 0 holds a and entry 1 holds b in each table, which the tests
    // rely on.
    for (int t = 0; t < VEREINS_TABELLEN_ANZAHL; t++)
        for (int i = 0; i < Vereins_Tabellen[t].anzahl; i++)
            Vereins_Tabellen[t].eintraege[i] = uint16_t(i % 3 == 0 ? a : i % 3 == 1 ? b : i);
    // One loan has a as owner, the other has b as borrower, so both fields are tested; 77 and 12
    // are bystanders.
    Leihliste[0] = Put_Feld(Put_Feld(5, LEIHE_BESITZER, a), LEIHE_LEIHER, 77);
    Leihliste[1] = Put_Feld(Put_Feld(6, LEIHE_BESITZER, 12), LEIHE_LEIHER, b);
    // Slots beyond the two managers playing get records too, so that a swap reaching too far is
    // noticed.
    for (int m = 0; m < MANAGER_SLOTS; m++)
        for (int c = 0; c < GEGNER_BILANZ_VEREINE; c++) std::memset(Gegner_Bilanz_Tabelle[m][c], c + m, 10);
    Manager_Anzahl = 2;
    Manager[0].Verein = uint16_t(a);
    Manager[1].Verein = 60;
    for (int i = 0; i < 12; i++) {
        Manager[0].Letzte_Paarungen[i] = uint16_t(i % 2 ? b : a);
        Manager[1].Letzte_Paarungen[i] = uint16_t(i % 2 ? b : 61);
    }
}

}  // namespace

TEST_F(Lookup_Test, SwappingTwoLeagueClubsExchangesEverythingAndTwiceRestoresIt)
{
    const int a = 3, b = 40;
    Fuelle_Welt(a, b);
    const Abbild vorher = Welt_Abbild();

    Swap_Vereine(a, b);
    EXPECT_EQ(Vereinsname_Offset[a], b * 3);
    EXPECT_EQ(Vereins_Identitaet[b], a);
    EXPECT_EQ(Vereins_Taktikwort[a], b * 11);
    EXPECT_EQ(Stadion_Kapazitaet[a], uint32_t(b * 1000));
    EXPECT_EQ(Dauerkarten_Preis[b], a + 300);
    EXPECT_EQ(Vereins_Historie[a * VEREINS_HISTORIE_GROESSE + 77], b);
    EXPECT_EQ(Vereinsstadion[b][106], a + 1);
    EXPECT_EQ(Vereins_Reserve[a], b + 17);
    EXPECT_EQ(Platz_Historie[a * PLATZ_HISTORIE_WORTE], b * PLATZ_HISTORIE_WORTE);
    // Place 23 of row a, index 95, now has the value from index 24 * 40 + 23 = 983. Both are below
    // 2574, so the fill stored the plain index.
    EXPECT_EQ(Kader_Tabelle[24 * a + 23], 24 * b + 23);
    EXPECT_EQ(Get_Feld(Leihliste[0], LEIHE_BESITZER), uint32_t(b));
    EXPECT_EQ(Get_Feld(Leihliste[1], LEIHE_LEIHER), uint32_t(a));
    for (int t = 0; t < VEREINS_TABELLEN_ANZAHL; t++) {
        SCOPED_TRACE(Vereins_Tabellen[t].name);
        EXPECT_EQ(Vereins_Tabellen[t].eintraege[0], b);
        EXPECT_EQ(Vereins_Tabellen[t].eintraege[1], a);
    }
    EXPECT_EQ(Manager[0].Verein, b) << "the manager follows his club";
    EXPECT_EQ(Manager[0].Letzte_Paarungen[0], b);
    EXPECT_EQ(Manager[1].Letzte_Paarungen[1], a);
    EXPECT_EQ(Manager[1].Letzte_Paarungen[0], 61);
    EXPECT_EQ(Gegner_Bilanz_Tabelle[1][a][0], b + 1);
    EXPECT_EQ(Gegner_Bilanz_Tabelle[2][a][0], a + 2) << "only the managers playing";

    // Exchanging the same pair again must undo the first exchange. The byte comparison also covers
    // the tables not checked one by one above.
    Swap_Vereine(a, b);
    EXPECT_EQ(Welt_Abbild().bytes, vorher.bytes);
}

TEST_F(Lookup_Test, SwapWithAClubOutsideTheLeagues)
{
    // Club 150 lies beyond the league clubs but still has stadium data, so just part of the tables
    // change places.
    const int a = 10, b = 150;
    Fuelle_Welt(a, b);
    Swap_Vereine(a, b);
    EXPECT_EQ(Vereinsname_Offset[a], b * 3);
    EXPECT_EQ(Stadion_Kapazitaet[b], uint32_t(a * 1000));
    EXPECT_EQ(Kader_Tabelle[24 * a], 24 * a) << "only league clubs exchange squads";
    EXPECT_EQ(Vereins_Reserve[a], a + 17);
    EXPECT_EQ(Get_Feld(Leihliste[0], LEIHE_BESITZER), uint32_t(a)) << "nor their loans";

    // a club from 168 on: nothing at all
    const Abbild vorher = Welt_Abbild();
    // The snapshot was taken after the first swap, so it judges these two calls alone. The high
    // number is tried in both positions.
    Swap_Vereine(a, 168);
    Swap_Vereine(200, a);
    EXPECT_EQ(Welt_Abbild().bytes, vorher.bytes);
}

TEST_F(Lookup_Test, SetUpLeavesTheCupListsAlone)
{
    Fuelle_Welt(5, 6);
    Einrichtung_Laeuft = 1;
    Swap_Vereine(5, 6);
    for (int t = 0; t < VEREINS_TABELLEN_ANZAHL; t++) {
        SCOPED_TRACE(Vereins_Tabellen[t].name);
        // Tables without the bei_einrichtung flag must keep a = 5 in entry 0. The two fixed checks
        // after the loop name one table of each kind, so the test does not rest on the flags
        // alone.
        EXPECT_EQ(Vereins_Tabellen[t].eintraege[0], Vereins_Tabellen[t].bei_einrichtung ? 6 : 5);
    }
    EXPECT_EQ(Masters_Fest[0], 5);
    EXPECT_EQ(Titel_Historie[0][0], 6);
}

TEST_F(Lookup_Test, ManagerOfAClub)
{
    Manager_Anzahl = 2;
    Manager[0].Verein = 7;
    Manager[1].Verein = 30;
    Manager[2].Verein = 44;  // not playing
    Manager[4].Verein = 12;  // parked
    struct Fall {
        uint16_t verein0;
        int verein;
        int ergebnis, m;
    };
    // A row sets the club of manager 0 and then looks up a club. Club 12 belongs to slot 4 and is
    // found when manager 0 has club 357, but not when he has club 7. A miss returns 0 and sets m
    // to 255.
    const Fall faelle[] = {
        {7, 7, 1, 0}, {7, 30, 1, 1}, {7, 44, 0, 255}, {7, 12, 0, 255},
        {357, 12, 1, 4},  // the national coach's parked club
        {357, 357, 1, 0},
    };
    for (const auto& f : faelle) {
        Manager[0].Verein = f.verein0;
        int m = -1;
        EXPECT_EQ(Get_Manager_Von_Verein(f.verein, &m), f.ergebnis) << f.verein0 << " " << f.verein;
        EXPECT_EQ(m, f.m);
    }
}

TEST_F(Lookup_Test, FormationOfAClub)
{
    Ein_Mensch(20, Mensch_Flagge::Lassen);
    int manager, besitzer, preset;

    Vereins_Zustand[5] = 0x0B00;  // choices 3 (bits 8-9) and 2 (bits 10-11)
    EXPECT_EQ(Get_Spieler_Verein_Info(5, &manager, &besitzer, &preset), 1);
    EXPECT_EQ(besitzer, 0);
    EXPECT_EQ(preset, 3);
    // 0x0B00 has 11 in bits 8-9 and 10 in bits 10-11; setting bit 4 switches from the first choice
    // to the second.
    Vereins_Zustand[5] |= 0x10;
    Get_Spieler_Verein_Info(5, &manager, &besitzer, &preset);
    EXPECT_EQ(preset, 2);

    // For a human's club the stored choice is one higher than the preset returned, 3 for preset 2,
    // because 0 stands for the manual line-up.
    Formation_Wahl[0][0] = 3;
    EXPECT_EQ(Get_Spieler_Verein_Info(20, &manager, &besitzer, &preset), 1);
    EXPECT_EQ(manager, 0);
    EXPECT_EQ(besitzer, 0);
    EXPECT_EQ(preset, 2);
    Formation_Wahl[0][0] = 0;  // manual line-up
    EXPECT_EQ(Get_Spieler_Verein_Info(20, &manager, &besitzer, &preset), 0);
    EXPECT_EQ(preset, 255);
}

TEST_F(Lookup_Test, ClubPlayerAndLeagueNames)
{
    Setze_Namen(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, Vereinsname_Offset,
                {{3, "SV Lindenau"}, {358, "England"}, {361, "Spanien"}, {360, "Frankreich"}});
    Setze_Namen(&Spielername_Pool, &Spielername_Pool_Groesse, Spielername_Offset, {{44, "Kurt Bahr"}});
    // The entry carries a flag beside player number 44, and the name lookup has to leave the flag
    // out.
    Kader_Tabelle[100] = 44 | KADER_ELF;

    std::string t = "Gegner: ";
    Get_Vereinsname(t, 3);
    EXPECT_EQ(t, "Gegner: SV Lindenau");
    Get_Vereinsname(t, 3 | NAME_NEU);
    EXPECT_EQ(t, "SV Lindenau") << "bit 14 empties the text first";
    Get_Vereinsname(t, KEIN_VEREIN | NAME_NEU);
    EXPECT_EQ(t, Get_Text(769));
    Get_Spielername(t, 100 | NAME_NEU);
    EXPECT_EQ(t, "Kurt Bahr");
    Kader_Tabelle[100] = KADER_LEER;
    Get_Spielername(t, 100 | NAME_NEU);
    EXPECT_EQ(t, "") << "an empty place has no name";

    const char* namen[LIGEN] = {"1. Kernliga", "2. Kernliga", "Regionalliga", "Regionalliga", "Oberliga",
                                "Liga",        "Liga",        "Liga",         "Liga"};
    for (int l = 0; l < LIGEN; l++) Liganame[l] = namen[l];
    struct Fall {
        int liga;
        uint8_t schalter;
        const char* name;
    };
    // Leagues 2 and 3 share a name and are told apart by A or B. From league 5 on the country
    // comes from the club names: 5 gives club 358, 7 gives 360 and 8 gives 361. The switch puts
    // the league's own name in front, and bit 7 asks for the country alone even when the switch is
    // on.
    const Fall faelle[] = {
        {0, 0, "1. Kernliga"},   {2, 0, "Regionalliga A"}, {3, 0, "Regionalliga B"},
        {4, 0, "Oberliga"},      {5, 0, "England"},        {8, 1, "Liga Spanien"},
        {0x80 | 7, 1, "Frankreich"}, {0x80 | 1, 0, "England"},
    };
    for (const auto& f : faelle) {
        Liganame_Schalter = f.schalter;
        std::string s;
        Get_Liganame(s, f.liga);
        EXPECT_EQ(s, f.name) << f.liga;
    }
    for (auto& n : Liganame) n = nullptr;
}

TEST_F(Lookup_Test, ShortNames)
{
    Setze_Namen(&Kurzname_Pool, &Kurzname_Pool_Groesse, Kurzname_Offset, {{9, "Lindenau"}});
    Setze_Namen(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, Vereinsname_Offset,
                {{200, "FC DNIPRO-DONEZKER"},
                 {201, "ZUERICHER SC"},
                 {202, "AS ROMA.ATLETICO"},
                 {203, "A1 BCD EFG"},
                 {204, "KLUB MIT SEHR LANGEMNAMEN"}});
    struct Fall {
        int verein;
        const char* kurz;
    };
    // Club 9 takes its name from the short-name pool, the others are cut from the full name. Parts
    // end at a space, a hyphen or a dot, and the longest wins. In the last row "KLUB MIT SEHR "
    // uses 14 of the 20 characters, which leaves 6 for "LANGEM".
    const Fall faelle[] = {
        {9, "Lindenau"},   {200, "DONEZK"},  // longest part ending in "ER" loses both letters
        {201, "ZUERICHE"},                   // "HER" loses only its "R"
        {202, "ATLETICO"}, {203, "EFG"},     // equal lengths: the later part
        {204, "LANGEM"},                     // only the first 20 characters count
    };
    for (const auto& f : faelle) {
        std::string s = "alt";
        Get_Vereinsname_Kurz(f.verein, s);
        EXPECT_EQ(s, f.kurz) << f.verein;
    }
}

TEST_F(Lookup_Test, NumbersAndSigns)
{
    std::string s;
    Get_Zahl_Text(s, 3, 0, " Spiel", "e", ".");
    EXPECT_EQ(s, "3 Spiele.");
    s.clear();
    Get_Zahl_Text(s, 1, 0, " Spiel", "e", ".");
    EXPECT_EQ(s, "1 Spiel.");
    s.clear();
    Get_Zahl_Klammer(s, 1500000, 0);
    EXPECT_EQ(s, "(1.500.000)");

    int32_t a = -250, b = -7;
    s.clear();
    // The value behind the first non-null pointer is made positive, and a minus is appended if it
    // was negative. The text is not cleared between the calls: -250 and then -7 add a minus each,
    // and the third call finds 250 and adds none.
    Get_Vorzeichen_Text(s, &a, &b);
    EXPECT_EQ(s, "-");
    EXPECT_EQ(a, 250);
    EXPECT_EQ(b, -7) << "only the first value given";
    Get_Vorzeichen_Text(s, nullptr, &b);
    EXPECT_EQ(s, "--");
    EXPECT_EQ(b, 7);
    Get_Vorzeichen_Text(s, &a, nullptr);
    EXPECT_EQ(s, "--");

    const int32_t werte[] = {5, -3, 12, 0};
    EXPECT_EQ(Get_Minimum(werte, 4), -3);
    EXPECT_EQ(Get_Maximum(werte, 4), 12);
}

TEST_F(Lookup_Test, CharacterClassesOfTheTextFields)
{
    struct Fall {
        // Unsigned, so that 0x84 and 0xE1 stay above 127 instead of turning negative.
        uint8_t zeichen;
        int art0, art1, art2;
    };
    const Fall faelle[] = {
        {'a', 1, 1, 1},  {'Z', 1, 1, 1},  {'7', 1, 1, 1},  {' ', 1, 1, 1},  {'\\', 1, 0, 1},
        {'/', 0, 1, 0},  {'.', 1, 1, 0},  {0x84, 1, 1, 0}, {0xE1, 1, 1, 0}, {'-', 0, 0, 1},
        {'(', 0, 0, 1},  {'\r', 0, 0, 1}, {'?', 0, 0, 1},  {'@', 0, 0, 0},  {0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Get_Zeichenklasse(0, f.zeichen), f.art0) << int(f.zeichen);
        EXPECT_EQ(Get_Zeichenklasse(1, f.zeichen), f.art1) << int(f.zeichen);
        EXPECT_EQ(Get_Zeichenklasse(2, f.zeichen), f.art2) << int(f.zeichen);
    }
}

TEST_F(Lookup_Test, RowIdentities)
{
    Clear_Zeilenliste();
    // Of the 40 rows offered the first 32 stay: index 31 holds 131, and the ids from 132 on are
    // dropped.
    for (int i = 0; i < 40; i++) Add_Zeilen_Id(100 + i);
    EXPECT_EQ(Get_Zeilen_Id(31), 131);
    EXPECT_EQ(Get_Zeilen_Id(32), -1) << "at most 32 rows";
    EXPECT_EQ(Get_Zeilen_Id(-1), -1);

    void* block = Save_Zeilenliste();
    ASSERT_NE(block, nullptr);
    Clear_Zeilenliste();
    Add_Zeilen_Id(KEIN_VEREIN);
    EXPECT_EQ(Show_Zeile_Teaminfo(0), 1);
    EXPECT_EQ(Show_Zeile_Teaminfo(1), 0);
    // Brings the 32 saved rows back in place of the single new one. A null block, as in the last
    // call, leaves the list as it is.
    Restore_Zeilenliste(block);
    EXPECT_EQ(Get_Zeilen_Id(31), 131);
    EXPECT_EQ(Show_Zeile_Spielerinfo(3, 5), 1);
    EXPECT_EQ(Spielerinfo_Modus, 3);
    Restore_Zeilenliste(nullptr);
    EXPECT_EQ(Get_Zeilen_Id(0), 100);
}

TEST_F(Lookup_Test, Headline)
{
    Set_Titel(0, "Tabelle", "1. Kernliga");
    EXPECT_STREQ(Titel_Text, "Tabelle");
    EXPECT_STREQ(Untertitel_Text, "1. Kernliga");
    const std::string lang(71, 'x');
    Set_Titel(0, lang.c_str(), "kurz");
    EXPECT_STREQ(Titel_Text, "Tabelle") << "more than 70 characters leave the headline";
    // 70 characters are still taken, one less than the text refused above.
    Set_Titel(0, "kurz", lang.substr(0, 70).c_str());
    EXPECT_EQ(std::string(Untertitel_Text), lang.substr(0, 70));

    Setze_Namen(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, Vereinsname_Offset,
                {{12, "Eintracht Oberkirchheim an der Lauter"}});
    // The integer form counts managers from 1, so 2 means Manager[1]. The first 30 characters of
    // his club's name end right after "der".
    Manager[1].Verein = 12;
    Set_Titel(0, "Kader", 2);
    EXPECT_STREQ(Untertitel_Text, "Eintracht Oberkirchheim an der") << "the club name, at most 30 characters";
}

TEST_F(Lookup_Test, TransferPlaceOfAPlayer)
{
    // Places count from 1 at index 2928, so 2928 + 6 is place 7 and 2971 is place 44. The player
    // is matched by number; the KADER_BANK flag on his squad entry must not get in the way.
    Kader_Tabelle[50] = 700 | KADER_BANK;
    Kader_Tabelle[2928 + 6] = 700;
    EXPECT_EQ(Get_Transferplatz_Nummer(50), 7);
    Kader_Tabelle[2928 + 6] = KADER_LEER;
    Kader_Tabelle[2971] = 700;
    EXPECT_EQ(Get_Transferplatz_Nummer(50), 44) << "the courting places count too";
    Kader_Tabelle[2971] = KADER_LEER;
    EXPECT_EQ(Get_Transferplatz_Nummer(50), 0);
    EXPECT_EQ(Get_Transferplatz_Nummer(51), 0) << "an empty place";
}

TEST_F(Lookup_Test, AverageAgeOfALeague)
{
    // league 1: clubs 18-35; club 18 has two players aged 20 and 25, one starting
    Kader_Tabelle[24 * 18] = 1 | KADER_ELF;
    Kader_Tabelle[24 * 18 + 1] = 2;
    // B_ALTER holds the age less 16, so 4 means 20 and 9 means 25. Results are ten times the
    // average of that field: (4 + 9) * 10 / 2 = 65, and 7 * 10 = 70. With 1 as last argument just
    // the starters count: club 18 gives 4 * 10 = 40, and club 19, without a starter, gets the 34
    // of an empty club.
    Spieler_Wort_B[1] = Put_Feld(0, B_ALTER, 4);
    Spieler_Wort_B[2] = Put_Feld(0, B_ALTER, 9);
    Kader_Tabelle[24 * 19] = 3;
    Spieler_Wort_B[3] = Put_Feld(0, B_ALTER, 7);
    int32_t alter[18];
    Calc_Liga_Altersschnitt(1, alter, 0);
    EXPECT_EQ(alter[0], 65);
    EXPECT_EQ(alter[1], 70);
    EXPECT_EQ(alter[2], 34) << "a club without players";
    Calc_Liga_Altersschnitt(1, alter, 1);
    EXPECT_EQ(alter[0], 40);
    EXPECT_EQ(alter[1], 34);
}

TEST_F(Lookup_Test, SeasonStartViewSettings)
{
    Manager_Anzahl = 2;
    Manager[0].Abwerbe_Ziele[2] = 99;
    Manager[2].Abwerbe_Ziele[2] = 99;
    // View settings are filled for slots 2 and 3 as well, although two managers play; the
    // Abwerbe_Ziele entry in slot 2 keeps its 99.
    Init_Manager_Anzeige();
    EXPECT_EQ(Ansicht_Wettbewerb_Alt[3], 128);
    EXPECT_EQ(Ansicht_Spielplan[0], 1);
    EXPECT_EQ(Ansicht_Spieltag[1], 17);
    EXPECT_EQ(Ansicht_Ergebnisse[2], 511);
    EXPECT_EQ(Ansicht_Weitere[3], 21);
    EXPECT_EQ(Ansicht_Marktfilter[0], 0x0DF0);
    EXPECT_EQ(Ansicht_Entwicklung_Alt[11], 64);
    EXPECT_EQ(Manager[0].Abwerbe_Ziele[2], -1);
    EXPECT_EQ(Manager[2].Abwerbe_Ziele[2], 99) << "only the managers playing";
}

TEST_F(Lookup_Test, MarkedNationalities)
{
    EXPECT_EQ(Is_Land_Markiert(0), 1);
    EXPECT_EQ(Is_Land_Markiert(30), 1);
    EXPECT_EQ(Is_Land_Markiert(31), 0);
    Land_Markiert[4] = 0;
    EXPECT_EQ(Is_Land_Markiert(4), 0);
}

TEST_F(Lookup_Test, ClubColours)
{
    // Each entry carries its own index, so the colour returned tells which one was read: 35 for
    // the club of the manager whose turn it is, 37 for the other manager's, 33 for today's
    // opponent. 0xBEEF is the caller's fallback.
    for (int i = 0; i < FARB_ANZAHL; i++) Farb_Tabelle[i] = 0x1000 + i;
    Manager_Anzahl = 2;
    Manager[0].Verein = 4;
    Manager[1].Verein = 9;
    std::strcpy(Manager[1].Name, "Kuhn");
    Manager_Aktuell = 0;
    Zug_Index = 0;
    Heute_Gegner[0] = 22;
    struct Fall {
        int verein;
        uint16_t farbe;
    };
    const Fall faelle[] = {{4, 0x1000 + 35}, {9, 0x1000 + 37}, {22, 0x1000 + 33}, {23, 0xBEEF}};
    for (const auto& f : faelle) EXPECT_EQ(Get_Vereinsfarbe(f.verein, 0xBEEF), f.farbe) << f.verein;

    Zug_Index = 4;  // no turn runs
    EXPECT_EQ(Get_Vereinsfarbe(4, 0xBEEF), 0xBEEF) << "manager 0 has no name";
    Manager[1].Name[0] = 0;
    EXPECT_EQ(Get_Vereinsfarbe(9, 0xBEEF), 0xBEEF);
}

// The third argument is the list's own colour, returned when the first does not stand out enough
// from the band. A fourth argument can ask for more contrast: the same grey passes with the
// default and gives way with KONTRAST_KLEINE_SCHRIFT.
TEST(Lesbare_Farbe, AClubColourThatSinksIntoItsBandGivesWayToTheListsColour)
{
    struct Fall {
        uint16_t farbe, band, soll;
    } faelle[] = {
        {0x0327, 0xD000, 0x0821},  // the manager's green on a relegation row
        {0x0327, 0xFCB9, 0x0327},  // and on an ordinary row
        {0x52CC, 0xD000, 0x0821},  // another human's grey on a relegation row
        {0x2125, 0xFEFF, 0x2125},  // today's opponent, dark, on a light cell
        {0xFEE0, 0xFEFF, 0x0821},  // yellow on a light cell
        {0x0821, 0xD000, 0x0821},  // the list's colour stays on every band
        {0xFFFF, 0xD000, 0xFFFF},  // white reads on red
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Lesbare_Farbe(f.farbe, f.band, 0x0821), f.soll) << std::hex << f.farbe << " on " << f.band;
    // another human's grey on a light grey band as it shows in a table: 3.6:1
    // is enough for the default, not for the tables' small names
    EXPECT_EQ(Lesbare_Farbe(0x52CC, 0xB5D7, 0x0821), 0x52CC);
    EXPECT_EQ(Lesbare_Farbe(0x52CC, 0xB5D7, 0x0821, KONTRAST_KLEINE_SCHRIFT), 0x0821);
}

TEST_F(Lookup_Test, ClubNameFittedToAWidth)
{
    // a font of 6 pixels a character
    static uint8_t breiten[256];
    static uint16_t positionen[256];
    for (auto& b : breiten) b = 4;
    Font font;
    font.Erstes = 0;
    font.Letztes = 255;
    font.Breiten = breiten;
    font.Positionen = positionen;
    font.Abstand = 2;
    Bild bild;
    bild.Schrift = &font;
    Bild* alt = Arbeits_Bild;
    // The global now points at a local object, so the old pointer must go back before the test
    // returns.
    Arbeits_Bild = &bild;

    Setze_Namen(&Kurzname_Pool, &Kurzname_Pool_Groesse, Kurzname_Offset, {{5, "Lindenau"}});
    Setze_Namen(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, Vereinsname_Offset,
                {{5, "SV Lindenau 09"}, {170, "Dynamo Grossstadt Ost"}, {171, "Abcdefghijklm"}});
    struct Fall {
        int verein, breite;
        const char* name;
    };
    // At 6 pixels a character "Lindenau" needs exactly 48, and an exact fit counts. For width 40
    // the 13 letters lose two at a time until 5 remain, 30 pixels, because 7 would need 42.
    const Fall faelle[] = {
        {5, 48, "Lindenau"},                // a league club: its short name, it fits
        {170, 200, "Dynamo Grossstadt Ost"},
        {170, 60, "Grossstadt"},            // the longest word
        {170, 50, "Grosssta"},              // then two characters at a time: 60, 48 pixels
        {171, 40, "Abcde"},                 // one word: 13, 11, 9, 7, 5 characters
        {171, 0, ""},
    };
    for (const auto& f : faelle) {
        std::string s = "alt";
        Get_Vereinsname_Breite(s, f.verein, f.breite);
        EXPECT_EQ(s, f.name) << f.verein << " " << f.breite;
    }
    // The measuring stops at the given number of characters or at the end of the text: 3 * 6 = 18,
    // and 2 * 6 = 12 although 5 were asked for.
    EXPECT_EQ(Get_Textbreite_Bis(&bild, "Lindenau", 3), 18);
    EXPECT_EQ(Get_Textbreite_Bis(&bild, "Li", 5), 12);
    Arbeits_Bild = alt;
}

TEST_F(Lookup_Test, StrengthText)
{
    const int verein = 11;
    Vereins_Flags[verein] = 30;
    for (int i = 0; i < 2; i++) {
        // The squad entries hold player numbers 0 and 1, so a 0 here is a real player and not an
        // empty place.
        Kader_Tabelle[24 * verein + i] = uint16_t(i);
        uint32_t a = Put_Feld(0, A_FAEHIGKEIT_1, 60 + 20 * i);
        a = Put_Feld(a, A_FAEHIGKEIT_2, 40);
        Spieler_Wort_A[i] = Put_Feld(a, A_FORM, 50);
        Spieler_Wort_B[i] = Put_Feld(0, B_POSITION, 1);
    }
    std::string s;
    // K is the average of 60 and 80, T and F are the 40 and 50 both players share, and M is 60
    // with the club's flag byte at 30. The last argument selects the layout; forms 3 and 1 return
    // the same total.
    const int gesamt = Get_Vereinsname_Liga(s, verein, STAERKE_POSITIONEN, 3);
    EXPECT_EQ(s, "K 70@TL0152T:40@TL0196F:50@TL0240M:60");
    s.clear();
    Get_Vereinsname_Liga(s, verein, STAERKE_POSITIONEN, 2);
    EXPECT_EQ(s, "70@TZ020940@TZ023850@TZ026560") << "the panel form: each value in its column";
    s.clear();
    EXPECT_EQ(Get_Vereinsname_Liga(s, verein, STAERKE_POSITIONEN, 1), gesamt);
    EXPECT_EQ(s, std::string("K 70") + Get_Text(678) + "40" + Get_Text(679) + "50" + Get_Text(680) + "60, } " +
                     std::to_string(gesamt));

    // a cup club without a manager shows its class and trend marks
    Vereins_Klasse[200 - ERSTER_POKAL_VEREIN] = uint8_t((3 << 5) | 0x0A);
    s.clear();
    // The class byte is 0x6A, with 3 from bit 5 up and 0x0A below. It yields text 347, the marks
    // "+-+" and a return value of 90.
    EXPECT_EQ(Get_Vereinsname_Liga(s, 200, STAERKE_POSITIONEN, 0), 90);
    EXPECT_EQ(s, std::string(Get_Text(347)) + "(+-+)");
}

TEST(Fenster_Stapel, SavesRestoresAndRefusesAFifth)
{
    Grafik_Test_Modus(0x114);
    Lookup_Reset();
    // Reads one screen pixel by copying it into a 1 x 1 image and joining the two bytes, low byte
    // first. The image is freed on each call.
    auto pixel = [](int x, int y) {
        Bild* b = Alloc_Bild(1, 1, 16);
        Blit_Bild(&Screen_Bild, x, y, 1, 1, b, 0, 0);
        const uint16_t p = uint16_t(b->Map->Pixel[0] | (b->Map->Pixel[1] << 8));
        Free_Bild(b);
        return p;
    };
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x1111);
    EXPECT_EQ(Save_Fenster(100, 100, 50, 200), 1);
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x2222);
    EXPECT_EQ(Save_Fenster(100, 100, 50, 200), 2);
    Fill_Rect(&Screen_Bild, 0, 0, 640, 480, 0x3333);

    // 100 lines of the entry one level below the top
    Restore_Fenster(100, 100, 50, 5100);
    EXPECT_EQ(pixel(120, 199), 0x1111);
    EXPECT_EQ(pixel(120, 200), 0x3333);
    Restore_Fenster(110, 150, 10, 10);
    EXPECT_EQ(pixel(110, 150), 0x2222);
    EXPECT_EQ(pixel(109, 150), 0x1111) << "only the part asked for";
    Restore_Fenster(100, 100, 50, 50000);  // far below the bottom: nothing
    EXPECT_EQ(pixel(140, 250), 0x3333);

    Bild* ziel = Alloc_Bild(40, 40, 16);
    Copy_Fenster_Teil(ziel, 120, 120, 5, 5, 30, 30, 1);
    // The last argument 1 again means one entry below the top, saved as 0x1111. Pixel (30, 30)
    // lies inside the copied square, which runs from 5 to 34; a row has 40 pixels of 2 bytes.
    EXPECT_EQ(ziel->Map->Pixel[(30 * 40 + 30) * 2], 0x11);
    Free_Bild(ziel);

    // The depth goes on from 2, so restoring and copying have not removed an entry.
    EXPECT_EQ(Save_Fenster(0, 0, 10, 10), 3);
    EXPECT_EQ(Save_Fenster(0, 0, 10, 10), 4);
    EXPECT_EQ(Save_Fenster(0, 0, 10, 10), 4) << "a fifth is refused";
    EXPECT_EQ(Fenster_Stapel.Tiefe, 4);
    // One call more than there are entries; the extra one leaves the depth at 0.
    for (int i = 0; i < 5; i++) Free_Fenster();
    EXPECT_EQ(Fenster_Stapel.Tiefe, 0);
    Grafik_Test_Ende();
}

TEST_F(Lookup_Test, WaitOption)
{
    Host_Open(HOST_MEMORY);
    Host_Reset();
    struct Fall {
        uint8_t ticks;
        uint64_t ms;
    };
    // The step changes between 5 and 6: 5 ticks of 8 ms make 40, but 6 ticks of 20 ms make 120 and
    // 10 make 200.
    const Fall faelle[] = {{0, 0}, {5, 40}, {6, 120}, {10, 200}};
    for (const auto& f : faelle) {
        Optionen_Matrix[3][8] = f.ticks;
        const uint64_t vorher = Host_Time_Us();
        Wait_Option(3);
        EXPECT_EQ((Host_Time_Us() - vorher) / 1000, f.ms) << int(f.ticks);
    }
    Optionen_Matrix[3][8] = 0;
    Host_Close();
}

TEST_F(Lookup_Test, ClubOnATablePlace)
{
    // league 2 (clubs 36-53): slot i on place i, but slots 0 and 4 exchanged
    Tabelle_Zaehler = {};
    for (int i = 0; i < 18; i++) Tabelle_Zaehler.Spiele[i] = uint16_t((i << 11) | (3 << 6) | 12);
    Tabelle_Zaehler.Spiele[4] = uint16_t((0 << 11) | (3 << 6) | 12);
    // Bits 11 and up hold the place. The lower bits are clear here, unlike in the other slots, and
    // must not affect the lookup.
    Tabelle_Zaehler.Spiele[0] = uint16_t(4 << 11);
    // League 2 starts at club 2 * 18 = 36, so slot 4 on the top place is club 40.
    EXPECT_EQ(Get_Verein_Auf_Platz(2, 0, nullptr), 36 + 4);
    EXPECT_EQ(Get_Verein_Auf_Platz(2, 4, nullptr), 36);
    EXPECT_EQ(Get_Verein_Auf_Platz(2, 17, nullptr), 36 + 17);
    EXPECT_EQ(Get_Verein_Auf_Platz(2, 30, nullptr), 0) << "nobody on that place";

    uint8_t plaetze[12] = {5, 4, 3, 2, 1, 0, 11, 10, 9, 8, 7, 6};
    // League 6 starts at club 102: five leagues of 18 make 90, and league 5 adds 12. The list
    // replaces the table words: place 0 reads 5 and place 11 reads 6.
    EXPECT_EQ(Get_Verein_Auf_Platz(6, 0, plaetze), 102 + 5) << "places given for a foreign league";
    EXPECT_EQ(Get_Verein_Auf_Platz(6, 11, plaetze), 102 + 6);
}
