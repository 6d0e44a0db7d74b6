#pragma once
// Files the game reads again and again while they seldom change (the office's
// drag limits, the managers' F-key slots): the bytes of a file's last reading
// are handed out again while the file stands as it did then, one look at the
// file instead of opening and reading it. A file changed so shortly before it
// was read that a later write could keep its times is not kept.

#include <cstddef>
#include <cstdint>
#include <string>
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
    // The file is read anew next time (the game writes it).
    void Vergessen(const char* pfad);
    void Leeren() { dateien_.clear(); }

private:
    struct Datei {
        std::string pfad;
        Dos_Stand stand;
        size_t verlangt = 0;
        std::vector<uint8_t> daten;
    };
    size_t max_;
    bool verfolgt_;
    std::vector<Datei> dateien_;
};
