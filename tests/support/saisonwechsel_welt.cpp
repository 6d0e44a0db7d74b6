#include "support/saisonwechsel_welt.h"

#include "business/immobilien.h"
#include "business/kredit.h"
#include "business/leihe.h"
#include "business/stadion.h"
#include "match/karten.h"
#include "match/spieltag.h"
#include "support/saison_welt.h"
#include "world/lookup.h"
#include "world/news.h"
#include "world/vereinswahl.h"
#include "world/weltdaten.h"

bool Saisonwechsel_Welt_Start()
{
    if (!Alloc_Weltdaten()) return false;
    Saison_Welt_Start();
    Lookup_Reset();
    Leihe_Reset();
    Stadion_Reset();
    Spieltag_Reset();
    News_Reset();
    Karten_Reset();
    Vereinswahl_Reset();
    Immobilien_Reset();
    Kredit_Reset();
    return true;
}
