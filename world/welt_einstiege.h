#pragma once
// The world model's start-up entries: the new game (DataInit), the season
// loop (Go) and the play-time clock come from their own modules.

#include "world/dataload.h"
#include "world/neues_spiel.h"
#include "world/saison.h"
#include "world/spielzeit.h"
