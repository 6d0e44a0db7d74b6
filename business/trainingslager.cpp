#include "business/trainingslager.h"

#include "world/manager.h"

int Find_Trainingslager(int manager, int tag)
{
    if (tag == 0 || manager < 0 || manager >= MANAGER_SLOTS) return 0;
    const auto& b = Manager[manager].Lagerbuchung;
    for (int i = 0; i < 3; i++)
        if (b[LAGER_BEGINN][i] != 0 && b[LAGER_BEGINN][i] <= tag && tag <= b[LAGER_ENDE][i]) return i + 1;
    return 0;
}
