// Seasons of an endless club game with one, two and four human managers,
// played through the match driver's headless settings (the managers' turns
// pass without input). A season takes a few tenths of a second and the
// system's share of it (the goal-scene files) swings from run to run, so one
// game of each is no figure to judge by: the games are played in rounds, each
// round one game of every manager count in a turning order, and each game
// plays its first season and then SAISONS_SPAETER later ones, the first (the
// set-up's files and pictures still coming in) timed apart from the later.
// Printed for each game: the CPU time (user + system) of its first season
// with the digest of the tables the matches wrote, a hash of the league
// tables and results and the state of the game's dice after it (so that a
// change that must not alter play can be checked against the commit before
// it), the CPU time of its later seasons, and the memory the game holds at the
// first season's end (the game's own blocks and the whole heap in use). At
// the end the medians over the rounds, and for two and four managers the
// ratio to one (the median of each round's ratio), of the CPU time and of its
// user part alone (the steadier one).
// Target: four managers at most 1.3x the CPU of one, in the first season and
// in the later ones.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "support/prozess_zeit.h"
#include "support/spiel_lauf.h"
#include "support/spieltag_treiber.h"
#include "system/speicher.h"
#include "world/saison_stand.h"
#include "world/zufall.h"

namespace {

constexpr int RUNDEN = 7;
constexpr int SAISONS_SPAETER = 2;
constexpr int MANAGER[] = {1, 2, 4};
constexpr int ARTEN = int(std::size(MANAGER));

struct Messung {
    double erste = 0, spaeter = 0;  // CPU seconds: the first season, the later ones
    double erste_user = 0, spaeter_user = 0;  // their user parts
    double spiel_mb = 0, heap_mb = 0;
};

double Sekunden(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; }

double User_Sekunden()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return Sekunden(r.ru_utime);
}

Messung Spiel_Mit_Managern(int manager)
{
    Spiel_Vorgabe v;
    v.abgestanden = true;
    v.saisons = 9;  // endless: the watcher below ends it
    v.manager = manager;
    auto* lauf = new Spiel_Lauf(v);
    Spieltag_Treiber_Einstellungen();
    const uint16_t erste = Saison_Nummer;
    Messung m;
    rusage r0{};
    getrusage(RUSAGE_SELF, &r0);
    double start = Prozess_Cpu_Sekunden(), user_start = 0;
    // one run of Go: the watcher is asked before every match day's run, and
    // the first day of the second season ends the first
    lauf->Go_Bis([&](int) {
        if (Saison_Nummer == erste || m.erste > 0) return Saison_Nummer - erste > SAISONS_SPAETER;
        m.erste = Prozess_Cpu_Sekunden() - start;
        rusage r1{};
        getrusage(RUSAGE_SELF, &r1);
        m.erste_user = Sekunden(r1.ru_utime) - Sekunden(r0.ru_utime);
        // the tables, every result and the dice where the season left them
        const uint64_t h = Text_Digest(Tabellen_Text() + Ergebnisse_Text());
        m.spiel_mb = double(Mem_Log.Belegt) / 1e6;
        m.heap_mb = double(mallinfo2().uordblks) / 1e6;
        std::printf("%d managers: season %.3f s CPU (user %.3f, system %.3f), digest %016" PRIx64
                    ", tables %016" PRIx64 ", dice %" PRId32 ", held %.2f MB (heap %.2f MB)\n",
                    manager, m.erste, m.erste_user,
                    Sekunden(r1.ru_stime) - Sekunden(r0.ru_stime), Spieltag_Digest(), h, Zufall_Spiel_Zustand,
                    m.spiel_mb, m.heap_mb);
        start = Prozess_Cpu_Sekunden();
        user_start = User_Sekunden();
        return false;
    });
    m.spaeter = Prozess_Cpu_Sekunden() - start;
    m.spaeter_user = User_Sekunden() - user_start;
    std::printf("%d managers: later %d seasons %.3f s CPU (user %.3f)\n", manager, SAISONS_SPAETER, m.spaeter,
                m.spaeter_user);
    delete lauf;
    return m;
}

double Median(std::vector<double> w)
{
    if (w.empty()) return 0;
    std::sort(w.begin(), w.end());
    const size_t n = w.size();
    return n % 2 ? w[n / 2] : (w[n / 2 - 1] + w[n / 2]) / 2;
}

void Saisons_Mit_Managern(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<Messung> messungen[ARTEN];
        for (int r = 0; r < RUNDEN; r++)
            // a turning order: no manager count always plays first, after the
            // same one, or while the machine's load drifts the same way
            for (int i = 0; i < ARTEN; i++) {
                const int k = (i + r) % ARTEN;
                messungen[k].push_back(Spiel_Mit_Managern(MANAGER[k]));
            }
        const auto feld = [&](int k, double Messung::*f) {
            std::vector<double> w;
            for (const Messung& m : messungen[k]) w.push_back(m.*f);
            return w;
        };
        const auto verhaeltnis = [&](int k, double Messung::*f) {
            std::vector<double> w;
            for (int r = 0; r < RUNDEN; r++) w.push_back(messungen[k][r].*f / messungen[0][r].*f);
            return Median(w);
        };
        for (int k = 0; k < ARTEN; k++) {
            const double erste = Median(feld(k, &Messung::erste)), spaeter = Median(feld(k, &Messung::spaeter));
            const double held = Median(feld(k, &Messung::spiel_mb)), heap = Median(feld(k, &Messung::heap_mb));
            std::printf("median of %d rounds, %d managers: first season %.3f s, later %.3f s a season, held %.2f MB, "
                        "heap %.2f MB",
                        RUNDEN, MANAGER[k], erste, spaeter / SAISONS_SPAETER, held, heap);
            if (k > 0) {
                const double f = verhaeltnis(k, &Messung::erste), s = verhaeltnis(k, &Messung::spaeter);
                std::printf("; %.2fx one manager's first season, %.2fx his later ones (user time alone %.2fx, %.2fx)",
                            f, s, verhaeltnis(k, &Messung::erste_user), verhaeltnis(k, &Messung::spaeter_user));
                // built in two steps: GCC 12 takes "m" + a string for an overlapping copy
                std::string name = "m";
                name += std::to_string(MANAGER[k]);
                state.counters[name + "_first_x"] = f;
                state.counters[name + "_later_x"] = s;
                state.counters[name + "_MB_per_manager"] =
                    (heap - Median(feld(0, &Messung::heap_mb))) / double(MANAGER[k] - 1);
            }
            std::printf("\n");
        }
    }
}
BENCHMARK(Saisons_Mit_Managern)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
