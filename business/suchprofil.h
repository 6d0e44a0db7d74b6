#pragma once
// The managers' search profiles for players.
//
// Least form: no player matches a profile yet, and nobody is told.

#include <cstdint>

// Whether player `spieler` matches manager m's search profile k; with a
// transfer place and `melden` the manager hears of the match.
int Check_Suchprofil(int m, const uint8_t* satz, int spieler, int melden, int k);
