/*
 * Builds a whole WAV file in memory, header first and then the samples, and returns its bytes.
 */
#include "tools/wav_schreiber.h"

#include "system/bytes.h"

std::vector<uint8_t> Wav_Schreiben(int kanaele, int rate, int bits, const std::vector<int16_t>& werte)
{
    const int block = kanaele * bits / 8;
    const uint32_t daten = static_cast<uint32_t>(werte.size()) * static_cast<uint32_t>(bits / 8);
    Byte_Schreiber w;
    w.text("RIFF", 4);
    // The RIFF size leaves out its own tag and this field: 44 + daten - 8.
    w.u32(36 + daten);
    w.text("WAVE", 4);
    w.text("fmt ", 4);
    w.u32(16);
    w.u16(1);  // PCM
    w.u16(static_cast<uint16_t>(kanaele));
    w.u32(static_cast<uint32_t>(rate));
    w.u32(static_cast<uint32_t>(rate * block));
    w.u16(static_cast<uint16_t>(block));
    w.u16(static_cast<uint16_t>(bits));
    w.text("data", 4);
    w.u32(daten);
    w.data().reserve(44 + daten);
    // At 8 bits -32768 becomes 0, 0 becomes 128 and 32767 becomes 255.
    for (int16_t v : werte) {
        if (bits == 8)
            w.u8(static_cast<uint8_t>((v >> 8) + 128));
        else
            w.i16(v);
    }
    return w.data();
}
