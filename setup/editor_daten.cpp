/*
 * Holds the editor's working copy of the world file and moves it between memory and disk.
 * Alloc_Editor_Daten has to run first, because loading, building the file and the edit helpers
 * refuse to work without the arrays in Editor_Pools. Loading checks the whole file in a separate
 * Welt_Datei before it touches the copy; saving goes the opposite way, from the copy through a
 * Welt_Datei to bytes, which then replace the file by way of a temporary one. Fixed blocks use the
 * same table in both directions, while names are unpacked into fixed-width slots and packed again
 * on saving.
 */
#include "setup/editor_daten.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/dos/dos.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"

Editor_Pools_Satz Editor_Pools{};
// Both lists use -1 as the mark of a free entry, but as globals they start with zeros.
// Editor_Aenderungen_Leeren must therefore run before the first entry is noted; otherwise number 0
// would count as noted and no free entry would be found.
int32_t Geaenderte_Bilder[EDITOR_AENDERUNGEN];
int32_t Geaenderte_Wappen[EDITOR_AENDERUNGEN];

namespace {

constexpr const char* TEMP_NAME = "w5d.tmp";

// One array of the copy: its pointer, its size and whether it starts zeroed.
struct Feld_Speicher {
    void** zeiger;
    size_t bytes;
    bool null;
};

template <typename T>
void** Zeiger(T*& p)
{
    return reinterpret_cast<void**>(&p);
}

// The entries hold the addresses of the pointers, not their values, so the same list serves to
// store new arrays and to clear them. It can be built while the pointers are still null, as sizeof
// does not evaluate its operand.
std::vector<Feld_Speicher> Speicher_Liste()
{
    Editor_Pools_Satz& e = Editor_Pools;
    return {
        {Zeiger(e.Laenderspiele), LAENDERSPIEL_GROESSE, true},
        {Zeiger(e.Vereinsname), sizeof *e.Vereinsname * VEREINE_ANZAHL, true},
        {Zeiger(e.Spielername), sizeof *e.Spielername * SPIELERNAMEN_ANZAHL, true},
        {Zeiger(e.Schiriname), sizeof *e.Schiriname * SCHIEDSRICHTER_ANZAHL, true},
        {Zeiger(e.Stadionname), sizeof *e.Stadionname * STADION_VEREINE, true},
        {Zeiger(e.Kurzname), sizeof *e.Kurzname * STADION_VEREINE, true},
        {Zeiger(e.Vereinsname_Offset), 2 * VEREINE_ANZAHL, false},
        {Zeiger(e.Spielername_Offset), 2 * SPIELERNAMEN_ANZAHL, false},
        {Zeiger(e.Schiriname_Offset), 2 * SCHIEDSRICHTER_ANZAHL, false},
        {Zeiger(e.Stadionname_Offset), 2 * STADION_VEREINE, false},
        {Zeiger(e.Kurzname_Offset), 2 * STADION_VEREINE, false},
        {Zeiger(e.Wappen), 2 * VEREINE_ANZAHL, false},
        {Zeiger(e.Teamstaerke), EDITOR_TEAMSTAERKEN, false},
        {Zeiger(e.Pokalverein_Daten), POKAL_VEREINE, false},
        {Zeiger(e.Schiri_Wert), SCHIEDSRICHTER_ANZAHL, false},
        {Zeiger(e.Trikotfarbe), VEREINE_ANZAHL, false},
        {Zeiger(e.Kader), 2 * KADER_TABELLE_GROESSE, false},
        {Zeiger(e.Wort_A), 4 * SPIELER_ANZAHL, true},
        {Zeiger(e.Wort_C), 4 * SPIELER_ANZAHL, true},
        {Zeiger(e.Wort_B), 4 * SPIELER_ANZAHL, true},
        {Zeiger(e.Sprachnummer_Verein), 2 * VEREINE_ANZAHL, false},
        {Zeiger(e.Sprachnummer_Spieler), 2 * SPIELER_ANZAHL, false},
        {Zeiger(e.Stadion_Kapazitaet), 4 * STADION_VEREINE, false},
        {Zeiger(e.Heimat_X), 2 * STADION_VEREINE, false},
        {Zeiger(e.Heimat_Y), 2 * STADION_VEREINE, false},
        {Zeiger(e.Stadion_Typ), STADION_VEREINE, false},
        {Zeiger(e.Staerke_Klasse), SPIELER_ANZAHL, true},
    };
}

// The copy's array of every fixed block of the file.
std::vector<Welt_Feld> Felder(Welt_Datei& w)
{
    // The pointers are taken at the time of the call, so the arrays must be allocated already, and
    // the result must not be kept beyond a new allocation.
    Editor_Pools_Satz& e = Editor_Pools;
    void* ziele[WB_ANZAHL] = {};
    ziele[WB_LAENDERSPIELE] = e.Laenderspiele;
    ziele[WB_VEREINSNAME_OFFSET] = e.Vereinsname_Offset;
    ziele[WB_SPIELERNAME_OFFSET] = e.Spielername_Offset;
    ziele[WB_SCHIRI_OFFSET] = e.Schiriname_Offset;
    ziele[WB_STADIONNAME_OFFSET] = e.Stadionname_Offset;
    ziele[WB_KURZNAME_OFFSET] = e.Kurzname_Offset;
    ziele[WB_WAPPEN] = e.Wappen;
    ziele[WB_KLASSE] = e.Teamstaerke;
    ziele[WB_POKAL] = e.Pokalverein_Daten;
    ziele[WB_SCHIRI] = e.Schiri_Wert;
    ziele[WB_TRIKOT] = e.Trikotfarbe;
    ziele[WB_KADER] = e.Kader;
    ziele[WB_WORT_A] = e.Wort_A;
    ziele[WB_WORT_C] = e.Wort_C;
    ziele[WB_WORT_B] = e.Wort_B;
    ziele[WB_SPRACHE_VEREIN] = e.Sprachnummer_Verein;
    ziele[WB_SPRACHE_SPIELER] = e.Sprachnummer_Spieler;
    ziele[WB_KAPAZITAET] = e.Stadion_Kapazitaet;
    ziele[WB_HEIMAT_X] = e.Heimat_X;
    ziele[WB_HEIMAT_Y] = e.Heimat_Y;
    ziele[WB_STADION_KLASSE] = e.Stadion_Typ;
    ziele[WB_SPIELER_KLASSE] = e.Staerke_Klasse;
    return Welt_Felder(w, ziele);
}

// The name slots of a pool, its offsets and the protocol tag of a cut name.
struct Namen_Pool {
    char* slots;
    int breite;
    uint16_t* offsets;
    const char* marke;
};

// The order of the rows is the pool number: row p is used together with POOL_NAMEN[p] and
// w.pool[p]. The width is also the step from one slot to the next.
std::array<Namen_Pool, POOL_ANZAHL> Namen_Pools()
{
    Editor_Pools_Satz& e = Editor_Pools;
    return {{
        {e.Vereinsname[0], EDITOR_NAME, e.Vereinsname_Offset, "KTEA:%s"},
        {e.Spielername[0], EDITOR_NAME, e.Spielername_Offset, "KSPI:%s"},
        {e.Schiriname[0], EDITOR_NAME, e.Schiriname_Offset, "KSCH:%s"},
        {e.Stadionname[0], EDITOR_STADIONNAME, e.Stadionname_Offset, "KSTD:%s"},
        {e.Kurzname[0], EDITOR_NAME, e.Kurzname_Offset, "GSTA:%s"},
    }};
}

// Every pool holds a NUL for each of its names at least.
bool Pools_Passen(const Welt_Datei& w)
{
    for (int p = 0; p < POOL_ANZAHL; p++) {
        const std::vector<uint8_t>& pool = w.pool[static_cast<size_t>(p)];
        if (std::count(pool.begin(), pool.end(), uint8_t{0}) < POOL_NAMEN[p]) return false;
    }
    return true;
}

// The upper bits of a squad entry are masked off before the test, as Load_Editor_Daten later drops
// them too. KADER_LEER is the one value that may lie outside the player range.
bool Kader_Passt(const Welt_Datei& w)
{
    for (int p = 0; p < ERSTER_TRANSFER_PLATZ; p++) {
        const int spieler = w.kader[static_cast<size_t>(p)] & KADER_SPIELER_MASKE;
        if (spieler != KADER_LEER && spieler >= SPIELER_ANZAHL) return false;
    }
    return true;
}

// The whole file, or false when it cannot be opened.
bool Datei_Holen(std::vector<uint8_t>* bytes)
{
    // False means only that opening failed. An empty file or a short read returns true with as
    // many bytes as were read, and the checks on loading decide about them.
    FILE* f = Data_Open(WELT_DATEI_NAME, 0, DIR_DATEN);
    if (!f) return false;
    const int32_t laenge = File_Length(f);
    bytes->assign(static_cast<size_t>(std::max(laenge, 0)), 0);
    const int32_t gelesen = bytes->empty() ? 0 : Data_Read(f, bytes->data(), laenge);
    bytes->resize(static_cast<size_t>(std::max(gelesen, 0)));
    Data_Close(f);
    return true;
}

// A host file's or directory's data on the disk.
bool Sync(const std::string& host, int art)
{
    // The descriptor is closed even when fsync fails, and an error from either call makes the
    // result false.
    const int fd = ::open(host.c_str(), art);
    if (fd < 0) return false;
    const bool gut = ::fsync(fd) == 0;
    return ::close(fd) == 0 && gut;
}

// The bytes under a temporary name of the directory, on the disk, then renamed
// over the file: the old file stays until the new one is complete.
bool Sicher_Schreiben(const std::vector<uint8_t>& bytes)
{
    // Each path gets a buffer of its own, so the second Make_Path call cannot disturb the first
    // result.
    char ziel[PFAD_LAENGE], temp[PFAD_LAENGE];
    std::snprintf(ziel, sizeof ziel, "%s", Make_Path(WELT_DATEI_NAME, DIR_DATEN));
    std::snprintf(temp, sizeof temp, "%s", Make_Path(TEMP_NAME, DIR_DATEN));
    FILE* f = Dos_fopen(temp, "wb");
    if (!f) return false;
    // In the next two lines the call stands before "&& gut", so the file is flushed and closed
    // even after a short write.
    bool gut = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    gut = std::fflush(f) == 0 && gut;
    gut = std::fclose(f) == 0 && gut;
    std::string host_temp, host_ziel;
    if (gut) gut = Dos_Host_Pfad(temp, host_temp) && Dos_Host_Pfad(ziel, host_ziel);
    // The data must be on the disk before the rename. Otherwise a power failure could leave the
    // real name pointing to an incomplete file.
    if (gut) gut = Sync(host_temp, O_RDONLY);
    if (gut) gut = Dos_Rename(temp, ziel) == 0;
    if (!gut) {
        Dos_Remove(temp);
        return false;
    }
    // Syncing the directory makes the rename itself durable; for "/a/b/w.man" that is "/a/b". Its
    // result does not count, because the new file is already in place.
    const size_t schnitt = host_ziel.rfind('/');
    if (schnitt != std::string::npos) Sync(host_ziel.substr(0, schnitt), O_RDONLY | O_DIRECTORY);
    return true;
}

template <typename T>
void Tausche(T* feld, int a, int b)
{
    std::swap(feld[a], feld[b]);
}

}  // namespace

