#include "match/torszenen.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gfx/auslagern.h"
#include "gfx/blit.h"
#include "gfx/effekte.h"
#include "gfx/font.h"
#include "gfx/maus.h"
#include "gfx/screen.h"
#include "match/chance.h"
#include "match/stadion_aussehen_satz.h"
#include "match/szene_feld.h"
#include "match/szene_aufnahme.h"
#include "platform/dos/dos.h"
#include "presentation/anzeige_tafel.h"
#include "scene3d/szene_einstieg.h"
#include "scene3d/torszenen_archiv.h"
#include "system/bytes.h"
#include "system/eingabe.h"
#include "system/pfade.h"
#include "system/speicher.h"
#include "system/fonts.h"
#include "system/schirm_bilder.h"
#include "system/start.h"
#include "ui/requester.h"
#include "world/lookup.h"
#include "world/manager.h"
#include "world/saison_stand.h"
#include "world/zufall.h"

Torjaeger_Liste Torjaegerliste;

namespace {

constexpr char MAGIE[4] = {'E', 'L', 'T', 'Z'};
// The width of a text line in the question box.
constexpr int FRAGE_ZEILE_BREITE = 197;
// The pixel bytes of a picture (614,400 for the full-screen ones).
int32_t Bild_Bytes(const Bild* b)
{
    if (!b || !b->Map || !b->Map->Pixel || b->Map->Br <= 0 || b->Map->Ho <= 0) return 0;
    return b->Map->Br * b->Map->Ho * Bytes_Pro_Pixel(b->Map->Tiefe);
}

// One line of the index; `gut` when it holds the nine numbers.
struct Zeile {
    std::string text;
    bool gut = false;
    long schuetze = 0, vorlage = 0, heim = 0, gast = 0, tag = 0;
    int minute = 0, tore_heim = 0, tore_gast = 0;
    long nummer = 0;
};

std::string Pfad(const char* archiv, const char* name) { return std::string(archiv) + "\\" + name; }

// The whole file; with `stand`, also the stand it had when it was opened
// and whether that stand shows every later write (Dos_Stand_Haelt).
bool Lies_Datei(const std::string& pfad, std::string& inhalt, Dos_Stand* stand = nullptr, bool* haelt = nullptr)
{
    const int64_t uhr = Dos_Datei_Uhr();
    FILE* f = Dos_fopen(pfad.c_str(), "rb");
    if (!f) return false;
    if (stand) *haelt = Dos_Strom_Stand(f, *stand) && Dos_Stand_Haelt(*stand, uhr);
    inhalt.clear();
    char puffer[4096];
    size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0) inhalt.append(puffer, n);
    std::fclose(f);
    return true;
}

