#pragma once
// The machine as the movie player uses it: the VGA in its own 256-colour mode
// with two display pages and the DAC, the Sound Blaster playing an
// auto-initialised ring of unsigned 8-bit samples and interrupting after every
// block, and the sped-up PC timer as the clock when there is no card.
//
// The tick (the card's interrupt or the timer's) runs at poll points on the
// main thread like all interrupt-time work here. The player's busy waits go
// through Movie_Out_Warten, a poll point that also watches the clock: a card
// that stops interrupting hands the ticks over to the timer, so a wait for a
// tick always ends.

#include <cstddef>
#include <cstdint>

#include "platform/host/host.h"

constexpr int MOVIE_OUT_BREITE = 320;
constexpr int MOVIE_OUT_HOEHE = 200;
constexpr int MOVIE_OUT_SEITE = MOVIE_OUT_BREITE * MOVIE_OUT_HOEHE;
// The timer clock: PIT channel 0 at 1,193,182 / 6,554 Hz, a tick whenever a
// 16-bit accumulator stepped by 4,501 carries: about 12.5 ticks a second.
constexpr uint32_t MOVIE_OUT_TIMER_US = 79977;
// Without a tick for this long a playing card counts as silent.
constexpr uint64_t MOVIE_OUT_WACHHUND_US = 500000;

// ---- Display ------------------------------------------------------------------
// Switches to the 320 x 200 256-colour mode; both pages black, page 0 shown.
void Movie_Out_Display_Open();
// Page n (0 or 1): 64,000 pixels, row after row.
uint8_t* Movie_Out_Seite(int n);
// Makes page n the visible one.
void Movie_Out_Zeigen(int n);
int Movie_Out_Sichtbar();
// Loads `anzahl` DAC entries from `erste` on: red, green, blue, 0..63 each.
void Movie_Out_Palette(int erste, int anzahl, const uint8_t* rgb);

// ---- Clock and sound ------------------------------------------------------------
// Installs the clock, not yet running. With `ton`, the card plays a ring of
// `ring_bytes` samples at `rate` per second and ticks after every `block_bytes`
// played; when the audio device is taken the timer is the clock. Returns true
// when the card is the clock.
bool Movie_Out_Clock_Start(bool ton, int rate, size_t ring_bytes, size_t block_bytes, Host_Callback tick,
                           void* user);
// Writes into the ring (silence 0x80 until written).
void Movie_Out_Ring_Schreiben(size_t ofs, const uint8_t* daten, size_t n);
// Starts the ticks; the card plays the ring from its start.
void Movie_Out_Play();
// Stops the ticks and the sound.
void Movie_Out_Halt();
// Gives the audio device and the timer back.
void Movie_Out_Clock_Stop();
// Whether the card (not the timer) gives the ticks now.
bool Movie_Out_Karte_Aktiv();
// The poll point of the player's busy waits.
void Movie_Out_Warten();
