#pragma once
// The mood of the press and of the squad: the mood indexes (how the ten
// meters of the interviews move a judgement of a manager, kinds 0-3, used by
// the season-end finances and the monthly run) and the drift of the squad's
// training grades on every match day.

#include <cstdint>

// In a squad place (`Kaderplatz`): byte 0 the training grade 1-6 (1 best; the
// strength's morale bonus reads it), byte 1 the training points behind it.
constexpr int KADERPLATZ_NOTE = 0;
constexpr int KADERPLATZ_TRAININGSPUNKTE = 1;

// Moves *wert (0..200) by the weighted meters of manager m for the kind:
// (sum of weight x (meter - 100) + 10 x value) / 10, kept to 0..200;
// nothing for a null value.
void Get_Stimmung_Index(int m, int art, int* wert);

// The drift of one squad place of manager m: now and then its training
// points move, and its grade follows them with a little chance.
void Change_Spieler_Stimmung(int m, int platz);
