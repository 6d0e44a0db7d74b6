// Replays files through the fuzz targets: "fuzz_wiederholen <target> <file or
// folder>...". Every file of a folder is fed to the target once. Exit code 0
// when every file was read and the target returned each time; a crash ends
// the run as a crash. ctest replays each target's corpus and the damaged
// files of tests/fixtures this way, with the normal compiler.
// "fuzz_wiederholen --ziele <target>..." ends with 0 when the names are the
// targets the table holds, each once, and names every difference otherwise.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/ziele.h"

namespace fs = std::filesystem;

namespace {

int Ziele_Vergleichen(int anzahl, char** namen)
{
    int fehler = 0;
    for (int i = 0; i < anzahl; i++) {
        if (!Fuzz_Ziel_Suchen(namen[i])) {
            std::fprintf(stderr, "%s: listed, but no entry of that name\n", namen[i]);
            fehler++;
        }
        for (int j = 0; j < i; j++)
            if (std::strcmp(namen[i], namen[j]) == 0) {
                std::fprintf(stderr, "%s: listed twice\n", namen[i]);
                fehler++;
            }
    }
    for (int z = 0; z < FUZZ_ZIELE_ANZAHL; z++) {
        const char* name = FUZZ_ZIELE[z].name;
        if (std::none_of(namen, namen + anzahl, [name](const char* n) { return std::strcmp(n, name) == 0; })) {
            std::fprintf(stderr, "%s: an entry the list does not name\n", name);
            fehler++;
        }
    }
    return fehler == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--ziele") == 0) return Ziele_Vergleichen(argc - 2, argv + 2);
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
