#include "platform/dos/keyboard.h"

#include <cassert>

#include "platform/host/host.h"

namespace {

// 16 slots as in the BIOS data area: one stays free, so 15 keys fit.
constexpr int PUFFER_SLOTS = 16;

struct Tastatur {
    uint16_t puffer[PUFFER_SLOTS] = {};
    uint64_t zeit[PUFFER_SLOTS] = {};  // when each key was made (host microseconds)
    uint64_t gelesen_zeit = 0;         // when the key Dos_Getch last gave was made
    int kopf = 0, ende = 0;
    int host_handle = -1;
    int zweites = -1;  // scan code still owed by Dos_Getch after a 0
};

Tastatur& K()
{
    static Tastatur k;
    return k;
}

// Scan codes
constexpr uint8_t SC_TAB = 0x0F;
constexpr uint8_t SC_1 = 0x02, SC_EQUALS = 0x0D;
constexpr uint8_t SC_F1 = 0x3B, SC_F10 = 0x44, SC_F11 = 0x57, SC_F12 = 0x58;
constexpr uint8_t SC_HOME = 0x47, SC_PGUP = 0x49, SC_LEFT = 0x4B, SC_RIGHT = 0x4D, SC_END = 0x4F, SC_PGDN = 0x51;
constexpr uint8_t SC_UP = 0x48, SC_DOWN = 0x50;

bool Taste_Ablegen(uint16_t wort, uint64_t zeit)
{
    Tastatur& k = K();
    int neu = (k.ende + 1) % PUFFER_SLOTS;
    if (neu == k.kopf) return false;
    k.puffer[k.ende] = wort;
    k.zeit[k.ende] = zeit;
    k.ende = neu;
    return true;
}

void Host_Ereignis(const Host_Event& ev, void*)
{
    if (ev.art != HOST_EV_KEY_DOWN) return;
    uint16_t w = Bios_Tastenwort(ev.scancode, ev.ascii, ev.shift);
    // every key carries the moment it was made, never one to come (0 for one
    // made before the clock's start, as the window's pump stamps it)
    assert(ev.zeit <= Host_Time_Us());
    if (w) Taste_Ablegen(w, ev.zeit);
}

void Anmelden()
{
    Tastatur& k = K();
    if (k.host_handle < 0) k.host_handle = Host_Input_Handler_Add(Host_Ereignis, nullptr);
}

}  // namespace

uint16_t Bios_Tastenwort(uint8_t sc, uint8_t ascii, uint8_t shift)
{
    bool alt = shift & HOST_ALT, ctrl = shift & HOST_CTRL, sh = shift & HOST_SHIFT;
    if (sc == SC_TAB && ascii == 9 && sh) return SC_TAB << 8;  // Shift-Tab has no character
    if (ascii) return static_cast<uint16_t>(sc << 8 | ascii);
    if (sc == 0) return 0;
    uint8_t e = sc;
    if (sc >= SC_F1 && sc <= SC_F10) {
        if (alt) e = static_cast<uint8_t>(sc - SC_F1 + 0x68);
        else if (ctrl) e = static_cast<uint8_t>(sc - SC_F1 + 0x5E);
        else if (sh) e = static_cast<uint8_t>(sc - SC_F1 + 0x54);
    } else if (sc == SC_F11 || sc == SC_F12) {
        int i = sc - SC_F11;
        e = static_cast<uint8_t>((alt ? 0x8B : ctrl ? 0x89 : sh ? 0x87 : 0x85) + i);
    } else if (alt && sc >= SC_1 && sc <= SC_EQUALS) {
        e = static_cast<uint8_t>(sc - SC_1 + 0x78);
    } else if (ctrl) {
        switch (sc) {
        case SC_LEFT: e = 0x73; break;
        case SC_RIGHT: e = 0x74; break;
        case SC_END: e = 0x75; break;
        case SC_PGDN: e = 0x76; break;
        case SC_HOME: e = 0x77; break;
        case SC_PGUP: e = 0x84; break;
        // the enhanced keyboard's codes of Ctrl + cursor up and down
        case SC_UP: e = 0x8D; break;
        case SC_DOWN: e = 0x91; break;
        default: break;
        }
    }
    return static_cast<uint16_t>(e << 8);
}

bool Bios_Taste_Ablegen(uint16_t wort) { return Taste_Ablegen(wort, Host_Time_Us()); }

int Dos_Kbhit()
{
    Anmelden();
    Host_Poll();
    Tastatur& k = K();
    return (k.zweites >= 0 || k.kopf != k.ende) ? 1 : 0;
}

int Dos_Getch()
{
    Tastatur& k = K();
    if (k.zweites >= 0) {
        int c = k.zweites;
        k.zweites = -1;
        return c;
    }
    while (!Dos_Kbhit()) {
    }
    if (k.zweites >= 0) return Dos_Getch();
    uint16_t w = k.puffer[k.kopf];
    k.gelesen_zeit = k.zeit[k.kopf];
    k.kopf = (k.kopf + 1) % PUFFER_SLOTS;
    int c = w & 0xFF;
    if (c == 0) k.zweites = w >> 8;
    return c;
}

uint64_t Dos_Taste_Zeit() { return K().gelesen_zeit; }

void Dos_Tastatur_Neu()
{
    // the host's handler list was emptied by Host_Reset: only forget our handle
    K() = Tastatur{};
}
