#include "system/pfade.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/textscreen.h"
#include "system/protokoll.h"
#include "system/farben.h"
#include "system/start.h"

// Where each directory lies per install level (true: on the data drive). The
// higher the level, the more lies on the hard disk; movies, CD sound and
// commentary stay on the data drive at every level.
const Pfad_Art Pfad_Arten[PFAD_ARTEN] = {
    {DIR_PROGRAMM, "", {false, false, false}},
    {DIR_SOUNDS, "sounds", {false, false, false}},
    {DIR_MOVIE, "movie", {true, true, true}},
    {DIR_SOUND, "sound", {true, true, false}},
    {DIR_MANAGER, "manager", {true, true, false}},
    {DIR_SPBILDER, "spbilder", {true, true, false}},
    {DIR_DATEN, "daten", {false, false, false}},
    {DIR_FONT, "font", {true, true, false}},
    {DIR_GRAFIK, "grafik", {true, false, false}},
    {DIR_PTR, "ptr", {true, true, false}},
    {DIR_SAVE, "save", {false, false, false}},
    {DIR_TEXT, "text", {false, false, false}},
    {DIR_TMP, "tmp", {false, false, false}},
    {DIR_WAPPEN, "wappen", {true, true, false}},
    {DIR_FASTGFX, "fastgfx", {false, false, false}},
    {DIR_CDSOUND, "cdsound", {true, true, true}},
    {DIR_KOMMENT, "komment", {true, true, true}},
};

char Pfad_Tabelle[PFAD_ANZAHL][PFAD_LAENGE];
char Daten_Wurzel[PFAD_LAENGE];

namespace {

char pfad_puffer[PFAD_LAENGE];

void Konfig_Hinweis() { Text_Printf("elfm.cfg beinhaltet den Installationslevel (1..3).\n"); }

// The protocol line of a failed open: from the last backslash of the name.
void Trace_Fehlgeschlagen(const char* name, const char* modus, const char* zusatz, int stufe, int32_t farbe)
{
    const char* teil = std::strrchr(name, '\\');
    char zeile[300];
    std::snprintf(zeile, sizeof zeile, "%s %s %s", teil ? teil : name, modus, zusatz);
    Debug_Zeile(zeile, stufe, farbe);
}

void Liste(const char* muster, int attribut, char* puffer, int platz, bool klammern)
{
    if (!puffer || platz <= 0) return;
    Dos_Find f;
    int n = 0;
    for (int r = Dos_Findfirst(muster, attribut, &f); r == 0 && n < platz; r = Dos_Findnext(&f)) {
        char* slot = puffer + n * LISTEN_SLOT;
        if (klammern) {
            std::snprintf(slot, LISTEN_SLOT, "[%s]", f.name);
            n++;
        } else {
            std::snprintf(slot, LISTEN_SLOT, "%s", f.name);
            // "." takes no slot: the next name overwrites it
            if (std::strcmp(f.name, ".") != 0) n++;
        }
    }
}

int Zaehle(const char* muster, int attribut)
{
    Dos_Find f;
    int n = 0;
    for (int r = Dos_Findfirst(muster, attribut, &f); r == 0; r = Dos_Findnext(&f)) n++;
    return n;
}

}  // namespace

int Konfig_Lesen(uint8_t* ziffer)
{
    FILE* f = fi_fopen("elfm.cfg", "rb");
    if (!f) return KONFIG_FEHLT;
    // only the first byte counts; an empty file reads as a zero byte
    uint8_t z = 0;
    fi_fread(&z, 1, 1, f);
    fi_fclose(f);
    if (ziffer) *ziffer = z;
    int stufe = int(z) - '1';
    return stufe >= 0 && stufe <= 2 ? stufe : KONFIG_UNGUELTIG;
}

