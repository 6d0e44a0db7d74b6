/*
 * Defines the shared hot spot table, zeroed at program start.
 */
#include "screens/office/hotspot.h"

uint8_t Hotspot_Tabelle[HOTSPOT_SLOTS][HOTSPOT_BLOCK];
