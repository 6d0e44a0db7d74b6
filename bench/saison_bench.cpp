// One whole headless season: a new game of one manager set up on a copy of
// the generated game directory with the match driver's headless settings,
// then Go over every club and competition of the season until the season
// change ends the one-season game. Target: under 2 seconds on one core; the
// peak memory of the process (target: under 64 MB) is printed at the end.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "match/spielrunde.h"
#include "match/spieltag.h"
#include "platform/dos/dos.h"
#include "setup/neues_spiel.h"
#include "setup/startmenu.h"
#include "support/spieltag_treiber.h"
#include "support/verzeichnis.h"
#include "system/einstellungen.h"
#include "system/pfade.h"
#include "system/start.h"
#include "world/dataload.h"
#include "world/gegner_bilanz.h"
#include "world/hallenturnier.h"
#include "world/liga_ergebnisse.h"
#include "world/manager.h"
#include "world/news.h"
#include "world/saison.h"
#include "world/saison_stand.h"
#include "world/spieltag.h"
#include "world/texte.h"
#include "world/vereinsstadion.h"
#include "world/weltdaten.h"
#include "world/wettbewerb_heute.h"
#include "world/zufall.h"

namespace fs = std::filesystem;

namespace {

void Saison(benchmark::State& state)
{
    const fs::path dir = fs::temp_directory_path() / ("elfmark_saison_bench_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::copy(ELF_GAMEDIR, dir, fs::copy_options::recursive);
    Abstehen_Lassen(dir.string());
    Dos_Open(dir.c_str());
    Get_Dir(Start_Verzeichnis);
    Init_Pfade(-1);
    int saison = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Manager_Reset();
        Saison_Reset();
        Saison_Stand_Reset();
        Hallenturnier_Reset();
        Spielrunden_Reset();
        Wettbewerb_Heute_Reset();
        Spieltag_Reset();
        Gegner_Bilanz_Reset();
        Spieltag_Zug_Reset();
        Stadion_Reset();
        News_Reset();
        Optionen_Reset();
        Init_Zufall(uint32_t(++saison));
        Free_Weltdaten();
        Reset_Texte();
        DataLoad();
        // the new game's preset but for one season (it would play five)
        uint8_t vorgabe[STARTMENU_GROESSE] = {};
        vorgabe[SM_VEREINSMODUS] = 1;
        vorgabe[SM_SAISONS] = 0;
        vorgabe[SM_STUFE] = 4;
        vorgabe[SM_SCHWIERIGKEIT] = 3;
        for (int m = 0; m < MANAGER_MENSCHEN; m++) vorgabe[SM_VEREINE + m] = 0xFF;
        StartMenu_Vorgabe = vorgabe;
        state.ResumeTiming();
        DataInit();
        StartMenu_Vorgabe = nullptr;
        // nobody watches: no waits, 3-D scenes, round-up or dressing room
        Spieltag_Treiber_Einstellungen();
        Go(0);
        benchmark::DoNotOptimize(Liga_Ergebnisse[0][33][0]);
    }
    Free_Weltdaten();
    Reset_Texte();
    Pfade_Reset();
    fs::remove_all(dir);
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["peak_MB"] = double(r.ru_maxrss) / 1024.0;
    std::printf("peak memory: %.1f MB\n", double(r.ru_maxrss) / 1024.0);
}
BENCHMARK(Saison)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
