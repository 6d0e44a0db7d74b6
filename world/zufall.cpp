#include "world/zufall.h"

#include <array>

int32_t Zufall_Spiel_Zustand = 0;

namespace {

constexpr int64_t SPIEL_MODUL = 4000000;
// The game generator's step s -> (16 s + 167) mod 4,000,000.
constexpr int64_t SPIEL_FAKTOR = 16, SPIEL_SUMMAND = 167;
// The widest range whose product with a state stays below 2^32.
constexpr int64_t ENGER_BEREICH_MAX = 1073;
static_assert(ENGER_BEREICH_MAX * (SPIEL_MODUL - 1) <= UINT32_MAX);
// Mix_Zufall's most steps.
constexpr int MIX_MAX = 300;

// k steps of the game generator in one: s -> (faktor s + summand) mod 4,000,000,
// for k = 0 .. MIX_MAX.
struct Sprung {
    int64_t faktor, summand;
};
constexpr std::array<Sprung, MIX_MAX + 1> Spruenge = [] {
    std::array<Sprung, MIX_MAX + 1> t{};
    t[0] = {1, 0};
    for (int k = 1; k <= MIX_MAX; k++)
        t[k] = {t[k - 1].faktor * SPIEL_FAKTOR % SPIEL_MODUL,
                (t[k - 1].summand * SPIEL_FAKTOR + SPIEL_SUMMAND) % SPIEL_MODUL};
    return t;
}();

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
    const int64_t n = static_cast<int64_t>(b) - a + 1;
    const uint32_t z = static_cast<uint32_t>(Zufall_Spiel_Zustand);
    if (z < SPIEL_MODUL) {
        // The usual case in 32 bits: a state in range steps without a sign,
        // and a range of up to 1,073 values scales it without wrapping.
        const uint32_t s = (16u * z + 167u) % 4000000u;
        Zufall_Spiel_Zustand = static_cast<int32_t>(s);
        if (n > 0 && n <= ENGER_BEREICH_MAX)
            return static_cast<int>(a + static_cast<int64_t>(static_cast<uint32_t>(n) * s / 4000000u));
        return static_cast<int>(a + (n * s) / SPIEL_MODUL);
    }
    // a state from outside (a loaded game) may lie off the range; the step brings it back
    int64_t s = (SPIEL_FAKTOR * Zufall_Spiel_Zustand + SPIEL_SUMMAND) % SPIEL_MODUL;
    if (s < 0) s += SPIEL_MODUL;
    Zufall_Spiel_Zustand = static_cast<int32_t>(s);
    // the product in 64 bits: a range of 1,074 values or more would wrap in
    // 32 bits and draw outside it
    return static_cast<int>(a + (n * Zufall_Spiel_Zustand) / SPIEL_MODUL);
}

void Mix_Zufall()
{
    // The draws themselves are thrown away: only the state moves on, by all
    // of its steps at once. Any state, also one off the range, lands where
    // n single steps would take it.
    const Sprung& j = Spruenge[Get_Zufall(100, MIX_MAX)];
    int64_t s = (j.faktor * Zufall_Spiel_Zustand + j.summand) % SPIEL_MODUL;
    if (s < 0) s += SPIEL_MODUL;
    Zufall_Spiel_Zustand = static_cast<int32_t>(s);
}

int Get_Hundert() { return 100; }

void Reset_Zufall()
{
    bibliothek_zustand = 1;
    Zufall_Spiel_Zustand = 0;
}