int Init_Pfade(int laufwerk)
{
    int lw = laufwerk & 0xFF;
    if (lw == 0xFF) lw = 'C';
    if (lw < 'C' || lw > 'Z') {
        Text_Printf("Falsches CD-ROM Laufwerk %c\n", lw);
        Text_Taste_Warten();
        return 0;
    }
    uint8_t ziffer = 0;
    int stufe = Konfig_Lesen(&ziffer);
    if (stufe == KONFIG_FEHLT) {
        Text_Printf("elfm.cfg nicht gefunden\n");
        Konfig_Hinweis();
        Text_Taste_Warten();
        std::exit(1);
    }
    if (stufe == KONFIG_UNGUELTIG) {
        Text_Printf("ung\x81ltiger Installlevel %d\n", int(ziffer) - '0');
        Konfig_Hinweis();
        Text_Taste_Warten();
        std::exit(1);
    }
    Start_Flags.Install_Stufe = uint8_t(stufe);
    Text_Printf("Install-Level: %d\n", stufe + 1);
    std::snprintf(Daten_Wurzel, sizeof Daten_Wurzel, "%c:\\elfm", lw);
    for (const Pfad_Art& a : Pfad_Arten) {
        std::string pfad = a.daten_wurzel[stufe] ? std::string(Daten_Wurzel) : std::string(Start_Verzeichnis);
        if (a.name[0]) pfad += std::string("\\") + a.name;
        std::snprintf(Pfad_Tabelle[a.nummer], PFAD_LAENGE, "%s", pfad.c_str());
    }
    return 1;
}

char* Make_Path(const char* name, int verzeichnis)
{
    if (!name) return nullptr;
    const char* dir = (verzeichnis >= 0 && verzeichnis < PFAD_ANZAHL) ? Pfad_Tabelle[verzeichnis] : "";
    // A path longer than the buffer is cut (the game's own are far shorter).
    if (std::snprintf(pfad_puffer, sizeof pfad_puffer, "%s\\%s", dir, name) >= int(sizeof pfad_puffer))
        pfad_puffer[sizeof pfad_puffer - 1] = 0;
    return pfad_puffer;
}

FILE* Data_Open(const char* name, int modus, int verzeichnis)
{
    char* pfad = Make_Path(name, verzeichnis);
    return pfad ? Open_File_RW(pfad, modus) : nullptr;
}

FILE* Open_File_RW(const char* pfad, int modus)
{
    if (!pfad) return nullptr;
    // What is only read is opened for reading: a game directory on a medium
    // that cannot be written still reads its data files.
    if (modus == 0) return Dos_sopen(pfad, "rb", DOS_SH_DENYRW);
    if (Dos_Create(pfad, DOS_A_NORMAL) != 0) return nullptr;
    return Dos_sopen(pfad, "r+b", DOS_SH_DENYRW);
}

int32_t Data_Read(FILE* f, void* buf, int32_t anzahl)
{
    if (!f || !buf || anzahl <= 0) return 0;
    return int32_t(std::fread(buf, 1, size_t(anzahl), f));
}

int32_t Data_Write(FILE* f, const void* buf, int32_t anzahl)
{
    if (!f || !buf || anzahl <= 0) return 0;
    return int32_t(std::fwrite(buf, 1, size_t(anzahl), f));
}

int32_t Data_Seek(FILE* f, int32_t offset, int woher)
{
    if (!f) return -1;
    long vorher = std::ftell(f);
    std::fseek(f, offset, woher == 1 ? SEEK_CUR : woher == 2 ? SEEK_END : SEEK_SET);
    return int32_t(vorher);
}

void Data_Close(FILE* f)
{
    if (f) std::fclose(f);
}

FILE* fi_fopen(const char* name, const char* modus)
{
    if (!name || !modus) return nullptr;
    FILE* f = Dos_fopen(name, modus);
    if (f) {
        Protokoll_Status.Offene_Dateien++;
        return f;
    }
    Trace_Fehlgeschlagen(name, modus, "!F!", -1, modus[0] == 'w' ? Farb_Tabelle[FARBE_SCHREIBFEHLER] : 0xFFFF);
    return nullptr;
}

FILE* fi_sopen(const char* name, const char* modus, int share)
{
    if (!name || !modus) return nullptr;
    FILE* f = Dos_sopen(name, modus, share);
    char zusatz[32];
    std::snprintf(zusatz, sizeof zusatz, "%s share=%d", f ? "" : "!F!", share);
    // the success line carries no marker: "name mode  share=n"
    Trace_Fehlgeschlagen(name, modus, zusatz, f ? 1 : -1, 0xFFFF);
    if (f) Protokoll_Status.Offene_Dateien++;
    return f;
}

size_t fi_fread(void* buf, size_t groesse, size_t anzahl, FILE* f)
{
    size_t n = (f && buf) ? std::fread(buf, groesse, anzahl, f) : 0;
    char zeile[24];
    std::snprintf(zeile, sizeof zeile, "%d", int(n));
    Debug_Zeile(zeile, 3, 0xFFFF);
    return n;
}

