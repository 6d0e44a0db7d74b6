// One libFuzzer program per target (ELF_FUZZ_ZIEL names it); built only with
// clang (-fsanitize=fuzzer), see fuzz/CMakeLists.txt and fuzz/laufen.sh.

#include <cstdlib>

#include "fuzz/ziele.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const Fuzz_Ziel* ziel = Fuzz_Ziel_Suchen(ELF_FUZZ_ZIEL);
    if (!ziel) std::abort();
    Fuzz_Eingabe(*ziel, daten, groesse);
    return 0;
}