bool Schreib_Datei(const std::string& pfad, const std::string& inhalt)
{
    FILE* f = Dos_fopen(pfad.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(inhalt.data(), 1, inhalt.size(), f) == inhalt.size();
    ok = std::fclose(f) == 0 && ok;
    return ok;
}

Zeile Zerlege(std::string text)
{
    Zeile z;
    z.text = std::move(text);
    char rest;
    z.gut = std::sscanf(z.text.c_str(), "%ld %ld %ld %ld %ld %d %d %d %ld %c", &z.schuetze, &z.vorlage, &z.heim,
                        &z.gast, &z.tag, &z.minute, &z.tore_heim, &z.tore_gast, &z.nummer, &rest) == 9;
    // a number no scene file can have is a damaged line: counted on, it
    // would wrap round and give a new scene the file of an old one
    if (z.nummer < 0 || z.nummer > INT32_MAX) z.gut = false;
    return z;
}

// What the game knows of an archive, so that it need not read it again: a
// season looks its indexes up thousands of times, the day's chance index
// mostly while it is not there. An index is known as deleted by the game or
// as the game last read or wrote it: its length, its last bytes and its
// highest scene number, with the file's stand (Dos_Stand) then. One look at
// the file before each append and each deletion tells whether that still
// holds: an index cut, replaced or deleted by another hand, or one laid where
// the game deleted it, is read anew (and the scene files the game wrote are
// no longer taken as known), as a fresh start of the game would read it.
// What the game wrote itself is kept with the stand after the write; a read
// only when its stand vouches for later writes (Dos_Stand_Haelt). Another
// program's rewrite in place to the same length within the file system's
// time step of the game's write goes unseen. The 3-D scene store counts as
// gone once the game deleted it (nothing here writes one). Whatever surely
// changes an archive beside the module (a game loaded or begun, a slot
// copied, moved or deleted, the reset) makes the game forget it all
// (Torszenen_Vergessen). Known per archive folder of a slot, under the game
// directory's host folder: another game directory holds other files under
// the same DOS path.
enum Index_Zustand { INDEX_UNBEKANNT, INDEX_DA, INDEX_GELOESCHT };
struct Index_Wissen {
    std::string schluessel;
    Index_Zustand index = INDEX_UNBEKANNT;
    long laenge = 0;     // INDEX_DA: its length,
    std::string ende;    // its last INDEX_ENDE bytes
    long hoechste = -1;  // and the highest scene number in it,
    Dos_Stand stand;     // the file's stand then
    bool stand_gilt = false;  // false: the next look reads it anew
    bool speicher_weg = false;
    // the scene files the game wrote, by number: the length it left (-1
    // not known). A later season's scene of the same number then opens its
    // file as it is, without trying for a new one and looking at the old.
    std::vector<int32_t> dateien;
};
constexpr long INDEX_ENDE = 256;
constexpr long DATEIEN_GEMERKT = 1L << 20;  // scene numbers whose length is kept
constexpr size_t WISSEN_MAX = 8;
std::vector<Index_Wissen> wissen;

// DOS names the same folder in any case, with either slash.
std::string Wissen_Schluessel(const char* archiv)
{
    std::string s = Dos_Host_Spiel_Verzeichnis();
    s += '|';
    for (const char* p = archiv; *p; p++) s += *p == '/' ? '\\' : (*p >= 'a' && *p <= 'z') ? char(*p - 'a' + 'A') : *p;
    return s;
}

Index_Wissen* Wissen_Von(const char* archiv)
{
    const std::string s = Wissen_Schluessel(archiv);
    for (Index_Wissen& w : wissen)
        if (w.schluessel == s) return &w;
    return nullptr;
}

// The length scene file n of the archive was left with by the game; -1
// when not known.
int64_t Datei_Laenge(const Index_Wissen* w, long n)
{
    return w && n >= 0 && size_t(n) < w->dateien.size() ? w->dateien[size_t(n)] : -1;
}

// Scene file n known to hold `laenge` bytes (-1: not known any more).
void Weiss_Datei(Index_Wissen& w, long n, int64_t laenge)
{
    // A damaged index can number the next scene near 2^31: a table that long
    // would take gigabytes. Numbers past the bound are simply not known,
    // which costs such a file only the careful open.
    if (n < 0 || n >= DATEIEN_GEMERKT) return;
    if (size_t(n) >= w.dateien.size()) {
        if (laenge < 0) return;
        w.dateien.resize(size_t(n) + 1, -1);
    }
    w.dateien[size_t(n)] = laenge < 0 || laenge > INT32_MAX ? -1 : int32_t(laenge);
}

// An index the game may have left half written.
void Index_Vergessen(const char* archiv)
{
    if (Index_Wissen* w = Wissen_Von(archiv)) w->index = INDEX_UNBEKANNT;
}

Index_Wissen& Wissen_Neu(const char* archiv)
{
    if (Index_Wissen* w = Wissen_Von(archiv)) return *w;
    if (wissen.size() >= WISSEN_MAX) wissen.clear();
    wissen.emplace_back();
    wissen.back().schluessel = Wissen_Schluessel(archiv);
    return wissen.back();
}

// The index known to hold `laenge` bytes that end in `ende`, numbered up to
// `hoechste`, as the file stands now (the game wrote it) or as `stand`
// (read; it holds only while `haelt`).
void Weiss_Da(const char* archiv, long laenge, std::string_view ende, long hoechste, const Dos_Stand* stand = nullptr,
              bool haelt = false)
{
    Index_Wissen& w = Wissen_Neu(archiv);
    w.index = INDEX_DA;
    w.laenge = laenge;
    w.ende.assign(ende.substr(ende.size() - std::min(ende.size(), size_t(INDEX_ENDE))));
    w.hoechste = hoechste;
    if (stand) {
        w.stand = *stand;
        w.stand_gilt = haelt;
    } else {
        w.stand_gilt = Dos_Datei_Stand(Pfad(archiv, "list.dat").c_str(), w.stand);
    }
}

// One look at the index: what the game knows of it holds while the file
// stands as the game left it, or, known as deleted, while there is none.
// Otherwise it is read anew, and the scene files beside it are not taken as
// the game wrote them: whoever changed the index may have changed them.
void Index_Pruefen(const char* archiv)
{
    Index_Wissen* w = Wissen_Von(archiv);
    if (!w || w->index == INDEX_UNBEKANNT) return;
    Dos_Stand jetzt;
    const bool da = Dos_Datei_Stand(Pfad(archiv, "list.dat").c_str(), jetzt);
    if (w->index == INDEX_GELOESCHT ? !da : da && w->stand_gilt && jetzt == w->stand) return;
    w->index = INDEX_UNBEKANNT;
    w->dateien.clear();
}

long Hoechste(const std::vector<Zeile>& zeilen)
{
    long hoechste = -1;
    for (const Zeile& z : zeilen)
        if (z.gut) hoechste = std::max(hoechste, z.nummer);
    return hoechste;
}

// The index's lines without their line ends; a missing index is created
// empty (with the slot's and the archive's directory; one the game deleted
// is not looked for, and its folders are there). False when it can neither
// be read nor created. What it read or made is known afterwards.
bool Lies_Index(const char* archiv, std::vector<Zeile>& zeilen)
{
    zeilen.clear();
    const std::string index = Pfad(archiv, "list.dat");
    Index_Pruefen(archiv);
    const Index_Wissen* w = Wissen_Von(archiv);
    const bool geloescht = w && w->index == INDEX_GELOESCHT;
    std::string inhalt;
    Dos_Stand stand;
    bool haelt = false;
    if (geloescht || !Lies_Datei(index, inhalt, &stand, &haelt)) {
        if (!geloescht) {
            std::string eltern = archiv;
            const size_t strich = eltern.find_last_of('\\');
            if (strich != std::string::npos && strich > 0) {
                eltern.resize(strich);
                if (!Dos_Exists(eltern.c_str())) Dos_Mkdir(eltern.c_str());
            }
            if (!Dos_Exists(archiv)) Dos_Mkdir(archiv);
        }
        if (!Schreib_Datei(index, "")) {
            Index_Vergessen(archiv);
            return false;
        }
        Weiss_Da(archiv, 0, "", -1);
        return true;
    }
    size_t anfang = 0;
    while (anfang < inhalt.size()) {
        size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        std::string text = inhalt.substr(anfang, ende - anfang);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        zeilen.push_back(Zerlege(std::move(text)));
        anfang = ende + 1;
    }
    Weiss_Da(archiv, long(inhalt.size()), inhalt, Hoechste(zeilen), &stand, haelt);
    return true;
}

// The index rewritten: the lines into "list.da0", that copied over
// "list.dat" and deleted. False (and the index as it was) when the
// temporary file cannot be written.
bool Schreib_Index(const char* archiv, const std::vector<Zeile>& zeilen)
{
    std::string inhalt;
    for (const Zeile& z : zeilen) {
        inhalt += z.text;
        inhalt += "\r\n";
    }
    const std::string tmp = Pfad(archiv, "list.da0");
    if (!Schreib_Datei(tmp, inhalt)) {
        Dos_Remove(tmp.c_str());
        return false;
    }
    std::string kopie;
    const bool ok = Lies_Datei(tmp, kopie) && Schreib_Datei(Pfad(archiv, "list.dat"), kopie);
    Dos_Remove(tmp.c_str());
    // a copy that failed half way leaves the index as nobody knows it
    if (ok) Weiss_Da(archiv, long(kopie.size()), kopie, Hoechste(zeilen));
    else Index_Vergessen(archiv);
    return ok;
}

bool Passt(const Zeile& z, const Torszenen_Abfrage& a)
{
    if (!z.gut) return false;
    if (a.schuetze >= 0 && z.schuetze != a.schuetze) return false;
    if (a.tag >= 0 && z.tag != a.tag) return false;
    if (a.heim >= 0 && a.heim == a.gast) return z.heim == a.heim || z.gast == a.heim;
    if (a.heim >= 0 && z.heim != a.heim) return false;
    if (a.gast >= 0 && z.gast != a.gast) return false;
    return true;
}

void Uebernimm(const Zeile& z, Torszenen_Abfrage& a)
{
    a.schuetze = int32_t(z.schuetze);
    a.vorlage = int32_t(z.vorlage);
    a.heim = int32_t(z.heim);
    a.gast = int32_t(z.gast);
    a.tag = int32_t(z.tag);
    a.minute = z.minute;
    a.tore_heim = z.tore_heim;
    a.tore_gast = z.tore_gast;
    a.nummer = int32_t(z.nummer);
}

// The nine numbers of a line, apart by blanks, and its CR LF at the end of
// `ziel`. Every shot of a season has its line: written digit by digit, not
// through the formatted print.
void Zeile_Anhaengen(std::string& ziel, const Torszenen_Abfrage& a)
{
    const int32_t werte[] = {a.schuetze, a.vorlage, a.heim, a.gast, a.tag, a.minute, a.tore_heim, a.tore_gast, a.nummer};
    char text[160];
    char* p = text;
    for (int32_t w : werte) {
        if (p != text) *p++ = ' ';
        p = std::to_chars(p, text + sizeof text - 2, w).ptr;
    }
    *p++ = '\r';
    *p++ = '\n';
    ziel.append(text, p);
}

// Where an archive's index stands (its length, last bytes and highest scene
// number): as the game knows it while the file still stands so, else as
// read (a missing index created empty). One the game deleted stands empty:
// the append makes it again. False when the index can neither be read nor
// created.
bool Index_Lage(const char* archiv, long* laenge, std::string& ende, long* hoechste)
{
    Index_Pruefen(archiv);
    const Index_Wissen* w = Wissen_Von(archiv);
    if (!w || w->index == INDEX_UNBEKANNT) {
        std::vector<Zeile> zeilen;
        if (!Lies_Index(archiv, zeilen)) return false;
        w = Wissen_Von(archiv);
    }
    const bool da = w->index == INDEX_DA;
    *laenge = da ? w->laenge : 0;
    ende = da ? w->ende : std::string();
    *hoechste = da ? w->hoechste : -1;
    return true;
}

// Appends whole lines to the index (a last line without its line end gets
// it first) and knows where it then stands.
bool Index_Anhaengen(const char* archiv, long laenge, std::string ende, const std::string& zeilen, long hoechste)
{
    const std::string neu = (laenge > 0 && !ende.empty() && ende.back() != '\n' ? "\r\n" : "") + zeilen;
    FILE* f = Dos_fopen(Pfad(archiv, "list.dat").c_str(), "ab");
    bool ok = f && std::fwrite(neu.data(), 1, neu.size(), f) == neu.size();
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        Index_Vergessen(archiv);
        return false;
    }
    ende += neu;
    Weiss_Da(archiv, laenge + long(neu.size()), ende, hoechste);
    return true;
}

