#pragma once
// The image cache MEM_LISTE: pictures and raw image blocks loaded from files,
// kept by file name so that a screen loading the same picture again gets it
// from memory. The cache holds its own copy of every cached picture and hands
// out copies. It caches only while enough memory is free, and gives up its
// least-used entries when Mem_Alloc runs short.
//
// "IMAG" raw image file, little-endian:
//   0  4  magic "IMAG"
//   4  4  u32 body length L
//   8  1  packed flag: 0 raw, else packed
//   9  L  body: raw bytes, or a Pack_Kopf (24 bytes) and the packed bytes
// A cached raw block holds the file from offset 8 on: the flag and the body.

#include <cstdint>
#include <vector>

#include "platform/dos/dos.h"

struct Bild;

constexpr int MEM_LISTE_GROESSE = 700;

// Kinds of an entry.
enum : uint8_t { MEM_FREI = 0, MEM_BLOCK = 1, MEM_BILD = 2 };

// One cached object. The game keyed entries by the first 8 characters of the
// file stem only; here the colour depth of a picture and the directory are part
// of the key as well, so a lookup never returns a picture of another depth or
// another directory's file of the same name.
struct Mem_Liste_Eintrag {
    void* objekt = nullptr;  // the cached Bild or raw block; null after a purge
    int32_t key[2] = {0, 0};  // the stem's first characters up to 8, zero-padded
    int32_t benutzt = 0;      // lookups that found it
    int32_t groesse = 0;      // bytes, as the loader reported them
    Mem_Liste_Eintrag* next = nullptr;
    uint8_t art = MEM_FREI;
    uint8_t gesperrt = 0;  // 1 while a lookup works on the entry (a purge passes it by)
    uint8_t tiefe = 0;     // colour depth of a picture, 0 for a raw block
    char verzeichnis[256] = {};  // directory part of the path, as given
    // The stand of the file the object was read from (every entry made from a
    // file has one). While an entry has one, a lookup finds it only while the
    // file still shows it: a file changed on the disk is read anew.
    bool mit_stand = false;
    Dos_Stand stand;
};

extern Mem_Liste_Eintrag MEM_LISTE[MEM_LISTE_GROESSE];

// The list and its bookkeeping.
struct Mem_Liste_Zustand {
    Mem_Liste_Eintrag* kopf = nullptr;  // newest entry
    int32_t belegt = 0;        // used slots, as counted by the last Mem_Liste_Slot
    int32_t registriert = 0;   // +1 per registration, -1 per entry Mem_Liste_Free_All takes
    uint8_t reg_flag = 0;      // set by a registration, cleared by the next purge
    // Free heap the cache leaves alone: it registers nothing while no more than
    // `grenze` bytes are free. The limit sinks by 50,000 per registration (not
    // below the floor) and rises by 100,000 per purge that follows one (not
    // above the ceiling).
    int32_t grenze = 1500000;
    int32_t boden = 1300000;
    int32_t decke = 3000000;
};
extern Mem_Liste_Zustand Mem_Liste_Status;

// Preload table of start-up: a type letter ('A' a ".all" picture, 'I' an
// "IMAG" file), a blank and a file of the graphics directory; ends with "".
extern const char* const Preload_Tabelle[];

// When not 0 nothing is registered or found by name. Start-up sets it to 2 when
// too little memory is free.
extern int Cache_Aus;

// Set by a loader before it registers: the object's byte size, and the width and
// height of the picture (the cache's copy takes them).
extern int32_t Mem_Liste_Reg_Groesse;
extern int32_t Mem_Liste_Reg_Breite;
extern int32_t Mem_Liste_Reg_Hoehe;

// Registers an object under a name (kind 1 raw block, 2 picture); a null object
// runs the preload of Preload_Tabelle. Returns the entry or null.
Mem_Liste_Eintrag* Mem_Liste_Add(void* objekt, const char* name, int art);
// Registers an object loaded from a file (stem and directory of the path). For a
// picture the cache keeps a copy of its own and the caller keeps its picture; a
// raw block is taken over when registered. Returns the entry or null; null also
// when the rule for a kept file (see Dos_Stand) refuses the file's stand, or
// the file is not there.
Mem_Liste_Eintrag* Mem_Liste_Add_File(void* objekt, const char* pfad, int art);
// Looks a file up; an entry whose file changed on the disk since it was read
// is dropped and gives a miss. Kind from the name ("...IMG": raw block, else picture).
// A raw block: the cached body itself, or a new unpacked block the caller frees
// (when the cached block is packed). A picture: with entpacken and a packed
// cached picture, the picture unpacked into ziel or a new one; else with kopie a
// copy into ziel or a new one; else the cached picture itself. tiefe is the
// colour depth wanted for a picture. Null on a miss.
void* Mem_Liste_Find(Bild* ziel, const char* pfad, int entpacken, int kopie, int tiefe);
// 1 when an entry holds exactly this object.
int Mem_Liste_Has(const void* objekt);
// Frees one entry's object to make room for groesse bytes; 1 when it freed one.
int Mem_Liste_Purge(int32_t groesse);
// 0: frees every entry and empties the list; 1: frees only the newest entry.
// Returns 1 after freeing one entry with eins set, 0 when the list is empty.
int Mem_Liste_Free_All(int eins);
// Drops the entries of a file (every depth and kind) and frees their objects:
// called before the file is written, so no later lookup returns its old picture.
void Mem_Liste_Vergessen(const char* pfad);
// The game has just written the whole file itself (Save_All): a reading that
// finds it as that write left it is kept even within the file system's time
// step, as the rule for a kept file allows for the game's own write (see
// Dos_Stand). The cuts a new installation makes are read back at once.
void Mem_Liste_Geschrieben(const char* pfad);
// The free slot to use next (the highest free index), or null ("MEM_LISTE VOLL").
Mem_Liste_Eintrag* Mem_Liste_Slot();
// The 8-character key of a name.
void Make_Mem_Key(const char* name, int32_t* erste, int32_t* zweite);
// The part of a path behind its last '\' or ':' (a shared static buffer).
const char* File_Part(const char* pfad);

// Reads a whole "IMAG" file of a data directory into a new Mem_Alloc block
// (flag and body, L + 1 bytes; sets Mem_Liste_Reg_Groesse). Not registered.
// Null for a missing file, another magic, a short file or no memory.
uint8_t* Load_Imag(const char* name, int verzeichnis);
// Copies anzahl bytes from offset of the unpacked body of a raw image file (or,
// without the magic, of the file itself) into ziel; 1 on success, 0 on failure.
int Read_Imag_Part(const char* name, int verzeichnis, void* ziel, int32_t offset, int32_t anzahl);

// A whole file read through the traced file calls; false when it cannot be
// opened or read. The stand of the file read is kept for the registration of
// what is made of it (Mem_Liste_Add_File with the same path).
bool Datei_Lesen(const char* pfad, std::vector<uint8_t>& daten);

// Puts the cache back to its start state, freeing what it holds (tests).
void Mem_Liste_Reset();
