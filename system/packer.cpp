#include "system/packer.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "gfx/bild.h"
#include "system/bytes.h"
#include "system/speicher.h"

int Packen_Fortschritt = 1;

Pack_Kopf Lese_Pack_Kopf(Byte_Leser& r)
{
    Pack_Kopf k;
    k.tail = r.i32();
    k.ungepackt = r.i32();
    k.gepackt = r.i32();
    k.frei = r.i32();
    r.skip(8);
    return k;
}

void Schreibe_Pack_Kopf(Byte_Schreiber& w, const Pack_Kopf& k)
{
    w.i32(k.tail);
    w.i32(k.ungepackt);
    w.i32(k.gepackt);
    w.i32(k.frei);
    w.zeros(8);
}

int32_t Entpacken(const Pack_Kopf& kopf)
{
    const int64_t t = kopf.tail, u = kopf.ungepackt, p = kopf.gepackt;
    if (u < 0 || p < 0 || t < 0 || t > u || t > p) return -1;
    if ((u > 0 && !kopf.ziel) || (p > 0 && !kopf.quelle)) return -1;
    const uint8_t* s = kopf.quelle;
    uint8_t* d = kopf.ziel;
    int64_t r = p - 1;  // next stream byte to read
    int64_t w = u - 1;  // next output byte to write

    // Both run downward a byte at a time, so a run of bytes keeps its order:
    // literals are one block copy, and so is a match, whose source lies a
    // whole match length or more above the bytes it writes.
    auto literale = [&](int64_t n) {
        std::memmove(d + w - n + 1, s + r - n + 1, size_t(n));
        w -= n;
        r -= n;
    };
    if (t > 0) literale(t);

    while (r >= 0) {
        const uint8_t k = s[r--];
        if (k >= 0x80 && k < 0xFF) {
            const int64_t n = (k & 0x7F) + 1;
            if (n > r + 1 || n > w + 1) return -1;
            literale(n);
            continue;
        }
        int64_t offset, laenge;
        if (k < 0x80) {
            if (r < 0) return -1;
            const uint8_t b = s[r--];
            offset = b * 4 + (k >> 5);
            laenge = (k & 0x1F) + 2;
        } else {
            if (r < 3) return -1;
            const uint8_t b1 = s[r], b2 = s[r - 1], b3 = s[r - 2], b4 = s[r - 3];
            r -= 4;
            offset = b2 * 4 + (b1 >> 5);
            laenge = (b1 & 0x1F) + 2 + b3 + 256 * b4;
        }
        // the copied bytes must already be written, the written ones inside the output
        if (laenge > w + 1 || w + offset + laenge > u - 1) return -1;
        std::memcpy(d + w - laenge + 1, d + w + offset + 1, size_t(laenge));
        w -= laenge;
    }
    // a stream that stops short leaves bytes nobody wrote
    if (w != -1) return -1;
    return kopf.ungepackt;
}

namespace {

constexpr int FENSTER = 1024;  // how far back a match may lie
constexpr int MAX_MATCH = 33;
constexpr int MAX_LITERALE = 124;

// Writes the stream downward from the top of the output buffer.
struct Strom {
    uint8_t* out;
    int64_t pos;  // next free byte, going down
    bool voll = false;
    bool put(uint8_t b)
    {
        if (pos < 0) {
            voll = true;
            return false;
        }
        out[pos--] = b;
        return true;
    }
};

inline uint32_t Hash2(const uint8_t* in, int64_t i) { return static_cast<uint32_t>(in[i]) << 8 | in[i - 1]; }

}  // namespace

