/*
 * Converts the world database, the formation presets and the crest words between file bytes and
 * memory. Block_Liste describes the world file once as a list of address, width and count, and
 * reading, writing, measuring and matching with a world copy all walk that list, so they agree on
 * the order. The list points into the Welt_Datei it was made from and is valid while that object
 * stays in place and its pools keep their size. The pool functions pack names one after the other
 * and take them apart again.
 */
#include "world/welt_datei.h"

#include <cstring>

#include "system/bytes.h"

const int POOL_NAMEN[POOL_ANZAHL] = {VEREINE_ANZAHL, SPIELERNAMEN_ANZAHL, SCHIEDSRICHTER_ANZAHL, STADION_VEREINE,
                                     STADION_VEREINE};
const int POOL_BREITE[POOL_ANZAHL] = {20, 20, 20, 30, 20};

namespace {

const char KENNUNG[4] = {'Z', 'E', 'V', 'E'};

constexpr int LETZTE_LAENDER = 32;
// Repeated four times over the last 32 players by Setze_Letzte_Laender.
constexpr uint8_t LETZTE_LAENDER_TABELLE[8] = {1, 1, 2, 2, 3, 3, 4, 4};

// One block: its elements, their width in bytes and their count.
struct Block_Info {
    void* daten;
    int breite;
    size_t anzahl;
};

template <typename T, size_t N>
Block_Info Info(std::array<T, N>& a)
{
    return {a.data(), static_cast<int>(sizeof(T)), N};
}

// The blocks of a world file in file order (the pools with their current sizes).
std::array<Block_Info, WB_ANZAHL> Block_Liste(Welt_Datei& d)
{
    // The order must match Welt_Block entry by entry, because blocks are picked by that number.
    // Note that word C comes before word B.
    return {{
        Info(d.laenderspiele),
        {d.pool[POOL_VEREIN].data(), 1, d.pool[POOL_VEREIN].size()},
        {d.pool[POOL_SPIELER].data(), 1, d.pool[POOL_SPIELER].size()},
        {d.pool[POOL_SCHIRI].data(), 1, d.pool[POOL_SCHIRI].size()},
        {d.pool[POOL_STADION].data(), 1, d.pool[POOL_STADION].size()},
        {d.pool[POOL_KURZ].data(), 1, d.pool[POOL_KURZ].size()},
        Info(d.vereinsname_offset), Info(d.spielername_offset), Info(d.schiri_offset),
        Info(d.stadionname_offset), Info(d.kurzname_offset), Info(d.wappen), Info(d.klasse), Info(d.pokal),
        Info(d.schiri), Info(d.trikot), Info(d.kader), Info(d.wort_a), Info(d.wort_c), Info(d.wort_b),
        Info(d.sprache_verein), Info(d.sprache_spieler), Info(d.kapazitaet), Info(d.heimat_x), Info(d.heimat_y),
        Info(d.stadion_klasse), Info(d.spieler_klasse),
    }};
}

void Lese_Block(Byte_Leser& r, const Block_Info& b)
{
    // Element by element through the reader, so that the width decides how bytes are joined; a
    // width other than 1 or 2 is taken as 4.
    for (size_t i = 0; i < b.anzahl; i++) {
        switch (b.breite) {
        case 1: static_cast<uint8_t*>(b.daten)[i] = r.u8(); break;
        case 2: static_cast<uint16_t*>(b.daten)[i] = r.u16(); break;
        default: static_cast<uint32_t*>(b.daten)[i] = r.u32(); break;
        }
    }
}

void Schreibe_Block(Byte_Schreiber& w, const Block_Info& b)
{
    for (size_t i = 0; i < b.anzahl; i++) {
        switch (b.breite) {
        case 1: w.u8(static_cast<const uint8_t*>(b.daten)[i]); break;
        case 2: w.u16(static_cast<const uint16_t*>(b.daten)[i]); break;
        default: w.u32(static_cast<const uint32_t*>(b.daten)[i]); break;
        }
    }
}

}  // namespace

