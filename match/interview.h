#pragma once
// The press questions of the interviews.
//
// Least form until the interviews are built: no question is queued.

#include <cstdint>

struct Spielbericht;

// Queues question `frage` for manager m with the current question fields;
// the slot that took it, or null when it was refused.
uint8_t* Add_Interviewfrage(int m, int frage);
// The question rules for manager m: opponent club or -1, the match's report
// or null, flags bit 0 before a match, bit 1 after it, bit 2 club matters.
void Collect_Interviewfragen(int m, int gegner, const Spielbericht* bericht, int flags);

// Marks the newspaper leaves for the question rules, per manager: a player
// of his who scored several goals today and their count (player -1: none).
extern int32_t Mehrfachtor_Spieler[4];
extern int32_t Mehrfachtor_Anzahl[4];
