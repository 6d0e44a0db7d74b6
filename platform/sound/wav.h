#pragma once
// Reading WAV images for the sound kit: the RIFF chunks are walked, so images
// with further chunks (lists, facts, cue points) play as well.

#include <cstddef>
#include <cstdint>

struct Wav_Daten {
    int kanaele = 0;  // 1 or 2
    int rate = 0;     // frames per second
    int bits = 0;     // 8 (unsigned) or 16 (signed)
    const uint8_t* pcm = nullptr;  // the sample data inside the image
    size_t laenge = 0;             // bytes of whole frames at pcm
    uint32_t erklaert = 0;         // bytes the data chunk says it holds
};

// Finds the format and data chunks of a PCM WAV image. False when the image is
// no RIFF WAVE, is not PCM, has another channel count or sample size, or has no
// data chunk. A data chunk longer than the image is cut to what is there (so
// the head of a file is enough to learn its format and declared length).
bool Wav_Lesen(const uint8_t* bild, size_t groesse, Wav_Daten* w);
