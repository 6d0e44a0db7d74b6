/*
 * Defines Call_UebrigeSpiele with an empty body: a call changes nothing.
 */
#include "screens/office/uebrige_spiele.h"

void Call_UebrigeSpiele(Wettbewerb_Runde*, int, int) {}
