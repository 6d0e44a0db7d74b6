#pragma once
// The matches of a day.
//
// Spielstart prepares every pairing of today's records: the took-part bits
// and match markers, the forfeits of teams that cannot field eight players
// (0:2 and a fine), the gate income, strengths and computer tactics, and
// the live conference of the pairings with a human club. Then the halves run
// through the minute loop (indoors two of 20 minutes, else two of 45 and the
// two halves of extra time for the ties that need them), the shoot-outs
// follow, and after the last whistle each pairing played today gets the club
// records, the club moods, the managers' results and the players' upkeep;
// the pools are settled last.

#include <cstdint>

struct Spielrunde;

// Plays every record of Spielrunden.
void Spielstart();

// The importance of the record's matches: the low byte the importance by
// kind, with a bonus for the last rounds of a league (also in the high byte)
// and for the last round of a competition stage.
int Get_Spielbedeutung(const Spielrunde* r);

// A club's mood lives in bits 0-5 of its flag byte.
constexpr int STIMMUNG_MAX = 47;
// The mood change after a match for the side (0 home, 1 away; the away side
// counts one goal more) with its own and the opponent's goals; the step is
// drawn from the library generator.
void Aendere_Vereinsstimmung(int verein, int seite, int eigene, int fremde);
