#include "world/spieltag.h"

uint16_t Zug_Reihenfolge[4];
