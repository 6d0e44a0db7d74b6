#pragma once
// The generators of the default data set. Each tools/gen_*.cpp registers one
// or more generators with ELF_GENERATOR; elfgen runs them in ascending order
// into the game directory. Generators are deterministic: the same sources give
// the same bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Gen_Kontext {
    std::string daten;  // the sources: data/ of the source tree
    std::string spiel;  // the game directory being laid out
};

using Gen_Funktion = bool (*)(const Gen_Kontext& k);

struct Gen_Eintrag {
    const char* name;
    int reihenfolge;
    Gen_Funktion fn;
};

std::vector<Gen_Eintrag>& Gen_Liste();

struct Gen_Anmeldung {
    Gen_Anmeldung(const char* name, int reihenfolge, Gen_Funktion fn) { Gen_Liste().push_back({name, reihenfolge, fn}); }
};

#define ELF_GEN_CAT2(a, b) a##b
#define ELF_GEN_CAT(a, b) ELF_GEN_CAT2(a, b)
#define ELF_GENERATOR(name, reihenfolge, fn) \
    static Gen_Anmeldung ELF_GEN_CAT(gen_anmeldung_, __LINE__)(name, reihenfolge, fn)

// Writes a file below the game directory (relative path with '/', lower case),
// creating its folders. Reports and returns false on failure.
bool Gen_Schreibe(const Gen_Kontext& k, const std::string& rel, const std::vector<uint8_t>& bytes);
// A canvas as ".all" picture into grafik/; false when it cannot be packed or written.
struct Leinwand;
bool Gen_Schreibe_Grafik(const Gen_Kontext& k, const char* datei, const Leinwand& l);
bool Gen_Schreibe_Text(const Gen_Kontext& k, const std::string& rel, std::string_view text);
bool Gen_Verzeichnis(const Gen_Kontext& k, const std::string& rel);
// Reads a source file below data/; false when it cannot be read.
bool Gen_Lese_Quelle(const Gen_Kontext& k, const std::string& rel, std::string& out);
