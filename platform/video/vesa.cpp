#include "platform/video/vesa.h"

#include <sys/mman.h>
#if defined(__SSE2__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/host/host.h"

namespace {

constexpr uint32_t FENSTER = 0xA0000;        // the bank window, 64 KB
constexpr uint32_t FENSTER_GROESSE = 0x10000;
constexpr uint32_t ROM = 0xC0000;            // the video BIOS, 32 KB
constexpr uint32_t ROM_GROESSE = 0x8000;
constexpr uint16_t ROM_SEGMENT = 0xC000;
// Where the BIOS keeps what it hands out by far pointer.
constexpr uint16_t ROM_OEM = 0x0100;         // OEM text
constexpr uint16_t ROM_MODI = 0x0200;        // mode list, ended by 0xFFFF
constexpr uint16_t ROM_PM_TABELLE = 0x0400;  // protected-mode interface table
constexpr uint16_t ROM_PM_FENSTER = 0x0410;  // entry of the window function
constexpr uint16_t ROM_PM_START = 0x0420;    // display start (not supported)
constexpr uint16_t ROM_PM_PALETTE = 0x0430;  // palette (not supported)

// Frame rate of the display and the length of its vertical blank.
constexpr uint64_t BILD_US_VESA = 16667;
constexpr uint64_t BILD_US_VGA = 14286;
constexpr uint64_t AUSTAST_US = 1400;
// Presentation pace: at most about 60 frames a second. A page that has not
// changed for a while is looked at less often: comparing it is most of what a
// screen waiting for the player costs.
constexpr uint64_t PRESENT_ABSTAND_US = 16000;
constexpr uint64_t PRESENT_RUHE_US = 50000;
constexpr int PRESENT_RUHIG_AB = 30;  // unchanged checks in a row
// Changed rows are handed over in at most this many bands; a gap of fewer
// unchanged rows than PRESENT_LUECKE does not split a band.
constexpr int PRESENT_BAENDER = 8;
constexpr int PRESENT_LUECKE = 16;

struct Karten_Zustand {
    bool eingebaut = false;
    Vesa_Karte karte;
    uint8_t* lfb = nullptr;       // all of video memory, linear
    uint32_t groesse = 0;         // video memory in bytes
    uint32_t abbildung = 0;       // bytes mapped (memory plus a window's slack)
    uint8_t* fenster = nullptr;   // the 64 KB window: a copy of one bank
    uint32_t fenster_ab = 0;      // where in video memory that bank starts
    // Someone holds a pointer into video memory (Vesa_Speicher, the linear
    // frame buffer) and may write there behind the window. From then on the
    // window is merged instead of copied back: only the bytes written through
    // it since the last sync overwrite the bank (`stand` is the bank as the
    // window got it).
    bool lfb_offen = false;
    std::vector<uint8_t> stand;
    uint8_t rom[ROM_GROESSE] = {};
    Vesa_Anzeige anzeige;
    uint8_t dac[768] = {};
    uint8_t dac_schreib = 0, dac_lese = 0;
    int dac_komp_schreib = 0, dac_komp_lese = 0;
    uint64_t wechsel = 0;
    Real_Speicher_Fn real_speicher = nullptr;

    // presentation
    std::vector<uint8_t> schatten;
    uint8_t schatten_dac[768] = {};
    Vesa_Anzeige gezeigt;
    bool je_gezeigt = false;
    uint64_t letzte_pruefung = 0;
    int unveraendert = 0;  // checks in a row that found the page as shown
};

Karten_Zustand& K()
{
    static Karten_Zustand k;
    return k;
}

void Put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v)
{
    Put16(p, static_cast<uint16_t>(v));
    Put16(p + 2, static_cast<uint16_t>(v >> 16));
}

uint16_t Ax(const Real_Regs& r) { return static_cast<uint16_t>(r.eax); }
void Set_Ax(Real_Regs& r, uint16_t v) { r.eax = (r.eax & 0xFFFF0000u) | v; }
uint8_t Bl(const Real_Regs& r) { return static_cast<uint8_t>(r.ebx); }
uint8_t Bh(const Real_Regs& r) { return static_cast<uint8_t>(r.ebx >> 8); }

int Bytes_Pro_Pixel(int bits) { return (bits + 7) / 8; }
int Zeilen_Bytes(const Vesa_Modus& m)
{
    return m.zeilen_bytes ? m.zeilen_bytes : m.breite * Bytes_Pro_Pixel(m.bits);
}

const Vesa_Modus* Finde_Modus(uint16_t nummer)
{
    for (const Vesa_Modus& m : K().karte.modi)
        if (m.nummer == nummer) return &m;
    return nullptr;
}

