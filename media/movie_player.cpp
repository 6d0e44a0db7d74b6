#include "media/movie_player.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/dos/dos.h"
#include "platform/dos/keyboard.h"
#include "platform/dos/textscreen.h"
#include "platform/movie/movie_out.h"
#include "system/dos.h"
#include "system/protokoll.h"

Movie_Zaehler Movie_Statistik;

namespace {

struct Ring_Slot {
    uint8_t frame[MOVIE_FRAME_BYTES];
    uint8_t codes[MOVIE_ZELLEN];
    uint8_t bilder[MOVIE_BILDER_BYTES];
};

struct Player {
    Ring_Slot* ring = nullptr;  // the twelve buffers of the four slots in one block
    int irq = 0, port = 0, dma = 0;
    int read_index = 0;
    int display_index = 0;
    int buffered = 0;
    int phase = 0;
    int underrun = 0;
    int stop = 0;
    FILE* datei = nullptr;
    long frame_anzahl = 0;
    Movie_Callback frame_callback = nullptr;
    int modus = 0;
    // The card's ring: two halves of a frame's sound; the tick fills one while
    // the other plays.
    int fill_half = 0;
    int irq_count = 0;
};

Player P;

void Ton_Fuellen(int slot)
{
    Movie_Out_Ring_Schreiben(static_cast<size_t>(P.fill_half) * MOVIE_TON_BYTES, P.ring[slot].frame + MOVIE_TON_OFS,
                             MOVIE_TON_BYTES);
}

// A decoded picture (cells: bottom-left, bottom-right, top-left, top-right)
// into a page, row after row.
void Bild_In_Seite(const uint8_t* bild, uint8_t* seite)
{
    for (int zy = 0; zy < MOVIE_HOEHE / 2; zy++) {
        uint8_t* oben = seite + 2 * zy * MOVIE_BREITE;
        uint8_t* unten = oben + MOVIE_BREITE;
        const uint8_t* z = bild + 4 * 160 * zy;
        for (int zx = 0; zx < 160; zx++, z += 4) {
            unten[2 * zx] = z[0];
            unten[2 * zx + 1] = z[1];
            oben[2 * zx] = z[2];
            oben[2 * zx + 1] = z[3];
        }
    }
}

// The card's interrupt: every second one swaps the halves, then the tick.
void Karten_Interrupt(void*)
{
    P.irq_count++;
    if (P.irq_count % 2 == 0) P.fill_half ^= 1;
    Movie_Tick();
}

void Timer_Interrupt(void*) { Movie_Tick(); }

// The player's clock: the card's interrupt when there is a card, the sped-up
// timer otherwise; installed here but not yet ticking.
void Movie_Sound_Start(Host_Callback tick)
{
    P.frame_callback = nullptr;
    bool karte = Movie_Out_Clock_Start(P.irq != 0, MOVIE_TON_RATE, 2 * MOVIE_TON_BYTES, MOVIE_TON_BLOCK, tick, nullptr);
    if (!karte) Movie_Out_Clock_Start(false, 0, 0, 0, Timer_Interrupt, nullptr);
}

// The card plays half A first, so the tick fills half B next.
void Movie_Sound_Play()
{
    P.fill_half = 1;
    P.irq_count = 0;
    Movie_Out_Play();
}

void Movie_Sound_Halt()
{
    Movie_Out_Halt();
    P.fill_half = 0;
}

void Movie_Sound_Stop() { Movie_Out_Clock_Stop(); }

}  // namespace

void Movie_Tick()
{
    if (!P.ring) return;
    Movie_Statistik.Ticks++;
    const Ring_Slot& s = P.ring[P.display_index];
    if (P.phase == 0) {
        Bild_In_Seite(s.bilder, Movie_Out_Seite(0));
        Movie_Out_Zeigen(0);
        Movie_Out_Palette(1, 255, s.frame + MOVIE_PALETTE_OFS);
        P.phase = 1;
        return;
    }
    Bild_In_Seite(s.bilder + MOVIE_BILD_BYTES, Movie_Out_Seite(1));
    Movie_Out_Zeigen(1);
    P.phase = 0;
    if (P.buffered > 1) {
        Movie_Statistik.Frames_Gezeigt++;
        P.display_index = (P.display_index + 1) % MOVIE_RING;
        Ton_Fuellen(P.display_index);
        P.buffered--;
        P.underrun = 0;
    } else {
        P.underrun = 1;
    }
}

