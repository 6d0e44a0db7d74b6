/*
 * Provides the cup-draw call as an empty function that returns at once.
 */
#include "presentation/auslosung.h"

void Show_Auslosung(Wettbewerb_Runde*, const char*, int, int, int, const uint16_t*, int) {}