// Appends the lines `machen` numbers on from the highest number of the index
// as it stands (it gives the lines and the last number, or null when nothing
// more may be stored). When the append fails (the archive's folder gone,
// say), the folders are made and the index read anew once before the lines
// are dropped.
template <class Machen>
bool Zeilen_Anhaengen(const char* archiv, Machen machen)
{
    for (int versuch = 0; versuch < 2; versuch++) {
        long laenge = -1, hoechste = -1;
        std::string ende;
        if (!Index_Lage(archiv, &laenge, ende, &hoechste)) continue;
        long letzte = hoechste;
        const std::string* zeilen = machen(hoechste, &letzte);
        if (!zeilen) return false;
        if (Index_Anhaengen(archiv, laenge, std::move(ende), *zeilen, letzte)) return true;
    }
    return false;
}

// While the matches of a day run, what they store goes to the archives at
// the day's end: thousands of small scene files written one by one would
// cost more than the matches themselves. Every reader of an archive writes
// its pending part out first, so the archives read as if written at once.
struct Archiv_Puffer {
    std::string archiv;
    long hoechste = -1;    // the highest number given so far
    // the index lines not yet appended, numbered on from `basis`: the
    // highest number of the index as it stood when the first of them came
    std::string zeilen;
    long basis = -1, zeilen_anzahl = 0;
    // the scene files not yet written, one after the other in one block (a
    // day's hundreds of shots each in a string of their own cost more in
    // the heap than the matches did): each its number, start and length
    std::string daten;
    struct Szene {
        int32_t nummer;
        size_t von, laenge;
    };
    std::vector<Szene> szenen;
};
bool puffern = false;
std::vector<Archiv_Puffer> puffer;
// The scene blocks of the days before, emptied but with their room: a day's
// block grows to hundreds of kilobytes, and growing it anew every match day
// copied it over and over and took fresh pages each time.
std::vector<std::string> daten_vorrat;

Archiv_Puffer* Puffer_Von(const char* archiv)
{
    for (Archiv_Puffer& p : puffer)
        if (p.archiv == archiv) return &p;
    return nullptr;
}

// The pending lines and scenes numbered on from `hoechste` instead: the
// index changed since they were numbered (another hand cut, replaced or
// deleted it), and they take the numbers that follow it as it now stands.
void Umnummern(Archiv_Puffer& p, long hoechste)
{
    const long verschiebung = hoechste - p.basis;
    if (verschiebung == 0) return;
    std::string neu;
    neu.reserve(p.zeilen.size() + size_t(p.zeilen_anzahl) * 4);
    long nummer = hoechste;
    size_t anfang = 0;
    while (anfang < p.zeilen.size()) {
        const size_t ende = p.zeilen.find("\r\n", anfang);
        // every pending line is written here, ended by CR LF, its number last
        const size_t blank = p.zeilen.rfind(' ', ende);
        neu.append(p.zeilen, anfang, blank + 1 - anfang);
        char ziffern[16];
        neu.append(ziffern, std::to_chars(ziffern, ziffern + sizeof ziffern, ++nummer).ptr);
        neu += "\r\n";
        anfang = ende + 2;
    }
    p.zeilen = std::move(neu);
    for (Archiv_Puffer::Szene& s : p.szenen) s.nummer = int32_t(s.nummer + verschiebung);
    p.basis = hoechste;
    p.hoechste = nummer;
}