// The window and its bank agree again: what was written through the window
// reaches video memory. Bank switches, mode sets, the presentation and
// Vesa_Speicher sync; between them the window is the bank for the game that
// writes through it. (Mapping the bank's pages into the window at every switch
// instead cost a system call and sixteen page faults per 64 KB: several times
// the copy.)
void Fenster_Zurueck()
{
    auto& k = K();
    uint8_t* bank = k.lfb + k.fenster_ab;  // the slack behind memory takes a bank at its end whole
    if (!k.lfb_offen) {
        std::memcpy(bank, k.fenster, FENSTER_GROESSE);
        return;
    }
    // eight bytes at a time: most of them are unchanged
    for (uint32_t i = 0; i < FENSTER_GROESSE; i += 8) {
        uint64_t f, s;
        std::memcpy(&f, k.fenster + i, 8);
        std::memcpy(&s, k.stand.data() + i, 8);
        if (f == s) continue;
        for (uint32_t j = i; j < i + 8; j++)
            if (k.fenster[j] != k.stand[j]) bank[j] = k.fenster[j];
    }
}

// Loads the bank at `offset` into the window.
void Fenster_Laden(uint32_t offset)
{
    auto& k = K();
    k.fenster_ab = offset;
    std::memcpy(k.fenster, k.lfb + offset, FENSTER_GROESSE);
    if (k.lfb_offen) std::memcpy(k.stand.data(), k.fenster, FENSTER_GROESSE);
}

// Puts the bank at byte `offset` into the window, the one there written back
// first. False when the bank lies outside video memory.
bool Bank_Einblenden(uint32_t offset)
{
    auto& k = K();
    if (offset >= k.groesse) return false;
    Fenster_Zurueck();
    Fenster_Laden(offset);
    return true;
}

// Window and video memory agree both ways, for a look at the page. Nothing
// to do when neither side changed since the last sync (two compares instead
// of three copies).
void Abgleichen()
{
    auto& k = K();
    if (!k.lfb_offen) {
        Fenster_Zurueck();
        return;
    }
    if (std::memcmp(k.fenster, k.stand.data(), FENSTER_GROESSE) == 0 &&
        std::memcmp(k.lfb + k.fenster_ab, k.stand.data(), FENSTER_GROESSE) == 0)
        return;
    Bank_Einblenden(k.fenster_ab);
}

// Video memory as it stands, with the window written back; for whoever reads
// or writes it directly from now on (see lfb_offen). In a linear mode nothing
// draws through the window, and tests that look at video memory pixel by
// pixel call this for each: the window then waits for its next bank switch.
uint8_t* Speicher_Offen()
{
    auto& k = K();
    if (!k.lfb_offen) {
        Fenster_Zurueck();
        k.lfb_offen = true;
        k.stand.assign(k.fenster, k.fenster + FENSTER_GROESSE);
    } else if (!k.anzeige.linear) {
        Abgleichen();
    }
    return k.lfb;
}

// Video memory cleared (a mode set without the keep bit): the window's old
// bytes are gone with it.
void Speicher_Loeschen()
{
    auto& k = K();
    std::memset(k.lfb, 0, k.groesse);
    Fenster_Laden(0);
}

void Rom_Aufbauen()
{
    auto& k = K();
    std::memset(k.rom, 0, sizeof k.rom);
    const char* oem = "Elfmark VGA/VESA";
    std::memcpy(k.rom + ROM_OEM, oem, std::strlen(oem) + 1);
    uint8_t* p = k.rom + ROM_MODI;
    for (const Vesa_Modus& m : k.karte.modi) {
        Put16(p, m.nummer);
        p += 2;
    }
    Put16(p, 0xFFFF);
    // protected-mode interface: offsets from the table's start
    uint8_t* t = k.rom + ROM_PM_TABELLE;
    Put16(t + 0, ROM_PM_FENSTER - ROM_PM_TABELLE);
    Put16(t + 2, ROM_PM_START - ROM_PM_TABELLE);
    Put16(t + 4, ROM_PM_PALETTE - ROM_PM_TABELLE);
    Put16(t + 6, 0);
    k.rom[ROM_PM_FENSTER] = 0xC3;  // what is there matters not: the call is emulated
}

void Modus_Setzen_Text()
{
    auto& k = K();
    k.anzeige = Vesa_Anzeige{};
}

void Vbe_Controller_Info(Real_Regs& r)
{
    auto& k = K();
    uint32_t adr = static_cast<uint32_t>(r.es) * 16 + (r.edi & 0xFFFF);
    uint8_t* b = Vesa_Real_Ptr(adr, 256);
    if (!b) {
        Set_Ax(r, 0x014F);
        return;
    }
    bool vbe2 = std::memcmp(b, "VBE2", 4) == 0;
    uint8_t* b2 = vbe2 ? Vesa_Real_Ptr(adr, 512) : nullptr;
    std::memset(b, 0, vbe2 && b2 ? 512 : 256);
    std::memcpy(b, "VESA", 4);
    Put16(b + 0x04, 0x0200);
    Put16(b + 0x06, ROM_OEM);
    Put16(b + 0x08, ROM_SEGMENT);
    Put32(b + 0x0A, 0);  // capabilities: DAC fixed at 6 bits
    Put16(b + 0x0E, ROM_MODI);
    Put16(b + 0x10, ROM_SEGMENT);
    Put16(b + 0x12, static_cast<uint16_t>(k.groesse / 65536));
    Set_Ax(r, 0x004F);
}