int fi_fclose(FILE* f)
{
    int r = f ? std::fclose(f) : EOF;
    if (r != 0)
        Debug_Zeile("Fehler bei fi_fclose", -1, 0xFFFF);
    else
        Protokoll_Status.Offene_Dateien--;
    Debug_Zeile("fi_fclose!", 2, 0xFFFF);
    return r;
}

int Count_Files(const char* muster) { return Zaehle(muster, DOS_A_NORMAL); }
int Count_Dirs(const char* muster) { return Zaehle(muster, DOS_A_SUBDIR); }

void List_Files(const char* muster, char* puffer, int platz) { Liste(muster, DOS_A_NORMAL, puffer, platz, false); }
void List_Dirs(const char* muster, char* puffer, int platz) { Liste(muster, DOS_A_SUBDIR, puffer, platz, true); }

void Get_Dir(char* puffer)
{
    if (puffer) Dos_Getcwd(puffer, PFAD_LAENGE);
}

int Set_Drive(int nummer) { return Dos_Set_Drive(nummer); }
int Set_Dir(const char* pfad) { return Dos_Chdir(pfad); }
void Verzeichnis_Anlegen(const char* pfad) { Dos_Mkdir(pfad); }
int Datei_Loeschen(const char* name) { return Dos_Remove(name); }

int Datei_Vorhanden(const char* name)
{
    FILE* f = name ? Dos_fopen(name, "rb") : nullptr;
    if (!f) return 0;
    std::fclose(f);
    return 1;
}

int File_Exists(const char* name)
{
    FILE* f = fi_fopen(name, "r");
    if (!f) return 0;
    fi_fclose(f);
    return 1;
}

int32_t File_Length(FILE* f)
{
    if (!f) return 0;
    long alt = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    long laenge = std::ftell(f);
    std::fseek(f, alt, SEEK_SET);
    return int32_t(laenge);
}

int32_t Spielstand_Nummer = 0;
int32_t Spielstand_Gesichert = 0;
int32_t Spielstand_IO_Fehler = 0;

namespace {

// A name below the slot directory: no drive, no root, no way up.
bool Name_Bleibt_Im_Slot(const char* name)
{
    if (!name) return true;
    if (std::strchr(name, ':') || name[0] == '\\' || name[0] == '/') return false;
    // every shot of a match day asks for its archives: the parts are looked
    // at where they stand, not copied out
    const char* teil = name;
    for (const char* p = name;; p++) {
        if (*p == '\\' || *p == '/' || *p == 0) {
            if (p - teil == 2 && teil[0] == '.' && teil[1] == '.') return false;
            if (*p == 0) break;
            teil = p + 1;
        }
    }
    return true;
}

}  // namespace

char* Get_Slot_Pfad(char* buf, int32_t slot, const char* name, const char* endung)
{
    if (!buf) return buf;
    if (slot < 0 || slot > SPIELSTAND_LAUFEND || !Name_Bleibt_Im_Slot(name)) {
        buf[0] = 0;
        return buf;
    }
    // "<save>\\spiel<n><ending>[\\<name>]", cut to the buffer; every shot of
    // a match day asks for its archives' paths, so it is put together
    // directly rather than printed twice
    const char* teile[] = {Pfad_Tabelle[DIR_SAVE], "\\spiel", nullptr, endung ? endung : "", name ? "\\" : "", name ? name : ""};
    char nummer[12];
    *std::to_chars(nummer, nummer + sizeof nummer - 1, int(slot)).ptr = 0;
    teile[2] = nummer;
    size_t n = 0;
    for (const char* t : teile) {
        // bounded by what the buffer takes: a table entry need not end in it
        const size_t l = strnlen(t, size_t(PFAD_LAENGE) - 1 - n);
        std::memcpy(buf + n, t, l);
        n += l;
    }
    buf[n] = 0;
    return buf;
}

char* Get_Spielstand_Pfad(char* buf, const char* name)
{
    return Get_Slot_Pfad(buf, Spielstand_Nummer, name ? name : "");
}

void Spielstand_Verzeichnis_Anlegen()
{
    char pfad[PFAD_LAENGE];
    Get_Slot_Pfad(pfad, Spielstand_Nummer, nullptr);
    if (pfad[0] && !Dos_Exists(pfad)) Dos_Mkdir(pfad);
}

void Pfade_Reset()
{
    std::memset(Pfad_Tabelle, 0, sizeof Pfad_Tabelle);
    std::memset(Daten_Wurzel, 0, sizeof Daten_Wurzel);
    std::memset(pfad_puffer, 0, sizeof pfad_puffer);
}
