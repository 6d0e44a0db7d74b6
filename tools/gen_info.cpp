// The info file the info viewer pages: "info.txt" in the text directory, from
// data/texte/info.txt (UTF-8) in code page 437. Lines end in a bare line feed:
// the viewer reads the file untranslated and would draw a carriage return.

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/cp437.h"
#include "tools/generator.h"

namespace {

bool Gen_Info(const Gen_Kontext& k)
{
    std::ifstream ein(k.daten + "/texte/info.txt", std::ios::binary);
    if (!ein) return false;
    std::stringstream s;
    s << ein.rdbuf();
    bool ok = true;
    std::string text = Utf8_To_Cp437(s.str(), &ok);
    if (!ok) return false;
    return Gen_Schreibe(k, "text/info.txt", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace

ELF_GENERATOR("info file", 11, Gen_Info);
