#pragma once
// Data directories and file access. Every data file is named by a directory
// number and a file name; Make_Path and Data_Open build the full DOS path from
// the directory table that Init_Pfade fills from the install level.

#include <cstdint>
#include <cstdio>

// Directory numbers. 3, 5 and 8 name no directory and stay empty.
enum : int {
    DIR_FONT = 0,
    DIR_PTR = 1,
    DIR_GRAFIK = 2,
    DIR_SOUND = 4,
    DIR_SAVE = 6,
    DIR_TMP = 7,
    DIR_DATEN = 9,
    DIR_TEXT = 10,
    DIR_WAPPEN = 11,
    DIR_MOVIE = 12,
    DIR_FASTGFX = 13,
    DIR_CDSOUND = 14,
    DIR_PROGRAMM = 15,  // the installation directory itself
    DIR_SPBILDER = 16,
    DIR_KOMMENT = 17,
    DIR_SOUNDS = 18,
    DIR_MANAGER = 19,
};
constexpr int PFAD_ANZAHL = 20;
constexpr int PFAD_LAENGE = 256;

// One numbered directory: its name (empty for the program root) and, per
// install level 0..2, whether it lies below the data root (else below the
// installation directory). Entries in the order Init_Pfade fills them.
struct Pfad_Art {
    int nummer;
    const char* name;
    bool daten_wurzel[3];
};
constexpr int PFAD_ARTEN = 17;
extern const Pfad_Art Pfad_Arten[PFAD_ARTEN];

// `Pfad_Tabelle`: the 20 directory paths, then the data root "%c:\elfm"
// (`Daten_Wurzel`) directly behind them.
extern char Pfad_Tabelle[PFAD_ANZAHL][PFAD_LAENGE];
extern char Daten_Wurzel[PFAD_LAENGE];

// Reads elfm.cfg in the current directory: the install level 0..2 of its
// first byte ('1'..'3'), KONFIG_FEHLT when the file does not open, or
// KONFIG_UNGUELTIG for any other byte (left in *ziffer when given).
constexpr int KONFIG_FEHLT = -1;
constexpr int KONFIG_UNGUELTIG = -2;
int Konfig_Lesen(uint8_t* ziffer);

// Builds the table from elfm.cfg in the current directory and the data drive
// letter (0xFF / -1: not set, counts as C). Returns 1, or 0 when the drive
// letter is refused. A missing or bad elfm.cfg ends the program (code 1).
int Init_Pfade(int laufwerk);

// "%s\%s" of the directory's path and the name, in the shared path buffer
// (each call overwrites it). Null name: null, buffer untouched.
char* Make_Path(const char* name, int verzeichnis);
// Builds the path like Make_Path and opens it with Open_File_RW.
FILE* Data_Open(const char* name, int modus, int verzeichnis);
// Mode 0 opens the file for reading only, mode 1 creates it empty and opens
// it for reading and writing; both untranslated, denying others reading and
// writing. Null on failure.
FILE* Open_File_RW(const char* pfad, int modus);
int32_t Data_Read(FILE* f, void* buf, int32_t anzahl);
int32_t Data_Write(FILE* f, const void* buf, int32_t anzahl);
// Returns the position before the seek (origin 0 start, 1 current, 2 end).
int32_t Data_Seek(FILE* f, int32_t offset, int woher);
void Data_Close(FILE* f);

// The traced file calls: the library's open, read and close, writing failed
// opens and closes to the protocol.
FILE* fi_fopen(const char* name, const char* modus);
FILE* fi_sopen(const char* name, const char* modus, int share);
size_t fi_fread(void* buf, size_t groesse, size_t anzahl, FILE* f);
int fi_fclose(FILE* f);

// Directory helpers. Counts and lists show only names that fit 8.3. The
// list routines write 16-byte slots and never more than `platz` of them.
int Count_Files(const char* muster);
int Count_Dirs(const char* muster);
void List_Files(const char* muster, char* puffer, int platz);
void List_Dirs(const char* muster, char* puffer, int platz);
constexpr int LISTEN_SLOT = 16;
// The current directory ("C:\ELFM..."), at most 256 characters.
void Get_Dir(char* puffer);
// Makes the drive current (1 = A); returns the number of drives DOS reports.
int Set_Drive(int nummer);
int Set_Dir(const char* pfad);
void Verzeichnis_Anlegen(const char* pfad);
// 0 on success.
int Datei_Loeschen(const char* name);
// 1 when the file opens for reading, else 0. File_Exists is the traced twin.
int Datei_Vorhanden(const char* name);
int File_Exists(const char* name);
// Length in bytes (the position is kept); 0 for a null stream.
int32_t File_Length(FILE* f);

// ---- The save slots -----------------------------------------------------------

// The current save slot; 20 is the slot of the running game.
constexpr int32_t SPIELSTAND_LAUFEND = 20;
constexpr int32_t SPIELSTAND_SLOTS = 20;  // slots 0-19 of the save page
extern int32_t Spielstand_Nummer;
// 1 once the running game was saved or loaded since the last day's turns.
extern int32_t Spielstand_Gesichert;
// The I/O-error flag of the save files, shared with Read_Datei_Geprueft and
// the read-error message: while it is set every transfer call does nothing.
extern int32_t Spielstand_IO_Fehler;

// The path "...\save\spiel<slot><endung>" of a slot's directory (endung ""
// for the slot itself, else a copy a save builds beside it), followed by
// "\<name>" when a name is given, written into buf (PFAD_LAENGE characters)
// and returned. A name that would leave the directory (a drive, a leading
// backslash, a ".." part) or a slot outside 0-20 gives an empty path.
char* Get_Slot_Pfad(char* buf, int32_t slot, const char* name, const char* endung = "");
// The path of a file or directory in the current slot's directory
// ("...\save\spiel<slot>\<name>"; a null name counts as "").
char* Get_Spielstand_Pfad(char* buf, const char* name);
// Creates the current slot's directory when it is missing.
void Spielstand_Verzeichnis_Anlegen();

// Tests: the table and the path buffer back to their load state.
void Pfade_Reset();
