#pragma once
// The mood indexes: how the press's mood meters move a judgement of a
// manager (kind 0-3), used by the season-end finances and the monthly run.
//
// Least form until the interviews are built: the value stays as it is.

// Moves *wert (0..200) by the weighted meters of manager m for the kind;
// nothing for a null value.
void Get_Stimmung_Index(int m, int art, int* wert);
