#pragma once
// Printed lists: the printer on the first parallel port, driven by the program
// itself (status, data, strobe), with the German characters translated into
// the printer's character set, and the routines that print lines, underlines,
// titles and the page header.

#include <cstdint>

// The printer settings (option bytes of the options menu).
extern uint8_t Drucker_Aus;            // 1: printing is switched off
extern uint8_t Drucker_Seitenvorschub; // 1: a page eject after each list
extern uint8_t Drucker_Zeichensatz;    // 0: German ISO 646, 1: HP Roman-8
extern uint8_t Drucker_Zeilenende[2];  // CR LF
extern const char Drucker_Kennung[];   // "<by Elfmark>", at the right end of every page header
extern uint16_t Druck_Titel_Breite;    // width of the last title, for underlines and the header

// How long a character waits for a busy printer before it counts as an error.
constexpr int DRUCKER_WARTEN_MS = 2000;

// The byte a code page 437 character prints as in character set 0 or 1.
uint8_t Drucker_Uebersetzen(uint8_t zeichen, int satz);

// 0x80 when the printer on the first parallel port takes characters, else 0
// (also without a port). Remembers the port.
int Drucker_Status();
// 0 while printing is switched off, else Drucker_Status. Starts a new list.
int Drucker_Bereit();
// Sends one character; 0, or 0xFF for a printer that reports an error or
// stays busy too long.
int Drucker_Zeichen(uint8_t zeichen);
// The text's characters (null: none), then with `zeilenende` CR LF. Returns
// the result of the last character sent.
int Druck_Text(const char* text, int zeilenende);
void Druck_Linie();
void Druck_Titel(const char* titel);
void Druck_Ueberschrift(const char* ueberschrift, const char* titel);
// The page header between two underlines: the text, or without one the date
// of the match day from the six values; blanks and the tag fill the title width.
void Druck_Kopf(int wettbewerb, int runde, int spiel, int wert1, int wert2, int wert3, const char* text);
// Ends the list: the page eject when it is on, then the player is told where
// the list was written.
void Druck_Seitenende();

// Tests: settings back to their load values.
void Drucker_Reset();