void Vbe_Mode_Info(Real_Regs& r)
{
    auto& k = K();
    const Vesa_Modus* m = Finde_Modus(static_cast<uint16_t>(r.ecx & 0x3FFF));
    uint32_t adr = static_cast<uint32_t>(r.es) * 16 + (r.edi & 0xFFFF);
    uint8_t* b = Vesa_Real_Ptr(adr, 256);
    if (!m || !b) {
        Set_Ax(r, 0x014F);
        return;
    }
    std::memset(b, 0, 256);
    uint16_t attr = 0x001A;  // colour graphics mode with extended information
    if (m->unterstuetzt) attr |= 0x0001;
    if (m->linear) attr |= 0x0080;
    Put16(b + 0x00, attr);
    b[0x02] = 0x07;  // window A: exists, readable, writable
    b[0x03] = 0x00;  // no window B
    Put16(b + 0x04, static_cast<uint16_t>(k.karte.granularitaet_kb));
    Put16(b + 0x06, 64);
    Put16(b + 0x08, 0xA000);
    Put16(b + 0x0A, 0);
    Put16(b + 0x0C, ROM_PM_FENSTER);
    Put16(b + 0x0E, ROM_SEGMENT);
    Put16(b + 0x10, static_cast<uint16_t>(Zeilen_Bytes(*m)));
    Put16(b + 0x12, static_cast<uint16_t>(m->breite));
    Put16(b + 0x14, static_cast<uint16_t>(m->hoehe));
    b[0x16] = 8;
    b[0x17] = 16;
    b[0x18] = 1;
    b[0x19] = static_cast<uint8_t>(m->bits);
    b[0x1A] = 1;
    b[0x1B] = m->bits == 8 ? 4 : 6;  // packed pixel or direct colour
    b[0x1D] = 0;
    b[0x1E] = 1;
    if (m->bits == 16) {
        const uint8_t f[] = {5, 11, 6, 5, 5, 0, 0, 0};
        std::memcpy(b + 0x1F, f, sizeof f);
    } else if (m->bits == 15) {
        const uint8_t f[] = {5, 10, 5, 5, 5, 0, 1, 15};
        std::memcpy(b + 0x1F, f, sizeof f);
    }
    if (m->linear) Put32(b + 0x28, VESA_LFB_PHYSISCH);
    Set_Ax(r, 0x004F);
}

void Vbe_Set_Mode(Real_Regs& r)
{
    auto& k = K();
    uint16_t bx = static_cast<uint16_t>(r.ebx);
    const Vesa_Modus* m = Finde_Modus(bx & 0x3FFF);
    bool linear = (bx & 0x4000) != 0;
    if (!m || !m->unterstuetzt || (linear && !m->linear) ||
        static_cast<uint64_t>(Zeilen_Bytes(*m)) * static_cast<uint64_t>(m->hoehe) > k.groesse) {
        Set_Ax(r, 0x014F);
        return;
    }
    if (!(bx & 0x8000))
        Speicher_Loeschen();
    else
        Bank_Einblenden(0);
    k.anzeige = Vesa_Anzeige{};
    k.anzeige.grafik = true;
    k.anzeige.modus = m->nummer;
    k.anzeige.breite = m->breite;
    k.anzeige.hoehe = m->hoehe;
    k.anzeige.bits = m->bits;
    k.anzeige.zeilen_bytes = Zeilen_Bytes(*m);
    k.anzeige.linear = linear;
    Set_Ax(r, 0x004F);
}

// 4F05h and the protected-mode window function alike.
void Fenster_Steuern(Real_Regs& r)
{
    auto& k = K();
    uint8_t fenster = Bl(r);
    if (!k.anzeige.grafik || fenster != 0) {  // the card has window A only
        Set_Ax(r, 0x014F);
        return;
    }
    if (Bh(r) == 1) {
        r.edx = (r.edx & 0xFFFF0000u) | k.anzeige.bank[fenster];
        Set_Ax(r, 0x004F);
        return;
    }
    if (Bh(r) != 0) {
        Set_Ax(r, 0x014F);
        return;
    }
    uint16_t bank = static_cast<uint16_t>(r.edx);
    uint32_t offset = static_cast<uint32_t>(bank) * k.karte.granularitaet_kb * 1024;
    if (!Bank_Einblenden(offset)) {
        Set_Ax(r, 0x014F);
        return;
    }
    k.anzeige.bank[fenster] = bank;
    k.wechsel++;
    Set_Ax(r, 0x004F);
}

void Vbe_PM_Interface(Real_Regs& r)
{
    auto& k = K();
    if (!k.karte.pm_fenster || Bl(r) != 0) {
        Set_Ax(r, 0x014F);
        return;
    }
    r.es = ROM_SEGMENT;
    r.edi = (r.edi & 0xFFFF0000u) | ROM_PM_TABELLE;
    r.ecx = (r.ecx & 0xFFFF0000u) | (ROM_PM_PALETTE + 16 - ROM_PM_TABELLE);
    Set_Ax(r, 0x004F);
}

