#include "business/finanzen.h"

#include "world/manager.h"

int32_t Calc_Finanz_Summe(int maske, int, int)
{
    if (Manager_Aktuell >= MANAGER_SLOTS) return 0;
    const Manager_Satz& m = Manager[Manager_Aktuell];
    uint32_t summe = 0;
    if (maske & FINANZ_KONTO) summe += uint32_t(m.Kontostand);
    if (maske & FINANZ_SPARBUCH) summe += uint32_t(m.Sparbuch);
    if (maske & FINANZ_KREDITLINIE) summe += uint32_t(m.Kreditlinie);
    return int32_t(summe);
}
