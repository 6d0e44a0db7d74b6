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

#include "match/stadion_aussehen_satz.h"
#include "match/szene_aufnahme.h"
#include "platform/dos/dos.h"
#include "scene3d/torszenen_archiv.h"
#include "system/bytes.h"
#include "system/speicher.h"
#include "world/saison_stand.h"

namespace {

constexpr char MAGIE[4] = {'E', 'L', 'T', 'Z'};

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
    // INDEX_GELOESCHT: the archive folder's stand at a look that found no
    // index, kept once it is older than the file system's step (the rule
    // for a kept file): while the folder still shows it, no name was made
    // there and the index is still gone. The day's end looks at a chance
    // index the game deleted days before, every match day of a season.
    Dos_Stand ordner;
    bool ordner_gilt = false;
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
    // the folder before the name: an index laid after this look changes the
    // folder after the stand taken here
    const int64_t uhr = Dos_Datei_Uhr();
    Dos_Stand ordner;
    const bool ordner_da = w->index == INDEX_GELOESCHT && Dos_Ordner_Stand(archiv, ordner);
    if (ordner_da && w->ordner_gilt && ordner == w->ordner) return;
    Dos_Stand jetzt;
    const bool da = Dos_Datei_Stand(Pfad(archiv, "list.dat").c_str(), jetzt);
    if (w->index == INDEX_GELOESCHT && !da) {
        w->ordner = ordner;
        w->ordner_gilt = ordner_da && Dos_Stand_Haelt(ordner, uhr);
        return;
    }
    if (w->index == INDEX_DA && da && w->stand_gilt && jetzt == w->stand) return;
    w->index = INDEX_UNBEKANNT;
    w->dateien.clear();
}

// The bytes of a torn last line at the end of the index: a last line
// without its line end is one a write left cut (the disk filled inside the
// day's lines and the program ended before it took them back), and cut
// inside its scene number ("... 221" become "... 22") it names another
// scene. One that lost only its LF is whole. 0 when the last line is whole;
// all of `text` when it holds no line end (`text` may be the index's last
// bytes alone).
size_t Zerrissen(std::string_view text)
{
    if (text.empty() || text.back() == '\n' || text.back() == '\r') return 0;
    const size_t lf = text.rfind('\n');
    return lf == std::string_view::npos ? text.size() : text.size() - lf - 1;
}

long Hoechste(const std::vector<Zeile>& zeilen)
{
    long hoechste = -1;
    for (const Zeile& z : zeilen)
        if (z.gut) hoechste = std::max(hoechste, z.nummer);
    return hoechste;
}

// The index's lines without their line ends, a torn last line left out (and
// cut away); a missing index is created empty (with the slot's and the
// archive's directory; one the game deleted is not looked for, and its
// folders are there). False when it can neither be read nor created. What
// it read or made is known afterwards.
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
    const size_t ganz = inhalt.size() - Zerrissen(inhalt);
    size_t anfang = 0;
    while (anfang < ganz) {
        size_t ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = ganz;
        std::string text = inhalt.substr(anfang, ende - anfang);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        zeilen.push_back(Zerlege(std::move(text)));
        anfang = ende + 1;
    }
    // A torn last line is no line: the index is cut back to the line before
    // it, or, where that is refused, the append reads it again first.
    if (ganz < inhalt.size() && Dos_Kuerzen(index.c_str(), ganz))
        Weiss_Da(archiv, long(ganz), std::string_view(inhalt).substr(0, ganz), Hoechste(zeilen));
    else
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

