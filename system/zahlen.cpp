/*
 * Builds number and money texts, sorts keys with their items, and supplies small integer helpers
 * and the inert routines of an older window layer. The number texts all go through
 * Zahl_Formatieren, which leaves its result in one shared buffer that the next call overwrites; to
 * keep a text, pass a destination or take one of the string versions. Destinations are appended
 * to, so they must hold a terminated text or be cleared with ZAHL_LEEREN, and need room for the
 * addition.
 */
#include "system/zahlen.h"

#include <cstring>

namespace {

char zahl_puffer[ZAHL_PUFFER];

// The money fraction: amounts are shown as value x Zaehler / Nenner.
constexpr int64_t GELD_ZAEHLER = 1;
constexpr int64_t GELD_NENNER = 1;

// Counts the separators a number of breite digits needs: none up to 3, one for 4 to 6, two for 7,
// as (7 - 4) / 3 + 1.
int Reserve(int breite, bool punkte) { return (punkte && breite > 3) ? (breite - 4) / 3 + 1 : 0; }

// Puts a character in front of the text that grows leftwards from `ende`.
struct Von_Hinten {
    char buf[ZAHL_PUFFER + 16];
    int anfang = sizeof buf - 1;
    Von_Hinten() { buf[anfang] = 0; }
    // Has no bounds check; it relies on Zahl_Formatieren cutting the width so that a text stays
    // within 24 characters.
    void vorne(char c) { buf[--anfang] = c; }
    int laenge() const { return int(sizeof buf) - 1 - anfang; }
    const char* text() const { return buf + anfang; }
};

}  // namespace

int32_t Null_Fenster = 0;
uint16_t Hilfs_Zaehler[3] = {0, 0, 0};
uint8_t Stub_Paletten_Zustand = 0;

// Pads so that texts of one width are equally long. 1234 at width 7 becomes 1.234, gets three '%'
// to reach 7 + 1 characters, then a space for the second separator it did not use: 9 characters,
// like 1.234.567. A minus sign takes one place of the width and stands before the padding.
char* Zahl_Formatieren(char* ziel, int32_t wert, int flags)
{
    if (ziel && (flags & ZAHL_LEEREN)) ziel[0] = 0;
    bool punkte = !(flags & ZAHL_OHNE_PUNKTE);
    // With separators the limit is 18 digits (18 + 5 = 23, while 19 + 6 = 25 is too long), without
    // them 24.
    int breite = flags & ZAHL_BREITE;
    // A width the buffer cannot hold is cut down to the widest that fits.
    while (breite > 0 && breite + Reserve(breite, punkte) > ZAHL_PUFFER - 1) breite--;
    int reserve = Reserve(breite, punkte);

    bool negativ = wert < 0;
    // Negated as unsigned, because -2147483648 has no positive int32_t counterpart.
    uint32_t rest = negativ ? uint32_t(0) - uint32_t(wert) : uint32_t(wert);
    Von_Hinten t;
    int ziffern = 0, punkte_gesetzt = 0;
    while (rest != 0) {
        if (punkte && (ziffern == 3 || ziffern == 6 || ziffern == 9)) {
            t.vorne('.');
            punkte_gesetzt++;
            reserve--;
        }
        t.vorne(char('0' + rest % 10));
        rest /= 10;
        ziffern++;
    }
    while (t.laenge() < breite + punkte_gesetzt - (negativ ? 1 : 0)) t.vorne(t.laenge() == 0 ? '0' : '%');
    // A number wider than asked can take reserve below 0; then no space is added.
    for (int i = 0; i < reserve; i++) t.vorne(' ');
    if (negativ) t.vorne('-');
    // Reached with an empty text only for value 0 at width 0; at other widths the padding has
    // already put the 0 at the right end.
    if (t.laenge() == 0) t.vorne('0');

    std::memcpy(zahl_puffer, t.text(), size_t(t.laenge()) + 1);
    if (ziel) std::strcat(ziel, zahl_puffer);
    return zahl_puffer;
}

char* Zahl_Text(char* ziel, int32_t wert, int flags) { return Zahl_Formatieren(ziel, wert, flags); }

char* Zahl_Skaliert(char* ziel, int32_t wert, int flags)
{
    // The product is formed in 64 bits so that a larger fraction cannot overflow it; the result
    // keeps the low 32 bits.
    int64_t skaliert = int64_t(wert) * GELD_ZAEHLER / GELD_NENNER;
    return Zahl_Formatieren(ziel, int32_t(uint32_t(skaliert)), flags);
}

char* Betrag_Text(char* ziel, int32_t wert, uint16_t flags, const char* suffix)
{
    if (flags & BETRAG_DM) {
        if (ziel && (flags & ZAHL_LEEREN)) ziel[0] = 0;
        // The mask drops ZAHL_LEEREN, already carried out above, and BETRAG_DM, which
        // Zahl_Formatieren does not know.
        Zahl_Skaliert(ziel, wert, flags & 0x7F);
        if (ziel) std::strcat(ziel, "  DM");
    } else {
        Zahl_Text(ziel, wert, flags & 0xFF);
    }
    if (ziel && suffix && *suffix) std::strcat(ziel, suffix);
    return ziel;
}

