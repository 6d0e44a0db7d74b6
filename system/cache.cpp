#include "system/cache.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "gfx/bild.h"
#include "gfx/screen.h"
#include "system/all_datei.h"
#include "system/bytes.h"
#include "system/packer.h"
#include "system/pfade.h"
#include "system/protokoll.h"
#include "system/speicher.h"
#include "system/farben.h"
#include "system/start.h"

Mem_Liste_Eintrag MEM_LISTE[MEM_LISTE_GROESSE];
Mem_Liste_Zustand Mem_Liste_Status;
int Cache_Aus = 0;
int32_t Mem_Liste_Reg_Groesse = 0;
int32_t Mem_Liste_Reg_Breite = 0;
int32_t Mem_Liste_Reg_Hoehe = 0;

const char* const Preload_Tabelle[] = {"A hghauptm.all", ""};

namespace {

constexpr int32_t GRENZE_SCHRITT_RUNTER = 50000;
constexpr int32_t GRENZE_SCHRITT_RAUF = 100000;
constexpr int32_t KEIN_ZAEHLER = 268435455;

// The stand of the file Datei_Lesen read last, for the registration of what a
// loader makes of it, and whether the rule for a kept file lets it be kept.
struct Gelesene_Datei {
    std::string pfad;
    Dos_Stand stand;
    bool ok = false;
    bool haelt = false;
} zuletzt_gelesen;

// The files the game wrote itself (Mem_Liste_Geschrieben), by path as given,
// with the stand their write left.
std::unordered_map<std::string, Dos_Stand> eigene_dateien;

// True when the file is as the game's own write left it.
bool Selbst_Geschrieben(const char* pfad, const Dos_Stand& stand)
{
    const auto e = eigene_dateien.find(pfad);
    if (e == eigene_dateien.end()) return false;
    if (e->second == stand) return true;
    eigene_dateien.erase(e);
    return false;
}

// The stand the file was read as, and whether the rule for a kept file lets
// the cache keep what is made of it: the last reading's, or one look at a
// file not read last.
bool Haltbar(const char* pfad, Dos_Stand& stand)
{
    if (zuletzt_gelesen.ok && zuletzt_gelesen.pfad == pfad) {
        stand = zuletzt_gelesen.stand;
        return zuletzt_gelesen.haelt;
    }
    const int64_t uhr = Dos_Datei_Uhr();
    return Dos_Datei_Stand(pfad, stand) && (Dos_Stand_Haelt(stand, uhr) || Selbst_Geschrieben(pfad, stand));
}

// The directory part of a path: everything before the file part.
void Verzeichnis_Teil(const char* pfad, char (&aus)[256])
{
    size_t ende = 0;
    for (size_t i = 0; pfad[i]; i++)
        if (pfad[i] == '\\' || pfad[i] == ':') ende = i + 1;
    ende = std::min(ende, sizeof aus - 1);
    std::memcpy(aus, pfad, ende);
    aus[ende] = 0;
}

bool Gleiches_Verzeichnis(const char* a, const char* b)
{
    for (; *a && *b; a++, b++)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
    return *a == *b;
}

// "...IMG" (any case): a raw block; every other name a picture.
int Art_Aus_Name(const char* teil)
{
    size_t n = std::strlen(teil);
    if (n < 3) return MEM_BILD;
    const char* e = teil + n - 3;
    return (std::toupper(static_cast<unsigned char>(e[0])) == 'I' &&
            std::toupper(static_cast<unsigned char>(e[1])) == 'M' &&
            std::toupper(static_cast<unsigned char>(e[2])) == 'G')
               ? MEM_BLOCK
               : MEM_BILD;
}

void Objekt_Freigeben(Mem_Liste_Eintrag& e)
{
    // The pointer goes first, so that Free_Bild no longer counts the picture
    // as the cache's.
    void* o = e.objekt;
    e.objekt = nullptr;
    if (!o) return;
    if (e.art == MEM_BILD)
        Free_Bild(static_cast<Bild*>(o));
    else
        Mem_Free(o);
}

size_t Bild_Bytes(const Bild_Map& m)
{
    if (m.Gepackt) {
        Byte_Leser r(m.Pixel, PACK_KOPF_GROESSE);
        Pack_Kopf k = Lese_Pack_Kopf(r);
        return PACK_KOPF_GROESSE + static_cast<size_t>(std::max(k.gepackt, 0));
    }
    return static_cast<size_t>(std::max(m.Zeilen_Bytes, 0)) * static_cast<size_t>(std::max(m.Ho, 0));
}

// A picture of its own with the same pixels (a packed one stays packed).
Bild* Bild_Kopieren(const Bild* q)
{
    const Bild_Map& m = *q->Map;
    const size_t n = Bild_Bytes(m);
    Bild* k = m.Gepackt ? Alloc_Bild(static_cast<int>(n), 1, 8 | BILD_UNGELOESCHT)
                        : Alloc_Bild(m.Br, m.Ho, m.Tiefe | BILD_UNGELOESCHT);
    if (!k) return nullptr;
    Bild_Map& z = *k->Map;
    std::memcpy(z.Pixel, m.Pixel, n);
    z.Gepackt = m.Gepackt;
    z.Br = m.Br;
    z.Ho = m.Ho;
    z.Tiefe = m.Tiefe;
    z.Zeilen_Bytes = m.Zeilen_Bytes;
    if (!m.Palette) {
        z.Palette = nullptr;
    } else if (z.Palette) {
        std::memcpy(z.Palette, m.Palette, 768);
        z.Farben = m.Farben;
    }
    return k;
}

// The cached picture into a destination of the same size and depth.
Bild* In_Ziel(Bild* q, Bild* ziel)
{
    const Bild_Map& m = *q->Map;
    if (m.Gepackt) return Bild_Entpacken(q, ziel);
    Bild* neu = nullptr;
    if (!ziel) ziel = neu = Alloc_Bild(m.Br, m.Ho, m.Tiefe | BILD_UNGELOESCHT);
    if (!ziel) return nullptr;
    Bild_Map& z = *ziel->Map;
    if (z.Br != m.Br || z.Ho != m.Ho || z.Tiefe != m.Tiefe || z.Zeilen_Bytes != m.Zeilen_Bytes || z.Gepackt)
        return Free_Bild(neu);
    std::memmove(z.Pixel, m.Pixel, Bild_Bytes(m));
    if (z.Palette && m.Palette) {
        std::memcpy(z.Palette, m.Palette, 768);
        z.Farben = m.Farben;
    }
    return ziel;
}

Mem_Liste_Eintrag* Eintragen(void* objekt, const char* name, int art, const char* verzeichnis, int tiefe)
{
    if (Start_Flags.Modus_486) Mem_Liste_Status.boden = Mem_Liste_Status.grenze = Mem_Liste_Status.decke;
    if (Speicher_Frei_Abfragen() <= Mem_Liste_Status.grenze) return nullptr;
    Mem_Liste_Eintrag* e = Mem_Liste_Slot();
    if (!e) return nullptr;
    *e = Mem_Liste_Eintrag{};
    Make_Mem_Key(name, &e->key[0], &e->key[1]);
    e->next = Mem_Liste_Status.kopf;
    Mem_Liste_Status.kopf = e;
    e->art = static_cast<uint8_t>(art);
    e->groesse = Mem_Liste_Reg_Groesse;
    e->objekt = objekt;
    e->tiefe = static_cast<uint8_t>(art == MEM_BILD ? tiefe : 0);
    std::snprintf(e->verzeichnis, sizeof e->verzeichnis, "%s", verzeichnis);
    Mem_Liste_Status.registriert++;
    return e;
}

void Nach_Registrierung()
{
    Mem_Liste_Status.reg_flag = 1;
    if (Mem_Liste_Status.grenze > Mem_Liste_Status.boden) Mem_Liste_Status.grenze -= GRENZE_SCHRITT_RUNTER;
}

void Preload()
{
    for (int i = 0; Preload_Tabelle[i][0]; i++) {
        if (Speicher_Frei_Abfragen() <= Mem_Liste_Status.grenze) break;
        const char* eintrag = Preload_Tabelle[i];
        if (std::strlen(eintrag) < 3) continue;
        char pfad[PFAD_LAENGE];
        std::snprintf(pfad, sizeof pfad, "%s", Make_Path(eintrag + 2, DIR_GRAFIK));
        if (eintrag[0] == 'A') {
            // registered by the load; the caller's picture goes again at once
            Free_Bild(Load_All(pfad, Paletten_Puffer, Farbtiefe, 1));
        } else if (eintrag[0] == 'I') {
            Mem_Free(Load_Imag(eintrag + 2, DIR_GRAFIK));
        }
    }
}

bool Gleicher_Key(const Mem_Liste_Eintrag& e, const int32_t key[2], const char* verzeichnis)
{
    return e.key[0] == key[0] && e.key[1] == key[1] && Gleiches_Verzeichnis(e.verzeichnis, verzeichnis);
}

// Takes an entry off the list (before freeing, so that Free_Bild no longer
// finds it), frees its object and its slot.
void Eintrag_Entfernen(Mem_Liste_Eintrag* weg)
{
    for (Mem_Liste_Eintrag** p = &Mem_Liste_Status.kopf; *p; p = &(*p)->next)
        if (*p == weg) {
            *p = weg->next;
            Mem_Liste_Status.registriert--;
            Objekt_Freigeben(*weg);
            *weg = Mem_Liste_Eintrag{};
            return;
        }
}

// True while the file of an entry read from one still shows the stand it had.
bool Datei_Unveraendert(const Mem_Liste_Eintrag& e, const char* pfad)
{
    if (!e.mit_stand) return true;
    Dos_Stand jetzt;
    return Dos_Datei_Stand(pfad, jetzt) && jetzt == e.stand;
}

// Mem_Liste_Find with the byte count of a raw block's result.
void* Finden(Bild* ziel, const char* pfad, int entpacken, int kopie, int tiefe, int32_t* groesse, bool* eigen)
{
    if (!pfad || std::strlen(pfad) < 4 || Cache_Aus) return nullptr;
    int32_t key[2];
    const char* teil = File_Part(pfad);
    Make_Mem_Key(teil, &key[0], &key[1]);
    const int art = Art_Aus_Name(teil);
    char verzeichnis[256];
    Verzeichnis_Teil(pfad, verzeichnis);

    Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf;
    // A picture of another depth is another entry; the first entry of the same
    // name, directory and depth decides.
    while (e && !(Gleicher_Key(*e, key, verzeichnis) && (e->art != MEM_BILD || art != MEM_BILD || e->tiefe == tiefe)))
        e = e->next;
    // a block where a picture is wanted (or the other way round) is a miss
    if (!e || !e->objekt || e->art != art) return nullptr;
    // a file changed (or gone) since it was read is read anew
    if (!Datei_Unveraendert(*e, pfad)) {
        Eintrag_Entfernen(e);
        return nullptr;
    }
    e->gesperrt = 1;
    e->benutzt++;
    void* ergebnis = nullptr;
    if (art == MEM_BLOCK) {
        auto* block = static_cast<uint8_t*>(e->objekt);
        const int32_t koerper = e->groesse - 1;
        if (koerper >= 0) {
            if (block[0] == 0) {
                ergebnis = block + 1;
                if (groesse) *groesse = koerper;
            } else {
                int32_t u = 0;
                ergebnis = Block_Entpacken(block + 1, koerper, &u);
                if (groesse) *groesse = u;
                if (eigen) *eigen = true;
            }
        }
    } else {
        Bild* b = static_cast<Bild*>(e->objekt);
        if (entpacken && b->Map->Gepackt)
            ergebnis = Bild_Entpacken(b, ziel);
        else if (kopie)
            ergebnis = In_Ziel(b, ziel);
        else
            ergebnis = b;
    }
    e->gesperrt = 0;
    return ergebnis;
}

}  // namespace

