// Replays files through the fuzz targets: "fuzz_wiederholen <target> <file or
// folder>...". Every file of a folder is fed to the target once. Exit code 0
// when every file was read and the target returned each time; a crash ends
// the run as a crash. ctest replays each target's corpus and the damaged
// files of tests/fixtures this way, with the normal compiler.
// "fuzz_wiederholen --ziele <list>" reads the build's list of the targets
// with their seeds, a line "<target> <seed>..." each (fuzz/samen.liste): it
// ends with 0 when the names are the targets the table holds, each once, and
// each has seeds that are there (a file, or a folder with a file), and names
// every difference otherwise.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/ziele.h"

namespace fs = std::filesystem;

namespace {

// Whether the seed is there to be replayed: a file, or a folder with a file.
bool Samen_Da(const fs::path& samen)
{
    std::error_code fehler;
    if (!fs::is_directory(samen, fehler)) return fs::is_regular_file(samen, fehler);
    for (const auto& e : fs::directory_iterator(samen, fehler))
        if (e.is_regular_file()) return true;
    return false;
}

int Ziele_Vergleichen(const char* liste)
{
    std::ifstream f(liste);
    if (!f) {
        std::fprintf(stderr, "cannot read %s\n", liste);
        return 1;
    }
    int fehler = 0;
    std::vector<std::string> namen;
    for (std::string zeile; std::getline(f, zeile);) {
        std::istringstream teile(zeile);
        std::string name;
        if (!(teile >> name)) continue;
        if (!Fuzz_Ziel_Suchen(name.c_str())) {
            std::fprintf(stderr, "%s: listed, but no entry of that name\n", name.c_str());
            fehler++;
        }
        if (std::find(namen.begin(), namen.end(), name) != namen.end()) {
            std::fprintf(stderr, "%s: listed twice\n", name.c_str());
            fehler++;
        }
        namen.push_back(name);
        // a target without seeds would be fuzzed from nothing and replay
        // nothing
        int samen = 0;
        for (std::string pfad; teile >> pfad; samen++)
            if (!Samen_Da(pfad)) {
                std::fprintf(stderr, "%s: seed %s is not there\n", name.c_str(), pfad.c_str());
                fehler++;
            }
        if (samen == 0) {
            std::fprintf(stderr, "%s: no seeds\n", name.c_str());
            fehler++;
        }
    }
    for (int z = 0; z < FUZZ_ZIELE_ANZAHL; z++) {
        const char* name = FUZZ_ZIELE[z].name;
        if (std::find(namen.begin(), namen.end(), name) == namen.end()) {
            std::fprintf(stderr, "%s: an entry the list does not name\n", name);
            fehler++;
        }
    }
    return fehler == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--ziele") == 0) return Ziele_Vergleichen(argv[2]);
    if (argc < 3) {
        std::fprintf(stderr, "fuzz_wiederholen <target> <file or folder>...\n");
        return 2;
    }
    const Fuzz_Ziel* ziel = Fuzz_Ziel_Suchen(argv[1]);
    if (!ziel) {
        std::fprintf(stderr, "no target %s\n", argv[1]);
        return 2;
    }
    std::vector<fs::path> dateien;
    for (int i = 2; i < argc; i++) {
        std::error_code fehler;
        if (fs::is_directory(argv[i], fehler)) {
            for (const auto& e : fs::directory_iterator(argv[i]))
                if (e.is_regular_file()) dateien.push_back(e.path());
        } else {
            dateien.emplace_back(argv[i]);
        }
    }
    int gelesen = 0;
    for (const fs::path& p : dateien) {
        std::ifstream f(p, std::ios::binary);
        if (!f) {
            std::fprintf(stderr, "cannot read %s\n", p.c_str());
            return 1;
        }
        const std::vector<uint8_t> d{std::istreambuf_iterator<char>(f), {}};
        Fuzz_Eingabe(*ziel, d.data(), d.size());
        gelesen++;
    }
    std::printf("%s: %d files\n", ziel->name, gelesen);
    return gelesen > 0 ? 0 : 1;
}
