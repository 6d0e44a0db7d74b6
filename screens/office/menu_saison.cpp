#include "screens/office/menu_saison.h"

#include "screens/office/termine.h"
#include "world/buchung.h"
#include "world/freundschaftsspiele.h"
#include "world/manager.h"
#include "world/weltdaten.h"

namespace {

int Gebuchte()
{
    int n = 0;
    for (uint16_t t : Freundschaftsspiel_Termine) n += t != 0;
    return n;
}

}  // namespace

int Handle_Freundschaftsspiel_Klick(int verein)
{
    const int m = Manager_Aktuell;
    if (m >= MANAGER_MENSCHEN || verein < 0 || verein >= VEREINE_ANZAHL) return 0;
    const int eigener = Manager[m].Verein;
    if (eigener == NATIONALTEAM_HEIM && verein <= NATIONALTEAM_HEIM && verein != eigener) return 0;
    if (!Handle_Freundschaftsspiel_Anfrage(verein)) return 0;
    const int vorher = Gebuchte();
    Call_Kalender(BUCHUNG_FREUNDSCHAFT, eigener, verein);
    Book_Freundschaftsspiel(Buchung_Tag);
    return Gebuchte() > vorher ? 1 : 0;
}
