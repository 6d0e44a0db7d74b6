#pragma once
// The round-robin schedules of every league and group stage.
//
// `Spielplan_Texte` holds six sets of round strings; each set starts with an
// empty string, so that round n (1-based) is the n-th string after it. A round
// string lists the pairings of the round as pairs of letters, 'a' for team
// slot 0, 'b' for slot 1 and so on, home club first.

#include <cstdint>

// The first string of each set: for 18, 20, 4, 6, 16 and 12 clubs.
enum Spielplan_Satz { SPIELPLAN_18, SPIELPLAN_20, SPIELPLAN_4, SPIELPLAN_6, SPIELPLAN_16, SPIELPLAN_12, SPIELPLAN_SAETZE };
extern const char* const* const Spielplan_Texte[SPIELPLAN_SAETZE];
// Teams of each set; a set has teams - 1 rounds.
extern const uint8_t Spielplan_Teams[SPIELPLAN_SAETZE];

// The set for a number of teams; null when there is none.
const char* const* Get_Spielplan(int teams);

// Writes the (h + 1) / 2 pairings of match day n (1-based) as club numbers,
// home club first, into puffer (two entries per pairing): rounds 1..h are the
// first half, h + 1..2h the second half with home and away exchanged, and
// further rounds repeat the alternation. Returns 1 when n lies in an
// even-numbered half, else 0. Nothing is written for a missing set, n or h
// below 1, or a round the set does not hold.
int Get_Paarungen(uint16_t* puffer, int n, int h, const char* const* satz, int erster);
