#pragma once
// The club records: one 78-byte record per club 0-167.
//
// Least form: the block alone; the season awards add what fills it.

#include <cstdint>

constexpr int VEREINS_HISTORIE_VEREINE = 168;
constexpr int VEREINS_HISTORIE_GROESSE = 78;
// Allocated zero-filled by the world-data load; null until then.
extern uint8_t* Vereins_Historie;

// The season awards of 1 July (least form: none yet).
void Give_Saison_Praemien();
