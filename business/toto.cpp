#include "business/toto.h"

void Calc_Toto_Gewinne(int) {}
