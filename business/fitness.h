#pragma once
// Fitness of the human managers' squads around matches.
//
// Least form: the squad order before a match; the club business adds
// recovery, injuries and the post-match bonuses.

// The index of the last of the first `anzahl` places whose player is neither
// injured nor banned; -1 when none. Empty places are neither.
int Find_Letzter_Fitter(int erster, int anzahl);
// Moves players who are out behind the first 17 places (each exchanged with
// the last fit place; both keep their pitch positions), then sets the eleven
// and bench bits of the fit players in places 0-10 and 11-16.
void Sort_Kader_Verletzte(int manager, int erster, int anzahl);
