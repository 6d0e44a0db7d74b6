#pragma once
// The registry of every rectangle the game cuts from a shared picture sheet
// ("buttons.all", "saison.all", ...), with the painter that draws its piece.
// A generator that owns pieces registers them with ELF_BOGEN_STUECKE; the sheet
// generator draws every sheet with all its pieces into the picture directory,
// after checking that no two pieces of one sheet overlap and that each lies on
// its sheet. A screen that cuts a new rectangle adds it here.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

struct Bild;

constexpr int BOGEN_BR = 640, BOGEN_HO = 480;

struct Bogen_Stueck {
    const char* datei;  // the sheet in the picture directory
    int x, y, w, h;
    const char* was;    // what the game uses the piece for
    // Draws the piece into a w x h 16-bit picture (cleared); n is the piece's own number.
    void (*malen)(Bild* stueck, int n);
    int n;
};

std::vector<Bogen_Stueck>& Bogen_Stuecke();

struct Bogen_Anmeldung {
    Bogen_Anmeldung(std::initializer_list<Bogen_Stueck> stuecke)
    {
        Bogen_Stuecke().insert(Bogen_Stuecke().end(), stuecke.begin(), stuecke.end());
    }
};
#define ELF_BOGEN_CAT2(a, b) a##b
#define ELF_BOGEN_CAT(a, b) ELF_BOGEN_CAT2(a, b)
#define ELF_BOGEN_STUECKE(...) static Bogen_Anmeldung ELF_BOGEN_CAT(bogen_anmeldung_, __LINE__)({__VA_ARGS__})

// Overlapping pieces of one sheet and pieces off their sheet, one line each.
std::vector<std::string> Bogen_Fehler();