// Writes the pending lines and scene files of one buffer; false when the
// index could not be written (its scenes are then dropped with it).
bool Puffer_Schreiben(Archiv_Puffer& p)
{
    if (p.zeilen.empty()) return true;
    const bool ok = Zeilen_Anhaengen(p.archiv.c_str(), [&](long hoechste, long* letzte) -> const std::string* {
        // past the last number a scene can have nothing more is stored
        if (hoechste > long(INT32_MAX) - 1 - p.zeilen_anzahl) return nullptr;
        Umnummern(p, hoechste);
        *letzte = p.hoechste;
        return &p.zeilen;
    });
    // a scene whose file cannot be written keeps its index line; the files
    // go in one pass through the archive's folder
    if (ok && !p.szenen.empty()) {
        std::vector<std::array<char, 16>> namen(p.szenen.size());
        std::vector<Dos_Datei> dateien(p.szenen.size());
        Index_Wissen& w = Wissen_Neu(p.archiv.c_str());
        for (size_t i = 0; i < p.szenen.size(); i++)
            dateien[i] = {Get_Torszene_Name(namen[i].data(), p.szenen[i].nummer), p.daten.data() + p.szenen[i].von,
                          p.szenen[i].laenge, Datei_Laenge(&w, p.szenen[i].nummer)};
        const std::unique_ptr<bool[]> geschrieben(new bool[dateien.size()]);
        Dos_Dateien_Schreiben(p.archiv.c_str(), dateien.data(), int(dateien.size()), geschrieben.get());
        for (size_t i = 0; i < p.szenen.size(); i++)
            Weiss_Datei(w, p.szenen[i].nummer, geschrieben[i] ? int64_t(p.szenen[i].laenge) : -1);
    }
    p.zeilen.clear();
    p.zeilen_anzahl = 0;
    p.szenen.clear();
    p.daten.clear();
    return ok;
}

void Puffer_Schreiben(const char* archiv)
{
    if (Archiv_Puffer* p = Puffer_Von(archiv)) Puffer_Schreiben(*p);
}

// Appends one line per query to the index with the next numbers; the number
// of lines appended (0 when the index could not be read or written).
int Anhaengen(const char* archiv, Torszenen_Abfrage* abfragen, int anzahl)
{
    Archiv_Puffer* p = puffern ? Puffer_Von(archiv) : nullptr;
    if (puffern && !p) {
        Archiv_Puffer neu;
        neu.archiv = archiv;
        if (!daten_vorrat.empty()) {
            neu.daten = std::move(daten_vorrat.back());
            daten_vorrat.pop_back();
        }
        // numbered on from the index as it stands; one that cannot be read
        // now is read again at the write, and the scenes numbered after it
        long laenge = -1;
        std::string ende;
        if (!Index_Lage(archiv, &laenge, ende, &neu.hoechste)) neu.hoechste = -1;
        puffer.push_back(std::move(neu));
        p = &puffer.back();
    }
    // past the last number a scene can have (Save_Torszene answers it + 1),
    // nothing more is stored
    auto voll = [&](long hoechste) { return hoechste > long(INT32_MAX) - 1 - anzahl; };
    auto zeilen_machen = [&](long hoechste, std::string& ziel) {
        for (int i = 0; i < anzahl; i++) {
            abfragen[i].nummer = int32_t(++hoechste);
            Zeile_Anhaengen(ziel, abfragen[i]);
        }
        return hoechste;
    };
    if (p) {
        if (voll(p->hoechste)) return 0;
        if (p->zeilen.empty()) p->basis = p->hoechste;
        p->hoechste = zeilen_machen(p->hoechste, p->zeilen);
        p->zeilen_anzahl += anzahl;
        return anzahl;
    }
    std::string zeilen;
    const bool ok = Zeilen_Anhaengen(archiv, [&](long hoechste, long* letzte) -> const std::string* {
        if (voll(hoechste)) return nullptr;
        zeilen.clear();
        *letzte = zeilen_machen(hoechste, zeilen);
        return &zeilen;
    });
    return ok ? anzahl : 0;
}

bool Schreib_Szene(const char* archiv, int32_t n, const uint8_t* daten, int32_t laenge)
{
    char kopf[8];
    std::memcpy(kopf, MAGIE, 4);
    Schreibe_U32(reinterpret_cast<uint8_t*>(kopf) + 4, uint32_t(laenge));
    Archiv_Puffer* p = puffern ? Puffer_Von(archiv) : nullptr;
    std::string einzeln;
    std::string& ziel = p ? p->daten : einzeln;
    const size_t von = ziel.size();
    ziel.append(kopf, sizeof kopf);
    ziel.append(reinterpret_cast<const char*>(daten), size_t(laenge));
    if (p) {
        p->szenen.push_back({n, von, ziel.size() - von});
        return true;
    }
    char name[16];
    const bool ok = Schreib_Datei(Pfad(archiv, Get_Torszene_Name(name, n)), einzeln);
    Weiss_Datei(Wissen_Neu(archiv), n, ok ? int64_t(einzeln.size()) : -1);
    return ok;
}

// The pitch's length in metres over its 43 grid columns, and the farthest
// column from goal a film from a header alone shoots from.
constexpr int FELD_LAENGE_M = 105, FILM_WEITESTER_SCHUSS = 16;