bool Datei_Lesen(const char* pfad, std::vector<uint8_t>& daten)
{
    daten.clear();
    zuletzt_gelesen.ok = false;
    // the clock before the open: a change after it shows at the next look
    const int64_t uhr = Dos_Datei_Uhr();
    FILE* f = pfad ? fi_fopen(pfad, "rb") : nullptr;
    if (!f) return false;
    // taken before the bytes: a write while they are read leaves a stand that
    // no longer matches, never a matching one over old bytes
    zuletzt_gelesen.pfad = pfad;
    zuletzt_gelesen.ok = Dos_Strom_Stand(f, zuletzt_gelesen.stand);
    zuletzt_gelesen.haelt = zuletzt_gelesen.ok && (Dos_Stand_Haelt(zuletzt_gelesen.stand, uhr) ||
                                                   Selbst_Geschrieben(pfad, zuletzt_gelesen.stand));
    // the stream's own buffer would read the file 8 KB a call
    std::vector<char> strom_puffer(1 << 16);
    std::setvbuf(f, strom_puffer.data(), _IOFBF, strom_puffer.size());
    if (zuletzt_gelesen.ok) daten.reserve(static_cast<size_t>(std::min<uint64_t>(zuletzt_gelesen.stand.groesse, 1u << 26)));
    uint8_t puffer[65536];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) daten.insert(daten.end(), puffer, puffer + n);
    bool ok = !std::ferror(f);
    fi_fclose(f);
    zuletzt_gelesen.ok = zuletzt_gelesen.ok && ok;
    return ok;
}