void Stelle_Sicher()
{
    if (!K().eingebaut) Vesa_Einbauen(Vesa_Standard_Karte());
}

uint64_t Bild_Dauer()
{
    const auto& a = K().anzeige;
    return a.grafik && a.modus == 0x13 ? BILD_US_VGA : BILD_US_VESA;
}

void Present_Quelle(void*) { Vesa_Present_Check(Host_Video_Sofort()); }

// RGB565 and RGB555 to 0x00RRGGBB, the low bits filled from the high ones so
// that white stays white (the rest of a row after the blocks of eight below).
inline uint32_t Rgb_Aus_565(uint16_t c)
{
    auto gb = static_cast<uint16_t>(((c << 5) & 0xFC00) | ((c >> 1) & 0x0300) | ((c << 3) & 0xF8) | ((c >> 2) & 0x07));
    auto r = static_cast<uint16_t>(((c >> 8) & 0xF8) | (c >> 13));
    return (static_cast<uint32_t>(r) << 16) | gb;
}
inline uint32_t Rgb_Aus_555(uint16_t c)
{
    auto gb = static_cast<uint16_t>(((c << 6) & 0xF800) | ((c << 1) & 0x0700) | ((c << 3) & 0xF8) | ((c >> 2) & 0x07));
    auto r = static_cast<uint16_t>(((c >> 7) & 0xF8) | ((c >> 12) & 0x07));
    return (static_cast<uint32_t>(r) << 16) | gb;
}
// One pixel wherever it lies (rows need not start on an even address).
inline uint32_t Pixel_Aus(const uint8_t* p, bool rgb565)
{
    auto c = static_cast<uint16_t>(p[0] | (p[1] << 8));
    return rgb565 ? Rgb_Aus_565(c) : Rgb_Aus_555(c);
}

// Whether the wide conversion may be used where the processor has it (the
// narrow one stays reachable for its tests on such a processor).
bool& Breit_Erlaubt()
{
    static bool erlaubt = true;
    return erlaubt;
}

// A row of 16- or 15-bit pixels to 0x00RRGGBB. The window takes a whole page
// up to 60 times a second, so eight pixels go at once: each field is moved to
// the top bits of a word (by a mask, or a shift for blue) and widened to 8 bits
// by the high half of one multiply (x * 33 / 4 for 5 bits, x * 65 / 16 for 6
// bits: the same as repeating the high bits below), then green-blue and red
// words are interleaved into the 32-bit pixels. Plain SSE2, which every x86-64
// has; its 128-bit lanes also suit the processors that split wider ones.
#if defined(__SSE2__)
struct Wandel_Konstanten {
    __m128i maske_r, maske_g, mal_r, mal_g, mal_b;
    explicit Wandel_Konstanten(bool rgb565)
        : maske_r(_mm_set1_epi16(static_cast<int16_t>(rgb565 ? 0xF800 : 0x7C00))),
          maske_g(_mm_set1_epi16(static_cast<int16_t>(rgb565 ? 0x07E0 : 0x03E0))),
          mal_r(_mm_set1_epi16(static_cast<int16_t>(rgb565 ? 264 : 528))),
          mal_g(_mm_set1_epi16(static_cast<int16_t>(rgb565 ? 8320 : 16896))),
          mal_b(_mm_set1_epi16(264))  // blue sits in bits 11-15 after the shift
    {
    }
};

// Eight pixels in c to 0x00RRGGBB: the first four in lo, the others in hi.
inline void Acht_Wandeln(const Wandel_Konstanten& k, __m128i c, __m128i& lo, __m128i& hi)
{
    __m128i r = _mm_mulhi_epu16(_mm_and_si128(c, k.maske_r), k.mal_r);
    __m128i g = _mm_slli_epi16(_mm_mulhi_epu16(_mm_and_si128(c, k.maske_g), k.mal_g), 8);
    __m128i b = _mm_mulhi_epu16(_mm_slli_epi16(c, 11), k.mal_b);
    __m128i gb = _mm_or_si128(g, b);
    lo = _mm_unpacklo_epi16(gb, r);
    hi = _mm_unpackhi_epi16(gb, r);
}

void Wandeln_16_Sse2(const uint8_t* q, uint32_t* ziel, int n, bool rgb565)
{
    const Wandel_Konstanten k(rgb565);
    auto laden = [q](int i) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + 2 * i)); };
    auto speichern = [ziel](int i, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + i), v); };
    int i = 0;
    // 32 pixels a step, all loads before the stores: a load that follows a
    // store to an address equal in its low 12 bits waits for it
    for (; i + 32 <= n; i += 32) {
        __m128i c0 = laden(i), c1 = laden(i + 8), c2 = laden(i + 16), c3 = laden(i + 24);
        __m128i a0, a1, b0, b1, d0, d1, e0, e1;
        Acht_Wandeln(k, c0, a0, a1);
        Acht_Wandeln(k, c1, b0, b1);
        Acht_Wandeln(k, c2, d0, d1);
        Acht_Wandeln(k, c3, e0, e1);
        speichern(i, a0);
        speichern(i + 4, a1);
        speichern(i + 8, b0);
        speichern(i + 12, b1);
        speichern(i + 16, d0);
        speichern(i + 20, d1);
        speichern(i + 24, e0);
        speichern(i + 28, e1);
    }
    for (; i + 8 <= n; i += 8) {
        __m128i lo, hi;
        Acht_Wandeln(k, laden(i), lo, hi);
        speichern(i, lo);
        speichern(i + 4, hi);
    }
    for (; i < n; i++) ziel[i] = Pixel_Aus(q + 2 * i, rgb565);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// The same sixteen pixels at a time on processors with AVX2 (the SSE2 loop is