// A goal nobody watched was stored with its header alone. Its replay shows
// it as the header tells it: the shooter runs in (the assist, when he is in
// the eleven, plays him the ball) and shoots from his distance past the
// keeper on his line. Home plays towards the last column, as the scene
// pitch has it; a cell is written as column + 1 (0 = not on the pitch).
std::vector<uint8_t> Film_Aus_Kopf(const uint8_t* k, int32_t laenge)
{
    std::vector<uint8_t> film(size_t(AUFNAHME_ERSTER_FRAME), 0);
    std::memcpy(film.data(), k, size_t(std::clamp<int32_t>(laenge, 0, AUFNAHME_ERSTER_FRAME)));
    film[KOPF_ERSTER_FRAME] = uint8_t(AUFNAHME_ERSTER_FRAME & 0xFF);
    film[KOPF_ERSTER_FRAME + 1] = uint8_t(AUFNAHME_ERSTER_FRAME >> 8);
    const int seite = film[KOPF_SEITE] ? 1 : 0;
    const int basis = seite * SZENE_SEITE;
    const int tor_spalte = seite ? 0 : SZENE_LETZTE_SPALTE, richtung = seite ? -1 : 1;
    auto platz = [&](int spieler, int ersatz) {
        const int elf = seite ? KOPF_ELF_GAST : KOPF_ELF_HEIM;
        for (int i = 1; i < SZENE_SEITE && spieler != SZENE_KEINER; i++)
            if (Get_Aufnahme_Wort(film.data(), film.size(), size_t(elf + 2 * i)) == spieler) return basis + i;
        return ersatz;
    };
    const int schuetze = platz(Get_Aufnahme_Wort(film.data(), film.size(), KOPF_SCHUETZE_2), basis + 9);
    const int vorlage = platz(Get_Aufnahme_Wort(film.data(), film.size(), KOPF_VORLAGE_2), -1);
    // a shot nobody recorded keeps its distance in metres (a recorded scene
    // its grid columns); beyond the film's reach the shooter starts at 16
    const int distanz = std::clamp<int>(film[KOPF_DISTANZ] * SZENE_BREITE / FELD_LAENGE_M, 2, FILM_WEITESTER_SCHUSS);
    const int zeile = Get_Zufall_Spiel(SZENE_MITTE - 4, SZENE_MITTE + 4);
    auto spalte = [&](int abstand) { return std::clamp(tor_spalte - richtung * abstand, 1, SZENE_LETZTE_SPALTE - 1); };
    constexpr int BILDER = 3;
    for (int f = 0; f < BILDER; f++) {
        uint8_t frame[SZENEN_FRAME_GROESSE] = {};
        auto stelle = [&](int e, int x, int y) {
            frame[FRAME_SPALTEN + e] = uint8_t(x + 1);
            frame[FRAME_ZEILEN + e] = uint8_t(y);
        };
        stelle(0, 0, SZENE_MITTE);
        stelle(SZENE_SEITE, SZENE_LETZTE_SPALTE, SZENE_MITTE);
        const int lauf = distanz + 3 * (BILDER - 1 - f);
        stelle(schuetze, spalte(lauf), zeile);
        int halter = schuetze;
        if (vorlage >= 0 && vorlage != schuetze) {
            stelle(vorlage, spalte(lauf + 6), zeile + (zeile < SZENE_MITTE ? 5 : -5));
            if (f == 0) halter = vorlage;
        }
        stelle(SZENE_BALL, frame[FRAME_SPALTEN + halter] - 1, frame[FRAME_ZEILEN + halter]);
        uint8_t* z = frame + FRAME_ZUSTAND;
        z[0] = uint8_t(halter + 1);
        z[1] = f == BILDER - 1 ? AKTION_SCHUSS : halter == vorlage ? AKTION_PASS : AKTION_LAUF;
        z[7] = f == BILDER - 1 && film[KOPF_TOR] ? 1 : 0;
        film.insert(film.end(), frame, frame + SZENEN_FRAME_GROESSE);
    }
    const uint8_t ende[4] = {SZENEN_ENDE[0], SZENEN_ENDE[1], SZENEN_ENDE[2], film[KOPF_TOR] ? AUSGANG_TOR : AUSGANG_KEIN};
    film.insert(film.end(), ende, ende + 4);
    return film;
}

}  // namespace

std::vector<uint8_t> Torszene_Zum_Zeigen(const uint8_t* szene, int32_t laenge)
{
    if (!szene || laenge <= 0) return {};
    if (laenge > KOPF_ART && szene[KOPF_ART] == 0 && laenge < AUFNAHME_ERSTER_FRAME + SZENEN_FRAME_GROESSE)
        return Film_Aus_Kopf(szene, laenge);
    return std::vector<uint8_t>(szene, szene + laenge);
}

char* Get_Torszene_Name(char* buf, int32_t n)
{
    char ziffern[16];
    std::snprintf(ziffern, sizeof ziffern, "%ld", long(std::max<int32_t>(n, 0)));
    const int laenge = int(std::strlen(ziffern));
    int j = 0;
    for (int i = 0; i < laenge; i++) {
        if (i > 0 && (laenge - i) % 3 == 0) buf[j++] = '.';
        buf[j++] = ziffern[i];
    }
    buf[j] = 0;
    return buf;
}

void Torszenen_Puffern()
{
    puffern = true;
}

void Torszenen_Schreiben()
{
    for (Archiv_Puffer& p : puffer) {
        Puffer_Schreiben(p);
        // written or dropped, the block goes back empty with its room
        p.daten.clear();
        daten_vorrat.push_back(std::move(p.daten));
    }
    puffer.clear();
    puffern = false;
}

void Torszenen_Verwerfen(const char* archiv)
{
    // the next scene numbers from the index as it then is
    if (Archiv_Puffer* p = archiv ? Puffer_Von(archiv) : nullptr) puffer.erase(puffer.begin() + (p - puffer.data()));
}

int Torszenen_Index_Loeschen(const char* archiv)
{
    if (!archiv || !*archiv) return -1;
    // an index laid where the game deleted one is deleted all the same
    Index_Pruefen(archiv);
    if (const Index_Wissen* w = Wissen_Von(archiv); w && w->index == INDEX_GELOESCHT) return 0;
    if (Dos_Remove(Pfad(archiv, "list.dat").c_str()) != 0) {
        Index_Vergessen(archiv);
        return -1;
    }
    Index_Wissen& w = Wissen_Neu(archiv);
    w.index = INDEX_GELOESCHT;
    w.ende.clear();
    return 0;
}

void Torszenen_Speicher_Entfernen(const char* archiv)
{
    if (!archiv || !*archiv) return;
    Index_Wissen& w = Wissen_Neu(archiv);
    if (w.speicher_weg) return;
    // what stayed (a store the game could not delete) stays so until the
    // game forgets the archive
    Remove_Torszenen_Archiv(archiv);
    w.speicher_weg = true;
}

