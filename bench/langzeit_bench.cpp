// A long headless game: one manager's endless club game played for 5 and for
// 30 seasons through the match driver's headless settings. Every season the
// office shows the crest of another club, as when the manager takes a new
// one. Printed for each length: the peak of the memory the game holds (its
// memory log) and the pictures the image cache holds at the end. Target: the
// 30-season peak within 1 MB of the 5-season peak, and under 20 MB. Also
// printed: the CPU time (user + system) of every season. Target: under 0.5 s
// in every season, the later ones as the first.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

#include "support/spiel_lauf.h"
#include "support/spieltag_treiber.h"
#include "system/cache.h"
#include "system/speicher.h"
#include "ui/wappen.h"
#include "world/saison.h"

namespace {

int Gecachte_Bilder()
{
    int n = 0;
    for (const Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next)
        if (e->objekt && e->art == MEM_BILD) n++;
    return n;
}

double Cpu_Sekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

void Langes_Spiel(benchmark::State& state)
{
    const int saisons = int(state.range(0));
    for (auto _ : state) {
        Spiel_Vorgabe v;
        v.saisons = 9;  // endless: the watcher below ends it
        Spiel_Lauf lauf(v);
        Spieltag_Treiber_Einstellungen();
        const uint16_t erste = Saison_Nummer;
        uint16_t gezeigt = erste;
        double start = Cpu_Sekunden(), laengste = 0;
        lauf.Go_Bis([&](int) {
            if (Saison_Nummer != gezeigt) {
                const double jetzt = Cpu_Sekunden();
                std::printf("season %2d: %.3f s CPU\n", int(gezeigt - erste) + 1, jetzt - start);
                laengste = std::max(laengste, jetzt - start);
                start = jetzt;
                gezeigt = Saison_Nummer;
                int32_t flagge = 0;
                Free_Bild(Load_Wappen_Oder_Fahne(int(Saison_Nummer) % 138, 16, &flagge));
            }
            return Saison_Nummer - erste >= saisons;
        });
        state.counters["longest_season_s"] = laengste;
        state.counters["peak_MB"] = double(Mem_Log.Max_Belegt) / 1e6;
        state.counters["pictures"] = Gecachte_Bilder();
        std::printf("%d seasons: peak %.2f MB, %d cached pictures\n", saisons, double(Mem_Log.Max_Belegt) / 1e6,
                    Gecachte_Bilder());
    }
}
BENCHMARK(Langes_Spiel)->Arg(5)->Arg(30)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
