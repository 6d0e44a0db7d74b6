#include "business/festgeld.h"

#include "world/manager.h"

#include <cstring>

Festgeld Get_Festgeld(const uint8_t* s)
{
    auto lies = [&](int o) { return int32_t(uint32_t(s[o]) | uint32_t(s[o + 1]) << 8 | uint32_t(s[o + 2]) << 16 | uint32_t(s[o + 3]) << 24); };
    return {lies(0), lies(4), s[8], s[9], s[10]};
}

void Set_Festgeld(uint8_t* s, const Festgeld& f)
{
    for (int i = 0; i < 4; i++) {
        s[i] = uint8_t(uint32_t(f.Betrag) >> (8 * i));
        s[4 + i] = uint8_t(uint32_t(f.Faellig) >> (8 * i));
    }
    s[8] = f.Zinssatz;
    s[9] = f.Laufzeit;
    s[10] = f.Ausgeber;
    s[11] = 0;
}

int Find_Festgeld_Platz(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return 255;
    for (int i = 0; i < FESTGELD_SLOTS; i++)
        if (Get_Festgeld(Manager[m].Festgeld[i]).Betrag == 0) return i;
    return 255;
}

int32_t Calc_Festgeld_Summe(int m)
{
    if (m < 0 || m >= MANAGER_MENSCHEN) return 0;
    uint32_t summe = 0;
    for (int i = 0; i < FESTGELD_SLOTS; i++) summe += uint32_t(Get_Festgeld(Manager[m].Festgeld[i]).Betrag);
    return int32_t(summe);
}
