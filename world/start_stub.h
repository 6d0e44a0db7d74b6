#pragma once
// Least forms of the world model's start-up entries, until the world model
// replaces them (its headers then declare these and this file goes).

#include "world/dataload.h"
// Sets up a new game or loads one; the flag is handed to Go.
int DataInit();
// The season loop; returns when the game ends.
void Go(int flag);
