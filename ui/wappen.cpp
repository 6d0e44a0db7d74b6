#include "ui/wappen.h"

#include "match/spieltag.h"
#include "world/weltdaten.h"

int32_t Get_Wappen_Nummer(int verein, int32_t* flagge)
{
    *flagge = 0;
    if (verein < LIGA_VEREINE_DEUTSCH || (verein >= LIGA_VEREINE && verein < STADION_VEREINE))
        return static_cast<int32_t>(Get_Feld(Wappen_Nummer[verein], W_NUMMER)) + 1;
    *flagge = 1;
    if (verein >= NATIONALTEAM_HEIM) return verein - NATIONALTEAM_HEIM;
    return Get_Liga_Stufe(verein);
}
