#pragma once
// The date of a match day as text.

#include <string>

struct Wettbewerb_Runde;

// Empties `text` and writes the date ("DD.MM.YYYY") of match day n (from 0)
// of a stage, or without a stage of league `liga`; with a round number that
// of match day n + versatz, followed by "  " and the round in the format of
// text 1001; else, with `mit_rueckspiel`, the other leg's date (match day
// n + 1) follows in "  (" ... ")". A match day the calendar does not hold
// gives no date.
void Make_Spieltag_Datum(std::string& text, const Wettbewerb_Runde* stufe, int liga, int n, int mit_rueckspiel,
                         int runde, int versatz);
// The stage record of a number, null for none (negative or beyond the table).
const Wettbewerb_Runde* Get_Stufe(int nummer);
