#pragma once
// The mouse driver: the services a DOS mouse driver gave through interrupt 33h,
// fed by the host's mouse events. Coordinates are the driver's own units; the
// host reports screen pixels, which the driver counts as UNITS_PER_PIXEL units
// each (so that a game asking for quarter pixels gets them), then clamps to the
// limits set with functions 07h/08h.
//
// The event handler (function 0Ch) is called at the host's poll points, once
// per host event, in order. A button stays down for at least MAUS_MIN_DRUCK_US
// of host time: a release that comes sooner (a tap on a touchpad, a press and
// release between two polls of a busy screen) is held back and delivered at the
// first poll point after that time, so every loop that polls the buttons sees
// the click. A button change held back keeps the place where it was made: the
// handler gets that place with it, while the position (03h, the move events)
// stays where the last move put the hand.

#include <cstdint>
#include <vector>

// Units per screen pixel.
constexpr int MAUS_EINHEITEN_JE_PIXEL = 4;
// Shortest time a button is seen down: one tick of the 18-Hz PC timer.
constexpr uint64_t MAUS_MIN_DRUCK_US = 55000;

// Condition mask bits handed to the event handler (and used as its call mask).
enum : int {
    MAUS_BEWEGT = 0x01,
    MAUS_LINKS_GEDRUECKT = 0x02,
    MAUS_LINKS_LOS = 0x04,
    MAUS_RECHTS_GEDRUECKT = 0x08,
    MAUS_RECHTS_LOS = 0x10,
    MAUS_MITTE_GEDRUECKT = 0x20,
    MAUS_MITTE_LOS = 0x40,
};

// Button bits of the state word: bit 0 left, bit 1 right, bit 2 middle.
using Maus_Handler = void (*)(int bedingung, int tasten, int x, int y);

// 00h: resets the driver (handler dropped, position to the centre of the
// default range 0..639 x 0..479 pixels, cursor hidden, ratio 8/16). Returns
// 0xFFFF when a driver is present, 0 otherwise.
int Maus_Treiber_Reset();
// 01h / 02h: the driver's own cursor (never drawn here: the game draws its own).
void Maus_Treiber_Cursor(bool sichtbar);
bool Maus_Treiber_Cursor_Sichtbar();
// 03h: the button bits; x and y (may be null) get the position in units.
int Maus_Treiber_Status(int* x, int* y);
// When the button change the handler is being given was made (host
// microseconds, the host event's stamp; outside a hand-out, now): a change
// held back, or taken from the window only by a later poll, is handed out
// later than that.
uint64_t Maus_Treiber_Ereignis_Zeit();
// The buttons as the hand holds them now, after the changes the driver still
// holds back: a button whose release waits out its shortest press reads down
// in 03h though the hand let go of it.
int Maus_Treiber_Tasten_Jetzt();
// 04h: moves the driver's position (units, clamped to the limits).
void Maus_Treiber_Setze_Position(int x, int y);
// An unattended run's hand (pixels): where its script put the pointer. The
// finger presses there next, and the motion counters go on from it; a button
// change still held back keeps the place where it was made.
void Maus_Treiber_Hand(int x, int y);
// An unattended run's finger: the buttons change now, where the hand is now,
// as a button event of the window would there (a release held back the same
// way); nothing while the driver takes no events.
void Maus_Treiber_Finger(int tasten);
// 07h / 08h: the range of the position in units (the ends are swapped when
// given in the wrong order); the position is clamped into it at once.
void Maus_Treiber_Grenzen_X(int min, int max);
void Maus_Treiber_Grenzen_Y(int min, int max);
// 0Bh: the motion counters (mickeys) since the last call.
void Maus_Treiber_Bewegung(int* dx, int* dy);
// 0Ch: the event handler and the mask of conditions that call it; null removes it.
void Maus_Treiber_Handler(int maske, Maus_Handler fn);
// 0Fh: mickeys per 8 pixels, horizontal and vertical.
void Maus_Treiber_Verhaeltnis(int mx, int my);
// 15h / 16h / 17h: size of the driver state and saving / restoring it.
int Maus_Treiber_Zustand_Groesse();
void Maus_Treiber_Zustand_Sichern(uint8_t* puffer);
void Maus_Treiber_Zustand_Laden(const uint8_t* puffer);
// 1Ah: sensitivity (stored only).
void Maus_Treiber_Empfindlichkeit(int h, int v, int schwelle);
// 1Ch: the interrupt rate code (stored only: events come with the host's polls).
void Maus_Treiber_Rate(int code);
int Maus_Treiber_Get_Rate();

// Whether a driver is installed (a machine without mouse answers no to 00h).
// Starts as installed.
void Maus_Treiber_Installiert(bool ja);
// Puts the driver back to its state at program load and detaches it from the
// host (tests call it after Host_Reset).
void Maus_Treiber_Neu();
