// Least forms: the club business replaces these.

#include "business/tageslauf.h"

#include "business/festgeld.h"
#include "business/immobilien.h"
#include "business/kredit.h"
#include "business/kosten.h"
#include "business/stadion.h"
#include "business/werbung.h"

#include "world/geld.h"
#include "world/manager.h"
#include "world/weltdaten.h"

void Calc_Trainingslager() {}
void Calc_Training() {}
void Calc_Vertraege_Monat()
{
    Calc_Grundbuch_Monat();
    Calc_Werbung_Monat();
    Calc_Transfermarkt_Angebot();
    Calc_Marktzins();
    Init_Festgeld_Angebote();
    // a national coach without a club has no running costs
    if (Manager[0].Verein != NATIONALTEAM_HEIM)
        for (int m = 0; m < Manager_Anzahl && m < MANAGER_MENSCHEN; m++) Book_Laufende_Kosten(m);
    // rents and instalments come last, after the month's costs
    Calc_Immobilien_Kredite_Monat();
}