// A file that ends early still returns OK; *bloecke tells the caller how far it went. A wrong
// magic or a negative pool size returns before *d is changed.
Welt_Status Read_Welt_Datei(const std::vector<uint8_t>& bytes, Welt_Datei* d, int* bloecke)
{
    if (bloecke) *bloecke = 0;
    Byte_Leser r(bytes);
    char kennung[4];
    if (!r.bytes(kennung, 4) || std::memcmp(kennung, KENNUNG, 4) != 0) return Welt_Status::KENNUNG;
    int16_t groesse[POOL_ANZAHL];
    for (int16_t& g : groesse) g = r.i16();
    for (int16_t g : groesse)
        if (g < 0) return Welt_Status::POOL;
    if (!r.ok()) return Welt_Status::OK;
    // a pool the file does not hold keeps what it held, like every other block
    std::array<std::vector<uint8_t>, POOL_ANZAHL> alt = d->pool;
    // The pools need their new sizes before the list is made, as it takes over their addresses and
    // lengths.
    for (int p = 0; p < POOL_ANZAHL; p++) d->pool[p].assign(static_cast<size_t>(groesse[p]), 0);
    std::array<Block_Info, WB_ANZAHL> liste = Block_Liste(*d);
    int gelesen = 0;
    for (const Block_Info& b : liste) {
        // A block is read whole or not at all: 419 crest words need 838 bytes left. Stopping here
        // also keeps later blocks from being read at a wrong position.
        if (r.left() < b.anzahl * static_cast<size_t>(b.breite)) break;
        Lese_Block(r, b);
        gelesen++;
    }
    // Pools already resized but not read get their old contents back. With 3 blocks read, the
    // first two pools are new and pools 2 to 4 are restored.
    for (int p = 0; p < POOL_ANZAHL; p++)
        if (WB_POOL_VEREIN + p >= gelesen) d->pool[p] = alt[p];
    if (bloecke) *bloecke = gelesen;
    return Welt_Status::OK;
}

std::vector<uint8_t> Write_Welt_Datei(const Welt_Datei& d, int bloecke)
{
    Byte_Schreiber w;
    w.bytes(KENNUNG, 4);
    // Sizes are written as signed 16-bit numbers, so a pool must not exceed POOL_MAX.
    for (const std::vector<uint8_t>& p : d.pool) w.i16(static_cast<int16_t>(p.size()));
    // The list holds writable pointers, but writing just reads through them, so d stays unchanged.
    std::array<Block_Info, WB_ANZAHL> liste = Block_Liste(const_cast<Welt_Datei&>(d));
    for (int i = 0; i < bloecke && i < WB_ANZAHL; i++) Schreibe_Block(w, liste[i]);
    return w.data();
}

void Setze_Letzte_Laender(uint32_t* wort_c)
{
    for (int i = 0; i < LETZTE_LAENDER; i++) {
        const int p = SPIELER_ANZAHL - LETZTE_LAENDER + i;
        // Replaces the country field alone; the other bits of word C are kept.
        wort_c[p] = Put_Feld(wort_c[p], C_LAND, LETZTE_LAENDER_TABELLE[i % 8]);
    }
}

void Fuelle_Sprachnummern(uint16_t* verein, uint16_t* spieler)
{
    for (int c = 0; c < VEREINE_ANZAHL; c++) verein[c] = static_cast<uint16_t>(c + 1);
    for (int p = 0; p < SPIELER_ANZAHL; p++) spieler[p] = static_cast<uint16_t>(p + 1);
}

size_t Welt_Datei_Laenge(const Welt_Datei& d, int bloecke)
{
    std::array<Block_Info, WB_ANZAHL> liste = Block_Liste(const_cast<Welt_Datei&>(d));
    // The header is the 4-byte magic and five 2-byte pool sizes, 14 bytes.
    size_t n = 4 + 2 * POOL_ANZAHL;
    for (int i = 0; i < bloecke && i < WB_ANZAHL; i++) n += liste[static_cast<size_t>(i)].anzahl * static_cast<size_t>(liste[static_cast<size_t>(i)].breite);
    return n;
}

// Pairs each target array with its block in w without copying. The entries point into w, so w must
// outlive them. Pools are left out because their length varies from file to file.
std::vector<Welt_Feld> Welt_Felder(Welt_Datei& w, void* const ziele[WB_ANZAHL])
{
    std::array<Block_Info, WB_ANZAHL> liste = Block_Liste(w);
    std::vector<Welt_Feld> felder;
    for (int b = 0; b < WB_ANZAHL; b++) {
        if (b >= WB_POOL_VEREIN && b <= WB_POOL_KURZ) continue;
        const Block_Info& i = liste[static_cast<size_t>(b)];
        if (ziele[b]) felder.push_back({b, ziele[b], i.daten, i.anzahl * static_cast<size_t>(i.breite)});
    }
    return felder;
}

// offsets needs room for one entry per name. On false, pool and offsets hold the names packed so
// far.
bool Build_Pool(const std::vector<std::string>& namen, int breite, std::vector<uint8_t>* pool, uint16_t* offsets)
{
    pool->clear();
    for (size_t i = 0; i < namen.size(); i++) {
        size_t laenge = namen[i].size();
        if (laenge > static_cast<size_t>(breite - 1)) laenge = static_cast<size_t>(breite - 1);
        size_t ende = namen[i].find('\0');
        // A zero inside a name would end it early and shift all later names in Split_Pool, so the
        // name is cut there; without one, find returns a value larger than any length.
        if (ende < laenge) laenge = ende;
        // Counts the terminator too. At width 20 a name of 25 characters takes 19 + 1 bytes and
        // the next starts 20 further on.
        if (pool->size() + laenge + 1 > static_cast<size_t>(POOL_MAX)) return false;
        offsets[i] = static_cast<uint16_t>(pool->size());
        pool->insert(pool->end(), namen[i].begin(), namen[i].begin() + static_cast<long>(laenge));
        pool->push_back(0);
    }
    return true;
}

