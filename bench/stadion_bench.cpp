// The default stadium at full detail with 22 players, their shadows and the
// ball, rendered from the touch-line camera at full resolution, at 640 x 398
// (the largest view) and 640 x 480. Target: at least 120 frames a second on
// one core; frames per second are the "frames/s" counter, and the peak memory
// of the process is printed at the end.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

#include "scene3d/datenformat.h"
#include "scene3d/kit/kit.h"
#include "scene3d/kit/renderer.h"
#include "scene3d/satz_szene.h"

namespace {

void Stadion(benchmark::State& state)
{
    Kit3D_Reset();
    Df_Reset();
    auto szene = Satz3D_Szene_Bauen(ELF_GAMEDIR, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!szene) {
        state.SkipWithError("the 3-D set did not load");
        return;
    }
    for (auto _ : state) {
        Satz3D_Szene_Rendern(*szene);
        benchmark::DoNotOptimize(szene->farbe->pixels.data());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    szene.reset();
    Renderer_Unload();
    Kit3D_Reset();
}
BENCHMARK(Stadion)->Args({640, 398})->Args({640, 480})->Unit(benchmark::kMillisecond);

struct Speicher_Bericht {
    ~Speicher_Bericht()
    {
        rusage r{};
        getrusage(RUSAGE_SELF, &r);
        std::printf("peak memory: %ld KB\n", r.ru_maxrss);
    }
} bericht;

}   // namespace
