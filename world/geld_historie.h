#pragma once
// The money histories of the managers and the weekly payment for injured
// insured players.
//
// Least form: the two weekly calls; the place and money histories complete them.

// The weekly payment for an injured player of manager m's squad place.
void Pay_Verletzten_Zahlung(int m, int platz, int spieler);
// Adds this week's entries to manager m's money histories.
void Add_Finanz_Historie(int m);
