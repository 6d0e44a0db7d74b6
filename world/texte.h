#pragma once
// Texte: the run-time text table, 1,382 German screen texts (code page 437)
// loaded from "textd.blk" in the text directory. Code asks for "text N",
// which is entry N + 156; a few screens read the entries 0-155 (texts -156 to
// -1) directly by entry number.
//
// "textd.blk": byte 0 the version 0xAA; bytes 1-2 the size S of the text
// block, signed 16-bit little-endian; bytes 3-6 four bytes that are kept but
// mean nothing to the game; then S bytes: the 1,382 texts one after the
// other, each ended by a NUL.
//
// The game never writes into a text: where a line needs a digit or a name
// inside a text, the caller builds it in its own buffer. The few texts that
// are format strings take int arguments ("%d") and C strings ("%s").

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

constexpr int TEXTE_ANZAHL = 1382;
constexpr int TEXT_BASIS = 156;          // text N is entry N + TEXT_BASIS
constexpr int TEXT_ERSTER = -TEXT_BASIS;  // lowest text number
constexpr int TEXT_LETZTER = TEXTE_ANZAHL - TEXT_BASIS - 1;  // 1225
constexpr uint8_t TEXTD_VERSION = 0xAA;
constexpr int TEXTD_KOPF = 7;              // version, size, the four kept bytes
constexpr int TEXTD_MAX_GROESSE = 32767;  // the block size is a signed 16-bit number
constexpr const char* TEXTD_NAME = "textd.blk";

// Entry pointers into the loaded block, entry 0 first. Never null: an entry
// that was not loaded is an empty text.
extern const char* Texte[TEXTE_ANZAHL];
// The four bytes behind the size in the file.
extern uint8_t Texte_Kennung[4];

// Text N (entry N + 156); an empty text for a number outside -156..1225.
const char* Get_Text(int nummer);
// Entry e of the table (0..1381); an empty text outside.
const char* Get_Text_Eintrag(int eintrag);

enum class Texte_Status {
    OK,
    FEHLT,   // the file could not be opened
    ALT,     // a whole text file of another version (version byte not 0xAA)
    KAPUTT,  // negative size, a block shorter than its size, or fewer than 1,382 texts;
             // also a file of another version byte that holds no text block
};

// Reads "textd.blk" from the text directory (the directory table must be
// built) and fills the table; FEHLT when the file cannot be opened.
Texte_Status Load_Texte();
// Fills the table from the bytes of a "textd.blk". Bounded by those bytes:
// after KAPUTT the texts that were there are loaded and the rest are empty;
// after ALT the table is empty.
Texte_Status Parse_Texte(const uint8_t* daten, size_t groesse);
inline Texte_Status Parse_Texte(const std::vector<uint8_t>& d) { return Parse_Texte(d.data(), d.size()); }

// Every entry empty again, the block released.
void Reset_Texte();

// Bytes of the text block for these texts: each text plus its NUL.
long Texte_Blockgroesse(const std::vector<std::string>& texte);
// The bytes of a "textd.blk" holding these texts (code page 437, entry 0
// first). False, leaving out alone, unless there are exactly 1,382 texts,
// none holds a NUL and the block fits TEXTD_MAX_GROESSE.
bool Write_Texte(const std::vector<std::string>& texte, std::vector<uint8_t>& out);
