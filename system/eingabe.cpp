#include "system/eingabe.h"

#include "gfx/maus.h"
#include "platform/dos/keyboard.h"
#include "platform/host/host.h"
#include "platform/mouse/maustreiber.h"
#include "system/zahlen.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// A scripted run of the whole program (ELFMARK_AUTOKLICK set and not "0") has
// no one at the mouse: it starts with the auto-click on.
uint8_t Auto_Klick_Start()
{
    const char* s = std::getenv("ELFMARK_AUTOKLICK");
    return s && *s && std::strcmp(s, "0") != 0 ? 1 : 0;
}

}  // namespace

Tasten_Puffer_Record Tasten_Puffer;
Schirm_Beobachter_Fn Schirm_Beobachter = nullptr;
uint8_t Auto_Klick = Auto_Klick_Start();

namespace {

uint64_t tasten_zeit = 0;  // when the key last read was made
uint8_t klick_unten = 0;  // which half of the simulated click comes next
int gelesen = 0;          // reads of the simulated button since it last changed
// A finger holds a button for a moment, not for good: reads after which the
// simulated button changes without a poll.
constexpr int HALTEN_LESUNGEN = 8;

}  // namespace

int Taste_Lesen()
{
    if (!Dos_Kbhit()) return 0;
    Tasten_Puffer.Taste = -1;
    Tasten_Puffer.Erweitert = -1;
    Tasten_Puffer.Taste = Dos_Getch();
    tasten_zeit = Dos_Taste_Zeit();
    if (Tasten_Puffer.Taste == 0) Tasten_Puffer.Erweitert = Dos_Getch();
    return 1;
}

uint64_t Taste_Zeit() { return tasten_zeit; }

void Tasten_Reset()
{
    Tasten_Puffer.Taste = -1;
    Tasten_Puffer.Erweitert = -1;
}

void Tasten_Leeren()
{
    Tasten_Puffer.Taste = 0;
    Tasten_Puffer.Erweitert = 0;
    while (Taste_Lesen()) {
    }
    Tasten_Reset();
}

int Tastatur_Abfragen()
{
    Taste_Lesen();
    return Tasten_Puffer.Taste & 0xFF;
}

void Eingabe_Abfragen()
{
    Tastatur_Abfragen();
    Poll_Maus();
    if (Auto_Klick) Auto_Klick_Weiter();
}

void Auto_Klick_Weiter()
{
    // left button down on one call, none on the next
    klick_unten = !klick_unten;
    Maus_Zustand.Sim_Tasten = klick_unten ? 2 : 1;
    gelesen = 0;
}

void Auto_Klick_Gelesen()
{
    if (!Auto_Klick || ++gelesen <= HALTEN_LESUNGEN) return;
    // The reads let go of the button, or press it again; the polls keep
    // their own turn. Were the polls to go on from where the reads left it, a
    // loop that polls once and reads many times a pass would see the button
    // change twice a pass, and so the same at each of its reads for good.
    Maus_Zustand_Record& z = Maus_Zustand;
    z.Sim_Tasten = z.Sim_Tasten == 2 ? 1 : 2;
    gelesen = 0;
}

void Schirm_Gezeigt(const char* schirm)
{
    if (Schirm_Beobachter) Schirm_Beobachter(schirm);
}

void Auto_Klick_Takt(void*)
{
    // pressed at once where the hand is: queued at the host, the press would
    // carry this place and take the pointer back here should a page's script
    // move it before the next poll (a click on whatever lies here)
    Maus_Treiber_Finger(1);
    Maus_Treiber_Finger(0);
}

void Auto_Klick_Ziel(int x, int y)
{
    if (!Auto_Klick) return;
    if (Maus_Zustand.Neu_X != x || Maus_Zustand.Neu_Y != y) Set_Maus_Pos(x, y);
    Maus_Treiber_Hand(x, y);
    // the position a hidden pointer reports and the click point move along
    // at once, not only with the next driver event
    Maus_Zustand_Record& z = Maus_Zustand;
    z.Gemeldet_X = z.Neu_X;
    z.Gemeldet_Y = z.Neu_Y;
    z.Hot_X = z.Neu_X;
    z.Hot_Y = z.Neu_Y;
}

bool Modal_Abfragen()
{
    Eingabe_Abfragen();
    return Host_Quit_Requested();
}

void Maus_Loslassen_Warten(uint32_t druck)
{
    // The auto-click's simulated button changes only in Eingabe_Abfragen: left
    // down, waiting for its release would never end. The click waits return at
    // once while it is on.
    // The press waited out is the one the page took: a press made after it
    // (a quick second click elsewhere on the page, the player's next word)
    // ends the wait and stays for the page, also one a slow round took in
    // with it, and however the driver hands it over.
    const uint32_t bis = Auto_Klick ? Maus_Druck_Nummer() : druck;
    // a closed window or an end signal: no one is left to let go or click
    while (!Auto_Klick && !Host_Quit_Requested() && Get_Maus_Gehalten() != 0 && Maus_Druck_Nummer() == bis) {
    }
    Maus_Druck_Verbrauchen_Bis(bis);
    Hilfs_Zaehler[0] = 0;
}

uint32_t Klick_Warten()
{
    Maus_Loslassen_Warten(Maus_Druck_Nummer());
    if (Auto_Klick) return Maus_Druck_Nummer();
    // the press that goes on is one made from now on, and it is this wait's
    Maus_Klicks klicks;
    klicks.Start();
    Maus_Klick k;
    bool gekommen = false;
    do {
        Eingabe_Abfragen();
        gekommen = klicks.Naechster(&k);
    } while (!gekommen && !Host_Quit_Requested());
    if (gekommen) Maus_Klick_Verbrauchen(k);
    Hilfs_Zaehler[0] = 0;
    return gekommen ? k.Nummer : 0;
}

void Maus_Position(int16_t* x, int16_t* y)
{
    if (x) *x = static_cast<int16_t>(Get_Maus_X());
    if (y) *y = static_cast<int16_t>(Get_Maus_Y());
}

int Maus_In_Bereich(int x1, int y1, int x2, int y2, int farbe, int klick)
{
    (void)farbe;  // every caller passes -1: no colour test
    if (klick) {
        Eingabe_Abfragen();
        if (Get_Maus_Buttons() != 1) return 0;
    }
    // The pointer never stands left of or above the screen, so a corner
    // below 0 holds what corner 0 holds; the rectangle test refuses
    // negative corners.
    const int a = std::max<int>(int16_t(x1), 0), b = std::max<int>(int16_t(y1), 0);
    return Maus_In_Rect(a, b, int16_t(x2) - a, int16_t(y2) - b);
}

int Taste_Warten()
{
    while (!Taste_Lesen() && !Host_Quit_Requested()) {
    }
    return Tasten_Puffer.Taste;
}

int Taste_Bereit() { return Dos_Kbhit(); }

void Eingabe_Reset()
{
    Tasten_Reset();
    tasten_zeit = 0;
    Auto_Klick = 0;
    klick_unten = 0;
    gelesen = 0;
}
