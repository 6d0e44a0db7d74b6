// A long headless game: an endless club game of one and of four managers
// played for 5 and for 30 seasons through the match driver's headless
// settings, with the 3-D scenes off (3d:0) or built for every watched chance
// and set piece (3d:1; built, not played). Every season the office shows the
// crest of another club, as when the manager takes a new one. Printed for
// each run: the peak of the memory the game holds (its memory log), the
// process's peak resident size (VmHWM) and the pictures the image cache holds
// at the end. Targets: the 30-season peaks within 1 MB of the 5-season peaks,
// the game's own under 20 MB. Run one case a process
// (--benchmark_filter=Langes_Spiel/30/m:4/3d:1/) so that the resident peak is
// that run's alone. Also printed: the CPU time (user + system) of every
// season. Target: under 0.5 s in every season, the later ones as the first.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "match/spiel_laeuft.h"
#include "support/prozess_zeit.h"
#include "support/spiel_lauf.h"
#include "support/spieltag_treiber.h"
#include "system/cache.h"
#include "system/einstellungen.h"
#include "system/speicher.h"
#include "ui/s_buttons.h"
#include "ui/wappen.h"
#include "world/saison_stand.h"

namespace {

int Gecachte_Bilder()
{
    int n = 0;
    for (const Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next)
        if (e->objekt && e->art == MEM_BILD) n++;
    return n;
}

// The process's peak resident size in MB (VmHWM of /proc/self/status).
double Resident_Spitze_MB()
{
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char zeile[128];
    long kb = 0;
    while (std::fgets(zeile, sizeof zeile, f))
        if (std::strncmp(zeile, "VmHWM:", 6) == 0) kb = std::atol(zeile + 6);
    std::fclose(f);
    return double(kb) * 1024 / 1e6;
}

// The driver's settings, but every goal chance and set piece of a live match
// built as a 3-D scene (not played: nobody watches), as for a player who
// has the scenes on.
void Mit_Szenen()
{
    Spieltag_Treiber_Einstellungen();
    Optionen_Schalter[OPTION_3D_SZENEN_AUS] = Optionen_Schalter[OPTION_3D_STANDARDS_AUS] = 0;
    Set_S_Buttons(0);
    Einstellungen_Halten(Mit_Szenen);
}

void Langes_Spiel(benchmark::State& state)
{
    const int saisons = int(state.range(0));
    const int manager = int(state.range(1));
    const bool szenen = state.range(2) != 0;
    for (auto _ : state) {
        Spiel_Vorgabe v;
        v.abgestanden = true;
        v.saisons = 9;  // endless: the watcher below ends it
        v.manager = manager;
        Spiel_Lauf lauf(v);
        if (szenen) Mit_Szenen();
        else Spieltag_Treiber_Einstellungen();
        const uint16_t erste = Saison_Nummer;
        uint16_t gezeigt = erste;
        double start = Prozess_Cpu_Sekunden(), laengste = 0;
        lauf.Go_Bis([&](int) {
            if (Saison_Nummer != gezeigt) {
                const double jetzt = Prozess_Cpu_Sekunden();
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
        state.counters["resident_peak_MB"] = Resident_Spitze_MB();
        state.counters["pictures"] = Gecachte_Bilder();
        std::printf("%d seasons, %d managers, scenes %s: peak %.2f MB, resident peak %.2f MB, %d cached pictures\n",
                    saisons, manager, szenen ? "on" : "off", double(Mem_Log.Max_Belegt) / 1e6, Resident_Spitze_MB(),
                    Gecachte_Bilder());
    }
}
BENCHMARK(Langes_Spiel)
    ->ArgsProduct({{5, 30}, {1, 4}, {0, 1}})
    ->ArgNames({"", "m", "3d"})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
