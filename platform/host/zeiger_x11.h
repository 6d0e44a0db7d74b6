#pragma once
// The window's hand under X11: the moves taken as hints, the pointer asked for
// at a hand-over and followed while it moves, the press counted where the
// hand made it, and an idle poll point's wait on the server's connection.
// The host calls it at a few places; places are in the window's pixels.
//
// Built only where SDL has its X11 driver (SDL_syswm.h then brings Xlib in)
// and the build links Xlib and libXi (ELF_XLIB, cmake/elf.cmake), as SDL's
// driver needs them anyway; elsewhere these calls do nothing and an idle poll
// point waits in SDL. Tests of the X code ask for ELF_X11 too.

#include <SDL.h>

#include <cstdint>

// The host's button bits (1 left, 2 right, 4 middle) the server says are
// held, with the place it says it at (the window's pixels).
using X11_Tasten_Fn = void (*)(int tasten, int x, int y);

// What the server says of the hand in one of its events.
enum X11_Art { X11_NICHTS, X11_BEWEGUNG, X11_KNOPF, X11_KANTE };
struct X11_Hand {
    int x = 0, y = 0;        // where, in the window's pixels
    int tasten = 0;          // the buttons held before it (the event's state)
    int knopf = 0;           // a press's or release's button bit (0: the click that gave the focus)
    bool gedrueckt = false;  // a press (else a release)
};

#if defined(SDL_VIDEO_DRIVER_X11) && defined(ELF_XLIB)
#define ELF_X11 1

// Where the window is shown by X11 (SDL built with X11 may still run on
// Wayland), its moves are taken as hints from now on. `tasten` hears the
// buttons held whenever the pointer is asked for with nothing else come.
void X11_Einrichten(SDL_Window* fenster, X11_Tasten_Fn tasten);
// Forgets the window (it is closed).
void X11_Schliessen();
// The moves' hints at the head of Xlib's queue, each handed to `einreihen`
// (its place in the window and the buttons held) for the next hand-over.
// `geweckt`: a wait woke.
void X11_Hinweise_Nehmen(bool geweckt, void (*einreihen)(int x, int y, int tasten));
// Whether the server has sent nothing that is not taken yet (false without X11).
bool X11_Still(uint64_t jetzt, bool geweckt);
// At a hand-over of moves: where the pointer stands now, and the hand is
// followed from now on; false when it is followed already or there is no X11.
bool X11_Nachfragen(int* x, int* y);
// Whether the hand is followed.
bool X11_Folgt();
// A followed hand at a hand-over: true with the place to queue when it moved.
bool X11_Folgen(int* x, int* y);
// The server's own event as SDL passes it on: a move of the hand, a press
// or release, or the hand crossing the window's edge, with what it says (the
// window getting the focus is noted for the press after it).
X11_Art X11_Meldung(const SDL_Event& e, X11_Hand* hand);
// Waits on the connection for at most `rest` microseconds: true when it did
// (*gekommen: something may have come); false without X11.
bool X11_Horchen(uint64_t rest, bool* gekommen);

#else

inline void X11_Einrichten(SDL_Window*, X11_Tasten_Fn) {}
inline void X11_Schliessen() {}
inline void X11_Hinweise_Nehmen(bool, void (*)(int, int, int)) {}
inline bool X11_Still(uint64_t, bool) { return false; }
inline bool X11_Nachfragen(int*, int*) { return false; }
inline bool X11_Folgt() { return false; }
inline bool X11_Folgen(int*, int*) { return false; }
inline X11_Art X11_Meldung(const SDL_Event&, X11_Hand*) { return X11_NICHTS; }
inline bool X11_Horchen(uint64_t, bool*) { return false; }

#endif