Mem_Liste_Eintrag* Mem_Liste_Add(void* objekt, const char* name, int art)
{
    if (!objekt) {
        if (Start_Flags.Modus_486) Mem_Liste_Status.boden = Mem_Liste_Status.grenze = Mem_Liste_Status.decke;
        Preload();
        return nullptr;
    }
    int tiefe = art == MEM_BILD ? static_cast<Bild*>(objekt)->Map->Tiefe : 0;
    Mem_Liste_Eintrag* e = Eintragen(objekt, name ? name : "", art, "", tiefe);
    if (e) Nach_Registrierung();
    return e;
}

Mem_Liste_Eintrag* Mem_Liste_Add_File(void* objekt, const char* pfad, int art)
{
    if (!objekt || !pfad || std::strlen(pfad) < 4 || Cache_Aus) return nullptr;
    if (art != MEM_BLOCK && art != MEM_BILD) return nullptr;
    Dos_Stand stand;
    if (!Haltbar(pfad, stand)) return nullptr;
    char stamm[9] = {};
    const char* teil = File_Part(pfad);
    size_t n = std::min<size_t>(std::strlen(teil), 8);
    for (size_t i = n; i-- > 0;)
        if (teil[i] == '.') {
            n = i;
            break;
        }
    std::memcpy(stamm, teil, n);
    char verzeichnis[256];
    Verzeichnis_Teil(pfad, verzeichnis);
    int tiefe = art == MEM_BILD ? static_cast<Bild*>(objekt)->Map->Tiefe : 0;
    // a file registered again replaces its old entry
    Mem_Liste_Eintrag* e = Eintragen(art == MEM_BILD ? nullptr : objekt, stamm, art, verzeichnis, tiefe);
    if (!e) return nullptr;
    if (art == MEM_BILD) e->objekt = Bild_Kopieren(static_cast<Bild*>(objekt));
    e->stand = stand;
    e->mit_stand = true;
    Nach_Registrierung();
    return e;
}