// Goes by the terminators, not by the offset tables, so the names must lie in index order.
std::vector<std::string> Split_Pool(const std::vector<uint8_t>& pool, int n, int breite)
{
    std::vector<std::string> namen(static_cast<size_t>(n));
    size_t pos = 0;
    for (int i = 0; i < n && pos < pool.size(); i++) {
        std::string& name = namen[static_cast<size_t>(i)];
        while (pos < pool.size() && pool[pos] != 0) {
            // Characters beyond the slot are dropped but still stepped over, so that the next name
            // starts after the terminator.
            if (name.size() < static_cast<size_t>(breite - 1)) name += static_cast<char>(pool[pos]);
            pos++;
        }
        pos++;  // the NUL
    }
    return namen;
}

// Stops at the end of the pool even when the last name has no terminator.
std::string Get_Datei_Name(const Welt_Datei& d, Welt_Pool p, uint16_t offset)
{
    const std::vector<uint8_t>& pool = d.pool[p];
    std::string name;
    for (size_t i = offset; i < pool.size() && pool[i] != 0; i++) name += static_cast<char>(pool[i]);
    return name;
}

namespace {

// The presets the file gives put their eleven on the pitch, each on a place
// of his own; a preset a manager stores later is checked where he stores it.
bool Formation_Gut(const int32_t (&vorgabe)[2 * FORMATION_SPIELER], bool gegeben)
{
    // The first eleven values are x, the next eleven y, so player i is at i and FORMATION_SPIELER
    // + i.
    for (int i = 0; i < FORMATION_SPIELER; i++) {
        if (!Auf_Dem_Feld(vorgabe[i], vorgabe[FORMATION_SPIELER + i])) return false;
        if (!gegeben) continue;
        // Comparing with the earlier players alone covers each pair once.
        for (int j = 0; j < i; j++)
            if (vorgabe[i] == vorgabe[j] && vorgabe[FORMATION_SPIELER + i] == vorgabe[FORMATION_SPIELER + j])
                return false;
    }
    return true;
}

}  // namespace

// A failed check does not stop the reading: the result is noted in gut and the rest is still taken
// over.
bool Read_Formation_Datei(const std::vector<uint8_t>& bytes, Formation_Daten* f)
{
    Byte_Leser r(bytes);
    bool gut = bytes.size() == size_t(FORMATION_TABELLE_GROESSE + FORMATION_REGLER_GROESSE);
    for (auto& art : f->pos)
        for (int p = 0; p < FORMATION_PRESETS; p++) {
            for (int32_t& v : art[p]) {
                int32_t x = r.i32();
                // Once the bytes run out, the old value stays, and the checks then judge what f
                // holds.
                if (r.ok()) v = x;
            }
            gut = gut && Formation_Gut(art[p], p < FORMATION_GEGEBEN);
        }
    for (auto& art : f->regler)
        for (auto& vorgabe : art)
            for (auto& regler : vorgabe)
                for (uint8_t& v : regler) {
                    uint8_t x = r.u8();
                    if (r.ok()) v = x;
                    gut = gut && v <= FORMATION_REGLER_HOECHST;
                }
    return gut && r.ok();
}

// Same nesting as in Read_Formation_Datei: all positions first, then all sliders.
std::vector<uint8_t> Write_Formation_Datei(const Formation_Daten& f)
{
    Byte_Schreiber w;
    for (const auto& art : f.pos)
        for (const auto& vorgabe : art)
            for (int32_t v : vorgabe) w.i32(v);
    for (const auto& art : f.regler)
        for (const auto& vorgabe : art)
            for (const auto& regler : vorgabe)
                for (uint8_t v : regler) w.u8(v);
    return w.data();
}

// Words missing at the end keep their old value and make the result false; extra bytes are not
// noticed.
bool Read_Wappen_Datei(const std::vector<uint8_t>& bytes, std::array<uint16_t, VEREINE_ANZAHL>* w)
{
    Byte_Leser r(bytes);
    for (uint16_t& v : *w) {
        uint16_t x = r.u16();
        if (r.ok()) v = x;
    }
    return r.ok();
}

std::vector<uint8_t> Write_Wappen_Datei(const uint16_t* wappen)
{
    Byte_Schreiber w;
    for (int c = 0; c < VEREINE_ANZAHL; c++) w.u16(wappen[c]);
    return w.data();
}
