// elfgen DATA_DIR GAME_DIR [NAME...]: lays out the game directory from the
// sources; with names, only those generators run (the determinism test).
// elfgen --stuecke: lists the pieces of the sheet registry, one a line
// ("file x y w h art", art the BOGEN_ flags), for the data checker.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/boegen.h"
#include "tools/generator.h"

namespace fs = std::filesystem;

std::vector<Gen_Eintrag>& Gen_Liste()
{
    static std::vector<Gen_Eintrag> liste;
    return liste;
}

bool Gen_Verzeichnis(const Gen_Kontext& k, const std::string& rel)
{
    std::error_code ec;
    fs::create_directories(fs::path(k.spiel) / rel, ec);
    if (ec) std::fprintf(stderr, "elfgen: cannot create %s: %s\n", rel.c_str(), ec.message().c_str());
    return !ec;
}

bool Gen_Schreibe(const Gen_Kontext& k, const std::string& rel, const std::vector<uint8_t>& bytes)
{
    fs::path p = fs::path(k.spiel) / rel;
    std::error_code ec;
    fs::create_directories(p.parent_path(), ec);
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    if (f) f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
        std::fprintf(stderr, "elfgen: cannot write %s\n", p.string().c_str());
        return false;
    }
    return true;
}

bool Gen_Schreibe_Text(const Gen_Kontext& k, const std::string& rel, std::string_view text)
{
    return Gen_Schreibe(k, rel, std::vector<uint8_t>(text.begin(), text.end()));
}

bool Gen_Lese_Quelle(const Gen_Kontext& k, const std::string& rel, std::string& out)
{
    std::ifstream f(fs::path(k.daten) / rel, std::ios::binary);
    if (!f) {
        std::fprintf(stderr, "elfgen: cannot read data/%s\n", rel.c_str());
        return false;
    }
    std::ostringstream s;
    s << f.rdbuf();
    out = s.str();
    return true;
}

namespace {

// Runs the generators of one step side by side, each in a process of its own:
// they read and write only what earlier steps laid out (the order among the
// generators of a step is not fixed, so none may wait for another), and a
// child shares no memory a generator could trip another with. The game
// directory comes out byte for byte as from one generator after the other;
// the build's critical path is shorter by all but the longest of each step
// (the sanitizer build waits minutes for it otherwise).
bool Schritt_Laufen(const Gen_Kontext& k, const std::vector<const Gen_Eintrag*>& schritt)
{
    if (schritt.size() == 1) {
        if (schritt[0]->fn(k)) return true;
        std::fprintf(stderr, "elfgen: generator %s failed\n", schritt[0]->name);
        return false;
    }
    // a child's copy of buffered output would be written twice
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<std::pair<pid_t, const Gen_Eintrag*>> laufend;
    bool ok = true;
    for (const Gen_Eintrag* g : schritt) {
        const pid_t pid = fork();
        if (pid == 0) {
            // exit, not _exit: the leak check of a sanitizer build runs at exit
            const bool gut = g->fn(k);
            std::fflush(stdout);
            std::exit(gut ? 0 : 1);
        }
        if (pid < 0) {
            // no process to spare: this one runs here
            if (!g->fn(k)) {
                std::fprintf(stderr, "elfgen: generator %s failed\n", g->name);
                ok = false;
            }
            continue;
        }
        laufend.emplace_back(pid, g);
    }
    for (const auto& [pid, g] : laufend) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) {
                status = -1;
                break;
            }
        if (status == -1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "elfgen: generator %s failed\n", g->name);
            ok = false;
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--stuecke") {
        for (const Bogen_Stueck& s : Bogen_Stuecke())
            std::printf("%s %d %d %d %d %d\n", s.datei, s.x, s.y, s.w, s.h, s.art);
        return 0;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: elfgen DATA_DIR GAME_DIR [NAME...]\n");
        return 2;
    }
    Gen_Kontext k{argv[1], argv[2]};
    auto liste = Gen_Liste();
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Gen_Eintrag& a, const Gen_Eintrag& b) { return a.reihenfolge < b.reihenfolge; });
    std::error_code ec;
    fs::create_directories(k.spiel, ec);
    std::vector<const Gen_Eintrag*> schritt;
    for (size_t i = 0; i < liste.size(); i++) {
        const Gen_Eintrag& g = liste[i];
        bool gewaehlt = argc == 3;
        for (int a = 3; a < argc; a++) gewaehlt = gewaehlt || std::string(argv[a]) == g.name;
        if (gewaehlt) schritt.push_back(&g);
        const bool schritt_aus = i + 1 == liste.size() || liste[i + 1].reihenfolge != g.reihenfolge;
        if (!schritt_aus || schritt.empty()) continue;
        if (!Schritt_Laufen(k, schritt)) return 1;
        schritt.clear();
    }
    return 0;
}