void Editor_Aenderungen_Leeren()
{
    std::fill(std::begin(Geaenderte_Bilder), std::end(Geaenderte_Bilder), -1);
    std::fill(std::begin(Geaenderte_Wappen), std::end(Geaenderte_Wappen), -1);
}

// Entries are packed from the front, so the first -1 ends the search. With 7, 12, -1 in the list,
// 12 changes nothing and 3 makes it 7, 12, 3, -1. The last entry is never filled, so a cleared
// list keeps its closing -1. False means the list is full and the number was not noted.
bool Editor_Aenderung_Merken(int32_t* liste, int32_t nummer)
{
    for (int i = 0; i < EDITOR_AENDERUNGEN - 1; i++) {
        if (liste[i] == nummer) return true;
        if (liste[i] == -1) {
            liste[i] = nummer;
            return true;
        }
    }
    return false;
}

// One pointer can stand for the whole copy, since allocation either gets every array or frees
// those it got.
bool Editor_Daten_Da() { return Editor_Pools.Kader != nullptr; }

int Alloc_Editor_Daten()
{
    // An earlier copy is given back first, so a repeated call does not leak, but its contents are
    // lost.
    Free_Editor_Daten();
    for (const Feld_Speicher& f : Speicher_Liste()) {
        *f.zeiger = Mem_Alloc(static_cast<uint32_t>(f.bytes));
        if (!*f.zeiger) {
            Free_Editor_Daten();
            return 0;
        }
        // the stored pools are only ever read up to the NUL of a name
        std::memset(*f.zeiger, 0, f.bytes);
    }
    // Until a file is loaded, each squad place holds its own index as player number.
    for (int i = 0; i < KADER_TABELLE_GROESSE; i++) Editor_Pools.Kader[i] = static_cast<uint16_t>(i);
    std::fill(std::begin(Editor_Pools.Pool_Groesse), std::end(Editor_Pools.Pool_Groesse), uint16_t{0});
    return 1;
}

