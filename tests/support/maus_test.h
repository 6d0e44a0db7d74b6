#pragma once
// Mouse input for tests: host events as the window would send them, and a
// machine with a 640x480 16-bit screen, the mouse driver and the pointer
// system started.

#include <gtest/gtest.h>

#include "gfx/maus.h"
#include "platform/dos/keyboard.h"
#include "platform/host/host.h"
#include "platform/mouse/maustreiber.h"
#include "support/grafik_test.h"
#include "system/eingabe.h"
#include "system/schirm_bilder.h"

inline Host_Event Maus_Bewegung(int x, int y)
{
    Host_Event ev;
    ev.art = HOST_EV_MOUSE_MOVE;
    ev.x = x;
    ev.y = y;
    return ev;
}

// bits: 1 left, 2 right, 4 middle (the new state of all buttons)
inline Host_Event Maus_Knopf(int bits, int x, int y)
{
    Host_Event ev = Maus_Bewegung(x, y);
    ev.art = HOST_EV_MOUSE_BUTTON;
    ev.buttons = bits;
    return ev;
}

// The hand leaving the window over its edge (raus), or coming back into it.
inline Host_Event Hand_Kante(bool raus)
{
    Host_Event ev;
    ev.art = raus ? HOST_EV_HAND_RAUS : HOST_EV_HAND_REIN;
    return ev;
}

// The mouse moves there now (the event is delivered by a poll point).
inline void Maus_Bewegen(int x, int y)
{
    Host_Push_Event(Maus_Bewegung(x, y));
    Host_Poll();
}

inline void Maus_Test_Start(Host_Backend hinter = HOST_MEMORY)
{
    Maus_Reset_Zustand();
    Grafik_Test_Modus(0x111, Vesa_Standard_Karte(), false, hinter);
    Maus_Treiber_Neu();
    Dos_Tastatur_Neu();
    Eingabe_Reset();
    ASSERT_EQ(Init_Maus(), 1);
}

inline void Maus_Test_Ende()
{
    Exit_Maus();
    Maus_Reset_Zustand();
    Grafik_Test_Ende();
}

// From time t on: the pointer at (x, y), a little later the button(s) down and
// up again there. Returns a time after the release.
inline uint64_t Skript_Klick(uint64_t t, int x, int y, int knopf = 1)
{
    Host_Script_Event(t, Maus_Bewegung(x, y));
    Host_Script_Event(t + 200000, Maus_Knopf(knopf, x, y));
    Host_Script_Event(t + 200000 + MAUS_MIN_DRUCK_US + 20000, Maus_Knopf(0, x, y));
    return t + 300000 + MAUS_MIN_DRUCK_US;
}

// Whole screens run by a click script: the mouse, an invisible one-pixel
// pointer as the normal and the waiting pointer (so the reported position
// follows the mouse), the grass and work pictures, and a clock that moves
// 1 ms at every poll. Everything is put back when it goes.
class Klick_Schirm {
public:
    Klick_Schirm()
    {
        Maus_Test_Start();
        zeiger.Breite = zeiger.Hoehe = zeiger.Frames = 1;
        zeiger.Bild_Screen = Alloc_Bild(1, 1, 16);
        zeiger.Hintergrund = Alloc_Bild(1, 1, 16);
        Set_Pointer(&zeiger);
        StdPointer = UhrPointer = &zeiger;
        Global_Rasen_Bild = Alloc_Bild(640, 480, 16);
        Fill_Rect(Global_Rasen_Bild, 0, 0, 640, 480, 0x1234);
        Arbeits_Bild = Alloc_Bild(640, 480, 16);
        Host_Set_Auto_Advance_Us(1000);
    }
    ~Klick_Schirm()
    {
        Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
        Arbeits_Bild = Free_Bild(Arbeits_Bild);
        Host_Set_Auto_Advance_Us(0);
        StdPointer = std_vorher;
        UhrPointer = uhr_vorher;
        // the pointer stays the current one until the mouse is closed
        Maus_Test_Ende();
        Free_Bild(zeiger.Bild_Screen);
        Free_Bild(zeiger.Hintergrund);
    }
    Klick_Schirm(const Klick_Schirm&) = delete;
    Klick_Schirm& operator=(const Klick_Schirm&) = delete;

private:
    Pointer zeiger;
    Pointer* const std_vorher = StdPointer;
    Pointer* const uhr_vorher = UhrPointer;
};
