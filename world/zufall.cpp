#include "world/zufall.h"

int32_t Zufall_Spiel_Zustand = 0;

namespace {

// Our stand-in for the run-time library's generator: a 32-bit linear
// congruential generator handing out the top 15 bits of its state.
uint32_t bibliothek_zustand = 1;

}  // namespace

void Init_Zufall(uint32_t saat) { bibliothek_zustand = saat; }

uint32_t Get_Zufall_Zustand() { return bibliothek_zustand; }

int Zufall_Roh()
{
    bibliothek_zustand = bibliothek_zustand * 1103515245u + 12345u;
    return static_cast<int>((bibliothek_zustand >> 16) & 0x7FFF);
}

int Get_Zufall(int a, int b)
{
    int64_t n = static_cast<int64_t>(b) - a + 1;
    if (n < 1) return a;
    return static_cast<int>(a + (n * Zufall_Roh()) / 32768);
}

int Get_Zufall_Spiel(int a, int b)
{
    // a state from outside (a loaded game) may lie off the range; the step brings it back
    int64_t s = (16 * static_cast<int64_t>(Zufall_Spiel_Zustand) + 167) % 4000000;
    if (s < 0) s += 4000000;
    Zufall_Spiel_Zustand = static_cast<int32_t>(s);
    // the product in 64 bits: a range of 1,074 values or more would wrap in
    // 32 bits and draw outside it
    const int64_t n = static_cast<int64_t>(b) - a + 1;
    return static_cast<int>(a + (n * Zufall_Spiel_Zustand) / 4000000);
}

void Mix_Zufall()
{
    int n = Get_Zufall(100, 300);
    for (int i = 0; i < n; i++) Get_Zufall_Spiel(0, 3);
}

int Get_Hundert() { return 100; }

void Reset_Zufall()
{
    bibliothek_zustand = 1;
    Zufall_Spiel_Zustand = 0;
}
