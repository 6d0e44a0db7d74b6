/*
 * Wav_Lesen walks the chunks of a RIFF image in memory and stops at the first data chunk. The
 * format chunk must come before it, because the frame size is needed to cut the data to whole
 * frames. The result points into the caller's image and is written only on success, so the image
 * must outlive its use.
 */
#include "platform/sound/wav.h"

#include <cstring>

#include "system/bytes.h"

namespace {

bool Ist(const uint8_t* p, const char* kennung) { return std::memcmp(p, kennung, 4) == 0; }

}  // namespace

bool Wav_Lesen(const uint8_t* bild, size_t groesse, Wav_Daten* w)
{
    if (!bild || !w || groesse < 12) return false;
    if (!Ist(bild, "RIFF") || !Ist(bild + 8, "WAVE")) return false;
    Byte_Leser r(bild, groesse);
    r.seek(12);
    bool format = false;
    Wav_Daten d;
    while (r.left() >= 8) {
        const uint8_t* kopf = r.here();
        r.skip(4);
        uint32_t laenge = r.u32();
        size_t start = r.pos();
        if (Ist(kopf, "fmt ")) {
            if (laenge < 16 || r.left() < 16) return false;
            uint16_t tag = r.u16();
            d.kanaele = r.u16();
            d.rate = static_cast<int>(r.u32());
            r.skip(6);  // bytes per second, block alignment
            d.bits = r.u16();
            if (tag != 1 || d.kanaele < 1 || d.kanaele > 2 || (d.bits != 8 && d.bits != 16) || d.rate <= 0)
                return false;
            format = true;
        } else if (Ist(kopf, "data")) {
            if (!format) return false;
            size_t frame = static_cast<size_t>(d.kanaele) * static_cast<size_t>(d.bits / 8);
            size_t da = laenge < r.left() ? laenge : r.left();
            d.pcm = r.here();
            // With 4-byte frames, 1003 bytes present become 1000.
            d.laenge = da - da % frame;
            d.erklaert = laenge;
            *w = d;
            return true;
        }
        // chunks are padded to an even length
        size_t weiter = static_cast<size_t>(laenge) + (laenge & 1u);
        // Compared with what remains after `start`, so a huge declared length cannot carry the
        // seek past the image.
        if (weiter > groesse - start) return false;
        r.seek(start + weiter);
    }
    return false;
}
