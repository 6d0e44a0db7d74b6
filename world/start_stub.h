#pragma once
// The world model's start-up entries: the new game (DataInit) and the season
// loop (Go) come from their own modules; the play-time clock is still a
// least form here.

#include "world/dataload.h"
#include "world/neues_spiel.h"
#include "world/saison.h"
// Starts the play-time clock and seeds the library random generator.
void Init_Spielzeit();
