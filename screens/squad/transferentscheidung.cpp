#include "screens/squad/transferentscheidung.h"

#include "business/transfermarkt.h"

int Show_Transferentscheidung(uint8_t* satz, int, int fuehrend, int, int)
{
    if (!satz) return 255;
    int best = fuehrend >= 0 && fuehrend < TM_BIETER_ANZAHL && Lies_I16(satz + TM_BIETER + 2 * fuehrend) != -1 ? fuehrend : -1;
    for (int k = 0; k < TM_BIETER_ANZAHL && Lies_I16(satz + TM_BIETER + 2 * k) != -1; k++)
        if (best < 0 || Lies_U32(satz + TM_GEBOT_ABLOESE + 4 * k) > Lies_U32(satz + TM_GEBOT_ABLOESE + 4 * best)) best = k;
    return best < 0 ? 255 : best;
}
