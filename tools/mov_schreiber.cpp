/*
 * Turns two pictures, a palette and sound into one movie frame of fixed size. Each cell, a 2 x 2
 * block taken from both pictures, is scored once, keeping the best pattern per number of colours.
 * One price per colour then decides all cells together: codes are chosen and packed at different
 * prices until colours plus packed codes fit the frame. Only then are the colours themselves
 * picked and written, so scoring and picking must agree on how a group's colour is found.
 */
#include "tools/mov_schreiber.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <unordered_map>

#include "media/movie.h"
#include "system/bytes.h"

namespace {

// ---- Packing ----------------------------------------------------------------

constexpr size_t LITERAL_MAX = 8192;   // n + 32 h + 1 with n 31 and h 255
constexpr size_t REPEAT_MIN = 4;
constexpr size_t REPEAT_MAX = 8195;    // n + 32 h + 4
constexpr size_t ABSTAND_MAX = 65535;
constexpr int HASH_BITS = 14;
constexpr int KETTE_MAX = 64;
constexpr size_t GENUG = 128;

// Long stretches are split at LITERAL_MAX, and n = 0 writes nothing, which Mov_Packen relies on
// when two repeats meet. The length is stored less one: 100 bytes give 99 = 3 * 32 + 3, so the
// head is 0x23, 0x03.
void Literale(std::vector<uint8_t>& out, const uint8_t* p, size_t n)
{
    while (n > 0) {
        size_t m = std::min(n, LITERAL_MAX);
        size_t r = m - 1;
        if (r < 32) {
            out.push_back(static_cast<uint8_t>(r));
        } else {
            out.push_back(static_cast<uint8_t>(0x20 | (r & 0x1F)));
            out.push_back(static_cast<uint8_t>(r >> 5));
        }
        out.insert(out.end(), p, p + m);
        p += m;
        n -= m;
    }
}

// Expects l from REPEAT_MIN to REPEAT_MAX and d, the gap between the end of the source and the
// output position, up to ABSTAND_MAX. Length 40 with gap 300 stores 36 = 1 * 32 + 4 and gives the
// bytes 0xA4, 0x01, 0x2C, 0x01.
void Wiederholung(std::vector<uint8_t>& out, size_t l, size_t d)
{
    size_t r = l - REPEAT_MIN;
    auto n = static_cast<uint8_t>(r & 0x1F);
    auto h = static_cast<uint8_t>(r >> 5);
    bool lang = h != 0;
    if (d <= 0xFF) {
        out.push_back(static_cast<uint8_t>((lang ? 0x60 : 0x40) | n));
        if (lang) out.push_back(h);
        out.push_back(static_cast<uint8_t>(d));
    } else {
        out.push_back(static_cast<uint8_t>((lang ? 0xA0 : 0x80) | n));
        if (lang) out.push_back(h);
        out.push_back(static_cast<uint8_t>(d));
        out.push_back(static_cast<uint8_t>(d >> 8));
    }
}

uint32_t Hash4(const uint8_t* p)
{
    // Reads four bytes, so callers first check that they exist. The top HASH_BITS bits of the
    // product index the head table.
    return (Lese_U32(p) * 2654435761u) >> (32 - HASH_BITS);
}

// ---- Cells ------------------------------------------------------------------

// Squared distance of two 6-bit palette colours.
uint32_t Abstand(const uint8_t* pal, uint8_t a, uint8_t b)
{
    if (a == b) return 0;
    int dr = pal[a * 3] - pal[b * 3];
    int dg = pal[a * 3 + 1] - pal[b * 3 + 1];
    int db = pal[a * 3 + 2] - pal[b * 3 + 2];
    return static_cast<uint32_t>(dr * dr + dg * dg + db * db);
}

// Lookup tables over the patterns, which are numbered from 1 so that 0 can mean "none". Each digit
// must be below 8, both for the key and for the second index of `gruppen`.
struct Muster_Index {
    std::unordered_map<uint32_t, int> code;  // digits base 8 -> code
    // Per code the pixels of each digit as a bit mask, and the digit count.
    uint8_t gruppen[MOVIE_MUSTER + 1][8] = {};
    int farben[MOVIE_MUSTER + 1] = {};
    Muster_Index()
    {
        for (int c = 1; c <= MOVIE_MUSTER; c++) {
            const uint8_t* p = Movie_Muster(c);
            code[Schluessel(p)] = c;
            farben[c] = Movie_Muster_Farben(c);
            for (int i = 0; i < 8; i++) gruppen[c][p[i]] |= static_cast<uint8_t>(1u << i);
        }
    }
    static uint32_t Schluessel(const uint8_t* p)
    {
        uint32_t s = 0;
        for (int i = 0; i < 8; i++) s = s * 8 + p[i];
        return s;
    }
};

const Muster_Index& Index()
{
    static const Muster_Index m;
    return m;
}

// Per cell, the best pattern for each number of colours 1..8 (code 0: none).
struct Zell_Wahl {
    // Both arrays are indexed by the number of colours, leaving slot 0 unused; an error means
    // something only where the code is not 0.
    std::array<uint32_t, 9> fehler{};
    std::array<uint8_t, 9> code{};
};

// Fills one slot per number of colours. An exact pattern takes slot k with error 0; without one,
// every pattern competes for its slot, and ties keep the lower code.
Zell_Wahl Zelle_Bewerten(const uint8_t px[8], const uint8_t* pal)
{
    Zell_Wahl w;
    // The cell's own pattern, digits in first-use order.
    uint8_t eigen[8];
    uint8_t farben[8];
    int k = 0;
    // Pixels 7, 7, 3, 7, 9, 3, 7, 7 become the digits 0, 0, 1, 0, 2, 1, 0, 0 with k = 3, so the
    // lookup depends on the grouping and not on the colours.
    for (int i = 0; i < 8; i++) {
        int j = 0;
        while (j < k && farben[j] != px[i]) j++;
        if (j == k) farben[k++] = px[i];
        eigen[i] = static_cast<uint8_t>(j);
    }
    auto it = Index().code.find(Muster_Index::Schluessel(eigen));
    int exakt = it == Index().code.end() ? 0 : it->second;
    if (exakt != 0) {
        w.code[static_cast<size_t>(k)] = static_cast<uint8_t>(exakt);
        w.fehler[static_cast<size_t>(k)] = 0;
        if (k == 1) return w;
    }
    uint32_t d[8][8];
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 8; j++) d[i][j] = Abstand(pal, px[i], px[j]);
    // The error of one group of pixels sharing a colour: that of the member
    // nearest to the others. The patterns share their groups, so each group's
    // error is worked out once per cell.
    uint32_t gruppe[256];
    bool bekannt[256] = {};
    auto gruppen_fehler = [&](uint8_t maske) {
        if (bekannt[maske]) return gruppe[maske];
        uint32_t best = UINT32_MAX;
        for (int m = 0; m < 8; m++) {
            if (!(maske >> m & 1)) continue;
            uint32_t s = 0;
            for (int i = 0; i < 8; i++)
                if (maske >> i & 1) s += d[i][m];
            best = std::min(best, s);
        }
        bekannt[maske] = true;
        gruppe[maske] = best;
        return best;
    };
    const Muster_Index& ix = Index();
    for (int c = 1; c <= MOVIE_MUSTER; c++) {
        int kc = ix.farben[c];
        // With an exact match at k colours, a pattern of as many or more can only cost the same or
        // more, so just the smaller ones are scored.
        if (exakt != 0 && kc >= k) continue;
        uint32_t summe = 0;
        for (int g = 0; g < kc; g++) summe += gruppen_fehler(ix.gruppen[c][g]);
        auto ks = static_cast<size_t>(kc);
        if (w.code[ks] == 0 || summe < w.fehler[ks]) {
            w.code[ks] = static_cast<uint8_t>(c);
            w.fehler[ks] = summe;
        }
    }
    return w;
}