void Torszenen_Vergessen()
{
    wissen.clear();
}

void Torszenen_Reset()
{
    Torszenen_Vergessen();
    puffer.clear();
    daten_vorrat.clear();
    daten_vorrat.shrink_to_fit();
    puffern = false;
}

int Update_Torszenen_Liste(const char* archiv, int modus, Torszenen_Abfrage* abfragen, int anzahl)
{
    if (!archiv || !*archiv || anzahl < 0 || (anzahl > 0 && !abfragen)) return 0;
    if (modus == TORSZENEN_ANHAENGEN) return Anhaengen(archiv, abfragen, anzahl);
    Puffer_Schreiben(archiv);
    std::vector<Zeile> zeilen;
    if (!Lies_Index(archiv, zeilen)) return 0;
    int genommen = 0;
    if (modus != TORSZENEN_SUCHEN && modus != TORSZENEN_LOESCHEN) return 0;
    // the filters as asked: a taken line's fields come back in the same record
    const std::vector<Torszenen_Abfrage> filter(abfragen, abfragen + anzahl);
    std::vector<Zeile> bleiben;
    std::vector<long> weg;
    for (const Zeile& z : zeilen) {
        bool nehmen = false;
        for (int i = 0; i < anzahl; i++) {
            Torszenen_Abfrage& a = abfragen[i];
            if (!Passt(z, filter[size_t(i)])) continue;
            a.treffer++;
            if (a.ueberspringen == 0 || a.ueberspringen == -2) {
                Uebernimm(z, a);
                if (a.ueberspringen == 0) a.ueberspringen = -1;
                nehmen = true;
            } else if (a.ueberspringen > 0) {
                a.ueberspringen--;
            }
        }
        if (nehmen && modus == TORSZENEN_LOESCHEN) weg.push_back(z.nummer);
        else bleiben.push_back(z);
    }
    for (int i = 0; i < anzahl; i++)
        if (abfragen[i].ueberspringen == -1 || (abfragen[i].ueberspringen == -2 && abfragen[i].treffer > 0))
            genommen++;
    if (modus == TORSZENEN_LOESCHEN && !weg.empty()) {
        if (!Schreib_Index(archiv, bleiben)) return 0;
        char name[16];
        for (long n : weg) {
            Dos_Remove(Pfad(archiv, Get_Torszene_Name(name, int32_t(n))).c_str());
            Weiss_Datei(Wissen_Neu(archiv), n, -1);
        }
    }
    return genommen;
}

int Save_Torszene(const char* archiv, int heim, int gast, int schuetze, int vorlage, int tor, int seite,
                  int distanz, int torwart, const uint8_t* stadion)
{
    if (!archiv || !*archiv) return 0;
    // a goal that was not recorded keeps a recording of its header alone
    const bool eigene = Szenen_Aufnahme == nullptr;
    if (eigene) Start_Szene_Aufnahme();
    uint8_t aussehen[STADION_AUSSEHEN_GROESSE];
    const uint8_t* quelle = stadion;
    if (!quelle && !eigene) {
        std::memcpy(aussehen, Szenen_Aufnahme->daten + AUFNAHME_STADION, sizeof aussehen);
        quelle = aussehen;
    }
    Write_Szene_Kopf(heim, gast, schuetze, vorlage, tor, seite, distanz, torwart, quelle);
    const uint8_t* k = Szenen_Aufnahme->daten;
    Torszenen_Abfrage a;
    a.schuetze = int32_t(Get_Aufnahme_Wort(k, AUFNAHME_KOPF_GROESSE, KOPF_SCHUETZE));
    a.vorlage = int32_t(Get_Aufnahme_Wort(k, AUFNAHME_KOPF_GROESSE, KOPF_VORLAGE));
    a.heim = heim;
    a.gast = gast;
    a.tag = Kalender_Cursor;
    a.minute = k[KOPF_MINUTE];
    a.tore_heim = k[KOPF_TORE_HEIM];
    a.tore_gast = k[KOPF_TORE_GAST];
    int ergebnis = 0;
    if (Update_Torszenen_Liste(archiv, TORSZENEN_ANHAENGEN, &a, 1) == 1 &&
        Schreib_Szene(archiv, a.nummer, Szenen_Aufnahme->daten, Szenen_Aufnahme->laenge))
        ergebnis = a.nummer + 1;
    if (eigene) Szenen_Aufnahme = Free_Szene_Aufnahme();
    return ergebnis;
}

uint8_t* Load_Torszene(const char* archiv, int n, int32_t* laenge)
{
    if (laenge) *laenge = 0;
    if (!archiv || !*archiv || n < 0) return nullptr;
    Puffer_Schreiben(archiv);
    char name[16];
    FILE* f = Dos_fopen(Pfad(archiv, Get_Torszene_Name(name, n)).c_str(), "rb");
    if (!f) return nullptr;
    uint8_t kopf[8];
    uint8_t* block = nullptr;
    int32_t l = 0;
    if (std::fread(kopf, 1, sizeof kopf, f) == sizeof kopf && std::memcmp(kopf, MAGIE, 4) == 0) {
        Byte_Leser r(kopf + 4, 4);
        const uint32_t u = r.u32();
        if (u > 0 && u <= uint32_t(TORSZENE_MAX_LAENGE)) {
            l = int32_t(u);
            block = static_cast<uint8_t*>(Mem_Alloc(uint32_t(l)));
            if (block && std::fread(block, 1, size_t(l), f) != size_t(l)) block = static_cast<uint8_t*>(Mem_Free(block));
            // a damaged scene is refused like a short one: the replay says so
            if (block && !Szenen_Aufnahme_Im_Raster(block, size_t(l))) block = static_cast<uint8_t*>(Mem_Free(block));
        }
    }
    std::fclose(f);
    if (block && laenge) *laenge = l;
    return block;
}

void Free_Torszene(uint8_t* szene)
{
    if (szene) Mem_Free(szene);
}

// ---- The replay ------------------------------------------------------------------