int32_t Packen(const uint8_t* quelle, uint8_t* ausgabe, int32_t groesse, int32_t* tail)
{
    if (!quelle || !ausgabe || groesse <= 0) return 0;
    const int64_t n = groesse;
    Strom strom{ausgabe, n - 1};

    // Hash chains over the processed positions keyed by the two bytes at and
    // below each one: a match of 2 or more starts with them. The chain runs from
    // the nearest processed position outward. The tables stay from one call to
    // the next: the generators pack thousands of small pictures, and fresh
    // tables each time cost more than the packing (a quarter megabyte of new
    // pages a call). A chain link is written before it is read, so only the
    // heads start over.
    thread_local std::vector<int32_t> kopf;
    thread_local std::vector<int32_t> naechster;
    kopf.assign(65536, -1);
    if (naechster.size() < static_cast<size_t>(n)) naechster.resize(static_cast<size_t>(n));
    auto eintragen = [&](int64_t i) {
        if (i < 1) return;
        uint32_t h = Hash2(quelle, i);
        naechster[static_cast<size_t>(i)] = kopf[h];
        kopf[h] = static_cast<int32_t>(i);
    };

    bool im_tail = true;
    bool nach_match = false;
    int32_t tail_anzahl = 0;
    int64_t lauf_code = -1;  // where the open literal run's code byte sits
    int lauf_laenge = 0;
    int64_t naechste_meldung = 500;

    int64_t p = n - 1;
    while (p >= 0) {
        const int64_t verarbeitet = n - 1 - p;
        if (Packen_Fortschritt && verarbeitet >= naechste_meldung) {
            std::printf("Packe daten: %d%%\r", static_cast<int>(verarbeitet * 100 / n));
            std::fflush(stdout);
            while (naechste_meldung <= verarbeitet) naechste_meldung += 500;
        }

        const int mindestens = nach_match ? 2 : 3;
        int beste_laenge = 0;
        int64_t bestes_q = -1;
        if (p + 1 >= mindestens && p >= 1) {
            const int64_t obergrenze = p + 1 < MAX_MATCH ? p + 1 : MAX_MATCH;
            // nearest first; only a longer candidate replaces, so the nearest of
            // the longest wins
            for (int64_t q = kopf[Hash2(quelle, p)]; q >= 0 && q - p <= FENSTER; q = naechster[static_cast<size_t>(q)]) {
                int64_t grenze = q - p < obergrenze ? q - p : obergrenze;  // never overlap the bytes being matched
                if (grenze <= beste_laenge) continue;
                int64_t l = 0;
                while (l < grenze && quelle[p - l] == quelle[q - l]) l++;
                if (l > beste_laenge) {
                    beste_laenge = static_cast<int>(l);
                    bestes_q = q;
                    if (l == obergrenze) break;
                }
            }
        }

        if (beste_laenge >= mindestens) {
            const int64_t offset = bestes_q - p - beste_laenge;
            if (offset > FENSTER - 1) std::printf("PACKERROR OFFSET OVERFLOW\n");
            strom.put(static_cast<uint8_t>(((beste_laenge - 2) | ((offset & 3) << 5)) & 0x7F));
            strom.put(static_cast<uint8_t>(offset >> 2));
            im_tail = false;
            nach_match = true;
            lauf_code = -1;
            for (int i = 0; i < beste_laenge; i++) eintragen(p--);
        } else {
            if (im_tail) {
                strom.put(quelle[p]);
                tail_anzahl++;
            } else {
                if (lauf_code < 0 || lauf_laenge == MAX_LITERALE) {
                    lauf_code = strom.pos;
                    lauf_laenge = 0;
                    strom.put(0x7F);
                }
                if (strom.put(quelle[p])) {
                    lauf_laenge++;
                    ausgabe[lauf_code]++;
                }
            }
            nach_match = false;
            eintragen(p--);
        }
        if (strom.voll) return PACK_ZU_GROSS;
    }
    if (tail) *tail = tail_anzahl;
    return static_cast<int32_t>(n - 1 - strom.pos);
}

int64_t Pack_Hoechstens(int32_t gepackt)
{
    constexpr int64_t LAENGSTER_MATCH = 31 + 2 + 255 + 256 * 255;
    return gepackt < 0 ? 0 : int64_t(gepackt) + int64_t(gepackt) / 5 * LAENGSTER_MATCH;
}

