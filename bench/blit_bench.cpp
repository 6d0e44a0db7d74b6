// A full-screen 640x480 16-bit Blit_Bild onto the screen and back, through the
// linear frame buffer and through the 64 KB bank window (ten bank switches a
// page, each copying the window out and the next bank in), and the conversion
// of the visible page for the window, each beside a plain memcpy of the same
// 614,400 bytes. All should stay within three times the memcpy.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "platform/host/host.h"
#include "platform/video/vesa.h"
#include "system/start.h"

namespace {

constexpr size_t SEITE = 640 * 480 * 2;

void Screen_Bereit(bool banked)
{
    Host_Open(HOST_MEMORY);
    Host_Reset();
    Vesa_Einbauen(Vesa_Standard_Karte());
    Screen_Reset();
    Start_Flags.NOLINEAR = banked ? 1 : 0;
    Init_Grafik();
    Screen_Open(0x111);
}

void BM_Memcpy(benchmark::State& state)
{
    std::vector<uint8_t> a(SEITE, 1), b(SEITE);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), SEITE);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SEITE));
}
BENCHMARK(BM_Memcpy);

void BM_Blit_Bild_Screen(benchmark::State& state)
{
    Screen_Bereit(state.range(0) != 0);
    Bild* b = Alloc_Bild(640, 480, 16);
    for (size_t i = 0; i < SEITE; i++) b->Map->Pixel[i] = static_cast<uint8_t>(i * 7);
    for (auto _ : state) {
        Blit_Bild(b, 0, 0, 640, 480, &Screen_Bild, 0, 0);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SEITE));
    Free_Bild(b);
}
BENCHMARK(BM_Blit_Bild_Screen)->Arg(0)->ArgName("banked");
BENCHMARK(BM_Blit_Bild_Screen)->Arg(1)->ArgName("banked");

// The screen read back into a picture (what a screen saves under a window).
void BM_Blit_Screen_Bild(benchmark::State& state)
{
    Screen_Bereit(state.range(0) != 0);
    Bild* b = Alloc_Bild(640, 480, 16);
    for (auto _ : state) {
        Blit_Bild(&Screen_Bild, 0, 0, 640, 480, b, 0, 0);
        benchmark::DoNotOptimize(b->Map->Pixel);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SEITE));
    Free_Bild(b);
}
BENCHMARK(BM_Blit_Screen_Bild)->Arg(0)->ArgName("banked");
BENCHMARK(BM_Blit_Screen_Bild)->Arg(1)->ArgName("banked");

void BM_Present_Conversion(benchmark::State& state)
{
    Screen_Bereit(false);
    std::memset(Vesa_Speicher(), 0x5A, SEITE);
    std::vector<uint32_t> bild;
    for (auto _ : state) {
        Vesa_Sichtbare_Seite(bild, nullptr, nullptr);
        benchmark::DoNotOptimize(bild.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SEITE));
}
BENCHMARK(BM_Present_Conversion);

}  // namespace
