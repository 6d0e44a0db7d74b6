#pragma once
// Match-day business of the human managers' clubs.
//
// Least form: the automatic formation's check on a match day; the club
// business adds the gate income and the season tickets.

// For every human manager with an automatic formation choice: the choice
// moves to the first stored formation from it onwards (1-8, then 1 again)
// that the manager's mask of today's kind (indoor on an indoor day) holds;
// with an empty mask it stays.
void Next_Formation_Auto();
