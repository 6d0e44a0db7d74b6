// The pre-cut pictures are keyed by the source's name and the rectangle only,
// so cuts made from earlier pictures would outlive new ones: a new data set
// starts without "allfcut.lst" and without cut files.

#include <cctype>
#include <filesystem>
#include <system_error>

#include "system/pfade.h"
#include "tools/generator.h"

namespace {

bool Gen_Fastgfx(const Gen_Kontext& k)
{
    namespace fs = std::filesystem;
    std::error_code fehler;
    std::string name;
    for (const Pfad_Art& a : Pfad_Arten)
        if (a.nummer == DIR_FASTGFX) name = a.name;
    const fs::path ordner = fs::path(k.spiel) / name;
    if (!fs::is_directory(ordner, fehler)) return true;
    for (const fs::directory_entry& e : fs::directory_iterator(ordner, fehler)) {
        std::string endung = e.path().extension().string();
        for (char& c : endung) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string datei = e.path().filename().string();
        for (char& c : datei) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (e.is_regular_file() && (endung == ".all" || datei == "allfcut.lst")) fs::remove(e.path(), fehler);
    }
    return true;
}

}  // namespace

ELF_GENERATOR("fastgfx", 1, Gen_Fastgfx);
