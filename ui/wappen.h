#pragma once
// Crests and flags of the clubs.
//
// Least form: the crest lookup alone; the toolkit adds the drawing.

#include <cstdint>

// The crest number of a club (flag 0): clubs 0-89 and 138-167 have crests,
// numbered from 1. Every other club has a flag (flag 1): a national team its
// country, a foreign-league or cup club its nation.
int32_t Get_Wappen_Nummer(int verein, int32_t* flagge);
