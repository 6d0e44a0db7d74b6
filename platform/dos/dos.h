#pragma once
// DOS as the game sees it, over host folders.
//
// File namespace: one drive, C. The game directory (a host folder, by default
// the current directory at start) appears as C:\ELFM; C:\ itself holds only
// that directory. Paths take backslashes (slashes too), an optional drive
// letter, "." and ".."; a path never leaves C:\ELFM on the host. Names are
// looked up without regard to case; names created here are lower case on the
// host. Listings show only names that fit 8.3, in upper case, as DOS does.
//
// Streams are plain FILE* with DOS semantics: without 'b' in the mode a file
// is in text mode ("\n" written as CR LF, CR LF read as "\n"); share modes are
// honoured between streams of this process.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// ---- The namespace -------------------------------------------------------------
// Puts the DOS layer on a host folder that becomes C:\ELFM (null: the current
// directory). The current DOS directory becomes C:\ELFM. Returns false when the
// folder does not exist.
bool Dos_Open(const char* host_spiel_dir);
// Back to the start state on the same game directory: current directory
// C:\ELFM, no streams' share entries, no memory blocks, break and critical-error
// hooks off, heap budget from the environment again. Tests call it between cases.
void Dos_Reset();
// The host folder behind C:\ELFM.
const std::string& Dos_Host_Spiel_Verzeichnis();

// The DOS name of the game directory.
inline constexpr const char* DOS_SPIEL_VERZEICHNIS = "C:\\ELFM";

// Host path of a DOS path. Every directory on the way must exist; the last
// part may be missing (then its name is taken in lower case). False when the
// path is malformed, names another drive or lies outside C:\ELFM.
bool Dos_Host_Pfad(const char* dos_pfad, std::string& host);

// ---- Files ---------------------------------------------------------------------
// Share modes of a shared open (the DOS values).
enum : int {
    DOS_SH_COMPAT = 0x00,
    DOS_SH_DENYRW = 0x10,
    DOS_SH_DENYWR = 0x20,
    DOS_SH_DENYRD = 0x30,
    DOS_SH_DENYNO = 0x40,
};

