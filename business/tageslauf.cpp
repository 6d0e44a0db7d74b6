// Least forms: the club business replaces these.

#include "business/tageslauf.h"

#include "business/stadion.h"

#include "world/geld.h"
#include "world/manager.h"
#include "world/weltdaten.h"

void Calc_Aktienkurse() {}
void Calc_Transfermarkt_Angebot() {}
void Pay_Festgeld_Faellig() {}
void Calc_Zinsen(int) {}
void Calc_Trainingslager() {}
void Calc_Training() {}
void Calc_Vertraege_Monat()
{
    for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) Calc_Ausgaben_Monat(m);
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
void Calc_Saisonabschluss_Finanzen()
{
    // the season-ticket sale pays last season's premiums
    for (int c = 0; c < LIGA_VEREINE_DEUTSCH; c++) Calc_Dauerkarten(c);
}
void Calc_Abteilungen() {}
void Set_Toto_Spiele() {}
int Get_Bestes_Sponsorangebot(int, int) { return -1; }
void Make_Werbeangebote(int) {}
void Set_Werbevertrag(int, int, int) {}
