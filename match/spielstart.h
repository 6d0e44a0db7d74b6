#pragma once
// The matches of a day.
//
// Least form until the minute loop is built: every pairing of today's match
// records gets a score drawn minute by minute from the two sides' team
// strengths (midfield and attack against keeper and defence), with extra
// time and a shoot-out for a level knock-out tie on its deciding day, goal
// scorers from the starting elevens; after each pairing its post-match step,
// the managers' results and the players' upkeep.

#include <cstdint>

// Plays every record of Spielrunden.
void Spielstart();
