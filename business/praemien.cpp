#include "business/praemien.h"

void Book_Turnier_Platzierung() {}
