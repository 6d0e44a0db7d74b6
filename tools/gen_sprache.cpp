// The recorded speech of the cup draw, spoken by espeak-ng (German voice)
// at build time: every phrase of data/sprache/saetze.txt and the name of
// every club that is announced ("cdsound/v%03d.wav" by speech number, which
// are the office's crest chants as well). Without espeak-ng nothing is
// written and the game plays no speech.
//
//   gen_sprache <data directory> <game directory>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Satz {
    std::string datei;  // below the game directory
    std::string text;
};

std::string Klein(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::string Trimmen(const std::string& s)
{
    const size_t a = s.find_first_not_of(" \t\r");
    const size_t b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

bool Phrasen(const fs::path& datei, std::vector<Satz>& saetze)
{
    std::ifstream f(datei);
    if (!f) return false;
    std::string zeile;
    while (std::getline(f, zeile)) {
        zeile = Trimmen(zeile);
        if (zeile.empty() || zeile[0] == '#') continue;
        const size_t a = zeile.find('|'), b = zeile.find('|', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        const std::string name = Klein(zeile.substr(0, a)), ordner = zeile.substr(a + 1, b - a - 1);
        if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) continue;
        if (ordner != "komment" && ordner != "cdsound") continue;
        saetze.push_back({ordner + "/" + name, zeile.substr(b + 1)});
    }
    return true;
}

// The clubs below the national teams in club-number order: the first field
// of each data line. Club c has the speech number c + 1.
bool Vereine(const fs::path& datei, std::vector<Satz>& saetze)
{
    std::ifstream f(datei);
    if (!f) return false;
    std::string zeile;
    int c = 0;
    while (std::getline(f, zeile) && c < 357) {
        zeile = Trimmen(zeile);
        if (zeile.empty() || zeile[0] == '#') continue;
        char name[32];
        std::snprintf(name, sizeof name, "cdsound/v%03d.wav", c + 1);
        saetze.push_back({name, zeile.substr(0, zeile.find('|'))});
        c++;
    }
    return true;
}

bool Espeak_Da()
{
    const char* pfad = std::getenv("PATH");
    if (!pfad) return false;
    std::string p = pfad;
    size_t a = 0;
    while (a <= p.size()) {
        size_t b = p.find(':', a);
        if (b == std::string::npos) b = p.size();
        if (b > a && access((p.substr(a, b - a) + "/espeak-ng").c_str(), X_OK) == 0) return true;
        a = b + 1;
    }
    return false;
}

pid_t Starten(const fs::path& ziel, const std::string& text)
{
    std::string z = ziel.string();
    std::vector<std::string> args = {"espeak-ng", "-v", "de", "-s", "150", "-w", z, "--", text};
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, "espeak-ng", nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen_sprache <data directory> <game directory>\n");
        return 2;
    }
    const fs::path daten = argv[1], spiel = argv[2];
    std::vector<Satz> saetze;
    if (!Phrasen(daten / "sprache" / "saetze.txt", saetze) || !Vereine(daten / "welt" / "vereine.txt", saetze)) {
        std::fprintf(stderr, "gen_sprache: the phrase or club list cannot be read\n");
        return 1;
    }
    if (!Espeak_Da()) {
        std::printf("gen_sprache: espeak-ng is not installed, the game gets no speech\n");
        return 0;
    }
    std::error_code fehler;
    fs::create_directories(spiel / "komment", fehler);
    fs::create_directories(spiel / "cdsound", fehler);
    // four voices at a time
    std::vector<pid_t> laufend;
    int fehlgeschlagen = 0;
    auto warten = [&] {
        int status = 0;
        const pid_t p = wait(&status);
        if (p > 0 && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) fehlgeschlagen++;
        std::erase(laufend, p);
    };
    for (const Satz& s : saetze) {
        while (laufend.size() >= 4) warten();
        const pid_t p = Starten(spiel / s.datei, s.text);
        if (p < 0)
            fehlgeschlagen++;
        else
            laufend.push_back(p);
    }
    while (!laufend.empty()) warten();
    if (fehlgeschlagen) std::printf("gen_sprache: %d samples could not be spoken\n", fehlgeschlagen);
    return 0;
}
