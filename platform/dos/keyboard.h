#pragma once
// The BIOS key buffer and the run-time library's console key calls over it.
// Host key events go into the buffer as BIOS words: the DOS scan code in the
// high byte and the character (code page 437) in the low byte, 0 for keys
// without one (function keys, cursor keys, Alt combinations), whose scan code
// then carries the shift state as the BIOS gives it (Shift-F1 is 54h, ...).
// The buffer holds 15 keys; a key typed into a full buffer is lost.
//
// The buffer takes the host's key events from the first call on; tests call
// Dos_Tastatur_Neu after Host_Reset.

#include <cstdint>

// Whether a key is waiting (the library's keyboard test). A poll point.
int Dos_Kbhit();
// The next character without echo (the library's unbuffered read): a key
// without character gives 0 first and its scan code on the next call. Waits,
// polling the host, while nothing is there.
int Dos_Getch();
// When the key Dos_Getch gave last was made (host microseconds): the host
// event's stamp, not the poll that handed it over; a key laid in with
// Bios_Taste_Ablegen, when it was laid in. A page compares it with the time
// it began, as it does a press's.
uint64_t Dos_Taste_Zeit();
// BIOS word of a host key: scan code << 8 | character, 0 when the key gives
// none (a lone modifier).
uint16_t Bios_Tastenwort(uint8_t scancode, uint8_t ascii, uint8_t shift);
// Puts a BIOS word into the buffer as if typed; false when the buffer is full.
bool Bios_Taste_Ablegen(uint16_t wort);
// Empties the buffer and detaches it from the host.
void Dos_Tastatur_Neu();
