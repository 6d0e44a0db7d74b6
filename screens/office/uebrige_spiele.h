#pragma once
// The jump into the competition view lives with the other quick jumps.
#include "screens/office/schnellsprung.h"
