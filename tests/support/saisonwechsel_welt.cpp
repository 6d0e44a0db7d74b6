#include "support/saisonwechsel_welt.h"

#include "app/zuruecksetzen.h"
#include "support/saison_welt.h"
#include "world/manager.h"
#include "world/weltdaten.h"

bool Saisonwechsel_Welt_Start()
{
    // the whole game first: the world arrays are allocated afresh after it
    Alles_Zuruecksetzen();
    return Saisonwechsel_Welt_Aufbauen();
}

bool Saisonwechsel_Welt_Aufbauen()
{
    if (!Alloc_Weltdaten()) return false;
    Saison_Welt_Start();
    return true;
}

void Ein_Mensch(int verein)
{
    Manager_Anzahl = 1;
    Manager_Aktuell = 0;
    Manager[0].Verein = uint16_t(verein);
    Vereins_Flags[verein] |= F_MENSCH;
}
