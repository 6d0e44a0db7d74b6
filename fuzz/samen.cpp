// Writes the generated seeds of the fuzz targets: "fuzz_samen <folder>".
// The build runs it once the game directory is generated; see
// Fuzz_Samen_Schreiben.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fuzz/ziele.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "fuzz_samen <folder>\n");
        return 2;
    }
    Fuzz_Samen_Schreiben(argv[1]);
    // the mark the build waits for, written last
    std::ofstream(std::filesystem::path(argv[1]) / "fertig") << "1\n";
    return 0;
}
