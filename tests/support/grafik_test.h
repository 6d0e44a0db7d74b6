#pragma once
// A machine with a graphics card for the drawing tests: the in-memory host (or
// the window's, when asked), the given card, the screen driver started and, when
// asked, a mode opened.

#include <gtest/gtest.h>

#include "gfx/blit.h"
#include "gfx/screen.h"
#include "platform/dos/textscreen.h"
#include "platform/host/host.h"
#include "platform/video/vesa.h"
#include "system/start.h"

inline void Grafik_Test_Start(const Vesa_Karte& karte = Vesa_Standard_Karte(), bool nolinear = false,
                              Host_Backend hinter = HOST_MEMORY)
{
    Host_Open(hinter);
    Host_Reset();
    Vesa_Einbauen(karte);
    Screen_Reset();
    Blit_Reset();
    Start_Flags = Start_Schalter{};
    Start_Flags.NOLINEAR = nolinear ? 1 : 0;
    Text_Mitschnitt(true);
}

// Ends as the start began: a screen left standing would count as open for
// the next test of the program (a dialog waits on it for a click).
inline void Grafik_Test_Ende()
{
    Text_Mitschnitt(false);
    Screen_Reset();
    Blit_Reset();
    Host_Close();
}

// Opens a mode on a fresh machine; fails the test when it does not open.
inline void Grafik_Test_Modus(uint32_t modus, const Vesa_Karte& karte = Vesa_Standard_Karte(), bool nolinear = false,
                              Host_Backend hinter = HOST_MEMORY)
{
    Grafik_Test_Start(karte, nolinear, hinter);
    ASSERT_EQ(Init_Grafik(), 1);
    ASSERT_EQ(Screen_Open(modus), 3);
}

// The bytes of video memory at an offset from its start (the visible page).
inline uint8_t* Vram(size_t offset = 0) { return Vesa_Speicher() + offset; }
inline uint16_t Vram16(size_t offset)
{
    // a position off the screen (a negative one wraps) is the test's fault
    if (offset >= Vesa_Speicher_Groesse() - 1) {
        ADD_FAILURE() << "Vram16: offset " << static_cast<int64_t>(offset) << " lies outside video memory";
        return 0;
    }
    return static_cast<uint16_t>(Vram(offset)[0] | (Vram(offset)[1] << 8));
}

// FNV-1a over the 16-bit pixels of a rectangle of the visible page (640
// wide): the stored picture hashes of the screen tests.
inline uint32_t Screen_Hash(int x, int y, int w, int h)
{
    // video memory fetched once: each fetch syncs the bank window
    const uint8_t* v = Vram();
    const size_t ende = Vesa_Speicher_Groesse() - 1;
    uint32_t hash = 2166136261u;
    for (int py = y; py < y + h; py++)
        for (int px = x; px < x + w; px++) {
            const size_t o = static_cast<size_t>(py * 640 + px) * 2;
            if (o >= ende) {
                ADD_FAILURE() << "Screen_Hash: pixel " << px << "," << py << " lies outside video memory";
                return 0;
            }
            hash ^= static_cast<uint16_t>(v[o] | (v[o + 1] << 8));
            hash *= 16777619u;
        }
    return hash;
}
