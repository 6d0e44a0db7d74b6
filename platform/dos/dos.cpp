#include "platform/dos/dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace {

// ---- State ---------------------------------------------------------------------

std::string host_root;              // the folder behind C:\ELFM
std::vector<std::string> cwd_teile;  // current directory below C:\, e.g. {"ELFM"}
int laufwerk = 3;                    // C

// One open stream as the share rules see it, with the stand its file had
// when it was opened.
struct Share_Eintrag {
    dev_t dev;
    ino_t ino;
    bool lesen, schreiben;
    int share;
    FILE* datei = nullptr;
    Dos_Stand stand;
};

void Stand_Von(const struct stat& st, Dos_Stand& stand)
{
    stand.geraet = static_cast<uint64_t>(st.st_dev);
    stand.knoten = static_cast<uint64_t>(st.st_ino);
    stand.groesse = static_cast<uint64_t>(st.st_size);
    stand.geaendert_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    stand.status_ns = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
}
std::vector<Share_Eintrag*> offene;

bool break_an = false;
int64_t datei_uhr_vor = 0;  // test seam of Dos_Datei_Uhr
uint64_t kuerzungen = 0;     // files the batch writes cut (test seam)
struct sigaction break_alt;
Dos_Hard_Error_Fn hard_error = nullptr;

// Conventional memory: what a DOS box of the time had free below 640 KB with
// the extender loaded.
constexpr uint32_t DOS_PARAGRAPHEN_FREI = 0x6000;  // 384 KB
std::map<uint16_t, std::vector<uint8_t>> bloecke;

// A budget large enough that the game never meets it unless a test or the
// environment asks for less.
constexpr size_t HEAP_REICHLICH = size_t(256) * 1024 * 1024;
size_t heap_budget = HEAP_REICHLICH;
std::atomic<size_t> heap_belegt{0};

char Gross(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
char Klein(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

std::string Gross_Text(std::string s)
{
    for (char& c : s) c = Gross(c);
    return s;
}

bool Gleich_Ohne_Fall(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (Gross(a[i]) != Gross(b[i])) return false;
    return true;
}

bool Ist_Verzeichnis(const std::string& host)
{
    struct stat st;
    return ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Characters DOS refuses in a name (wildcards are allowed only in patterns).
bool Zeichen_Erlaubt(unsigned char c, bool muster)
{
    if (c < 0x20 || c == 0x7F) return false;
    if (std::strchr("\"<>|:+=;,[]", c)) return false;
    if ((c == '*' || c == '?') && !muster) return false;
    return true;
}

// A name Zerlege would take as one part just as it is: not empty, no
// separator, no trailing dot (which also rules out "." and ".."), only
// characters DOS allows in a name, and a path of at most 1,024 characters
// with the `davor` characters in front of it.
bool Einfacher_Name(const char* name, size_t davor)
{
    const size_t n = std::strlen(name);
    if (n == 0 || davor + n > 1024 || name[n - 1] == '.') return false;
    for (size_t i = 0; i < n; i++) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '\\' || c == '/' || !Zeichen_Erlaubt(c, false)) return false;
    }
    return true;
}

// Splits a DOS path into its parts below C:\ ("." and ".." resolved, never
// above the root). False when malformed or on another drive.
bool Zerlege(const char* pfad, std::vector<std::string>& teile, bool muster)
{
    if (!pfad) return false;
    size_t len = std::strlen(pfad);
    if (len == 0 || len > 1024) return false;
    const char* p = pfad;
    if (len >= 2 && p[1] == ':') {
        if (Gross(p[0]) != 'C') return false;
        p += 2;
    }
    if (*p == '\\' || *p == '/') {
        teile.clear();
    } else {
        teile = cwd_teile;
    }
    std::string teil;
    auto fertig = [&]() -> bool {
        if (teil.empty() || teil == ".") {
        } else if (teil == "..") {
            if (!teile.empty()) teile.pop_back();
        } else {
            // DOS drops trailing dots of a name ("NAME." is "NAME")
            while (!teil.empty() && teil.back() == '.') teil.pop_back();
            if (teil.empty()) return false;
            for (unsigned char c : teil)
                if (!Zeichen_Erlaubt(c, muster)) return false;
            teile.push_back(teil);
        }
        teil.clear();
        return true;
    };
    for (; *p; p++) {
        if (*p == '\\' || *p == '/') {
            if (!fertig()) return false;
        } else {
            teil += *p;
        }
    }
    return fertig();
}

// The names of a host folder by their upper-case form, each with its
// spellings on the host (the first in sorted order is taken where several
// differ in case only). A name the game spells otherwise than the host (the
// game asks for "G01Z2.WAV", the disk holds "g01z2.wav") would cost a read of
// the whole folder at every open, and the speech folders hold thousands of
// files. A name without letters has one spelling only and is never looked
// up in a list: it is not kept (a scene archive makes thousands a season).
struct Ordner_Liste {
    dev_t dev = 0;
    ino_t ino = 0;
    timespec geaendert{}, status{};  // the folder's times when it was read
    // false while the folder's entries had changed too shortly before it was
    // read: a later change could then leave its time as it was, so a name
    // missing from the list is looked for again
    bool sicher = false;
    // The host's change notice for the folder (-1 without one). With it the
    // list follows every change of the folder's entries, made here or
    // beside the layer, and holds through them: the slot's folders change
    // at every match day, and each change would otherwise cost a read of
    // the whole folder at the next name spelled otherwise.
    int wache = -1;
    bool nachgefuehrt = false;  // notices applied since the folder's times were taken
    std::unordered_map<std::string, std::vector<std::string>> namen;
};
std::unordered_map<std::string, Ordner_Liste> ordner_listen;
constexpr size_t ORDNER_LISTEN_MAX = 64;
// Longer than a tick of the clock the file system stamps its changes with,
// and than the coarsest stamps of the usual file systems (FAT keeps 2 s).
constexpr time_t LISTE_SICHER_NACH_S = 3;

bool Gleiche_Zeit(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The change notices of the lists' folders: one queue for the process
// (-2 before the first list, -1 when the host gives none), and the lists
// each notice belongs to (two paths may name one folder).
int wachen_fd = -2;
std::unordered_map<int, std::vector<std::string>> wachen;

bool Hat_Buchstaben(const char* name, size_t n)
{
    return std::any_of(name, name + n, [](char c) { return Klein(c) != Gross(c); });
}

void Name_Dazu(Ordner_Liste& l, std::string name)
{
    if (!Hat_Buchstaben(name.data(), name.size())) return;
    std::vector<std::string>& s = l.namen[Gross_Text(name)];
    if (std::find(s.begin(), s.end(), name) == s.end()) s.push_back(std::move(name));
}

void Name_Weg(Ordner_Liste& l, const std::string& name)
{
    auto it = l.namen.find(Gross_Text(name));
    if (it == l.namen.end()) return;
    std::erase(it->second, name);
    if (it->second.empty()) l.namen.erase(it);
}

// The notice of a list given back (when no other list shares it).
void Wache_Abmelden(int wache, const std::string& dir)
{
    auto it = wachen.find(wache);
    if (it == wachen.end()) return;
    std::erase(it->second, dir);
    if (!it->second.empty()) return;
    wachen.erase(it);
    if (wachen_fd >= 0) ::inotify_rm_watch(wachen_fd, wache);
}

std::unordered_map<std::string, Ordner_Liste>::iterator Liste_Vergessen(
    std::unordered_map<std::string, Ordner_Liste>::iterator it)
{
    if (it->second.wache >= 0) Wache_Abmelden(it->second.wache, it->first);
    return ordner_listen.erase(it);
}

void Liste_Vergessen(const std::string& dir)
{
    if (auto it = ordner_listen.find(dir); it != ordner_listen.end()) Liste_Vergessen(it);
}

void Listen_Vergessen()
{
    while (!ordner_listen.empty()) Liste_Vergessen(ordner_listen.begin());
}

// Reads every notice waiting on the queue `fd` and hands each to `fn` with
// its name (empty for one about the folder itself or a lost notice).
template <typename Fn>
void Notizen_Lesen(int fd, Fn fn)
{
    alignas(inotify_event) char puffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n <= 0) return;
        for (ssize_t i = 0; i + ssize_t(sizeof(inotify_event)) <= n;) {
            inotify_event e;
            std::memcpy(&e, puffer + i, sizeof e);
            const char* name = puffer + i + sizeof e;
            i += ssize_t(sizeof e + e.len);
            fn(e, name);
        }
        // a read that left room for the longest notice emptied the queue
        if (size_t(n) + sizeof(inotify_event) + NAME_MAX + 1 <= sizeof puffer) return;
    }
}