// The colours a chosen pattern takes from the cell: per digit the member pixel
// nearest to the rest of its group.
void Farben_Fuer(const uint8_t px[8], const uint8_t* pal, int code, std::vector<uint8_t>& out)
{
    const uint8_t* p = Movie_Muster(code);
    int kc = Movie_Muster_Farben(code);
    // The sums are those of `gruppen_fehler` in Zelle_Bewerten, so the colours written carry the
    // error that was scored. Colours go out in digit order, as many as Movie_Muster_Farben
    // reports, which is the count the budget was checked with.
    for (int g = 0; g < kc; g++) {
        uint32_t best = UINT32_MAX;
        uint8_t farbe = 0;
        for (int m = 0; m < 8; m++) {
            if (p[m] != g) continue;
            uint32_t s = 0;
            for (int i = 0; i < 8; i++)
                if (p[i] == g) s += Abstand(pal, px[i], px[m]);
            if (s < best) {
                best = s;
                farbe = px[m];
            }
        }
        out.push_back(farbe);
    }
}

// Cheapest pattern of a cell at the price `lambda` per colour.
int Waehle(const Zell_Wahl& w, double lambda, uint32_t* fehler)
{
    double best = 0;
    int wahl = 0;
    for (size_t k = 1; k <= 8; k++) {
        if (w.code[k] == 0) continue;
        // With error 50 at 2 colours and 0 at 4, a price of 10 gives 70 against 40 and keeps 4; a
        // price of 30 gives 110 against 120 and takes 2. Ties go to fewer colours.
        double kosten = static_cast<double>(w.fehler[k]) + lambda * static_cast<double>(k);
        if (wahl == 0 || kosten < best) {
            best = kosten;
            wahl = static_cast<int>(k);
        }
    }
    if (fehler) *fehler = w.fehler[static_cast<size_t>(wahl)];
    return w.code[static_cast<size_t>(wahl)];
}

}  // namespace

