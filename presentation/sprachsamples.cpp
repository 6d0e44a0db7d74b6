/*
 * Turns a speech script into sample file names and plays those samples in turn. The script's first
 * letter picks the naming scheme, and each later capital except X is tried as a code whose digits
 * are cut or padded into a name. Play_Sprachsamples gets the list from Sprachsample_Namen, loads
 * all of it before the first sound, lets a key or mouse button cut samples short and frees what it
 * loaded. A sample that fails to load ends the playing and goes to Sprache_Fehlt, which logs one
 * message per run.
 */
#include "presentation/sprachsamples.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "gfx/maus.h"
#include "media/sound.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/protokoll.h"

namespace {

constexpr int SPRACH_PRIORITAET = 200;
constexpr int STATUS_SPIELT = 3;

// The digits behind position p (at most n), as written.
std::string Ziffern(const char* p, int n)
{
    std::string z;
    while (n-- > 0 && std::isdigit(static_cast<unsigned char>(*p))) z += *p++;
    return z;
}

std::string Letzte(const std::string& z, size_t n) { return z.size() > n ? z.substr(z.size() - n) : z; }
// Pads as well as cuts: "1234" gives "34", "7" gives "07" and no digits at all give "00".
std::string Zwei(const std::string& z)
{
    std::string l = Letzte(z, 2);
    return l.size() < 2 ? std::string(2 - l.size(), '0') + l : l;
}
// A speech number: all four digits, or the last three when the first is 0.
std::string Nummer(const std::string& z) { return z.size() == 4 && z[0] == '0' ? z.substr(1) : z; }

// The numbers of a "T" code: row, segment and (when written) variant.
struct T_Code {
    std::string zeile, segment, variante;
};
// Each part takes at most four digits, and the later two need an X before them, so T12X3 leaves
// variante empty.
T_Code Lies_T(const char* p)
{
    T_Code t;
    t.zeile = Ziffern(p, 4);
    p += t.zeile.size();
    if (*p == 'X') {
        t.segment = Ziffern(++p, 4);
        p += t.segment.size();
        if (*p == 'X') t.variante = Ziffern(p + 1, 4);
    }
    return t;
}

// The name of the code at p in a script of the letter, or "" for none.
std::string Name(char modus, const char* p, int* verzeichnis)
{
    *verzeichnis = DIR_CDSOUND;
    const char code = *p++;
    const std::string z = Ziffern(p, 4);
    switch (modus) {
    case 'F':
        if (code == 'T') {
            const T_Code t = Lies_T(p);
            return "F" + Zwei(t.zeile) + "Z" + Letzte(t.segment, 1);
        }
        if (code == 'S') return "S" + Nummer(z);
        if (code == 'Z') return "F24Z2Z" + Zwei(z);
        break;
    case 'A':
        if (code == 'T') {
            const T_Code t = Lies_T(p);
            // The variant goes before the segment here, the reverse of the script: T0112X3X4
            // becomes A12Z4Z3.
            return "A" + Zwei(t.zeile) + "Z" + Letzte(t.variante, 1) + "Z" + Letzte(t.segment, 1);
        }
        if (code == 'S') return "AS" + Nummer(z);
        if (code == 'E') return "V" + Letzte(z, 3);
        break;
    case 'L':
        if (code == 'T') {
            const T_Code t = Lies_T(p);
            *verzeichnis = DIR_KOMMENT;
            return "G" + Zwei(t.zeile) + "Z" + Letzte(t.segment, 1);
        }
        if (code == 'E') return "V" + Letzte(z, 3);
        break;
    case 'K':
        if (code == 'T') {
            const T_Code t = Lies_T(p);
            return "K" + Zwei(t.zeile) + "Z" + Zwei(t.variante) + "Z" + Letzte(t.segment, 1);
        }
        if (code == 'S') return "C" + Nummer(z);
        if (code == 'Z') return "ZA" + Zwei(z);
        break;
    default:
        break;
    }
    return "";
}

}  // namespace

void Sprache_Fehlt(const char* name)
{
    static bool gemeldet = false;
    // Testing digital_off before gemeldet is set keeps the single message for a miss that happens
    // while sound is on.
    if (gemeldet || Sound_Status.digital_off) return;
    gemeldet = true;
    std::string zeile = std::string("Sprachsample fehlt (") + (name ? name : "") + "): keine Sprachausgabe";
    Protokoll(zeile.c_str());
}

int Sprachsample_Namen(const char* skript, Sprachsample* samples, int max)
{
    if (!skript || !*skript || !samples) return 0;
    const char modus = skript[0];
    int n = 0;
    for (const char* p = skript + 1; *p && n < max; p++) {
        // Name does not move p, so the digits and X separators of the code just read are stepped
        // over here.
        if (!std::isupper(static_cast<unsigned char>(*p)) || *p == 'X') continue;
        int verzeichnis = DIR_CDSOUND;
        const std::string name = Name(modus, p, &verzeichnis);
        if (name.empty()) continue;
        // The longest names have eight characters, such as F24Z2Z07, so .WAV and the NUL fill the
        // 13 bytes exactly.
        std::snprintf(samples[n].name, SPRACHSAMPLE_NAME, "%s.WAV", name.c_str());
        samples[n].verzeichnis = verzeichnis;
        n++;
    }
    return n;
}

void (*Sprachskript_Beobachter)(const char* skript) = nullptr;

int Play_Sprachsamples(const char* skript)
{
    if (!skript) return 0;
    if (Sprachskript_Beobachter) Sprachskript_Beobachter(skript);
    // Comes before the first sample because a button still held from an earlier press would cut it
    // at once.
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    // a press made while a sample plays cuts it short, as does a button held
    Maus_Klicks klicks;
    klicks.Start();
    Sprachsample samples[SPRACHSAMPLES_MAX];
    const int n = Sprachsample_Namen(skript, samples, SPRACHSAMPLES_MAX);
    int slot[SPRACHSAMPLES_MAX];
    for (int i = 0; i < n; i++) {
        Debug_Zeile(samples[i].name, 1, 0xFFFF);
        slot[i] = Preload_Sample(Make_Path(samples[i].name, samples[i].verzeichnis));
    }
    for (int i = 0; i < n; i++) {
        // Leaves only the playing loop: the samples that did load, later ones included, are still
        // freed below.
        if (slot[i] < 0) {
            Sprache_Fehlt(samples[i].name);
            break;
        }
        const int spielt = Play_Sample(slot[i], SPRACH_PRIORITAET, 0, -1, -1);
        while (spielt >= 0 && Get_Sample_Status(spielt) == STATUS_SPIELT && !Taste_Bereit() &&
               !klicks.Naechster(nullptr) && !Get_Maus_Gehalten())
            Wait_Ticks(1);
        if (spielt >= 0) Stop_Sample(spielt);
    }
    for (int i = 0; i < n; i++)
        if (slot[i] >= 0) Free_Sample(slot[i]);
    // The playing loop asks whether a key is ready but does not fetch it; that happens here. A
    // mouse click alone gives 0.
    if (Taste_Bereit()) return Taste_Warten();
    return 0;
}
