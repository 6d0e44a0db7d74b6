#pragma once
// The graphics card of the machine: a VGA with a VESA BIOS, emulated.
//
// The screen driver reaches it as it would a real card: through video BIOS
// interrupt 10h (Vesa_Int10, register record in, register record out), the
// protected-mode window function the BIOS hands out (Vesa_PM_Call), the
// physical mapping of the linear frame buffer (Vesa_Map_Physical) and the VGA
// ports of the palette DAC and the input status register.
//
// Video memory is one block seen twice: as the linear frame buffer and through
// the 64 KB window at segment A000h, which shows one bank of it at a time. The
// window holds a copy of its bank: a bank switch writes the window back and
// loads the next bank, and so do a mode set, the presentation and
// Vesa_Speicher. Between those points a write through one view is not yet seen
// through the other (on the card it would be): the game writes through one view
// at a time, and the platform's own writes go through Vesa_Speicher_Schreiben.
//
// The visible page (the first bytes of video memory, in the mode that is set)
// is shown in the host window whenever it changed, at most about 60 times a
// second (Vesa_Present_Check, run at every poll point).

#include <cstdint>
#include <vector>

// Register record of a real-mode interrupt call: the extender's 50-byte
// real-mode call structure (32-bit registers, then the 16-bit flags and
// segment registers).
struct Real_Regs {
    uint32_t edi = 0, esi = 0, ebp = 0, reserviert = 0, ebx = 0, edx = 0, ecx = 0, eax = 0;
    uint16_t flags = 0, es = 0, ds = 0, fs = 0, gs = 0, ip = 0, cs = 0, sp = 0, ss = 0;
};

// One mode the card offers.
struct Vesa_Modus {
    uint16_t nummer = 0;
    int breite = 0, hoehe = 0;
    int bits = 0;               // 8, 15 or 16
    bool linear = true;         // has a linear frame buffer
    bool unterstuetzt = true;   // bit 0 of the mode attributes
    int zeilen_bytes = 0;       // bytes per scan line; 0 = width x bytes per pixel
};

// What card is in the machine. Tests install other cards (one without 15-bit
// colour, one without a linear frame buffer, a small granularity).
struct Vesa_Karte {
    bool vga = true;                // answers the display combination call
    bool vesa = true;               // has a VESA BIOS
    bool pm_fenster = true;         // offers the protected-mode window function
    uint32_t granularitaet_kb = 64; // window granularity
    uint32_t speicher_kb = 2048;    // video memory
    std::vector<Vesa_Modus> modi;   // the BIOS mode list, in this order
};

// The card a machine has unless a test says otherwise: 640x480 and 800x600 in
// 8, 15 and 16 bits, each with a linear frame buffer, 2 MB, 64 KB granularity.
Vesa_Karte Vesa_Standard_Karte();

// Puts a card into the machine: text mode, memory cleared, DAC black.
void Vesa_Einbauen(const Vesa_Karte& karte);
const Vesa_Karte& Vesa_Eingebaut();

// ---- What the program calls ----------------------------------------------
// Video BIOS interrupt 10h: AX = 0003h (text mode), 0013h (320x200x8),
// 1A00h (display combination), 4F00h, 4F01h, 4F02h, 4F05h, 4F0Ah.
// ES:DI buffers are real-mode addresses (segment x 16 + offset).
void Vesa_Int10(Real_Regs& r);
// The protected-mode window function at the linear address the BIOS gave
// (4F0Ah): BL = window, DX = bank. An address that is not the card's does nothing.
void Vesa_PM_Call(uint32_t adresse, Real_Regs& r);
// Physical mapping of the card's memory (the linear frame buffer): the host
// address of `groesse` bytes from physical address `phys`, or null when the
// range is not the card's.
uint8_t* Vesa_Map_Physical(uint32_t phys, uint32_t groesse);
// The physical address at which the card shows its linear frame buffer.
constexpr uint32_t VESA_LFB_PHYSISCH = 0xE0000000u;

// Host address of a real-mode linear address, or null when no memory lies
// there: A0000h-AFFFFh is the bank window, C0000h-C7FFFh the video BIOS, the
// rest conventional memory (Vesa_Set_Real_Speicher).
uint8_t* Vesa_Real_Ptr(uint32_t linear, uint32_t laenge);
// Who holds conventional memory (the DOS memory blocks): a function that turns
// a real-mode linear address below A0000h into a host address, or null.
using Real_Speicher_Fn = uint8_t* (*)(uint32_t linear, uint32_t laenge);
void Vesa_Set_Real_Speicher(Real_Speicher_Fn fn);

// VGA ports: 3C7h/3C8h DAC read and write index, 3C9h DAC data (three 6-bit
// components per entry, index moving on), 3DAh input status (bit 3 vertical
// retrace, paced by the host clock; reading it is a poll point).
void Vesa_Port_Out(uint16_t port, uint8_t wert);
uint8_t Vesa_Port_In(uint16_t port);

// ---- What the machine shows ------------------------------------------------
struct Vesa_Anzeige {
    bool grafik = false;    // false: text mode
    uint16_t modus = 3;     // 3, 0x13 or a VESA mode number
    int breite = 0, hoehe = 0, bits = 0, zeilen_bytes = 0;
    bool linear = false;    // set with the linear frame buffer
    uint16_t bank[2] = {0, 0};  // banks in window A and B
};
Vesa_Anzeige Vesa_Get_Anzeige();
// The whole of video memory (tests look at it through here), with the window
// written back. What is written here reaches the window at the next bank
// switch, mode set, presentation or call.
uint8_t* Vesa_Speicher();
// Writes into video memory and, where the window shows those bytes, into the
// window too (the platform's own output, such as the movie pages). Bytes
// beyond video memory are dropped.
void Vesa_Speicher_Schreiben(uint32_t offset, const uint8_t* daten, uint32_t laenge);
uint32_t Vesa_Speicher_Groesse();
// The DAC: 256 entries of red, green, blue, 6 bits each.
const uint8_t* Vesa_DAC();
// Number of window bank switches since the card was put in (tests).
uint64_t Vesa_Bank_Wechsel();

// Converts the visible page to 0x00RRGGBB pixels (16 and 15 bits directly,
// 8 bits through the DAC). Returns false in text mode.
bool Vesa_Sichtbare_Seite(std::vector<uint32_t>& pixel, int* breite, int* hoehe);
// Converts n pixels of one row of the given depth to 0x00RRGGBB.
void Vesa_Zeile_Wandeln(const uint8_t* quelle, uint32_t* ziel, int n, int bits, const uint8_t* dac);
// Allows (the default) or forbids the wide conversion of 16- and 15-bit rows on
// processors that have it; the result is the same either way.
void Vesa_Breite_Wandlung(bool erlaubt);
// Presents the visible page when it changed since the last presentation and
// at least 1/60 s has passed (always when `sofort`). Run at every poll point.
void Vesa_Present_Check(bool sofort = false);
