#include "business/warnlampen.h"

void Set_Warnlampen(int) {}
