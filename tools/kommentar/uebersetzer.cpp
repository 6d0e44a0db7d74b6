// Builds the commentary table from data/kommentar/kommentar.txt (UTF-8):
// a C++ source with the 44 rows of sentences in code page 437, and the
// phrase list that names, for every sentence, the recorded phrase of each
// stretch of its text. Runs at build time; stops the build on a line it
// cannot take.
//
//   kommentar_uebersetzer <kommentar.txt> <tabelle.cpp> <phrasen.txt>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/cp437.h"
#include "tools/uebersetzer_hilfe.h"

namespace {

constexpr int ZEILEN = 44;
constexpr int VARIANTEN = 40;

struct Satz {
    std::string text;  // code page 437
    int quelle;        // line of the source
};

bool Lesen(const std::string& datei, std::vector<std::vector<Satz>>& zeilen)
{
    std::ifstream f(datei, std::ios::binary);
    if (!f) return Fehler(datei, 0, "cannot be read");
    std::string zeile;
    int nr = 0, reihe = -1;
    while (std::getline(f, zeile)) {
        nr++;
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (zeile.empty() || zeile[0] == ';') continue;
        if (zeile.rfind("= ", 0) == 0) {
            int n = -1;
            if (std::sscanf(zeile.c_str() + 2, "%d", &n) != 1 || n < 0 || n >= ZEILEN)
                return Fehler(datei, nr, "row number out of 0..43");
            if (n != reihe + 1) return Fehler(datei, nr, "rows must follow each other from 0");
            reihe = n;
            continue;
        }
        if (reihe < 0) return Fehler(datei, nr, "a sentence before the first row");
        if (zeilen[reihe].size() >= VARIANTEN) return Fehler(datei, nr, "more than 40 sentences in a row");
        bool ok = true;
        std::string text = Utf8_To_Cp437(zeile, &ok);
        if (!ok) return Fehler(datei, nr, "a character has no code page 437 form");
        zeilen[reihe].push_back({text, nr});
    }
    if (reihe != ZEILEN - 1) return Fehler(datei, nr, "the table needs rows 0..43");
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: kommentar_uebersetzer <kommentar.txt> <tabelle.cpp> <phrasen.txt>\n";
        return 2;
    }
    std::vector<std::vector<Satz>> zeilen(ZEILEN);
    if (!Lesen(argv[1], zeilen)) return 1;

    std::ostringstream cpp;
    cpp << "// Made by the build from data/kommentar/kommentar.txt; edit that file.\n"
           "#include \"match/kommentar.h\"\n\n"
           "const char* const Kommentar_Tabelle[KOMMENTAR_ZEILEN][KOMMENTAR_VARIANTEN] = {\n";
    std::ostringstream liste;
    liste << "; The recorded phrases of the live commentary: sample, row, sentence,\n"
             "; phrase and its text (UTF-8), separated by tabs.\n";
    for (int r = 0; r < ZEILEN; r++) {
        cpp << "    { // " << r << "\n";
        for (size_t v = 0; v < zeilen[r].size(); v++) {
            const std::string& t = zeilen[r][v].text;
            cpp << "        " << Literal(t) << ",\n";
            const std::vector<std::string> phrasen = Phrasen(t);
            for (size_t k = 0; k < phrasen.size(); k++) {
                // the script's variant is the sentence number + 1, the file name keeps two digits of it
                char name[32];
                std::snprintf(name, sizeof name, "K%02dZ%02dZ%d.WAV", r % 100, int(v + 1) % 100, int(k + 1) % 10);
                liste << name << "\t" << r << "\t" << v << "\t" << k + 1 << "\t" << Cp437_To_Utf8(phrasen[k]) << "\n";
            }
        }
        cpp << "    },\n";
    }
    cpp << "};\n";

    std::ofstream(argv[2], std::ios::binary) << cpp.str();
    std::ofstream(argv[3], std::ios::binary) << liste.str();
    return 0;
}
