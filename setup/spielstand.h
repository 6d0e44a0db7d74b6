#pragma once
// The save slots and the saved game.
//
// A game is saved as "game.ek" in the directory of its slot ("spiel" plus the
// slot number, below the save directory), beside "grafinfo.sav", the slot's
// line for the save page. "game.ek": a readable header, the signature
// "SIGL_ZEL", the version, the game identity, a key byte, then every block of
// setup/spielstand_bloecke.h through the scrambling transfer, and last the
// check sum byte.

#include <cstdint>
#include <cstdio>
#include <string>


// ---- The game file ("game.ek") ---------------------------------------------------

constexpr int SPIELSTAND_KOPF = 172;       // the readable header
constexpr int SPIELSTAND_STROM_ANFANG = 198;
constexpr const char* SPIELSTAND_SIGNATUR = "SIGL_ZEL";
constexpr const char* SPIELSTAND_VERSION = "V2.00";
constexpr int SPIELSTAND_KENNUNGEN = 50;

// The identity of the game in play (drawn at every save, taken at every load)
// and the identities saved or loaded in this run, oldest first.
extern uint32_t Spielstand_Kennung;
extern uint32_t Spielstand_Kennungen[SPIELSTAND_KENNUNGEN];
extern int32_t Spielstand_Kennungen_Anzahl;
// The identity of the file saved last in this run (0: nothing saved yet).
extern uint32_t Spielstand_Kennung_Gesichert;
// The path of the file saved or loaded last.
extern std::string Spielstand_Letzter_Pfad;

// 1 saved, 0 not saved. The file is written beside the old one, flushed to
// the disk and renamed over it only when it is complete, so a failed or
// killed save keeps the old file.
int Write_Spielstand(const char* pfad);
// The message of a save that is cut, too long, or holds what the game cannot
// take (the check sum's own message is for a wrong sum).
extern const char* const SPIELSTAND_BESCHAEDIGT;
// The message of a save file that cannot be opened.
extern const char* const SPIELSTAND_NICHT_OFFEN;
// 1 loaded, 0 failed, 2 refused because this game identity was loaded before.
// Nothing of the running game changes unless the whole file is sound, and a
// file named but not taken says why in one message (a missing slot folder,
// a file that cannot be opened, no save, another version, the identity
// loaded before, a damaged save).
// `keine_neubildung` and the two day arrays are for rebuilding today's match
// records, which the match day does itself in this build.
int Read_Spielstand(const char* pfad, int keine_neubildung, int16_t* gegner, uint8_t* status);
// The 172-byte readable header.
void Write_Spielstand_Kopf(FILE* datei);
// 1 when signature and version that follow the header match; otherwise the
// message is shown and the file closed (datei becomes null).
int Check_Spielstand_Kopf(FILE*& datei);
// 1 when saving (`speichern` 1) or loading may go on: the slot directory
// exists, and for saving 200,000 bytes are free (an existing file counted).
int Check_Platz(int speichern, const char* pfad);
// The header of a save for the file selector, which shows nothing in this
// build; reads and drops it. 1 when the file has a whole header.
int Show_Spielstand_Kopf(const char* pfad);

// The automatic save of the match day: "game.ek" of the current slot.
int Save_Spielstand_Auto();

// ---- The slot's info file ("grafinfo.sav") ---------------------------------------

constexpr int GRAFINFO_GROESSE = 340;
constexpr int GRAFINFO_ZEILE = 80;
struct Grafinfo {
    int32_t portrait;                // of the manager who saved
    char zeilen[4][GRAFINFO_ZEILE];  // comment, date, club, league (zero-padded)
    int32_t wappen[4];               // crests of managers 0-3, -1 for none
};
// 1 when all 340 bytes were written / read.
int Write_Grafinfo(FILE* datei, const Grafinfo& info);
int Read_Grafinfo(FILE* datei, Grafinfo& info);
// 1 when the slot's info file can be opened (the slot is used).
int Check_Spielstand(int slot);
// 1 when the slot holds a game file, with or without its info file.
int Check_Spielstand_Datei(int slot);

// The save page's operations on slot 0-19: saving into another slot first
// copies every file of the old slot directory along. 1 on success; on failure
// the slot number stays as it was.
int Save_Spielstand(int slot, const char* kommentar = nullptr);
int Load_Spielstand(int slot, int16_t* gegner, uint8_t* status);

// Removes the half-written files of saves that were killed before their
// rename, in every slot directory (at start-up).
void Spielstand_Reste_Entfernen();

// Identities, last paths and the transfer back to the start state.
void Spielstand_Reset();
