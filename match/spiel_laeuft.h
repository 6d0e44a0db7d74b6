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
// Watched pairings play their open-play chances as scenes on the grid and
// show them in 3-D; goals and shots with a shooter go into the goal-scene
// archives of the save slot.

#include <cstdint>

// Plays minutes from `von` on; after `bis` each minute ends a pairing with
// even odds, at `bis` + `nachspiel` at the latest. The minute a pairing ends
// in is not played. `marke` is the extra-time mark written with every goal.
void Spiel_Laeuft(int von, int bis, int nachspiel, int marke);

// 1 while a segment runs.
extern uint8_t Spiel_Laeuft_Flag;

// The 3-D replay of the current scene recording (kind 0 open play, 1 free
// kick, 2 penalty, 3 corner; ergebnis 0 goal, 1 none): the side panel up,
// the 3-D set built once per match day, the scene built by its kind and
// played, a click awaited, and the panel down again with the live display
// reopened. Nothing without a recording.
void Show_Torszene_3D(int heim, int gast, int minute, int art, int ergebnis);
// 1 while the match day's 3-D set is built.
extern uint8_t Szene_3D_Geladen;
// Releases the match day's 3-D set when it is built.
void Release_Szene_3D();

// The two "3D Spielszenen" switches of the function list (set = off): the
// 3-D replays of open-play scenes and of set pieces.
constexpr int OPTION_3D_SZENEN_AUS = 24;
constexpr int OPTION_3D_STANDARDS_AUS = 25;
// The mode-list byte "Auf Mausklick warten nach Chance" (set = no click
// after a 3-D scene).
constexpr int SPIELMODUS_KEIN_KLICK_NACH_SZENE = 6;
// The mode-list byte "Auf Mausklick warten nach Spielende" (set = full time
// waits option delay 11 instead of a click).
constexpr int SPIELMODUS_KEIN_KLICK_NACH_SPIELENDE = 7;
