#pragma once
// Team strength of a match side.
//
// Least form until the club business is built.

// The strength 0-110 of a club for one weight set; for the cup clubs (168 and
// above, not 357) an estimate from their strength byte. Least form: 0.
int Calc_Mannschaftsstaerke(int verein, int gewichte);
