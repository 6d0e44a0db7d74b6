#include "business/vertraege.h"

int Get_Vertragsangebot_Status(int) { return -1; }