uint8_t* Block_Entpacken(const uint8_t* koerper, int32_t laenge, int32_t* ungepackt)
{
    if (!koerper || laenge < PACK_KOPF_GROESSE) return nullptr;
    Byte_Leser r(koerper, static_cast<size_t>(laenge));
    Pack_Kopf k = Lese_Pack_Kopf(r);
    if (k.gepackt < 0 || k.gepackt > laenge - PACK_KOPF_GROESSE || k.ungepackt < 0 ||
        k.ungepackt > Pack_Hoechstens(k.gepackt))
        return nullptr;
    auto* block = static_cast<uint8_t*>(Mem_Alloc(static_cast<uint32_t>(k.ungepackt)));
    if (!block) return nullptr;
    k.quelle = koerper + PACK_KOPF_GROESSE;
    k.ziel = block;
    if (Entpacken(k) < 0) return static_cast<uint8_t*>(Mem_Free(block));
    if (ungepackt) *ungepackt = k.ungepackt;
    return block;
}

Bild* Bild_Entpacken(Bild* gepackt, Bild* ziel)
{
    if (!gepackt || !gepackt->Map->Gepackt || !gepackt->Map->Pixel) return nullptr;
    const Bild_Map& q = *gepackt->Map;
    // The packed picture's pixel area was sized for its header and stream when
    // it was read (Read_All_Chunk), so the header's packed size can be trusted.
    Byte_Leser r(q.Pixel, PACK_KOPF_GROESSE);
    Pack_Kopf k = Lese_Pack_Kopf(r);
    const int64_t groesse = static_cast<int64_t>(q.Br) * q.Ho * Bytes_Pro_Pixel(q.Tiefe);
    if (k.ungepackt != groesse) return nullptr;
    Bild* neu = nullptr;
    if (!ziel) {
        ziel = neu = Alloc_Bild(q.Br, q.Ho, q.Tiefe | BILD_UNGELOESCHT);
        if (!ziel) return nullptr;
    }
    Bild_Map& z = *ziel->Map;
    if (z.Br != q.Br || z.Ho != q.Ho || z.Tiefe != q.Tiefe || static_cast<int64_t>(z.Zeilen_Bytes) * z.Ho != groesse ||
        !z.Pixel || z.Pixel == q.Pixel)
        return Free_Bild(neu);
    k.quelle = q.Pixel + PACK_KOPF_GROESSE;
    k.ziel = z.Pixel;
    if (Entpacken(k) < 0) return Free_Bild(neu);
    z.Gepackt = 0;
    return ziel;
}

Pack_Kopf* Pack_Block(Pack_Kopf* kopf, const uint8_t* quelle, int32_t groesse)
{
    if (!quelle || groesse <= 0) return nullptr;
    Pack_Kopf* eigener = nullptr;
    if (!kopf) {
        void* p = Mem_Alloc(sizeof(Pack_Kopf));
        if (!p) return nullptr;
        kopf = eigener = new (p) Pack_Kopf{};
    }
    auto* aus = static_cast<uint8_t*>(Mem_Alloc(static_cast<uint32_t>(groesse)));
    if (!aus) {
        Mem_Free(eigener);
        return nullptr;
    }
    kopf->ungepackt = groesse;
    kopf->quelle = quelle;
    kopf->ziel = aus;
    int32_t tail = 0;
    int32_t n = Packen(quelle, aus, groesse, &tail);
    if (n <= 0 || n > groesse) {
        // Stored raw: the whole stream is the tail, which reads back unchanged.
        // (The buffer must then hold the data itself, not the packer's leftovers.)
        std::memcpy(aus, quelle, static_cast<size_t>(groesse));
        n = tail = groesse;
    }
    kopf->gepackt = n;
    kopf->tail = tail;
    return kopf;
}