// Appends whole lines to the index (a last line that lost its LF gets it
// first) and knows where it then stands. An append the disk cuts short is
// taken back whole: a line cut inside its scene number would name the file
// of another scene. The index then stands as before, at `laenge` with lines
// up to `alt`. A torn last line is never appended to, which would make it
// whole: the index is forgotten and read (and cut back) anew.
bool Index_Anhaengen(const char* archiv, long laenge, std::string ende, const std::string& zeilen, long alt,
                     long hoechste)
{
    if (zeilen.empty()) return true;
    if (Zerrissen(ende) > 0) {
        Index_Vergessen(archiv);
        return false;
    }
    const std::string neu = (!ende.empty() && ende.back() == '\r' ? "\n" : "") + zeilen;
    const int antwort = Dos_Anhaengen(Pfad(archiv, "list.dat").c_str(), neu.data(), neu.size());
    if (antwort < 0) Index_Vergessen(archiv);
    if (antwort == 0) Weiss_Da(archiv, laenge, ende, alt);
    if (antwort != 1) return false;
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
        if (Index_Anhaengen(archiv, laenge, std::move(ende), *zeilen, hoechste, letzte)) return true;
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

// Scene file n of the archive removed; true when no file of its name is
// left.
bool Szene_Entfernen(const char* archiv, int32_t n)
{
    char name[16];
    const std::string pfad = Pfad(archiv, Get_Torszene_Name(name, n));
    return Dos_Remove(pfad.c_str()) == 0 || !Dos_Exists(pfad.c_str());
}

// Writes the pending scene files in one pass through the archive's folder;
// the numbers whose lines must not be written (ascending), and in *letzte
// the last scene's number when its file was written, else -1.
std::vector<long> Szenen_Schreiben(const Archiv_Puffer& p, int32_t* letzte)
{
    const char* archiv = p.archiv.c_str();
    std::vector<std::array<char, 16>> namen(p.szenen.size());
    std::vector<Dos_Datei> dateien(p.szenen.size());
    Index_Wissen& w = Wissen_Neu(archiv);
    for (size_t i = 0; i < p.szenen.size(); i++)
        dateien[i] = {Get_Torszene_Name(namen[i].data(), p.szenen[i].nummer), p.daten.data() + p.szenen[i].von,
                      p.szenen[i].laenge, Datei_Laenge(&w, p.szenen[i].nummer)};
    const std::unique_ptr<bool[]> geschrieben(new bool[dateien.size()]);
    Dos_Dateien_Schreiben(archiv, dateien.data(), int(dateien.size()), geschrieben.get());
    std::vector<long> weg;
    for (size_t i = 0; i < p.szenen.size(); i++) {
        const int32_t n = p.szenen[i].nummer;
        // A line must never name another scene's bytes: a scene whose file
        // was refused (read-only, held by another program, a full disk)
        // takes the old file of its number away and keeps its line without
        // a file, which the replay reports as missing; when the old file
        // cannot go either, the scene's line goes instead.
        if (!geschrieben[i] && !Szene_Entfernen(archiv, n)) weg.push_back(n);
        Weiss_Datei(w, n, geschrieben[i] ? int64_t(p.szenen[i].laenge) : -1);
    }
    *letzte = geschrieben[dateien.size() - 1] ? p.szenen.back().nummer : -1;
    return weg;
}

// The pending lines but those numbered in `weg` (ascending) into `ziel`;
// the highest number left, or the number before the first pending line.
long Zeilen_Ohne(const Archiv_Puffer& p, const std::vector<long>& weg, std::string& ziel)
{
    ziel.clear();
    long nummer = p.basis, hoechste = p.basis;
    size_t anfang = 0, k = 0;
    while (anfang < p.zeilen.size()) {
        const size_t ende = p.zeilen.find("\r\n", anfang) + 2;
        nummer++;
        if (k < weg.size() && weg[k] == nummer) {
            k++;
        } else {
            ziel.append(p.zeilen, anfang, ende - anfang);
            hoechste = nummer;
        }
        anfang = ende;
    }
    return hoechste;
}

// Writes the pending scene files and lines of one buffer, the files first:
// a day's end cut short leaves files that no line names yet, never a line
// whose file still holds an older scene. The number of the buffer's last
// scene when its file and its line were written, else -1. When the index
// cannot be written the scenes go without lines (their files, numbered past
// every line, are named by none).
int32_t Puffer_Schreiben(Archiv_Puffer& p)
{
    if (p.zeilen.empty()) return -1;
    int32_t letzte_szene = -1;
    long im_index = -1;
    std::string behalten;
    const bool ok = Zeilen_Anhaengen(p.archiv.c_str(), [&](long hoechste, long* letzte) -> const std::string* {
        // past the last number a scene can have nothing more is stored
        if (hoechste > long(INT32_MAX) - 1 - p.zeilen_anzahl) return nullptr;
        Umnummern(p, hoechste);
        const std::string* zeilen = &p.zeilen;
        *letzte = p.hoechste;
        if (!p.szenen.empty()) {
            const std::vector<long> weg = Szenen_Schreiben(p, &letzte_szene);
            if (!weg.empty()) {
                *letzte = Zeilen_Ohne(p, weg, behalten);
                zeilen = &behalten;
            }
        }
        im_index = *letzte;
        return zeilen;
    });
    // later scenes of the day go on from the index as it now stands
    if (ok) p.hoechste = im_index;
    p.zeilen.clear();
    p.zeilen_anzahl = 0;
    p.szenen.clear();
    p.daten.clear();
    return ok ? letzte_szene : -1;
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

void Schreib_Szene(Archiv_Puffer& p, int32_t n, const uint8_t* daten, int32_t laenge)
{
    char kopf[8];
    std::memcpy(kopf, MAGIE, 4);
    Schreibe_U32(reinterpret_cast<uint8_t*>(kopf) + 4, uint32_t(laenge));
    const size_t von = p.daten.size();
    p.daten.append(kopf, sizeof kopf);
    p.daten.append(reinterpret_cast<const char*>(daten), size_t(laenge));
    p.szenen.push_back({n, von, p.daten.size() - von});
}

}  // namespace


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
    // the deletion changed the folder: its stand is taken at the next look
    w.ordner_gilt = false;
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
    // a scene stored outside a match day is a day of its own, written at
    // once by the day's end
    const bool einzeln = !puffern;
    puffern = true;
    int ergebnis = 0;
    if (Update_Torszenen_Liste(archiv, TORSZENEN_ANHAENGEN, &a, 1) == 1) {
        Schreib_Szene(*Puffer_Von(archiv), a.nummer, Szenen_Aufnahme->daten, Szenen_Aufnahme->laenge);
        ergebnis = a.nummer + 1;
    }
    if (einzeln) {
        Archiv_Puffer* p = Puffer_Von(archiv);
        ergebnis = p ? Puffer_Schreiben(*p) + 1 : 0;
        Torszenen_Schreiben();
    }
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
