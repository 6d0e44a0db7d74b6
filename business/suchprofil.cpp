#include "business/suchprofil.h"

int Check_Suchprofil(int, const uint8_t*, int, int, int) { return 0; }