bool Baue_Szene_3D(const uint8_t* k, int32_t laenge, int tor, int zelle_von, int zelle_bis)
{
    if (!k || laenge <= 0) return false;
    auto wort = [&](int o) { return Get_Aufnahme_Wort(k, size_t(laenge), size_t(o)); };
    auto byte = [&](int o) { return o < laenge ? int(k[o]) : 0; };
    Set_Szene_Namen(k, size_t(laenge));
    if (laenge >= int32_t(AUFNAHME_STADION + STADION_AUSSEHEN_GROESSE))
        Stadion_Aussehen_Lesen(Stadion_Aussehen, k + AUFNAHME_STADION, STADION_AUSSEHEN_GROESSE);
    Szene_Stadion_Aufbauen(&Stadion_Aussehen);

    const int angriff_a = 1 - byte(KOPF_SEITE);
    const int schuetze = wort(KOPF_SCHUETZE_2), vorlage = wort(KOPF_VORLAGE_2), torwart = wort(KOPF_TORWART);
    switch (byte(KOPF_ART)) {
    case 1: {
        const int zelle = Get_Zufall_Spiel(zelle_von, zelle_bis);
        // the header keeps the distance in grid columns, the scene wants metres
        return Make_Freistoss_Szene(float(byte(KOPF_DISTANZ)) * 105 / 43, zelle, angriff_a, tor, schuetze, torwart);
    }
    case 2: return Make_Elfmeter_Szene(angriff_a, tor, schuetze, torwart);
    case 3: {
        const int ecke = Get_Zufall_Spiel(0, 1);
        return Make_Eckball_Szene(angriff_a, ecke, tor, schuetze, vorlage, torwart);
    }
    default: return Make_Torszene(k, laenge);
    }
}

bool Baue_Wiederholung_3D(const uint8_t* k, int32_t laenge)
{
    if (!Baue_Szene_3D(k, laenge, laenge > KOPF_TOR ? k[KOPF_TOR] : 0, 7, 13)) return false;
    // a replay is watched for its goal: a set piece's first camera stands
    // by the taker or the corner flag and sees the ball enter the net from
    // 30-80 m, a speck behind the players in the box; the replay opens on
    // the scene's camera behind the goal, which has the ball coming at it
    // into the net, and keeps the first camera on that one's button (the
    // live scene keeps its cameras as they are)
    const int art = laenge > KOPF_ART ? k[KOPF_ART] : 0;
    if (art >= 1 && art <= 3) Szene_Hinter_Tor_Zuerst();
    return true;
}

void Replay_Torszene(int n)
{
    char archiv[PFAD_LAENGE];
    Get_Spielstand_Pfad(archiv, "torsch");
    int32_t laenge = 0;
    uint8_t* gelesen = Load_Torszene(archiv, n, &laenge);
    if (!gelesen) {
        Show_Hinweis("Torszene konnte nicht geladen werden");
        return;
    }
    // the replay draws what the scene drew when it was played, and a goal
    // nobody watched is filmed from its header with the header's numbers:
    // the game's own generator goes on after the replay as it stood before
    const int32_t zufall = Zufall_Spiel_Zustand;
    auto aufgenommen = [](const uint8_t* k, int32_t l) {
        return int32_t(uint32_t(Get_Aufnahme_Wort(k, size_t(l), KOPF_ZUFALL)) |
                       uint32_t(Get_Aufnahme_Wort(k, size_t(l), KOPF_ZUFALL + 2)) << 16);
    };
    Zufall_Spiel_Zustand = aufgenommen(gelesen, laenge);
    std::vector<uint8_t> film = Torszene_Zum_Zeigen(gelesen, laenge);
    Free_Torszene(gelesen);
    const uint8_t* szene = film.data();
    laenge = int32_t(film.size());
    const uint8_t* k = szene;
    auto wort = [&](int o) { return Get_Aufnahme_Wort(k, size_t(laenge), size_t(o)); };
    auto byte = [&](int o) { return o < laenge ? int(k[o]) : 0; };

    Show_UhrPointer();
    Screen_Sichern("tmp0567.tmp");
    if (Bild_Bytes(Global_Rasen_Bild) > 0)
        Block_Schreiben("tmp0568.tmp", Global_Rasen_Bild->Map->Pixel, Bild_Bytes(Global_Rasen_Bild));
    bool lief[ANIM_SLOTS];
    for (int i = 0; i < ANIM_SLOTS; i++) {
        lief[i] = Anim_Slot[i].Laeuft != 0;
        if (lief[i]) Anim_Slot_Stop(i);
    }
    Anzeige_Gesperrt = 0;
    Init_Anzeige_Tafel();
    Refresh_Anzeige();
    Anzeige_Offen = 1;
    Szene_Tafel_Zeigen(wort(KOPF_HEIM), wort(KOPF_GAST), byte(KOPF_TORE_HEIM), byte(KOPF_TORE_GAST), byte(KOPF_MINUTE));
    Global_Rasen_Bild = Free_Bild(Global_Rasen_Bild);
    Arbeits_Bild = Free_Bild(Arbeits_Bild);

    Zufall_Spiel_Zustand = aufgenommen(szene, laenge);
    Szene_3D_Laden(Start_Verzeichnis);
    // The match scenes' camera goes on from where the last one left it. A
    // replay only borrows it and starts it afresh: one that went on from the
    // last replay would follow an open-play goal from behind the goal where
    // a set piece's replay ended, and the same goal would look different
    // each time it is watched.
    Szene_Kamera_Leihen();
    Szenen_Aufnahme = Set_Szene_Aufnahme(szene, laenge);
    const bool gebaut = Baue_Wiederholung_3D(szene, laenge);
    Show_StdPointer();
    if (gebaut) Play_Szene_3D(true);
    // the page comes back under the pointer that closed the replay: a button
    // still held from that click is none of the page's
    Maus_Loslassen_Warten();

    // everything back, in reverse
    Szene_Stadion_Abbauen();
    Szene_3D_Entladen();
    Szene_Kamera_Zurueckgeben();
    Zufall_Spiel_Zustand = zufall;
    Szenen_Aufnahme = Free_Szene_Aufnahme();
    Anzeige_Gesperrt = 1;
    Szene_Tafel_Schliessen();
    Close_Anzeige_Tafel();
    Anzeige_Offen = 0;
    const int tiefe = Screen_Bild.Map && Screen_Bild.Map->Tiefe ? Screen_Bild.Map->Tiefe : 16;
    if (!Global_Rasen_Bild) Global_Rasen_Bild = Alloc_Bild(640, 480, tiefe);
    if (!Arbeits_Bild) Arbeits_Bild = Alloc_Bild(640, 480, tiefe);
    if (Bild_Bytes(Global_Rasen_Bild) > 0)
        Block_Lesen("tmp0568.tmp", Global_Rasen_Bild->Map->Pixel, Bild_Bytes(Global_Rasen_Bild));
    Screen_Holen("tmp0567.tmp");
    if (Arbeits_Bild && Screen_Bild.Map) Blit_Bild(&Screen_Bild, 0, 0, 640, 480, Arbeits_Bild, 0, 0);
    for (int i = 0; i < ANIM_SLOTS; i++)
        if (lief[i]) Anim_Slot_Start(i);
}