void Movie_Read_Frame(int index)
{
    Host_Poll();
    Ring_Slot& s = P.ring[index];
    size_t n = P.datei ? std::fread(s.frame, 1, MOVIE_FRAME_BYTES, P.datei) : 0;
    // A frame the file could not give whole reads as zeros, which stops its decoding.
    if (n < MOVIE_FRAME_BYTES) std::memset(s.frame + n, 0, MOVIE_FRAME_BYTES - n);
    Movie_Decode_Frame(s.frame, s.codes, s.bilder);
    Movie_Statistik.Frames_Gelesen++;
}

int Movie_Init(int irq, int port, int dma)
{
    Movie_Done();
    P.irq = irq;
    P.port = port;
    P.dma = dma;
    Movie_Sound_Start(Karten_Interrupt);
    P.ring = new (std::nothrow) Ring_Slot[MOVIE_RING];
    if (!P.ring) return 0;
    std::memset(static_cast<void*>(P.ring), 0, sizeof(Ring_Slot) * MOVIE_RING);
    return 1;
}

void Movie_Set_Frame_Callback(Movie_Callback fn) { P.frame_callback = fn; }

void Movie_Set_Mode(int modus) { P.modus = modus; }

void Movie_Stop() { P.stop = 1; }

void Movie_Play(const char* pfad)
{
    if (!P.ring) return;
    Movie_Out_Display_Open();
    P.datei = Dos_fopen(pfad, "rb");
    if (!P.datei) {
        Text_Printf("open nicht ok\n");
        return;
    }
    std::fseek(P.datei, 0, SEEK_END);
    P.frame_anzahl = Movie_Frame_Anzahl(std::ftell(P.datei));
    std::fseek(P.datei, 0, SEEK_SET);
    P.read_index = P.display_index = P.buffered = 0;
    P.underrun = 0;
    P.stop = 0;
    // The first four frames (or all of a shorter movie) before the clock runs.
    long erste = P.frame_anzahl < MOVIE_RING ? P.frame_anzahl : MOVIE_RING;
    for (long i = 0; i < erste; i++) {
        Movie_Read_Frame(P.read_index);
        P.read_index = (P.read_index + 1) % MOVIE_RING;
        P.buffered++;
    }
    if (erste > 0) {
        P.phase = 0;
        P.fill_half = 0;
        P.irq_count = 0;
        Ton_Fuellen(0);
        Movie_Tick();
        Movie_Sound_Play();
        for (long n = MOVIE_RING; n < P.frame_anzahl && !P.stop; n++) {
            if (P.frame_callback) P.frame_callback();
            while (P.buffered == MOVIE_RING) Movie_Out_Warten();
            Movie_Read_Frame(P.read_index);
            P.read_index = (P.read_index + 1) % MOVIE_RING;
            P.buffered++;
        }
    }
    std::fclose(P.datei);
    P.datei = nullptr;
    if (erste > 0 && !P.stop)
        while (!P.underrun) Movie_Out_Warten();
    Movie_Sound_Halt();
}

void Movie_Done()
{
    Movie_Sound_Stop();
    delete[] P.ring;
    P.ring = nullptr;
}

int Movie_Key_Callback()
{
    if (Dos_Kbhit()) {
        Movie_Stop();
        while (Dos_Kbhit()) Dos_Getch();
    }
    return 0;
}

int Play_Movie(int irq, int port, int dma, const char* pfad)
{
    Protokoll(pfad);
    // The 16 KB block held back at start-up is the player's while it plays.
    Free_DOS_Speicher_16K();
    if (Movie_Init(irq, port, dma)) {
        Movie_Set_Frame_Callback(Movie_Key_Callback);
        Movie_Set_Mode(0);
        Movie_Play(pfad);
    }
    Movie_Done();
    return Reserve_DOS_Speicher_16K();
}
