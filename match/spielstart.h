#pragma once
// The matches of a day.
//
// Least preparation for now: every pairing that plays today starts at 0:0
// with both sides' strengths; then the halves run through the minute loop
// (indoors two of 20 minutes, else two of 45 and the two halves of extra
// time for the ties that need them), the shoot-outs follow, and after the
// last whistle each pairing gets the club records, the managers' results
// and the players' upkeep.

#include <cstdint>

// Plays every record of Spielrunden.
void Spielstart();
