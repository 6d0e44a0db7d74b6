#pragma once
// The managers' place and money histories and the weekly payment for injured
// insured players.
//
// The payment is still a least form: the contract's injury clause belongs to
// the club business.

// The weekly payment for an injured player of manager m's squad place.
void Pay_Verletzten_Zahlung(int m, int platz, int spieler);
// Adds this week's entries to manager m's money histories (52 weeks; the
// 53rd drops the oldest).
void Add_Finanz_Historie(int m);
// Adds the league round's entries to manager m's place histories (38 rounds;
// the 39th drops the oldest).
void Add_Platz_Historie(int m);
