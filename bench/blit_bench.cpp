// A full-screen 640x480 16-bit Blit_Bild onto the screen and back, through the
// linear frame buffer and through the 64 KB bank window (ten bank switches a
// page, each copying the window out and the next bank in), and the conversion
// of the visible page for the window, each beside a plain memcpy of the same
// 614,400 bytes. The blits should stay within three times the memcpy.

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

void Screen_Bereit(bool banked, uint32_t modus = 0x111)
{
    Host_Open(HOST_MEMORY);
    Host_Reset();
    Vesa_Einbauen(Vesa_Standard_Karte());
    Screen_Reset();
    Start_Flags.NOLINEAR = banked ? 1 : 0;
    Init_Grafik();
    Screen_Open(modus);
}

// The page, and the window's 32-bit frame of it: what the conversion reads
// and writes, and the floor the cache sets for it.
void BM_Memcpy(benchmark::State& state)
{
    const auto bytes = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> a(bytes, 1), b(bytes);
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), bytes);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_Memcpy)->Arg(SEITE)->Arg(2 * SEITE);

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

// The visible page converted for the window, in both 16-bit layouts, with the
// wide conversion (where the processor has it) and the narrow one; the target
// is 1.5 times the memcpy (it writes twice the bytes it reads).
void BM_Present_Conversion(benchmark::State& state)
{
    Screen_Bereit(false, state.range(0) == 16 ? 0x111 : 0x110);
    Vesa_Breite_Wandlung(state.range(1) != 0);
    uint8_t* seite = Vesa_Speicher();
    for (size_t i = 0; i < SEITE; i++) seite[i] = static_cast<uint8_t>(i * 7);
    // row by row, as the present converts what changed (a linear mode's page
    // is read as it stands: no window to merge first)
    std::vector<uint32_t> bild(640 * 480);
    for (auto _ : state) {
        for (size_t y = 0; y < 480; y++)
            Vesa_Zeile_Wandeln(seite + y * 1280, bild.data() + y * 640, 640, static_cast<int>(state.range(0)), nullptr);
        benchmark::DoNotOptimize(bild.data());
        benchmark::ClobberMemory();
    }
    Vesa_Breite_Wandlung(true);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SEITE));
}
BENCHMARK(BM_Present_Conversion)->ArgsProduct({{16, 15}, {1, 0}})->ArgNames({"bits", "wide"});

// A whole present of a changed page: compare, copy to the shadow, convert and
// hand to the host (the memory host keeps its frame). As in the office: the
// ticker's 12 rows at the foot and the crest's 40 at the head change (strips),
// or every row does (page).
void BM_Present_Check(benchmark::State& state)
{
    Screen_Bereit(false);
    uint8_t* seite = Vesa_Speicher();
    Vesa_Present_Check(true);
    const bool ganz = state.range(0) != 0;
    uint8_t n = 0;
    for (auto _ : state) {
        n++;
        for (size_t y = 0; y < 480; y++)
            if (ganz || (y >= 20 && y < 60) || y >= 468) seite[y * 1280 + 1100] = n;
        Vesa_Present_Check(true);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * SEITE));
}
BENCHMARK(BM_Present_Check)->Arg(0)->Arg(1)->ArgName("page");

}  // namespace
