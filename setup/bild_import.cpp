/*
 * Vets a PCX file by size and header fields before the decoder sees it, then encodes the decoded
 * picture in memory, so the disk is written only once a complete new file is ready. Every refusal
 * ends in the same notice and the result 0; after a successful rename the cached picture of that
 * name is dropped.
 */
#include "setup/bild_import.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "gfx/bild.h"
#include "gfx/pcx.h"
#include "platform/dos/dos.h"
#include "system/bytes.h"
#include "system/cache.h"
#include "ui/requester.h"

namespace {

constexpr long GROESSTE_DATEI = 2L * 1024 * 1024;

}  // namespace

int Pcx_Importieren(const char* quelle, const char* ziel, const char* temp)
{
    auto ablehnen = [] {
        // The string is split after \x81 because a hex escape takes in every hex digit that
        // follows, and the b would count as one.
        Show_Hinweis("Das Bild kann nicht \x81""bernommen werden.\rNur PCX-Bilder bis 640 x 480 Punkte\rund 2 MB sind m\x94""glich.");
        return 0;
    };
    if (!quelle || !ziel || !temp) return ablehnen();
    FILE* f = Dos_fopen(quelle, "rb");
    if (!f) return ablehnen();
    uint8_t kopf[PCX_KOPF] = {};
    long laenge = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) laenge = std::ftell(f);
    const bool kopf_da = laenge >= PCX_KOPF && std::fseek(f, 0, SEEK_SET) == 0 &&
                         std::fread(kopf, 1, PCX_KOPF, f) == size_t(PCX_KOPF);
    std::fclose(f);
    if (!kopf_da || laenge > GROESSTE_DATEI || kopf[0] != 0x0A) return ablehnen();
    // The header's corners are inclusive: 0 to 639 gives 639 - 0 + 1 = 640 points, just allowed.
    const int br = int(Lese_U16(kopf + 8)) - int(Lese_U16(kopf + 4)) + 1;
    const int ho = int(Lese_U16(kopf + 10)) - int(Lese_U16(kopf + 6)) + 1;
    if (br < 1 || ho < 1 || br > 640 || ho > 480) return ablehnen();
    Bild* bild = Load_PCX(quelle, nullptr);
    if (!bild) return ablehnen();
    // stored as the reader takes it back: 256 colours as they are, true
    // colour in three planes
    const int tiefe = bild->Map->Tiefe;
    const std::vector<uint8_t> bytes = tiefe == 8 || tiefe == 24 ? Pcx_Bytes(bild) : std::vector<uint8_t>{};
    Free_Bild(bild);
    if (bytes.empty()) return ablehnen();
    FILE* aus = Dos_fopen(temp, "wb");
    bool ok = aus && std::fwrite(bytes.data(), 1, bytes.size(), aus) == bytes.size();
    if (aus && std::fclose(aus) != 0) ok = false;
    if (!ok || Dos_Rename(temp, ziel) != 0) {
        Dos_Remove(temp);
        return ablehnen();
    }
    // a picture held in memory under the target's name is stale now
    Mem_Liste_Vergessen(ziel);
    return 1;
}
