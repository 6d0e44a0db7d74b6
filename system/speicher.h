#pragma once
// The memory manager: every block of game memory comes from Mem_Alloc and goes
// back through Mem_Free; the log `Mem_Log` keeps the totals for the report at
// exit and lets the exit release whatever is still held.

#include <cstdint>

constexpr int MEM_LOG_SLOTS = 5000;

struct Mem_Log_Satz {
    void* Block[MEM_LOG_SLOTS];    // null: free slot
    int32_t Groesse[MEM_LOG_SLOTS];
    uint8_t Ist_Bild[MEM_LOG_SLOTS];  // set by Alloc_Bild: the block is a picture
    int32_t Belegt;       // current total of logged bytes
    int32_t Max_Belegt;   // peak total
    uint8_t An;           // 1 from program load; 0 for good after an overflow
    uint8_t Pause;        // while not 0, allocations and frees bypass the log
};
extern Mem_Log_Satz Mem_Log;

// A block of at least `groesse` bytes (0 is taken as 1), or null. On a
// shortage the image cache is asked to free room.
void* Mem_Alloc(uint32_t groesse);
// Frees a logged block (one the log does not know is left alone while the log
// is on; a sanitizer build stops at one freed already). Null is ignored. Returns null.
void* Mem_Free(void* block);
// Marks a logged block as a picture (Alloc_Bild does), so that the exit frees
// it as a picture.
void Mem_Log_Bild(void* block);

// Null for size 0; else Mem_Alloc, zero-filled when bit 0 of flags is set.
void* Speicher_Holen(uint32_t groesse, int flags);
// The same without the size-0 test.
void* Alloc_Speicher_Flag(uint32_t groesse, int flags);
// Mem_Free when not null (the size is ignored).
void* Speicher_Freigeben(void* block, uint32_t groesse);
void* Free_Speicher_Wenn(void* block);

// Free bytes of the library heap.
int32_t Speicher_Frei_Abfragen();
// The memory that can be allocated at start, in whole blocks (at most a little
// over 80,000,000).
int32_t Speicher_Messen();
// Prints current, peak and free bytes when the current total is not 0.
void Speicher_Statistik();
// At exit: frees every block still in the log (pictures as pictures).
void Speicher_Aufraeumen();

// Block helpers (argument order as the game has it).
void Mem_Set(void* ziel, int32_t anzahl, uint8_t wert);
void Mem_Set16(void* ziel, int32_t anzahl, uint16_t wert);
// Copies correctly when the ranges overlap.
void Mem_Move(const void* quelle, void* ziel, int32_t anzahl);
void Mem_Copy_Dwords(const void* quelle, void* ziel, int32_t anzahl);
// Exchanges anzahl (at least 1) bytes.
void Mem_Tauschen(void* a, void* b, int32_t anzahl);

// Empty routines still called by menus and the picture file chooser.
void Stub_Speicher_Marke(int flag, const char* name);
void Stub_Speicher_Check();

// Tests: the log back to its load state (blocks still logged are freed).
void Speicher_Reset();
// How often Speicher_Reset ran: a store that keeps blocks from one use to
// the next (the picture store) tells by it that they were given back.
uint32_t Speicher_Resets();
