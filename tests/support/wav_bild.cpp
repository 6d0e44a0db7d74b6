/*
 * Builds a WAV image in memory in two steps: the samples go into a buffer of their own first, so
 * that the RIFF and data sizes are known when the header is written.
 */
#include "support/wav_bild.h"

#include <fstream>

#include "system/bytes.h"

std::vector<uint8_t> Wav_Bild(const Wav_Bild_Art& art, const std::vector<int16_t>& werte)
{
    Byte_Schreiber pcm;
    for (int16_t v : werte) {
        // The shift and the offset map -32768 to 0, 0 to 128 and 32767 to 255.
        if (art.bits == 8)
            pcm.u8(static_cast<uint8_t>((v >> 8) + 128));
        else
            pcm.i16(v);
    }
    Byte_Schreiber w;
    // A chunk takes 8 bytes of header and its length rounded up to even: a length of 5 adds 8 + 5
    // + 1 = 14, while its own size field keeps 5.
    uint32_t zusatz = art.zusatz_chunk.empty() ? 0 : 8 + art.zusatz_laenge + (art.zusatz_laenge & 1u);
    w.text("RIFF", 4);
    w.u32(static_cast<uint32_t>(36 + zusatz + pcm.size()));
    w.text("WAVE", 4);
    w.text("fmt ", 4);
    w.u32(16);
    w.u16(1);
    w.u16(static_cast<uint16_t>(art.kanaele));
    w.u32(static_cast<uint32_t>(art.rate));
    int block = art.kanaele * art.bits / 8;
    w.u32(static_cast<uint32_t>(art.rate * block));
    w.u16(static_cast<uint16_t>(block));
    w.u16(static_cast<uint16_t>(art.bits));
    if (!art.zusatz_chunk.empty()) {
        w.text(art.zusatz_chunk, 4);
        w.u32(art.zusatz_laenge);
        w.zeros(art.zusatz_laenge + (art.zusatz_laenge & 1u));
    }
    w.text("data", 4);
    w.u32(static_cast<uint32_t>(pcm.size()));
    w.bytes(pcm.data().data(), pcm.size());
    return w.data();
}

std::vector<uint8_t> Wav_Bild_Konstant(const Wav_Bild_Art& art, size_t frames, int16_t wert)
{
    return Wav_Bild(art, std::vector<int16_t>(frames * static_cast<size_t>(art.kanaele), wert));
}

bool Datei_Schreiben(const std::string& host_pfad, const std::vector<uint8_t>& bytes)
{
    std::ofstream f(host_pfad, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}
