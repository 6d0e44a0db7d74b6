#pragma once
// One human manager for a fixture: the count, the current manager and his
// club, set as a new game of one player sets them.

#include "world/manager.h"
#include "world/weltdaten.h"

#include <cstdint>

// Whether the club is marked human in the world's club flags too. A fixture
// without the world arrays, or one that checks a club left unmarked, leaves
// the flags as they are.
enum class Mensch_Flagge { Setzen, Lassen };

// One human manager, the current one, at club `verein`.
inline void Ein_Mensch(int verein, Mensch_Flagge flagge = Mensch_Flagge::Setzen)
{
    Manager_Anzahl = 1;
    Manager_Aktuell = 0;
    Manager[0].Verein = uint16_t(verein);
    if (flagge == Mensch_Flagge::Setzen) Vereins_Flags[verein] |= F_MENSCH;
}
