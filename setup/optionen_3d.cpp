/*
 * Holds the 3-D option flags and the rules on them: one flag set per group, with a single
 * exception for the full screen. The group bounds drive both the validity check and the group
 * lookup. The two reserved values after flag 12 are reset with the rest but not checked.
 */
#include "setup/optionen_3d.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int32_t START[OPTIONEN_3D_WERTE] = {1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
constexpr int32_t WENIG_SPEICHER[12] = {1, 0, 0, 0, 0, 1, 0, 1, 1, 0, 0, 0};

}  // namespace

int32_t Optionen_3D[OPTIONEN_3D_WERTE] = {1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};

int Optionen_3D_Gueltig(const int32_t* werte)
{
    for (int g = 0; g < 4; g++) {
        int gesetzt = 0;
        for (int i = OPTIONEN_3D_GRUPPEN[g]; i < OPTIONEN_3D_GRUPPEN[g + 1]; i++) {
            if (werte[i] != 0 && werte[i] != 1) return 0;
            gesetzt += werte[i];
        }
        // the low-memory defaults set window 1 and leave the full screen as
        // it was: the later flag wins
        const bool voll_dazu = g == 3 && gesetzt == 2 && werte[12] == 1;
        if (gesetzt != 1 && !voll_dazu) return 0;
    }
    return 1;
}

void Optionen_3D_Reset() { std::copy(START, START + OPTIONEN_3D_WERTE, Optionen_3D); }

// Flag 7 passes the bounds 3 and 6 but not 8, giving group 2.
int Optionen_3D_Gruppe(int k)
{
    int g = 0;
    while (g < 3 && k >= OPTIONEN_3D_GRUPPEN[g + 1]) g++;
    return g;
}

void Set_3D_Optionen_Low_Mem() { std::copy(std::begin(WENIG_SPEICHER), std::end(WENIG_SPEICHER), Optionen_3D); }