// fopen with the library's modes: "r", "w", "a", with '+', 'b' (binary) or 't'.
// Null on failure (missing file, a directory, refused by a share mode).
FILE* Dos_fopen(const char* pfad, const char* modus);
// The shared open: like Dos_fopen, and refused while another open stream of
// this process denies what this one wants, or when this one denies what an
// open stream already does.
FILE* Dos_sopen(const char* pfad, const char* modus, int share);
// DOS create: the file made empty (created when missing) with the attribute.
// 0 on success, else an error code.
int Dos_Create(const char* pfad, int attribut);
// One file of a batch: its name in the folder and its bytes.
// A caller that wrote the file itself before may give the length it left
// (`da_laenge`): the file is then taken to be there as written and is
// opened as it is, without asking the folder about it first. -1: nothing
// known (it may be missing, or of any length).
struct Dos_Datei {
    const char* name;
    const void* daten;
    size_t laenge;
    int64_t da_laenge = -1;
};
// Writes the files into the folder in one pass, each as Dos_fopen(folder\name,
// "wb"), one fwrite of its bytes and fclose would (share modes, the test
// seams); the folder is looked up once. Returns how many were written whole;
// `geschrieben` (when given, one per file) tells which.
int Dos_Dateien_Schreiben(const char* ordner, const Dos_Datei* dateien, int anzahl, bool* geschrieben = nullptr);
// One file written whole the same way (a file that is there is overwritten
// and cut to the new length, never emptied first). True when it was written.
bool Dos_Datei_Schreiben(const char* pfad, const void* daten, size_t laenge);
// Appends the bytes to the file (made when missing) as Dos_fopen(pfad, "ab"),
// one fwrite and fclose would, but a write the disk cuts short is taken back:
// the file is cut to the length it had, so that no reader finds a part of
// the bytes (a cut needs no room, so it works on a full disk). 1 when all
// were written, 0 when none stay, -1 when a part may stay.
int Dos_Anhaengen(const char* pfad, const void* daten, size_t laenge);
// Cuts the file to `laenge` bytes (a cut needs no room, so it works on a
// full disk); a file no longer stays as it is. True when the file is then no
// longer than `laenge`; false for a missing file, a directory or one held
// by a stream that denies writing.
bool Dos_Kuerzen(const char* pfad, uint64_t laenge);
// Deletes a file. 0 on success, -1 on failure.
int Dos_Remove(const char* pfad);
// Renames a file, replacing a file of the new name at once. 0 on success, -1 on
// failure.
int Dos_Rename(const char* alt, const char* neu);
// Creates a directory. 0 on success, -1 on failure.
int Dos_Mkdir(const char* pfad);
// Changes the current directory. 0 on success, -1 when it does not exist.
int Dos_Chdir(const char* pfad);
// The current directory with drive ("C:\ELFM"), cut to n - 1 characters.
// Returns buf.
char* Dos_Getcwd(char* buf, size_t n);
// Drives: 1 = A. Dos_Set_Drive makes a drive current and returns how many
// drives DOS reports (26); only C exists.
int Dos_Set_Drive(int laufwerk);
int Dos_Get_Drive();
// True when the path names an existing file or directory.
bool Dos_Exists(const char* pfad);
// What tells one state of a file from another: a file written, replaced or
// touched since shows another stand (its change time moves with every write,
// its status time also when its times are set back).
struct Dos_Stand {
    uint64_t geraet = 0, knoten = 0, groesse = 0;
    int64_t geaendert_ns = 0, status_ns = 0;
    bool operator==(const Dos_Stand&) const = default;
};
// The one rule for what the game keeps of a file it read, asked by every
// store (the file store with the news texts and the F-key slots, the picture
// store with the corner mask, the image cache, the sheet of a cut series,
// the CD track, the goal-scene archives): what was read is kept only when the
// file's stand at the reading was already older than the file system's time
// step then (Dos_Stand_Haelt), and handed out again only while the file still
// shows that stand. File systems stamp changes in steps of their own: a write
// within the step after the reading can leave the length and every time as
// they were, and kept bytes would hide it for good. The step is two seconds
// where the stand's times fall on whole seconds (FAT, HFS+, some network
// shares stamp to the second or two) and a tenth of a second where they show
// a fraction (the kernel stamps to its tick, a few milliseconds, or finer).
// The data set's files were written long before a game reads them and are
// kept at the first reading; a file changed a moment ago is read anew until
// it has stood for the step.
// What the game has just written itself may be kept under the stand taken
// after its write (Datei_Vorrat::Geschrieben): the store knows those bytes,
// and a game that writes its news and scenes all day would otherwise read
// back every file it wrote. Only another program's rewrite in place within
// the step after the game's write goes unseen there; the whole reset forgets
// it.
// The stand of a file; false when the path names no file (a directory, or
// nothing). Dos_Host_Stand takes a host path.
bool Dos_Datei_Stand(const char* pfad, Dos_Stand& stand);
bool Dos_Host_Stand(const std::string& host, Dos_Stand& stand);
// The stand of a folder: a name made, deleted or renamed in it since shows
// another stand (as a file's, it holds under the rule above only once it
// is older than the step). False when the path names no folder.
bool Dos_Ordner_Stand(const char* pfad, Dos_Stand& stand);
// The stand the file of a stream of Dos_fopen or Dos_sopen had when it was
// opened: what is read from it afterwards is never older. False for another
// stream.
bool Dos_Strom_Stand(FILE* f, Dos_Stand& stand);
// True while the path names a file that still has the given stand (nothing
// written, replaced or touched since): what was read from it then holds.
bool Dos_Datei_Gleich(const char* pfad, const Dos_Stand& stand);
// The clock the host stamps file changes with. A store reads it before it
// takes the stand of a file it reads (a change after it shows at the next
// look).
int64_t Dos_Datei_Uhr();
// The rule at a reading: true when what was read of a file under `stand` may
// be kept, `uhr_vorher` being the file clock read before the stand was taken.
bool Dos_Stand_Haelt(const Dos_Stand& stand, int64_t uhr_vorher);
// Renames a directory; refused (-1) when the new name exists. 0 on success.
int Dos_Rename_Dir(const char* alt, const char* neu);
// Removes a directory with everything in it. 0 on success (also when it was
// not there), -1 when something stayed.
int Dos_Remove_Dir(const char* pfad);
// The file's or directory's data and entries on the disk. False when not.
bool Dos_Sync(const char* pfad);
// True when the file or directory may be written (a directory: files made
// in it), as the host's rights and medium allow.
bool Dos_Schreibbar(const char* pfad);

