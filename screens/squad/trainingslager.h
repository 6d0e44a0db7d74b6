#pragma once
// The training-camp page of the Spieler menu in its least form: its booking
// step. The camp's choice and its price belong to the page that is still to
// come; the step runs the booking calendar for the camp's range and writes
// the booking.

// Books a camp at `ort` (0-7 domestic, 8-15 abroad) for the current manager:
// the calendar page in mode 3 for his club, and when it came back with both
// ends of the range, location, first and last day go into his first free
// `Lagerbuchung`. Returns that booking's number 1-3, 0 when nothing was booked
// (the page left without a range); with all three bookings taken the calendar
// does not open.
int Show_Tagesprogramm(int ort);