void Free_Editor_Daten()
{
    // Null pointers are skipped, which lets this run before the first allocation and after one
    // that stopped halfway.
    for (const Feld_Speicher& f : Speicher_Liste())
        if (*f.zeiger) *f.zeiger = Mem_Free(*f.zeiger);
}

Editor_Lesen Load_Editor_Daten()
{
    std::vector<uint8_t> bytes;
    if (!Datei_Holen(&bytes)) return Editor_Lesen::FEHLT;
    return Load_Editor_Daten(bytes);
}

Editor_Lesen Load_Editor_Daten(const std::vector<uint8_t>& bytes)
{
    // FEHLT also stands for a copy that was never allocated, not only for a file that cannot be
    // opened.
    if (!Editor_Daten_Da()) return Editor_Lesen::FEHLT;
    // first the whole file into a copy of its own: a file that does not fit
    // leaves the editor's copy untouched
    Welt_Datei w;
    int bloecke = 0;
    if (Read_Welt_Datei(bytes, &w, &bloecke) != Welt_Status::OK) return Editor_Lesen::DEFEKT;
    // complete, or an older file that ends exactly after word B
    const bool alt = bloecke == WB_SPRACHE_VEREIN;
    if (bloecke != WB_ANZAHL && !alt) return Editor_Lesen::DEFEKT;
    // The exact length is required, so surplus bytes at the end are refused as well.
    if (bytes.size() != Welt_Datei_Laenge(w, bloecke)) return Editor_Lesen::DEFEKT;
    if (!Pools_Passen(w) || !Kader_Passt(w)) return Editor_Lesen::DEFEKT;

    Editor_Pools_Satz& e = Editor_Pools;
    for (int p = 0; p < POOL_ANZAHL; p++) e.Pool_Groesse[p] = static_cast<uint16_t>(w.pool[static_cast<size_t>(p)].size());
    const std::array<Namen_Pool, POOL_ANZAHL> pools = Namen_Pools();
    for (int p = 0; p < POOL_ANZAHL; p++) {
        const Namen_Pool& n = pools[static_cast<size_t>(p)];
        const std::vector<std::string> namen = Split_Pool(w.pool[static_cast<size_t>(p)], POOL_NAMEN[p], n.breite);
        for (int i = 0; i < POOL_NAMEN[p]; i++) {
            char* slot = n.slots + static_cast<size_t>(i) * static_cast<size_t>(n.breite);
            // Clearing the whole slot removes the tail of a longer earlier name. As at most width
            // - 1 bytes follow, the last byte stays NUL: with a width of 20, name 3 would start at
            // byte 60 and keep up to 19 characters.
            std::memset(slot, 0, static_cast<size_t>(n.breite));
            std::memcpy(slot, namen[static_cast<size_t>(i)].data(),
                        std::min(namen[static_cast<size_t>(i)].size(), static_cast<size_t>(n.breite - 1)));
        }
    }
    // For an older file the arrays of the blocks it lacks are left as they are; the speech numbers
    // among them are filled in below.
    for (const Welt_Feld& f : Felder(w))
        if (f.block < bloecke) std::memcpy(f.ziel, f.datei, f.bytes);

    for (int p = 0; p < KADER_DATEI_PLAETZE; p++) e.Kader[p] &= KADER_SPIELER_MASKE;
    // the foreign clubs always hold their fifteen players and an empty place
    for (int k = 0; k < LIGA_VEREINE_AUSLAND; k++) {
        // This overrides whatever the file held in these places. Players are numbered without gaps
        // from club to club: at fifteen each, club k = 2 gets SPIELER_LIGA_DEUTSCH + 30 to + 44.
        const int platz = ERSTER_AUSLAND_PLATZ + KADER_AUSLAND * k;
        for (int i = 0; i < KADER_AUSLAND_START; i++)
            e.Kader[platz + i] = static_cast<uint16_t>(SPIELER_LIGA_DEUTSCH + KADER_AUSLAND_START * k + i);
        e.Kader[platz + KADER_AUSLAND_START] = KADER_LEER;
    }
    Setze_Letzte_Laender(e.Wort_C);
    if (alt) Fuelle_Sprachnummern(e.Sprachnummer_Verein, e.Sprachnummer_Spieler);
    // The reserve places get the same consecutive player numbers on every load, whatever they held
    // before.
    for (int i = 0; i < RESERVE_SPIELER; i++)
        e.Kader[KADER_PLAETZE + i] = static_cast<uint16_t>(ERSTER_RESERVE_SPIELER + i);
    return Editor_Lesen::OK;
}

