#pragma once
// The world-data files, shared by the game, the data generator and the data
// editor:
//  - "W5D.MAN", the world database: magic "ZEVE", five pool sizes, then the
//    blocks below one after the other without gaps. The blocks from the club
//    speech numbers on may be missing at the end of an older file.
//  - "W5.MEN": the 864-byte hot-spot block of a manager's office.
//  - "W5.DAT": the formation presets (1,408 bytes) and their sliders (704).
//  - "wap.blk": the 419 crest words.
// All little-endian, read field by field and bounded by the bytes there are.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/formation.h"
#include "world/weltdaten.h"

constexpr const char* WELT_DATEI_NAME = "W5D.MAN";
constexpr const char* MENUE_DATEI_NAME = "W5.MEN";
constexpr const char* FORMATION_DATEI_NAME = "W5.DAT";
constexpr const char* WAPPEN_DATEI_NAME = "wap.blk";

// Byte counts: a complete world file is WELT_DATEI_KOPF + the five pools + WELT_DATEI_REST.
constexpr int WELT_DATEI_KOPF = 3160;
constexpr int WELT_DATEI_REST = 55757;
constexpr int POOL_MAX = 32767;  // pool sizes are signed 16-bit numbers

// Pools in file order.
enum Welt_Pool { POOL_VEREIN = 0, POOL_SPIELER, POOL_SCHIRI, POOL_STADION, POOL_KURZ, POOL_ANZAHL };
// Names a pool holds and the width of a name slot (the longest name is one less).
extern const int POOL_NAMEN[POOL_ANZAHL];
extern const int POOL_BREITE[POOL_ANZAHL];

// The blocks of the file after the header, in file order.
enum Welt_Block {
    WB_LAENDERSPIELE = 0,
    WB_POOL_VEREIN, WB_POOL_SPIELER, WB_POOL_SCHIRI, WB_POOL_STADION, WB_POOL_KURZ,
    WB_VEREINSNAME_OFFSET, WB_SPIELERNAME_OFFSET, WB_SCHIRI_OFFSET, WB_STADIONNAME_OFFSET, WB_KURZNAME_OFFSET,
    WB_WAPPEN, WB_KLASSE, WB_POKAL, WB_SCHIRI, WB_TRIKOT, WB_KADER,
    WB_WORT_A, WB_WORT_C, WB_WORT_B,
    WB_SPRACHE_VEREIN,   // may be missing from here on
    WB_SPRACHE_SPIELER,
    WB_KAPAZITAET,
    WB_HEIMAT_X, WB_HEIMAT_Y, WB_STADION_KLASSE, WB_SPIELER_KLASSE,
    WB_ANZAHL
};

// The contents of "W5D.MAN", block by block.
struct Welt_Datei {
    std::array<uint8_t, LAENDERSPIEL_DATEI> laenderspiele{};
    std::array<std::vector<uint8_t>, POOL_ANZAHL> pool;
    std::array<uint16_t, VEREINE_ANZAHL> vereinsname_offset{};
    std::array<uint16_t, SPIELERNAMEN_ANZAHL> spielername_offset{};
    std::array<uint16_t, SCHIEDSRICHTER_ANZAHL> schiri_offset{};
    std::array<uint16_t, STADION_VEREINE> stadionname_offset{};
    std::array<uint16_t, STADION_VEREINE> kurzname_offset{};
    std::array<uint16_t, VEREINE_ANZAHL> wappen{};
    std::array<uint8_t, VEREINE_ANZAHL - ERSTER_POKAL_VEREIN> klasse{};  // clubs 168-418
    std::array<uint8_t, POKAL_VEREINE> pokal{};
    std::array<uint8_t, SCHIEDSRICHTER_ANZAHL> schiri{};
    std::array<uint8_t, VEREINE_ANZAHL> trikot{};
    std::array<uint16_t, KADER_DATEI_PLAETZE> kader{};
    std::array<uint32_t, SPIELER_ANZAHL> wort_a{}, wort_c{}, wort_b{};
    std::array<uint16_t, VEREINE_ANZAHL> sprache_verein{};
    std::array<uint16_t, SPIELER_ANZAHL> sprache_spieler{};
    std::array<uint32_t, STADION_VEREINE> kapazitaet{};
    std::array<uint16_t, STADION_VEREINE> heimat_x{}, heimat_y{};  // place on the home-region map
    std::array<uint8_t, STADION_VEREINE> stadion_klasse{};
    std::array<uint8_t, SPIELER_ANZAHL> spieler_klasse{};
};

