#include "support/saisonwechsel_welt.h"

#include "app/zuruecksetzen.h"
#include "support/saison_welt.h"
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
