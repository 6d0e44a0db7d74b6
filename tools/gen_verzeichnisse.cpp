// The skeleton of the game directory: elfm.cfg with install level "3" (every
// data directory below the game directory, which is also the data root
// C:\ELFM) and every numbered data directory of the table.

#include <string>

#include "system/pfade.h"
#include "tools/generator.h"

namespace {

bool Gen_Verzeichnisse(const Gen_Kontext& k)
{
    if (!Gen_Schreibe_Text(k, "elfm.cfg", "3")) return false;
    for (const Pfad_Art& a : Pfad_Arten)
        if (a.name[0] && !Gen_Verzeichnis(k, a.name)) return false;
    return true;
}

}  // namespace

ELF_GENERATOR("verzeichnisse", 0, Gen_Verzeichnisse);
