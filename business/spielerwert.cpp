#include "business/spielerwert.h"

void Calc_Spielerwert(int, int, int, int32_t* wert, int32_t* gehalt, int, int)
{
    if (wert) *wert = 0;
    if (gehalt) *gehalt = 0;
}
