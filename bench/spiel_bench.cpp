// The match engine on the generated world: one league match of two computer
// clubs (target: under 0.1 ms), and a whole season with every competition
// (target: under 0.5 s on one core, about 2,300 matches), with the matches
// counted, the time per match and the peak memory (target: under 48 MB)
// printed.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "match/spielrunde.h"
#include "match/spielstart.h"
#include "support/spiel_lauf.h"
#include "support/spieltag_treiber.h"
#include "world/liga_ergebnisse.h"

namespace {

int Gezaehlte_Spiele = 0;

void Ein_Ligaspiel(benchmark::State& state)
{
    Spiel_Vorgabe v;
    Spiel_Lauf lauf(v);
    Spieltag_Treiber_Einstellungen();
    uint8_t liga_byte = ERGEBNIS_OFFEN;
    int n = 0;
    for (auto _ : state) {
        Spielrunde& r = Spielrunden[0];
        std::memset(&r, 0, sizeof r);
        r.Art = 0;
        r.Flags = SR_HEIMPLATZ;
        r.Liga = 1;
        r.Anzahl = 1;
        // two second-division clubs, no human manager among them
        r.Paare_Puffer[0] = 30;
        r.Paare_Puffer[1] = 31;
        r.Paare = r.Paare_Puffer;
        liga_byte = ERGEBNIS_OFFEN;
        r.Liga_Ergebnis = &liga_byte;
        Spielrunden_Anzahl = 1;
        Spielstart();
        benchmark::DoNotOptimize(liga_byte);
        n++;
    }
    state.counters["matches"] = n;
}
BENCHMARK(Ein_Ligaspiel)->Unit(benchmark::kMicrosecond);

void Saison(benchmark::State& state)
{
    uint32_t saat = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Spiel_Vorgabe v;
        v.saat = ++saat;
        auto* lauf = new Spiel_Lauf(v);
        Spieltag_Treiber_Einstellungen();
        Gezaehlte_Spiele = 0;
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        lauf->Go_Bis([](int) {
            // the records of the day before are still there
            for (int k = 0; k < Spielrunden_Anzahl; k++) Gezaehlte_Spiele += Spielrunden[k].Anzahl;
            return false;
        });
        const double sekunden = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        std::printf("season: %d matches, %.1f us per match (the whole day's work included)\n", Gezaehlte_Spiele,
                    Gezaehlte_Spiele ? sekunden * 1e6 / Gezaehlte_Spiele : 0.0);
        delete lauf;
        state.ResumeTiming();
    }
    state.counters["matches"] = Gezaehlte_Spiele;
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["peak_MB"] = double(r.ru_maxrss) / 1024.0;
    std::printf("peak memory: %.1f MB\n", double(r.ru_maxrss) / 1024.0);
}
BENCHMARK(Saison)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