enum class Welt_Status {
    OK,
    KENNUNG,     // the magic is not "ZEVE" (or the file is shorter than it)
    POOL,        // a pool size is negative
    KADER,       // a league squad place names no player
    KURZ,        // the file ends before the blocks every world file holds, or inside a block
};

// Reads the file's bytes. A block the bytes do not hold completely is not
// read, nor is any after it, and keeps what *d held; *bloecke (when given)
// receives the number of blocks read. The pools take the sizes of the header.
Welt_Status Read_Welt_Datei(const std::vector<uint8_t>& bytes, Welt_Datei* d, int* bloecke = nullptr);
// The bytes of the file with the blocks 0 .. bloecke - 1 (all by default).
std::vector<uint8_t> Write_Welt_Datei(const Welt_Datei& d, int bloecke = WB_ANZAHL);
// Bytes of blocks 0 .. bloecke - 1 with the header (the pools at the sizes d holds).
size_t Welt_Datei_Laenge(const Welt_Datei& d, int bloecke = WB_ANZAHL);

// A fixed block of the file (not a pool) beside the array of a copy of the
// world that holds it: the world's own arrays at start-up, the data editor's
// copy. `bytes` is the block's length in the file.
struct Welt_Feld {
    int block;
    void* ziel;
    void* datei;
    size_t bytes;
};
// The fixed blocks in file order; ziele[b] is the copy's array for block b
// (the pool entries are not used; a null array leaves its block out).
std::vector<Welt_Feld> Welt_Felder(Welt_Datei& w, void* const ziele[WB_ANZAHL]);

// What every reader of the file imposes, whatever the file says: the
// nationalities (word C bits 27-31) of the last 32 players, and, for a file
// that ends before the speech numbers, speech number = index + 1.
void Setze_Letzte_Laender(uint32_t* wort_c);
void Fuelle_Sprachnummern(uint16_t* verein, uint16_t* spieler);

// Builds a pool from names in index order: each name cut to the slot
// (breite - 1 characters) and terminated; offsets[i] := where name i starts.
// False when the pool would exceed POOL_MAX bytes.
bool Build_Pool(const std::vector<std::string>& namen, int breite, std::vector<uint8_t>* pool, uint16_t* offsets);
// Splits a pool into n names in order, never reading past its end; a name
// longer than the slot is cut and terminated. Missing names are empty.
std::vector<std::string> Split_Pool(const std::vector<uint8_t>& pool, int n, int breite);
// The name starting at an offset of the pool ("" outside it).
std::string Get_Datei_Name(const Welt_Datei& d, Welt_Pool p, uint16_t offset);

// ---- "W5.MEN" ------------------------------------------------------------------
constexpr int MENUE_BLOCK_GROESSE = 864;

// ---- "W5.DAT" ------------------------------------------------------------------
constexpr int FORMATION_GEGEBEN = 4;  // presets 0-3 come with the file, 4-7 the manager stores
constexpr int FORMATION_TABELLE_GROESSE = FORMATION_ARTEN * FORMATION_PRESETS * 2 * FORMATION_SPIELER * 4;  // 1,408
constexpr int FORMATION_REGLER_GROESSE = FORMATION_ARTEN * FORMATION_PRESETS * FORMATION_REGLER * FORMATION_SPIELER;  // 704

// One manager's presets: for each kind and preset the x of players 0-10, then
// their y, on the 350 x 177 model pitch; and the four sliders of each player.
struct Formation_Daten {
    int32_t pos[FORMATION_ARTEN][FORMATION_PRESETS][2 * FORMATION_SPIELER];
    uint8_t regler[FORMATION_ARTEN][FORMATION_PRESETS][FORMATION_REGLER][FORMATION_SPIELER];
};

constexpr int FORMATION_REGLER_HOECHST = 39;
// False when the bytes are not the two tables exactly, a position lies off the
// model pitch, a slider beyond 0-39, or a given preset puts two of its eleven
// on one place (as a file of zeros does); what there is is read all the same.
bool Read_Formation_Datei(const std::vector<uint8_t>& bytes, Formation_Daten* f);
std::vector<uint8_t> Write_Formation_Datei(const Formation_Daten& f);

// ---- "wap.blk" -----------------------------------------------------------------
bool Read_Wappen_Datei(const std::vector<uint8_t>& bytes, std::array<uint16_t, VEREINE_ANZAHL>* w);
std::vector<uint8_t> Write_Wappen_Datei(const uint16_t* wappen);
