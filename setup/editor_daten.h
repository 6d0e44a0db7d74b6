#pragma once
// The data editor's copy of the world-data file "W5D.MAN" (directory
// "daten"): the editor never changes the running game's world, only this
// copy, which it reads when its tab opens and writes back when the manager
// says yes on leaving. A saved file counts from the next program start.
// Block order and widths are those of the world reader (world/welt_datei.h).

#include <cstdint>

#include "world/welt_datei.h"

constexpr int EDITOR_NAME = 20;         // slot of a club, player, referee or short name
constexpr int EDITOR_STADIONNAME = 30;  // slot of a stadium name
constexpr int EDITOR_TEAMSTAERKEN = VEREINE_ANZAHL - ERSTER_POKAL_VEREIN;  // clubs 168-418
constexpr int EDITOR_AENDERUNGEN = 256;  // entries of a change list

// Parallel arrays, one pointer each, indexed by club or player number; every
// name NUL-terminated in its slot. Null while the editor is closed.
struct Editor_Pools_Satz {
    uint8_t* Laenderspiele;               // 3,150: bits 0-6 caps, bit 7 nationality bit 5
    char (*Vereinsname)[EDITOR_NAME];     // 419
    char (*Spielername)[EDITOR_NAME];     // 2,574
    char (*Schiriname)[EDITOR_NAME];      // 50
    char (*Stadionname)[EDITOR_STADIONNAME];  // 168
    char (*Kurzname)[EDITOR_NAME];        // 168
    uint16_t* Vereinsname_Offset;         // 419, where each name starts in the stored pool
    uint16_t* Spielername_Offset;         // 2,574
    uint16_t* Schiriname_Offset;          // 50
    uint16_t* Stadionname_Offset;         // 168
    uint16_t* Kurzname_Offset;            // 168
    uint16_t* Wappen;                     // 419 crest numbers
    uint8_t* Teamstaerke;                 // 251, clubs 168-418
    uint8_t* Pokalverein_Daten;           // 189, clubs 168-356, carried unchanged
    uint8_t* Schiri_Wert;                 // 50: bits 0-1 strictness, 3-4 second trait
    uint8_t* Trikotfarbe;                 // 419: two kit colour indices 0-15
    uint16_t* Kader;                      // 3,150 squad places, flag bits clear
    uint32_t* Wort_A;                     // 2,574 each
    uint32_t* Wort_C;
    uint32_t* Wort_B;
    uint16_t* Sprachnummer_Verein;        // 419
    uint16_t* Sprachnummer_Spieler;       // 2,574
    uint32_t* Stadion_Kapazitaet;         // 168
    uint16_t* Heimat_X;                   // 168, place on the home-region map
    uint16_t* Heimat_Y;
    uint8_t* Stadion_Typ;                 // 168: stadium class 0 (largest) - 3
    uint8_t* Staerke_Klasse;              // 2,574: 0 weaker, 1 normal, 2 stronger, 3 "EGAL"
    uint16_t Pool_Groesse[POOL_ANZAHL];   // bytes of the five stored name pools
};
extern Editor_Pools_Satz Editor_Pools;

// Player photos and clubs whose crest was replaced since the tab opened; -1
// is a free entry. The lists stop taking entries at 255, so the last stays -1.
extern int32_t Geaenderte_Bilder[EDITOR_AENDERUNGEN];
extern int32_t Geaenderte_Wappen[EDITOR_AENDERUNGEN];
void Editor_Aenderungen_Leeren();
// Appends at the first free entry (once per number); false when full.
bool Editor_Aenderung_Merken(int32_t* liste, int32_t nummer);

// 1 when every array is taken (squad place i := i), else 0 with all freed.
int Alloc_Editor_Daten();
// Frees what is allocated; may be called twice.
void Free_Editor_Daten();
bool Editor_Daten_Da();

// What reading the file found.
enum class Editor_Lesen {
    OK,        // read, with what reading imposes
    FEHLT,     // the file cannot be opened
    DEFEKT,    // wrong magic, wrong length, pools or squads that do not fit
};
// Reads "W5D.MAN" into the allocated copy. On FEHLT and DEFEKT the copy is
// left as it was. A file ending exactly after word B is an older one: the
// speech numbers become index + 1.
Editor_Lesen Load_Editor_Daten();
// The same from bytes (tests and the reader above).
Editor_Lesen Load_Editor_Daten(const std::vector<uint8_t>& bytes);

// Writes the copy to "W5D.MAN": the whole file under a temporary name, then
// renamed over the old one, so a failed write keeps the old file. Names too
// long for their slot are cut in the copy (protocol "KTEA:%s" etc.). 0 when no
// copy is allocated, a pool would outgrow the file's size field, or the file
// cannot be written.
int Save_Editor_Daten();
// Removes the temporary file a save that was killed before its rename left
// in "daten" (the start does this, as for the save slots).
void Editor_Reste_Entfernen();
// The file's bytes for the copy (cuts names like the save).
bool Editor_Datei_Bytes(std::vector<uint8_t>* bytes);

// Exchanges two clubs: squads (when of equal length), names, stadium names,
// short names, stadium data and home places (both below 168), speech
// numbers, crests and kit colours.
void Swap_Editor_Eintraege(int a, int b);
// The nationality 0-63 of a player of the copy; 0 for numbers outside the players.
int Get_Editor_Nationalitaet(int spieler);
// Writes nationality 0-63: bit 5 into bit 7 of the caps, the rest into word C.
void Set_Editor_Nationalitaet(int spieler, int land);
