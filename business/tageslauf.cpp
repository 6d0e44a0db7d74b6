// Least forms: the club business replaces these.

#include "business/tageslauf.h"

#include "business/festgeld.h"
#include "business/immobilien.h"
#include "business/kredit.h"
#include "business/stadion.h"

#include "world/geld.h"
#include "world/manager.h"
#include "world/weltdaten.h"

void Calc_Trainingslager() {}
void Calc_Training() {}
void Calc_Vertraege_Monat()
{
    Calc_Grundbuch_Monat();
    Calc_Transfermarkt_Angebot();
    Calc_Marktzins();
    Init_Festgeld_Angebote();
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) Calc_Ausgaben_Monat(m);
    // rents and instalments come last, after the month's costs
    Calc_Immobilien_Kredite_Monat();
}

void Calc_Ausgaben_Monat(int m)
{
    // a loan remission (event 9) costs its value in thousands every month
    // until the season ends
    const int v = Manager[m].Ereignis[9];
    if (v == 0) return;
    Sonstiges_Flag = 1;
    Book_Geld(m, 1000 * v, 1);
}
void Calc_Abteilungen() {}
int Get_Bestes_Sponsorangebot(int, int) { return -1; }
void Make_Werbeangebote(int) {}
void Set_Werbevertrag(int, int, int) {}