// Greedy packing: at each position the longest repeat found is taken, else the byte joins the
// pending literals that begin at `offen`. `kopf` holds the newest position per hash and `kette`
// links each position to the one before it with the same hash. Ten equal bytes become four
// literals, a repeat of four with gap 0, and two literals, since a source may not overlap its
// output.
std::vector<uint8_t> Mov_Packen(const uint8_t* daten, size_t n)
{
    std::vector<uint8_t> out;
    std::vector<int32_t> kopf(size_t{1} << HASH_BITS, -1);
    std::vector<int32_t> kette(n, -1);
    size_t pos = 0, offen = 0;
    auto eintragen = [&](size_t i) {
        // The last three positions have no four bytes to hash.
        if (i + 4 > n) return;
        uint32_t h = Hash4(daten + i);
        kette[i] = kopf[h];
        kopf[h] = static_cast<int32_t>(i);
    };
    while (pos < n) {
        size_t best_l = 0, best_o = 0;
        auto pruefen = [&](size_t oq) {
            // The repeat's source must end at or before the output position.
            size_t grenze = std::min({pos - oq, n - pos, REPEAT_MAX});
            size_t l = 0;
            while (l < grenze && daten[oq + l] == daten[pos + l]) l++;
            // The gap is counted from the end of the source, so a longer match can bring a distant
            // source within reach.
            if (l >= REPEAT_MIN && pos - oq - l <= ABSTAND_MAX && l > best_l) {
                best_l = l;
                best_o = oq;
            }
        };
        // Inside a run of one byte the run's own start gives the longest repeat
        // (the chain holds its newest positions first).
        if (pos > 0 && pos < n && daten[pos - 1] == daten[pos]) {
            size_t r = pos - 1;
            while (r > 0 && pos - r < REPEAT_MAX && daten[r - 1] == daten[pos]) r--;
            pruefen(r);
        }
        if (pos + REPEAT_MIN <= n) {
            int32_t o = kopf[Hash4(daten + pos)];
            // A repeat this long is good enough; one that reaches the end cannot grow.
            size_t genug = std::min({n - pos, REPEAT_MAX, GENUG});
            for (int schritt = 0; o >= 0 && schritt < KETTE_MAX && best_l < genug;
                 schritt++, o = kette[static_cast<size_t>(o)]) {
                auto oq = static_cast<size_t>(o);
                // Positions in the chain only get older, and beyond this distance even the longest
                // repeat leaves too large a gap, so the search can stop.
                if (pos - oq > ABSTAND_MAX + REPEAT_MAX) break;
                pruefen(oq);
            }
        }
        if (best_l >= REPEAT_MIN) {
            Literale(out, daten + offen, pos - offen);
            Wiederholung(out, best_l, pos - best_o - best_l);
            // Positions inside the repeat are entered too, so that later repeats can start there.
            for (size_t i = 0; i < best_l; i++) eintragen(pos + i);
            pos += best_l;
            offen = pos;
        } else {
            eintragen(pos);
            pos++;
        }
    }
    Literale(out, daten + offen, pos - offen);
    return out;
}