// The notices that came since the last look, applied to their lists: a name
// made or moved in is added, one deleted or moved out taken away; a folder
// itself deleted or moved, or notices lost, drop what they concern.
void Wachen_Lesen()
{
    if (wachen_fd < 0 || wachen.empty()) return;
    Notizen_Lesen(wachen_fd, [](const inotify_event& e, const char* name) {
        if (e.mask & IN_Q_OVERFLOW) {
            Listen_Vergessen();
            return;
        }
        auto w = wachen.find(e.wd);
        if (w == wachen.end()) return;
        const size_t laenge = ::strnlen(name, e.len);
        // a name the lists do not keep still accounts for the folder's new times
        if (!(e.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) && laenge > 0 &&
            !Hat_Buchstaben(name, laenge)) {
            for (const std::string& dir : w->second)
                if (auto it = ordner_listen.find(dir); it != ordner_listen.end()) it->second.nachgefuehrt = true;
            return;
        }
        const std::vector<std::string> dirs = w->second;
        for (const std::string& dir : dirs) {
            auto it = ordner_listen.find(dir);
            if (it == ordner_listen.end()) continue;
            Ordner_Liste& l = it->second;
            if (e.mask & (IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT)) {
                Liste_Vergessen(it);
                continue;
            }
            const std::string eintrag(name, laenge);
            if (eintrag.empty()) continue;
            if (e.mask & (IN_CREATE | IN_MOVED_TO)) Name_Dazu(l, eintrag);
            if (e.mask & (IN_DELETE | IN_MOVED_FROM)) Name_Weg(l, eintrag);
            l.nachgefuehrt = true;
        }
    });
}

// Puts a change notice on the folder for its list; -1 when the host gives
// none (the list then holds by the folder's times alone).
int Wache_Setzen(const std::string& dir)
{
    if (wachen_fd == -2) wachen_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (wachen_fd < 0) return -1;
    const int w = ::inotify_add_watch(wachen_fd, dir.c_str(),
                                      IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF |
                                          IN_MOVE_SELF | IN_ONLYDIR);
    if (w < 0) return -1;
    wachen[w].push_back(dir);
    return w;
}

// The list of a host folder: the one read before while the folder still
// carries the times it had then (a change made beside the layer shows
// there) or, under a change notice, while the notices account for the new
// times; else read anew (`neu` always). Null when the folder cannot be read.
const Ordner_Liste* Liste_Von(const std::string& dir, bool neu, bool& frisch)
{
    // the notices first: a change after them shows in the times below
    Wachen_Lesen();
    struct stat st;
    if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        Liste_Vergessen(dir);
        return nullptr;
    }
    auto it = ordner_listen.find(dir);
    if (!neu && it != ordner_listen.end() && it->second.dev == st.st_dev && it->second.ino == st.st_ino) {
        Ordner_Liste& l = it->second;
        if (Gleiche_Zeit(l.geaendert, st.st_mtim) && Gleiche_Zeit(l.status, st.st_ctim)) {
            frisch = false;
            return &l;
        }
        // the folder's new times come from the changes its notices told
        if (l.wache >= 0 && l.nachgefuehrt) {
            l.geaendert = st.st_mtim;
            l.status = st.st_ctim;
            l.nachgefuehrt = false;
            frisch = false;
            return &l;
        }
    }
    if (it != ordner_listen.end()) Liste_Vergessen(it);
    if (ordner_listen.size() >= ORDNER_LISTEN_MAX) Listen_Vergessen();
    // the clock before the read: whatever changes the folder after it gets a
    // later time than one this far back
    timespec jetzt{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &jetzt);
    // the notice before the read: a change while it reads is told as well
    const int wache = Wache_Setzen(dir);
    DIR* d = ::opendir(dir.c_str());
    if (!d) {
        if (wache >= 0) Wache_Abmelden(wache, dir);
        return nullptr;
    }
    Ordner_Liste l;
    l.dev = st.st_dev;
    l.ino = st.st_ino;
    l.geaendert = st.st_mtim;
    l.status = st.st_ctim;
    l.wache = wache;
    // under a notice the list misses no change; else only a folder long
    // unchanged vouches for a name it lacks
    l.sicher = wache >= 0 || st.st_mtim.tv_sec + LISTE_SICHER_NACH_S < jetzt.tv_sec;
    while (dirent* e = ::readdir(d)) {
        std::string n = e->d_name;
        if (n == "." || n == "..") continue;
        Name_Dazu(l, std::move(n));
    }
    ::closedir(d);
    frisch = true;
    return &(ordner_listen[dir] = std::move(l));
}

// The spelling a list gives for a name's upper-case form: the first in
// sorted order.
const std::string* Listen_Name(const Ordner_Liste& l, const std::string& gross)
{
    auto it = l.namen.find(gross);
    if (it == l.namen.end() || it->second.empty()) return nullptr;
    return &*std::min_element(it->second.begin(), it->second.end());
}

