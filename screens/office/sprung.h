#pragma once
// The quick jumps from a running match into the menus live with the others.
#include "screens/office/schnellsprung.h"
