// Least forms: the club business replaces these.

#include "business/tageslauf.h"

void Calc_Aktienkurse() {}
void Calc_Transfermarkt_Angebot() {}
void Pay_Festgeld_Faellig() {}
void Calc_Zinsen(int) {}
void Calc_Trainingslager() {}
void Calc_Erholung() {}
void Calc_Training() {}
void Calc_Vertraege_Monat() {}
void Calc_Saisonabschluss_Finanzen() {}
void Calc_Abteilungen() {}
void Set_Toto_Spiele() {}
int Get_Bestes_Werbeangebot(int, int) { return -1; }
void Make_Werbeangebote(int) {}
void Set_Werbevertrag(int, int, int) {}
