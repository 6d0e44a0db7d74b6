#include "business/spielstaerke.h"

int Calc_Mannschaftsstaerke(int, int) { return 0; }
