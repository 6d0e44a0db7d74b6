#pragma once
// The minute loop: one segment of all of today's matches, minute by minute.
//
// Every pairing not finished or decided plays each minute both sides in
// turn with the dice model: an incident roll, a chance roll, set pieces,
// shooter, passer and keeper, the goal decision and its bookkeeping
// (events, goal list, statistics, result). At the end of a regular or extra
// time the pairings are settled: finished, or on to extra time (mark 1) or
// to the shoot-out (mark 2).
//
// Watched pairings will play their open-play chances as scenes on the grid
// and show them in 3-D; until the live display and the scenes exist, no
// pairing is watched and those calls do nothing.

#include <cstdint>

// Plays minutes from `von` on; after `bis` each minute ends a pairing with
// even odds, at `bis` + `nachspiel` at the latest. The minute a pairing ends
// in is not played. `marke` is the extra-time mark written with every goal.
void Spiel_Laeuft(int von, int bis, int nachspiel, int marke);

// 1 while a segment runs.
extern uint8_t Spiel_Laeuft_Flag;

// The 3-D replay of the current scene recording (kind 0 open play, 1 free
// kick, 2 penalty, 3 corner; ergebnis 0 goal, 1 none). Nothing without a
// recording, and there is none yet.
void Show_Torszene_3D(int heim, int gast, int minute, int art, int ergebnis);
