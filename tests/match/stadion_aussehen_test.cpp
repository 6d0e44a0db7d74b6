// The stadium look of a match: the name-seeded draws, the record built for
// clubs with and without a stadium, and its 164 bytes.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "app/zuruecksetzen.h"
#include "match/spieltag.h"
#include "match/spielrunde.h"
#include "match/stadion_aussehen.h"
#include "match/trikot.h"
#include "support/ein_mensch.h"
#include "system/farben.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/werbevertrag.h"
#include "world/zufall.h"

namespace {

constexpr int MIT_STADION = 5;      // a club with a stadium record
constexpr int OHNE_STADION = 200;   // a club without one
constexpr int GAST = 7;

class Stadion_Aussehen_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Alles_Zuruecksetzen();
        ASSERT_TRUE(Alloc_Weltdaten());
        std::string block(1, '\0');
        for (int v : {MIT_STADION, OHNE_STADION, GAST}) {
            Vereinsname_Offset[v] = uint16_t(block.size());
            block += "Club " + std::to_string(v);
            block += '\0';
        }
        ASSERT_TRUE(Alloc_Namenpool(&Vereinsname_Pool, &Vereinsname_Pool_Groesse, int32_t(block.size())));
        std::memcpy(Vereinsname_Pool, block.data(), block.size());
        Saison_Basistag = 365;
        Hallen_Spiel = 0;
        Runde().Zuschauer[0] = 20000;
        Runde().Wetter[0] = 0;
        // 8 blocks of 4,000 places, all seated and roofed: t = 3 x 3 / max + 1
        // gives the blocks of 8 (A, C, E, G) their upper tier, not the others
        for (int b = 0; b < 8; b++) {
            S()[ST_KAPAZITAET + b] = 4;
            S()[ST_BLOCK_FLAGS + b] = BLOCK_SITZE | BLOCK_DACH;
        }
        S()[ST_GESAMT] = 32;
    }
    void TearDown() override
    {
        Runde() = Spielrunde{};
        Hallen_Spiel = 0;
        for (int v : {MIT_STADION, GAST}) Trikotfarbe[v] = 0;
        Saison_Basistag = 0;
        Alles_Zuruecksetzen();
    }
    static Spielrunde& Runde() { return Spielrunden[0]; }
    static uint8_t* S() { return Vereinsstadion[MIT_STADION]; }
    static Stadion_Aussehen_Satz Bauen(int heim)
    {
        Trikotfarben_Reset();
        return *Set_Stadion_Aussehen(heim, GAST, 0, 0);
    }
    static std::vector<uint8_t> Bytes(const Stadion_Aussehen_Satz& s)
    {
        std::vector<uint8_t> b(STADION_AUSSEHEN_GROESSE);
        Stadion_Aussehen_Schreiben(s, b.data());
        return b;
    }
    static void Alle(const uint8_t* feld, int erwartet, const char* was)
    {
        for (int b = 0; b < 8; b++) EXPECT_EQ(feld[b], erwartet) << was << " block " << b;
    }
};

// ---- the name-seeded draw -------------------------------------------------------------

TEST_F(Stadion_Aussehen_Test, TheNameDrawRepeatsAndLeavesTheGameGeneratorAlone)
{
    Zufall_Spiel_Zustand = 1234567;
    const int a = Calc_Name_Zufall(1, 11, "Borussia", 400);
    EXPECT_EQ(Zufall_Spiel_Zustand, 1234567);
    Get_Zufall_Spiel(0, 9);
    EXPECT_EQ(Calc_Name_Zufall(1, 11, "Borussia", 400), a);

    // a plain name: the generator starts at 12340, each character adds ten
    // times its code and draws once, the salt adds 23,232 times itself
    Zufall_Spiel_Zustand = 12340;
    for (char c : std::string("FC Elf")) {
        Zufall_Spiel_Zustand += 10 * c;
        Get_Zufall_Spiel(3, 70);
    }
    Zufall_Spiel_Zustand += 23232 * 25;
    const int erwartet = Get_Zufall_Spiel(3, 70);
    Zufall_Spiel_Zustand = 99;
    EXPECT_EQ(Calc_Name_Zufall(3, 70, "FC Elf", 25), erwartet);
    EXPECT_EQ(Zufall_Spiel_Zustand, 99);
}

