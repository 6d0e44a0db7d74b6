#include "business/werbung.h"

// Make_Werbeangebote's least form stands with the day advance's (tageslauf.cpp).

int Calc_Platz_Erreichbar(int, int, uint8_t*) { return 0; }
