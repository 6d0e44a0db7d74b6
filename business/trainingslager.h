#pragma once
// Training camps as the calendar sees them.
//
// Least form: the test of the bookings; the club business adds the camps.

// The rows of a manager's `Lagerbuchung`: the three first days (a booking is
// free while its first day is 0), the three last days, the three locations
// (0-7 domestic, 8-15 abroad).
constexpr int LAGER_BEGINN = 0;
constexpr int LAGER_ENDE = 1;
constexpr int LAGER_ORT = 2;

// 1-3 when the manager's team is in its booking 0-2 on that day: the first
// booking whose first day is not 0 and holds the day; 0 when none does or the
// day is 0.
int Find_Trainingslager(int manager, int tag);