// Building the bytes also changes the copy: overlong names are cut and the pool sizes are updated.
// On false, *bytes is left alone.
bool Editor_Datei_Bytes(std::vector<uint8_t>* bytes)
{
    if (!Editor_Daten_Da()) return false;
    Editor_Pools_Satz& e = Editor_Pools;
    Welt_Datei w;
    const std::array<Namen_Pool, POOL_ANZAHL> pools = Namen_Pools();
    for (int p = 0; p < POOL_ANZAHL; p++) {
        const Namen_Pool& n = pools[static_cast<size_t>(p)];
        std::vector<std::string> namen;
        for (int i = 0; i < POOL_NAMEN[p]; i++) {
            char* slot = n.slots + static_cast<size_t>(i) * static_cast<size_t>(n.breite);
            // The search is limited to the slot, because a name without a NUL would run on into
            // the next one.
            if (!std::memchr(slot, 0, static_cast<size_t>(n.breite))) {
                // a name that fills its slot is cut in the copy itself
                slot[n.breite - 1] = 0;
                char zeile[64];
                std::snprintf(zeile, sizeof zeile, n.marke, slot);
                Protokoll(zeile);
            }
            namen.emplace_back(slot);
        }
        // Build_Pool also receives the copy's offset array, so all pools must be built before the
        // loop below copies the offsets into the file's blocks.
        if (!Build_Pool(namen, n.breite, &w.pool[static_cast<size_t>(p)], n.offsets)) {
            char zeile[64];
            std::snprintf(zeile, sizeof zeile, "Namenpool %d zu gross", p);
            Protokoll(zeile);
            return false;
        }
        e.Pool_Groesse[p] = static_cast<uint16_t>(w.pool[static_cast<size_t>(p)].size());
    }
    // The same table as on loading, copied the other way. No block is left out here, so those an
    // older file lacked are written from the copy too.
    for (const Welt_Feld& f : Felder(w)) std::memcpy(f.datei, f.ziel, f.bytes);
    *bytes = Write_Welt_Datei(w);
    return true;
}