TEST_F(Stadion_Aussehen_Test, NamesOfManyUmlautsStayInsideTheRange)
{
    // code 0x81 counts -127: forty of them drive the state far below zero
    const std::string umlaute(40, '\x81');
    const std::string gemischt = "M\x81nchen \x8E\x99\x9A " + umlaute;
    for (const std::string& name : {umlaute, gemischt})
        for (auto [lo, hi] : {std::pair{0, 1}, {1, 11}, {5, 6}, {0, 3999999}})
            for (int salz : {-30, 0, 10, 65535}) {
                const int n = Calc_Name_Zufall(lo, hi, name.c_str(), salz);
                EXPECT_GE(n, lo) << name.size() << " " << salz;
                EXPECT_LE(n, hi) << name.size() << " " << salz;
            }
    // no name at all is a name too
    EXPECT_EQ(Calc_Name_Zufall(1, 4, nullptr, 10), Calc_Name_Zufall(1, 4, "", 10));
}

// The draw as the game first made it: the name stirred in anew at every call.
int Name_Zufall_Frisch(int lo, int hi, const char* name, int salz)
{
    const auto plus = [](int32_t z, int64_t d) {
        int64_t s = (int64_t(z) + d) % 4000000;
        return int32_t(s < 0 ? s + 4000000 : s);
    };
    const int32_t gerettet = Zufall_Spiel_Zustand;
    Zufall_Spiel_Zustand = 12340;
    for (const char* p = name ? name : ""; *p; p++) {
        Zufall_Spiel_Zustand = plus(Zufall_Spiel_Zustand, 10 * int64_t(int8_t(*p)));
        Get_Zufall_Spiel(lo, hi);
    }
    Zufall_Spiel_Zustand = plus(Zufall_Spiel_Zustand, int64_t(23232) * salz);
    const int n = Get_Zufall_Spiel(lo, hi);
    Zufall_Spiel_Zustand = gerettet;
    return n;
}

TEST_F(Stadion_Aussehen_Test, TheKeptNameStateDrawsAsAFreshOneAndARenamedClubGetsAFreshOne)
{
    // more names than are kept, taking turns as a match day's pairings do,
    // names that share a start, and one buffer whose text changes in place
    std::vector<std::string> namen;
    for (int i = 0; i < 40; i++) namen.push_back("Verein " + std::to_string(i));
    namen.insert(namen.end(), {"", "B", "Borussia", "Borussia II", "M\x81nchen"});
    char umbenannt[16] = "Eintracht";
    for (int runde = 0; runde < 3; runde++)
        for (size_t i = 0; i < namen.size(); i++)
            for (auto [lo, hi, salz] : {std::tuple{1, 11, 400}, {0, 1, 20}, {5, 6, 10}, {0, 3999999, -30}}) {
                const char* n = namen[(i * 7 + runde) % namen.size()].c_str();
                Zufall_Spiel_Zustand = int32_t(i * 1000 + 17);
                EXPECT_EQ(Calc_Name_Zufall(lo, hi, n, salz), Name_Zufall_Frisch(lo, hi, n, salz)) << n;
                EXPECT_EQ(Zufall_Spiel_Zustand, int32_t(i * 1000 + 17));
                umbenannt[0] = char('A' + (i + runde) % 26);
                EXPECT_EQ(Calc_Name_Zufall(lo, hi, umbenannt, salz), Name_Zufall_Frisch(lo, hi, umbenannt, salz))
                    << umbenannt;
            }

    // the look of a renamed home club: drawn from its new name, byte for byte
    // the look a fresh start gives
    Runde().Zuschauer[0] = 23000;
    const std::vector<uint8_t> alt = Bytes(Bauen(OHNE_STADION));
    EXPECT_EQ(Bytes(Bauen(OHNE_STADION)), alt);
    Vereinsname_Pool[Vereinsname_Offset[OHNE_STADION] + 5] = 'X';  // "Club X00"
    const std::vector<uint8_t> neu = Bytes(Bauen(OHNE_STADION));
    Name_Zufall_Reset();
    EXPECT_EQ(Bytes(Bauen(OHNE_STADION)), neu);
    EXPECT_NE(neu, alt);
}

// ---- the record -------------------------------------------------------------------------

