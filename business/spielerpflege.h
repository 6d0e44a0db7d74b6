#pragma once
// The players of a pairing after the day's matches.
//
// Least form: the card books (bans served and imposed, the competition's
// card count stored, the league's cards and ban put back); the club business
// adds the skill drift and the appearances.

struct Spielrunde;

// Both clubs of pairing p of the record, when they are league clubs or the
// national team.
void Spieltag_Spielerpflege(const Spielrunde* r, int p);
