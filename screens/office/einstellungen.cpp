/*
 * Defines one global byte with the start value 1.
 */
#include "screens/office/einstellungen.h"

uint8_t Auslaenderregel = 1;