TEST_F(Stadion_Aussehen_Test, AComputerClubKeepsItsStadiumAndOnlyItsBoardsChangeWithTheSeason)
{
    for (int heim : {MIT_STADION, OHNE_STADION}) {
        const std::vector<uint8_t> erst = Bytes(Bauen(heim));
        EXPECT_EQ(Bytes(Bauen(heim)), erst) << heim;
        std::vector<uint8_t> banden_vorher(erst.begin() + 46, erst.begin() + 60);
        Saison_Basistag = 730;
        const std::vector<uint8_t> neu = Bytes(Bauen(heim));
        Saison_Basistag = 365;
        for (size_t i = 0; i < STADION_AUSSEHEN_GROESSE; i++) {
            if (i < 46 || i >= 60) {
                EXPECT_EQ(neu[i], erst[i]) << heim << " byte " << i;
            }
        }
        EXPECT_NE(std::vector<uint8_t>(neu.begin() + 46, neu.begin() + 60), banden_vorher) << heim;
        for (int c = 0; c < 14; c++) {
            EXPECT_GE(neu[46 + c], 1);
            EXPECT_LE(neu[46 + c], 11);
        }
    }
}

TEST_F(Stadion_Aussehen_Test, AHumanClubShowsItsRunningBoardContracts)
{
    Ein_Mensch(MIT_STADION, Mensch_Flagge::Lassen);
    uint8_t(*platz)[24] = Manager[0].Werbeplatz;
    platz[3][WERBUNG_MONATE] = 4;
    platz[3][WERBUNG_FIRMA] = 7;
    platz[4][WERBUNG_MONATE] = 0;  // run out
    platz[4][WERBUNG_FIRMA] = 5;
    platz[5][WERBUNG_MONATE] = 1;
    platz[5][WERBUNG_FIRMA] = 0;
    platz[6][WERBUNG_MONATE] = 3;
    platz[6][WERBUNG_FIRMA] = 200;  // damaged
    const Stadion_Aussehen_Satz s = Bauen(MIT_STADION);
    const uint8_t erwartet[14] = {1, 1, 1, 9, 1, 2, 1, 1, 1, 1, 1, 1, 1, 1};
    for (int c = 0; c < 14; c++) EXPECT_EQ(s.Bandenwerbung[c], erwartet[c]) << c;
    Manager_Anzahl = 0;
}

TEST_F(Stadion_Aussehen_Test, TiersRoofAndCrowdFollowTheStadiumAndTheDay)
{
    struct Fall {
        const char* was;
        int block, gesamt;  // places of each block and in all (thousands)
        int32_t zuschauer;
        int halle;
        int oben;  // 1 all blocks, -1 only the blocks of 8
        int hallendach, crowd[4];
    };
    const Fall faelle[] = {
        {"capacity 0 though spectators came", 0, 0, 30000, 0, 1, 0, {1, 1, 2, 1}},
        {"attendance above the capacity", 4, 32, 45000, 0, 1, 1, {2, 2, 3, 2}},
        {"an indoor day", 4, 32, 1000, 1, 1, 1, {1, 1, 2, 1}},
        {"a half full stadium", 4, 32, 16000, 0, -1, 0, {2, 2, 3, 2}},
        {"a full stadium", 4, 32, 32000, 0, -1, 0, {3, 3, 3, 3}},
    };
    for (const Fall& f : faelle) {
        for (int b = 0; b < 8; b++) S()[ST_KAPAZITAET + b] = uint8_t(f.block);
        S()[ST_GESAMT] = uint8_t(f.gesamt);
        Runde().Zuschauer[0] = f.zuschauer;
        Runde().Wetter[0] = 9;
        Hallen_Spiel = uint8_t(f.halle);
        const Stadion_Aussehen_Satz s = Bauen(MIT_STADION);
        Alle(s.Tribuene_Unten, 1, f.was);
        for (int b = 0; b < 8; b++)
            EXPECT_EQ(s.Tribuene_Oben[b], f.oben > 0 || b % 2 == 0 ? 1 : 0) << f.was << " block " << b;
        EXPECT_EQ(s.Hallendach, f.hallendach) << f.was;
        EXPECT_EQ(s.Schnee, f.halle || f.hallendach ? 0 : 1) << f.was;
        const uint8_t crowd[4] = {s.Zuschauer_Var1, s.Zuschauer_Var1_Trib2, s.Zuschauer_Var2, s.Zuschauer_Var2_Trib2};
        for (int i = 0; i < 4; i++) EXPECT_EQ(crowd[i], f.crowd[i]) << f.was << " " << i;
        if (f.halle) {
            EXPECT_GE(s.Rasenzustand, 5);
            EXPECT_LE(s.Rasenzustand, 6);
        } else {
            EXPECT_EQ(s.Rasenzustand, 1) << "no indoor facility 4";
        }
        Alle(s.Bestuhlt, 1, f.was);
        Alle(s.Dach, 1, f.was);
    }
    // weather 5 brings no snow
    Hallen_Spiel = 0;
    Runde().Wetter[0] = 5;
    EXPECT_EQ(Bauen(MIT_STADION).Schnee, 0);
}

