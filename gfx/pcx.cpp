#include "gfx/pcx.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "gfx/bild.h"
#include "gfx/blit.h"
#include "system/bytes.h"
#include "system/cache.h"
#include "system/pfade.h"
#include "system/protokoll.h"

namespace {

constexpr const char* KEIN_PCX = "Kein PCX-File";
constexpr const char* KEIN_SPEICHER = "Nicht gen\x81gend Speicher";
constexpr const char* NICHT_SCHREIBBAR = "Kann PCX-File nicht schreiben";
constexpr uint8_t PCX_HERSTELLER = 0x0A;
constexpr uint8_t PALETTEN_MARKE = 0x0C;
constexpr int LAUF_MAX = 63;

void Fehler_Text(char* fehler, const char* text)
{
    if (fehler) std::strcpy(fehler, text);
}

// The reader's state for one call.
struct Pcx_Leser {
    const std::vector<uint8_t>& daten;
    size_t pos = PCX_KOPF;

    int byte()
    {
        if (pos >= daten.size()) return -1;
        return daten[pos++];
    }
};

// One file line into `zeile` (n bytes). Run-length data that would pass the
// end of the line is cut there; the file position still moves past it.
void Zeile_Lesen(Pcx_Leser& l, bool gepackt, uint8_t* zeile, int n)
{
    if (!gepackt) {
        size_t da = std::min(static_cast<size_t>(n), l.daten.size() - std::min(l.pos, l.daten.size()));
        if (da) std::memcpy(zeile, l.daten.data() + l.pos, da);
        l.pos += static_cast<size_t>(n);
        return;
    }
    int erzeugt = 0;
    while (erzeugt < n) {
        int c = l.byte();
        if (c < 0) return;
        if ((c & 0xC0) == 0xC0) {
            int anzahl = c & 0x3F;
            int wert = l.byte();
            if (wert < 0) return;
            int passt = std::min(anzahl, n - erzeugt);
            std::memset(zeile + erzeugt, wert, static_cast<size_t>(passt));
            if (passt < anzahl) Debug_Zeile("PCX \x9A" "berlauf 1", 1, 0xFFFF);
            erzeugt += anzahl;
        } else {
            zeile[erzeugt++] = static_cast<uint8_t>(c);
        }
    }
}

}  // namespace

Bild* Load_PCX(const char* pfad, char* fehler)
{
    std::vector<uint8_t> daten;
    if (!pfad || !Datei_Lesen(pfad, daten) || daten.size() < PCX_KOPF) return nullptr;
    const uint8_t* kopf = daten.data();
    if (kopf[0] != PCX_HERSTELLER) {
        Fehler_Text(fehler, KEIN_PCX);
        return nullptr;
    }
    const bool gepackt = kopf[2] != 0;
    const int bits = kopf[3];
    const int xmin = Lese_U16(kopf + 4), ymin = Lese_U16(kopf + 6);
    const int xmax = Lese_U16(kopf + 8), ymax = Lese_U16(kopf + 10);
    const int ebenen = kopf[65];
    const int zeilen_bytes = Lese_U16(kopf + 66);
    // only 256 colours and 24 bits in three planes are read
    if (bits != 8 || (ebenen != 1 && ebenen != 3) || xmax < xmin || ymax < ymin) {
        Fehler_Text(fehler, KEIN_PCX);
        return nullptr;
    }
    const int br = xmax - xmin + 1, ho = ymax - ymin + 1;
    // The header alone must not decide what is taken: a picture larger than
    // the largest screen, or one whose lines need more bytes than the data
    // behind the header could give even as runs of 63, is no picture of ours.
    const int64_t zeilen_summe = int64_t(zeilen_bytes) * ebenen * ho;
    const int64_t daten_bytes = int64_t(daten.size()) - PCX_KOPF;
    const int64_t fassbar = gepackt ? daten_bytes / 2 * LAUF_MAX + daten_bytes % 2 : daten_bytes;
    if (br > PCX_BREITE_MAX || ho > PCX_HOEHE_MAX || zeilen_summe > fassbar) {
        Fehler_Text(fehler, KEIN_PCX);
        return nullptr;
    }
    Bild* b = Alloc_Bild(br, ho, bits * ebenen);
    if (!b) {
        Fehler_Text(fehler, KEIN_SPEICHER);
        return nullptr;
    }
    Bild_Map& m = *b->Map;
    Pcx_Leser l{daten};
    const int n = zeilen_bytes * ebenen;
    std::vector<uint8_t> zeile(static_cast<size_t>(n));
    const int pixel = std::min(br, zeilen_bytes);
    for (int r = 0; r < ho; r++) {
        std::fill(zeile.begin(), zeile.end(), 0);
        Zeile_Lesen(l, gepackt, zeile.data(), n);
        uint8_t* ziel = m.Pixel + static_cast<size_t>(r) * m.Zeilen_Bytes;
        if (ebenen == 1) {
            // a header may give its lines no bytes: then there is nothing to copy
            if (pixel > 0) std::memcpy(ziel, zeile.data(), static_cast<size_t>(pixel));
        } else {
            // plane by plane in the file, pixel by pixel in the picture
            for (int i = 0; i < pixel; i++)
                for (int e = 0; e < 3; e++) ziel[3 * i + e] = zeile[static_cast<size_t>(e * zeilen_bytes + i)];
        }
    }
    // the palette marker, whatever its value, then the palette
    l.pos++;
    if ((ebenen << bits) > 16 && m.Palette) {
        for (int i = 0; i < 768; i++) {
            int v = l.byte();
            m.Palette[i] = static_cast<uint8_t>(v < 0 ? 0 : v >> 2);
        }
        m.Farben = 256;
    }
    return b;
}

