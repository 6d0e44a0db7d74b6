#pragma once
// The first parallel port and the printer on it. The printer is a stand-in:
// it writes each printed list into a text file of its own in the game
// directory's "druck" folder ("C:\ELFM\DRUCK\LISTEnnn.TXT", the first free
// number), in UTF-8 as the printer would have printed its character set.
//
// The program drives the port as the real one: the BIOS data area names its
// base port, the status register (base + 1) says busy and error, the data
// register (base) holds the byte and the strobe in the control register
// (base + 2, bit 0) hands it over.

#include <cstdint>

constexpr uint16_t LPT1_PORT = 0x378;
// Status register bits.
constexpr uint8_t LPT_NICHT_BELEGT = 0x80;  // the printer takes a byte
constexpr uint8_t LPT_KEIN_FEHLER = 0x08;   // error line, active low
// Printer character sets (the printer's switch).
enum : int { LPT_ISO646_DE = 0, LPT_ROMAN8 = 1 };

// The BIOS data area word at 40h:08h: the base port of the first parallel
// port, 0 when the machine has none.
uint16_t Lpt_Bios_Port();
uint8_t Lpt_In(uint16_t port);
void Lpt_Out(uint16_t port, uint8_t wert);

// The character set the printer prints in.
void Lpt_Set_Zeichensatz(int satz);
// Ends the list being printed and closes its file. Returns the file's DOS
// name, or "" when nothing was printed since the last end.
const char* Lpt_Liste_Ende();

// Tests: a machine without the port, a printer that stays busy or reports an
// error; Lpt_Reset puts back a ready printer on LPT1 with nothing printed.
void Lpt_Einbauen(bool vorhanden);
void Lpt_Set_Zustand(bool belegt, bool fehler);
void Lpt_Reset();
