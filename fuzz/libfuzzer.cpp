// The libFuzzer program of every target, built only with clang
// (-fsanitize=fuzzer), see fuzz/CMakeLists.txt and fuzz/laufen.sh. The build
// links it once and names it fuzz_<target> once per target (links to the one
// program): the name it was started by picks the target, so that a run and a
// corpus stay one target's whatever else libFuzzer passes on its command line.

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fuzz/ziele.h"

namespace {

const Fuzz_Ziel* ziel = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* name = *argc > 0 ? (*argv)[0] : "";
    if (const char* schraeg = std::strrchr(name, '/')) name = schraeg + 1;
    const char vorsilbe[] = "fuzz_";
    if (std::strncmp(name, vorsilbe, sizeof vorsilbe - 1) == 0) ziel = Fuzz_Ziel_Suchen(name + sizeof vorsilbe - 1);
    if (!ziel) {
        std::fprintf(stderr, "%s: no fuzz target of that name (start it as fuzz_<target>)\n", name);
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    Fuzz_Eingabe(*ziel, daten, groesse);
    return 0;
}
