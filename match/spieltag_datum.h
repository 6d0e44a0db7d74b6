#pragma once
// The date of a match day as text.
//
// Least form until the match engine writes the date: the buffer is emptied.

// Empties `text` and writes the date of that match day (optionally followed by
// the other leg's date in brackets or by a round text).
void Make_Spieltag_Datum(char* text, int wettbewerb, int runde, int spiel, int wert1, int wert2, int wert3);