// bound by its instruction count, not by memory: twice the width is nearly
// twice the speed). Its 128-bit halves work apart, so the 64-bit quarters of
// each load are swapped into the order 0, 2, 1, 3 first: the interleave then
// leaves pixels 0-7 in one result and 8-15 in the other. Written without
// lambdas or helpers, which would not share this function's instruction set.
#define ELF_AVX2 1
__attribute__((target("avx2"))) void Wandeln_16_Avx2(const uint8_t* q, uint32_t* ziel, int n, bool rgb565)
{
    const __m256i maske_r = _mm256_set1_epi16(static_cast<int16_t>(rgb565 ? 0xF800 : 0x7C00));
    const __m256i maske_g = _mm256_set1_epi16(static_cast<int16_t>(rgb565 ? 0x07E0 : 0x03E0));
    const __m256i mal_r = _mm256_set1_epi16(static_cast<int16_t>(rgb565 ? 264 : 528));
    const __m256i mal_g = _mm256_set1_epi16(static_cast<int16_t>(rgb565 ? 8320 : 16896));
    const __m256i mal_b = _mm256_set1_epi16(264);
    // blocks of 32 and one of 16, the loads of a step before its stores (see above)
    int i = 0;
    for (int schritt = 32; schritt >= 16; schritt -= 16) {
        const int teile = schritt / 16;
        for (; i + schritt <= n; i += schritt) {
            __m256i c[2], lo[2], hi[2];
            for (int t = 0; t < teile; t++)
                c[t] = _mm256_permute4x64_epi64(
                    _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + 2 * (i + 16 * t))), 0xD8);
            for (int t = 0; t < teile; t++) {
                __m256i r = _mm256_mulhi_epu16(_mm256_and_si256(c[t], maske_r), mal_r);
                __m256i g = _mm256_slli_epi16(_mm256_mulhi_epu16(_mm256_and_si256(c[t], maske_g), mal_g), 8);
                __m256i b = _mm256_mulhi_epu16(_mm256_slli_epi16(c[t], 11), mal_b);
                __m256i gb = _mm256_or_si256(g, b);
                lo[t] = _mm256_unpacklo_epi16(gb, r);
                hi[t] = _mm256_unpackhi_epi16(gb, r);
            }
            for (int t = 0; t < teile; t++) {
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(ziel + i + 16 * t), lo[t]);
                _mm256_storeu_si256(reinterpret_cast<__m256i*>(ziel + i + 16 * t + 8), hi[t]);
            }
        }
    }
    for (; i < n; i++) ziel[i] = Pixel_Aus(q + 2 * i, rgb565);
    // The upper halves of the vector registers are cleared before plain SSE
    // code runs again (the compiler leaves this to us under a target
    // attribute): left dirty, they made every SSE instruction after it,
    // memcpy's and the narrow loop's, three times slower.
    _mm256_zeroupper();
}
#endif

void Wandeln_16(const uint8_t* q, uint32_t* ziel, int n, bool rgb565)
{
#if defined(ELF_AVX2)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && Breit_Erlaubt()) {
        Wandeln_16_Avx2(q, ziel, n, rgb565);
        return;
    }
#endif
    Wandeln_16_Sse2(q, ziel, n, rgb565);
}
#else
void Wandeln_16(const uint8_t* q, uint32_t* ziel, int n, bool rgb565)
{
    for (int i = 0; i < n; i++) ziel[i] = Pixel_Aus(q + 2 * i, rgb565);
}
#endif

// The columns [x_von, x_bis) of a row of `pixel` pixels outside which the
// two rows are the same, widened to whole blocks of 32 pixels so that the
// conversion keeps to its wide steps. The rows are known to differ.
void Geaenderte_Spalten(const uint8_t* alt, const uint8_t* neu, size_t pixel, int pixel_bytes, int& x_von, int& x_bis)
{
    constexpr size_t BLOCK = 32;
    const size_t block_bytes = BLOCK * static_cast<size_t>(pixel_bytes);
    const size_t bloecke = (pixel + BLOCK - 1) / BLOCK;
    auto gleich = [&](size_t blk) {
        const size_t ab = blk * block_bytes;
        const size_t n = std::min(block_bytes, pixel * static_cast<size_t>(pixel_bytes) - ab);
        return std::memcmp(alt + ab, neu + ab, n) == 0;
    };
    size_t von = 0, bis = bloecke;
    while (von < bis && gleich(von)) von++;
    while (bis > von && gleich(bis - 1)) bis--;
    if (von == bis) {
        // the difference lies past the visible width (the row's padding):
        // nothing to show; the shadow takes the whole row all the same
        von = 0;
        bis = std::min<size_t>(1, bloecke);
    }
    x_von = static_cast<int>(von * BLOCK);
    x_bis = static_cast<int>(std::min(bis * BLOCK, pixel));
}

