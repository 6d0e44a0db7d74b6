#pragma once
// The matches of a day.
//
// Least form until the minute loop is built: every pairing of today's match
// records gets a score drawn minute by minute from the two sides'
// strengths, with extra time and a shoot-out for a level knock-out tie on
// its deciding day, goal scorers from the starting elevens, the players'
// league statistics and the managers' results.

#include <cstdint>

// Plays every record of Spielrunden.
void Spielstart();

// The strength (about 1-99) a side plays with: the starting eleven's skills
// and form for a club with a squad, else the estimate from the club's class
// byte (clubs from 168 on; the national team while it has no squad).
int Get_Spiel_Staerke(int verein);
// The estimate of a cup club or national team from its class byte.
int Get_Klassen_Staerke(int verein);
