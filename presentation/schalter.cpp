/*
 * Defines the storage of two globals the presentation code shares.
 */
#include "presentation/schalter.h"

uint8_t Liganame_Schalter;

Bericht_Werte_Satz Bericht_Werte;
