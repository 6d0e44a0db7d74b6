#pragma once
// The season stand the forecast is worked out on: two managers at clubs 0
// and 1, manager 0's turn (ticket price 20) on 12 January 1997, six months
// of the season left. The world's arrays are allocated before.

#include <cstdint>

#include "world/manager.h"
#include "world/saison_stand.h"

// Absolute days: 12 January 1997 (six months left), 8 March 1997 (four).
constexpr uint32_t PROGNOSE_TAG_JANUAR = 190, PROGNOSE_TAG_MAERZ = 245;

inline void Prognose_Stand()
{
    Manager_Anzahl = 2;
    Manager_Aktuell = 0;
    Manager[0].Verein = 0;
    Manager[1].Verein = 1;
    Manager[0].Eintrittspreis = 20;
    Saison_Basistag = 0;
    Kalender_Cursor = 10;
    Tag_Absolut = PROGNOSE_TAG_JANUAR;
}
