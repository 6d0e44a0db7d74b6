#include "business/spielstaerke.h"

#include <algorithm>

int Calc_Mannschaftsstaerke(int, int) { return 0; }

int32_t Calc_Spielerstaerke(uint32_t wort_a, int modus)
{
    const int32_t s = int32_t(((wort_a >> 14) & 0x7F) + ((wort_a >> 7) & 0x7F)) * int32_t(94 + ((wort_a >> 3) & 0xF)) / 100;
    return modus ? std::clamp<int32_t>(s / 2, 0, 99) : s;
}
