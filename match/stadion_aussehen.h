#pragma once
// The look of the home club's stadium for a match, as the 3-D scenes show it
// (`Stadion_Aussehen`): the kit colours of both sides, the pitch, which stand
// blocks have a lower and an upper tier, roofs and seats, the texture
// variants of walls, railings, roofs, seating and crowd, and the advertisers
// on the 14 perimeter boards.
//
// A human manager's club plays in the stadium it has built, with its own
// board contracts; any other club gets a look drawn from a generator seeded
// with its name, so the same club always plays in the same stadium (only its
// boards change from season to season).
//
// Set_Stadion_Aussehen builds the record (match/stadion_aussehen_satz.h)
// before a match whose goals may be shown in 3-D.

#include "match/stadion_aussehen_satz.h"

// Fills Stadion_Aussehen for pairing `paarung` of today's record
// Spielrunden[runde] (its attendance and weather), home club first; also
// sets the kit colours of both sides (Set_Trikotfarben). Every field but
// Ergebnis_Text is rebuilt. Returns the record.
Stadion_Aussehen_Satz* Set_Stadion_Aussehen(int heim, int gast, int runde, int paarung);

// The same record for a pairing of the match day being played: the look is
// built once per pairing and day and its later shots take it again (the
// kits are set each time). Stadion_Aussehen_Neuer_Spieltag forgets the
// looks at the start of each day's matches.
Stadion_Aussehen_Satz* Set_Stadion_Aussehen_Spieltag(int heim, int gast, int runde, int paarung);
void Stadion_Aussehen_Neuer_Spieltag();

// A number lo..hi that depends only on the arguments: the game generator is
// seeded from the name (null: none) and the salt, and left as it was found.
int Calc_Name_Zufall(int lo, int hi, const char* name, int salz);

// Forgets the generator states Calc_Name_Zufall keeps for the last names
// and the looks of the match day.
void Name_Zufall_Reset();

// The crowd variants by fill 0-10 (before the + 1): lower first seating,
// upper first seating, lower second seating, upper second seating.
extern const uint8_t Zuschauer_Tabelle[11][4];
