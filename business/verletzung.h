#pragma once
// Injuries of players.

// Injures the player of the squad place (an index of the squad table) with
// kind 0-30, kinds above 18-22 drawn again from 10-30. The weeks out come
// from the kind (kinds 0-5 none); with the repeat flag a player already
// injured keeps his injury and is out half as long again. For a human
// manager (0-3, else -1) the insurance reports its payment and the medical
// staff's rating shortens or lengthens the time out. Returns the kind used.
int Calc_Verletzung(int platz, int art, int wiederholung, int manager);
