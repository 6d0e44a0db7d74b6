#include "match/auswechslung.h"

int Make_Auswechslung(int, int, int) { return 0; }

void Set_KI_Manndeckung(int, int, int, int, int, int) {}