// ---- The scorer list -------------------------------------------------------------

void Make_Torjaegerliste(int liga, int flags)
{
    Torjaeger_Liste& l = Torjaegerliste;
    l = Torjaeger_Liste{};
    l.flags = flags;
    if (Kader_Tabelle && Spieler_Wort_B && Spieler_Wort_C) {
        for (int verein = 0; verein < LIGA_VEREINE; verein++) {
            if (Get_Liga_Von_Verein(verein) != liga) continue;
            if ((flags & 1) && Get_Manager_Index(verein) < 0) continue;
            int erster = 0, anzahl = 0;
            Get_Kader_Bereich(verein, &erster, &anzahl);
            for (int i = 0; i < anzahl; i++) {
                const int spieler = Kader_Tabelle[erster + i] & KADER_SPIELER_MASKE;
                if (spieler >= SPIELER_ANZAHL) continue;
                const int tore = int(Get_Feld(Spieler_Wort_B[spieler], B_TORE));
                const int vorlagen = int(Get_Feld(Spieler_Wort_C[spieler], C_VORLAGEN));
                auto summe = [&](const Torjaeger_Eintrag& e) {
                    return ((flags & 2) ? e.tore : 0) + ((flags & 4) ? e.vorlagen : 0);
                };
                Torjaeger_Eintrag neu;
                neu.spieler = uint16_t(spieler);
                neu.verein = int16_t(verein);
                neu.tore = uint8_t(tore);
                neu.vorlagen = uint8_t(vorlagen);
                const int s = summe(neu);
                if (s == 0) continue;
                int platz = 0;
                while (platz < l.anzahl && summe(l.eintrag[platz]) >= s) platz++;
                if (platz >= TORJAEGER_MAX) continue;
                const int bis = std::min(l.anzahl, TORJAEGER_MAX - 1);
                for (int j = bis; j > platz; j--) l.eintrag[j] = l.eintrag[j - 1];
                l.eintrag[platz] = neu;
                l.anzahl = std::min(l.anzahl + 1, TORJAEGER_MAX);
            }
        }
    }
    // the stored goals of every scorer in one pass over the index
    if (l.anzahl > 0) {
        char archiv[PFAD_LAENGE];
        Get_Spielstand_Pfad(archiv, "torsch");
        Torszenen_Abfrage abfragen[TORJAEGER_MAX];
        for (int i = 0; i < l.anzahl; i++) abfragen[i].schuetze = l.eintrag[i].spieler;
        if (archiv[0]) Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, abfragen, l.anzahl);
        for (int i = 0; i < l.anzahl; i++) {
            l.eintrag[i].gespeichert = abfragen[i].treffer;
            l.eintrag[i].szene = abfragen[i];
        }
    }
    const int art = (flags >> 1) & 3;
    l.ueberschrift = art ? 109 + art : 110;
    l.unterzeile = (flags & 1) ? 114 : 113;
}

int Init_Torjaegerliste(const uint8_t knoepfe[5])
{
    int flags = 0;
    if (knoepfe) {
        if (knoepfe[0] || knoepfe[2]) flags |= 2;
        if (knoepfe[1] || knoepfe[2]) flags |= 4;
        if (knoepfe[4]) flags |= 1;
    }
    const int m = Manager_Aktuell < MANAGER_MENSCHEN ? Manager_Aktuell : 0;
    const int verein = Manager[m].Verein;
    Make_Torjaegerliste(verein < LIGA_VEREINE ? Get_Liga_Von_Verein(verein) : 0, flags);
    return std::max(Torjaegerliste.anzahl - 4, 0);
}

int Choose_Torszene(int zeile)
{
    if (zeile < 0 || zeile >= Torjaegerliste.anzahl) return 0;
    Torjaeger_Eintrag& e = Torjaegerliste.eintrag[zeile];
    if (e.gespeichert <= 0) return 0;
    char archiv[PFAD_LAENGE];
    Get_Spielstand_Pfad(archiv, "torsch");
    for (;;) {
        // on from the goal the row shows, to the first again after the last
        e.szene_index++;
        if (e.szene_index < 0 || e.szene_index >= e.gespeichert) e.szene_index = 0;
        Torszenen_Abfrage a;
        a.schuetze = e.spieler;
        a.ueberspringen = e.szene_index;
        Update_Torszenen_Liste(archiv, TORSZENEN_SUCHEN, &a, 1);
        // the index lost entries since the list was made: the count follows it
        if (a.ueberspringen != -1) {
            e.gespeichert = a.treffer;
            if (a.treffer <= 0) return 0;
            e.szene_index = -1;
            continue;
        }
        e.szene = a;
        std::string heim, gast;
        Get_Vereinsname(heim, a.heim);
        Get_Vereinsname(gast, a.gast);
        // a pairing too long for one line of the question would push the
        // score out of its box: the short names then
        if (Helv11 && Text_Width(Helv11, (heim + "-" + gast).c_str()) + int(heim.size() + gast.size()) + 1 >
                          FRAGE_ZEILE_BREITE) {
            Get_Vereinsname_Kurz(a.heim, heim);
            Get_Vereinsname_Kurz(a.gast, gast);
        }
        char text[200];
        std::snprintf(text, sizeof text, "Spiel:\r%s-%s\r%d.Minute\r%d  :  %d", heim.c_str(), gast.c_str(),
                      int(a.minute), int(a.tore_heim), int(a.tore_gast));
        const int antwort = Show_Anfrage(Manager_Aktuell, text, 772);
        if (antwort != 0) return antwort;
    }
}
