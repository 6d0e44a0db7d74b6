#pragma once
// The high-score list.
//
// Least form until the high-score list is built: nothing is kept or shown.

// Updates the list with the managers of the ending season and shows it
// (modus 0).
void Show_Highscore(int modus);
