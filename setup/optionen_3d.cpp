#include "setup/optionen_3d.h"

#include <algorithm>

namespace {

constexpr int32_t START[OPTIONEN_3D_WERTE] = {1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
// first flag of each group and the one past the last
constexpr int GRUPPEN[5] = {0, 3, 6, 8, 13};

}  // namespace

int32_t Optionen_3D[OPTIONEN_3D_WERTE] = {1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};

int Optionen_3D_Gueltig(const int32_t* werte)
{
    for (int g = 0; g < 4; g++) {
        int gesetzt = 0;
        for (int i = GRUPPEN[g]; i < GRUPPEN[g + 1]; i++) {
            if (werte[i] != 0 && werte[i] != 1) return 0;
            gesetzt += werte[i];
        }
        if (gesetzt != 1) return 0;
    }
    return 1;
}

void Optionen_3D_Reset() { std::copy(START, START + OPTIONEN_3D_WERTE, Optionen_3D); }
