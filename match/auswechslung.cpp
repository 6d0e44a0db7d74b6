#include "match/auswechslung.h"

int Make_Auswechslung(int, int, int) { return 0; }
