#include "match/stimmung.h"

void Get_Stimmung_Index(int, int, int*) {}