// Returns 1 only once the new file has taken the old one's name. If building or writing fails, the
// result is 0 and the old file stays.
int Save_Editor_Daten()
{
    std::vector<uint8_t> bytes;
    if (!Editor_Datei_Bytes(&bytes)) return 0;
    return Sicher_Schreiben(bytes) ? 1 : 0;
}

// Removes the temporary file that a save leaves behind when it is interrupted before its rename.
void Editor_Reste_Entfernen()
{
    char temp[PFAD_LAENGE];
    std::snprintf(temp, sizeof temp, "%s", Make_Path(TEMP_NAME, DIR_DATEN));
    if (Dos_Exists(temp)) Dos_Remove(temp);
}

void Swap_Editor_Eintraege(int a, int b)
{
    // Equal indices are turned away too, since swap_ranges must not be given overlapping ranges.
    if (!Editor_Daten_Da() || a < 0 || b < 0 || a >= VEREINE_ANZAHL || b >= VEREINE_ANZAHL || a == b) return;
    Editor_Pools_Satz& e = Editor_Pools;
    int erster_a = 0, anzahl_a = 0, erster_b = 0, anzahl_b = 0;
    Get_Kader_Bereich(a, &erster_a, &anzahl_a);
    Get_Kader_Bereich(b, &erster_b, &anzahl_b);
    // Players change places only if both squads have the same number of them. Otherwise the squads
    // stay put while the names and the rest are still exchanged.
    if (anzahl_a == anzahl_b && anzahl_a > 0)
        std::swap_ranges(e.Kader + erster_a, e.Kader + erster_a + anzahl_a, e.Kader + erster_b);
    std::swap(e.Vereinsname[a], e.Vereinsname[b]);
    // Stadium data exists only for the clubs below STADION_VEREINE. If one of the two lies beyond,
    // both keep theirs, and only name, speech number, crest and shirt colour move.
    if (a < STADION_VEREINE && b < STADION_VEREINE) {
        std::swap(e.Stadionname[a], e.Stadionname[b]);
        std::swap(e.Kurzname[a], e.Kurzname[b]);
        Tausche(e.Stadion_Kapazitaet, a, b);
        Tausche(e.Stadion_Typ, a, b);
        Tausche(e.Heimat_X, a, b);
        Tausche(e.Heimat_Y, a, b);
    }
    Tausche(e.Sprachnummer_Verein, a, b);
    Tausche(e.Wappen, a, b);
    Tausche(e.Trikotfarbe, a, b);
}

