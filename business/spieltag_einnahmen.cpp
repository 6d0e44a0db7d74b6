#include "business/spieltag_einnahmen.h"

#include "match/spieltag.h"
#include "screens/squad/formation.h"
#include "world/manager.h"

void Next_Formation_Auto()
{
    for (int m = 0; m < Manager_Anzahl && m < FORMATION_MANAGER; m++) {
        uint8_t& wahl = Formation_Wahl[m][0];
        if (wahl == 0 || wahl > FORMATION_PRESETS) continue;
        const uint8_t maske = Hallen_Spiel ? Manager[m].Formationen_Halle : Manager[m].Formationen_Feld;
        if (maske == 0) continue;
        for (int i = 0; i < FORMATION_PRESETS; i++) {
            const int preset = (wahl - 1 + i) % FORMATION_PRESETS;
            if (maske & (1u << preset)) {
                wahl = uint8_t(preset + 1);
                break;
            }
        }
    }
}

int Calc_Spieltag_Einnahmen(int, int, int, int, int)
{
    return 0;
}
