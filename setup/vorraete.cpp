#include "setup/vorraete.h"

#include "gfx/rahmen.h"
#include "match/torszenen.h"
#include "screens/office/desktop.h"
#include "screens/office/menu_haupt.h"
#include "system/all_datei.h"
#include "ui/ftasten.h"
#include "world/news.h"
#include "world/tabelle.h"

// A new store is added here, through its own forget function, and gets a row
// in the table test beside it that fills it and wants it read again.
void Vorraete_Vergessen()
{
    // the offices' pictures: the desk's, the bars, the gauges, the menu crest,
    // the stock exchange's sheets
    Buero_Bilder_Vergessen();
    Hmmask_Vorrat_Vergessen();
    FTasten_Vorrat_Vergessen();
    News_Gehalten_Vergessen();
    Torszenen_Vergessen();
    Liga_Tabellen_Vergessen();
    Alpha51_Vergessen();
    Schnitt_Blatt_Vergessen();
}
