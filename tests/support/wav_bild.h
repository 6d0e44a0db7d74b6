#pragma once
// WAV images for sound tests, built field by field.

#include <cstdint>
#include <string>
#include <vector>

struct Wav_Bild_Art {
    int kanaele = 1;
    int rate = 22050;
    int bits = 16;
    // a chunk put between "fmt " and "data" (empty: none)
    std::string zusatz_chunk;
    uint32_t zusatz_laenge = 0;
};

// A PCM WAV image of the given frames: `werte` holds one value per channel and
// frame, on the 16-bit scale (8-bit images take the high byte, unsigned).
std::vector<uint8_t> Wav_Bild(const Wav_Bild_Art& art, const std::vector<int16_t>& werte);
// `frames` frames, every channel at `wert`.
std::vector<uint8_t> Wav_Bild_Konstant(const Wav_Bild_Art& art, size_t frames, int16_t wert);
// Writes bytes to a host file; false on failure.
bool Datei_Schreiben(const std::string& host_pfad, const std::vector<uint8_t>& bytes);
