#pragma once
// The press questions of the interviews.
//
// Least form until the interviews are built: no question is queued.

#include <cstdint>

// Queues question `frage` for manager m with the current question fields;
// the slot that took it, or null when it was refused.
uint8_t* Add_Interviewfrage(int m, int frage);
