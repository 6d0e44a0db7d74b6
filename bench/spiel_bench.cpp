// The match engine on the generated world: one league match of two computer
// clubs (target: under 0.1 ms), a league match day of nine matches, and a
// whole season with every competition (target: under 0.5 s on one core,
// about 2,300 matches), with the matches counted, the time per match and the
// peak memory (target: under 48 MB) printed.
// Each of the first two plays a whole match day (its end included: the
// boards, the chance archive, the scenes written) for its matches, so the
// one match carries a day's fixed cost alone; the nine share it as a league
// day does. A cost per day reads in the one match and hardly in the nine,
// a cost per match in both.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

#include "match/spielrunde.h"
#include "match/spielstart.h"
#include "support/spiel_lauf.h"
#include "support/spieltag_treiber.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/spielplan.h"
#include "world/weltdaten.h"

namespace {

int Gezaehlte_Spiele = 0;

// The players and clubs as they stood when it was made, put back before each
// round: a day played over and over again with the same clubs wears their
// players out (cards, injuries, tiredness), and after some dozens of days
// no club can field a side and every match is awarded unplayed.
class Welt_Stand {
public:
    Welt_Stand()
    {
        for (const Teil& t : teile_) kopie_.emplace_back(t.zeiger, t.zeiger + t.bytes);
    }
    void Zurueck() const
    {
        for (size_t i = 0; i < teile_.size(); i++) std::memcpy(teile_[i].zeiger, kopie_[i].data(), teile_[i].bytes);
    }

private:
    struct Teil {
        uint8_t* zeiger;
        size_t bytes;
    };
    template <class T>
    static Teil Von(T* p, size_t n)
    {
        return {reinterpret_cast<uint8_t*>(p), sizeof(T) * n};
    }
    const std::vector<Teil> teile_{Von(Spieler_Wort_A, SPIELER_ANZAHL), Von(Spieler_Wort_B, SPIELER_ANZAHL),
                                   Von(Spieler_Wort_C, SPIELER_ANZAHL), Von(Spieler_Wort_D, SPIELER_ANZAHL),
                                   Von(Kader_Tabelle, KADER_TABELLE_GROESSE), Von(Vereins_Flags, VEREINE_ANZAHL),
                                   Von(Vereins_Zustand, VEREINE_ANZAHL), Von(Vereins_Taktikwort, VEREINE_ANZAHL)};
    std::vector<std::vector<uint8_t>> kopie_;
};

// Plays the pairings as one league match day of `liga` (`n` pairings from
// `paare`) as often as the state asks.
void Ligaspiele(benchmark::State& state, int liga, const uint16_t* paare, int n)
{
    uint8_t liga_bytes[RUNDE_PAARUNGEN_MAX];
    int gespielt = 0;
    Welt_Stand stand;
    for (auto _ : state) {
        state.PauseTiming();
        stand.Zurueck();
        state.ResumeTiming();
        Spielrunde& r = Spielrunden[0];
        std::memset(&r, 0, sizeof r);
        r.Art = 0;
        r.Flags = SR_HEIMPLATZ;
        r.Liga = uint8_t(liga);
        r.Anzahl = uint8_t(n);
        std::memcpy(r.Paare_Puffer, paare, sizeof(uint16_t) * 2 * size_t(n));
        r.Paare = r.Paare_Puffer;
        std::memset(liga_bytes, ERGEBNIS_OFFEN, sizeof liga_bytes);
        r.Liga_Ergebnis = liga_bytes;
        Spielrunden_Anzahl = 1;
        Spielstart();
        benchmark::DoNotOptimize(liga_bytes);
        gespielt += n;
    }
    state.counters["matches"] = gespielt;
    state.counters["us_per_match"] =
        benchmark::Counter(double(gespielt) * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Ein_Ligaspiel(benchmark::State& state)
{
    Spiel_Vorgabe v;
    v.abgestanden = true;
    Spiel_Lauf lauf(v);
    Spieltag_Treiber_Einstellungen();
    // two second-division clubs, no human manager among them
    const uint16_t paar[2] = {30, 31};
    Ligaspiele(state, 1, paar, 1);
}
BENCHMARK(Ein_Ligaspiel)->Unit(benchmark::kMicrosecond);

// The first match day of a league of 18 clubs without the human manager's
// club: nine matches.
void Ein_Ligaspieltag(benchmark::State& state)
{
    Spiel_Vorgabe v;
    v.abgestanden = true;
    Spiel_Lauf lauf(v);
    Spieltag_Treiber_Einstellungen();
    for (int l = 0; l < LIGA_ANZAHL; l++) {
        const int erster = Liga_Status.Erster_Verein[l];
        const int teams = Liga_Aufbau[l].teams;
        if (teams != 18) continue;
        const bool mensch = std::any_of(Manager, Manager + std::min<int>(Manager_Anzahl, MANAGER_MENSCHEN),
                                        [&](const Manager_Satz& m) { return m.Verein >= erster && m.Verein < erster + teams; });
        if (mensch) continue;
        uint16_t paare[RUNDE_PAARUNGEN_MAX * 2] = {};
        Get_Paarungen(paare, 1, Liga_Status.Runden_Saison[l] / 2, Spielplan_Zeiger[l], erster);
        Ligaspiele(state, l, paare, teams / 2);
        return;
    }
    state.SkipWithError("no league of 18 clubs without a human manager");
}
BENCHMARK(Ein_Ligaspieltag)->Unit(benchmark::kMicrosecond);

void Saison(benchmark::State& state)
{
    uint32_t saat = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Spiel_Vorgabe v;
        v.saat = ++saat;
        v.abgestanden = true;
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
