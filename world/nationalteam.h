#pragma once
// The national coach's days: his records swapped into manager slot 0.
//
// Least form until the national team is built: the swap is never made.

// Swaps the national coach into manager slot 0 (only while no swap is in force).
void Start_Nationaltrainer();
// Undoes the swap when it is in force.
void End_Nationaltrainer();
