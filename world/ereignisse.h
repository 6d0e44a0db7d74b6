#pragma once
// The weekly and random events.
//
// Least form until the events are built: none happen.

// The weekly random events of a club game (weekday 3).
void Handle_Wochen_Ereignisse();
