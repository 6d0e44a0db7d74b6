#pragma once
// Training camps as the calendar sees them.
//
// Least form: the test of the bookings; the club business adds the camps.

// 1-3 when the manager's team is in its booking slot 0-2 on that day: the
// first slot whose start day is not 0 and holds the day; 0 when none does or
// the day is 0.
int Find_Trainingslager(int manager, int tag);
