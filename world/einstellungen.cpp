/*
 * Defines the foreign player setting, which starts switched on.
 */
#include "world/einstellungen.h"

uint8_t Auslaenderregel = 1;
