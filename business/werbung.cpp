#include "business/werbung.h"

void Make_Werbeangebote(int) {}