// 6-bit DAC component to 8 bits.
uint32_t Dac8(uint8_t v)
{
    v &= 63;
    return static_cast<uint32_t>((v << 2) | (v >> 4));
}

}  // namespace

Vesa_Karte Vesa_Standard_Karte()
{
    Vesa_Karte k;
    k.modi = {
        {0x101, 640, 480, 8, true, true, 0},  {0x110, 640, 480, 15, true, true, 0},
        {0x111, 640, 480, 16, true, true, 0}, {0x103, 800, 600, 8, true, true, 0},
        {0x113, 800, 600, 15, true, true, 0}, {0x114, 800, 600, 16, true, true, 0},
    };
    return k;
}

void Vesa_Einbauen(const Vesa_Karte& karte)
{
    auto& k = K();
    const uint32_t alt = k.abbildung;
    k.karte = karte;
    k.karte.granularitaet_kb = std::clamp<uint32_t>(karte.granularitaet_kb, 4, 64);
    k.groesse = std::max<uint32_t>(karte.speicher_kb, 256) * 1024;
    // one window's slack behind the memory, so that a bank near its end copies whole
    k.abbildung = k.groesse + FENSTER_GROESSE;
    if (k.lfb && alt == k.abbildung) {
        // a card of the same memory takes the pages already there, cleared: a
        // fresh mapping faults each of them in again at the first mode set
        std::memset(k.lfb, 0, k.abbildung);
    } else {
        if (k.lfb) munmap(k.lfb, alt);
        void* p = mmap(nullptr, k.abbildung, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) std::abort();
        k.lfb = static_cast<uint8_t*>(p);
    }
    if (!k.fenster) {
        // one place for the life of the process: the screen driver keeps its address
        static uint8_t fenster[FENSTER_GROESSE];
        k.fenster = fenster;
    }
    k.lfb_offen = false;
    k.stand.clear();
    Fenster_Laden(0);
    Rom_Aufbauen();
    std::memset(k.dac, 0, sizeof k.dac);
    k.dac_schreib = k.dac_lese = 0;
    k.dac_komp_schreib = k.dac_komp_lese = 0;
    k.wechsel = 0;
    Modus_Setzen_Text();
    k.je_gezeigt = false;
    k.gezeigt = Vesa_Anzeige{};
    k.letzte_pruefung = 0;
    k.unveraendert = 0;
    k.eingebaut = true;
    Host_Set_Video_Source(Present_Quelle, nullptr);
}

const Vesa_Karte& Vesa_Eingebaut()
{
    Stelle_Sicher();
    return K().karte;
}

void Vesa_Int10(Real_Regs& r)
{
    Stelle_Sicher();
    auto& k = K();
    uint16_t ax = Ax(r);
    switch (ax) {
    case 0x0003:
        Modus_Setzen_Text();
        return;
    case 0x0013:
        if (!k.karte.vga) return;
        Speicher_Loeschen();
        k.anzeige = Vesa_Anzeige{};
        k.anzeige.grafik = true;
        k.anzeige.modus = 0x13;
        k.anzeige.breite = 320;
        k.anzeige.hoehe = 200;
        k.anzeige.bits = 8;
        k.anzeige.zeilen_bytes = 320;
        return;
    case 0x1A00:
        if (!k.karte.vga) return;
        Set_Ax(r, 0x001A);
        r.ebx = (r.ebx & 0xFFFF0000u) | 0x0008;  // VGA with colour display
        return;
    default:
        break;
    }
    if ((ax & 0xFF00) != 0x4F00 || !k.karte.vesa) return;
    switch (ax) {
    case 0x4F00: Vbe_Controller_Info(r); break;
    case 0x4F01: Vbe_Mode_Info(r); break;
    case 0x4F02: Vbe_Set_Mode(r); break;
    case 0x4F05: Fenster_Steuern(r); break;
    case 0x4F0A: Vbe_PM_Interface(r); break;
    default: Set_Ax(r, 0x014F); break;
    }
}

void Vesa_PM_Call(uint32_t adresse, Real_Regs& r)
{
    Stelle_Sicher();
    auto& k = K();
    if (!k.karte.vesa || !k.karte.pm_fenster || adresse != ROM + ROM_PM_FENSTER) return;
    Fenster_Steuern(r);
}

uint8_t* Vesa_Map_Physical(uint32_t phys, uint32_t groesse)
{
    Stelle_Sicher();
    auto& k = K();
    if (phys < VESA_LFB_PHYSISCH || groesse == 0) return nullptr;
    uint64_t ab = phys - VESA_LFB_PHYSISCH;
    if (ab + groesse > k.groesse) return nullptr;
    return Speicher_Offen() + ab;
}

