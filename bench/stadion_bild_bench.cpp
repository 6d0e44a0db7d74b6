// One composition of the stadium picture and one of its surroundings from the
// generated "stadion.img", for a stadium with every block, roof, seat and
// facility built. Target: under 10 ms a composition; the composing routines
// hold at most two sprites at once.

#include <benchmark/benchmark.h>

#include <cstring>

#include "gfx/bild.h"
#include "platform/dos/dos.h"
#include "screens/club/stadion_bild.h"
#include "system/pfade.h"
#include "system/start.h"
#include "world/manager.h"
#include "world/vereinsstadion.h"

namespace {

bool Oeffnen()
{
    if (!Dos_Open(ELF_GAMEDIR)) return false;
    Get_Dir(Start_Verzeichnis);
    return Init_Pfade(-1) == 1;
}

void Voller_Ausbau()
{
    Manager_Reset();
    Manager_Anzahl = 1;
    Manager[0].Verein = 0;
    uint8_t* s = Vereinsstadion[0];
    for (int b = 0; b < 8; b++) {
        s[ST_KAPAZITAET + b] = Stadion_Block_Max[b];
        s[ST_BLOCK_FLAGS + b] = BLOCK_DACH | BLOCK_SITZE;
    }
    const uint8_t hallen[8] = {4, 4, 1, 1, 3, 3, 3, 3};
    for (int k = 0; k < 8; k++) s[ST_HALLEN_STUFE + k] = hallen[k];
    for (int k = 0; k < 12; k++) s[ST_STUFE + k] = 4;
    Set_Stadion_Bild_Peripherie(0);
}

void Stadion_Bild(benchmark::State& state)
{
    if (!Oeffnen()) {
        state.SkipWithError("the game directory did not open");
        return;
    }
    Voller_Ausbau();
    Bild* b = Alloc_Bild(STADION_PANEL_BILD_BR, STADION_PANEL_BILD_HO, 16);
    for (auto _ : state) {
        if (state.range(0) == 0) Blit_Stadion_Image(b, 0, 0, Stadion_Bild_Zustand);
        else Blit_Stadion_Peripherie(b, 0, 0, Stadion_Bild_Zustand, Stadion_Bild_Zustand + SZ_PERIPHERIE);
        benchmark::DoNotOptimize(b->Map->Pixel);
    }
    Free_Bild(b);
}

}  // namespace

BENCHMARK(Stadion_Bild)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
