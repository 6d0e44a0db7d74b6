#pragma once
// The buffered block transfer of the saved game (`Transfer_Spielstand_Block`):
// every block passes through one 230,000-byte buffer on its way to or from
// the file. In the scrambling mode each byte is mixed with a running key and
// counted into an 8-bit check sum; in the plain mode bytes pass unchanged.
//
// Scrambling, all modulo 256, K and C starting at the key byte of the file:
//   writing  C += p;  stored = (p ^ K) + K;  K += D
//   reading  p = (stored - K) ^ K;  K += D;  C += p
// D is SPIELSTAND_SCHRITT; files move between builds that share it.

#include <cstddef>
#include <cstdint>
#include <cstdio>


constexpr int32_t TRANSFER_PUFFER_GROESSE = 230000;
constexpr uint8_t SPIELSTAND_SCHRITT = 0x3B;

// Mode bits of a call; bits 3 and 4 are accepted and do nothing.
enum : int {
    TRANSFER_BEGINN = 1,
    TRANSFER_SCHREIBEN = 2,  // else reading
    TRANSFER_ENDE = 4,
    TRANSFER_KLAR = 32,      // plain: no scrambling, no check sum
};

// One call of the transfer. At begin, `daten` is the open file (the buffer is
// taken then; failing that, the error flag is set). At end the buffer is
// written out (writing) or the file's last byte is read as the stored check
// sum (reading), and the buffer is given back.
void Transfer_Spielstand_Block(int modus, void* daten, int32_t anzahl);

// K := C := the key byte; called after the file's header.
void Transfer_Schluessel_Setzen(uint8_t schluessel);
// The running check sum, and the sum the reading end found in the file.
uint8_t Transfer_Pruefsumme();
uint8_t Transfer_Gespeicherte_Pruefsumme();
// True when a read ran past the end of the file since the last begin: the
// block that did not fit was not transferred.
bool Transfer_Zu_Kurz();

// The scrambling of n bytes in place with key k and check sum c (both carried on).
void Spielstand_Verschluesseln(uint8_t* p, size_t n, uint8_t& k, uint8_t& c);
void Spielstand_Entschluesseln(uint8_t* p, size_t n, uint8_t& k, uint8_t& c);

constexpr int32_t DATEI_KURZ_ERLAUBT = 1 << 20;
// Reads `anzahl` bytes (with DATEI_KURZ_ERLAUBT: the low 20 bits, and a short
// read is allowed). A short read where none is allowed closes the file, shows
// the read-error notice and sets the error flag. Returns the bytes read; 0 at
// once while the error flag is set.
int32_t Read_Datei_Geprueft(FILE*& datei, void* puffer, int32_t anzahl);

// Back to the start state (buffer given back, flags clear).
void Transfer_Reset();