// The entry of a host folder whose name equals the given one without regard
// to case: the exact name first, else the first in sorted order.
bool Finde_Eintrag(const std::string& dir, const std::string& name, std::string& gefunden)
{
    struct stat st;
    if (::lstat((dir + "/" + name).c_str(), &st) == 0) {
        gefunden = name;
        return true;
    }
    // a name without letters has no other spelling to look for (a new file
    // among thousands need not cost a look at each of them)
    if (!Hat_Buchstaben(name.data(), name.size())) return false;
    const std::string gross = Gross_Text(name);
    // A remembered list answers only for what it can vouch for: a spelling it
    // names must still be there, and a name it lacks is missing only while
    // its folder's times would show a change. Else the folder is read anew.
    for (bool neu : {false, true}) {
        bool frisch = false;
        const Ordner_Liste* l = Liste_Von(dir, neu, frisch);
        if (!l) return false;
        if (const std::string* name_da = Listen_Name(*l, gross)) {
            // a list just read or vouched for names what is there; any
            // other is looked at
            if (frisch || l->sicher || ::lstat((dir + "/" + *name_da).c_str(), &st) == 0) {
                gefunden = *name_da;
                return true;
            }
        } else if (l->sicher) {
            return false;
        }
        if (frisch) return false;
    }
    return false;
}

// Folders resolved before: the DOS folder (its parts as spelled, joined by
// '\\': two spellings may name two host folders) and the host folder it
// named. A scene archive opens thousands of files in one folder a season;
// each would walk its path again. An entry holds only while nothing on its
// way changed: a change through the layer (a file or folder made, renamed or
// deleted) drops every entry whose host folder lies below the folder that
// changed, since a new spelling there could be the one the walk would now
// find, and a folder gone must not be named any more.
std::unordered_map<std::string, std::string> ordner_cache;
constexpr size_t ORDNER_CACHE_MAX = 64;

// Drops what the cache knows below the host folder `ordner` (the folder
// whose entries changed).
void Ordner_Geaendert(const std::string& ordner)
{
    const std::string unter = ordner + "/";
    // a list under a change notice learns every change of its folder from
    // it, and the folder's identity is checked at each use: a new folder
    // under the same path is read anew
    for (auto it = ordner_listen.begin(); it != ordner_listen.end();) {
        if (it->second.wache < 0 && (it->first == ordner || it->first.compare(0, unter.size(), unter) == 0))
            it = Liste_Vergessen(it);
        else
            ++it;
    }
    for (auto it = ordner_cache.begin(); it != ordner_cache.end();) {
        if (it->second.compare(0, unter.size(), unter) == 0) it = ordner_cache.erase(it);
        else ++it;
    }
}

// The host folder an entry of this host path lies in.
std::string Elternordner(const std::string& host)
{
    const size_t strich = host.find_last_of('/');
    return strich == std::string::npos ? host : host.substr(0, strich);
}

// Host folder of the first `n` parts below C:\ (the first is ELFM); false
// when one of them is missing or no folder.
bool Host_Ordner(const std::vector<std::string>& teile, size_t n, std::string& host)
{
    std::string schluessel;
    for (size_t i = 1; i < n; i++) {
        schluessel += teile[i];
        schluessel += '\\';
    }
    if (auto it = ordner_cache.find(schluessel); it != ordner_cache.end()) {
        host = it->second;
        return true;
    }
    // the folder as spelled is what the walk below finds first at every step
    // (the exact name wins): when it is there, one look instead of one per part
    std::string genau = host_root;
    for (size_t i = 1; i < n; i++) genau += "/" + teile[i];
    if (n > 1 && Ist_Verzeichnis(genau)) {
        host = genau;
    } else {
        host = host_root;
        for (size_t i = 1; i < n; i++) {
            std::string gefunden;
            if (!Finde_Eintrag(host, teile[i], gefunden)) return false;
            host += "/" + gefunden;
            if (!Ist_Verzeichnis(host)) return false;
        }
    }
    if (ordner_cache.size() >= ORDNER_CACHE_MAX) ordner_cache.clear();
    ordner_cache.emplace(std::move(schluessel), host);
    return true;
}

// Host path of parts below C:\. The first part must be ELFM. With `fehlend_ok`
// the last part may be missing and is then taken in lower case.
bool Host_Von_Teilen(const std::vector<std::string>& teile, std::string& host, bool fehlend_ok)
{
    if (teile.empty() || !Gleich_Ohne_Fall(teile[0], "ELFM") || host_root.empty()) return false;
    if (teile.size() == 1) {
        host = host_root;
        return true;
    }
    std::string ordner;
    if (!Host_Ordner(teile, teile.size() - 1, ordner)) return false;
    std::string gefunden;
    if (Finde_Eintrag(ordner, teile.back(), gefunden)) {
        host = ordner + "/" + gefunden;
        return true;
    }
    if (!fehlend_ok) return false;
    std::string klein = teile.back();
    for (char& c : klein) c = Klein(c);
    host = ordner + "/" + klein;
    return true;
}

bool Ist_Wurzel(const std::vector<std::string>& teile) { return teile.empty(); }

int Umbenennen(const std::string& von, const std::string& nach)
{
    if (std::rename(von.c_str(), nach.c_str()) != 0) return -1;
    Ordner_Geaendert(Elternordner(von));
    Ordner_Geaendert(Elternordner(nach));
    return 0;
}

// ---- Streams -------------------------------------------------------------------

struct Strom {
    int fd = -1;
    bool text = false;
    Share_Eintrag* share = nullptr;
    // text-mode reading: raw bytes not yet handed out, a CR waiting for its LF
    uint8_t roh[4096];
    size_t roh_len = 0, roh_pos = 0;
    bool cr_wartet = false;
    bool ende = false;  // Ctrl-Z seen
};

// The test seams: changes still allowed (-1 no limit), and the bytes the
// disk still takes (-1 no limit).
int stopp_rest = -1;
int64_t platte_rest = -1;

// False when the seam's stop has come: the change is not to be made.
bool Aenderung_Erlaubt()
{
    if (stopp_rest < 0) return true;
    if (stopp_rest == 0) return false;
    stopp_rest--;
    return true;
}

bool Schreibe_Alles(int fd, const char* p, size_t n)
{
    const size_t platz = platte_rest >= 0 && uint64_t(platte_rest) < n ? size_t(platte_rest) : n;
    for (size_t rest = platz; rest > 0;) {
        ssize_t w = ::write(fd, p, rest);
        if (w < 0) return false;
        p += w;
        rest -= size_t(w);
        if (platte_rest >= 0) platte_rest -= w;
    }
    if (platz < n) errno = ENOSPC;
    return platz == n;
}

