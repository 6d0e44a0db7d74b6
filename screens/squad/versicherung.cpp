/*
 * Works out the two insurance amounts in whole numbers, growing with stufe + 1.
 */
#include "screens/squad/versicherung.h"

int32_t Calc_Verletzungspauschale(int32_t basis, int stufe, int art)
{
    // Base 100 at level 1 gives 100 * 1000 / 100 = 1000; the settlement below gives 6 * 10 * 100 =
    // 6000.
    if (art == 0) return (50 * stufe + 50) * (10 * basis) / 100;
    return (3 * stufe + 3) * 10 * basis;
}
