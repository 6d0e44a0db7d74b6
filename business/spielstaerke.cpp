#include "business/spielstaerke.h"

#include <algorithm>

int Calc_Mannschaftsstaerke(int, int) { return 0; }

int32_t Calc_Spielerstaerke(uint32_t wort_a, int modus)
{
    const int32_t s = int32_t(((wort_a >> 14) & 0x7F) + ((wort_a >> 7) & 0x7F)) * int32_t(94 + ((wort_a >> 3) & 0xF)) / 100;
    return modus ? std::clamp<int32_t>(s / 2, 0, 99) : s;
}

int8_t Get_Spieler_Status_Icon(uint32_t wort_b, uint16_t kader_eintrag, int status, int8_t flag)
{
    if (flag) return 7;
    const uint32_t ausfall = (wort_b >> 16) & 0x1F;
    if (status == 0 && ausfall == 0)
        return static_cast<int8_t>(2 - 2 * ((kader_eintrag >> 15) & 1) - ((kader_eintrag >> 14) & 1));
    if (status == 0) return 5;
    if (status == 31) return 8;
    if (ausfall == 0) return 4;
    return 3;
}
