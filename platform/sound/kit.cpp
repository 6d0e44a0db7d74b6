// The sound kit: start, shut-down, preferences, the digital driver, the mixer
// output and the timer service.

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/dos/dos.h"
#include "platform/sound/kit_intern.h"

namespace kit {

Zustand& K()
{
    static Zustand z;
    return z;
}

namespace {

void Preferenzen_Vorgabe(Zustand& k)
{
    std::fill(std::begin(k.preferenz), std::end(k.preferenz), 0);
    k.preferenz[DIG_USE_STEREO] = 1;
    k.preferenz[DIG_USE_16_BITS] = 1;
}

// Splits a handle into slot (low 8 bits) and generation (the rest): 0x503 is slot 3, generation 5.
// A released slot or one since given out again fails the last test, so stale handles yield null.
Timer* Timer_Finden(HTIMER t)
{
    if (t < 0) return nullptr;
    int i = t & 0xFF;
    uint32_t gen = static_cast<uint32_t>(t) >> 8;
    if (i >= MAX_TIMER) return nullptr;
    Timer& x = K().timer[i];
    return x.belegt && x.generation == gen ? &x : nullptr;
}

// The host carries the handle, not a pointer to the slot, so a tick arriving after the timer's
// release finds nothing to call.
void Timer_Tick(void* user)
{
    Timer* t = Timer_Finden(static_cast<HTIMER>(reinterpret_cast<intptr_t>(user)));
    if (t && t->fn) t->fn(t->user);
}

// 100 Hz gives 10,000 microseconds. Rates above 1 MHz would divide to 0 and are held at 1.
uint32_t Periode_Us(uint32_t hz) { return hz == 0 ? 1000000u : std::max<uint32_t>(1, 1000000u / hz); }

void Timer_Anhalten(Timer& t)
{
    if (t.host >= 0) Host_Timer_Remove(t.host);
    t.host = -1;
}

void Alle_Timer_Freigeben()
{
    for (Timer& t : K().timer) {
        Timer_Anhalten(t);
        t.belegt = false;
        t.fn = nullptr;
    }
}

int16_t Begrenzen(int32_t v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

}  // namespace

// Wraps within the mask and skips 0. The timers' 22-bit mask leaves a handle below 2^30 after the
// shift by 8, so it never turns negative and cannot be taken for -1.
uint32_t Naechste_Generation(uint32_t& zaehler, uint32_t maske)
{
    zaehler = (zaehler + 1) & maske;
    if (zaehler == 0) zaehler = 1;
    return zaehler;
}

// Source frames per output frame in 32.32 fixed point: 44,100 Hz gives exactly 1 << 32, 22,050 Hz
// half of that, so each source frame spans two output frames.
uint64_t Schritt(int32_t rate)
{
    if (rate < 1) rate = 1;
    return (static_cast<uint64_t>(rate) << 32) / static_cast<uint64_t>(KIT_AUSGABE_RATE);
}

// Resamples by linear interpolation between neighbouring frames and adds to acc, so several voices
// can share one buffer. pos is advanced in place, which lets the next block continue at the exact
// fraction.
int Pcm_Mischen(const Pcm& p, uint64_t& pos, uint64_t schritt, int32_t links, int32_t rechts, int32_t* acc, int max)
{
    const uint64_t ende = static_cast<uint64_t>(p.frames) << 32;
    const size_t frame = static_cast<size_t>(p.kanaele) * static_cast<size_t>(p.bits / 8);
    auto wert = [&](size_t f, int kanal) -> int32_t {
        const uint8_t* q = p.daten + f * frame + static_cast<size_t>(kanal) * static_cast<size_t>(p.bits / 8);
        // Unsigned 8-bit samples are centred and widened to the 16-bit scale: 128 becomes 0, 255
        // becomes 32,512.
        if (p.bits == 8) return (static_cast<int32_t>(q[0]) - 128) * 256;
        return static_cast<int16_t>(static_cast<uint16_t>(q[0] | (q[1] << 8)));
    };
    int i = 0;
    while (i < max && pos < ende) {
        size_t f = static_cast<size_t>(pos >> 32);
        // The last frame is its own neighbour, so nothing is read past the data.
        size_t g = f + 1 < p.frames ? f + 1 : f;
        int32_t anteil = static_cast<int32_t>((pos >> 16) & 0xFFFF);
        int32_t l0 = wert(f, 0), l1 = wert(g, 0);
        int32_t r0 = p.kanaele == 2 ? wert(f, 1) : l0;
        int32_t r1 = p.kanaele == 2 ? wert(g, 1) : l1;
        // The difference can reach 65,535 and the fraction too; their product needs 64 bits.
        int32_t l = l0 + static_cast<int32_t>((static_cast<int64_t>(l1 - l0) * anteil) >> 16);
        int32_t r = r0 + static_cast<int32_t>((static_cast<int64_t>(r1 - r0) * anteil) >> 16);
        acc[2 * i] += (l * links) >> 14;
        acc[2 * i + 1] += (r * rechts) >> 14;
        pos += schritt;
        i++;
    }
    return i;
}

void Mischen(int16_t* out, int frames, void*)
{
    if (frames <= 0) return;
    // Kept between blocks to reuse its memory; the assign below zeroes it, since the mixers only
    // add.
    static thread_local std::vector<int32_t> acc;
    acc.assign(static_cast<size_t>(frames) * 2, 0);
    Samples_Mischen(acc.data(), frames);
    Cd_Mischen(acc.data(), frames);
    Zustand& k = K();
    bool mono = k.preferenz[DIG_USE_STEREO] == 0;
    bool acht_bit = k.preferenz[DIG_USE_16_BITS] == 0;
    // Many voices at once (crowd, speech, kicks, the CD) add up past full
    // scale. Cutting the sum off would crackle; the whole output is turned
    // down instead, at once for the block whose peak needs it and back up
    // slowly (about a tenth of a second) once the voices are quieter.
    int32_t spitze = 0;
    // A negative v counts as -(v + 1), so -32,768 is still full scale rather than an overload, and
    // the negation cannot overflow.
    for (int32_t v : acc) spitze = std::max(spitze, v < 0 ? -(v + 1) : v);
    const double ziel = spitze > 32767 ? 32767.0 / spitze : 1.0;
    // A peak of 65,534 gives a target of 0.5, applied from the block's first frame.
    if (ziel < k.pegel) k.pegel = ziel;
    constexpr double ERHOLUNG = 1.0 / (KIT_AUSGABE_RATE / 10);
    for (int i = 0; i < frames; i++) {
        int32_t l = acc[2 * static_cast<size_t>(i)], r = acc[2 * static_cast<size_t>(i) + 1];
        // Each frame closes 1/4,410 of the remaining gap. The tiny constant makes the level
        // actually reach the target, and min keeps it from overshooting.
        if (k.pegel < ziel) k.pegel = std::min(ziel, k.pegel + (ziel - k.pegel) * ERHOLUNG + 1e-7);
        if (k.pegel < 1.0) {
            l = static_cast<int32_t>(l * k.pegel);
            r = static_cast<int32_t>(r * k.pegel);
        }
        if (mono) l = r = (l + r) / 2;
        int16_t a = Begrenzen(l), b = Begrenzen(r);
        if (acht_bit) {
            a = static_cast<int16_t>(a & ~0xFF);
            b = static_cast<int16_t>(b & ~0xFF);
        }
        out[2 * i] = a;
        out[2 * i + 1] = b;
    }
}

// Compares what is needed with what is open, so it can be called after any change to the driver or
// the CD. The lock covers only the read of the CD flag and is released before the device is opened
// or closed.
void Ausgabe_Pruefen()
{
    Zustand& k = K();
    bool cd;
    {
        Audio_Sperre sperre;
        cd = k.cd.aktiv;
    }
    bool soll = k.dig != 0 || cd;
    // the host may have been reset under us (tests)
    if (k.ausgabe_offen && !Host_Audio_Is_Open()) k.ausgabe_offen = false;
    if (soll && !k.ausgabe_offen) {
        Host_Audio_Open(KIT_AUSGABE_RATE, Mischen, nullptr);
        k.ausgabe_offen = true;
    } else if (!soll && k.ausgabe_offen) {
        Host_Audio_Close();
        k.ausgabe_offen = false;
    }
}

}  // namespace kit

using namespace kit;

int32_t AIL_startup()
{
    Zustand& k = K();
    if (!k.gestartet) {
        k.gestartet = true;
        Audio_Sperre sperre;
        Preferenzen_Vorgabe(k);
    }
    return 1;
}

void AIL_shutdown()
{
    Zustand& k = K();
    if (!k.gestartet) return;
    Samples_Freigeben();
    Alle_Timer_Freigeben();
    // Cleared before Ausgabe_Pruefen, which then closes the device unless the CD still plays.
    k.dig = 0;
    k.gestartet = false;
    Ausgabe_Pruefen();
}

void AIL_set_GTL_filename_prefix(const char*) {}

int32_t AIL_set_preference(uint32_t number, int32_t value)
{
    if (number >= static_cast<uint32_t>(MAX_PREFERENZ)) return 0;
    Audio_Sperre sperre;
    int32_t alt = K().preferenz[number];
    K().preferenz[number] = value;
    return alt;
}

int32_t AIL_install_DIG_INI(HDIGDRIVER* drv, const char* ini_pfad)
{
    Zustand& k = K();
    if (drv) *drv = 0;
    if (!k.gestartet || !drv || !ini_pfad) return -1;
    FILE* f = Dos_fopen(ini_pfad, "rb");
    if (!f) return -1;
    // The file only has to exist; its contents are not read.
    std::fclose(f);
    // A repeated install returns the same handle. After a shut-down the number moves on, so the
    // old driver handle no longer matches.
    if (k.dig == 0) k.dig = ++k.dig_generation;
    *drv = k.dig;
    Ausgabe_Pruefen();
    return 0;
}

int32_t AIL_install_MDI_INI(HMDIDRIVER* drv, const char*)
{
    if (drv) *drv = 0;
    return -1;
}

// A request for 0 bytes still gets a block, so null means only that memory ran out.
void* Mss_Mem_Alloc_Locked(uint32_t groesse) { return std::malloc(groesse ? groesse : 1); }

void Mss_Mem_Free_Locked(void* block) { std::free(block); }

HTIMER AIL_register_timer(AIL_timer_callback fn)
{
    Zustand& k = K();
    if (!k.gestartet || !fn) return -1;
    for (int i = 0; i < MAX_TIMER; i++) {
        Timer& t = k.timer[i];
        if (t.belegt) continue;
        // Wipes the former owner's rate, user value and wake switch. The generation counter lives
        // outside the slot and survives this.
        t = Timer{};
        t.belegt = true;
        t.generation = Naechste_Generation(k.timer_generation, 0x3FFFFF);
        t.fn = fn;
        return static_cast<HTIMER>((t.generation << 8) | static_cast<uint32_t>(i));
    }
    return -1;
}

void AIL_set_timer_user(HTIMER t, uint32_t user)
{
    if (Timer* x = Timer_Finden(t)) x->user = user;
}

void AIL_set_timer_frequency(HTIMER t, uint32_t hz)
{
    Timer* x = Timer_Finden(t);
    // A rate of 0 is ignored and the former one stays.
    if (!x || hz == 0) return;
    x->hz = hz;
    if (x->host >= 0) Host_Timer_Set_Period(x->host, Periode_Us(hz));
}

void AIL_start_timer(HTIMER t)
{
    Timer* x = Timer_Finden(t);
    // A running timer is left alone; a second host timer would overwrite the first one's number
    // and could no longer be removed.
    if (!x || x->host >= 0) return;
    x->host = Host_Timer_Add(Periode_Us(x->hz), Timer_Tick, reinterpret_cast<void*>(static_cast<intptr_t>(t)));
    // The kit's timers drive clocks the game reads between its frames (the
    // 3-D scenes' 100 Hz, running through the whole match day): unless their
    // user asks for it (a scene playing, whose next frame is due at the next
    // tick), they leave a screen that waits for the player asleep (it would
    // otherwise wake a hundred times a second).
    Host_Timer_Weckt(x->host, x->weckt);
}

void AIL_stop_timer(HTIMER t)
{
    if (Timer* x = Timer_Finden(t)) Timer_Anhalten(*x);
}

void AIL_release_timer_handle(HTIMER t)
{
    if (Timer* x = Timer_Finden(t)) {
        // The host timer goes first, while the slot still holds its number.
        Timer_Anhalten(*x);
        x->belegt = false;
        x->fn = nullptr;
    }
}

// The switch is stored even while the timer is stopped; AIL_start_timer passes it on to the new
// host timer.
void Kit_Timer_Weckt(HTIMER t, bool an)
{
    Timer* x = Timer_Finden(t);
    if (!x) return;
    x->weckt = an;
    if (x->host >= 0) Host_Timer_Weckt(x->host, an);
}

bool Kit_Timer_Weckt_An(HTIMER t)
{
    const Timer* x = Timer_Finden(t);
    return x && x->host >= 0 && Host_Timer_Weckt_An(x->host);
}

// Unlike AIL_shutdown it also runs when the kit was not started, and it resets the CD drives. The
// driver and timer generations are not set back here, so handles from before the reset stay stale.
void Kit_Reset()
{
    Zustand& k = K();
    Samples_Freigeben();
    Alle_Timer_Freigeben();
    Redbook_Reset();
    k.dig = 0;
    k.gestartet = false;
    {
        Audio_Sperre sperre;
        Preferenzen_Vorgabe(k);
        // The mixer changes the level too, hence the lock.
        k.pegel = 1.0;
    }
    // Runs last and outside the lock, once neither the driver nor the CD needs the device.
    Ausgabe_Pruefen();
}
