// Replays files through the fuzz targets: "fuzz_wiederholen <target> <file or
// folder>...". Every file of a folder is fed to the target once. Exit code 0
// when every file was read and the target returned each time; a crash ends
// the run as a crash. ctest replays each target's corpus and the damaged
// files of tests/fixtures this way, with the normal compiler.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/ziele.h"

namespace fs = std::filesystem;

int main(int argc, char** argv)
{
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