uint8_t* Vesa_Real_Ptr(uint32_t linear, uint32_t laenge)
{
    Stelle_Sicher();
    auto& k = K();
    uint64_t ende = static_cast<uint64_t>(linear) + laenge;
    if (linear >= FENSTER && ende <= FENSTER + FENSTER_GROESSE) return k.fenster + (linear - FENSTER);
    if (linear >= ROM && ende <= ROM + ROM_GROESSE) return k.rom + (linear - ROM);
    if (ende <= FENSTER && k.real_speicher) return k.real_speicher(linear, laenge);
    return nullptr;
}

void Vesa_Set_Real_Speicher(Real_Speicher_Fn fn) { K().real_speicher = fn; }

void Vesa_Port_Out(uint16_t port, uint8_t wert)
{
    Stelle_Sicher();
    auto& k = K();
    switch (port) {
    case 0x3C7:
        k.dac_lese = wert;
        k.dac_komp_lese = 0;
        break;
    case 0x3C8:
        k.dac_schreib = wert;
        k.dac_komp_schreib = 0;
        break;
    case 0x3C9:
        k.dac[k.dac_schreib * 3 + k.dac_komp_schreib] = wert & 63;
        if (++k.dac_komp_schreib == 3) {
            k.dac_komp_schreib = 0;
            k.dac_schreib++;
        }
        break;
    default:
        break;
    }
}

uint8_t Vesa_Port_In(uint16_t port)
{
    Stelle_Sicher();
    auto& k = K();
    switch (port) {
    case 0x3C9: {
        uint8_t v = k.dac[k.dac_lese * 3 + k.dac_komp_lese];
        if (++k.dac_komp_lese == 3) {
            k.dac_komp_lese = 0;
            k.dac_lese++;
        }
        return v;
    }
    case 0x3DA: {
        Host_Poll();  // a retrace wait is a poll point
        uint64_t dauer = Bild_Dauer();
        uint64_t t = Host_Time_Us() % dauer;
        return t >= dauer - AUSTAST_US ? 0x09 : 0x00;
    }
    default:
        return 0xFF;
    }
}

Vesa_Anzeige Vesa_Get_Anzeige()
{
    Stelle_Sicher();
    return K().anzeige;
}

uint8_t* Vesa_Speicher()
{
    Stelle_Sicher();
    return Speicher_Offen();
}

void Vesa_Speicher_Schreiben(uint32_t offset, const uint8_t* daten, uint32_t laenge)
{
    Stelle_Sicher();
    auto& k = K();
    if (offset >= k.groesse) return;
    laenge = std::min(laenge, k.groesse - offset);
    std::memcpy(k.lfb + offset, daten, laenge);
    // the part of it the window shows, in the window too
    uint32_t von = std::max(offset, k.fenster_ab), bis = std::min(offset + laenge, k.fenster_ab + FENSTER_GROESSE);
    if (von >= bis) return;
    std::memcpy(k.fenster + (von - k.fenster_ab), daten + (von - offset), bis - von);
    if (k.lfb_offen) std::memcpy(k.stand.data() + (von - k.fenster_ab), daten + (von - offset), bis - von);
}

uint32_t Vesa_Speicher_Groesse()
{
    Stelle_Sicher();
    return K().groesse;
}

const uint8_t* Vesa_DAC()
{
    Stelle_Sicher();
    return K().dac;
}

uint64_t Vesa_Bank_Wechsel() { return K().wechsel; }

void Vesa_Breite_Wandlung(bool erlaubt) { Breit_Erlaubt() = erlaubt; }

void Vesa_Zeile_Wandeln(const uint8_t* quelle, uint32_t* ziel, int n, int bits, const uint8_t* dac)
{
    if (bits == 8) {
        uint32_t tab[256];
        for (int i = 0; i < 256; i++)
            tab[i] = (Dac8(dac[i * 3]) << 16) | (Dac8(dac[i * 3 + 1]) << 8) | Dac8(dac[i * 3 + 2]);
        for (int i = 0; i < n; i++) ziel[i] = tab[quelle[i]];
        return;
    }
    Wandeln_16(quelle, ziel, n, bits == 16);
}

bool Vesa_Sichtbare_Seite(std::vector<uint32_t>& pixel, int* breite, int* hoehe)
{
    Stelle_Sicher();
    const auto& k = K();
    const Vesa_Anzeige& a = k.anzeige;
    if (!a.grafik) return false;
    Abgleichen();
    pixel.resize(static_cast<size_t>(a.breite) * static_cast<size_t>(a.hoehe));
    for (int y = 0; y < a.hoehe; y++)
        Vesa_Zeile_Wandeln(k.lfb + static_cast<size_t>(y) * static_cast<size_t>(a.zeilen_bytes),
                           pixel.data() + static_cast<size_t>(y) * static_cast<size_t>(a.breite), a.breite, a.bits,
                           k.dac);
    if (breite) *breite = a.breite;
    if (hoehe) *hoehe = a.hoehe;
    return true;
}

