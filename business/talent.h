#pragma once
// The talent scout and the youth players.
//
// The scout turns a veteran of another club into a young talent for the
// current manager's squad; the youth department sends a young player whose
// strength follows its quality.

#include <cstdint>

// The scout's wanted position groups (bit per group) and search area (bit 1:
// the foreign leagues and the free pool too) as the scout's hiring sets them.
constexpr int TALENT_ALLE_POSITIONEN = 15;
constexpr int TALENT_GEBIET_AUSLAND = 2;

// A player for the current manager from the scout profile, or 0: the first,
// searching from the back of the squad table, who stands on no transfer place,
// is not on loan and has no contract offer, belongs to a German league club
// (with the area bit: to any club or to the free pool) that no human manager
// runs, matches the profile, is 30 or older, is no club's keeper and plays in
// a wanted group. Nobody while the manager's squad holds 23 registered players.
int Find_Talent(const uint8_t* profil, int positionen = TALENT_ALLE_POSITIONEN, int gebiet = 0);
// Moves the found player into the current manager's squad, aged 16-20 and
// content, his skills and form kept; true on success.
bool Add_Talent_Kader(int spieler);

// A youth player of strength `stufe` (at most 95 % of the squad's average)
// joins the current manager's squad from a computer club of the German
// leagues; unless quiet the youth department's quality is halved. 1 when one
// joined.
int Make_Jugendspieler(int stufe, int still);
// The youth player the manager asks for (automatisch 0) or the season end
// offers (1); stufe 0 takes the youth department's quality. 1 when a player
// joined, and also when the squad is full (notice).
int Add_Jugendspieler(int automatisch, int stufe, int still);
// The department whose quality the youth players come from.
constexpr int JUGEND_ABTEILUNG = 2;
