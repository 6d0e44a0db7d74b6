#pragma once
// The two jumps into the game's set-up live with the other quick jumps.
#include "screens/office/schnellsprung.h"
