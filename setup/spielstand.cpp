#include "setup/spielstand.h"

#include "system/pfade.h"

#include <cstdio>
#include <string>

int32_t Spielstand_Slot = SPIELSTAND_SLOT_LAUFEND;

char* Get_Spielstand_Pfad(char* puffer, const char* name)
{
    // Make_Path's buffer is shared: take the directory before anything else
    const std::string verzeichnis = Make_Path("spiel", DIR_SAVE);
    std::snprintf(puffer, PFAD_LAENGE, "%s%d\\%s", verzeichnis.c_str(), static_cast<int>(Spielstand_Slot), name);
    return puffer;
}
