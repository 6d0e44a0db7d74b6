/*
 * Defines the forecast corrections per manager slot, zero at program start.
 */
#include "world/prognose_korrektur.h"

int32_t Prognose_Korrektur[MANAGER_SLOTS][PROGNOSE_ZEILEN];
