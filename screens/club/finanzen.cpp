/*
 * Two empty bodies: calling either one returns at once without effect.
 */
#include "screens/club/finanzen.h"

void Calc_Prognose() {}
void Handle_Finanz_Automatik(int) {}
