// Checks the generated world against the rules the game relies on.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

#include "platform/host/cp437.h"
#include "world/lookup.h"
#include "world/welt_datei.h"
#include "world/weltdaten.h"

namespace {

// A file that cannot be opened gives an empty vector and no error here, so only the caller's
// assertion on the reader's result can notice it.
std::vector<uint8_t> Generator_Datei(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

class Generierte_Welt : public ::testing::Test {
protected:
    // Reads the world once for the whole suite. The tests share this one object, so none of them
    // may change it: a later test would see the change.
    static void SetUpTestSuite()
    {
        welt = new Welt_Datei;
        int bloecke = 0;
        ASSERT_EQ(Read_Welt_Datei(Generator_Datei(std::string(ELF_GAMEDIR) + "/daten/w5d.man"), welt, &bloecke),
                  Welt_Status::OK);
        // Checked on top of the status, so that a file which reads without error but holds another
        // number of blocks still fails.
        ASSERT_EQ(bloecke, WB_ANZAHL);
    }
    static void TearDownTestSuite() { delete welt; }

    static std::string Verein(int c) { return Get_Datei_Name(*welt, POOL_VEREIN, welt->vereinsname_offset[c]); }
    static std::string Spieler(int p) { return Get_Datei_Name(*welt, POOL_SPIELER, welt->spielername_offset[p]); }
    // The country number is split over two places: the C_LAND field holds the low part and bit 7
    // of the caps byte adds 32. Field 11 with the bit set is country 43, with the bit clear
    // country 11.
    static int Land(int p) { return static_cast<int>(Get_Feld(welt->wort_c[p], C_LAND)) + (welt->laenderspiele[p] & 0x80 ? 32 : 0); }
    static int Position(int p) { return static_cast<int>(Get_Feld(welt->wort_b[p], B_POSITION)); }
    // The table starts at ERSTER_POKAL_VEREIN, so c must not be lower. The shift drops the low
    // five bits and keeps the class: a byte 0xC5 gives 6.
    static int Klasse(int c) { return welt->klasse[c - ERSTER_POKAL_VEREIN] >> 5; }

    static Welt_Datei* welt;
};

Welt_Datei* Generierte_Welt::welt = nullptr;

TEST_F(Generierte_Welt, NamesFitTheirSlotsAndPointIntoThePools)
{
    struct Pool_Regel {
        Welt_Pool pool;
        const uint16_t* offsets;
        int anzahl;
        size_t max;  // longest name
    } regeln[] = {
        {POOL_VEREIN, welt->vereinsname_offset.data(), VEREINE_ANZAHL, 19},
        {POOL_SPIELER, welt->spielername_offset.data(), SPIELER_ANZAHL, 19},
        {POOL_SCHIRI, welt->schiri_offset.data(), SCHIEDSRICHTER_ANZAHL, 19},
        {POOL_STADION, welt->stadionname_offset.data(), STADION_VEREINE, 29},
        {POOL_KURZ, welt->kurzname_offset.data(), STADION_VEREINE, 14},  // a table column
    };
    for (const Pool_Regel& r : regeln) {
        const std::vector<uint8_t>& pool = welt->pool[r.pool];
        EXPECT_LE(pool.size(), static_cast<size_t>(POOL_MAX));
        for (int i = 0; i < r.anzahl; i++) {
            uint16_t o = r.offsets[i];
            // Has to end the test on failure, because the next line reads the pool just before
            // this offset.
            ASSERT_LT(o, pool.size());
            // An offset must hit the start of a name: 0, or the byte after a NUL. In a pool "Ab",
            // NUL, "Xy" the offsets 0 and 3 pass, while 1 would show a name cut to "b".
            EXPECT_TRUE(o == 0 || pool[o - 1u] == 0) << "pool " << r.pool << " name " << i;
            std::string n = Get_Datei_Name(*welt, r.pool, o);
            EXPECT_FALSE(n.empty()) << "pool " << r.pool << " name " << i;
            EXPECT_LE(n.size(), r.max) << n;
        }
    }
    std::set<std::string> vereine;
    for (int c = 0; c < VEREINE_ANZAHL; c++) EXPECT_TRUE(vereine.insert(Verein(c)).second) << Verein(c);
    EXPECT_EQ(Verein(NATIONALTEAM_HEIM), "Deutschland");
    EXPECT_EQ(Verein(NATIONALTEAM_HEIM + 1), "England");
    // The pools hold code page 437, where 0x99 is the capital O umlaut. The escape ends before the
    // s, which is no hex digit.
    EXPECT_EQ(Verein(NATIONALTEAM_HEIM + 12), "\x99sterreich");
    std::set<std::string> schiris;
    for (int i = 0; i < SCHIEDSRICHTER_ANZAHL; i++)
        schiris.insert(Get_Datei_Name(*welt, POOL_SCHIRI, welt->schiri_offset[i]));
    EXPECT_EQ(schiris.size(), static_cast<size_t>(SCHIEDSRICHTER_ANZAHL));
}

// Walks the squad places of each league club and tallies every player number, position, surname
// and country on the way. The per-club tallies are checked at the end of each pass, the player
// count only after the last club, since a player could turn up in two squads.
TEST_F(Generierte_Welt, SquadsHoldEveryLeaguePlayerOnceInTheirShape)
{
    std::vector<int> gesehen(SPIELER_ANZAHL, 0);
    for (int c = 0; c < LIGA_VEREINE; c++) {
        int erster = 0, anzahl = 0;
        Get_Kader_Bereich(c, &erster, &anzahl);
        bool deutsch = c < LIGA_VEREINE_DEUTSCH;
        int gefuellt = deutsch ? KADER_DEUTSCH_START : KADER_AUSLAND_START;
        int positionen[4] = {};
        std::set<std::string> namen;
        // heimisch is compared in thirds to stay in whole numbers: of 20 players 14 are enough (42
        // against 40) and 13 are not (39), of 15 players 10 are.
        int heimisch = 0, nicht_frei = 0;
        for (int i = 0; i < anzahl; i++) {
            uint16_t e = welt->kader[static_cast<size_t>(erster + i)];
            if (i >= gefuellt) {
                EXPECT_EQ(e, KADER_LEER) << "club " << c << " place " << i;
                continue;
            }
            // Ends the test before e is used as an index into gesehen and the player tables.
            ASSERT_LT(e, ERSTER_RESERVE_SPIELER) << "club " << c << " place " << i;
            gesehen[e]++;
            positionen[Position(e)]++;
            namen.insert(Spieler(e));
            // German clubs expect country 0. For the foreign leagues the country is the league
            // number less 4: club 102 plays in league 6, so its home players have country 2.
            if (Land(e) == (deutsch ? 0 : Get_Liga_Von_Verein(c) - 4)) heimisch++;
            if (Land(e) >= LAENDER_MARKIERBAR) nicht_frei++;
        }
        // no more foreigners of the nationalities not free at the start than
        // the club's eleven may field
        EXPECT_LE(nicht_frei, deutsch ? 3 : 2) << Verein(c);
        // The filled places must add up to these shapes, 3 + 6 + 6 + 5 = 20 for a German club and
        // 2 + 5 + 5 + 3 = 15 for a foreign one, so a change to the start sizes needs a change here
        // too.
        const int soll_deutsch[4] = {3, 6, 6, 5}, soll_ausland[4] = {2, 5, 5, 3};
        for (int p = 0; p < 4; p++) EXPECT_EQ(positionen[p], (deutsch ? soll_deutsch : soll_ausland)[p]) << c;
        EXPECT_EQ(namen.size(), static_cast<size_t>(gefuellt)) << "no surname twice in club " << c;
        // mostly players of the league's own country
        EXPECT_GE(heimisch * 3, gefuellt * 2) << Verein(c);
    }
    // A player left out counts 0, one in two squads or on two places counts 2.
    for (int p = 0; p < ERSTER_RESERVE_SPIELER; p++) EXPECT_EQ(gesehen[p], 1) << "player " << p;
    for (int p = ERSTER_TRANSFER_PLATZ; p < KADER_PLAETZE; p++) EXPECT_EQ(welt->kader[p], KADER_LEER) << p;
}

// Counts the home players of the German leagues by position, then checks the fixed countries at
// the end of the player table, which run 1, 1, 2, 2, 3, 3, 4, 4 and repeat four times.
TEST_F(Generierte_Welt, EnoughGermanPlayersForTheNationalSquad)
{
    int je_position[4] = {};
    int auslaender = 0;
    for (int p = 0; p < SPIELER_LIGA_DEUTSCH; p++) {
        if (Land(p) == 0)
            je_position[Position(p)]++;
        else
            auslaender++;
    }
    // The check below asks for four times these numbers, so at least 12, 20, 28 and 20 players in
    // the four positions.
    const int quote[4] = {3, 5, 7, 5};
    for (int i = 0; i < 4; i++) EXPECT_GE(je_position[i], 4 * quote[i]);
    EXPECT_GT(auslaender, 0) << "a few foreigners in the German leagues";
    // the last 32 players carry the nationalities the load gives them
    for (int i = 0; i < 32; i++) EXPECT_EQ(Land(SPIELER_ANZAHL - 32 + i), 1 + (i % 8) / 2) << i;
}

TEST_F(Generierte_Welt, PlayerNamesComeFromTheirNationsPools)
{
    // country number -> the cp437 names of its pool
    std::ifstream laender(std::string(ELF_SOURCE_DIR) + "/data/welt/laender.txt");
    std::map<int, std::set<std::string>> pools;
    std::string zeile;
    while (std::getline(laender, zeile)) {
        if (zeile.empty() || zeile[0] == '#') continue;
        std::stringstream s(zeile);
        std::string nummer, name, pool;
        std::getline(s, nummer, '|');
        std::getline(s, name, '|');
        std::getline(s, pool, '|');
        std::ifstream f(std::string(ELF_SOURCE_DIR) + "/data/welt/namen/" + pool + ".txt");
        // The entry exists from here on even if the name file cannot be opened. Its set then stays
        // empty and every player of that country fails below.
        std::set<std::string>& namen = pools[std::stoi(nummer)];
        // The name files are UTF-8 but the world holds cp437, so names with umlauts would not
        // match without the conversion.
        for (std::string n; std::getline(f, n);)
            if (!n.empty() && n[0] != '#') namen.insert(Utf8_To_Cp437(n));
    }
    ASSERT_EQ(pools.size(), static_cast<size_t>(NATIONALTEAMS));
    // A country without a pool makes the lookup add an empty set, so it shows as a failed player
    // and not as a crash.
    for (int p = 0; p < SPIELER_ANZAHL; p++)
        EXPECT_TRUE(pools[Land(p)].count(Spieler(p))) << "player " << p << " " << Spieler(p) << " of " << Land(p);
}

TEST_F(Generierte_Welt, ClubBytesFollowTheRules)
{
    std::set<int> wappen;
    for (int c = 0; c < STADION_VEREINE; c++) {
        // The foreign league clubs are left out of the crest check, so their entries may repeat a
        // number.
        if (c >= LIGA_VEREINE_DEUTSCH && c < LIGA_VEREINE) continue;
        // Only the low nine bits are the crest number; the bits above are not checked here.
        int w = welt->wappen[c] & 0x1FF;
        EXPECT_LT(w, 130) << c;
        EXPECT_TRUE(wappen.insert(w).second) << "crest of club " << c << " taken twice";
    }
    for (int c = 0; c < VEREINE_ANZAHL; c++) {
        // The two colours are the low and the high half of the byte, so 0x33 fails and 0x34
        // passes.
        EXPECT_NE(welt->trikot[c] & 15, welt->trikot[c] >> 4) << "two kit colours for club " << c;
        // Numbers count from 1. Entry 200 is therefore 201, which keeps it clear of the 204 tested
        // below.
        EXPECT_EQ(welt->sprache_verein[c], c + 1);
    }
    for (int p = 0; p < SPIELER_ANZAHL; p++) EXPECT_EQ(welt->sprache_spieler[p], p + 1);
    for (uint8_t s : welt->schiri) EXPECT_EQ(s & 0x80, 0);
    // the marker values of the optional blocks never occur where they would be read as one
    EXPECT_NE(welt->sprache_verein[200], 204);
    EXPECT_NE(welt->kapazitaet[50], 204u);

    EXPECT_GE(Klasse(NATIONALTEAM_HEIM), 6);      // Deutschland
    EXPECT_GE(Klasse(NATIONALTEAM_HEIM + 32), 6); // Brasilien
    EXPECT_LE(Klasse(NATIONALTEAM_HEIM + 19), 1); // Malta
    for (int n = 0; n < 27; n++) {
        // Seven clubs in a row belong to one country. The first must not be beaten by the other
        // six; the order among those is left open.
        int erster = ERSTER_POKAL_VEREIN + 7 * n;
        for (int j = 1; j < 7; j++) EXPECT_LE(Klasse(erster + j), Klasse(erster)) << "cup clubs strongest first";
    }
    EXPECT_GT(Klasse(ERSTER_POKAL_VEREIN), Klasse(ERSTER_POKAL_VEREIN + 7 * 14)) << "Niederlande above Malta";

    std::set<int> generationen;
    for (uint8_t g : welt->spieler_klasse) generationen.insert(g);
    EXPECT_EQ(generationen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(Generierte_Welt, StadiumsAndMapPlacesFitTheirTiers)
{
    for (int c = 0; c < STADION_VEREINE; c++) {
        uint32_t k = welt->kapazitaet[c];
        int liga = Get_Liga_Von_Verein(c);
        // Leagues 2 and 3 share one minimum. Past league 4 the club number decides: foreign league
        // clubs need 10000 seats, the others 1000.
        uint32_t minimum = liga == 0 ? 20000 : liga == 1 ? 10000 : liga <= 3 ? 5000 : liga == 4 ? 2000 : c < LIGA_VEREINE ? 10000 : 1000;
        EXPECT_LE(k, 76000u) << c;
        EXPECT_GE(k, minimum) << c;
        EXPECT_LE(welt->stadion_klasse[c], 3) << c;
        EXPECT_GE(welt->heimat_x[c], 196) << c;
        EXPECT_LT(welt->heimat_x[c], 196 + 308) << c;
        EXPECT_GE(welt->heimat_y[c], 76) << c;
        EXPECT_LT(welt->heimat_y[c], 76 + 328) << c;
    }
    // the first league has local derbies
    int derbys = 0;
    // b starts behind a, so each pair counts once. The distance must be below 20: clubs 12 and 16
    // apart on the two axes are exactly 20 away and do not count.
    for (int a = 0; a < 18; a++)
        for (int b = a + 1; b < 18; b++) {
            double dx = welt->heimat_x[a] - welt->heimat_x[b], dy = welt->heimat_y[a] - welt->heimat_y[b];
            if (std::sqrt(dx * dx + dy * dy) < 20) derbys++;
        }
    EXPECT_GE(derbys, 2);
    // within a league the stronger clubs have the larger grounds on the whole
    EXPECT_GT(welt->kapazitaet[0] + welt->kapazitaet[1], welt->kapazitaet[16] + welt->kapazitaet[17]);
}

TEST_F(Generierte_Welt, FormationPresetsGivePositionGroups)
{
    Formation_Daten f{};
    ASSERT_TRUE(Read_Formation_Datei(Generator_Datei(std::string(ELF_GAMEDIR) + "/daten/w5.dat"), &f));
    // The table has to be filled before the loop looks positions up in it.
    Init_Position_Von_X();
    for (int art = 0; art < FORMATION_ARTEN; art++)
        for (int v = 0; v < FORMATION_GEGEBEN; v++) {
            int gruppe[4] = {};
            for (int i = 0; i < FORMATION_SPIELER; i++) {
                // Each preset stores all x values first and the y values behind them in the same
                // order.
                int x = f.pos[art][v][i], y = f.pos[art][v][FORMATION_SPIELER + i];
                // These two end the test on failure because x is used as an index into
                // Position_Von_X.
                ASSERT_GE(x, 0);
                ASSERT_LE(x, 350);
                EXPECT_GE(y, 0);
                EXPECT_LE(y, 177);
                gruppe[Position_Von_X[x]]++;
                if (i == 0) {
                    EXPECT_EQ(Position_Von_X[x], 0) << "place 0 is the keeper";
                    EXPECT_TRUE(y > 71 && y < 105) << "the keeper stands in the keeper zone";
                }
            }
            EXPECT_EQ(gruppe[0], 1) << art << " " << v;
            EXPECT_GE(gruppe[1], 3) << art << " " << v;
            EXPECT_GE(gruppe[2], 3) << art << " " << v;
            EXPECT_GE(gruppe[3], 1) << art << " " << v;
            for (int r = 0; r < FORMATION_REGLER; r++)
                for (int i = 0; i < FORMATION_SPIELER; i++) EXPECT_LE(f.regler[art][v][r][i], 39);
        }
}

}  // namespace