void* Mem_Liste_Find(Bild* ziel, const char* pfad, int entpacken, int kopie, int tiefe)
{
    return Finden(ziel, pfad, entpacken, kopie, tiefe, nullptr, nullptr);
}

int Mem_Liste_Has(const void* objekt)
{
    if (!objekt) return 0;
    for (const Mem_Liste_Eintrag& e : MEM_LISTE)
        if (e.art != MEM_FREI && e.objekt == objekt) return 1;
    return 0;
}

int Mem_Liste_Purge(int32_t groesse)
{
    Mem_Liste_Eintrag* beste = nullptr;
    int32_t bester_zaehler = KEIN_ZAEHLER;
    int32_t grenze = std::max(groesse, 0) / 4;
    // Passes with a falling size limit: big, rarely used entries go first;
    // on equal use the older entry (later in the list) wins.
    for (;;) {
        for (Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf; e; e = e->next)
            if (e->objekt && !e->gesperrt && e->groesse > grenze && e->benutzt <= bester_zaehler) {
                beste = e;
                bester_zaehler = e->benutzt;
            }
        if (grenze == 0) break;
        grenze /= 10;
        if (grenze == 0) break;
    }
    if (!beste) return 0;
    Objekt_Freigeben(*beste);
    if (Mem_Liste_Status.reg_flag) {
        Mem_Liste_Status.reg_flag = 0;
        if (Mem_Liste_Status.grenze < Mem_Liste_Status.decke) Mem_Liste_Status.grenze += GRENZE_SCHRITT_RAUF;
    }
    return 1;
}