TEST_F(Stadion_Aussehen_Test, ABlockBeingRebuiltKeepsOnlyItsLowerTier)
{
    S()[ST_KAPAZITAET + 0] = 8;  // being rebuilt, above 1,000 places: the lower tier stays
    S()[ST_KAPAZITAET + 2] = 1;  // being rebuilt, 1,000 places: nothing stays
    S()[ST_KAPAZITAET + 3] = 1;  // 1,000 places: t = 1, no tier of its own
    for (int b : {0, 2}) S()[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + b] = 10;
    S()[ST_BLOCK_FLAGS + 3] = 0;
    S()[ST_HALLEN_STUFE + 4] = 0x25;  // indoor facility 4 at level 5 (7 after building)
    const Stadion_Aussehen_Satz s = Bauen(MIT_STADION);
    EXPECT_EQ(s.Tribuene_Unten[0], 1);
    EXPECT_EQ(s.Tribuene_Oben[0], 0);
    EXPECT_EQ(s.Tribuene_Unten[2], 0);
    EXPECT_EQ(s.Tribuene_Oben[2], 0);
    EXPECT_EQ(s.Tribuene_Unten[3], 0);
    EXPECT_EQ(s.Bestuhlt[3], 0);
    EXPECT_EQ(s.Sitzfarbe[3], 0);
    EXPECT_EQ(s.Dach[3], 0);
    EXPECT_EQ(s.Rasenzustand, 4) << "the level + 1, at most 4";
}

TEST_F(Stadion_Aussehen_Test, AClubWithoutStadiumGetsTiersFromItsCrowd)
{
    // a crowd of 1,000 and below builds a stadium of 10 (thousand) at least:
    // the first blocks get a lower tier until the budget is spent
    Runde().Zuschauer[0] = 0;
    Stadion_Aussehen_Satz s = Bauen(OHNE_STADION);
    const uint8_t unten[8] = {1, 1, 0, 0, 0, 0, 0, 0};
    for (int b = 0; b < 8; b++) EXPECT_EQ(s.Tribuene_Unten[b], unten[b]) << b;
    Alle(s.Tribuene_Oben, 0, "small crowd");
    EXPECT_EQ(s.Hallendach, 0);
    EXPECT_GE(s.Rasenzustand, 1);
    EXPECT_LE(s.Rasenzustand, 4);

    Hallen_Spiel = 1;
    Runde().Wetter[0] = 9;
    s = Bauen(OHNE_STADION);
    Alle(s.Tribuene_Unten, 1, "indoors");
    Alle(s.Tribuene_Oben, 1, "indoors");
    EXPECT_EQ(s.Hallendach, 1);
    EXPECT_EQ(s.Schnee, 0);
}

TEST_F(Stadion_Aussehen_Test, TheSidesKitColoursGoToKitsOneAndThree)
{
    Trikotfarbe[MIT_STADION] = 0x21;  // first colour 1, second 2
    Trikotfarbe[GAST] = 0x43;         // first 3, second 4
    Farb_Tabelle[FARBE_TEAM_A + 1] = 0xF800;
    Farb_Tabelle[FARBE_TEAM_A + 2] = 0x07E0;
    Farb_Tabelle[FARBE_TEAM_A + 3] = 0x001F;
    Farb_Tabelle[FARBE_TEAM_A + 4] = 0x8410;
    const Stadion_Aussehen_Satz s = Bauen(MIT_STADION);
    const uint8_t erwartet[4][3][3] = {
        {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}},
        {{255, 0, 0}, {0, 255, 0}, {255, 0, 0}},
        {{60, 255, 60}, {78, 160, 0}, {90, 0, 160}},
        {{0, 0, 255}, {131, 129, 131}, {0, 0, 255}},
    };
    EXPECT_EQ(std::memcmp(s.Trikotfarben, erwartet, sizeof erwartet), 0);
    for (int i = 0; i < 4; i++) Farb_Tabelle[FARBE_TEAM_A + i + 1] = 0;
}

