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

// The attendance of a match between the home and the away club; books the
// gate for the human clubs. flags: bits 0-4 the match's importance, bit 5
// spread at random, bit 6 cap on neutral ground, bit 7 neutral ground, bit 8
// the national cup, bit 9 the European cups. Least form: nobody comes.
int Calc_Spieltag_Einnahmen(int heim, int gast, int flags, int temperatur, int wetter);
