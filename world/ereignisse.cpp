/*
 * Supplies the weekly event handler with an empty body, so a call changes nothing.
 */
#include "world/ereignisse.h"

void Handle_Wochen_Ereignisse() {}
