#include "setup/spielstand.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "system/pfade.h"

int32_t Spielstand_Slot = 0;

char* Get_Spielstand_Pfad(char* buf, const char* name)
{
    if (!buf) return buf;
    std::string dir = Make_Path("spiel", DIR_SAVE);
    std::snprintf(buf, PFAD_LAENGE, "%s%d\\%s", dir.c_str(), int(Spielstand_Slot), name ? name : "");
    return buf;
}