void Vesa_Present_Check(bool sofort)
{
    if (!K().eingebaut || !Host_Is_Open()) return;
    auto& k = K();
    uint64_t jetzt = Host_Time_Us();
    uint64_t abstand = k.unveraendert >= PRESENT_RUHIG_AB ? PRESENT_RUHE_US : PRESENT_ABSTAND_US;
    if (!sofort && k.je_gezeigt && jetzt - k.letzte_pruefung < abstand) return;
    k.letzte_pruefung = jetzt;
    const Vesa_Anzeige& a = k.anzeige;
    const Vesa_Anzeige& g = k.gezeigt;
    if (!a.grafik) {
        // back in text mode: the window goes black once
        if (!k.je_gezeigt || !g.grafik) return;
        const std::vector<uint32_t> schwarz(static_cast<size_t>(g.breite) * static_cast<size_t>(g.hoehe), 0);
        Host_Present(schwarz.data(), g.breite, g.hoehe, g.breite);
        k.gezeigt = a;
        return;
    }
    const size_t zeile = static_cast<size_t>(a.zeilen_bytes);
    const size_t seite = zeile * static_cast<size_t>(a.hoehe);
    // a linear mode is drawn in the linear buffer: its window is not looked at
    // here (it meets the buffer at its bank switches), which spares a waiting
    // screen a copy of 64 KB at every look
    if (!a.linear) Abgleichen();
    // the rows are converted straight into the host's copy of the frame,
    // which keeps the rest of the frame shown last
    bool erhalten = false;
    uint32_t* bild = Host_Frame_Puffer(a.breite, a.hoehe, &erhalten);
    const bool gleiche_art = k.je_gezeigt && g.grafik && g.modus == a.modus && g.zeilen_bytes == a.zeilen_bytes &&
                             g.breite == a.breite && g.hoehe == a.hoehe && g.bits == a.bits &&
                             k.schatten.size() == seite && erhalten &&
                             (a.bits != 8 || std::memcmp(k.schatten_dac, k.dac, sizeof k.dac) == 0);
    // Only the rows that changed are taken again, in bands: the office's
    // running ticker changes a strip at the foot of the page while the club's
    // crest turns at its head, and copying and converting all the rows between
    // them was most of what the office cost while it waited.
    Host_Band baender[PRESENT_BAENDER];
    int anzahl = 0;
    const int pixel_bytes = a.bits == 8 ? 1 : 2;
    const size_t zeilen_pixel = std::min(static_cast<size_t>(a.breite), zeile / static_cast<size_t>(pixel_bytes));
    if (gleiche_art) {
        for (int y = 0; y < a.hoehe; y++) {
            const size_t ab = static_cast<size_t>(y) * zeile;
            if (std::memcmp(k.schatten.data() + ab, k.lfb + ab, zeile) == 0) continue;
            // and within the row only the columns that changed: the crest
            // turning at the page's head is a small square, not 40 whole rows
            int x_von = 0, x_bis = 0;
            Geaenderte_Spalten(k.schatten.data() + ab, k.lfb + ab, zeilen_pixel, pixel_bytes, x_von, x_bis);
            // a band goes on over a short gap of unchanged rows (one hand-over
            // instead of several small ones), and the last band kept takes
            // whatever changed below it
            Host_Band* letztes = anzahl ? &baender[anzahl - 1] : nullptr;
            if (letztes && (y - (letztes->y_von + letztes->zeilen) < PRESENT_LUECKE || anzahl == PRESENT_BAENDER)) {
                letztes->zeilen = y + 1 - letztes->y_von;
                const int bis = std::max(letztes->x_von + letztes->spalten, x_bis);
                letztes->x_von = std::min(letztes->x_von, x_von);
                letztes->spalten = bis - letztes->x_von;
            } else {
                baender[anzahl++] = Host_Band{y, 1, x_von, x_bis - x_von};
            }
        }
        if (anzahl == 0) {
            if (k.unveraendert < PRESENT_RUHIG_AB) k.unveraendert++;
            return;
        }
    } else {
        k.schatten.resize(seite);
        baender[anzahl++] = Host_Band{0, a.hoehe, 0, a.breite};
    }
    k.unveraendert = 0;
    std::memcpy(k.schatten_dac, k.dac, sizeof k.dac);
    k.gezeigt = a;
    k.je_gezeigt = true;
    for (int i = 0; i < anzahl; i++) {
        const Host_Band& b = baender[i];
        const size_t ab_band = static_cast<size_t>(b.y_von) * zeile;
        std::memcpy(k.schatten.data() + ab_band, k.lfb + ab_band, static_cast<size_t>(b.zeilen) * zeile);
        const size_t spalte_ab = static_cast<size_t>(b.x_von) * static_cast<size_t>(pixel_bytes);
        for (int y = b.y_von; y < b.y_von + b.zeilen; y++) {
            const size_t ab = static_cast<size_t>(y) * zeile + spalte_ab;
            Vesa_Zeile_Wandeln(k.lfb + ab, bild + static_cast<size_t>(y) * static_cast<size_t>(a.breite) + b.x_von,
                               b.spalten, a.bits, k.dac);
        }
    }
    Host_Present_Baender(bild, a.breite, a.hoehe, a.breite, baender, anzahl);
}
