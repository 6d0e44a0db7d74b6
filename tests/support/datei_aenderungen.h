#pragma once
// The ways a file that a store keeps changes behind the game's back, once for
// the tests of every store (the file store and its users, the picture store
// and the corner mask, the image cache, the sheet of a cut series, the CD
// track): a file of the same length put in its place, the file rewritten in
// place with older times (as from a backup), removed, and removed and made
// again. After each the next use must show the file as it is now. And the rule
// for a kept file (see Dos_Stand): a file changed just before it was read is
// read again at every use until it has stood for the file system's step.

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

// The file held by an open that denies reading, while the object lives: a
// use of a store that reads it finds no file, one that hands out what it kept
// does not notice. Its stand stays as it is.
class Lese_Sperre {
public:
    explicit Lese_Sperre(const std::string& pfad);
    ~Lese_Sperre();
    Lese_Sperre(const Lese_Sperre&) = delete;
    Lese_Sperre& operator=(const Lese_Sperre&) = delete;

private:
    FILE* f_;
};

// While the object lives the file clock runs well ahead of the files' times
// (Dos_Datei_Uhr_Vor): every file counts as written long before it is read,
// as the data set's files are, and the stores keep what they read.
class Alte_Dateien {
public:
    Alte_Dateien();
    ~Alte_Dateien();
    Alte_Dateien(const Alte_Dateien&) = delete;
    Alte_Dateien& operator=(const Alte_Dateien&) = delete;
};

// A file a store keeps, as the table drives it.
struct Gehaltene_Datei {
    Gehaltene_Datei(std::string pfad_, std::string alt_, std::string neu_, std::string von_alt_, std::string von_neu_,
                    std::string ohne_, std::function<std::string()> lesen_)
        : pfad(std::move(pfad_)), alt(std::move(alt_)), neu(std::move(neu_)), von_alt(std::move(von_alt_)),
          von_neu(std::move(von_neu_)), ohne(std::move(ohne_)), lesen(std::move(lesen_))
    {
    }
    std::string pfad;                     // as the game names it (C:\ELFM\...)
    std::string alt, neu;                 // two contents of one length
    std::string von_alt, von_neu, ohne;   // what `lesen` gives for each, and when the file cannot be read
    std::function<std::string()> lesen;   // one use of the store
    // The game writes `alt` itself, when the store records its own writes:
    // then the table runs a second time from that write.
    std::function<void()> spiel_schreibt;
    // How often the file was read so far, for a store that does not read it
    // through the DOS layer's streams. Otherwise a use reads the file when it
    // gives `ohne` while the file is held by an open that denies reading.
    std::function<int()> lesungen;
};

// Runs every change of the table over the store, and the rule. The file is
// removed afterwards and the file clock runs with the host's again.
void Dateiaenderungen_Pruefen(const Gehaltene_Datei& d);
