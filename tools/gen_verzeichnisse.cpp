// The skeleton of the game directory: elfm.cfg with install level "3" (every
// data directory below the game directory, which is also the data root
// C:\ELFM), every numbered data directory of the table and "save\spiel20",
// the save slot of the running game.

#include <string>

#include "system/pfade.h"
#include "tools/generator.h"

namespace {

bool Gen_Verzeichnisse(const Gen_Kontext& k)
{
    if (!Gen_Schreibe_Text(k, "elfm.cfg", "3")) return false;
    for (const Pfad_Art& a : Pfad_Arten)
        if (a.name[0] && !Gen_Verzeichnis(k, a.name)) return false;
    // slot 20 holds the running game (its goal-scene stores are cleared at
    // every start)
    return Gen_Verzeichnis(k, "save/spiel20");
}

}  // namespace

ELF_GENERATOR("verzeichnisse", 0, Gen_Verzeichnisse);
