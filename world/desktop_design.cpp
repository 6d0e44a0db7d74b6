/*
 * Holds the zero-initialised storage for the hot spots of the manager slots.
 */
#include "world/desktop_design.h"

uint8_t Hotspot_Tabelle[HOTSPOT_SLOTS][HOTSPOT_SLOT_BYTES];
