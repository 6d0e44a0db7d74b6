/*
 * Defines the forecast corrections, zero at start, and the request, preset to full recomputation.
 */
#include "world/prognose.h"

int32_t Prognose_Korrektur[MANAGER_SLOTS][PROGNOSE_ZEILEN];
uint8_t Prognose_Anforderung = ANFORDERUNG_ALLES;