void Pcx_Kopf_Schreiben(std::vector<uint8_t>& aus, int bits, int ebenen, int br, int ho, int zeilen_bytes)
{
    uint8_t k[PCX_KOPF] = {};
    k[0] = PCX_HERSTELLER;
    k[1] = 5;
    k[2] = 1;
    k[3] = static_cast<uint8_t>(bits);
    Schreibe_U16(k + 8, static_cast<uint16_t>(br - 1));
    Schreibe_U16(k + 10, static_cast<uint16_t>(ho - 1));
    Schreibe_U16(k + 12, static_cast<uint16_t>(br));
    Schreibe_U16(k + 14, static_cast<uint16_t>(ho));
    k[65] = static_cast<uint8_t>(ebenen);
    Schreibe_U16(k + 66, static_cast<uint16_t>(zeilen_bytes));
    aus.insert(aus.end(), k, k + PCX_KOPF);
}

void Pcx_Zeile_Packen(std::vector<uint8_t>& aus, const uint8_t* zeile, int n)
{
    for (int i = 0; i < n;) {
        int lauf = 1;
        while (i + lauf < n && lauf < LAUF_MAX && zeile[i + lauf] == zeile[i]) lauf++;
        if (lauf > 1 || zeile[i] >= 0xC0) aus.push_back(static_cast<uint8_t>(0xC0 + lauf));
        aus.push_back(zeile[i]);
        i += lauf;
    }
}

std::vector<uint8_t> Pcx_Bytes(const Bild* bild)
{
    std::vector<uint8_t> aus;
    const Bild_Map& m = *bild->Map;
    const int bits = m.Tiefe;
    if (bits == 24) {
        // true colour in three planes of red, green and blue, each line of
        // even length and filled up with 0, as the reader takes it back
        const int zeilen_bytes = m.Br + (m.Br & 1);
        Pcx_Kopf_Schreiben(aus, 8, 3, m.Br, m.Ho, zeilen_bytes);
        std::vector<uint8_t> zeile(3 * static_cast<size_t>(zeilen_bytes));
        for (int y = 0; y < m.Ho; y++) {
            std::fill(zeile.begin(), zeile.end(), 0);
            const uint8_t* p = m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes;
            for (int x = 0; x < m.Br; x++)
                for (int e = 0; e < 3; e++) zeile[static_cast<size_t>(e * zeilen_bytes + x)] = p[3 * x + e];
            Pcx_Zeile_Packen(aus, zeile.data(), static_cast<int>(zeile.size()));
        }
        return aus;
    }
    const int zeilen_bytes = (m.Br + 7) / 8 * bits;
    Pcx_Kopf_Schreiben(aus, bits, 1, m.Br, m.Ho, zeilen_bytes);
    // Each line is as long as the header says, filled up with 0 behind the
    // pixels, so that a reader finds the next line where it starts.
    std::vector<uint8_t> zeile(static_cast<size_t>(zeilen_bytes), 0);
    const size_t pixel = std::min(static_cast<size_t>(m.Br) * Bytes_Pro_Pixel(bits), zeile.size());
    for (int y = 0; y < m.Ho; y++) {
        std::memcpy(zeile.data(), m.Pixel + static_cast<size_t>(y) * m.Zeilen_Bytes, pixel);
        Pcx_Zeile_Packen(aus, zeile.data(), zeilen_bytes);
    }
    aus.push_back(PALETTEN_MARKE);
    if ((1 << std::min(bits, 30)) > 16) {
        for (int i = 0; i < 768; i++) aus.push_back(m.Palette ? static_cast<uint8_t>(m.Palette[i] * 4) : 0);
    }
    return aus;
}

int Save_PCX(Bild* bild, const char* pfad, int x, int y, int br, int ho, char* fehler)
{
    if (!bild || !pfad || br <= 0 || ho <= 0) return 0;
    Bild* kopie = Alloc_Bild(br, ho, bild->Map->Tiefe);
    if (!kopie) {
        Fehler_Text(fehler, KEIN_SPEICHER);
        return 0;
    }
    Blit_Bild(bild, x, y, br, ho, kopie, 0, 0);
    if (kopie->Map->Palette) {
        if (bild->Map->Palette)
            std::memcpy(kopie->Map->Palette, bild->Map->Palette, 768);
        else
            kopie->Map->Palette = nullptr;
    }
    std::vector<uint8_t> aus = Pcx_Bytes(kopie);
    Free_Bild(kopie);
    FILE* f = fi_fopen(pfad, "wb");
    if (!f) {
        Fehler_Text(fehler, NICHT_SCHREIBBAR);
        return 0;
    }
    bool ok = std::fwrite(aus.data(), 1, aus.size(), f) == aus.size();
    ok = fi_fclose(f) == 0 && ok;
    if (!ok) Fehler_Text(fehler, NICHT_SCHREIBBAR);
    return ok ? 1 : 0;
}
