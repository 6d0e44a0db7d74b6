#pragma once
// The movie player: plays a ".mov" file full screen in the card's 320 x 200
// 256-colour mode. The main code reads and decodes frames ahead into a ring of
// four; the tick (from the sound card after every half frame of sound, or from
// the timer without a card) shows the pictures, loads each frame's palette and
// hands the next frame's sound to the card. A key ends the movie.
//
// The sound kit must be shut down before a movie (the player takes the audio
// device); the caller opens its screen mode again afterwards.

#include <cstdint>

#include "media/movie.h"

constexpr int MOVIE_RING = 4;
// The card's rate: time constant 211, 1,000,000 / (256 - 211) samples a second.
constexpr int MOVIE_TON_RATE = 22222;
// The card interrupts after every half frame of sound.
constexpr int MOVIE_TON_BLOCK = MOVIE_TON_BYTES / 2;

using Movie_Callback = int (*)();

// The whole playback of `pfad` (a DOS path). irq 0: no sound, the timer is the
// clock. Returns 1.
int Play_Movie(int irq, int port, int dma, const char* pfad);

// Stores the card values, installs the clock and allocates the ring. 0 when
// the ring could not be allocated (nothing is left installed then).
int Movie_Init(int irq, int port, int dma);
void Movie_Set_Frame_Callback(Movie_Callback fn);
// 0: 200 lines, 1: the 400-line mode with black odd lines; the movie pages
// are 200 lines, so both show the same here.
void Movie_Set_Mode(int modus);
// Plays the file to its end or until a stop is requested. Prints
// "open nicht ok\n" when the file does not open.
void Movie_Play(const char* pfad);
void Movie_Stop();
// Stops the clock and frees the ring.
void Movie_Done();
// The frame callback of Play_Movie: a waiting key requests the stop and every
// waiting key is read away. Returns 0.
int Movie_Key_Callback();

// Reads the next frame of the open movie into ring slot `index` and decodes
// it. A poll point.
void Movie_Read_Frame(int index);
// The tick: shows the next picture; after a frame's second picture moves on to
// the next frame and hands its sound to the card.
void Movie_Tick();

// What a test looks at: frames shown (display index moves) and whether the
// last tick found no further frame.
struct Movie_Zaehler {
    int32_t Ticks = 0;
    int32_t Frames_Gezeigt = 0;   // frames whose second picture was shown
    int32_t Frames_Gelesen = 0;
};
extern Movie_Zaehler Movie_Statistik;