std::vector<uint8_t> Mov_Frame_Kodieren(const Mov_Frame_Quelle& q, uint64_t* fehler)
{
    static const uint8_t schwarz[768] = {};
    // Without a palette every colour counts as black, so all errors are 0 and each cell takes the
    // fewest colours.
    const uint8_t* pal = q.palette ? q.palette : schwarz;
    std::vector<std::array<uint8_t, 8>> pixel(MOVIE_ZELLEN);
    std::vector<Zell_Wahl> wahl(MOVIE_ZELLEN);
    for (int i = 0; i < MOVIE_ZELLEN; i++) {
        // Cells run 160 to a row: cell 161 starts at x 2, y 2. Pixels 0 to 3 come from picture 1
        // and 4 to 7 from picture 2, both of which must be given.
        int x = 2 * (i % 160), y = 2 * (i / 160);
        auto& px = pixel[static_cast<size_t>(i)];
        const uint8_t* bilder[2] = {q.bild1, q.bild2};
        for (int b = 0; b < 2; b++) {
            const uint8_t* z = bilder[b] + y * MOVIE_BREITE + x;
            px[b * 4 + 0] = z[0];
            px[b * 4 + 1] = z[1];
            px[b * 4 + 2] = z[MOVIE_BREITE];
            px[b * 4 + 3] = z[MOVIE_BREITE + 1];
        }
        wahl[static_cast<size_t>(i)] = Zelle_Bewerten(px.data(), pal);
    }

    std::vector<uint8_t> codes(MOVIE_ZELLEN);
    std::vector<uint8_t> gepackt;
    // Besides telling whether the price fits, each call overwrites `codes` and `gepackt`, so the
    // last call decides what the frame holds.
    auto versuchen = [&](double lambda) {
        size_t a = 0;
        for (size_t i = 0; i < codes.size(); i++) {
            codes[i] = static_cast<uint8_t>(Waehle(wahl[i], lambda, nullptr));
            a += static_cast<size_t>(Movie_Muster_Farben(codes[i]));
        }
        gepackt = Mov_Packen(codes.data(), codes.size());
        return a + gepackt.size() <= MOVIE_STROM_MAX;
    };
    // The exact choice when it fits; else the smallest price per colour that
    // fits (code 1 everywhere, at most 16,000 colours, always does).
    if (!versuchen(0.0)) {
        double unten = 0.0, oben = 1.0;
        while (!versuchen(oben)) {
            unten = oben;
            oben *= 4.0;
        }
        // `oben` is always a price that fitted and `unten` one that did not; each step halves the
        // distance between them.
        for (int schritt = 0; schritt < 18; schritt++) {
            double mitte = (unten + oben) / 2;
            if (versuchen(mitte))
                oben = mitte;
            else
                unten = mitte;
        }
        // The last step may have tried a price that failed, so the fitting one is run again to
        // restore its codes and packed bytes.
        versuchen(oben);
    }

    std::vector<uint8_t> farben;
    farben.reserve(MOVIE_STROM_MAX);
    uint64_t summe = 0;
    for (size_t i = 0; i < codes.size(); i++) {
        Farben_Fuer(pixel[i].data(), pal, codes[i], farben);
        uint32_t f = 0;
        // A code has one fixed number of colours and so can match one slot at most.
        for (size_t k = 1; k <= 8; k++)
            if (wahl[i].code[k] == codes[i]) f = wahl[i].fehler[k];
        summe += f;
    }
    if (fehler) *fehler = summe;

    std::vector<uint8_t> frame(MOVIE_FRAME_BYTES, 0);
    Schreibe_U16(frame.data(), static_cast<uint16_t>(farben.size()));
    Schreibe_U16(frame.data() + 2, static_cast<uint16_t>(gepackt.size()));
    // Entry 0 is not stored, hence the skip of three bytes. The packed codes follow the colours
    // directly, so their start depends on the first length in the header.
    std::memcpy(frame.data() + MOVIE_PALETTE_OFS, pal + 3, MOVIE_PALETTE_BYTES);
    std::memcpy(frame.data() + MOVIE_FARBEN_OFS, farben.data(), farben.size());
    std::memcpy(frame.data() + MOVIE_FARBEN_OFS + farben.size(), gepackt.data(), gepackt.size());
    // 0x80 is the midpoint of unsigned 8-bit samples, that is silence.
    if (q.ton)
        std::memcpy(frame.data() + MOVIE_TON_OFS, q.ton, MOVIE_TON_BYTES);
    else
        std::memset(frame.data() + MOVIE_TON_OFS, 0x80, MOVIE_TON_BYTES);
    return frame;
}
