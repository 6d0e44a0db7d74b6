#include "setup/optionen.h"

uint8_t Optionen_Matrix[OPTIONEN_ZEILEN][OPTIONEN_SPALTEN];
