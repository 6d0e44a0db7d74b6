#include "platform/movie/movie_out.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/video/vesa.h"

namespace {

struct Zustand {
    std::vector<uint8_t> seite[2];
    int sichtbar = 0;

    bool installiert = false;
    bool karte = false;     // the card is the clock (else the timer)
    bool spielt = false;
    Host_Callback tick = nullptr;
    void* user = nullptr;
    int timer = -1;
    uint64_t letzter_tick = 0;
    uintptr_t generation = 0;

    // Touched by the mixer, under the host's audio lock.
    std::vector<uint8_t> ring;
    size_t block = 0;
    size_t pos = 0;
    bool ring_laeuft = false;
};

Zustand& Z()
{
    static Zustand z;
    return z;
}

void Seiten_Anlegen()
{
    auto& z = Z();
    for (auto& s : z.seite) s.assign(MOVIE_OUT_SEITE, 0);
}

void Tick_Geben()
{
    auto& z = Z();
    z.letzter_tick = Host_Time_Us();
    if (z.tick) z.tick(z.user);
}

// The card's interrupt, posted by the mixer.
void Karten_Tick(void* gen)
{
    auto& z = Z();
    if (!z.spielt || !z.karte || reinterpret_cast<uintptr_t>(gen) != z.generation) return;
    Tick_Geben();
}

void Timer_Tick(void*)
{
    auto& z = Z();
    if (z.spielt && !z.karte) Tick_Geben();
}

// The card's output: every sample of the ring in turn, from the start again at
// its end, an interrupt after each block.
void Mischen(int16_t* out, int frames, void*)
{
    auto& z = Z();
    for (int i = 0; i < frames; i++) {
        int16_t s = 0;
        if (z.ring_laeuft && !z.ring.empty()) {
            s = static_cast<int16_t>((static_cast<int>(z.ring[z.pos]) - 128) * 256);
            z.pos++;
            if (z.pos % z.block == 0) Host_Post(Karten_Tick, reinterpret_cast<void*>(z.generation));
            if (z.pos >= z.ring.size()) z.pos = 0;
        }
        out[2 * i] = s;
        out[2 * i + 1] = s;
    }
}

void Timer_Starten()
{
    auto& z = Z();
    if (z.timer < 0) z.timer = Host_Timer_Add(MOVIE_OUT_TIMER_US, Timer_Tick, nullptr);
}

void Karte_Aus()
{
    auto& z = Z();
    if (!z.karte) return;
    Host_Audio_Lock();
    z.ring_laeuft = false;
    Host_Audio_Unlock();
    Host_Audio_Close();
    z.karte = false;
    z.generation++;
}

}  // namespace

void Movie_Out_Display_Open()
{
    Real_Regs r;
    r.eax = 0x0013;
    Vesa_Int10(r);
    Seiten_Anlegen();
    Movie_Out_Zeigen(0);
}

uint8_t* Movie_Out_Seite(int n)
{
    auto& z = Z();
    if (z.seite[0].empty()) Seiten_Anlegen();
    return z.seite[n & 1].data();
}

void Movie_Out_Zeigen(int n)
{
    auto& z = Z();
    z.sichtbar = n & 1;
    Vesa_Anzeige a = Vesa_Get_Anzeige();
    // Only while the card is in the movie mode: the pages are not the game's screen.
    if (!a.grafik || a.modus != 0x13) return;
    Vesa_Speicher_Schreiben(0, Movie_Out_Seite(z.sichtbar), MOVIE_OUT_SEITE);
}

int Movie_Out_Sichtbar() { return Z().sichtbar; }

void Movie_Out_Palette(int erste, int anzahl, const uint8_t* rgb)
{
    if (erste < 0 || anzahl <= 0 || erste + anzahl > 256) return;
    Vesa_Port_Out(0x3C8, static_cast<uint8_t>(erste));
    for (int i = 0; i < anzahl * 3; i++) Vesa_Port_Out(0x3C9, rgb[i]);
}

bool Movie_Out_Clock_Start(bool ton, int rate, size_t ring_bytes, size_t block_bytes, Host_Callback tick,
                           void* user)
{
    Movie_Out_Clock_Stop();
    auto& z = Z();
    z.installiert = true;
    z.tick = tick;
    z.user = user;
    z.generation++;
    z.karte = false;
    // The card only when nobody else holds the audio device (the sound kit
    // must be shut down before a movie).
    if (ton && rate > 0 && block_bytes > 0 && ring_bytes >= block_bytes && !Host_Audio_Is_Open()) {
        Host_Audio_Lock();
        z.ring.assign(ring_bytes, 0x80);
        z.block = block_bytes;
        z.pos = 0;
        z.ring_laeuft = false;
        Host_Audio_Unlock();
        Host_Audio_Open(rate, Mischen, nullptr);
        z.karte = Host_Audio_Is_Open();
    }
    return z.karte;
}

void Movie_Out_Ring_Schreiben(size_t ofs, const uint8_t* daten, size_t n)
{
    auto& z = Z();
    Host_Audio_Lock();
    if (ofs < z.ring.size()) {
        n = std::min(n, z.ring.size() - ofs);
        std::memcpy(z.ring.data() + ofs, daten, n);
    }
    Host_Audio_Unlock();
}

void Movie_Out_Play()
{
    auto& z = Z();
    if (!z.installiert) return;
    z.spielt = true;
    z.letzter_tick = Host_Time_Us();
    if (z.karte) {
        Host_Audio_Lock();
        z.pos = 0;
        z.ring_laeuft = true;
        Host_Audio_Unlock();
    } else {
        Timer_Starten();
    }
}

void Movie_Out_Halt()
{
    auto& z = Z();
    z.spielt = false;
    if (z.karte) {
        Host_Audio_Lock();
        z.ring_laeuft = false;
        Host_Audio_Unlock();
    }
    if (z.timer >= 0) {
        Host_Timer_Remove(z.timer);
        z.timer = -1;
    }
}

void Movie_Out_Clock_Stop()
{
    auto& z = Z();
    if (!z.installiert) return;
    Movie_Out_Halt();
    Karte_Aus();
    Host_Audio_Lock();
    z.ring.clear();
    Host_Audio_Unlock();
    z.tick = nullptr;
    z.user = nullptr;
    z.installiert = false;
}

bool Movie_Out_Karte_Aktiv() { return Z().karte; }

void Movie_Out_Warten()
{
    auto& z = Z();
    Host_Delay_Ms(1);
    if (z.spielt && z.karte && Host_Time_Us() - z.letzter_tick > MOVIE_OUT_WACHHUND_US) {
        // The card has gone quiet: the timer takes over.
        Karte_Aus();
        Timer_Starten();
    }
}