ssize_t Strom_Lesen(void* c, char* buf, size_t n)
{
    Strom* s = static_cast<Strom*>(c);
    if (!s->text) return ::read(s->fd, buf, n);
    size_t aus = 0;
    while (aus < n && !s->ende) {
        if (s->roh_pos == s->roh_len) {
            ssize_t r = ::read(s->fd, s->roh, sizeof s->roh);
            if (r < 0) return aus ? ssize_t(aus) : -1;
            s->roh_pos = 0;
            s->roh_len = size_t(r);
            if (r == 0) {
                if (s->cr_wartet) {
                    buf[aus++] = '\r';
                    s->cr_wartet = false;
                }
                break;
            }
        }
        uint8_t b = s->roh[s->roh_pos];
        if (s->cr_wartet) {
            s->cr_wartet = false;
            if (b == '\n') {
                s->roh_pos++;
                buf[aus++] = '\n';
            } else {
                buf[aus++] = '\r';
            }
            continue;
        }
        s->roh_pos++;
        if (b == 0x1A) {
            s->ende = true;  // Ctrl-Z ends a text file
        } else if (b == '\r') {
            s->cr_wartet = true;
        } else {
            buf[aus++] = char(b);
        }
    }
    return ssize_t(aus);
}

ssize_t Strom_Schreiben(void* c, const char* buf, size_t n)
{
    Strom* s = static_cast<Strom*>(c);
    if (platte_rest == 0) {
        errno = ENOSPC;
        return -1;
    }
    if (!Aenderung_Erlaubt()) {
        errno = EIO;
        return -1;
    }
    if (!s->text) return Schreibe_Alles(s->fd, buf, n) ? ssize_t(n) : -1;
    std::string t;
    t.reserve(n + n / 8);
    for (size_t i = 0; i < n; i++) {
        if (buf[i] == '\n') t += '\r';
        t += buf[i];
    }
    return Schreibe_Alles(s->fd, t.data(), t.size()) ? ssize_t(n) : -1;
}

int Strom_Seek(void* c, off64_t* pos, int woher)
{
    Strom* s = static_cast<Strom*>(c);
    off64_t ziel = *pos;
    if (woher == SEEK_CUR) {
        // the position the reader has handed out, not what it has read ahead
        off64_t hier = ::lseek64(s->fd, 0, SEEK_CUR);
        if (hier < 0) return -1;
        hier -= off64_t(s->roh_len - s->roh_pos) + (s->cr_wartet ? 1 : 0);
        ziel += hier;
        woher = SEEK_SET;
    }
    off64_t r = ::lseek64(s->fd, ziel, woher);
    if (r < 0) return -1;
    s->roh_len = s->roh_pos = 0;
    s->cr_wartet = false;
    s->ende = false;
    *pos = r;
    return 0;
}

int Strom_Schliessen(void* c)
{
    Strom* s = static_cast<Strom*>(c);
    int r = ::close(s->fd);
    if (s->share) {
        offene.erase(std::remove(offene.begin(), offene.end(), s->share), offene.end());
        delete s->share;
    }
    delete s;
    return r;
}

// Whether an open with this access and share mode may join the open streams
// of the same file.
bool Share_Erlaubt(dev_t dev, ino_t ino, bool lesen, bool schreiben, int share)
{
    auto verweigert_lesen = [](int sh) { return sh == DOS_SH_DENYRW || sh == DOS_SH_DENYRD; };
    auto verweigert_schreiben = [](int sh) { return sh == DOS_SH_DENYRW || sh == DOS_SH_DENYWR; };
    for (const Share_Eintrag* e : offene) {
        if (e->dev != dev || e->ino != ino) continue;
        if ((lesen && verweigert_lesen(e->share)) || (schreiben && verweigert_schreiben(e->share))) return false;
        if ((e->lesen && verweigert_lesen(share)) || (e->schreiben && verweigert_schreiben(share))) return false;
    }
    return true;
}

// Opens the file of a DOS path under its name exactly as spelled, in the
// folder the lookup finds; -1 when there is none of that spelling. `versucht`
// is the host path it tried (empty when it tried none).
int Genau_Oeffnen(const char* pfad, int flags, std::string& versucht)
{
    versucht.clear();
    std::vector<std::string> teile;
    if (!Zerlege(pfad, teile, false) || teile.size() < 2 || !Gleich_Ohne_Fall(teile[0], "ELFM") ||
        host_root.empty())
        return -1;
    std::string ordner;
    if (!Host_Ordner(teile, teile.size() - 1, ordner)) return -1;
    versucht = ordner + "/" + teile.back();
    return ::open(versucht.c_str(), flags);
}

FILE* Oeffne(const char* pfad, const char* modus, int share)
{
    if (!modus || !*modus) return nullptr;
    bool plus = std::strchr(modus, '+') != nullptr;
    bool binaer = std::strchr(modus, 'b') != nullptr;
    int flags = O_CLOEXEC;
    bool lesen = false, schreiben = false;
    switch (modus[0]) {
    case 'r':
        flags |= plus ? O_RDWR : O_RDONLY;
        lesen = true;
        schreiben = plus;
        break;
    case 'w':
        flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
        schreiben = true;
        lesen = plus;
        break;
    case 'a':
        flags |= (plus ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
        schreiben = true;
        lesen = plus;
        break;
    default:
        return nullptr;
    }
    std::string host;
    struct stat st;
    bool da = true;
    // A name as spelled is what the lookup finds first: a read opens it
    // straight away, and only a name not there is looked up without regard
    // to case.
    std::string versucht;
    int fd = schreiben ? -1 : Genau_Oeffnen(pfad, flags, versucht);
    const int genau_fehler = errno;
    if (fd < 0) {
        if (!Dos_Host_Pfad(pfad, host)) return nullptr;
        // a file asked for at every office turn is mostly not there (the
        // F-key slots): the lookup that lands on the spelling just tried
        // needs no second open to hear the same answer
        if (!schreiben && host == versucht) {
            errno = genau_fehler;
            return nullptr;
        }
        if (schreiben && !Aenderung_Erlaubt()) return nullptr;
        // An open for writing may create or empty the file, so it is refused
        // before; one for reading changes nothing and is judged once it is open.
        da = !schreiben || ::stat(host.c_str(), &st) == 0;
        if (schreiben && da) {
            if (S_ISDIR(st.st_mode)) return nullptr;
            if (!Share_Erlaubt(st.st_dev, st.st_ino, lesen, schreiben, share)) return nullptr;
        }
        fd = ::open(host.c_str(), flags, 0644);
        if (fd < 0) return nullptr;
    }
    if (!da) Ordner_Geaendert(Elternordner(host));
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode) ||
        (!schreiben && !Share_Erlaubt(st.st_dev, st.st_ino, lesen, schreiben, share))) {
        ::close(fd);
        return nullptr;
    }
    Strom* s = new Strom;
    s->fd = fd;
    s->text = !binaer;
    s->share = new Share_Eintrag{st.st_dev, st.st_ino, lesen, schreiben, share, nullptr, {}};
    offene.push_back(s->share);
    cookie_io_functions_t fns{Strom_Lesen, Strom_Schreiben, Strom_Seek, Strom_Schliessen};
    const char* cmodus = lesen && schreiben ? "r+" : (lesen ? "r" : "w");
    FILE* f = ::fopencookie(s, cmodus, fns);
    if (!f) {
        Strom_Schliessen(s);
        return nullptr;
    }
    s->share->datei = f;
    Stand_Von(st, s->share->stand);
    return f;
}