// A country number has six bits kept in two places: the low five in field C_LAND of word C, the
// sixth as a flag in the player's Laenderspiele byte. Country 37 is the flag (32) plus 5. An
// invalid player gives 0, which is also a valid country number.
int Get_Editor_Nationalitaet(int spieler)
{
    if (!Editor_Daten_Da() || spieler < 0 || spieler >= SPIELER_ANZAHL) return 0;
    const int hoch = (Editor_Pools.Laenderspiele[spieler] & L_LAND_BIT5) ? 32 : 0;
    return hoch | static_cast<int>(Get_Feld(Editor_Pools.Wort_C[spieler], C_LAND));
}

void Set_Editor_Nationalitaet(int spieler, int land)
{
    if (!Editor_Daten_Da() || spieler < 0 || spieler >= SPIELER_ANZAHL || land < 0 || land > 63) return;
    uint8_t& caps = Editor_Pools.Laenderspiele[spieler];
    // Only the flag bit changes; the other bits of the byte are kept. Country 37 sets the flag and
    // stores 5, while country 5 stores the same 5 and clears the flag, so both parts must be
    // written together.
    caps = static_cast<uint8_t>((land & 32) ? (caps | L_LAND_BIT5) : (caps & ~L_LAND_BIT5));
    Editor_Pools.Wort_C[spieler] = Put_Feld(Editor_Pools.Wort_C[spieler], C_LAND, static_cast<uint32_t>(land & 31));
}
