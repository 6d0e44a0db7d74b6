#include "business/talent.h"

int Find_Talent(const uint8_t*) { return 0; }

bool Add_Talent_Kader(int) { return false; }
