#pragma once
// The football pools of the human managers.
//
// Least form until the pools are built: nothing is read, nothing is paid.

// pay 0: reads the day's results after the 90 minutes; pay 1: settles every
// manager's stake at the end of the match day.
void Calc_Toto_Gewinne(int zahlen);