void Sortiere_Quick(uint16_t* items, uint32_t* keys, uint16_t anzahl, int aufsteigend)
{
    if (!items || !keys) return;
    // Must stay strict: keys equal to the pivot stop both scans, which have no bounds check of
    // their own.
    auto vor = [aufsteigend](uint32_t a, uint32_t b) { return aufsteigend ? a < b : a > b; };
    int n = anzahl;
    while (n >= 2) {
        // Copied by value, since the swaps may move the pivot. Ascending, 5 1 4 2 3 has pivot 4
        // and becomes 3 1 2 4 5 with j = 2 and i = 3, leaving the parts 3 1 2 and 4 5.
        uint32_t pivot = keys[n / 2];
        int i = 0, j = n - 1;
        while (i <= j) {
            while (vor(keys[i], pivot)) i++;
            while (vor(pivot, keys[j])) j--;
            if (i <= j) {
                uint32_t k = keys[i];
                keys[i] = keys[j];
                keys[j] = k;
                uint16_t e = items[i];
                items[i] = items[j];
                items[j] = e;
                i++;
                j--;
            }
        }
        // [0, j] belongs before [i, n); the smaller side by recursion keeps
        // the stack shallow.
        if (j + 1 < n - i) {
            Sortiere_Quick(items, keys, uint16_t(j + 1), aufsteigend);
            items += i;
            keys += i;
            n -= i;
        } else {
            Sortiere_Quick(items + i, keys + i, uint16_t(n - i), aufsteigend);
            n = j + 1;
        }
    }
}

int32_t Calc_Abstand(int32_t a, int32_t b)
{
    // Subtracted in 64 bits, as the difference of two int32_t values can exceed 32 bits.
    int64_t d = int64_t(a) - int64_t(b);
    return int32_t(uint32_t(d < 0 ? -d : d));
}

// If lo is above hi, hi wins: with lo 5 and hi 3 every value ends as 3. The same holds for the two
// variants below.
void Clamp_Int(int32_t* wert, int32_t lo, int32_t hi)
{
    if (*wert < lo) *wert = lo;
    if (*wert > hi) *wert = hi;
}

void Clamp_Short(int16_t* wert, int16_t lo, int16_t hi)
{
    if (*wert < lo) *wert = lo;
    if (*wert > hi) *wert = hi;
}

void Clamp_Char(int8_t* wert, int8_t lo, int8_t hi)
{
    if (*wert < lo) *wert = lo;
    if (*wert > hi) *wert = hi;
}

void Swap_Byte(uint8_t* a, uint8_t* b)
{
    uint8_t t = *a;
    *a = *b;
    *b = t;
}

void Swap_Short(int16_t* a, int16_t* b)
{
    int16_t t = *a;
    *a = *b;
    *b = t;
}

void Swap_Int(int32_t* a, int32_t* b)
{
    int32_t t = *a;
    *a = *b;
    *b = t;
}

void Call_Callback(void (*fn)())
{
    if (fn) fn();
}

int32_t Zeile_Eingeben_Alt(char* text, int, int, int, int, int, int, int)
{
    if (text) text[0] = 0;
    return 0;
}

void Stub_Refresh(int) {}
void Stub_Text(int32_t, const char*, int, int, int, int, int) {}
void Stub_Bild_Blit(void*, int, int, int32_t, int, int, int, int, int) {}
void Stub_Rechteck(int32_t, int, int, int, int, int) {}
int Stub_Bild_Frei(void*) { return 0; }
void* Stub_Bild_Laden(int, int, int, int, int) { return nullptr; }
void Stub_Text_Box(const char*, int32_t, int, int, int, int, int, int) {}
int Stub_Auswahl(void*, int) { return -1; }
void Stub_Farbe(int32_t, int) {}
int Stub_Text_Breite(int32_t, const char*, int) { return -1; }
void Stub_Modus(int32_t, int) {}
void Stub_Takt(int) {}
void Stub_Saison_Flag(int) {}
int Stub_Knopf(int32_t, int, int, int, int, int, int, int) { return 0; }
// Turns width and height into a second corner: x 10 and breite 50 pass 60 on. Both routines called
// are empty, so nothing is drawn.
void Stub_Muster_Box(int32_t fenster, int x, int y, int breite, int hoehe, int)
{
    Stub_Farbe(fenster, 0);
    Stub_Rechteck(fenster, x, y, x + breite, y + hoehe, 0);
}
void Stub_Pause(int) {}
void Stub_Palette_Setzen(int32_t fenster, const void*)
{
    // The one lasting effect among these routines.
    Stub_Paletten_Zustand = 2;
    Stub_Farbe(fenster, 0);
}
void Stub_Knopf_Entfernen(int, int32_t) {}
void Stub_Leer() {}
void Stub_Taste() {}
void Stub_Fenster_Blit(int, int, int, int, int, int) {}

std::string Geld_String(int32_t betrag)
{
    char text[ZAHL_PUFFER + 8] = {};
    return Betrag_Text(text, betrag, BETRAG_DM, "");
}

std::string Zahl_String(int32_t wert)
{
    char text[ZAHL_PUFFER] = {};
    return Zahl_Text(text, wert, 0);
}