int Mem_Liste_Free_All(int eins)
{
    while (Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf) {
        Mem_Liste_Status.kopf = e->next;
        Mem_Liste_Status.registriert--;
        Objekt_Freigeben(*e);
        *e = Mem_Liste_Eintrag{};
        if (eins) return 1;
    }
    return 0;
}

void Mem_Liste_Vergessen(const char* pfad)
{
    if (!pfad || std::strlen(pfad) < 4) return;
    int32_t key[2];
    Make_Mem_Key(File_Part(pfad), &key[0], &key[1]);
    char verzeichnis[256];
    Verzeichnis_Teil(pfad, verzeichnis);
    Mem_Liste_Eintrag* e = Mem_Liste_Status.kopf;
    while (e) {
        Mem_Liste_Eintrag* naechster = e->next;
        if (Gleicher_Key(*e, key, verzeichnis) && !e->gesperrt) Eintrag_Entfernen(e);
        e = naechster;
    }
}

Mem_Liste_Eintrag* Mem_Liste_Slot()
{
    Mem_Liste_Eintrag* frei = nullptr;
    int32_t belegt = 0;
    for (Mem_Liste_Eintrag& e : MEM_LISTE) {
        if (e.art != MEM_FREI)
            belegt++;
        else
            frei = &e;
    }
    Mem_Liste_Status.belegt = belegt;
    if (!frei) Debug_Zeile("MEM_LISTE VOLL", 1, Farb_Tabelle[FARBE_TRACE_ROT]);
    return frei;
}

void Make_Mem_Key(const char* name, int32_t* erste, int32_t* zweite)
{
    uint8_t k[8] = {};
    size_t n = 0;
    while (n < 10 && name && name[n]) n++;
    size_t ende = 8;
    for (size_t i = n; i-- > 0;)
        if (name[i] == '.') {
            ende = i;
            break;
        }
    if (ende > 8) ende = 8;
    for (size_t i = 0; i < ende && i < n; i++) k[i] = static_cast<uint8_t>(name[i]);
    *erste = static_cast<int32_t>(Lese_U32(k));
    *zweite = static_cast<int32_t>(Lese_U32(k + 4));
}

const char* File_Part(const char* pfad)
{
    static char teil[256];
    teil[0] = 0;
    if (!pfad) return teil;
    const char* p = pfad;
    for (const char* c = pfad; *c; c++)
        if (*c == '\\' || *c == ':') p = c + 1;
    std::snprintf(teil, sizeof teil, "%.*s", static_cast<int>(sizeof teil - 1), p);
    return teil;
}

namespace {

constexpr uint8_t IMAG_MAGIC[4] = {'I', 'M', 'A', 'G'};
constexpr size_t IMAG_KOPF = 9;

bool Ist_Imag(const std::vector<uint8_t>& d) { return d.size() >= 8 && std::memcmp(d.data(), IMAG_MAGIC, 4) == 0; }

// The body length of an "IMAG" file, or -1 when the file does not hold it.
int64_t Imag_Laenge(const std::vector<uint8_t>& d)
{
    if (!Ist_Imag(d) || d.size() < IMAG_KOPF) return -1;
    const int64_t l = Lese_U32(d.data() + 4);
    if (l > static_cast<int64_t>(d.size() - IMAG_KOPF) || l > 0x7FFFFFF0) return -1;
    return l;
}

bool Teil_Kopieren(const uint8_t* daten, int64_t groesse, void* ziel, int32_t offset, int32_t anzahl)
{
    if (!daten || !ziel || offset < 0 || anzahl < 0 || static_cast<int64_t>(offset) + anzahl > groesse) return false;
    std::memcpy(ziel, daten + offset, static_cast<size_t>(anzahl));
    return true;
}

// Registers a raw block (the packed flag and the body) of a file just read;
// only a name a lookup takes for a raw block ("...IMG") is kept.
void Block_Eintragen(uint8_t gepackt, const uint8_t* koerper, size_t laenge, const char* pfad)
{
    Dos_Stand stand;
    // a file the cache may not keep costs no copy of its bytes
    if (Cache_Aus || Art_Aus_Name(File_Part(pfad)) != MEM_BLOCK || laenge > 0x7FFFFFF0 || !Haltbar(pfad, stand)) return;
    auto* block = static_cast<uint8_t*>(Mem_Alloc(static_cast<uint32_t>(laenge + 1)));
    if (!block) return;
    block[0] = gepackt;
    if (laenge) std::memcpy(block + 1, koerper, laenge);
    Mem_Liste_Reg_Groesse = static_cast<int32_t>(laenge + 1);
    if (!Mem_Liste_Add_File(block, pfad, MEM_BLOCK)) Mem_Free(block);
}

}  // namespace

