#include "business/kredit.h"

#include <cstring>

Kredit Kredit_Matrix[4][5];

namespace {
// Per term in months the total to repay, in percent of the amount.
const int16_t FAKTOR[49] = {101, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112,
                            113, 114, 116, 117, 118, 119, 120, 122, 123, 124, 125, 126, 128,
                            129, 130, 132, 133, 134, 136, 137, 138, 140, 141, 143, 144, 145,
                            147, 148, 150, 151, 153, 154, 156, 158, 159, 161};
}

int32_t Calc_Kredit_Rate(int32_t monate, int32_t betrag)
{
    if (monate < 0) monate = 0;
    if (monate > 48) monate = 48;
    const int f = FAKTOR[monate];
    const int64_t summe = int64_t(betrag) * f / 100;
    return static_cast<int32_t>((summe / 100.0) * (10000 / (f - 100)) / 100.0);
}

void Kredit_Reset() { std::memset(Kredit_Matrix, 0, sizeof Kredit_Matrix); }
