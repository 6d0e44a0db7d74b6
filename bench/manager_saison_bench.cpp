// One season of an endless club game with one, two and four human managers,
// played through the match driver's headless settings (the managers' turns
// pass without input). Printed for each run: the CPU time (user + system) of
// the season, the digest of the tables the matches wrote, a hash of the
// league tables and results and the state of the game's dice, so that a change
// that must not alter play can be checked against the commit before it. The
// season's user and system time are printed apart as well: a season writes a
// few thousand goal-scene files, and the system's share of that swings from run
// to run far more than the game's own work does.
// Target: a four-manager season at most 1.3x the CPU of a one-manager one.

#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <sys/resource.h>

#include "support/prozess_zeit.h"
#include "support/spiel_lauf.h"
#include "support/spieltag_treiber.h"
#include "world/saison_stand.h"
#include "world/zufall.h"

namespace {

void Saison_Mit_Managern(benchmark::State& state)
{
    const int manager = int(state.range(0));
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Spiel_Vorgabe v;
        v.saisons = 9;  // endless: the watcher below ends it after one season
        v.manager = manager;
        auto* lauf = new Spiel_Lauf(v);
        Spieltag_Treiber_Einstellungen();
        const uint16_t erste = Saison_Nummer;
        state.ResumeTiming();
        rusage r0{};
        getrusage(RUSAGE_SELF, &r0);
        const double start = Prozess_Cpu_Sekunden();
        lauf->Go_Bis([&](int) { return Saison_Nummer != erste; });
        cpu = Prozess_Cpu_Sekunden() - start;
        rusage r1{};
        getrusage(RUSAGE_SELF, &r1);
        const auto sek = [](const timeval& a, const timeval& b) { return double(b.tv_sec - a.tv_sec) + double(b.tv_usec - a.tv_usec) * 1e-6; };
        std::printf("%d managers: user %.3f s, system %.3f s\n", manager, sek(r0.ru_utime, r1.ru_utime), sek(r0.ru_stime, r1.ru_stime));
        state.PauseTiming();
        // the tables, every result and the dice where the season left them
        const uint64_t h = Text_Digest(Tabellen_Text() + Ergebnisse_Text());
        std::printf("%d managers: season %.3f s CPU, digest %016" PRIx64 ", tables %016" PRIx64 ", dice %" PRId32 "\n",
                    manager, cpu, Spieltag_Digest(), h, Zufall_Spiel_Zustand);
        delete lauf;
        state.ResumeTiming();
    }
    state.counters["season_cpu_s"] = cpu;
}
BENCHMARK(Saison_Mit_Managern)->Arg(1)->Arg(2)->Arg(4)->ArgName("m")->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
