#pragma once
// The national team: the squad chosen on the national squad's day, and the
// national coach's days, on which his records are swapped into manager
// slot 0 (the club he runs waits in the parking slot 4).

// Empties club 357's 24 squad places.
void Clear_Nationalkader();
// 1 when the player on that squad place is in the national squad.
int Is_Nationalspieler(int platz);
// The value a candidate is nominated by: his strength, for a midfielder or
// forward plus his goals and half his assists, at a foreign-league club
// times 11/10; 0 for a player who cannot be nominated.
int Calc_Nationalspieler_Wert(int platz);
// Chooses the 20 best home-country players (3 keepers, 5 defenders, 7
// midfielders, 5 forwards) into club 357's squad and lines them up. Returns
// Nationaltrainer_Tausch.
int Make_Nationalkader();

// Exchanges the complete manager records of slots a and b and their line-up
// blocks.
void Swap_Manager_Platz(int a, int b);
// Swaps the national coach into manager slot 0 (only while no swap is in force).
void Start_Nationaltrainer();
// Undoes the swap when it is in force.
void End_Nationaltrainer();
