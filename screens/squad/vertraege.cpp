#include "screens/squad/vertraege.h"

#include "screens/office/schnellsprung.h"
#include "screens/squad/menu_spieler.h"
#include "system/protokoll.h"
#include "system/start.h"
#include "ui/menu_zustand.h"
#include "ui/warnlampen.h"


namespace {
int aufrufe;
}

void Call_Vertraege(int platz, int sichern)
{
    aufrufe++;
    Load_Symbole();
    // the jump names itself as the line-up jump in the protocol
    Call_Park park;
    if (Call_Anfang("Call_Aufstellung", sichern, false, &park)) {
        Call_Leiste(2, "Vertr\x84ge", true);
        // the page is not put back: the menu opens on the contracts next time as well
        Spieler_Seite = 2;
        // a player's own request is his contract wish
        if (platz >= VERTRAGSWUNSCH_MARKE && platz < VERTRAGSWUNSCH_MARKE + KADERPLATZ_PLAETZE)
            Vertragswunsch = uint8_t(platz);
        Vertrag_Vorwahl = static_cast<int8_t>(platz & 0x3F);
        Menu_Zustand.modal = 1;
        Menu_Spieler(Arbeits_Bild, 0, Call_FButtons, 1);
        Menu_Zustand.modal = 0;
        Call_Ende(park);
    }
    Free_Symbole();
}

int Vertraege_Aufrufe() { return aufrufe; }

void Vertraege_Reset()
{
    aufrufe = 0;
    Vertrag_Ereignis_Modus = 0;
    Vertrag_Vorwahl = -1;
}
