/*
 * Builds the bytes of ".all", IMAG and PCX files in memory; nothing here touches the disk. An
 * RGB565 picture is first turned into a 15-bit and a palette copy, then all three depths go
 * through the same container writer. Packed ".all" chunks and packed IMAG bodies share one helper,
 * which yields a filled header and the stream to write behind it.
 */
#include "tools/bild_schreiber.h"

#include <cstring>

#include "gfx/bild.h"
#include "gfx/pcx.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/packer.h"
#include "system/speicher.h"

namespace {

// The pixel rows of a picture without gaps.
std::vector<uint8_t> Pixel_Zeilen(const Bild* b)
{
    const Bild_Map& m = *b->Map;
    const size_t zeile = static_cast<size_t>(m.Br) * Bytes_Pro_Pixel(m.Tiefe);
    std::vector<uint8_t> aus;
    aus.reserve(zeile * static_cast<size_t>(m.Ho));
    for (int y = 0; y < m.Ho; y++) {
        // Rows lie Zeilen_Bytes apart, but only the zeile bytes that hold pixels are taken, so
        // padding never reaches the file.
        const uint8_t* p = m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes;
        aus.insert(aus.end(), p, p + zeile);
    }
    return aus;
}

// Packs the bytes; the header's counts and the stream (in file order).
bool Packen_In(const std::vector<uint8_t>& daten, Pack_Kopf& kopf, std::vector<uint8_t>& strom)
{
    // The global is 0 only while Pack_Block runs. It is put back before the result is checked, so
    // a failed call restores it too.
    const int alt = Packen_Fortschritt;
    Packen_Fortschritt = 0;
    Pack_Kopf* k = Pack_Block(&kopf, daten.data(), static_cast<int32_t>(daten.size()));
    Packen_Fortschritt = alt;
    if (!k) return false;
    // The packed bytes end where a block of the input's length would end: 1,000 bytes packed to
    // 300 start at offset 700.
    const uint8_t* oben = kopf.ziel + (daten.size() - static_cast<size_t>(kopf.gepackt));
    strom.assign(oben, oben + kopf.gepackt);
    Mem_Free(kopf.ziel);
    // The buffer is gone and the input may be a caller's temporary, as in All_Datei, so the header
    // must not keep either pointer.
    kopf.ziel = nullptr;
    kopf.quelle = nullptr;
    return true;
}

}  // namespace

std::vector<uint8_t> All_Datei(const Bild* p16, const Bild* p15, const Bild* p8, All_Form form)
{
    const Bild* bilder[3] = {p16, p15, p8};
    const int tiefen[3] = {16, 15, 8};
    const Bild* erstes = nullptr;
    for (int i = 0; i < 3; i++) {
        if (!bilder[i]) continue;
        const Bild_Map& m = *bilder[i]->Map;
        // Every picture is checked before the first byte is written, and the first one given sets
        // the size for the rest.
        if (m.Tiefe != tiefen[i] || m.Gepackt || m.Br <= 0 || m.Ho <= 0) return {};
        if (erstes && (m.Br != erstes->Map->Br || m.Ho != erstes->Map->Ho)) return {};
        if (!erstes) erstes = bilder[i];
    }
    if (!erstes) return {};
    Byte_Schreiber w;
    All_Kopf_Schreiben(w, static_cast<uint32_t>(erstes->Map->Br), static_cast<uint32_t>(erstes->Map->Ho));
    for (int i = 0; i < 3; i++) {
        if (!bilder[i]) continue;
        if (form == All_Form::ROH) {
            All_Chunk_Roh_Schreiben(w, ALL_CHUNK_16 + i, bilder[i]);
            continue;
        }
        Pack_Kopf kopf;
        std::vector<uint8_t> strom;
        if (!Packen_In(Pixel_Zeilen(bilder[i]), kopf, strom)) return {};
        All_Chunk_Gepackt_Schreiben(w, ALL_CHUNK_16 + i, kopf, strom.data(), form == All_Form::GEPACKT);
    }
    if (p8 && p8->Map->Palette) All_Palette_Schreiben(w, p8->Map->Palette);
    return w.data();
}

Bild* Bild_Auf_Palette(const Bild* p16, const uint8_t* palette)
{
    const Bild_Map& q = *p16->Map;
    Bild* b = Alloc_Bild(q.Br, q.Ho, 8);
    if (!b) return nullptr;
    Bild_Map& z = *b->Map;
    std::memcpy(z.Palette, palette, 768);
    z.Farben = 256;
    for (int y = 0; y < q.Ho; y++)
        for (int x = 0; x < q.Br; x++) {
            // Red and blue have 5 bits and are doubled to the palette's 6-bit scale, green already
            // has 6: 0xF800 becomes 62, 0, 0.
            const uint16_t c = Lese_U16(q.Pixel + static_cast<size_t>(y) * q.Zeilen_Bytes + 2 * static_cast<size_t>(x));
            z.Pixel[static_cast<size_t>(y) * z.Zeilen_Bytes + x] =
                Find_Palette_Color(palette, static_cast<uint8_t>((c >> 11) * 2), static_cast<uint8_t>((c >> 5) & 0x3F),
                                   static_cast<uint8_t>((c & 0x1F) * 2));
        }
    return b;
}

std::vector<uint8_t> All_Datei_Aus_565(const Bild* p16, const uint8_t* palette, All_Form form)
{
    if (!p16 || p16->Map->Tiefe != 16 || !palette) return {};
    Bild* p15 = Alloc_Bild(p16->Map->Br, p16->Map->Ho, 15);
    Bild* p8 = Bild_Auf_Palette(p16, palette);
    std::vector<uint8_t> aus;
    if (p15 && p8 && Convert_Bild(p16, p15, 0)) aus = All_Datei(p16, p15, p8, form);
    Free_Bild(p15);
    Free_Bild(p8);
    return aus;
}

std::vector<uint8_t> Imag_Datei(const std::vector<uint8_t>& koerper, bool gepackt)
{
    Byte_Schreiber w;
    w.bytes("IMAG", 4);
    Pack_Kopf kopf;
    std::vector<uint8_t> strom;
    // An empty body, or one the packer fails on, is stored raw with flag 0, even when packing was
    // asked for. The packed length counts the pack header as well as the stream.
    if (gepackt && !koerper.empty() && Packen_In(koerper, kopf, strom)) {
        w.u32(static_cast<uint32_t>(PACK_KOPF_GROESSE + strom.size()));
        w.u8(1);
        Schreibe_Pack_Kopf(w, kopf);
        w.bytes(strom.data(), strom.size());
    } else {
        w.u32(static_cast<uint32_t>(koerper.size()));
        w.u8(0);
        w.bytes(koerper.data(), koerper.size());
    }
    return w.data();
}

std::vector<uint8_t> Pcx_Datei(const Bild* bild)
{
    if (!bild || bild->Map->Gepackt || (bild->Map->Tiefe != 8 && bild->Map->Tiefe != 24)) return {};
    return Pcx_Bytes(bild);
}
