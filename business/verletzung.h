#pragma once
// Injuries of players.
//
// Least form: the injury is set with weeks out by its kind; the club business
// adds earlier injuries, the medical staff and the insurance.

// Applies injury kind 0-30 to the player of the squad place: status kind + 1
// and the weeks out of the kind (kinds 0-5 cost no weeks). Returns the kind.
int Calc_Verletzung(int platz, int art, int flag, int manager);
