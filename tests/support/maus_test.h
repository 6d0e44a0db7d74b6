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

// The mouse moves there now (the event is delivered by a poll point).
inline void Maus_Bewegen(int x, int y)
{
    Host_Push_Event(Maus_Bewegung(x, y));
    Host_Poll();
}

inline void Maus_Test_Start()
{
    Maus_Reset_Zustand();
    Grafik_Test_Modus(0x111);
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
