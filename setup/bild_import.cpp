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

// The file as the PCX reader takes it back: 256 colours as they
// are, true colour in three planes of red, green and blue.
std::vector<uint8_t> Pcx_Datei_Bytes(const Bild* bild)
{
    const Bild_Map& m = *bild->Map;
    if (m.Tiefe == 8) return Pcx_Bytes(bild);
    if (m.Tiefe != 24) return {};
    const int zeilen_bytes = m.Br + (m.Br & 1);
    std::vector<uint8_t> aus;
    Pcx_Kopf_Schreiben(aus, 8, 3, m.Br, m.Ho, zeilen_bytes);
    std::vector<uint8_t> zeile(3 * size_t(zeilen_bytes));
    for (int y = 0; y < m.Ho; y++) {
        std::fill(zeile.begin(), zeile.end(), 0);
        const uint8_t* p = m.Pixel + size_t(y) * size_t(m.Zeilen_Bytes);
        for (int x = 0; x < m.Br; x++)
            for (int e = 0; e < 3; e++) zeile[size_t(e * zeilen_bytes + x)] = p[3 * x + e];
        Pcx_Zeile_Packen(aus, zeile.data(), int(zeile.size()));
    }
    return aus;
}

}  // namespace

int Pcx_Importieren(const char* quelle, const char* ziel, const char* temp)
{
    auto ablehnen = [] {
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
    const int br = int(Lese_U16(kopf + 8)) - int(Lese_U16(kopf + 4)) + 1;
    const int ho = int(Lese_U16(kopf + 10)) - int(Lese_U16(kopf + 6)) + 1;
    if (br < 1 || ho < 1 || br > 640 || ho > 480) return ablehnen();
    Bild* bild = Load_PCX(quelle, nullptr);
    if (!bild) return ablehnen();
    const std::vector<uint8_t> bytes = Pcx_Datei_Bytes(bild);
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
