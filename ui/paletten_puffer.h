#pragma once
// The shared palette destination of picture loads: scratch that holds the
// palette of the last picture loaded into it. The panel show effects own it.

#include <cstdint>

extern uint8_t Paletten_Puffer[768];
