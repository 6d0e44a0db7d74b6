#pragma once
// Files the game reads again and again while they seldom change (the office's
// drag limits, the managers' F-key slots, the news texts): the bytes of a
// file's last reading are handed out again while the file stands as it did
// then, one look at the file instead of opening and reading it. What is kept
// follows the rule for a kept file beside Dos_Stand: a file changed so
// shortly before it was read that a later write could keep its times is read
// anew, and what the game has just written itself may be recorded as kept.

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/dos/dos.h"

class Datei_Vorrat {
public:
    // At most `dateien` files are kept. With `verfolgt` the reads go through
    // the traced file calls (their byte counts in the protocol), else through
    // the library's read.
    Datei_Vorrat(size_t dateien, bool verfolgt) : max_(dateien), verfolgt_(verfolgt) {}

    // At most `n` bytes of the file into `puffer`: the count read (fewer for a
    // shorter file), -1 when it cannot be opened.
    long Lesen(const char* pfad, uint8_t* puffer, size_t n);
    // The whole file; null when it cannot be opened. The bytes stay until the
    // store's next call.
    const std::vector<uint8_t>* Lesen(const char* pfad);
    // The game has just written the whole file with these bytes: they are
    // handed out while the file stands as after the write (the game's own
    // write is no change from outside). Nothing is kept when the file is not
    // there.
    void Geschrieben(const char* pfad, const void* daten, size_t n);
    // The file is read anew next time (the game writes it).
    void Vergessen(const char* pfad);
    void Leeren() { dateien_.clear(); }

private:
    static constexpr size_t GANZ = SIZE_MAX;  // `verlangt` of a whole file
    struct Datei {
        Dos_Stand stand;
        size_t verlangt = 0;
        std::vector<uint8_t> daten;
    };
    // The file's bytes, up to `n` (GANZ: all): kept ones while the file stands
    // as then, else read anew; null when it cannot be opened.
    const std::vector<uint8_t>* Holen(const char* pfad, size_t n);
    void Halten(const char* pfad, const Dos_Stand& stand, size_t verlangt, std::vector<uint8_t>&& daten);

    size_t max_;
    bool verfolgt_;
    std::unordered_map<std::string, Datei> dateien_;
    std::vector<uint8_t> gelesen_;  // a reading that is not kept
};
