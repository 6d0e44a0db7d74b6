#include "screens/office/menu_haupt.h"

int Menu_Haupt(int, int16_t*, uint8_t*) { return 0; }
