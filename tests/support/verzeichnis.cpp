#include "support/verzeichnis.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/dos/dos.h"

namespace fs = std::filesystem;

namespace {

// Folders still alive, with the process that made them. A death test's child
// re-runs its test and leaves through exit(), past every destructor on its
// stack: the folders it made (often a whole game directory) would stay behind
// in /tmp for good. At exit a process removes the folders it made itself, never
// those of a parent it was forked from.
struct Offener_Ordner {
    std::string pfad;
    pid_t prozess;
};

std::mutex& Ordner_Sperre()
{
    static std::mutex m;
    return m;
}

std::vector<Offener_Ordner>& Offene_Ordner()
{
    static auto* liste = new std::vector<Offener_Ordner>;  // outlives the static destructors
    return *liste;
}

void Ordner_Aufraeumen()
{
    std::lock_guard<std::mutex> sperre(Ordner_Sperre());
    for (const Offener_Ordner& o : Offene_Ordner()) {
        if (o.prozess != ::getpid()) continue;
        std::error_code ec;
        fs::remove_all(o.pfad, ec);
    }
    Offene_Ordner().clear();
}

void Ordner_Merken(const std::string& pfad)
{
    static const bool angemeldet = std::atexit(Ordner_Aufraeumen) == 0;
    (void)angemeldet;
    std::lock_guard<std::mutex> sperre(Ordner_Sperre());
    Offene_Ordner().push_back({pfad, ::getpid()});
}

void Ordner_Vergessen(const std::string& pfad)
{
    std::lock_guard<std::mutex> sperre(Ordner_Sperre());
    auto& liste = Offene_Ordner();
    std::erase_if(liste, [&](const Offener_Ordner& o) { return o.pfad == pfad; });
}

int64_t Status_Ns(const struct stat& st) { return int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec; }

}  // namespace