// ---- Test seams ----------------------------------------------------------------
// The file layer stops after `n` more changes (an open for writing, a create,
// a remove, a rename, a new directory, a written piece): the next change and
// every later one fails without doing anything, as when the program dies
// there. -1 (the start state) never stops.
void Dos_Stopp_Nach(int n);
// True once the stop was reached.
bool Dos_Gestoppt();
// While on, every write fails as on a full disk (errno ENOSPC).
void Dos_Platte_Voll(bool an);
// The disk takes `bytes` more bytes and is full then: the write that reaches
// the end writes its first part and fails, as a real disk's does; -1 takes
// the limit away. Room that a cut or a removal frees is not given back.
void Dos_Platte_Voll_Nach(int64_t bytes);
// Moves the file clock of Dos_Datei_Uhr on by `ns` (0 takes it back), as if
// that much time had passed since the files now there were written; a
// negative `ns` makes them look written just now, however slow the run.
void Dos_Datei_Uhr_Vor(int64_t ns);
// How many files the batch writes (Dos_Dateien_Schreiben) have cut to their
// new length since the start.
uint64_t Dos_Kuerzungen();

// ---- Find first / next ---------------------------------------------------------
enum : uint8_t {
    DOS_A_NORMAL = 0x00,
    DOS_A_RDONLY = 0x01,
    DOS_A_HIDDEN = 0x02,
    DOS_A_SYSTEM = 0x04,
    DOS_A_VOLID = 0x08,
    DOS_A_SUBDIR = 0x10,
    DOS_A_ARCH = 0x20,
};

struct Dos_Find {
    uint8_t attrib = 0;
    uint16_t wr_time = 0;  // DOS packed time and date
    uint16_t wr_date = 0;
    uint32_t size = 0;
    char name[13] = {};  // 8.3, upper case

    // the search: the matching entries, taken when the search began
    struct Treffer {
        std::string name;
        uint8_t attrib;
        uint16_t wr_time, wr_date;
        uint32_t size;
    };
    std::vector<Treffer> treffer;
    size_t naechster = 0;
};

// The wildcard pattern of the last path part ('*' and '?', DOS rules) picks
// the entries; normal files always match, directories, hidden and system
// files only when the attribute asks for them. Every directory below the
// root also yields "." and "..". 0 when an entry was found (its data in f), else
// an error code.
int Dos_Findfirst(const char* muster, int attribut, Dos_Find* f);
int Dos_Findnext(Dos_Find* f);
// True when the name fits 8.3 (1-8 characters, an optional extension of 1-3,
// characters DOS allows).
bool Dos_Name_83(const std::string& name);
// DOS wildcard match of an 8.3 name against a pattern (without directory).
bool Dos_Muster_Passt(const char* muster, const char* name);

// ---- Interrupt hooks -----------------------------------------------------------
// Ctrl-Break and Ctrl-C: while the break hook is on, the terminal's interrupt
// signal is ignored. Off restores what was there before.
void Dos_Break_Hook(bool an);
bool Dos_Break_Hook_An();
// The critical-error hook: the handler is asked for the answer (0 ignore,
// 1 retry, 2 abort, 3 fail) when a device error happens. Host files raise none;
// the hook is kept for the game's sake. Null removes it.
using Dos_Hard_Error_Fn = int (*)(unsigned geraet_fehler, unsigned fehler_code);
void Dos_Hard_Error_Hook(Dos_Hard_Error_Fn fn);
Dos_Hard_Error_Fn Dos_Hard_Error_Hook_Get();

// ---- DOS memory blocks ---------------------------------------------------------
// Conventional memory below 1 MB, in paragraphs of 16 bytes. Returns a selector
// (not 0) or 0 when the block does not fit into what is free.
uint16_t Dos_Block_Alloc(uint32_t paragraphen);
// False for an unknown selector (0 among them).
bool Dos_Block_Free(uint16_t selektor);
// The memory of a held block, or null.
uint8_t* Dos_Block_Speicher(uint16_t selektor);
// Paragraphs of conventional memory still free.
uint32_t Dos_Block_Frei();

// ---- The program heap ----------------------------------------------------------
// The library heap of the game, with a budget: ELFMARK_FREE_MEMORY (bytes)
// when set, else plenty. Allocations beyond the budget fail, so the memory
// check and the memory shortage paths can be run by tests.
void* Dos_Heap_Alloc(size_t n);
void Dos_Heap_Free(void* p);
// Bytes still within the budget.
size_t Dos_Heap_Frei();
// Sets the budget (bytes); 0 = from the environment / default again.
void Dos_Heap_Budget(size_t bytes);