uint16_t Dos_Zeit(const struct tm& t) { return uint16_t((t.tm_hour << 11) | (t.tm_min << 5) | (t.tm_sec / 2)); }
uint16_t Dos_Datum(const struct tm& t)
{
    int jahr = std::clamp(t.tm_year + 1900, 1980, 2107);
    return uint16_t(((jahr - 1980) << 9) | ((t.tm_mon + 1) << 5) | t.tm_mday);
}

// 8.3 field form: 8 name characters and 3 of the extension, blank-padded; a
// pattern's '*' fills the rest of its field with '?'.
void Felder(const char* s, char out[11])
{
    std::memset(out, ' ', 11);
    const char* punkt = (std::strcmp(s, ".") == 0 || std::strcmp(s, "..") == 0) ? nullptr : std::strrchr(s, '.');
    auto fuelle = [](const char* a, const char* e, char* ziel, int n) {
        int i = 0;
        for (const char* p = a; p < e && i < n; p++) {
            if (*p == '*') {
                while (i < n) ziel[i++] = '?';
                break;
            }
            ziel[i++] = Gross(*p);
        }
    };
    const char* ende = s + std::strlen(s);
    fuelle(s, punkt ? punkt : ende, out, 8);
    if (punkt) fuelle(punkt + 1, ende, out + 8, 3);
}

uint16_t naechster_selektor = 0x100;

}  // namespace

// ---- The namespace -------------------------------------------------------------

bool Dos_Open(const char* host_spiel_dir)
{
    std::string dir;
    if (host_spiel_dir) {
        dir = host_spiel_dir;
    } else {
        char buf[4096];
        if (!::getcwd(buf, sizeof buf)) return false;
        dir = buf;
    }
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!Ist_Verzeichnis(dir)) return false;
    host_root = dir;
    Dos_Reset();
    return true;
}

void Dos_Reset()
{
    ordner_cache.clear();
    Listen_Vergessen();
    cwd_teile = {"ELFM"};
    laufwerk = 3;
    bloecke.clear();
    naechster_selektor = 0x100;
    Dos_Break_Hook(false);
    hard_error = nullptr;
    Dos_Heap_Budget(0);
    stopp_rest = -1;
    platte_rest = -1;
}

const std::string& Dos_Host_Spiel_Verzeichnis() { return host_root; }

bool Dos_Host_Pfad(const char* dos_pfad, std::string& host)
{
    std::vector<std::string> teile;
    return Zerlege(dos_pfad, teile, false) && Host_Von_Teilen(teile, host, true);
}

// ---- Files ---------------------------------------------------------------------

FILE* Dos_fopen(const char* pfad, const char* modus) { return Oeffne(pfad, modus, DOS_SH_COMPAT); }

FILE* Dos_sopen(const char* pfad, const char* modus, int share) { return Oeffne(pfad, modus, share); }