Temp_Verzeichnis::Temp_Verzeichnis(const std::string& kopie)
{
    std::string muster = (fs::temp_directory_path() / "elfmark-test-XXXXXX").string();
    std::vector<char> buf(muster.begin(), muster.end());
    buf.push_back(0);
    if (!::mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
    pfad_ = buf.data();
    Ordner_Merken(pfad_);
    if (kopie.empty()) return;
    // The folders the game only reads and no test changes in a copy (the
    // speech, the players' photos, the 3-D set, the music, the movies) hold
    // nine in ten of the generated directory's files and two thirds of its
    // bytes: a copy links them. The photos are the data editor's to write
    // (a photo imported, two swapped and kept as ".sav"): its tests lay out
    // a folder of their own. Creating and deleting those files for every
    // game was most of the suites' system time. A test that wrote through
    // such a link would change the build's own directory, which test.sh's
    // listing of it after each suite catches.
    static const char* const nur_gelesen[] = {"cdsound", "komment", "spbilder", "3d", "cdaudio", "movie", "sounds"};
    for (const fs::directory_entry& e : fs::directory_iterator(kopie)) {
        const fs::path ziel = fs::path(pfad_) / e.path().filename();
        const std::string name = e.path().filename().string();
        const bool gelesen = std::find(std::begin(nur_gelesen), std::end(nur_gelesen), name) != std::end(nur_gelesen);
        if (e.is_directory() && gelesen)
            fs::create_directory_symlink(fs::absolute(e.path()), ziel);
        else
            fs::copy(e.path(), ziel, fs::copy_options::recursive);
    }
}

void Abstehen_Lassen(const std::string& pfad)
{
    std::vector<Dos_Stand> staende;
    struct stat st {};
    if (::lstat(pfad.c_str(), &st) == 0) staende.push_back({0, 0, 0, 0, Status_Ns(st)});
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(pfad))
        if (!e.is_symlink() && ::lstat(e.path().c_str(), &st) == 0) staende.push_back({0, 0, 0, 0, Status_Ns(st)});
    for (;;) {
        const int64_t uhr = Dos_Datei_Uhr();
        if (std::all_of(staende.begin(), staende.end(), [&](const Dos_Stand& s) { return Dos_Stand_Haelt(s, uhr); }))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Spiel_Verlinken(const Temp_Verzeichnis& dir, const std::string& spiel)
{
    for (const fs::directory_entry& e : fs::directory_iterator(spiel)) {
        const std::string name = e.path().filename().string();
        const fs::path ziel = fs::path(dir.pfad()) / name;
        if (e.is_directory() && name != "fastgfx" && name != "tmp" && name != "save")
            fs::create_directory_symlink(fs::absolute(e.path()), ziel);
        else
            fs::copy(e.path(), ziel, fs::copy_options::recursive);
    }
}

void Ordner_Schreibschutz(const std::string& wurzel, bool an)
{
    const fs::perm_options wie = an ? fs::perm_options::remove : fs::perm_options::add;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(wurzel))
        if (!e.is_symlink() && e.is_directory()) fs::permissions(e.path(), fs::perms::owner_write, wie);
    fs::permissions(wurzel, fs::perms::owner_write, wie);
}

Temp_Verzeichnis::~Temp_Verzeichnis()
{
    std::error_code ec;
    fs::remove_all(pfad_, ec);
    Ordner_Vergessen(pfad_);
}

void Temp_Verzeichnis::schreibe(const std::string& rel, const std::string& inhalt) const
{
    fs::path p = fs::path(pfad_) / rel;
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(inhalt.data(), std::streamsize(inhalt.size()));
}

std::string Temp_Verzeichnis::lese(const std::string& rel) const
{
    std::ifstream f(fs::path(pfad_) / rel, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

namespace {

template <class Puffer>
Puffer Ganz_Lesen(const std::string& pfad)
{
    Puffer d;
    std::ifstream f(pfad, std::ios::binary | std::ios::ate);
    if (!f) return d;
    const std::streamoff n = f.tellg();
    if (n <= 0) return d;
    d.resize(size_t(n));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(d.data()), std::streamsize(n));
    d.resize(size_t(f.gcount()));
    return d;
}

}  // namespace

std::vector<uint8_t> Datei_Bytes(const std::string& pfad) { return Ganz_Lesen<std::vector<uint8_t>>(pfad); }

std::string Datei_Text(const std::string& pfad) { return Ganz_Lesen<std::string>(pfad); }

bool Temp_Verzeichnis::gibt_es(const std::string& rel) const { return fs::exists(fs::path(pfad_) / rel); }

Programm_Lauf Programm_Starten(const std::string& programm, const std::vector<std::string>& argumente,
                               const std::string& arbeits_verzeichnis, const std::vector<std::string>& umgebung,
                               int sekunden)
{
    Programm_Lauf lauf;
    int rohr[2];
    if (::pipe(rohr) != 0) return lauf;
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) return lauf;
    if (pid == 0) {
        ::dup2(rohr[1], STDOUT_FILENO);
        ::close(rohr[0]);
        ::close(rohr[1]);
        int null = ::open("/dev/null", O_RDONLY);
        if (null >= 0) ::dup2(null, STDIN_FILENO);
        if (::chdir(arbeits_verzeichnis.c_str()) != 0) ::_exit(127);
        // nobody answers a box of the run: the program clicks for itself
        ::setenv("ELFMARK_AUTOKLICK", "1", 1);
        for (const std::string& e : umgebung) ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(programm.c_str()));
        for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(programm.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(rohr[1]);
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(sekunden);
    char buf[4096];
    for (;;) {
        int rest = int(std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now())
                           .count());
        pollfd p{rohr[0], POLLIN, 0};
        if (rest <= 0 || ::poll(&p, 1, rest) == 0) {
            ::kill(pid, SIGKILL);
            break;
        }
        ssize_t n = ::read(rohr[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        lauf.ausgabe.append(buf, size_t(n));
    }
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    lauf.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return lauf;
}
