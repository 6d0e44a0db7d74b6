// The built program as a player runs it, in a window (SDL's dummy video
// driver unless SDL_VIDEODRIVER says otherwise), measured from outside with
// the kernel's accounting of the child (wait4's rusage):
//  - Season: a whole scripted season (the auto-click answers every box);
//    its peak resident memory. Target: under 64 MB.
//  - Two matches at scale 2: the auto-clicked game on the virtual clock in a
//    window of twice the size, ended after its first two matches (the run
//    writes its protocol, whose half-time lines count them); its peak
//    resident memory. Target: under 56 MB.
//  - Waiting: the program left standing at its first question, ended with
//    SIGTERM after a short and after a long stay; the difference of the CPU
//    time over the difference of the stays is its share of a core while it
//    waits. Target: under 2 %. The end by signal must give exit code 0.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Lauf {
    int code = -1;
    double cpu_s = 0;   // user + system
    double rss_mb = 0;  // peak resident
};

double Sekunden(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// Runs the program in a fresh copy of the game directory. With `stehen_s` >= 0
// it gets SIGTERM after that many seconds; otherwise it runs to its end.
// `woerter` are further words of its command line; `ansehen` sees the
// directory after the run, before it is removed.
Lauf Starten(const std::vector<std::string>& umgebung, double stehen_s, const std::vector<std::string>& woerter = {},
             const std::function<void(const fs::path&)>& ansehen = nullptr)
{
    fs::path ordner = fs::temp_directory_path() / ("elfmark-lauf-" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::copy(ELF_GAMEDIR, ordner, fs::copy_options::recursive);
    Lauf lauf;
    pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(ordner.c_str()) != 0) ::_exit(127);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "r", stdin);
        if (!std::getenv("SDL_VIDEODRIVER")) ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (!std::getenv("SDL_AUDIODRIVER")) ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ::unsetenv("ELFMARK_HOST");
        ::unsetenv("ELFMARK_AUTOKLICK");
        for (const std::string& e : umgebung) ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv{const_cast<char*>(ELF_PROGRAM), const_cast<char*>("NOVIDEO")};
        for (const std::string& w : woerter) argv.push_back(const_cast<char*>(w.c_str()));
        argv.push_back(nullptr);
        ::execv(ELF_PROGRAM, argv.data());
        ::_exit(127);
    }
    if (pid < 0) return lauf;
    if (stehen_s >= 0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(stehen_s));
        ::kill(pid, SIGTERM);
    }
    int status = 0;
    rusage ru{};
    ::wait4(pid, &status, 0, &ru);
    lauf.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    lauf.cpu_s = Sekunden(ru.ru_utime) + Sekunden(ru.ru_stime);
    lauf.rss_mb = double(ru.ru_maxrss) / 1024.0;
    if (ansehen) ansehen(ordner);
    fs::remove_all(ordner);
    return lauf;
}

void Saison_Im_Fenster(benchmark::State& state)
{
    Lauf lauf;
    for (auto _ : state) lauf = Starten({"ELFMARK_AUTOKLICK=150"}, -1);
    state.counters["exit_code"] = lauf.code;
    state.counters["peak_rss_mb"] = lauf.rss_mb;
    state.counters["cpu_s"] = lauf.cpu_s;
    std::printf("season in a window: exit code %d, peak resident memory %.1f MB (target under 64), CPU %.2f s\n",
                lauf.code, lauf.rss_mb, lauf.cpu_s);
}
BENCHMARK(Saison_Im_Fenster)->Iterations(1)->Unit(benchmark::kSecond);

// The virtual time by which the auto-clicked game has played its first two
// matches (the second ends at about 190 s of its clock).
constexpr int ZWEI_SPIELE_MS = 200000;

// Lines of the protocol that hold the text (the protocol is binary in places).
int Zeilen_Mit(const fs::path& datei, const std::string& text)
{
    std::ifstream ein(datei, std::ios::binary);
    std::string zeile;
    int n = 0;
    while (std::getline(ein, zeile)) n += zeile.find(text) != std::string::npos;
    return n;
}

void Zwei_Spiele_Skala_2(benchmark::State& state)
{
    Lauf lauf;
    int spiele = 0;
    for (auto _ : state)
        lauf = Starten({"ELFMARK_AUTOKLICK=150", "ELFMARK_UHR=virtuell", "ELFMARK_SCALE=2",
                        "ELFMARK_ENDE_MS=" + std::to_string(ZWEI_SPIELE_MS)},
                       -1, {"PROTOKOLL"},
                       [&](const fs::path& ordner) { spiele = Zeilen_Mit(ordner / "protokol.txt", "Menu_Halbzeit"); });
    if (spiele < 2) state.SkipWithError("fewer than two matches were played");
    state.counters["exit_code"] = lauf.code;
    state.counters["matches"] = spiele;
    state.counters["peak_rss_mb"] = lauf.rss_mb;
    state.counters["cpu_s"] = lauf.cpu_s;
    std::printf("two matches at scale 2: %d half-times, exit code %d, peak resident memory %.1f MB (target under 56), "
                "CPU %.2f s\n",
                spiele, lauf.code, lauf.rss_mb, lauf.cpu_s);
}
BENCHMARK(Zwei_Spiele_Skala_2)->Iterations(1)->Unit(benchmark::kSecond);

void Warten_Im_Fenster(benchmark::State& state)
{
    constexpr double KURZ_S = 4, LANG_S = 14;
    Lauf kurz, lang;
    for (auto _ : state) {
        kurz = Starten({}, KURZ_S);
        lang = Starten({}, LANG_S);
    }
    double anteil = 100.0 * (lang.cpu_s - kurz.cpu_s) / (LANG_S - KURZ_S);
    state.counters["idle_cpu_percent"] = anteil;
    state.counters["exit_code"] = std::max(kurz.code, lang.code);
    std::printf("waiting at the first question: %.2f %% of a core (target under 2), exit codes %d and %d after SIGTERM\n",
                anteil, kurz.code, lang.code);
}
BENCHMARK(Warten_Im_Fenster)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
