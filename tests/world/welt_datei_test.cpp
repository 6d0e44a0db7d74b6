/*
 * Reads and writes the world file, the formation file and the crest file in memory and checks that
 * the bytes survive the round trip, lie at fixed offsets and are refused when damaged. Klein
 * builds a small world with a few distinct values, which the later tests write out, cut or alter
 * before reading it again. A world file that ends early is still accepted and reports how many
 * blocks it held, whereas a formation file must be complete. The round trips start from generated
 * game files, so these must exist under ELF_GAMEDIR.
 */
#include "world/welt_datei.h"

#include <gtest/gtest.h>

#include <fstream>

#include "system/bytes.h"
#include <iterator>

namespace {

std::vector<uint8_t> Datei(const std::string& rel)
{
    // A file that cannot be opened yields an empty vector, not an error.
    std::ifstream f(std::string(ELF_GAMEDIR) + "/" + rel, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

// A small world file: three names in the club pool, a few values in the blocks.
Welt_Datei Klein()
{
    Welt_Datei d;
    std::vector<std::string> vereine = {"FC Eins", "SV Zwei", "Drei"};
    // The offset table has one entry per club, so the list is filled up to that number before it
    // is packed.
    vereine.resize(VEREINE_ANZAHL, "X");
    EXPECT_TRUE(Build_Pool(vereine, POOL_BREITE[POOL_VEREIN], &d.pool[POOL_VEREIN], d.vereinsname_offset.data()));
    d.pool[POOL_KURZ] = {'K', 0};
    d.kader.fill(KADER_LEER);
    d.wort_a[5] = 0x12345678;
    d.wort_c[5] = 0x9ABCDEF0;
    d.wort_b[5] = 0x0F0F0F0F;
    d.sprache_verein[3] = 4;
    d.kapazitaet[7] = 75000;
    d.spieler_klasse[SPIELER_ANZAHL - 1] = 2;
    return d;
}

}  // namespace

TEST(Welt_Datei, GeneratedWorldFileIsItsOwnRoundTrip)
{
    std::vector<uint8_t> bytes = Datei("daten/w5d.man");
    ASSERT_FALSE(bytes.empty());
    Welt_Datei d;
    int bloecke = 0;
    ASSERT_EQ(Read_Welt_Datei(bytes, &d, &bloecke), Welt_Status::OK);
    EXPECT_EQ(bloecke, WB_ANZAHL);
    size_t pools = 0;
    for (const auto& p : d.pool) pools += p.size();
    // Header, pools and blocks must account for the whole file; stray bytes behind the last block
    // would show here.
    EXPECT_EQ(bytes.size(), WELT_DATEI_KOPF + pools + WELT_DATEI_REST);
    EXPECT_EQ(Write_Welt_Datei(d), bytes);
}

TEST(Welt_Datei, OtherGeneratedFilesRoundTrip)
{
    std::vector<uint8_t> dat = Datei("daten/w5.dat");
    ASSERT_EQ(dat.size(), static_cast<size_t>(FORMATION_TABELLE_GROESSE + FORMATION_REGLER_GROESSE));
    Formation_Daten f{};
    ASSERT_TRUE(Read_Formation_Datei(dat, &f));
    EXPECT_EQ(Write_Formation_Datei(f), dat);

    std::vector<uint8_t> wap = Datei("text/wap.blk");
    std::array<uint16_t, VEREINE_ANZAHL> w{};
    ASSERT_TRUE(Read_Wappen_Datei(wap, &w));
    EXPECT_EQ(Write_Wappen_Datei(w.data()), wap);

    EXPECT_EQ(Datei("daten/w5.men").size(), static_cast<size_t>(MENUE_BLOCK_GROESSE));
}

// The formation file is refused whole when it is cut or longer, holds a place
// off the model pitch or a slider beyond 39, or a given preset puts two men
// on one place (a file of zeros); a preset a manager stores may repeat places.
TEST(Welt_Datei, AFormationFileThatIsCutOrDamagedIsRefused)
{
    const std::vector<uint8_t> gut = Datei("daten/w5.dat");
    Formation_Daten f{};
    ASSERT_TRUE(Read_Formation_Datei(gut, &f));
    const auto fixture = [](const char* name) {
        std::ifstream d(std::string(ELF_FIXTURES) + "/" + name, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(d), {});
    };
    // the byte offset of player i's x (y: + 44) in preset p of kind art
    const auto platz = [](int art, int p, int i) { return size_t(((art * FORMATION_PRESETS + p) * 22 + i) * 4); };
    // Overwrites four bytes per value, lowest first; the cast turns -1 into four bytes of 0xFF.
    // For example platz(0, 3, 4) is (3 * 22 + 4) * 4 = 280, the x of player 4, and index 15 gives
    // 324, his y.
    const auto mit = [&](std::initializer_list<std::pair<size_t, int32_t>> werte) {
        std::vector<uint8_t> d = gut;
        for (auto [ab, v] : werte)
            for (int b = 0; b < 4; b++) d[ab + size_t(b)] = uint8_t(uint32_t(v) >> (8 * b));
        return d;
    };
    std::vector<uint8_t> regler = gut;
    regler[size_t(FORMATION_TABELLE_GROESSE) + 700] = FORMATION_REGLER_HOECHST + 1;
    // Kind 0 holds the given presets, kind 1 the stored ones. POSITION_X_BREITE is the first x off
    // the pitch, one less is still on it. The stored case moves two men to (60, 20) itself, so its
    // clash does not depend on the file.
    struct Fall {
        const char* was;
        std::vector<uint8_t> bytes;
        bool gut;
    } faelle[] = {
        {"cut by a byte", std::vector<uint8_t>(gut.begin(), gut.end() - 1), false},
        {"a byte longer", [&] { auto d = gut; d.push_back(0); return d; }(), false},
        {"zeros", std::vector<uint8_t>(gut.size(), 0), false},
        {"20 flipped bits", fixture("w5dat-20-flips-own-save-refused.dat"), false},
        {"x 2^31 - 16", fixture("w5dat-position-overflow.dat"), false},
        {"x 351", mit({{platz(1, 6, 10), POSITION_X_BREITE}}), false},
        {"y -1", mit({{platz(0, 0, 11 + 3), -1}}), false},
        {"a slider of 40", regler, false},
        {"two on one place in a given preset", mit({{platz(0, 3, 4), 60}, {platz(0, 3, 15), 20}}), false},
        {"two on one place in a stored preset", mit({{platz(1, 5, 4), 60}, {platz(1, 5, 15), 20},
                                                    {platz(1, 5, 5), 60}, {platz(1, 5, 16), 20}}), true},
        {"the far corner", mit({{platz(0, 7, 10), POSITION_X_BREITE - 1}, {platz(0, 7, 21), POSITION_Y_HOEHE - 1}}),
         true},
    };
    for (const Fall& fall : faelle) {
        // A missing fixture would read as empty and be refused as well, so its case would pass
        // without having tested the damage.
        ASSERT_EQ(fall.bytes.empty(), false) << fall.was;
        Formation_Daten g{};
        EXPECT_EQ(Read_Formation_Datei(fall.bytes, &g), fall.gut) << fall.was;
    }
}

TEST(Welt_Datei, LayoutOfTheHeaderAndTheBlocks)
{
    Welt_Datei d = Klein();
    std::vector<uint8_t> b = Write_Welt_Datei(d);
    // The blocks start behind the header and the pools; Klein fills only these two pools, so the
    // others add nothing.
    const size_t x = WELT_DATEI_KOPF + d.pool[POOL_VEREIN].size() + d.pool[POOL_KURZ].size();
    ASSERT_EQ(b.size(), x + WELT_DATEI_REST);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "ZEVE");
    EXPECT_EQ(b[4] | b[5] << 8, static_cast<int>(d.pool[POOL_VEREIN].size()));
    EXPECT_EQ(b[12] | b[13] << 8, 2);
    EXPECT_EQ(b[3160], 'F');
    // word A, then word C, then word B
    auto u32 = [&](size_t o) { return Lese_U32(b.data() + o); };
    // Entry 5 of a table of 4-byte words lies 20 bytes in. The three word tables start 10,296
    // bytes apart, room for 2,574 words each.
    EXPECT_EQ(u32(x + 14797 + 20), 0x12345678u);
    EXPECT_EQ(u32(x + 25093 + 20), 0x9ABCDEF0u);
    EXPECT_EQ(u32(x + 35389 + 20), 0x0F0F0F0Fu);
    EXPECT_EQ(Lese_U16(b.data() + x + 45685 + 6), 4);
    EXPECT_EQ(u32(x + 51671 + 28), 75000u);
    EXPECT_EQ(b[x + 53183 + SPIELER_ANZAHL - 1], 2);
}

TEST(Welt_Datei, ShortFileReadsTheWholeBlocksItHolds)
{
    Welt_Datei d = Klein();
    std::vector<uint8_t> voll = Write_Welt_Datei(d);
    struct Fall {
        int bis;  // blocks written
        int abschneiden;  // bytes cut off behind them
    } faelle[] = {{WB_SPRACHE_VEREIN, 0}, {WB_SPRACHE_SPIELER, 0}, {WB_KAPAZITAET, 1}, {WB_ANZAHL, 0}};
    for (const Fall& f : faelle) {
        std::vector<uint8_t> b = Write_Welt_Datei(d, f.bis);
        b.resize(b.size() - static_cast<size_t>(f.abschneiden));
        Welt_Datei r;
        r.kapazitaet[7] = 123;
        int bloecke = -1;
        ASSERT_EQ(Read_Welt_Datei(b, &r, &bloecke), Welt_Status::OK);
        // A block lacking even one byte counts as not held, so the cut lowers the count by one
        // while the status stays OK.
        int erwartet = f.bis - (f.abschneiden ? 1 : 0);
        EXPECT_EQ(bloecke, erwartet) << f.bis;
        EXPECT_EQ(r.wort_b[5], 0x0F0F0F0Fu);
        EXPECT_EQ(r.kapazitaet[7], erwartet > WB_KAPAZITAET ? 75000u : 123u) << "a block not held keeps its value";
    }
}

TEST(Welt_Datei, RefusesAWrongMagicAndNegativePools)
{
    Welt_Datei d = Klein();
    std::vector<uint8_t> b = Write_Welt_Datei(d);
    Welt_Datei r;
    std::vector<uint8_t> falsch = b;
    falsch[0] = 'X';
    EXPECT_EQ(Read_Welt_Datei(falsch, &r), Welt_Status::KENNUNG);
    EXPECT_EQ(Read_Welt_Datei(std::vector<uint8_t>(b.begin(), b.begin() + 3), &r), Welt_Status::KENNUNG);
    std::vector<uint8_t> negativ = b;
    // The size is a signed 16-bit word at offset 6, so the top bit of its high byte makes it
    // negative.
    negativ[7] = 0x80;  // player-name pool size -32768 + ...
    EXPECT_EQ(Read_Welt_Datei(negativ, &r), Welt_Status::POOL);
    // pool sizes beyond the file: reading stops at the first pool it does not hold
    std::vector<uint8_t> gross = b;
    // Both sizes become 0x7FFF = 32,767. The first pool is filled from whatever follows the
    // header, blocks included; the two together would need 65,534 bytes.
    for (int i : {4, 6}) {
        gross[static_cast<size_t>(i)] = 0xFF;
        gross[static_cast<size_t>(i) + 1] = 0x7F;
    }
    int bloecke = -1;
    EXPECT_EQ(Read_Welt_Datei(gross, &r, &bloecke), Welt_Status::OK);
    EXPECT_EQ(bloecke, 2) << "the caps and the first pool fit, the second does not";
}

TEST(Welt_Datei, PoolsCutLongNamesAndSplitBounded)
{
    std::vector<std::string> namen = {"Kurz", std::string(25, 'L'), "", "Ende"};
    std::vector<uint8_t> pool;
    uint16_t off[4];
    ASSERT_TRUE(Build_Pool(namen, 20, &pool, off));
    // Each name takes its letters plus a zero: 5 bytes for Kurz, 20 for the long one cut to 19
    // letters, 1 for the empty one and 5 for Ende, 31 in all.
    EXPECT_EQ(off[0], 0);
    EXPECT_EQ(off[1], 5);
    EXPECT_EQ(off[2], 25);
    EXPECT_EQ(off[3], 26);
    EXPECT_EQ(pool.size(), 31u);
    std::vector<std::string> zurueck = Split_Pool(pool, 4, 20);
    EXPECT_EQ(zurueck[1], std::string(19, 'L'));
    EXPECT_EQ(zurueck[3], "Ende");

    // a pool with an unterminated long name and too few names
    std::vector<uint8_t> kaputt(40, 'A');
    // With no zero byte to stop at, the first name ends after 19 letters; the result still has the
    // three entries asked for.
    std::vector<std::string> teile = Split_Pool(kaputt, 3, 20);
    ASSERT_EQ(teile.size(), 3u);
    EXPECT_EQ(teile[0], std::string(19, 'A'));
    EXPECT_EQ(teile[1], "");

    std::vector<std::string> viele(3000, std::string(19, 'N'));
    uint16_t o[3000];
    // 3000 names of 20 bytes need 60,000 bytes, and the whole pool is refused instead of being
    // cut.
    EXPECT_FALSE(Build_Pool(viele, 20, &pool, o)) << "a pool above 32,767 bytes";
}
