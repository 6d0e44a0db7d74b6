#pragma once
// The order of the saved game: every block of game state, one table row per
// block, written and read in table order. A block knows how to write itself
// field by field and how to read exactly those bytes back; the reader gets
// nothing but its own block, so it can never read into its neighbour.
//
// To add a block, add one row to Spielstand_Bloecke (setup/spielstand_bloecke.cpp)
// at its place in the order. A row without writer and reader is a marked slot:
// its bytes are written as zeros and skipped when read, so the file keeps its
// layout until the owner of that state fills the row in.

#include <cstddef>
#include <cstdint>
#include <vector>

class Byte_Schreiber;
class Byte_Leser;

enum class Block_Art : uint8_t {
    FEST,         // `groesse` bytes
    DA_WORT,      // a 32-bit word; when it is not 0, `groesse` bytes follow
    GROESSE_U16,  // a 16-bit size n (at most `groesse`), then n bytes
    GROESSE_U32,  // a 32-bit size n (at most `groesse`), then n bytes
};

struct Spielstand_Block {
    const char* name;
    Block_Art art;
    int32_t groesse;
    // Appends the block: for FEST exactly `groesse` bytes, otherwise the head
    // word and the bytes it announces. Null: a marked slot of zeros.
    void (*schreiben)(Byte_Schreiber& w);
    // Reads the block from a reader that holds exactly its bytes (head
    // included) and installs it; false when the bytes are not acceptable.
    // Null: the block is skipped.
    bool (*lesen)(Byte_Leser& r);
    // A block added at the end of the order after saves were made without it:
    // a stream may end before it (and every later block), which then keep
    // what they hold.
    bool spaeter = false;
    // For such a block: what it holds when an older save lacks it (null:
    // it keeps what it holds).
    void (*fehlt)() = nullptr;
};

extern const Spielstand_Block Spielstand_Bloecke[];
extern const int SPIELSTAND_BLOECKE;

// Where a block lies in a plain stream.
struct Block_Stueck {
    size_t anfang;
    size_t laenge;
};

// The whole game state in the table's order, unscrambled.
void Spielstand_Daten_Schreiben(Byte_Schreiber& w);
// Splits a plain stream into its blocks; false when it does not hold exactly
// the table's blocks (too short, a size beyond its limit, bytes left over).
// A stream of an older save ends before the blocks added later: it gives
// fewer pieces than the table has rows.
bool Spielstand_Zerlegen(const std::vector<uint8_t>& daten, std::vector<Block_Stueck>& stuecke);
// Installs a plain stream. Either every block is taken or, when the stream
// does not split or a block refuses its bytes, the game state stays exactly
// as it was (a copy taken before is installed again). True when taken; the
// save's news texts then wait for News_Texte_Einsetzen.
bool Spielstand_Uebernehmen(const std::vector<uint8_t>& daten);

// Passes every block through the buffered transfer (Transfer_Spielstand_Block):
// direction 2 writes the game state block by block from the records (`daten`
// stays empty), 0 reads the stream into `daten` without installing it. While the national coach is swapped in, the swap is undone
// around the writing, so the club records are saved unswapped. Reading stops
// before a block added later when `strom_laenge` bytes are read.
void Transfer_Spielstand_Daten(int richtung, std::vector<uint8_t>& daten, size_t strom_laenge = SIZE_MAX);