// The archive takes the look of a pairing once per match day: after every
// kind of change a shot may meet, its bytes are those a fresh build gives.
TEST_F(Stadion_Aussehen_Test, TheMatchDaysLookIsTheFreshLookAtEveryShot)
{
    // both sides in the same first colour: the away kit depends on the phase
    Trikotfarbe[MIT_STADION] = 0x21;
    Trikotfarbe[GAST] = 0x31;
    for (int i = 1; i <= 3; i++) Farb_Tabelle[FARBE_TEAM_A + i] = 0x1111 * i;
    struct Schritt {
        const char* was;
        int heim;
        void (*aendern)();
        bool gedreht;  // a line-up screen turned the kit phase before the shot
    };
    const Schritt schritte[] = {
        {"first shot", MIT_STADION, [] {}, false},
        {"another shot", MIT_STADION, [] {}, false},
        {"a line-up screen turned the kit phase", MIT_STADION, [] {}, true},
        {"the 3-D stadium wrote its verdict", MIT_STADION,
         [] { std::strcpy(Stadion_Aussehen.Ergebnis_Text, "AOK"); }, false},
        {"the record's gate is another", MIT_STADION, [] { Runde().Zuschauer[0] = 60000; }, false},
        {"snow", MIT_STADION, [] { Runde().Wetter[0] = 9; }, false},
        {"indoors", MIT_STADION, [] { Hallen_Spiel = 1; }, false},
        {"another home club", OHNE_STADION, [] {}, false},
        {"back home", MIT_STADION, [] {}, false},
        {"a new season", MIT_STADION, [] { Saison_Basistag += 365; }, false},
        {"the next day, a block being rebuilt", MIT_STADION,
         [] {
             S()[ST_BAUWOCHEN + ERSTER_BLOCK_TEIL + 2] = 3;
             S()[ST_BLOCK_FLAGS + 4] = 0;
             Stadion_Aussehen_Neuer_Spieltag();
         },
         false},
    };
    for (const Schritt& s : schritte) {
        s.aendern();
        // both builds start from the same kit phase
        auto phase = [&s] {
            Trikotfarben_Reset();
            if (s.gedreht) Set_Trikotfarben(MIT_STADION, 0);
        };
        phase();
        Zufall_Spiel_Zustand = 424242;
        const std::vector<uint8_t> tag = Bytes(*Set_Stadion_Aussehen_Spieltag(s.heim, GAST, 0, 0));
        EXPECT_EQ(Zufall_Spiel_Zustand, 424242) << s.was;
        phase();
        const std::vector<uint8_t> frisch = Bytes(*Set_Stadion_Aussehen(s.heim, GAST, 0, 0));
        EXPECT_EQ(tag, frisch) << s.was;
    }
    for (int i = 1; i <= 3; i++) Farb_Tabelle[FARBE_TEAM_A + i] = 0;
}

TEST_F(Stadion_Aussehen_Test, TheRecordTravelsAsItsBytesAndKeepsItsVerdict)
{
    Stadion_Aussehen_Satz s = Bauen(MIT_STADION);
    std::strcpy(s.Ergebnis_Text, "AOK");
    const std::vector<uint8_t> b = Bytes(s);
    EXPECT_EQ(b[36], s.Rasenzustand);
    EXPECT_EQ(b[46], s.Bandenwerbung[0]);
    EXPECT_EQ(b[62], s.Dach[0]);
    EXPECT_EQ(b[102], s.Hallendach);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[104])), "AOK");

    // a rebuild leaves the verdict as the 3-D stadium wrote it
    std::strcpy(Stadion_Aussehen.Ergebnis_Text, "AOK");
    Bauen(OHNE_STADION);
    EXPECT_STREQ(Stadion_Aussehen.Ergebnis_Text, "AOK");

    Stadion_Aussehen_Satz zurueck{};
    ASSERT_TRUE(Stadion_Aussehen_Lesen(zurueck, b.data(), b.size()));
    EXPECT_EQ(Bytes(zurueck), b);
    // too few bytes change nothing; an unterminated verdict is cut
    Stadion_Aussehen_Satz leer{};
    EXPECT_FALSE(Stadion_Aussehen_Lesen(leer, b.data(), b.size() - 1));
    EXPECT_EQ(Bytes(leer), Bytes(Stadion_Aussehen_Satz{}));
    std::vector<uint8_t> voll = b;
    std::memset(&voll[104], 'X', 60);
    ASSERT_TRUE(Stadion_Aussehen_Lesen(zurueck, voll.data(), voll.size()));
    EXPECT_EQ(std::strlen(zurueck.Ergebnis_Text), 59u);
}

}  // namespace
