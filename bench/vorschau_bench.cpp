// The 3-D options preview's corner kick played headless as the tab plays it:
// the default stadium at full resolution, full detail, shadows on, in the
// largest view (640 x 398); each iteration moves the actors to the next of
// the 400 frames, renders and mixes the shadows. Target: at least 120 frames
// a second on one core (the "frames/s" counter).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "scene3d/aufbau_3d.h"
#include "scene3d/datenformat.h"
#include "scene3d/kamera_3d.h"
#include "scene3d/kit/kit.h"
#include "scene3d/stadion_teile.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/szenen_track.h"
#include "scene3d/track_3d.h"
#include "scene3d/vorschau_3d.h"
#include "setup/optionen_3d.h"
#include "support/welt_3d_laden.h"

namespace {

const std::string wurzel = ELF_GAMEDIR;

void Eckball_Vorschau(benchmark::State& state)
{
    Welt_3D_Reset();
    Kit3D_Reset();
    Df_Reset();
    Szenen_Zustand_Reset();
    Kit3D_Filesystem_Set({Welt_3D_Laden, Kit3D_Host_Save});
    for (int i = 0; i < OPTIONEN_3D_FLAGGEN; i++) Optionen_3D[i] = 0;
    Optionen_3D[0] = Optionen_3D[3] = Optionen_3D[6] = Optionen_3D[12] = 1;
    Init_3D(wurzel.c_str());
    if (!Welt_3D.Gebaut) {
        state.SkipWithError("the 3-D set did not load");
        return;
    }
    Make_Default_Stadion();
    Add_Stadion_Teile();
    Load_Stadion_Texturen();
    Set_Kamera(2);
    Make_Eckball_Szene(1, 0, 1, 12, -1, 0);
    Welt_3D_Satz& w = Welt_3D;
    const int frames = std::max<int>(1, Szenen_Zustand.Frame_Anzahl);
    int f = 0;
    for (auto _ : state) {
        Set_Track_Frame_Nr(f);
        f = (f + 1) % frames;
        Draw_Szene_3D();
        Mix_Schatten(reinterpret_cast<uint16_t*>(w.Farbe->pixels.data()),
                     reinterpret_cast<const uint16_t*>(w.Schatten_Farbe->pixels.data()),
                     w.Render_Breite * w.Render_Hoehe, 60);
        benchmark::DoNotOptimize(w.Farbe->pixels.data());
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["width"] = w.Render_Breite;
    state.counters["height"] = w.Render_Hoehe;
    Free_Szene_3D();
    Remove_Stadion_Teile();
    Welt_3D_Reset();
    Kit3D_Reset();
}
BENCHMARK(Eckball_Vorschau)->Unit(benchmark::kMillisecond);

}   // namespace
