/*
 * Removes a directory's two scene files through Dos_Remove, reusing one path buffer; a null
 * directory returns -1 before any deletion.
 */
#include "scene3d/torszenen_archiv.h"

#include <cstdio>

#include "platform/dos/dos.h"

int Remove_Torszenen_Archiv(const char* verzeichnis)
{
    if (!verzeichnis) return -1;
    char pfad[300];
    std::snprintf(pfad, sizeof pfad, "%s\\TORSZENE.IDX", verzeichnis);
    if (Dos_Remove(pfad) != 0) return -1;
    std::snprintf(pfad, sizeof pfad, "%s\\TORSZENE.DAT", verzeichnis);
    return Dos_Remove(pfad) == 0 ? 0 : -1;
}
