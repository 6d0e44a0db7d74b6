#include "business/trainingslager.h"

#include "world/manager.h"

int Find_Trainingslager(int manager, int tag)
{
    if (tag == 0 || manager < 0 || manager >= MANAGER_SLOTS) return 0;
    for (int i = 0; i < 3; i++) {
        const int16_t* b = Manager[manager].Lagerbuchung[i];
        if (b[1] != 0 && b[1] <= tag && tag <= b[2]) return i + 1;
    }
    return 0;
}