int Dos_Dateien_Schreiben(const char* ordner, const Dos_Datei* dateien, int anzahl, bool* geschrieben_ok)
{
    if (geschrieben_ok && dateien && anzahl > 0) std::fill(geschrieben_ok, geschrieben_ok + anzahl, false);
    std::vector<std::string> teile;
    std::string host;
    if (!ordner || !dateien || anzahl <= 0 || !Zerlege(ordner, teile, false) || Ist_Wurzel(teile) ||
        !Host_Von_Teilen(teile, host, false) || !Ist_Verzeichnis(host))
        return 0;
    const int verzeichnis = ::open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (verzeichnis < 0) return 0;
    // only a stream that denies writing can refuse an open for writing in the
    // compatibility mode; without one the file need not be looked at first
    const bool geteilt = std::any_of(offene.begin(), offene.end(), [](const Share_Eintrag* e) {
        return e->share == DOS_SH_DENYRW || e->share == DOS_SH_DENYWR;
    });
    const size_t tiefe = teile.size();
    const size_t ordner_laenge = std::strlen(ordner);
    int geschrieben = 0;
    for (int i = 0; i < anzahl; i++) {
        const Dos_Datei& d = dateien[i];
        if (!d.name || (d.laenge > 0 && !d.daten)) continue;
        // the name is one part of this folder, checked as a path would be; a
        // plain name (no separator, no trailing dot, only allowed characters)
        // is that part as it stands, without taking the whole path apart
        std::string name;
        if (Einfacher_Name(d.name, ordner_laenge + 1)) {
            name = d.name;
        } else {
            if (!Zerlege((std::string(ordner) + "\\" + d.name).c_str(), teile, false) || teile.size() != tiefe + 1)
                continue;
            name = teile.back();
            teile.pop_back();
        }
        std::string gefunden;
        // digits and dots have one spelling only: no need to look for another
        if (Hat_Buchstaben(name.data(), name.size())) {
            if (Finde_Eintrag(host, name, gefunden)) name = gefunden;
            else
                for (char& c : name) c = Klein(c);
        }
        if (!Aenderung_Erlaubt()) continue;
        // A file of the same name (last season's scene of that number) is
        // overwritten and then cut to the new length, not emptied first: the
        // host's file system writes an emptied and rewritten file out at once
        // when it is closed, which made every scene file of a later season
        // wait for the disk.
        // A file made new here is empty and open in no stream: only one that
        // was there already needs looking at. One the caller wrote before is
        // opened as it is, without the trial of a new one: its length is
        // known, and one longer than the new bytes is cut without a look.
        struct stat st {};
        const bool bekannt = d.da_laenge >= 0;
        bool war_da = bekannt;
        int fd = ::openat(verzeichnis, name.c_str(), O_WRONLY | O_CREAT | (bekannt ? 0 : O_EXCL) | O_CLOEXEC, 0644);
        if (fd < 0 && !bekannt && errno == EEXIST) {
            war_da = true;
            fd = ::openat(verzeichnis, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        }
        if (fd < 0) continue;
        if (bekannt) st.st_size = off_t(d.da_laenge);
        // One the new bytes cover may have been made longer by another hand
        // since (through this name or another link of the file): it is looked
        // at rather than cut blindly. A look costs the disk nothing; a cut,
        // even to the length the file already has, is a change the file
        // system records (a later season's scene files, nearly all rewritten
        // at their old length, took 5-15 % longer).
        if (war_da && (!bekannt || geteilt || st.st_size <= off_t(d.laenge)) &&
            (::fstat(fd, &st) != 0 || (geteilt && !Share_Erlaubt(st.st_dev, st.st_ino, false, true, DOS_SH_COMPAT)))) {
            ::close(fd);
            continue;
        }
        bool ok = true;
        if (d.laenge > 0) {
            if (platte_rest == 0) ok = false;
            else ok = Aenderung_Erlaubt() && Schreibe_Alles(fd, static_cast<const char*>(d.daten), d.laenge);
        }
        // what did not get written leaves the file empty, as the open for
        // writing of DOS had left it; only a file longer than the new bytes
        // is cut
        const off_t laenge = ok ? off_t(d.laenge) : 0;
        if (st.st_size > laenge || !ok) {
            kuerzungen++;
            ok = ::ftruncate(fd, laenge) == 0 && ok;
        }
        ok = ::close(fd) == 0 && ok;
        if (ok) geschrieben++;
        if (geschrieben_ok) geschrieben_ok[i] = ok;
    }
    ::close(verzeichnis);
    Ordner_Geaendert(host);
    return geschrieben;
}

bool Dos_Datei_Schreiben(const char* pfad, const void* daten, size_t laenge)
{
    std::vector<std::string> teile;
    if (!Zerlege(pfad, teile, false) || teile.size() < 2) return false;
    std::string ordner = "C:";
    for (size_t i = 0; i + 1 < teile.size(); i++) ordner += "\\" + teile[i];
    const Dos_Datei d{teile.back().c_str(), daten, laenge};
    return Dos_Dateien_Schreiben(ordner.c_str(), &d, 1) == 1;
}

int Dos_Anhaengen(const char* pfad, const void* daten, size_t laenge)
{
    std::string host;
    if (!Dos_Host_Pfad(pfad, host) || !Aenderung_Erlaubt()) return 0;
    struct stat st;
    const bool da = ::stat(host.c_str(), &st) == 0;
    if (da && (S_ISDIR(st.st_mode) || !Share_Erlaubt(st.st_dev, st.st_ino, false, true, DOS_SH_COMPAT))) return 0;
    const int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return 0;
    if (!da) Ordner_Geaendert(Elternordner(host));
    int antwort = 1;
    off_t vorher = 0;
    if (laenge > 0) {
        if (::fstat(fd, &st) != 0) {
            ::close(fd);
            return 0;
        }
        vorher = st.st_size;
        const bool ok = platte_rest != 0 && Aenderung_Erlaubt() &&
                        Schreibe_Alles(fd, static_cast<const char*>(daten), laenge);
        // what a full disk let through is cut away again: only the length it
        // had says where the file stands
        if (!ok) antwort = ::fstat(fd, &st) == 0 && st.st_size == vorher ? 0 : -1;
        if (antwort < 0 && Aenderung_Erlaubt() && ::ftruncate(fd, vorher) == 0) antwort = 0;
    }
    if (::close(fd) != 0 && antwort == 1) antwort = -1;
    return antwort;
}

bool Dos_Kuerzen(const char* pfad, uint64_t laenge)
{
    std::string host;
    struct stat st;
    if (!Dos_Host_Pfad(pfad, host) || ::stat(host.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
    if (uint64_t(st.st_size) <= laenge) return true;
    if (!Share_Erlaubt(st.st_dev, st.st_ino, false, true, DOS_SH_COMPAT) || !Aenderung_Erlaubt()) return false;
    const int fd = ::open(host.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::ftruncate(fd, off_t(laenge)) == 0;
    return ::close(fd) == 0 && ok;
}

int Dos_Create(const char* pfad, int attribut)
{
    std::string host;
    if (!Dos_Host_Pfad(pfad, host)) return 3;  // path not found
    if (!Aenderung_Erlaubt()) return 5;
    struct stat st;
    const bool da = ::stat(host.c_str(), &st) == 0;
    if (da) {
        if (S_ISDIR(st.st_mode)) return 5;  // access denied
        if (!Share_Erlaubt(st.st_dev, st.st_ino, false, true, DOS_SH_COMPAT)) return 32;  // sharing violation
    }
    int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, (attribut & DOS_A_RDONLY) ? 0444 : 0644);
    if (fd < 0) return 5;
    if (!da) Ordner_Geaendert(Elternordner(host));
    ::close(fd);
    return 0;
}

int Dos_Remove(const char* pfad)
{
    std::string host;
    std::vector<std::string> teile;
    if (!Zerlege(pfad, teile, false) || !Host_Von_Teilen(teile, host, false)) return -1;
    if (Ist_Verzeichnis(host) || !Aenderung_Erlaubt()) return -1;
    if (::unlink(host.c_str()) != 0) return -1;
    Ordner_Geaendert(Elternordner(host));
    return 0;
}

int Dos_Rename(const char* alt, const char* neu)
{
    std::string von, nach;
    if (!Dos_Host_Pfad(alt, von) || !Dos_Host_Pfad(neu, nach) || Ist_Verzeichnis(von)) return -1;
    if (!Aenderung_Erlaubt()) return -1;
    return Umbenennen(von, nach);
}

int Dos_Rename_Dir(const char* alt, const char* neu)
{
    std::string von, nach;
    if (!Dos_Host_Pfad(alt, von) || !Dos_Host_Pfad(neu, nach) || !Ist_Verzeichnis(von) || Dos_Exists(neu)) return -1;
    if (!Aenderung_Erlaubt()) return -1;
    return Umbenennen(von, nach);
}

int Dos_Remove_Dir(const char* pfad)
{
    std::string host;
    if (!Dos_Host_Pfad(pfad, host)) return -1;
    std::error_code fehler;
    if (!std::filesystem::exists(host, fehler)) return 0;
    if (!Ist_Verzeichnis(host) || !Aenderung_Erlaubt()) return -1;
    std::filesystem::remove_all(host, fehler);
    Ordner_Geaendert(Elternordner(host));
    return fehler ? -1 : 0;
}

bool Dos_Sync(const char* pfad)
{
    std::string host;
    if (!Dos_Host_Pfad(pfad, host)) return false;
    const int fd = ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool gut = ::fsync(fd) == 0;
    return ::close(fd) == 0 && gut;
}

bool Dos_Schreibbar(const char* pfad)
{
    std::string host;
    return Dos_Host_Pfad(pfad, host) && ::access(host.c_str(), W_OK) == 0;
}

void Dos_Stopp_Nach(int n) { stopp_rest = n < 0 ? -1 : n; }

bool Dos_Gestoppt() { return stopp_rest == 0; }

void Dos_Platte_Voll(bool an) { platte_rest = an ? 0 : -1; }

void Dos_Platte_Voll_Nach(int64_t bytes) { platte_rest = bytes < 0 ? -1 : bytes; }

void Dos_Datei_Uhr_Vor(int64_t ns) { datei_uhr_vor = ns; }

uint64_t Dos_Kuerzungen() { return kuerzungen; }

int Dos_Mkdir(const char* pfad)
{
    std::string host;
    if (!Dos_Host_Pfad(pfad, host) || Dos_Exists(pfad) || !Aenderung_Erlaubt()) return -1;
    if (::mkdir(host.c_str(), 0755) != 0) return -1;
    Ordner_Geaendert(Elternordner(host));
    return 0;
}

int Dos_Chdir(const char* pfad)
{
    std::vector<std::string> teile;
    if (!Zerlege(pfad, teile, false)) return -1;
    if (!Ist_Wurzel(teile)) {
        std::string host;
        if (!Host_Von_Teilen(teile, host, false) || !Ist_Verzeichnis(host)) return -1;
        // DOS keeps the names as the directory has them, in upper case
        std::string h = host_root;
        teile[0] = "ELFM";
        for (size_t i = 1; i < teile.size(); i++) {
            std::string gefunden;
            Finde_Eintrag(h, teile[i], gefunden);
            h += "/" + gefunden;
            teile[i] = Gross_Text(gefunden);
        }
    }
    cwd_teile = teile;
    return 0;
}

char* Dos_Getcwd(char* buf, size_t n)
{
    if (!buf || n == 0) return buf;
    std::string s = "C:";
    for (const std::string& t : cwd_teile) s += "\\" + t;
    if (cwd_teile.empty()) s += "\\";
    size_t k = std::min(s.size(), n - 1);
    std::memcpy(buf, s.data(), k);
    buf[k] = 0;
    return buf;
}

int Dos_Set_Drive(int nummer)
{
    if (nummer == 3) laufwerk = 3;
    return 26;
}

int Dos_Get_Drive() { return laufwerk; }

bool Dos_Exists(const char* pfad)
{
    std::vector<std::string> teile;
    if (!Zerlege(pfad, teile, false)) return false;
    if (Ist_Wurzel(teile)) return true;
    std::string host;
    return Host_Von_Teilen(teile, host, false);
}

bool Dos_Host_Stand(const std::string& host, Dos_Stand& stand)
{
    struct stat st;
    if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Stand_Von(st, stand);
    return true;
}

bool Dos_Strom_Stand(FILE* f, Dos_Stand& stand)
{
    for (const Share_Eintrag* e : offene)
        if (f && e->datei == f) {
            stand = e->stand;
            return true;
        }
    return false;
}

bool Dos_Datei_Stand(const char* pfad, Dos_Stand& stand)
{
    std::vector<std::string> teile;
    std::string ordner;
    if (!Zerlege(pfad, teile, false) || Ist_Wurzel(teile) || teile.size() < 2 || !Gleich_Ohne_Fall(teile[0], "ELFM") ||
        host_root.empty() || !Host_Ordner(teile, teile.size() - 1, ordner))
        return false;
    // The name as spelled is the entry the lookup takes first, so when it is
    // there its one look gives the stand: the image cache asks at every hit,
    // thousands of times a season, and the lookup's own look came on top.
    struct stat st;
    if (::stat((ordner + "/" + teile.back()).c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return false;
        Stand_Von(st, stand);
        return true;
    }
    std::string gefunden;
    return Finde_Eintrag(ordner, teile.back(), gefunden) && Dos_Host_Stand(ordner + "/" + gefunden, stand);
}

bool Dos_Ordner_Stand(const char* pfad, Dos_Stand& stand)
{
    std::vector<std::string> teile;
    std::string ordner;
    if (!Zerlege(pfad, teile, false) || Ist_Wurzel(teile) || !Gleich_Ohne_Fall(teile[0], "ELFM") ||
        host_root.empty() || !Host_Ordner(teile, teile.size(), ordner))
        return false;
    struct stat st;
    if (::stat(ordner.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    Stand_Von(st, stand);
    return true;
}

bool Dos_Datei_Gleich(const char* pfad, const Dos_Stand& stand)
{
    Dos_Stand jetzt;
    return Dos_Datei_Stand(pfad, jetzt) && jetzt == stand;
}

int64_t Dos_Datei_Uhr()
{
    timespec jetzt{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &jetzt);
    return static_cast<int64_t>(jetzt.tv_sec) * 1000000000 + jetzt.tv_nsec + datei_uhr_vor;
}

bool Dos_Stand_Haelt(const Dos_Stand& stand, int64_t uhr_vorher)
{
    // The step of the file system the stand comes from (see the header): one
    // that stamps to the second or two leaves whole seconds, one that stamps
    // to the kernel's tick (a few milliseconds) or finer shows the fraction.
    constexpr int64_t SEKUNDE = 1000000000;
    const int64_t schritt = stand.status_ns % SEKUNDE == 0 ? 2 * SEKUNDE : SEKUNDE / 10;
    return stand.status_ns < uhr_vorher - schritt;
}

// ---- Find first / next ---------------------------------------------------------

bool Dos_Name_83(const std::string& name)
{
    size_t punkt = name.find('.');
    std::string basis = name.substr(0, punkt);
    std::string ext = punkt == std::string::npos ? "" : name.substr(punkt + 1);
    if (basis.empty() || basis.size() > 8 || ext.size() > 3) return false;
    if (punkt != std::string::npos && ext.empty()) return false;
    for (unsigned char c : basis + ext) {
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                  std::strchr("!#$%&'()-@^_`{}~", c);
        if (!ok || c == 0) return false;
    }
    return true;
}

bool Dos_Muster_Passt(const char* muster, const char* name)
{
    char m[11], n[11];
    Felder(muster, m);
    Felder(name, n);
    for (int i = 0; i < 11; i++)
        if (m[i] != '?' && m[i] != n[i]) return false;
    return true;
}

int Dos_Findfirst(const char* muster, int attribut, Dos_Find* f)
{
    if (!f) return 2;
    f->treffer.clear();
    f->naechster = 0;
    std::vector<std::string> teile;
    if (!Zerlege(muster, teile, true) || teile.empty()) return 3;
    std::string wild = teile.back();
    teile.pop_back();
    for (const std::string& t : teile)
        if (t.find_first_of("*?") != std::string::npos) return 3;

    bool wurzel = Ist_Wurzel(teile);
    bool verz = (attribut & DOS_A_SUBDIR) != 0;
    if (wurzel) {
        if (verz && Dos_Muster_Passt(wild.c_str(), "ELFM")) f->treffer.push_back({"ELFM", DOS_A_SUBDIR, 0, 0x2100, 0});
    } else {
        std::string host;
        if (!Host_Von_Teilen(teile, host, false) || !Ist_Verzeichnis(host)) return 3;
        std::vector<Dos_Find::Treffer> liste;
        DIR* d = ::opendir(host.c_str());
        if (!d) return 3;
        while (dirent* e = ::readdir(d)) {
            std::string n = e->d_name;
            if (n == "." || n == ".." || !Dos_Name_83(n)) continue;
            struct stat st;
            if (::stat((host + "/" + n).c_str(), &st) != 0) continue;
            bool ist_verz = S_ISDIR(st.st_mode);
            if (!ist_verz && !S_ISREG(st.st_mode)) continue;
            if (ist_verz && !verz) continue;
            std::string gross = Gross_Text(n);
            if (!Dos_Muster_Passt(wild.c_str(), gross.c_str())) continue;
            struct tm t;
            ::localtime_r(&st.st_mtime, &t);
            uint8_t a = ist_verz ? DOS_A_SUBDIR : DOS_A_ARCH;
            if (!ist_verz && ::access((host + "/" + n).c_str(), W_OK) != 0) a |= DOS_A_RDONLY;
            liste.push_back({gross, a, Dos_Zeit(t), Dos_Datum(t),
                             ist_verz ? 0u : uint32_t(std::min<off_t>(st.st_size, 0xFFFFFFFF))});
        }
        ::closedir(d);
        std::sort(liste.begin(), liste.end(),
                  [](const Dos_Find::Treffer& a, const Dos_Find::Treffer& b) { return a.name < b.name; });
        if (verz) {
            for (const char* p : {".", ".."})
                if (Dos_Muster_Passt(wild.c_str(), p)) f->treffer.push_back({p, DOS_A_SUBDIR, 0, 0x2100, 0});
        }
        f->treffer.insert(f->treffer.end(), liste.begin(), liste.end());
    }
    return Dos_Findnext(f);
}

int Dos_Findnext(Dos_Find* f)
{
    if (!f || f->naechster >= f->treffer.size()) return 18;  // no more files
    const Dos_Find::Treffer& t = f->treffer[f->naechster++];
    f->attrib = t.attrib;
    f->wr_time = t.wr_time;
    f->wr_date = t.wr_date;
    f->size = t.size;
    std::memset(f->name, 0, sizeof f->name);
    std::memcpy(f->name, t.name.data(), std::min(t.name.size(), sizeof f->name - 1));
    return 0;
}

// ---- Interrupt hooks -----------------------------------------------------------

void Dos_Break_Hook(bool an)
{
    if (an == break_an) return;
    if (an) {
        struct sigaction ign {};
        ign.sa_handler = SIG_IGN;
        sigemptyset(&ign.sa_mask);
        ::sigaction(SIGINT, &ign, &break_alt);
    } else {
        ::sigaction(SIGINT, &break_alt, nullptr);
    }
    break_an = an;
}

bool Dos_Break_Hook_An() { return break_an; }

void Dos_Hard_Error_Hook(Dos_Hard_Error_Fn fn) { hard_error = fn; }
Dos_Hard_Error_Fn Dos_Hard_Error_Hook_Get() { return hard_error; }

// ---- DOS memory blocks ---------------------------------------------------------

uint32_t Dos_Block_Frei()
{
    uint32_t belegt = 0;
    for (const auto& [sel, mem] : bloecke) belegt += uint32_t(mem.size() / 16);
    return belegt >= DOS_PARAGRAPHEN_FREI ? 0 : DOS_PARAGRAPHEN_FREI - belegt;
}

uint16_t Dos_Block_Alloc(uint32_t paragraphen)
{
    if (paragraphen == 0 || paragraphen > Dos_Block_Frei()) return 0;
    uint16_t sel = naechster_selektor;
    while (bloecke.count(sel)) sel = uint16_t(sel + 8 < 0x100 ? 0x100 : sel + 8);
    naechster_selektor = uint16_t(sel + 8 < 0x100 ? 0x100 : sel + 8);
    bloecke[sel].assign(size_t(paragraphen) * 16, 0);
    return sel;
}

bool Dos_Block_Free(uint16_t selektor) { return bloecke.erase(selektor) > 0; }

uint8_t* Dos_Block_Speicher(uint16_t selektor)
{
    auto it = bloecke.find(selektor);
    return it == bloecke.end() ? nullptr : it->second.data();
}

// ---- The program heap ----------------------------------------------------------

namespace {
// Each heap block carries its size in front, keeping the block 16-byte aligned.
constexpr size_t KOPF = 16;

// Blocks from this size on get pages of their own, given back to the system
// when freed. The C library would otherwise raise this limit to the largest
// block freed so far: after the start-up memory check (blocks of 4 MB) every
// scene buffer, plate and picture of a match then stays in the heap and its
// pages stay with the program long after the match. Fixing the limit also
// fixes how much free heap top is kept; at the library's 128 KB every
// picture and buffer a match day takes and frees would come fresh from the
// kernel each time (hundreds of thousands of page faults a season). So the
// limit lies above the buffers a screen takes again and again, and the top
// the heap keeps, and grows by, is large enough for a match day's worth of
// them.
constexpr int EIGENE_SEITEN_AB = 1024 * 1024;
constexpr int FREIE_SPITZE_BIS = 8 * 1024 * 1024;
constexpr int WACHSEN_UM = 1024 * 1024;

bool Heap_Schwelle_Festlegen()
{
#if defined(__GLIBC__)
    ::mallopt(M_MMAP_THRESHOLD, EIGENE_SEITEN_AB);
    ::mallopt(M_TRIM_THRESHOLD, FREIE_SPITZE_BIS);
    ::mallopt(M_TOP_PAD, WACHSEN_UM);
#endif
    return true;
}
}  // namespace

void* Dos_Heap_Alloc(size_t n)
{
    static const bool schwelle_fest = Heap_Schwelle_Festlegen();
    (void)schwelle_fest;
    if (n > heap_budget) return nullptr;
    size_t alt = heap_belegt.load();
    do {
        if (alt + n > heap_budget) return nullptr;
    } while (!heap_belegt.compare_exchange_weak(alt, alt + n));
    uint8_t* p = static_cast<uint8_t*>(std::malloc(n + KOPF));
    if (!p) {
        heap_belegt -= n;
        return nullptr;
    }
    std::memcpy(p, &n, sizeof n);
    return p + KOPF;
}

void Dos_Heap_Free(void* block)
{
    if (!block) return;
    uint8_t* p = static_cast<uint8_t*>(block) - KOPF;
    size_t n;
    std::memcpy(&n, p, sizeof n);
    heap_belegt -= n;
    std::free(p);
}

size_t Dos_Heap_Frei()
{
    size_t b = heap_belegt.load();
    return b >= heap_budget ? 0 : heap_budget - b;
}

void Dos_Heap_Budget(size_t bytes)
{
    if (bytes) {
        heap_budget = bytes;
        return;
    }
    heap_budget = HEAP_REICHLICH;
    const char* s = std::getenv("ELFMARK_FREE_MEMORY");
    if (!s || !*s) return;
    char* ende = nullptr;
    unsigned long long v = std::strtoull(s, &ende, 10);
    if (*ende == 0 && s[0] >= '0' && s[0] <= '9' && v > 0 && v < (1ull << 40)) heap_budget = size_t(v);
}