uint8_t* Load_Imag(const char* name, int verzeichnis)
{
    std::vector<uint8_t> d;
    if (!name || !Datei_Lesen(Make_Path(name, verzeichnis), d)) return nullptr;
    const int64_t l = Imag_Laenge(d);
    if (l < 0) return nullptr;
    auto* block = static_cast<uint8_t*>(Mem_Alloc(static_cast<uint32_t>(l + 1)));
    if (!block) return nullptr;
    std::memcpy(block, d.data() + 8, static_cast<size_t>(l + 1));
    Mem_Liste_Reg_Groesse = static_cast<int32_t>(l + 1);
    return block;
}

int Read_Imag_Part(const char* name, int verzeichnis, void* ziel, int32_t offset, int32_t anzahl)
{
    if (!name) return 0;
    char pfad[PFAD_LAENGE];
    std::snprintf(pfad, sizeof pfad, "%s", Make_Path(name, verzeichnis));

    int32_t groesse = 0;
    bool eigen = false;
    if (auto* daten = static_cast<uint8_t*>(Finden(nullptr, pfad, 1, 1, 0, &groesse, &eigen))) {
        int ok = Teil_Kopieren(daten, groesse, ziel, offset, anzahl) ? 1 : 0;
        if (eigen) Mem_Free(daten);
        return ok;
    }

    std::vector<uint8_t> d;
    if (!Datei_Lesen(pfad, d)) return 0;
    if (!Ist_Imag(d)) {
        if (!Teil_Kopieren(d.data(), static_cast<int64_t>(d.size()), ziel, offset, anzahl)) return 0;
        // a plain file (the alpha plates: their screens read them part by
        // part, again at every hover) is kept as a raw block of its bytes
        Block_Eintragen(0, d.data(), d.size(), pfad);
        return 1;
    }
    const int64_t l = Imag_Laenge(d);
    if (l < 0) return 0;
    const uint8_t* koerper = d.data() + IMAG_KOPF;
    bool ok;
    if (d[8] == 0) {
        ok = Teil_Kopieren(koerper, l, ziel, offset, anzahl);
    } else {
        int32_t u = 0;
        uint8_t* block = ziel ? Block_Entpacken(koerper, static_cast<int32_t>(l), &u) : nullptr;
        ok = block && Teil_Kopieren(block, u, ziel, offset, anzahl);
        Mem_Free(block);
    }
    if (!ok) return 0;
    // what Load_Imag would read, taken from the bytes at hand
    Block_Eintragen(d[8], koerper, static_cast<size_t>(l), pfad);
    return 1;
}

void Mem_Liste_Geschrieben(const char* pfad)
{
    Dos_Stand stand;
    if (pfad && Dos_Datei_Stand(pfad, stand)) eigene_dateien[pfad] = stand;
}

void Mem_Liste_Reset()
{
    Mem_Liste_Free_All(0);
    for (Mem_Liste_Eintrag& e : MEM_LISTE) e = Mem_Liste_Eintrag{};
    Mem_Liste_Status = Mem_Liste_Zustand{};
    Cache_Aus = 0;
    Mem_Liste_Reg_Groesse = Mem_Liste_Reg_Breite = Mem_Liste_Reg_Hoehe = 0;
    zuletzt_gelesen = Gelesene_Datei{};
    eigene_dateien.clear();
}
