/*
 * Provides the buffer into which picture loads write their palette.
 */
#include "ui/paletten_puffer.h"

uint8_t Paletten_Puffer[768];
