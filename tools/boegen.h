#pragma once
// The registry of every rectangle the game cuts from a shared picture sheet
// ("buttons.all", "saison.all", ...), with the painter that draws its piece.
// A generator that owns pieces registers them with ELF_BOGEN_STUECKE; the sheet
// generator draws every sheet with all its pieces into the picture directory,
// after checking that no two pieces of one sheet overlap and that each lies on
// its sheet. A screen that cuts a new rectangle adds it here.
//
// A sheet that its own generator draws whole ("rechner.all", "wapicons.all",
// ...) is announced with ELF_EIGENER_BOGEN and its size; its pieces carry no
// painter. The sheet generator leaves such a sheet alone, but its pieces go
// through the same checks, and the data checker cuts every piece of either
// kind with the game's loader (`elfgen --stuecke` lists them).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct Bild;

constexpr int BOGEN_BR = 640, BOGEN_HO = 480;

// How the game uses a piece (flags).
enum : int {
    // The game makes the piece's top-left colour transparent, so the key colour
    // must lie there. The default.
    BOGEN_GESCHLUESSELT = 0,
    BOGEN_OFFEN = 1,  // used as it is drawn, nothing made transparent
    BOGEN_TEIL = 2,   // cut from inside another piece of the sheet (a field of a window)
};

struct Bogen_Stueck {
    const char* datei;  // the sheet in the picture directory
    int x, y, w, h;
    const char* was;    // what the game uses the piece for
    // Draws the piece into a w x h 16-bit picture (cleared); n is the piece's
    // own number. Null on a sheet its own generator draws.
    void (*malen)(Bild* stueck, int n);
    int n;
    int art = BOGEN_GESCHLUESSELT;
};

std::vector<Bogen_Stueck>& Bogen_Stuecke();

// A sheet drawn whole by its own generator, and its size.
struct Eigener_Bogen {
    const char* datei;
    int br, ho;
};
std::vector<Eigener_Bogen>& Eigene_Boegen();

struct Bogen_Anmeldung {
    Bogen_Anmeldung(std::initializer_list<Bogen_Stueck> stuecke)
    {
        Bogen_Stuecke().insert(Bogen_Stuecke().end(), stuecke.begin(), stuecke.end());
    }
};
#define ELF_BOGEN_CAT2(a, b) a##b
#define ELF_BOGEN_CAT(a, b) ELF_BOGEN_CAT2(a, b)
#define ELF_BOGEN_STUECKE(...) static Bogen_Anmeldung ELF_BOGEN_CAT(bogen_anmeldung_, __LINE__)({__VA_ARGS__})

struct Eigener_Bogen_Anmeldung {
    Eigener_Bogen_Anmeldung(const char* datei, int br, int ho) { Eigene_Boegen().push_back({datei, br, ho}); }
};
#define ELF_EIGENER_BOGEN(datei, br, ho) \
    static Eigener_Bogen_Anmeldung ELF_BOGEN_CAT(eigener_bogen_, __LINE__)(datei, br, ho)

// Overlapping pieces of one sheet, pieces off their sheet, parts outside every
// piece, and painted pieces on a sheet its own generator draws (or the other
// way round), one line each.
std::vector<std::string> Bogen_Fehler();
