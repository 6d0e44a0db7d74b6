#pragma once
// The canonical WAV file of the generators: the 44-byte header ("RIFF",
// "WAVE", a 16-byte PCM "fmt " chunk, "data") and the samples, no other chunk,
// as the game's stream check demands.

#include <cstdint>
#include <vector>

// `werte`: one value per channel and frame, interleaved, on the 16-bit scale;
// 8-bit files take the high byte, unsigned.
std::vector<uint8_t> Wav_Schreiben(int kanaele, int rate, int bits, const std::vector<int16_t>& werte);
