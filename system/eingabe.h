#pragma once
// Input polling: the key buffer `Tasten_Puffer`, the combined input poll of the
// screen loops, the click waits and small mouse helpers on the pointer layer.

#include <cstdint>

// The key last read: the character code (0 for an extended key) and the
// extended code (59-68 for F1-F10, 84-93 for Shift-F1 to Shift-F10, ...; -1
// for an ordinary key). Both -1 when no key is pending; readers set them back
// to -1 once they have acted on a key.
struct Tasten_Puffer_Record {
    int32_t Taste = -1;
    int32_t Erweitert = -1;
};
extern Tasten_Puffer_Record Tasten_Puffer;

// While not 0 the poll clicks by itself on every second call and the click
// waits return at once (test tools and unattended runs).
extern uint8_t Auto_Klick;
// The auto-click's next half: the left button down, then none.
void Auto_Klick_Weiter();
// A read of the simulated button: one that a loop only reads, without the
// poll that moves the auto-click on, is let go (and pressed again) after a
// few reads, so a screen that waits for the release by itself goes on. The
// next poll still changes the button from what the last poll left.
void Auto_Klick_Gelesen();
// The click of an unattended run's timer (ELFMARK_AUTOKLICK): the left
// button down and up where the pointer stands when it falls due.
void Auto_Klick_Takt(void*);
// Unattended runs: the pointer goes to (x, y), where the auto-click presses
// next; a screen's small script of where its player would click. Nothing
// while the auto-click is off.
void Auto_Klick_Ziel(int x, int y);

// Reads a waiting key into Tasten_Puffer: 1, or 0 (words untouched) when none waits.
int Taste_Lesen();
// When the key Taste_Lesen read last was made (host microseconds, as a
// press's time: not when a poll handed it over), for a page that takes no
// key made before it began.
uint64_t Taste_Zeit();
void Tasten_Reset();
// Reads and drops every waiting key; both words end as -1.
void Tasten_Leeren();
// Taste_Lesen, then the low byte of the key word (0xFF while it is -1).
int Tastatur_Abfragen();
// The poll of every screen loop: keyboard, mouse buttons, the auto-click.
void Eingabe_Abfragen();
// The poll of a screen that waits for its player: Eingabe_Abfragen, then true
// when the program was asked to end (the window closed), for no one is left
// to answer and the wait gives up.
bool Modal_Abfragen();
// The one wait for the release after a press was taken: polls while the
// press the page took, number `druck` (Maus_Klicks::Genommen), is held (at
// once while the auto-click is on), then spends the presses up to that one
// for every reader. A press made after it stays for the page, also one
// handed over with it by a slow round. A screen that opens or closes, whose
// reader took nothing yet, waits out the press held now (Maus_Druck_Nummer,
// the last). This wait, the click wait and the key
// wait give up when the program is asked to end (the window closed): no one
// is left at the mouse.
void Maus_Loslassen_Warten(uint32_t druck);
// Waits for the release, then for the next press (not for its release),
// taken from a reader of its own and spent: no page after acts on it.
// Returns that press's number (for the wait for its release), 0 when none came.
uint32_t Klick_Warten();
void Maus_Position(int16_t* x, int16_t* y);
// 1 when the hot spot lies in (x1, y1)-(x2, y2), both corners included (the
// corners as 16-bit values); with the click flag it polls first and answers
// 0 unless exactly the left button is down. Callers pass farbe -1.
int Maus_In_Bereich(int x1, int y1, int x2, int y2, int farbe, int klick);
// Waits for a key and returns it (in Tasten_Puffer as well).
int Taste_Warten();
// 1 when a key waits.
int Taste_Bereit();

// Told the name of every screen a player meets, as it is shown
// ("Menu_Haupt", "Zeitung", ...); none by default. Lets a whole unattended run
// be checked for the screens it went through.
using Schirm_Beobachter_Fn = void (*)(const char* schirm);
extern Schirm_Beobachter_Fn Schirm_Beobachter;
void Schirm_Gezeigt(const char* schirm);

// Tests: key words, auto-click and its toggle back to their load state.
void Eingabe_Reset();
