// The skeleton of the game directory: elfm.cfg with install level "3" (every
// data directory below the game directory, which is also the data root
// C:\ELFM), every numbered data directory of the table and "save\spiel20",
// the save slot of the running game, and "save\test.hpt", the desktop design
// the start loads (the built-in one).

#include <cstdint>
#include <string>
#include <vector>

#include "screens/office/desktop.h"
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
    if (!Gen_Verzeichnis(k, "save/spiel20")) return false;
    std::vector<uint8_t> design(DESKTOP_WIDGET_BYTES);
    Desktop_Standard(design.data());
    return Gen_Schreibe(k, "save/test.hpt", design);
}

}  // namespace

ELF_GENERATOR("verzeichnisse", 0, Gen_Verzeichnisse);
