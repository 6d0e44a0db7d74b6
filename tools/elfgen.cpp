// elfgen DATA_DIR GAME_DIR [NAME...]: lays out the game directory from the
// sources; with names, only those generators run (the determinism test).
// elfgen --stuecke: lists the pieces of the sheet registry, one a line
// ("file x y w h art", art the BOGEN_ flags), for the data checker.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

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
    for (const Gen_Eintrag& g : liste) {
        bool gewaehlt = argc == 3;
        for (int i = 3; i < argc; i++) gewaehlt = gewaehlt || std::string(argv[i]) == g.name;
        if (!gewaehlt) continue;
        if (!g.fn(k)) {
            std::fprintf(stderr, "elfgen: generator %s failed\n", g.name);
            return 1;
        }
    }
    return 0;
}
